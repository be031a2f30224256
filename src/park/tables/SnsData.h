#pragma once

#include "park/tables/BaseData.h"
#include "park/util/EnumData.h"
#include "park/util/ParkUtil.h"

namespace merrow {

class ChipData;
class ReviewerData;

class SnsPost;

// A review that a reviewer works on, visit after visit, until its photo is taken. The feed screens also make loose
// rows of this class to show posts.
class SnsData : public BaseData {
 public:
  // The kind of a feed entry. Guest entries are made for display only.
  enum class Type { Normal, Notice, Guest, WishText };
  // Valid, or what the review lacks.
  enum class Validity { Valid = 0, Chara = 1, Facility = 2, Mascot = 3, NoShop = 4, Show = 5, Parade = 7 };

  static constexpr int STATE_COMPLETED = 2;

  // The high half of a text post's target.
  static constexpr int VARIOUSID_FACILITY = 0;
  static constexpr int VARIOUSID_GOODS = 1;

  // Columns
  int targetId = 0;    // A row of the table that `targetType` implies.
  int facilityId = 0;  // Where a mascot or parade is reviewed.
  String targetName;
  int floatMascotId = 0;
  int reviewerId = 0;
  String reviewerName;
  int photoRes = 0;
  int imageId = 0;
  int charaFrame = 0;
  ReviewType targetType = ReviewType::NONE;
  int noticeId = 0;  // This and the next are WishText rows.
  int commentId = 0;
  int requiredExp = 0;
  int orderNumber = 0;
  int expRating = 0;
  int powerId = 0;
  int termValue = 0;
  int rewardType = 0;
  int rewardNum = 0;
  int rewardId = 0;

  // The park's state
  int SerialNumber = 0;  // When it was completed.
  int Experience = 0;
  int ExpPlus = 0;        // From the last visit.
  int Marks = 0;          // That visit's grades for target, hits and length: four bits each, and 0 is the best.
  int IntervalCount = 0;  // Mornings since it was last announced.
  bool PhotoNew = false;
  bool ReviewRequested = false;  // Due tomorrow whatever the interval; not saved.

  // Of a display copy only
  Type type_ = Type::Normal;
  int charaId_ = 0;
  int variousId_ = 0;

  ReviewerData* GetReviewerData() const;
  bool IsCompleted() const { return state_ >= STATE_COMPLETED; }
  int Year() const { return ParkUtil::YearOfSerial(SerialNumber); }
  int Season() const { return ParkUtil::SeasonOfSerial(SerialNumber); }
  // With `mask`, a target that the player has not found is "？？？".
  String GetTargetName(bool mask) const;
  // Makes this row a display copy of the post.
  void RestorePostData(const SnsPost& post);

  Validity CheckValidity() const;
  bool CanReview() const { return CheckValidity() == Validity::Valid && !IsCompleted(); }
  // Announces the reviewer and has them sent in.
  void Notice() const;
  // Ends a visit, during which the reviewer used these chips.
  void PostReview(const List<int>& chipDataIds);
  // How good the target is, from 10 to 100; 0 when there is nothing to judge it by.
  int EvaluateTarget() const;
  // The curve of those points.
  static int _calcPoint(int min, int max, int current);

  void NewGame() override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 protected:
  void ReadColumns(StringArrayStream& cells) override;

 private:
  bool IsHit(const ChipData& chip) const;
  void GainExperience(const List<int>& chipDataIds);
  void Complete();
};

}  // namespace merrow
