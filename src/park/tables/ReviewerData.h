#pragma once

#include "park/tables/BaseData.h"
#include "park/util/EnumData.h"

namespace merrow {

class CharaData;

// Somebody who visits the park to photograph things for the feed. The reviews are the rows of Data::Sns.
class ReviewerData : public BaseData {
 public:
  // Columns
  int charaId = 0;
  String reviewerName;
  String genre;
  String explain;
  String reviewerStatus;
  int reviewNum = 0;
  int interval = 0;  // Mornings between two visits for one review.
  String rewardText;
  RewardType rewardType = RewardType::NONE;  // For completing every review.
  int rewardNum = 0;
  PointType pointType = PointType::NONE;
  int rewardId = 0;
  String rewardName;
  int delay = 0;  // Of the arrival.

  CharaData* GetCharaData() const;
  bool IsCompleted() const { return GetPhotoNum(true) == GetPhotoNum(false); }
  int GetPhotoNum(bool completedOnly) const;
  // The percentage of completed reviews, as last worked out.
  int GetPhotoRatio();
  void UpdatePhotoRatio();
  static void UpdateAllPhotoRatios();
  void DeletePhotoNew() const;

  void NewGame() override;

 protected:
  void ReadColumns(StringArrayStream& cells) override;

 private:
  int photoRatio_ = -1;  // -1 until it is first needed.
};

}  // namespace merrow
