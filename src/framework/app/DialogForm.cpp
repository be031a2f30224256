/*
 * Draws a message box with a title, a text and a row or column of buttons, and collects the
 * player's answer. The constructor fits the window to the text and the screen, Update turns keys
 * into highlight moves or an answer, and Draw registers the touch regions along with the buttons
 * it paints. An answer is stored in the form and in the shared dialogResult_, and raises end_. The
 * next Update then pops the form, and its Finish passes control to the open Dialog, which reads
 * dialogResult_.
 */
#include "framework/app/DialogForm.h"

#include <algorithm>

#include "framework/app/Canvas.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/app/LibraryLook.h"
#include "framework/app/LogicalPixels.h"
#include "framework/app/TouchOption.h"
#include "framework/data/RecordStore.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Velmolib.h"
#include "framework/text/TextLayout.h"

namespace velmo {
namespace {

constexpr int FRAME_MAX = 24;
constexpr int TITLE_H = 21;
constexpr int BUTTON_H = 21;
constexpr int DEFAULT_WINDOW_W = 200;
constexpr int BUTTON_PADING = 6;
constexpr int kMargin = 8;
constexpr int kFontHeight = 12;
constexpr int kMaxLineSpace = 6;
constexpr int kStackedButtonWidth = 192;
constexpr int kMaxButtonWidth = 100;
// How far a button's touch region reaches beyond it, towards the message and the frame.
constexpr int kTouchReach = 12;

// The window sheet.
enum { kFrameWindow, kFrameButton, kFrameHighlightedButton };
constexpr int kTitleBarLayer = 9;

constexpr int kShade = Graphics::GetColorOfRGB(0, 0, 0, look::kDeepShade);
using look::kHighlightColor, look::kTextColor, look::kTitleColor;

constexpr char16_t kBackLabel[] = u"戻る";

// Buttons in a row share the window's width up to a limit: two get (200 - 2 - 12) / 2 = 93 and
// three get 60, while a lone one is cut from 192 to 100.
int ButtonWidth(int count, bool stacked) {
  if (stacked) return kStackedButtonWidth;
  return std::min(kMaxButtonWidth, (DEFAULT_WINDOW_W - 2 - BUTTON_PADING * count) / count);
}

int MaxWindowHeight() {
  constexpr int kLandscapeRoom = 20;
  constexpr int kPortraitRoom = 60;
  // Without an application there is no screen to measure, so the height is left unlimited.
  if (!IApplication::TryGetInstance()) return INT_MAX;
  const int height = ToInt(ToLogical(IApplication::GetHeight()));
  return height - (ToInt(ToLogical(IApplication::GetWidth())) > height ? kLandscapeRoom : kPortraitRoom);
}

}  // namespace

// buttonWidth_ is computed from buttons_, so buttons_ has to stay declared before it.
DialogForm::DialogForm(int type, const String& title, const String& message, const String& cmds, bool cmdsVertical)
    : LibraryFormBase(FORMID_DIALOG),
      title_(title),
      message_(message),
      buttons_(Dialog::ButtonsOf(type, cmds)),
      cmdsVertical_(cmdsVertical),
      buttonWidth_(ButtonWidth(buttons_.Count(), cmdsVertical)) {
  // The result is shared by all dialog forms; the reset keeps an earlier form's answer from
  // passing for this one's.
  dialogResult_ = kUnanswered;
  // One line of text gives 58 + 1 * (6 + 12) = 76, and six lines give 58 + 6 * (4 + 12) = 154,
  // before the screen's limit is applied.
  const int height = HeightWithoutText() + LineCount() * (AutoLineSpace() + kFontHeight);
  ResizeWindow(DEFAULT_WINDOW_W, std::min(height, MaxWindowHeight()), kAutoLineSpace);
}

void DialogForm::Start(int type, const String& title, const String& message, const String& cmds) {
  Require(IApplication::FindFormManager()).Push(New<DialogForm>(type, title, message, cmds, false));
}

bool DialogForm::IsEnd() {
  const Ref<FormBase> top = Require(IApplication::FindFormManager()).GetTopForm();
  return !top || top->GetId() != FORMID_DIALOG;
}

// --- Layout

int DialogForm::LineCount() const { return Concat(message_).Replace(u"<br>", u"\n").Split(u'\n').Length(); }

int DialogForm::AutoLineSpace() const {
  constexpr int kSpaceToShare = 24;
  // The more lines, the tighter they stand: up to four lines get 6, eight get 3, and 24 or more
  // get 1.
  return std::clamp(kSpaceToShare / LineCount(), 1, kMaxLineSpace);
}

int DialogForm::HeightWithoutText() const {
  return TITLE_H + 2 * kMargin + BUTTON_H * (cmdsVertical_ ? buttons_.Count() : 1);
}

void DialogForm::ResizeWindow(int windowW, int windowH, int lineSpace) {
  windowSize_ = {windowW, windowH};
  // The message gets the height that the title, margins and buttons leave over, so a window cut to
  // the screen's limit shortens this area and not the buttons.
  messageSize_ = {windowW - 2 * kMargin, windowH - HeightWithoutText()};
  textLay_ = New<TextLayout>(true, true);
  textLay_->SetSize(messageSize_.Width, messageSize_.Height);
  textLay_->SetLineSpace(lineSpace == kAutoLineSpace ? AutoLineSpace() : lineSpace);
  textLay_->SetColor(kTextColor);
  LayOutMessage();
}

void DialogForm::LayOutMessage() {
  textLay_->SetText(Concat(message_));
  textLay_->Flush();
}

// --- Behaviour

bool DialogForm::Init() {
  LibraryFormBase::Init();
  select_ = frame_ = 0;
  // Update recognises the press by this same label, so the two must match.
  SetSoftLabel(u"", kBackLabel);
  return true;
}

bool DialogForm::Update() {
  LibraryFormBase::Update();
  // An answer takes effect here, one update after it was given, and before the keys are read, so
  // that no key can change it.
  if (end_) {
    Pop();
    return true;
  }
  frame_ = (frame_ + 1) % FRAME_MAX;
  MoveHighlight();
  if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT)) {
    Decide();
    return true;
  }
  if (Config::APPLI_TYPE == Config::APPLITYPE_STEAM && canvas_->CheckKeyPulse(Canvas::KEY_0)) CountErasePress();
  if (IsPushSoftLabel(kBackLabel)) Back();
  return true;
}

void DialogForm::MoveHighlight() {
  const int count = buttons_.Count();
  if (count < 2) return;
  // Adding count - 1 steps back without going below zero: from 0 with three buttons, (0 + 2) % 3 =
  // 2.
  if (canvas_->CheckKeyRepeat(cmdsVertical_ ? Canvas::KEY_UP : Canvas::KEY_LEFT))
    select_ = (select_ + count - 1) % count;
  if (canvas_->CheckKeyRepeat(cmdsVertical_ ? Canvas::KEY_DOWN : Canvas::KEY_RIGHT)) select_ = (select_ + 1) % count;
}

// The way out for a player whose saves keep the game from starting.
void DialogForm::CountErasePress() {
  constexpr int kFirstWarning = 5;
  constexpr int kPressesToErase = 10;
  // The first four presses show nothing, the fifth says that 5 are left, the ninth that 1 is left,
  // and the tenth erases. Later presses do nothing.
  if (++removeCount_ < kFirstWarning || removeCount_ > kPressesToErase) return;
  if (removeCount_ < kPressesToErase) {
    message_ = Concat(u"セーブデータ削除まで\nあと ", kPressesToErase - removeCount_, u"回");
  } else {
    const Ref<RecordStore> saves = RecordStore::OpenRecordStore(0);
    saves->RemoveAllRecord();
    saves->CloseRecordStore();
    message_ = u"セーブデータを削除しました";
  }
  // The text alone is laid out again; the window keeps its size, and the dialog still waits for
  // its answer.
  LayOutMessage();
}

void DialogForm::Answer(int result) {
  // Openers that hold the form read result_, while Dialog::Finish has no reference to the form and
  // reads the shared copy.
  dialogResult_ = result_ = result;
  end_ = true;
}

bool DialogForm::Finish() {
  LibraryFormBase::Finish();
  textLay_ = nullptr;
  buttons_.Clear();
  // Null when the form was started without a Dialog. A form popped before it was answered leaves
  // kUnanswered, so the callback then gets -99.
  if (const Ref<Dialog> dialog = Dialog::Current()) dialog->Finish();
  return true;
}

// --- Drawing

void DialogForm::Draw(Graphics& g) {
  constexpr int kTitleTop = 5;
  constexpr int kMessageTop = 31;
  // Once answered, the form registers no more touch regions while it waits to be popped.
  if (end_) return;
  g.PushOrigin(0, 0);
  const ScopeGuard restore([&] { g.PopOrigin(); });

  const Graphics::Box area = g.GetRenderRect();
  const int screenW = ToInt(ToLogical(ToInt(area[2])));
  const int screenH = ToInt(ToLogical(ToInt(area[3])));
  if (bgDraw_) g.FillRect(0, 0, screenW, screenH, kShade);

  const int x = screenW / 2 - windowSize_.Width / 2;
  const int y = screenH / 2 - windowSize_.Height / 2;
  Seb& window = Velmolib::Window();
  window.DrawRectLayer(g, x - kMargin, y - kMargin, windowSize_.Width + 2 * kMargin, windowSize_.Height + 2 * kMargin,
                       kFrameWindow, 0);
  window.DrawHorizontalLayer(g, x, y, windowSize_.Width, kFrameWindow, kTitleBarLayer);
  g.DrawString(title_, screenW / 2, y + kTitleTop, Graphics::ANCHOR_CENTER, kTitleColor);
  textLay_->Draw(g, x + kMargin, y + kMessageTop);

  for (int i = 0; i < buttons_.Count(); ++i) DrawButton(g, i, x, y);
  // A lone button is answered by a tap anywhere.
  if (buttons_.Count() == 1) AddTouch(ID_DLGCMD, 0, 0, screenW, screenH, 0);
}

void DialogForm::DrawButton(Graphics& g, int index, int windowX, int windowY) {
  constexpr int kLabelHeight = 16;
  const int count = buttons_.Count();
  const int step = buttonWidth_ + BUTTON_PADING;
  int left = windowX + (windowSize_.Width - buttonWidth_) / 2;
  // Centres the row as a whole. Two buttons of 93 have a step of 99, so in a window of 200 they
  // start at 53 - 49 = 4 and 53 + 99 - 49 = 103.
  if (!cmdsVertical_) left += step * index - step * (count - 1) / 2;
  // A column is stacked upwards from the window's lower edge: of three buttons the first starts 63
  // above it and the last 21, give or take the one pixel added.
  const int top = windowY + windowSize_.Height + 1 - BUTTON_H * (cmdsVertical_ ? count - index : 1);

  const bool highlighted = index == select_;
  Velmolib::Window().DrawHorizontalLayer(g, left, top, buttonWidth_,
                                         highlighted ? kFrameHighlightedButton : kFrameButton, 0);
  TextLayout::Draw(g, buttons_[index].label, left, top, buttonWidth_, kLabelHeight,
                   highlighted ? kHighlightColor : kTextColor, kMaxLineSpace, Graphics::kCentered, false);

  if (count < 2) return;
  if (cmdsVertical_) {
    // Regions in a column meet without overlapping, so only the first may reach further up and
    // only the last further down.
    const bool outermost = index == 0 || index == count - 1;
    AddTouch(ID_DLGCMD, left, top - 2 - (index == 0 ? kTouchReach : 0), buttonWidth_,
             BUTTON_H + (outermost ? kTouchReach : 0), VALUE_SELECT + index);
  } else {
    AddTouch(ID_DLGCMD, left, top - kTouchReach, buttonWidth_, kLabelHeight + 2 * kTouchReach, VALUE_SELECT + index);
  }
}

}  // namespace velmo
