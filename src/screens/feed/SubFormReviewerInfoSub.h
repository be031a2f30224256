#pragma once

#include "screens/feed/SubFormReviewerInfo.h"

namespace merrow {

class ReviewerData;

// A reviewer's channel: every photo, taken or still to come. Choosing a posted one shows it with its words.
class SubFormReviewerInfoSub : public SubFormReviewerInfo {
 public:
  // A page for each reviewer, opened at `index`.
  SubFormReviewerInfoSub(List<int> reviewerIds, int index);
  // One reviewer, with that review selected.
  SubFormReviewerInfoSub(int reviewerId, int reviewId);

  bool Init() override;
  void UpdatePage() override;
  bool OnSelectedScrollList(int id) override;
  using SubFormReviewerInfo::OnTouch;
  bool OnTouch(Key::ID key) override;
  void OnFinish() override;
  int GetMouseWheelOrientation() const override;

 private:
  void UpdateInfo();
  void UpdateDetail();
  void StepDetail(int step);
  void CloseDetail();
  void OnInitModuleParts_SNSPhoto(Parts_SNSPhotoSub& panel, int cell) override;
  void OnLoopedKeyFocus(Key::ID key) override;

  List<int> reviewerIds_;
  int defaultReviewId_ = -1;
  const ReviewerData* currentReviewer_ = nullptr;
  List<SnsData*> currentReviews_;
  List<int> detailIds_;  // The completed reviews, which the detail view steps through.
  int detailIndex_ = 0;
  int prevKeyFocus_ = -1;  // The grid's cursor before the detail view opened.
};

}  // namespace merrow
