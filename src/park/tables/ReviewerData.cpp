/*
 * Works out a reviewer's progress by scanning Data::Sns for the rows that carry its id, and keeps
 * the resulting percentage in photoRatio_. A review completed later does not show in that figure
 * until UpdatePhotoRatio or UpdateAllPhotoRatios runs again.
 */
#include "park/tables/ReviewerData.h"

#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/SnsData.h"
#include "park/util/StringArrayStream.h"

namespace merrow {

void ReviewerData::ReadColumns(StringArrayStream& cells) {
  charaId = cells.GetInt();
  reviewerName = cells.GetString();
  genre = cells.GetString();
  explain = cells.GetString();
  reviewerStatus = cells.GetString();
  reviewNum = cells.GetInt();
  interval = cells.GetInt();
  rewardText = cells.GetString();
  rewardType = cells.GetEnum<RewardType>();
  rewardNum = cells.GetInt();
  pointType = cells.GetEnum<PointType>();
  rewardId = cells.GetInt();
  rewardName = cells.GetString();
  delay = cells.GetInt();
  flag = cells.GetInt();
}

CharaData* ReviewerData::GetCharaData() const { return Data::Chara.Find(charaId); }

int ReviewerData::GetPhotoNum(bool completedOnly) const {
  return Data::Sns.CountIf(
      [&](const SnsData& review) { return review.reviewerId == id && (!completedOnly || review.IsCompleted()); });
}

int ReviewerData::GetPhotoRatio() {
  if (photoRatio_ < 0) UpdatePhotoRatio();
  return photoRatio_;
}

// With 3 of 8 reviews completed this gives 300 / 8 = 37, the fraction being dropped. A reviewer
// without reviews gets 0.
void ReviewerData::UpdatePhotoRatio() { photoRatio_ = DivideOrZero(GetPhotoNum(true) * 100, GetPhotoNum(false)); }

void ReviewerData::UpdateAllPhotoRatios() {
  for (ReviewerData& reviewer : Data::Reviewer) reviewer.UpdatePhotoRatio();
}

void ReviewerData::DeletePhotoNew() const {
  for (SnsData& review : Data::Sns) {
    if (review.reviewerId == id) review.PhotoNew = false;
  }
}

// Back to the unset mark, so that the next GetPhotoRatio counts afresh.
void ReviewerData::NewGame() { photoRatio_ = -1; }

}  // namespace merrow
