#pragma once

#include "screens/feed/SubFormReviewerComplete.h"

namespace merrow {

class ReviewerData;

// Celebrates a reviewer whose every photo is posted, among those who got there before.
class SubFormReviewerCompleteSub : public SubFormReviewerComplete {
 public:
  explicit SubFormReviewerCompleteSub(int reviewerId);

  void OnTimeLineEvent(int eventId) override;

 private:
  void FirstUpdate() override;
  bool UpdateNext() override;
  bool IsNextKey(Key::ID key) const override { return key == Key::ID::SOFT2 || RevealingPopup::IsNextKey(key); }
  void PlayCloseSe() override;
  void OnDrawOthers(const OnDrawData& at) override;

  List<ReviewerData*> others_;
};

}  // namespace merrow
