/*
 * Runs a modal text-entry or message panel over the game. Opening fills one shared set of fields
 * (mode, focus, title, text, buttons), the key and pointer handlers move the focus or end the
 * panel with a result, and drawing reads the same fields. The box functions work out the layout
 * anew from the window size and the scale at each call, so hit tests and drawing agree without
 * stored positions. Closing resets the mode but leaves the result and the text, which can still be
 * read afterwards.
 */
#include "framework/app/BuiltInPanel.h"

#include <algorithm>

#include "framework/app/Canvas.h"
#include "framework/data/Config.h"
#include "framework/graphics/Graphics.h"
#include "framework/text/Language.h"
#include "framework/text/WideKana.h"
#include "platform/Input.h"
#include "platform/Window.h"

namespace velmo {
namespace {

// Logical units.
constexpr float BOX_W = 240;
constexpr float BOX_H = 127;
constexpr float MESSAGE_BOX_H = 160;
constexpr float OFFSET_FRAME = 4;
constexpr float OFFSET = 12;
constexpr float LABEL_H = 45;
constexpr float BUTTON_W = 80;
constexpr float BUTTON_MAX_W = 120;
constexpr float BUTTON_H = 32;
constexpr float INPUTFIELD_W = 200;
constexpr float INPUTFIELD_H = 26;
constexpr float kTitleGap = 5;
constexpr int kFontSize = 20;
constexpr int kTwoLineTitleFontSize = 15;
constexpr int kMessageFontSize = 12;

constexpr int kShade = Graphics::GetColorOfRGB(0, 0, 0, 128);
constexpr int kPanelColor = Graphics::GetColorOfRGB(26, 26, 31);
constexpr int kControlColor = Graphics::GetColorOfRGB(56, 56, 64);
constexpr int kButtonTextColor = Graphics::GetColorOfRGB(179, 179, 179);

// The text panel's focus.
constexpr int kField = -1;
// These two are also indexes into `buttons_`, so OpenInput has to list the negative button first.
constexpr int kNegative = 0;
constexpr int kPositive = 1;

// Keeps the closing press from the game.
constexpr int kClosingGuardMillis = 100;

bool Pulse(int key) { return Canvas::GetInstance().CheckKeyPulse(key); }

bool BackPulse() { return Pulse(Config::USE_FORMEDITOR ? Canvas::KEY_BACK : Canvas::KEY_B_BACK); }

// The left mouse button is asked first, then the first finger that came down in this frame. A
// press held from an earlier frame gives nothing, so each press counts once.
std::optional<ScreenPoint> PressedPoint() {
  const Input& input = Input::Current();
  if (input.GetMouseButtonDown(0)) return input.MousePosition();
  for (const Touch& touch : input.Touches()) {
    if (touch.phase == TouchPhase::Began) return touch.position;
  }
  return std::nullopt;
}

// Both `<br>` and a newline break a line: `a<br>b` gives two entries.
Array<String> Lines(const String& text) { return Concat(text).Replace(u"<br>", u"\n").Split(u'\n'); }

}  // namespace

bool BuiltInPanel::ImeComposition() { return !Input::Current().Composition().empty(); }

void BuiltInPanel::OpenInput(const String& title, const String& text, const String& positive, const String& negative) {
  buttons_ = {{negative, kInputCancel}, {positive, kInputOk}};
  Open(Mode::GUI_MODE_INPUT, title, text, kField);
}

// The message is kept in the editor, as the entered text is, but typing reaches the editor only in
// the input mode.
void BuiltInPanel::OpenMessage(int type, const String& title, const String& message, const String& cmds) {
  buttons_ = Dialog::ButtonsOf(type, cmds);
  Open(Mode::GUI_MODE_DIALOG, title, message, 0);
}

void BuiltInPanel::Open(Mode mode, const String& title, const String& text, int focus) {
  guiMode_ = mode;
  guiSelect_ = focus;
  // 0 stands for no answer yet. It differs from both kInputOk and kInputCancel.
  guiResult_ = 0;
  inputTitle_ = title;
  editor_ = LineEditor(std::u16string(text.View()));
  // Keys pressed before the panel opened are forgotten, or the press that opened it could answer
  // it at once.
  Canvas::GetInstance().ClearKeyBuffer();
}

void BuiltInPanel::Close(int result) {
  guiMode_ = Mode::GUI_MODE_NONE;
  guiResult_ = result;
  Window::Current().StopTextInput();
  Canvas::GetInstance().SetInputGuard(kClosingGuardMillis);
}

void BuiltInPanel::Cancel() {
  if (IsOpen()) Close(guiMode_ == Mode::GUI_MODE_DIALOG ? buttons_[guiSelect_].result : kInputCancel);
}

// The panel was open when the handler ran, so being closed at the end means that a key closed it
// here. While an input method composes, the text panel reads no keys and the answer is false.
bool BuiltInPanel::HandleKeys() {
  if (!IsOpen()) return false;
  if (guiMode_ == Mode::GUI_MODE_DIALOG) {
    HandleMessageKeys();
  } else if (!ImeComposition()) {
    HandleInputKeys();
  }
  return !IsOpen();
}

// The field lies above the two buttons: up goes to it, and down goes to the negative button, even
// from the positive one. The checks run in this order, so down and right in the same frame lead
// from the field to the positive button. Select in the field counts as OK.
void BuiltInPanel::HandleInputKeys() {
  if (Pulse(Canvas::KEY_UP)) guiSelect_ = kField;
  if (Pulse(Canvas::KEY_DOWN)) guiSelect_ = kNegative;
  if (Pulse(Canvas::KEY_RIGHT) && guiSelect_ != kField) guiSelect_ = kPositive;
  if (Pulse(Canvas::KEY_LEFT) && guiSelect_ != kField) guiSelect_ = kNegative;
  if (Pulse(Canvas::KEY_SELECT)) {
    Close(guiSelect_ == kNegative ? kInputCancel : kInputOk);
  } else if (BackPulse()) {
    Close(kInputCancel);
  }
}

// The focus stops at both ends instead of wrapping: with three buttons it stays within 0 to 2.
// Back gives the same answer as select, that of the focused button.
void BuiltInPanel::HandleMessageKeys() {
  if (Pulse(Canvas::KEY_RIGHT)) guiSelect_ = std::min(guiSelect_ + 1, buttons_.Count() - 1);
  if (Pulse(Canvas::KEY_LEFT)) guiSelect_ = std::max(guiSelect_ - 1, 0);
  if (Pulse(Canvas::KEY_SELECT) || BackPulse()) Close(buttons_[guiSelect_].result);
}

void BuiltInPanel::HandlePointerAndText() {
  const bool typing = guiMode_ == Mode::GUI_MODE_INPUT;
  const Box field = FieldBox();
  if (typing && guiSelect_ == kField) {
    // Repeated in each frame while the field has the focus, so the area passed on follows a change
    // of window size or scale.
    Window::Current().StartTextInput(ToInt(field.x), ToInt(field.y), ToInt(field.width), ToInt(field.height));
    // Typing is applied before the press is examined, so text that arrives in the same frame as a
    // click on OK is part of the result.
    for (const TextInput& edit : Input::Current().TextEdits()) editor_.Apply(edit);
  }

  const std::optional<ScreenPoint> pressed = PressedPoint();
  if (!pressed) return;
  // The pointer's y counts up from the bottom edge and the boxes count down from the top. In a
  // window 600 high, a press at y 100 becomes 500.
  const float y = static_cast<float>(Window::Current().Height()) - pressed->y;
  const auto isHit = [&](const Box& box) {
    // The right and bottom edges are outside: a box at x 100 with width 80 takes 100 up to, but
    // not including, 180.
    return pressed->x >= box.x && pressed->x < box.x + box.width && y >= box.y && y < box.y + box.height;
  };
  if (typing && isHit(field)) guiSelect_ = kField;
  for (int i = 0; i < buttons_.Count(); ++i) {
    if (!isHit(ButtonBox(i))) continue;
    guiSelect_ = i;
    return Close(buttons_[i].result);
  }
}

// --- Layout, in screen pixels

BuiltInPanel::Box BuiltInPanel::PanelBox() const {
  const bool message = guiMode_ == Mode::GUI_MODE_DIALOG;
  // At scale 1 the message panel is 244 by 160 and the text panel 240 by 127. In a window of 800
  // by 600 the text panel therefore starts at x 280, y 236.5.
  const float width = (message ? BOX_W + OFFSET_FRAME : BOX_W) * inputScale_;
  const float height = (message ? MESSAGE_BOX_H : BOX_H) * inputScale_;
  const PixelSize screen = Window::Current().ScreenSize();
  return {static_cast<float>(screen.width / 2) - width / 2, static_cast<float>(screen.height / 2) - height / 2, width,
          height};
}

BuiltInPanel::Box BuiltInPanel::FieldBox() const {
  const Box panel = PanelBox();
  const float width = INPUTFIELD_W * inputScale_;
  return {panel.x + (panel.width - width) / 2, panel.y + (LABEL_H + OFFSET) * inputScale_, width,
          INPUTFIELD_H * inputScale_};
}

BuiltInPanel::Box BuiltInPanel::ButtonBox(int index) const {
  const Box panel = PanelBox();
  const float gap = OFFSET_FRAME * inputScale_;
  const auto count = static_cast<float>(buttons_.Count());
  // The full width holds only if the buttons fit with a gap on each side. At scale 1, two message
  // buttons are 80 wide and start 40 from the panel's edge; three shrink to (244 - 4) / 3 - 4 = 76
  // and start at 4. The text panel's two get 114 each.
  const float widest = (guiMode_ == Mode::GUI_MODE_DIALOG && count > 1 ? BUTTON_W : BUTTON_MAX_W) * inputScale_;
  const float width = std::min(widest, (panel.width - gap) / count - gap);
  const float left = panel.x + (panel.width - count * (width + gap) + gap) / 2;
  const float height = BUTTON_H * inputScale_;
  return {left + static_cast<float>(index) * (width + gap), panel.y + panel.height - gap - height, width, height};
}

// --- Drawing

void BuiltInPanel::Draw(Graphics& g) const {
  const float s = inputScale_;
  const Box panel = PanelBox();
  g.FillRect(0, 0, Window::Current().Width(), Window::Current().Height(), kShade);
  // One scaled unit larger on each side than the panel painted over it, which leaves a thin white
  // border.
  g.FillRect(panel.x - s, panel.y - s, panel.width + 2 * s, panel.height + 2 * s, Graphics::WHITE);
  g.FillRect(panel.x, panel.y, panel.width, panel.height, kPanelColor);

  const bool message = guiMode_ == Mode::GUI_MODE_DIALOG;
  const Box title{panel.x, panel.y + (message ? OFFSET_FRAME : kTitleGap) * s, panel.width, LABEL_H * s};
  g.SetColor(Graphics::WHITE);
  DrawText(g, inputTitle_, title, Lines(inputTitle_).Length() > 1 ? kTwoLineTitleFontSize : kFontSize);
  if (message) {
    DrawMessage(g);
  } else {
    DrawField(g);
  }
  DrawButtons(g);
}

void BuiltInPanel::DrawField(Graphics& g) const {
  const Box field = FieldBox();
  g.FillRect(field.x, field.y, field.width, field.height, kControlColor);
  std::u16string text = editor_.Text();
  const std::u16string& composing = Input::Current().Composition();
  // The composition is shown at the caret without entering the editor. With `abc`, the caret at 1
  // and `xy` being composed, the field shows `axybc`.
  text.insert(editor_.Caret(), composing);

  // What the player types is neither translated nor read as markup.
  const ScopeGuard translate(
      [before = Language::InternalTranslateEnable()] { Language::SetInternalTranslateEnable(before); });
  Language::SetInternalTranslateEnable(false);
  Graphics::PushAutoTextLayout(false);
  g.PushFont(ToInt(kFontSize * inputScale_));
  g.ClipRect(field.x, field.y, field.width, field.height, true);
  // Undoes the clip, the font and the layout setting in the reverse order of their pushes. This
  // guard was made last, so it runs before the one that restores translation.
  const ScopeGuard restore([&] {
    g.PopClip();
    g.PopFont();
    Graphics::PopAutoTextLayout();
  });

  // The caret is drawn behind the composition, so its distance is the width of everything up to
  // the composition's end.
  const float caret = g.StringWidthF(String(text.substr(0, editor_.Caret() + composing.size())));
  // Text that fits starts one unit inside the field; longer text slides left to keep the caret
  // visible. At scale 1 in the 200 wide field, a caret at 50 gives an offset of 1, and one at 250
  // gives 200 - 2 - 250 = -52, which puts the caret at 198.
  const float left = field.x + std::min(inputScale_, field.width - 2 * inputScale_ - caret);
  g.DrawString(String(text), left, field.y + field.height / 2, Graphics::ANCHOR_LEFT | Graphics::ANCHOR_MIDDLE);
  if (guiSelect_ == kField) g.FillRect(left + caret, field.y, inputScale_, field.height);
}

void BuiltInPanel::DrawMessage(Graphics& g) const {
  const Box panel = PanelBox();
  g.FillRect(panel.x, panel.y + LABEL_H * inputScale_, panel.width, inputScale_);
  Box body = FieldBox();
  body.y = panel.y + (OFFSET_FRAME + LABEL_H + 1) * inputScale_;
  // The text area ends one gap above the buttons. At scale 1 it runs from 50 to 120 within the
  // panel, which is five full rows of 12 and part of a sixth.
  body.height = ButtonBox(0).y - OFFSET_FRAME * inputScale_ - body.y;
  g.PushFont(ToInt(kMessageFontSize * inputScale_));
  g.ClipRect(body.x, body.y, body.width, body.height, true);
  const ScopeGuard restore([&] {
    g.PopClip();
    g.PopFont();
  });

  float y = body.y;
  for (String rest : Lines(Text())) {
    // The body runs at least once per line, so an empty line still takes up a row.
    do {
      // Starts from the whole rest and drops one character at a time until the row fits, so breaks
      // can fall inside a word. At least one character stays, however narrow the area, or the loop
      // would never advance.
      int fitting = rest.Length();
      while (fitting > 1 && g.StringWidthF(rest.Substring(0, fitting)) > body.width) --fitting;
      g.DrawString(rest.Substring(0, fitting), body.x, y);
      rest = rest.Substring(fitting);
      y += kMessageFontSize * inputScale_;
    } while (!rest.IsEmpty() && y < body.y + body.height);
  }
}

// While the text field has the focus, the selection is -1 and no button is highlighted.
void BuiltInPanel::DrawButtons(Graphics& g) const {
  for (int i = 0; i < buttons_.Count(); ++i) {
    const Box box = ButtonBox(i);
    g.FillRect(box.x, box.y, box.width, box.height, kControlColor);
    g.SetColor(i == guiSelect_ ? Graphics::WHITE : kButtonTextColor);
    if (i == guiSelect_) g.DrawRect2(box.x, box.y, box.width, box.height);
    DrawText(g, buttons_[i].label, box, kFontSize);
  }
}

void BuiltInPanel::DrawText(Graphics& g, const String& text, const Box& box, int fontSize) const {
  const float lineHeight = static_cast<float>(fontSize) * inputScale_;
  const Array<String> lines = Lines(text);
  g.PushFont(ToInt(lineHeight));
  const ScopeGuard restore([&] { g.PopFont(); });
  // This is the middle of the first line, since each line is drawn centred on its y. Two lines of
  // 15 in a box 45 high lie at 15 and 30, and a single line at 22.5.
  float y = box.y + (box.height - lineHeight * static_cast<float>(lines.Length() - 1)) / 2;
  // Measures with the font pushed above, so the push has to come before the lines are fitted.
  const auto widthOf = [&g](const String& words) { return g.StringWidthF(words); };
  for (const String& line : lines) {
    g.DrawString(WideKanaWhereItFits(line, static_cast<float>(box.width), widthOf), box.x + box.width / 2, y,
                 Graphics::kCentered);
    y += lineHeight;
  }
}

}  // namespace velmo
