#pragma once

#include "framework/services/panels/Panel.h"

namespace velmo {

// A message or a question. One that is too long scrolls by the wheel and the arrows.
class MessagePanel : public Panel {
 public:
  MessagePanel(std::u16string title, const PanelRamp& titleColor, std::u16string message,
               std::vector<std::u16string> labels)
      : Panel(std::move(title), titleColor, std::move(labels)), message_(std::move(message)) {}

  const std::u16string& Message() const { return message_; }

 private:
  int LayOutBody(const PanelPainter& painter, int width, int room) override;
  bool UpdateBody(const PanelPainter& painter, const Input& input, const std::optional<ScreenPoint>& press) override;
  void DrawBody(const PanelPainter& painter) const override;

  int LineCount() const { return static_cast<int>(lines_.size()); }

  std::u16string message_;
  std::vector<std::u16string> lines_;
  int firstLine_ = 0;
  int shownLines_ = 0;
};

}  // namespace velmo
