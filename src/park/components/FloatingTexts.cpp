#include "park/components/FloatingTexts.h"

#include <algorithm>
#include <numeric>

#include "park/components/BalloonComponent.h"
#include "park/components/EffectComponent.h"
#include "park/world/World.h"

namespace merrow {

namespace {

bool Overlap(const RectangleF& a, const RectangleF& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

RectangleF Raised(const RectangleF& area, float lift) {
  return {area.left, area.top - lift, area.right, area.bottom - lift};
}

}  // namespace

void FloatingTexts::BeginDrawing() {
  placed_ = false;
  lifts_.clear();
}

float FloatingTexts::LiftOf(Graphics& g, const Component& owner) {
  if (!std::exchange(placed_, true)) PlaceAll(g, owner.GetWorld());
  const auto found = lifts_.find(&owner);
  return found == lifts_.end() ? 0 : found->second;
}

void FloatingTexts::PlaceAll(Graphics& g, World& world) {
  std::vector<const Component*> owners;
  std::vector<Box> boxes;
  for (const BalloonComponent* balloon : world.GetComponents<BalloonComponent>()) {
    if (const auto area = balloon->DrawnArea(g)) {
      owners.push_back(balloon);
      boxes.push_back({*area, balloon->ShownSteps()});
    }
  }
  for (const EffectComponent* effect : world.GetComponents<EffectComponent>()) {
    if (const auto area = effect->DrawnArea()) {
      owners.push_back(effect);
      boxes.push_back({*area, effect->Frame()});
    }
  }
  const std::vector<float> lifts = Stagger(boxes);
  for (size_t i = 0; i < owners.size(); ++i) {
    if (lifts[i] != 0) lifts_[owners[i]] = lifts[i];
  }
}

std::vector<float> FloatingTexts::Stagger(const std::vector<Box>& boxes) {
  std::vector<size_t> order(boxes.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::ranges::stable_sort(order, [&](size_t a, size_t b) { return boxes[a].age > boxes[b].age; });

  std::vector<float> lifts(boxes.size(), 0);
  std::vector<RectangleF> placed;
  placed.reserve(boxes.size());
  for (const size_t index : order) {
    const RectangleF& area = boxes[index].area;
    float lift = 0;
    // Each pass ends above the box that it met, so the rise ends within as many passes as there are boxes below.
    for (bool clear = false; !clear;) {
      clear = true;
      for (const RectangleF& other : placed) {
        if (!Overlap(Raised(area, lift), other)) continue;
        lift = area.bottom - other.top + kGap;
        clear = false;
      }
    }
    lifts[index] = lift;
    placed.push_back(Raised(area, lift));
  }
  return lifts;
}

}  // namespace merrow
