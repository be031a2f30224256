/*
 * Shows a help panel about the screen cursor over the shaded screen. Start pushes the form on its
 * first call only, Update closes it, and Draw places the parts relative to the centred panel and
 * registers the touch area.
 */
#include "framework/app/ControllerForm.h"

#include "framework/app/Canvas.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/LibraryLook.h"
#include "framework/graphics/Velmolib.h"
#include "framework/text/TextLayout.h"

namespace velmo {
namespace {

// The places on the panel of its text, the cursor (at half size) and the button, which blink together.
constexpr int kPanelWidth = 310, kPanelHeight = 170;
// Relative to the top left corner of the panel, like the positions below.
constexpr Rect kText{24, 16, 263, 80};
constexpr int kCursorX = 100, kCursorY = 120, kButtonX = 171, kButtonY = 102;
constexpr float kCursorScale = 0.5f;
constexpr int kFramesPerBlink = 12, kBlinkFrames = 2;

}  // namespace

void ControllerForm::Start() {
  // The flag is set in the same step as it is tested and is not reset when the form closes, so
  // later calls do nothing.
  if (!std::exchange(disp, true)) FormManagerBase::GetInstance().Push(New<ControllerForm>());
}

bool ControllerForm::Init() {
  // Update asks for this label by its text, so the two must be changed together.
  SetSoftLabel(u"", u"戻る");
  return LibraryFormBase::Init();
}

bool ControllerForm::Update() {
  LibraryFormBase::Update();
  // The form also closes by itself once the screen cursor is switched off.
  if (!canvas_->IsScreenCursor() || IsPushSoftLabel(u"戻る", Canvas::KEY_SELECT)) Pop();
  return true;
}

void ControllerForm::Draw(Graphics& g) {
  constexpr int kPanelLayer = 0, kCursorLayer = 1, kButtonLayer = 3;
  const look::WholeScreen screen(g, look::kHalfShade);
  const Rect panel = screen.Centered(kPanelWidth, kPanelHeight);
  // Updates 0 to 11 show frame 0, 12 to 23 show frame 1, and 24 starts over.
  const int frame = update_ / kFramesPerBlink % kBlinkFrames;
  Seb& sheet = Velmolib::ScreenCursor();
  sheet.Draw(g, panel.X, panel.Y, 0, kPanelLayer);
  TextLayout::Draw(
      g,
      LT(u"<btn=10>ボタンを押すとカーソルモードになります。<br><btn=16,1>/<btn=29,0>でカーソルを移動して<br>"
         u"<btn=3>/<btn=0>ボタンでタッチしたのと同じ動きをするよ<br>もう一度、<btn=10>ボタンを押すと元に戻ります。"),
      panel.X + kText.X, panel.Y + kText.Y, kText.Width, kText.Height, look::kDarkColor, look::kLineSpace, 0, false);
  look::Scaled(g, kCursorScale, [&] { sheet.Draw(g, panel.X + kCursorX, panel.Y + kCursorY, frame, kCursorLayer); });
  sheet.Draw(g, panel.X + kButtonX, panel.Y + kButtonY, frame, kButtonLayer);
  // The area covers the whole screen, not just the panel.
  AddTouch(ID_DLGCMD, 0, 0, screen.width, screen.height, 0);
}

}  // namespace velmo
