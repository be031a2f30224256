#pragma once

#include "screens/feed/SubFormNewReviewerPopup.h"

namespace merrow {

class ReviewerData;

// Announces a reviewer who may come to the park. With nobody to announce it closes at once.
class SubFormNewReviewerPopupSub : public SubFormNewReviewerPopup {
 public:
  static constexpr int FIXED_SPAN = 60;
  static constexpr int kFirstRequested = -1;

  // kFirstRequested takes the first reviewer who waits to be announced, and clears that request.
  explicit SubFormNewReviewerPopupSub(int reviewerId = kFirstRequested);

  void OnTimeLineEvent(int eventId) override;

 private:
  void FirstUpdate() override;

  const ReviewerData* reviewer_;
};

}  // namespace merrow
