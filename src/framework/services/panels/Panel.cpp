/*
 * Lays out, drives and draws a panel in the painter's units. Update and Draw both begin with a
 * layout, so the frame, the body and the subclass's row counts fit the current window before a hit
 * test or a drawing call uses them. In Update the body sees the input first and may hold back the
 * keys, and the pointer comes last. Whatever closes the panel first sets its choice.
 */
#include "framework/services/panels/Panel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/base/Numeric.h"

namespace velmo {
namespace {

using P = PanelPainter;

constexpr int kWidth = 224;
constexpr int kScreenMargin = 6;
constexpr int kPadding = 10;
constexpr int kTitlePadding = 4;
constexpr size_t kMostTitleLines = 3;
constexpr int kButtonHeight = 22;
constexpr int kButtonWidth = 84;
constexpr int kButtonGap = 6;
constexpr GpuColor kShadow{0x14, 0x10, 0x1e, 90};

// The first finger, or else the mouse.
struct Pointer {
  explicit Pointer(const Input& input)
      : at(input.MousePosition()), down(input.GetMouseButtonDown(0)), up(input.GetMouseButtonUp(0)) {
    // While there is a touch, the mouse's position and buttons are ignored.
    if (input.Touches().empty()) return;
    const Touch& finger = input.Touches().front();
    at = finger.position;
    down = finger.phase == TouchPhase::Began;
    up = finger.phase == TouchPhase::Ended;
  }

  ScreenPoint at;
  bool down;
  bool up;
};

}  // namespace

Panel::Panel(std::u16string title, const PanelRamp& titleColor, std::vector<std::u16string> labels)
    : title_(std::move(title)), titleColor_(titleColor), labels_(std::move(labels)) {}

void Panel::Close(int button) {
  // Keys and pointer can both close the panel in one frame. The first choice stands, and OnClosed
  // runs once, with the choice already set.
  if (choice_) return;
  choice_ = button;
  OnClosed();
}

// --- Layout, which follows the window from frame to frame

void Panel::LayOut(const PanelPainter& painter) {
  const PanelBox screen = painter.Screen();
  const int width = std::min(kWidth, screen.width - 2 * kScreenMargin);
  titleLines_ = painter.Wrap(title_, width - 2 * kPadding);
  // An empty title still gets one line, which keeps the bar's height, and lines past the third are
  // dropped.
  titleLines_.resize(std::clamp<size_t>(titleLines_.size(), 1, kMostTitleLines));

  const int above = static_cast<int>(titleLines_.size()) * P::kLineHeight + 2 * kTitlePadding + kPadding;
  const int below = kButtonHeight + 2 * kPadding;
  // However low the window, the body is offered one line of text.
  const int room = std::max(P::kLineHeight, screen.height - 2 * kScreenMargin - above - below);
  const int height = above + LayOutBody(painter, width - 2 * kPadding, room) + below;
  // The outer max keeps the title bar on the screen when the panel is too tall or raised too far.
  frame_ = {(screen.width - width) / 2, std::max(kScreenMargin, (screen.height - height) / 2 - Raise()), width, height};
  body_ = {frame_.x + kPadding, frame_.y + above, width - 2 * kPadding, height - above - below};
}

PanelBox Panel::ButtonBox(int index) const {
  const int count = LastButton() + 1;
  // The count divides here and in HandleKeys, so a panel needs at least one label. In a body 204
  // wide, two buttons take steps of 90 and start 15 in; three take steps of 70, which makes each
  // 64 wide.
  const int step = std::min(kButtonWidth + kButtonGap, (body_.width + kButtonGap) / count);
  const int left = body_.x + (body_.width + kButtonGap - step * count) / 2;
  return {left + step * index, body_.Bottom() + kPadding, step - kButtonGap, kButtonHeight};
}

std::array<float, 2> Panel::ButtonCenter(int index) const {
  const PanelBox box = ButtonBox(index);
  const auto unit = static_cast<float>(PanelPainter().Unit());
  return {(box.x + box.width / 2) * unit, (box.y + box.height / 2) * unit};
}

// --- Input

void Panel::Update(const Input& input) {
  const PanelPainter painter;
  LayOut(painter);
  const Pointer pointer(input);
  // A body that returns false keeps the keys to itself, but the buttons still follow the pointer.
  if (UpdateBody(painter, input, pointer.down ? std::optional(pointer.at) : std::nullopt)) HandleKeys(input);
  HandlePointer(painter, input);
}

int Panel::ButtonAt(const PanelPainter& painter, const ScreenPoint& point) const {
  for (int i = 0; i <= LastButton(); ++i) {
    if (painter.IsHit(ButtonBox(i), point)) return i;
  }
  return kNoButton;
}

// Only a press that began on the button counts, so the click that opened the panel cannot answer it.
void Panel::HandlePointer(const PanelPainter& painter, const Input& input) {
  const Pointer pointer(input);
  hovered_ = ButtonAt(painter, pointer.at);
  if (pointer.down) pressed_ = hovered_;
  if (pointer.down && pressed_ != kNoButton) focus_ = pressed_;
  // A release anywhere forgets the pressed button, so a press that is dragged off and let go
  // chooses nothing. Until the release, the exchange is not reached and the press is kept.
  if (pointer.up && std::exchange(pressed_, kNoButton) == hovered_ && hovered_ != kNoButton) Close(hovered_);
}

void Panel::HandleKeys(const Input& input) {
  const int count = LastButton() + 1;
  // The arrows stop at the end buttons, while Tab goes round, and from no focus (-1) it lands on
  // button 0.
  if (focus_ != kNoButton) focus_ = std::clamp(focus_ + KeyStep(input, KeyCode::Left, KeyCode::Right), 0, count - 1);
  if (input.GetKeyDown(KeyCode::Tab)) focus_ = (focus_ + 1) % count;
  // Without a focused button Space does nothing here, though Enter still chooses the first.
  const bool space = focus_ != kNoButton && input.GetKeyDown(KeyCode::Space);
  if (space || input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(KeyCode::KeypadEnter) ||
      input.GetKeyDown(KeyCode::PadButton0)) {
    Close(std::max(focus_, 0));
  } else if (input.GetKeyDown(KeyCode::Escape) || input.GetKeyDown(KeyCode::PadButton1)) {
    Cancel();
  }
}

int Panel::KeyStep(const Input& input, KeyCode back, KeyCode forward) {
  // Both keys in one frame cancel out to 0.
  return int{input.GetKeyDown(forward)} - int{input.GetKeyDown(back)};
}

// A wheel value of two steps gives -2, which is two rows up; less than half a step rounds to no
// row.
int Panel::WheelStep(const Input& input) { return -ToInt(std::round(input.Wheel() / Input::kWheelStep)); }

// --- Drawing

void Panel::Draw() {
  const PanelPainter painter;
  LayOut(painter);
  painter.Dim();
  painter.FillRounded(frame_.Moved(2, 3), kShadow);
  painter.Plate(frame_, P::kCream);
  // The height is that of the title lines and their padding, since the layout put kPadding between
  // the bar and the body.
  painter.Plate({frame_.x, frame_.y, frame_.width, body_.y - kPadding - frame_.y}, titleColor_);

  PanelBox line{body_.x, frame_.y + kTitlePadding - 1, body_.width, P::kLineHeight};
  for (const std::u16string& text : titleLines_) {
    painter.CenteredText(text, line.Moved(0, 1), titleColor_.shade);
    painter.CenteredText(text, line, P::kCream.light);
    line.y += P::kLineHeight;
  }
  DrawBody(painter);
  for (int i = 0; i <= LastButton(); ++i) DrawButton(painter, i);
}

// A button stands on its own outline, and sinks onto it when pressed.
void Panel::DrawButton(const PanelPainter& painter, int index) const {
  // The highlight uses the same max as Enter does, so the gold button is the one that Enter would
  // choose.
  PanelRamp ramp = index == std::max(focus_, 0) ? P::kGold : P::kCream;
  // A pressed button rises again when the pointer leaves it, as a release there would not choose
  // it.
  const bool sunk = index == pressed_ && index == hovered_;
  if (index == hovered_ && !sunk) ramp.face = ramp.light;
  const PanelBox place = ButtonBox(index);
  const PanelBox box = place.Moved(0, sunk ? 1 : 0);
  painter.FillRounded(place.Moved(0, 1), ramp.outline);
  painter.Plate(box, ramp);
  painter.CenteredText(labels_[index], box.Inset(3, 2).Moved(0, -1), P::kInk);
}

void Panel::DrawScrollBar(const PanelPainter& painter, int first, int shown, int total) const {
  constexpr int kLeastThumb = 6;
  // This also keeps the divisor below, total - shown, above zero.
  if (shown >= total) return;
  const PanelBox track{body_.Right() + 3, body_.y, 3, body_.height};
  const int length = std::max(kLeastThumb, track.height * shown / total);
  painter.Fill(track, P::kCream.shade);
  // The thumb travels over what it leaves free of the track: at height 100, with 5 of 20 rows
  // shown, it is 25 long, and the last offset, 15, puts it 75 down, flush with the foot.
  painter.Fill({track.x, track.y + (track.height - length) * first / (total - shown), track.width, length},
               titleColor_.face);
}

}  // namespace velmo
