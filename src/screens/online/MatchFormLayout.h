#pragma once

#include "screens/online/MatchForm.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

// What the page of other players' parks and the ranking page show: the window, the rows and their texts, the commands
// and the rows' touch regions. The MatchForm that owns it keeps the lists, the choice and the worker, and draws it with
// the origin on its page.
class MatchFormLayout : public LayoutForm {
 public:
  explicit MatchFormLayout(MatchForm& form) : form_(form) {}

 protected:
  Layout Declare() override;

 private:
  Element PageWindow(const String& title, int flags);
  Element Matching();
  Element MatchingRow(int row);
  Element Ranking();
  Element RankingRow(int row);
  Element Command(const String& text, int x, int which) const;

  const MatchForm::UserRecord& Player(int row) const { return form_.userList_[row]; }
  const MatchForm::UserRecord& Ranked(int row) const { return form_.rankList_[0][row]; }
  int BoxWidth() const { return window_.box.right - window_.box.left; }

  MatchForm& form_;
  MyFormBase::WindowEdges window_{};  // As the window drew it last.
};

}  // namespace merrow
