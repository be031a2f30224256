#pragma once

#include <string>
#include <vector>

namespace velmo {

/// What the plug-in shows in front of the game. Main thread only.
///
/// A panel is either waited for, or started and then polled while the frames go on. Several texts come back as one list
/// text.
class PluginPanels {
 public:
  static constexpr int kToastShort = 0;
  static constexpr int kToastLong = 1;

  struct InputRequest {
    std::u16string title;
    std::u16string text;
    /// The keyboard that a phone would open with.
    int mode = 0;
    std::u16string positive;
    std::u16string negative;
    /// 0 is no limit.
    int maxLength = 0;
  };

  virtual ~PluginPanels() = default;

  /// Waits, and returns the chosen button's answer. `buttons` is empty, or the labels separated by commas.
  virtual int ShowDialog(int type, const std::u16string& title, const std::u16string& message,
                         const std::u16string& buttons) = 0;
  virtual void ShowToast(const std::u16string& text, int duration) = 0;

  /// Waits, and returns the edited text, or `text` after a cancel.
  virtual std::u16string ImeOnBlock(const std::u16string& text, int displayMode, int inputMode) = 0;
  /// The result has two entries: one that is null after a cancel, and the text.
  virtual std::u16string ShowInputPanel(const InputRequest& request) = 0;
  virtual void StartInputPanel(const InputRequest& request) = 0;
  virtual bool IsInputPanelFinish() = 0;
  virtual std::u16string GetInputPanelResult() = 0;

  virtual void StartLanguagePanel(const std::vector<std::u16string>& names, int index,
                                  const std::u16string& customPackLocation, int mode) = 0;
  virtual bool IsLanguagePanelFinish() = 0;
  /// Two entries, of which the first is the chosen index, or null after a cancel.
  virtual std::u16string GetLanguagePanelResult() = 0;
};

}  // namespace velmo
