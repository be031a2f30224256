#pragma once

#include "screens/online/RankForm.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {

// What the high-score ranking shows: the top page with the player's high score and places, the page of the ranking
// with the regions that page it, each on its window, and the veil over a page that is changing. The RankForm that owns
// it keeps the state, the replies and the worker, and draws it with the origin on the game screen's corner.
class RankFormLayout : public LayoutForm {
 public:
  explicit RankFormLayout(RankForm& form) : form_(form) {}

 protected:
  Layout Declare() override;

 private:
  Element Top();
  // One of the rankings on the top page, with its change since the last time.
  Element TopPlaces(int range);
  Element Ranking();
  Element RankingRow(int row);
  // Where the page's worker is waiting for its reply.
  Element Waiting() const;
  Element PageTouch(int key) const;

  const Array<String>& Row(int row) const { return form_.rankData_[row]; }
  Bound<int> GameWidth() const;
  Bound<int> ViewLeft() const;

  RankForm& form_;
  MyFormBase::WindowEdges window_{};  // As the ranking's window drew it last.
};

}  // namespace merrow
