#include "ui/widgets/FormEditorGamePad.h"

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/graphics/Graphics.h"
#include "ui/surfaces/GamePad.h"
#include "ui/surfaces/GameView.h"

namespace merrow {

void FormEditorGamePad::DrawThirdSoftKey(Graphics& g, const String& label) {
  constexpr int kKeyWidth = 80, kRise = 47;
  GamePad& pad = GamePad::GetInstance();
  const GameView& view = GameView::GetInstance();
  Canvas::GetInstance().SetSoftLabel(Canvas::SOFT_KEY_3, label);

  const float scaleBefore = g.GetScale();
  g.Scale(pad.GetScaleRatio());
  g.PushOrigin(0, 0);
  const ScopeGuard restore([&] {
    g.PopOrigin();
    g.Scale(scaleBefore);
  });
  const int x = (ToUnits(view.GetWidth(), pad.GetScaleRatio()) - kKeyWidth) / 2;
  const int y = ToUnits(IApplication::GetHeight() - view.GetY(), pad.GetScaleRatio()) - kRise;
  pad.AddTouch(g, x, y, GamePad::ID_SOFT3, Canvas::KEY_SOFT3);
}

}  // namespace merrow
