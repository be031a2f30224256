#pragma once

#include "park/tables/BaseData.h"
#include "park/util/EnumData.h"
#include "park/util/ParkUtil.h"

namespace merrow {

class CharaData;

// What a visitor kind wishes for. A found wish may be released to the player, and a released one completed.
class WishData : public BaseData {
 public:
  static constexpr int STATE_RELEASED = 2;
  static constexpr int STATE_COMPLETED = 3;

  static constexpr int FLAG_INIT_FOUND = 1;
  static constexpr int FLAG_2ND = 2;
  static constexpr int FLAG_CHECK_WITHOUT_USING = 4;
  static constexpr int FLAG_PROGRESS = 8;

  // Most facility wishes are tested in only one of this many periodic passes.
  static constexpr int PERIODIC_CHECK_INTERVAL = 8;

  // Columns
  int charaId = 0;
  WishType type = WishType::NONE;
  int sortValue = 0;
  int facilityId = 0;
  int parentId = 0;  // Must be completed first; -1 for none.
  WishTermType termType = WishTermType::NONE;
  int powerId = 0;
  int termValue = 0;
  String facilityName;
  int titleId = 0;  // This and the next two are WishText rows.
  int explainId = 0;
  int tweetId = 0;
  int hintId = 0;  // A Talk row, or -1.
  ScriptLines termScript;
  ScriptLines completedScript;
  ScriptLines preRewardScript;
  RewardType rewardType = RewardType::NONE;
  int rewardNum = 0;
  PointType pointType = PointType::NONE;
  int rewardId = 0;
  String rewardName;
  ScriptLines postRewardScript;

  // The park's state
  int SerialNumber = 0;  // When it was last released or completed.

  // With `color`, the facility and the power stand out.
  String GetName(bool color = false) const;
  bool IsReleased() const { return state_ == STATE_RELEASED; }
  bool IsCompleted() const { return state_ > STATE_RELEASED; }
  int Year() const { return ParkUtil::YearOfSerial(SerialNumber); }
  int Season() const { return ParkUtil::SeasonOfSerial(SerialNumber); }
  // Stamps the wish with the game time.
  void SetSerialNumber(bool isNew);

  bool CanRelease() const;
  void Release();
  // Celebrates, gives the reward, and leads to the kind's next wish or makes it a fan.
  void CompleteWish();

  // Tests the released facility wish of a kind that has just used its facility.
  static void UpdateFacilityWish(const CharaData& chara);
  // Tests the released wishes, and answers how many were completed.
  static int UpdateGeneralWish(bool periodic);
  // Points each visitor kind at the facility of its released wish.
  static void UpdateActiveWishFacilityIds();
  static int GetCompletedNum();
  static int GetActiveNum();

  void NewGame() override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 protected:
  void ReadColumns(StringArrayStream& cells) override;

 private:
  void CelebrateAndReward(const CharaData& chara) const;
  void AdvanceWisher(CharaData& chara) const;

  static inline int periodicCheckCount_ = 0;
};

}  // namespace merrow
