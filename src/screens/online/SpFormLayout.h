#pragma once

#include "screens/online/SpForm.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

// What the support screen shows: the window with the rows of what can be sent, their marks and touch regions, and the
// line under them; or, while a transfer runs, its progress. The SpForm that owns it keeps the rows, the choice and the
// worker, and draws it with the origin on the square of the online screens.
class SpFormLayout : public LayoutForm {
 public:
  explicit SpFormLayout(SpForm& form) : form_(form) {}

 protected:
  Layout Declare() override;

 private:
  Element Window();
  Element Rows();
  Element Row(int row);
  Element Transfer();

  // The window's height, which grows with the rows, and the box's when the window cannot be drawn.
  int WindowHeight() const;
  static MyFormBase::Edges FallbackBox(int height);
  // The space that a row takes, a save slot's second line in it, and where it begins below the box's top.
  int RowHeight(int row) const;
  int SecondLine(int row) const;
  int RowTop(int row) const;
  const Array<String>& Command(int row) const { return form_.commands_[row]; }
  bool IsSlot(int row) const { return SpForm::IdOf(Command(row)) >= 0; }
  // The box's right, from its left.
  int BoxRight() const { return box_.right - box_.left; }
  String TransferLabel() const;

  SpForm& form_;
  MyFormBase::Edges box_{};  // As the window drew it last.
  int labelWidth_ = 0;       // Of the transfer's label, as it was drawn last.
};

}  // namespace merrow
