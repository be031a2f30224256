#pragma once

#include "framework/services/panels/Panel.h"
#include "platform/LineEditor.h"
#include "platform/PluginPanels.h"

namespace velmo {

// One line of text to edit, with a button that accepts it and one that cancels. Down or Tab leaves the field for the
// buttons, and Up, a click or typing comes back to it.
class TextEntryPanel : public Panel {
 public:
  explicit TextEntryPanel(const PluginPanels::InputRequest& request);

  const std::u16string& Text() const { return editor_.Text(); }
  bool IsAccepted() const { return Choice() == 0; }
  // Whether the caret is drawn in this frame.
  bool ShowsCaret() const;

 private:
  int LayOutBody(const PanelPainter& painter, int width, int room) override;
  bool UpdateBody(const PanelPainter& painter, const Input& input, const std::optional<ScreenPoint>& press) override;
  void DrawBody(const PanelPainter& painter) const override;
  void OnClosed() override;
  int Raise() const override;

  bool IsEditing() const { return focus_ == kNoButton; }
  PanelBox TextBox() const;
  // How far into the text a position lies.
  float Offset(const PanelPainter& painter, size_t position) const;
  float CaretOffset(const PanelPainter& painter) const;
  void PlaceCaret(const PanelPainter& painter, float offset);
  void ScrollToCaret(const PanelPainter& painter);

  LineEditor editor_;
  // What the input method has yet to confirm. It is shown at the caret.
  std::u16string composition_;
  // The part of the text that has gone out at the left.
  float scroll_ = 0;
  int framesSinceEdit_ = 0;
};

}  // namespace velmo
