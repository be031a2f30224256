#include "framework/services/WindowPanels.h"

#include <algorithm>
#include <ranges>

#include "framework/app/Canvas.h"
#include "framework/app/Dialog.h"
#include "framework/app/SurfaceBase.h"
#include "framework/app/SurfaceManagerBase.h"
#include "framework/app/TouchComponent.h"
#include "framework/base/JSystem.h"
#include "framework/services/ListText.h"
#include "framework/services/panels/ChoicePanel.h"
#include "framework/services/panels/MessagePanel.h"
#include "framework/services/panels/TextEntryPanel.h"
#include "framework/text/Language.h"
#include "platform/Input.h"

namespace velmo {
namespace {

using P = PanelPainter;

constexpr int64_t kShortToastMillis = 2000;
constexpr int64_t kLongToastMillis = 3500;
constexpr int64_t kToastFadeMillis = 250;
// A caller that repeats itself every frame must not fill the next hour.
constexpr size_t kMostWaitingToasts = 4;

std::u16string Units(const String& text) { return std::u16string(text.View()); }

std::u16string OkLabel() { return Units(Language::LT(u"了解")); }

std::u16string CancelLabel() { return Units(Language::LT(u"中止")); }

const PanelRamp& TitleColor(int type) {
  if (type == Dialog::DIALOG_ERROR) return P::kRed;
  return type == Dialog::DIALOG_WARNING ? P::kOrange : P::kBlue;
}

std::u16string InputResult(const TextEntryPanel* panel) {
  const String text = panel ? String(panel->Text()) : nullptr;
  return Units(ListText::GetString({panel && panel->IsAccepted() ? text : nullptr, text}));
}

// A panel hears the pointer in place of the game, which would otherwise still take the keys that came before it for
// the player's hand once a click has answered the panel.
void NotePointerOf(const Input& input) {
  Canvas* canvas = Canvas::TryGetInstance();
  if (!canvas) return;
  const bool fingerDown = std::ranges::any_of(input.Touches(), [](const Touch& finger) {
    return finger.phase == TouchPhase::Began;
  });
  if (fingerDown) {
    canvas->SetCurrentInputDevice(Canvas::InputDevices::Touch);
  } else if (input.GetMouseButtonDown(0)) {
    canvas->SetCurrentInputDevice(Canvas::InputDevices::Mouse);
  }
}

}  // namespace

WindowPanels& WindowPanels::GetInstance() {
  // Never destroyed: the frame loop may still point to it.
  static auto& instance = *new WindowPanels;
  return instance;
}

// --- The stack

const Panel* WindowPanels::Top() const {
  for (const auto& panel : panels_ | std::views::reverse) {
    if (!panel->IsClosed()) return panel.get();
  }
  return nullptr;
}

void WindowPanels::Open(std::shared_ptr<Panel> panel) {
  panels_.push_back(std::move(panel));
  Platform::Current().SetOverlay(this);
}

void WindowPanels::OpenAndWait(const std::shared_ptr<Panel>& panel) {
  Open(panel);
  const ScopeGuard closeIfUnanswered([&] { panel->Cancel(); });
  if (Window::Current().IsAttended()) Platform::Current().RunModal([&] { return panel->IsClosed(); });
}

void WindowPanels::CloseAll() {
  for (const auto& panel : std::exchange(panels_, {})) panel->Cancel();
  toasts_.clear();
}

void WindowPanels::Update(const Input& input) {
  std::erase_if(panels_, std::mem_fn(&Panel::IsClosed));
  if (panels_.empty()) return;
  panels_.back()->Update(input);
  NotePointerOf(input);
}

void WindowPanels::Draw() {
  for (const auto& panel : panels_) {
    if (!panel->IsClosed()) panel->Draw();
  }
  DrawToast();
}

// --- Dialogs

int WindowPanels::ShowDialog(int type, const std::u16string& title, const std::u16string& message,
                             const std::u16string& buttons) {
  List<Dialog::Button> choices = Dialog::ButtonsOf(type, String(buttons));
  // A question sets out its answers as the game's own questions do, the safe ones first and Yes on the right, and
  // starts on the safest, which Escape also chooses.
  const bool question = type == Dialog::DIALOG_YESNO || type == Dialog::DIALOG_YESNOCANCEL;
  if (question) choices.Reverse();
  std::vector<std::u16string> labels;
  for (const Dialog::Button& button : choices) labels.push_back(Units(button.label));
  const auto panel = std::make_shared<MessagePanel>(title, TitleColor(type), message, std::move(labels));
  if (question) panel->FocusCancel(0);
  OpenAndWait(panel);
  return choices[panel->Choice()].result;
}

// --- Text entry

std::u16string WindowPanels::ImeOnBlock(const std::u16string& text, int, int inputMode) {
  const auto panel = std::make_shared<TextEntryPanel>(InputRequest{u"", text, inputMode, OkLabel(), CancelLabel()});
  OpenAndWait(panel);
  return panel->IsAccepted() ? panel->Text() : text;
}

std::u16string WindowPanels::ShowInputPanel(const InputRequest& request) {
  const auto panel = std::make_shared<TextEntryPanel>(request);
  OpenAndWait(panel);
  return InputResult(panel.get());
}

void WindowPanels::StartInputPanel(const InputRequest& request) {
  if (input_) input_->Cancel();
  input_ = std::make_shared<TextEntryPanel>(request);
  Open(input_);
}

bool WindowPanels::IsInputPanelFinish() { return !input_ || input_->IsClosed(); }

std::u16string WindowPanels::GetInputPanelResult() { return InputResult(input_.get()); }

// --- The language list. It offers the listed packs only, so the custom pack's address and the mode go unused.

void WindowPanels::StartLanguagePanel(const std::vector<std::u16string>& names, int index, const std::u16string&, int) {
  if (language_) language_->Cancel();
  // The title is for a player who cannot read the present language.
  language_ = std::make_shared<ChoicePanel>(u"Language / 言語", names, index, std::vector{OkLabel(), CancelLabel()});
  Open(language_);
}

bool WindowPanels::IsLanguagePanelFinish() { return !language_ || language_->IsClosed(); }

std::u16string WindowPanels::GetLanguagePanelResult() {
  const std::optional<int> picked = language_ ? language_->Picked() : std::nullopt;
  return Units(ListText::GetString({picked ? Concat(*picked) : nullptr, nullptr}));
}

// --- Toasts, one at a time

void WindowPanels::ShowToast(const std::u16string& text, int duration) {
  if (text.empty() || toasts_.size() >= kMostWaitingToasts || (!toasts_.empty() && toasts_.back().text == text)) return;
  toasts_.push_back({text, duration == kToastLong ? kLongToastMillis : kShortToastMillis});
  Platform::Current().SetOverlay(this);
}

namespace {

constexpr int kToastPaddingX = 9;
constexpr int kToastPaddingY = 4;
constexpr int kToastMargin = 20;
constexpr int kToastAboveKeys = 1;

bool Meet(const PanelBox& a, const PanelBox& b) {
  return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

// What the game's touch regions cover, in the painter's units: its buttons, tabs and keys, which a toast leaves to be
// seen and pressed. A region as large as half the screen is a background that takes any tap, and covers nothing.
std::vector<PanelBox> KeysOnScreen(const PanelPainter& painter) {
  std::vector<PanelBox> keys;
  const Canvas* canvas = Canvas::TryGetInstance();
  SurfaceManagerBase* surfaces = canvas ? canvas->GetSurfaceManager() : nullptr;
  if (!surfaces) return keys;
  const PanelBox screen = painter.Screen();
  const int unit = painter.Unit();
  for (const Ref<SurfaceBase>& surface : surfaces->GetSurfaceList()) {
    for (int i = 0; i < surface->GetComponentLength(); ++i) {
      const TouchComponent& key = *surface->GetComponent(i);
      const auto [left, top] = surface->LocalTouchToScreen(key.x, key.y);
      const auto [right, bottom] = surface->LocalTouchToScreen(key.x + key.width, key.y + key.height);
      // A unit to spare round it, so that the toast does not touch it either.
      const PanelBox box{left / unit - 1, top / unit - 1, (right + unit - 1) / unit - left / unit + 2,
                         (bottom + unit - 1) / unit - top / unit + 2};
      if (box.width <= 0 || box.height <= 0 || 2 * box.width >= screen.width || 2 * box.height >= screen.height)
        continue;
      keys.push_back(box);
    }
  }
  return keys;
}

}  // namespace

// Centred near the foot of the window, as a phone shows one, but above the game's keys and what stands in their row.
// Where that would cover one of the game's buttons, such as the title's Start or a menu's tab lying on its side, the
// toast rises until it is clear of them; failing that, it is wrapped to about half its width and stands in the lowest
// clear place, nearest the middle. It stays in the lower half of the screen, and with no clear place there it keeps
// the foot.
WindowPanels::ToastLayout WindowPanels::LayOutToast(const PanelPainter& painter, const ToastNote& toast) const {
  const PanelBox screen = painter.Screen();
  const int keysRow = (toastFloor_ + painter.Unit() - 1) / painter.Unit();
  const int margin = std::max(kToastMargin, keysRow > 0 ? keysRow + kToastAboveKeys : 0);
  const auto wrapped = [&](int width) {
    ToastLayout layout{painter.Wrap(toast.text, width), {}, screen};
    int widest = 0;
    for (const std::u16string& line : layout.lines) widest = std::max(widest, ToInt(painter.TextWidth(line)) + 1);
    const int height = static_cast<int>(layout.lines.size()) * P::kLineHeight;
    layout.box = {(screen.width - widest) / 2, screen.height - margin - kToastPaddingY - height, widest, height};
    return layout;
  };
  ToastLayout foot = wrapped(screen.width - 2 * (kToastMargin + kToastPaddingX));
  const std::vector<PanelBox> keys = KeysOnScreen(painter);
  const auto isClear = [&](const PanelBox& text) {
    const PanelBox drawn = text.Inset(-kToastPaddingX, -kToastPaddingY);
    if (drawn.x < 0 || drawn.y < 0 || drawn.Right() > screen.width || drawn.Bottom() > screen.height) return false;
    return std::ranges::none_of(keys, [&](const PanelBox& key) { return Meet(drawn, key); });
  };
  if (isClear(foot.box)) return foot;
  // A toast belongs to the lower half of the screen.
  const int highest = screen.height / 2 + kToastPaddingY;
  for (int y = foot.box.y - 1; y >= highest; --y) {
    const PanelBox risen = foot.box.Moved(0, y - foot.box.y);
    if (isClear(risen)) return {foot.lines, risen, screen};
  }
  // Narrower, it may also stand lower, down to the keys' row or the window's edge, beside the middle.
  ToastLayout narrow = wrapped(std::max(foot.box.width / 2 + 2 * P::kLineHeight, P::kLineHeight));
  const int lowest = screen.height - std::max(keysRow + kToastAboveKeys, kToastAboveKeys + 1) - kToastPaddingY;
  for (int y = lowest - narrow.box.height; y >= highest; --y) {
    for (int aside = 0; 2 * aside <= screen.width; ++aside) {
      for (const int dx : {-aside, aside}) {
        const PanelBox placed = narrow.box.Moved(dx, y - narrow.box.y);
        if (isClear(placed)) return {narrow.lines, placed, screen};
      }
    }
  }
  return foot;
}

std::optional<GpuRect> WindowPanels::ToastArea() const {
  if (toasts_.empty()) return std::nullopt;
  const PanelPainter painter;
  const ToastNote& toast = toasts_.front();
  const bool placed = toast.layout && toast.layout->Fits(painter.Screen());
  const PanelBox box = (placed ? *toast.layout : LayOutToast(painter, toast)).box.Inset(-kToastPaddingX, -kToastPaddingY);
  const int unit = painter.Unit();
  return GpuRect{box.x * unit, box.y * unit, box.width * unit, box.height * unit};
}

void WindowPanels::DrawToast() {
  constexpr int kOpacity = 230;
  if (toasts_.empty()) return;
  ToastNote& toast = toasts_.front();
  if (!toast.shownAt) toast.shownAt = JSystem::UptimeMillis();
  const int64_t millisLeft = *toast.shownAt + toast.millis - JSystem::UptimeMillis();
  if (millisLeft <= 0) return toasts_.pop_front();

  const PanelPainter painter;
  if (!toast.layout || !toast.layout->Fits(painter.Screen())) toast.layout = LayOutToast(painter, toast);
  auto [lines, box, screen] = *toast.layout;

  const auto faded = [&](GpuColor color, int alpha) {
    color.a = static_cast<uint8_t>(alpha * std::min(millisLeft, kToastFadeMillis) / kToastFadeMillis);
    return color;
  };
  painter.FillRounded(box.Inset(-kToastPaddingX, -kToastPaddingY), faded(P::kInk, kOpacity));
  box.height = P::kLineHeight;
  for (const std::u16string& line : lines) {
    painter.CenteredText(line, box, faded(P::kCream.light, 255));
    box.y += P::kLineHeight;
  }
}

}  // namespace velmo
