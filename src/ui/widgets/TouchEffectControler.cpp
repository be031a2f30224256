/*
 * Keeps the rings that spread from presses, ages them and draws them. Update and Draw share
 * isDrawed_, so that a ring ages once for each drawing, whether or not an update came before it.
 */
#include "ui/widgets/TouchEffectControler.h"

#include "R/FormEditor.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "park/state/Res.h"
#include "ui/widgets/Colors.h"
#include "ui/widgets/MyMath.h"
#include "ui/widgets/View.h"

namespace merrow {
namespace {

constexpr int MAX_FRAME = 15;
constexpr float kFinalScale = 1.5f;

}  // namespace

void TouchEffectControler::Update() {
  // A second update without a drawing in between stops here. The flag starts out true, which lets
  // the first update through.
  if (!std::exchange(isDrawed_, false)) return;
  Age();
  // Added after the ageing, a new ring is first drawn at frame 0.
  if (View::IsPointerDown()) AddTouchEffect();
}

void TouchEffectControler::Age() {
  for (Ripple& ripple : listTouchEffects_) ++ripple.frame;
  listTouchEffects_.RemoveAll([](const Ripple& ripple) { return ripple.frame >= MAX_FRAME; });
}

void TouchEffectControler::AddTouchEffect() {
  const PointF pointer = View::PointerPosition();
  listTouchEffects_.Add({Pos::Truncated(pointer.X, pointer.Y)});
}

void TouchEffectControler::Draw(Graphics& g) {
  // The flag is still set when no update came since the last drawing, so the ageing falls to Draw.
  if (std::exchange(isDrawed_, true)) Age();
  const Ref<Image> ring = Res::GetImage(R::FormEditor::IMG_TOUCH_EFFECT);
  if (!ring || listTouchEffects_.IsEmpty()) return;
  g.PushOrigin(0, 0);
  ScopeGuard restore([&] {
    g.SetRenderMode();
    g.PopOrigin();
  });
  for (const Ripple& ripple : listTouchEffects_) {
    const float scale = MyMath::GetPosByCos(MAX_FRAME, ripple.frame, 1.0f, kFinalScale);
    const int width = ToInt(scale * ring->GetWidth()), height = ToInt(scale * ring->GetHeight());
    g.SetRenderMode(Graphics::OP_ADD, MyMath::GetPosByCos(MAX_FRAME, ripple.frame, kOpaque, 0));
    // Half the scaled size is taken off, so the ring grows around the pressed point.
    g.DrawScaledImage(ring, ripple.at.x - width / 2, ripple.at.y - height / 2, width, height, 0, 0, ring->GetWidth(),
                      ring->GetHeight());
  }
}

}  // namespace merrow
