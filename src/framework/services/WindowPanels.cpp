#include "framework/services/WindowPanels.h"

#include <algorithm>
#include <ranges>

#include "framework/app/Dialog.h"
#include "framework/base/JSystem.h"
#include "framework/services/ListText.h"
#include "framework/services/panels/ChoicePanel.h"
#include "framework/services/panels/MessagePanel.h"
#include "framework/services/panels/TextEntryPanel.h"
#include "framework/text/Language.h"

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
  if (!panels_.empty()) panels_.back()->Update(input);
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

}  // namespace

// Centred near the foot of the window, as a phone shows one, but above the game's keys and what stands in their row.
WindowPanels::ToastLayout WindowPanels::LayOutToast(const PanelPainter& painter, const ToastNote& toast) const {
  const PanelBox screen = painter.Screen();
  std::vector<std::u16string> lines = painter.Wrap(toast.text, screen.width - 2 * (kToastMargin + kToastPaddingX));
  int width = 0;
  for (const std::u16string& line : lines) width = std::max(width, ToInt(painter.TextWidth(line)) + 1);
  const int height = static_cast<int>(lines.size()) * P::kLineHeight;
  const int keys = (toastFloor_ + painter.Unit() - 1) / painter.Unit();
  const int margin = std::max(kToastMargin, keys > 0 ? keys + kToastAboveKeys : 0);
  return {std::move(lines), {(screen.width - width) / 2, screen.height - margin - kToastPaddingY - height, width, height}};
}

std::optional<GpuRect> WindowPanels::ToastArea() const {
  if (toasts_.empty()) return std::nullopt;
  const PanelPainter painter;
  const PanelBox box = LayOutToast(painter, toasts_.front()).box.Inset(-kToastPaddingX, -kToastPaddingY);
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
  auto [lines, box] = LayOutToast(painter, toast);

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
