#include "ui/widgets/Finger.h"

#include "R/FormEditor.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "park/state/Res.h"
#include "ui/widgets/MyMath.h"

namespace merrow {
int Finger::Bob() const { return MyMath::GetPosByCos(FRAME_NUM, animCounter_, 0, kReach); }

void Finger::PointAt(Graphics& g, const editor::Rect& target) const {
  if (!IsVisible) return;
  const Ref<Image> hand = Res::GetImage(R::FormEditor::IMG_FINGER);
  const int y = target.y + (target.height - hand->GetHeight()) / 2;
  const int distance = kReach - Bob();
  if (FingerPos == FINGER_POS::LEFT || (FingerPos == FINGER_POS::AUTO && target.x >= hand->GetWidth())) {
    g.DrawImage(hand, target.x - hand->GetWidth() - distance, y);
    return;
  }
  ScopedValue mirrored(g.flipmode_, Graphics::FLIP_HORIZONTAL);
  g.DrawImage(hand, target.x + target.width + distance, y);
}

}  // namespace merrow
