/*
 * Draws a button at half scale and registers its touch region, enlarging and blending the picture
 * while the region is held. The caller's function does the painting, inside matrices that are
 * undone before the region is added.
 */
#include "screens/online/HalfScaleButton.h"

#include "framework/base/ScopeGuard.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Matrix.h"
#include "framework/graphics/Seb.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

constexpr float kHalf = 0.5f, kPressedScale = 1.1f;
constexpr int kPressedAlpha = 128;

}  // namespace

void DrawHalfScaleButton(Graphics& g, int x, int y, Seb& boxSheet, int touchValue,
                         const std::function<void(float x, float y)>& draw) {
  g.PushOrigin(0, 0);
  const ScopeGuard popOrigin([&] { g.PopOrigin(); });
  const bool pressed = GameView::GetInstance().CheckTouch(GameView::ID_DLGSEL, touchValue);
  {
    if (pressed) {
      g.PushBlendMode(Graphics::BLEND_COLOR, 255, 255, 255, kPressedAlpha);
      g.PushMatrix(Matrix::ScaleTemporary(kPressedScale, kPressedScale));
    }
    // Guards unwind in reverse order, so the half scale, pushed later, comes off before this
    // matrix and blend mode.
    const ScopeGuard popPressed([&] {
      if (!pressed) return;
      g.PopMatrix();
      g.PopBlendMode();
    });
    g.PushMatrix(Matrix::ScaleTemporary(kHalf, kHalf));
    const ScopeGuard popScale([&] { g.PopMatrix(); });
    draw(x, y);
  }
  // Only the box is halved, not `x` and `y`; the region keeps its size while the button is held.
  const Sprite box = boxSheet.GetSprite(0, 0);
  GameView::AddTouch(g, GameView::ID_DLGSEL, x + box.X() / 2, y + box.Y() / 2, box.W() / 2, box.H() / 2, touchValue);
}

}  // namespace merrow
