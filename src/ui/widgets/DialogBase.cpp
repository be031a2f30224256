/*
 * Draws the message and its buttons and turns keys into a ResultId. Answer stores the result and
 * returns true, which OnTouch passes on, while moving the selection returns false. Drawing has
 * effects beyond the picture: DrawButton registers the touch regions, lets the mouse change the
 * selection, and places the focus frame and finger on the selected button.
 */
#include "ui/widgets/DialogBase.h"

#include "R/FormEditor.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "park/state/Res.h"
#include "ui/widgets/EditorShape.h"
#include "ui/widgets/View.h"

namespace merrow {
namespace {

using Art = R::FormEditor;

// The ordinals of these two keys also serve as indices into the button texts.
constexpr Key::ID kFirstButton = Key::ID::_0;
constexpr Key::ID kSecondButton = Key::ID::_1;
constexpr int kFontSize = 12;
constexpr int kButtonHeight = 26;
// With buttons 26 high, this leaves 8 pixels below them.
constexpr int kButtonRise = 34;  // From the bottom of the window to the top of the buttons.
constexpr Margins kAroundMessage{12, 30, 12, 38};

void DrawPanel(Graphics& g, ImgId face, const editor::Rect& box, const String& text) {
  editor::Shape::DrawNineSlice(g, Res::GetImage(face), box.x, box.y, box.width, box.height);
  WidgetWindow::DrawLine(g, text, box, kFontSize, kBlack, Graphics::kCentered);
}

}  // namespace

DialogBase::DialogBase(String message, DIALOG_TYPE dialogType, Array<String> buttonTexts)
    : message_(std::move(message)),
      buttonTexts_(std::move(buttonTexts)),
      dialogType_(dialogType),
      effectSelect_(Art::IMG_EFFECT_KEY_SELECT) {}

bool DialogBase::Init() {
  // Stays hidden until DrawButton has given it a place.
  effectSelect_.isVisible = false;
  return WidgetWindow::Init();
}

bool DialogBase::Update() {
  WidgetWindow::Update();
  effectSelect_.Update(/*isTopForm=*/true);
  finger_.Update();
  return true;
}

bool DialogBase::OnTouch(Key::ID key) {
  switch (key) {
    case kFirstButton:
    case kSecondButton:
      return Answer(key);
    case Key::ID::SOFT2:
      // Counts as the second button even where only one is shown, so the result is NO.
      return Answer(kSecondButton);
    case Key::ID::SELECT:
      return Answer(selectingKeyId_);
    case Key::ID::LEFT:
    case Key::ID::RIGHT:
      // With two buttons, both directions amount to a swap.
      if (dialogType_ == DIALOG_TYPE::YES_NO)
        selectingKeyId_ = selectingKeyId_ == kFirstButton ? kSecondButton : kFirstButton;
      return false;
    default:
      return WidgetWindow::OnTouch(key);
  }
}

bool DialogBase::Answer(Key::ID button) {
  ResultId = button == kFirstButton ? RESULT_ID::YES : RESULT_ID::NO;
  return true;
}

void DialogBase::Draw(Graphics& g) {
  {
    // The inner block ends before WidgetWindow::Draw, which thus starts from the origin (0, 0).
    // The early return resets it too.
    const ScopeGuard resetOrigin([&] { g.SetOrigin(0, 0); });
    if (!DrawFrame(g, windowW_, windowH_, LT(u"メッセージ"))) return;
    DrawContents(g);
  }
  WidgetWindow::Draw(g);
}

void DialogBase::DrawContents(Graphics& g) {
  DrawPanel(g, Art::IMG_TEMPLATE_DIALOG_BG, Shrunk({0, 0, windowW_, windowH_}, kAroundMessage), message_);
  if (dialogType_ == DIALOG_TYPE::YES_NO) {
    // Equal gaps at the sides and between: a width of 200 gives (200 - 160) / 3 = 13, so the
    // buttons start at 13 and 106.
    const int gap = (windowW_ - 2 * BUTTON_W) / 3;
    DrawButton(g, kFirstButton, gap, LT(u"はい"));
    DrawButton(g, kSecondButton, 2 * gap + BUTTON_W, LT(u"いいえ"));
  } else {
    DrawButton(g, kFirstButton, (windowW_ - BUTTON_W) / 2, LT(u"了解"));
  }
  // Drawn after the buttons, which have just positioned them, and so on top.
  effectSelect_.Draw(g);
  finger_.Draw(g);
}

void DialogBase::DrawButton(Graphics& g, Key::ID button, int x, const String& usualText) {
  const editor::Rect box{x, windowH_ - kButtonRise, BUTTON_W, kButtonHeight};
  const int index = Ordinal(button), value = Key::TouchValue(button);
  const bool lit = button == selectingKeyId_ || View::IsTouched(Key::STATE::KEYCLICK, value);
  // A missing array, or one too short for this button, falls back to the usual text.
  DrawPanel(g, lit ? Art::IMG_TEMPLATE_DIALOG_BUTTON_SELECT : Art::IMG_TEMPLATE_DIALOG_BUTTON, box,
            buttonTexts_ && index < buttonTexts_.Length() ? buttonTexts_[index] : usualText);
  View::AddTouch(g, Key::STATE::KEYCLICK, box, value);

  // The mouse is in screen coordinates and the box is relative to the origin.
  const bool hovered = box.Contains(ToInt(mouse_.X) - g.GetOriginX(), ToInt(mouse_.Y) - g.GetOriginY());
  // Only a mouse that has moved selects, so one at rest over a button doesn't undo a choice made
  // with the keys.
  if (IsEnableMouseOverForEditor && isChangedMousePos_ && hovered) selectingKeyId_ = button;
  if (button != selectingKeyId_) return;
  effectSelect_.isVisible = finger_.IsVisible = true;
  effectSelect_.bounds = box;
  finger_.X = box.x;
  finger_.Y = box.y + box.height / 2;
}

}  // namespace merrow
