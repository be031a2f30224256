#pragma once

#include "framework/services/panels/Panel.h"

namespace velmo {

// A list from which one row is picked, by a click or the arrows, and then confirmed with the first button.
class ChoicePanel : public Panel {
 public:
  ChoicePanel(std::u16string title, std::vector<std::u16string> rows, int selected, std::vector<std::u16string> labels);

  // Nothing after a cancel, or for an empty list.
  std::optional<int> Picked() const;

 private:
  int LayOutBody(const PanelPainter& painter, int width, int room) override;
  bool UpdateBody(const PanelPainter& painter, const Input& input, const std::optional<ScreenPoint>& press) override;
  void DrawBody(const PanelPainter& painter) const override;

  int RowCount() const { return static_cast<int>(rows_.size()); }
  PanelBox RowBox(int row) const;
  void Select(int row);

  std::vector<std::u16string> rows_;
  int selected_ = 0;
  int firstRow_ = 0;
  int shownRows_ = 0;
  // The list has yet to scroll to a new selection.
  bool reveal_ = false;
};

}  // namespace velmo
