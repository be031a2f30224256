#pragma once

#include "park/tables/BaseData.h"
#include "park/util/EnumData.h"
#include "park/util/ParkUtil.h"

namespace merrow {

// A letter from a guest, or the notice of a news article. Finding the row delivers it.
class MailData : public BaseData {
 public:
  static constexpr int STATE_DELETED = 2;
  static constexpr int FLAG_LARGE_PRESENT = 1;

  // Columns
  MailType type = MailType::NONE;
  int contentId = 0;                         // The Talk row of a letter, the News row of a notice.
  int facilityId = 0;                        // What a letter is about.
  RewardType rewardType = RewardType::NONE;  // MAX_ID for no reward screen.
  int rewardNum = 0;
  PointType pointType = PointType::NONE;
  int rewardFacilityId = 0;
  int rewardId = 0;
  String rewardName;
  String title;  // "<0>" is the facility's name.
  String word;   // Replaces "<r>".
  ScriptLines rewardScript;

  // The park's state
  int SerialNumber = 0;  // When it was delivered.
  bool ReceivedReward = false;
  int SenderCharaId = 0;  // The writer, when the talk names no speaker.

  void Find(bool isNew = true) override;
  String GetTitle() const;
  int Year() const { return ParkUtil::YearOfSerial(SerialNumber); }
  int Season() const { return ParkUtil::SeasonOfSerial(SerialNumber); }
  bool CanReceiveReward() const;
  // Runs the reward's script and opens its screen, once.
  void ReceiveReward();
  static int GetUnreadNum();

  void NewGame() override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 protected:
  void ReadColumns(StringArrayStream& cells) override;

 private:
  void ReceiveFacility() const;
};

}  // namespace merrow
