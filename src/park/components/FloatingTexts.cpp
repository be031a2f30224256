#include "park/components/FloatingTexts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "park/components/BalloonComponent.h"
#include "park/components/EffectComponent.h"
#include "park/state/HudBands.h"
#include "park/world/Camera.h"
#include "park/world/World.h"

namespace merrow {

namespace {

using Shift = FloatingTexts::Shift;
constexpr float kGap = FloatingTexts::kGap;

bool Overlap(const RectangleF& a, const RectangleF& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Inside(const RectangleF& area, const RectangleF& view) {
  return view.left <= area.left && area.right <= view.right && view.top <= area.top && area.bottom <= view.bottom;
}

RectangleF Moved(const RectangleF& area, const Shift& shift) {
  return {area.left + shift.right, area.top - shift.lift, area.right + shift.right, area.bottom - shift.lift};
}

// Out past the nearest edge of the first band that the box meets, then of the next band that it meets there: of the
// four ways out, the shortest that keeps the box within the view, or the shortest when none does (or there is no
// view). A box caught between bands stops after as many moves as there are bands.
Shift OutOfBands(const RectangleF& area, const std::vector<RectangleF>& bands, const RectangleF& view) {
  const bool hasView = view.Width() > 0;
  Shift shift;
  for (size_t move = 0; move < bands.size(); ++move) {
    const RectangleF at = Moved(area, shift);
    const auto met = std::ranges::find_if(bands, [&](const RectangleF& band) { return Overlap(at, band); });
    if (met == bands.end()) break;
    const std::array<Shift, 4> ways{{
        {shift.right, shift.lift - (met->bottom + kGap - at.top)},   // down below it
        {shift.right + (met->right + kGap - at.left), shift.lift},   // right of it
        {shift.right - (at.right - met->left + kGap), shift.lift},   // left of it
        {shift.right, shift.lift + (at.bottom - met->top + kGap)},   // up above it
    }};
    const auto length = [&](const Shift& way) {
      return std::abs(way.right - shift.right) + std::abs(way.lift - shift.lift);
    };
    const auto better = [&](const Shift& a, const Shift& b) {
      const bool aInside = !hasView || Inside(Moved(area, a), view);
      const bool bInside = !hasView || Inside(Moved(area, b), view);
      return aInside != bInside ? aInside : length(a) < length(b);
    };
    shift = *std::ranges::min_element(ways, better);
  }
  return shift;
}

// A rectangle of the game view in view units, on the map in map pixels, as the camera shows it now.
RectangleF OnMap(const Rect& band, const Camera& camera) {
  constexpr float kNormalScale = 100;
  const float perUnit = kNormalScale / static_cast<float>(std::max(1, camera.Scale()));
  const PointF origin = camera.Position();
  return {origin.X + static_cast<float>(band.Left()) * perUnit, origin.Y + static_cast<float>(band.Top()) * perUnit,
          origin.X + static_cast<float>(band.Right()) * perUnit, origin.Y + static_cast<float>(band.Bottom()) * perUnit};
}

std::vector<RectangleF> BandsOnMap(const Camera& camera) {
  std::vector<RectangleF> bands;
  for (const Rect& band : HudBands::Get()) bands.push_back(OnMap(band, camera));
  return bands;
}

RectangleF ViewOnMap(const Camera& camera) {
  const PointF origin = camera.Position();
  return {origin.X, origin.Y, origin.X + static_cast<float>(camera.GetGameWidth()),
          origin.Y + static_cast<float>(camera.GetGameHeight())};
}

}  // namespace

FloatingTexts::Shift FloatingTexts::ClearOfBars(const RectangleF& area, const Camera& camera) {
  return OutOfBands(area, BandsOnMap(camera), ViewOnMap(camera));
}

void FloatingTexts::BeginDrawing() {
  placed_ = false;
  shifts_.clear();
  drawnAreas_.clear();
  bands_.clear();
}

FloatingTexts::Shift FloatingTexts::ShiftOf(Graphics& g, const Component& owner) {
  if (!std::exchange(placed_, true)) PlaceAll(g, owner.GetWorld());
  const auto found = shifts_.find(&owner);
  return found == shifts_.end() ? Shift{} : found->second;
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
  if (boxes.empty()) return;
  const Camera& camera = world.GetCamera();
  bands_ = BandsOnMap(camera);
  const std::vector<Shift> shifts = Stagger(boxes, bands_, ViewOnMap(camera));
  for (size_t i = 0; i < owners.size(); ++i) {
    if (shifts[i] != Shift{}) shifts_[owners[i]] = shifts[i];
    drawnAreas_.push_back(Moved(boxes[i].area, shifts[i]));
  }
}

std::vector<FloatingTexts::Shift> FloatingTexts::Stagger(const std::vector<Box>& boxes,
                                                         const std::vector<RectangleF>& bands,
                                                         const RectangleF& view) {
  std::vector<size_t> order(boxes.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::ranges::stable_sort(order, [&](size_t a, size_t b) { return boxes[a].age > boxes[b].age; });

  std::vector<Shift> shifts(boxes.size());
  // The bands stand first, and never move.
  std::vector<RectangleF> placed = bands;
  placed.reserve(bands.size() + boxes.size());
  for (const size_t index : order) {
    const RectangleF& area = boxes[index].area;
    Shift shift = OutOfBands(area, bands, view);
    // One moved down below a bar goes on down, away from it; the others rise. Each pass ends beyond the box that it
    // met, so the move ends within as many passes as there are boxes and bands in its way.
    const bool down = shift.lift < 0;
    for (bool clear = false; !clear;) {
      clear = true;
      for (const RectangleF& other : placed) {
        const RectangleF at = Moved(area, shift);
        if (!Overlap(at, other)) continue;
        shift.lift += down ? -(other.bottom - at.top + kGap) : at.bottom - other.top + kGap;
        clear = false;
      }
    }
    shifts[index] = shift;
    placed.push_back(Moved(area, shift));
  }
  return shifts;
}

}  // namespace merrow
