#pragma once

#include "screens/title/SubFormDebugEdit.h"

namespace merrow {

// For developers: lists the rows of one table, and opens the details of the one chosen.
class SubFormDebugEditSub : public SubFormDebugEdit {
 public:
  enum Mode { MODE_FACILITY_EDIT, MODE_RESEARCH_EDIT, MODE_MASCOT_EDIT, MODE_GUEST_EDIT };

  explicit SubFormDebugEditSub(Mode mode) : mode_(mode) {}

  bool Init() override;
  bool Update() override;
  bool OnSelectedScrollList(int row) override;

 private:
  void ListRows();
  void FillTexts();

  Mode mode_;
  bool dirty_ = false;  // The details may have changed a row.
  List<int> ids_;
};

}  // namespace merrow
