#include "framework/services/panels/TextEntryPanel.h"

#include <algorithm>

#include "framework/base/Numeric.h"
#include "platform/Platform.h"

namespace velmo {
namespace {

using P = PanelPainter;

constexpr int kFieldHeight = 23;
constexpr int kFieldPadding = 5;

}  // namespace

TextEntryPanel::TextEntryPanel(const PluginPanels::InputRequest& request)
    : Panel(request.title, P::kBlue, {request.positive, request.negative}),
      editor_(request.text, static_cast<size_t>(std::max(request.maxLength, 0))) {
  focus_ = kNoButton;
}

int TextEntryPanel::LayOutBody(const PanelPainter&, int, int) { return kFieldHeight; }

PanelBox TextEntryPanel::TextBox() const { return body_.Inset(kFieldPadding, 2); }

float TextEntryPanel::Offset(const PanelPainter& painter, size_t position) const {
  return painter.TextWidth(std::u16string_view(Text()).substr(0, position));
}

float TextEntryPanel::CaretOffset(const PanelPainter& painter) const {
  return Offset(painter, editor_.Caret()) + painter.TextWidth(composition_);
}

bool TextEntryPanel::UpdateBody(const PanelPainter& painter, const Input& input,
                                const std::optional<ScreenPoint>& press) {
  // The Enter that confirms a composition arrives in the frame that ends it.
  const bool composing = !composition_.empty() || !input.Composition().empty();
  composition_ = input.Composition();
  ++framesSinceEdit_;

  const std::u16string typed = input.TypedText();
  if (composing || (!typed.empty() && typed != u" ") || input.GetKeyDown(KeyCode::Up)) focus_ = kNoButton;
  if (press && painter.IsHit(body_, *press)) {
    focus_ = kNoButton;
    PlaceCaret(painter, press->x / painter.Unit() - TextBox().x + scroll_);
  }
  if (IsEditing()) {
    for (const TextInput& edit : input.TextEdits()) editor_.Apply(edit);
    if (!input.TextEdits().empty() || composing || press) framesSinceEdit_ = 0;
    if (!composing && input.GetKeyDown(KeyCode::Down)) focus_ = 0;
  }
  ScrollToCaret(painter);

  const int unit = painter.Unit();
  Window::Current().StartTextInput(body_.x * unit, body_.y * unit, body_.width * unit, body_.height * unit);
  return !composing;
}

// At the nearest boundary between two characters.
void TextEntryPanel::PlaceCaret(const PanelPainter& painter, float offset) {
  editor_.Apply({TextInput::Kind::Home});
  while (editor_.Caret() < Text().size()) {
    const float before = Offset(painter, editor_.Caret());
    editor_.Apply({TextInput::Kind::Right});
    if (offset < (before + Offset(painter, editor_.Caret())) / 2) return editor_.Apply({TextInput::Kind::Left});
  }
}

void TextEntryPanel::ScrollToCaret(const PanelPainter& painter) {
  const auto room = static_cast<float>(std::max(TextBox().width - 1, 0));
  const float caret = CaretOffset(painter);
  const float overflow = painter.TextWidth(Text()) + painter.TextWidth(composition_) - room;
  scroll_ = std::max(0.0f, std::min(std::clamp(scroll_, caret - room, caret), overflow));
}

void TextEntryPanel::OnClosed() { Window::Current().StopTextInput(); }

// The window that asks for a name shows its heading above the middle and its words below it, and the entry stands
// between them, over the picture of what is named, as a phone's does while its keyboard is up.
int TextEntryPanel::Raise() const {
  constexpr int kAboveTheMiddle = 13;
  return kAboveTheMiddle;
}

void TextEntryPanel::DrawBody(const PanelPainter& painter) const {
  painter.FillRounded(body_, IsEditing() ? P::kBlue.face : P::kInk);
  const PanelBox inside = body_.Inset(1, 1);
  painter.Fill(inside.Inset(0, 1), kGpuWhite);
  painter.Fill({inside.x + 1, inside.y, inside.width - 2, 1}, P::kCream.shade);
  painter.Fill({inside.x + 1, inside.Bottom() - 1, inside.width - 2, 1}, kGpuWhite);

  const PanelBox box = TextBox();
  if (editor_.AllSelected()) {
    const int start = std::max(box.x, box.x - ToInt(scroll_));
    const int end = std::min(box.Right(), box.x + ToInt(painter.TextWidth(Text()) - scroll_));
    painter.Fill({start, box.y + 2, end - start, box.height - 4}, P::kBlue.light);
  }
  painter.Text(std::u16string(Text()).insert(editor_.Caret(), composition_), box, -scroll_, P::kInk);
  const int caret = box.x + ToInt(CaretOffset(painter) - scroll_);
  if (!composition_.empty()) {
    const int start = std::max(box.x, caret - ToInt(painter.TextWidth(composition_)));
    painter.Fill({start, box.Bottom() - 2, caret - start, 1}, P::kBlue.light);
  }
  if (ShowsCaret()) painter.Fill({caret, box.y + 3, 1, box.height - 6}, P::kBlue.face);
}

// The caret stands lit while the player types, deletes or clicks, and for a second after, so that it is there to be
// seen whenever one looks up from the keys; then it blinks, lit for two thirds of each second.
bool TextEntryPanel::ShowsCaret() const {
  constexpr int kLitThirds = 2, kThirds = 3;
  const int framesPerSecond = Platform::Current().TargetFrameRate();
  if (!IsEditing()) return false;
  return framesSinceEdit_ < framesPerSecond ||
         framesSinceEdit_ % framesPerSecond * kThirds < framesPerSecond * kLitThirds;
}

}  // namespace velmo
