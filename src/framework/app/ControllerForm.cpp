#include "framework/app/ControllerForm.h"

#include "framework/app/Canvas.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/LibraryLook.h"
#include "framework/graphics/Velmolib.h"
#include "framework/text/TextLayout.h"

namespace velmo {

void ControllerForm::Start() {
  if (!std::exchange(disp, true)) FormManagerBase::GetInstance().Push(New<ControllerForm>());
}

bool ControllerForm::Init() {
  SetSoftLabel(u"", u"戻る");
  return LibraryFormBase::Init();
}

bool ControllerForm::Update() {
  LibraryFormBase::Update();
  if (!canvas_->IsScreenCursor() || IsPushSoftLabel(u"戻る", Canvas::KEY_SELECT)) Pop();
  return true;
}

void ControllerForm::Draw(Graphics& g) {
  constexpr int kPanelLayer = 0, kCursorLayer = 1, kButtonLayer = 3;
  const look::WholeScreen screen(g, look::kHalfShade);
  const Rect panel = screen.Centered(310, 170);
  const int frame = update_ / 12 % 2;
  Seb& sheet = Velmolib::ScreenCursor();
  sheet.Draw(g, panel.X, panel.Y, 0, kPanelLayer);
  TextLayout::Draw(
      g,
      LT(u"<btn=10>ボタンを押すとカーソルモードになります。<br><btn=16,1>/<btn=29,0>でカーソルを移動して<br>"
         u"<btn=3>/<btn=0>ボタンでタッチしたのと同じ動きをするよ<br>もう一度、<btn=10>ボタンを押すと元に戻ります。"),
      panel.X + 24, panel.Y + 16, 263, 80, look::kDarkColor, look::kLineSpace, 0, false);
  look::Scaled(g, 0.5f, [&] { sheet.Draw(g, panel.X + 100, panel.Y + 120, frame, kCursorLayer); });
  sheet.Draw(g, panel.X + 171, panel.Y + 102, frame, kButtonLayer);
  AddTouch(ID_DLGCMD, 0, 0, screen.width, screen.height, 0);
}

}  // namespace velmo
