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

bool Finger::IsLeftOf(const editor::Rect& target, int handWidth) const {
  return FingerPos == FINGER_POS::LEFT || (FingerPos == FINGER_POS::AUTO && target.x >= handWidth);
}

// The hand's tip stops short of the target's edge and waits there until its bob turns back.
editor::Rect Finger::HandAt(const editor::Rect& target) const {
  const Ref<Image> hand = Hand();
  const int width = hand->GetWidth(), height = hand->GetHeight();
  const int y = target.y + (target.height - height) / 2;
  const int distance = std::max(kReach - Bob(), kGap);
  const int x = IsLeftOf(target, width) ? target.x - width - distance : target.x + target.width + distance;
  return {x, y, width, height};
}

void Finger::PointAt(Graphics& g, const editor::Rect& target) const {
  if (!IsVisible) return;
  const Ref<Image> hand = Hand();
  const editor::Rect at = HandAt(target);
  if (IsLeftOf(target, at.width)) {
    g.DrawImage(hand, at.x, at.y);
    return;
  }
  ScopedValue mirrored(g.flipmode_, Graphics::FLIP_HORIZONTAL);
  g.DrawImage(hand, at.x, at.y);
}

}  // namespace merrow
