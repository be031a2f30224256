#include "ui/widgets/Finger.h"

#include <algorithm>

#include "R/FormEditor.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "park/state/Res.h"
#include "ui/widgets/MyMath.h"

namespace merrow {
namespace {

Ref<Image> Hand() { return Res::GetImage(R::FormEditor::IMG_FINGER); }

}  // namespace

int Finger::Room() { return Hand()->GetWidth() + kReach; }

int Finger::Bob() const { return MyMath::GetPosByCos(FRAME_NUM, animCounter_, 0, kReach); }

bool Finger::StandsLeftOf(const editor::Rect& target, int handWidth) const {
  return FingerPos == FINGER_POS::LEFT || (FingerPos == FINGER_POS::AUTO && target.x >= handWidth);
}

int Finger::Inset(const editor::Rect& hand, const editor::Rect& target, bool left,
                  std::span<const editor::Rect> neighbours) {
  const int targetRight = target.x + target.width;
  int inset = 0;
  for (const editor::Rect& other : neighbours) {
    // Only what stands on the hand's side can be left clear by moving in; the target itself, what holds it and what
    // lies above or below are no neighbours. Its middle decides, since a frame round the target may reach over it.
    const int middle = other.GetX() + other.GetWidth() / 2;
    const bool onItsSide = left ? middle < target.x : middle >= targetRight;
    if (!onItsSide || !hand.Overlaps(other)) continue;
    inset = std::max(inset, left ? other.GetX() + other.GetWidth() - hand.x : hand.x + hand.width - other.GetX());
  }
  return std::min(inset, hand.width + kReach);
}

editor::Rect Finger::Box(const editor::Rect& target, std::span<const editor::Rect> neighbours) const {
  const Ref<Image> hand = Hand();
  const int width = hand->GetWidth(), height = hand->GetHeight();
  const bool left = StandsLeftOf(target, width);
  const int y = target.y + (target.height - height) / 2;
  // Farthest out, where the bob begins: the room that it needs on the target's side.
  const editor::Rect farthest{left ? target.x - width - kReach : target.x + target.width + kReach, y, width, height};
  // The tip stops short of the target's edge and waits there until its bob turns back.
  const int inwards = Inset(farthest, target, left, neighbours) + std::min(Bob(), Travel());
  return {left ? farthest.x + inwards : farthest.x - inwards, y, width, height};
}

void Finger::PointAt(Graphics& g, const editor::Rect& target, std::span<const editor::Rect> neighbours) const {
  if (!IsVisible) return;
  const Ref<Image> hand = Hand();
  const editor::Rect box = Box(target, neighbours);
  if (StandsLeftOf(target, box.width)) {
    g.DrawImage(hand, box.x, box.y);
    return;
  }
  ScopedValue mirrored(g.flipmode_, Graphics::FLIP_HORIZONTAL);
  g.DrawImage(hand, box.x, box.y);
}

}  // namespace merrow
