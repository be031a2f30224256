#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/services/panels/PanelPainter.h"
#include "platform/Gpu.h"
#include "platform/Platform.h"
#include "platform/PluginPanels.h"

namespace velmo {

class ChoicePanel;
class Panel;
class TextEntryPanel;

// The plug-in's dialogs, text entry, language list and toasts, drawn over the game inside its own window. While a
// panel is open the topmost one takes all input. A quit request cancels a panel that is being waited for.
class WindowPanels final : public PluginPanels, public Overlay {
 public:
  static WindowPanels& GetInstance();

  // The panel that takes the input, or null. Tests and tools answer through it.
  const Panel* Top() const;
  // The toast on screen; empty without one.
  std::u16string Toast() const { return toasts_.empty() ? u"" : toasts_.front().text; }
  // Cancels every panel, and drops the toasts.
  void CloseAll();
  // The window pixels up from its foot that the game's own keys take, and a toast stands above; the game sets it as
  // it lays them out.
  void KeepToastsAbove(int pixels) { toastFloor_ = pixels; }
  // Where the toast on screen stands, in window pixels; none without one.
  std::optional<GpuRect> ToastArea() const;

  int ShowDialog(int type, const std::u16string& title, const std::u16string& message,
                 const std::u16string& buttons) override;
  void ShowToast(const std::u16string& text, int duration) override;

  std::u16string ImeOnBlock(const std::u16string& text, int displayMode, int inputMode) override;
  std::u16string ShowInputPanel(const InputRequest& request) override;
  void StartInputPanel(const InputRequest& request) override;
  bool IsInputPanelFinish() override;
  std::u16string GetInputPanelResult() override;

  void StartLanguagePanel(const std::vector<std::u16string>& names, int index, const std::u16string& customPackLocation,
                          int mode) override;
  bool IsLanguagePanelFinish() override;
  std::u16string GetLanguagePanelResult() override;

 private:
  struct ToastLayout {
    std::vector<std::u16string> lines;
    PanelBox box;  // the text's, in the painter's units
    PanelBox screen;  // the painter's screen that it was laid out on
    bool Fits(const PanelBox& now) const { return now.width == screen.width && now.height == screen.height; }
  };
  struct ToastNote {
    std::u16string text;
    int64_t millis;
    // Its time runs from when it is first drawn, and it keeps the place that it found then.
    std::optional<int64_t> shownAt = {};
    std::optional<ToastLayout> layout = {};
  };

  WindowPanels() = default;

  bool TakesInput() const override { return Top() != nullptr; }
  void Update(const Input& input) override;
  void Draw() override;

  void Open(std::shared_ptr<Panel> panel);
  void OpenAndWait(const std::shared_ptr<Panel>& panel);
  ToastLayout LayOutToast(const PanelPainter& painter, const ToastNote& toast) const;
  void DrawToast();

  // The newest last.
  std::vector<std::shared_ptr<Panel>> panels_;
  // The panels that are polled. They stay after they have closed, for their results.
  std::shared_ptr<TextEntryPanel> input_;
  std::shared_ptr<ChoicePanel> language_;
  std::deque<ToastNote> toasts_;
  int toastFloor_ = 0;
};

}  // namespace velmo
