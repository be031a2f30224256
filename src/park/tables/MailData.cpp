/*
 * Delivers letters and news notices, builds their titles and hands out their rewards.
 * ReceiveReward pays once, guarded by `ReceivedReward`, which is saved with the row. A facility
 * goes straight into stock through ReceiveFacility, while other kinds go to the park host's reward
 * screen.
 */
#include "park/tables/MailData.h"

#include "framework/data/StreamUtil.h"
#include "framework/data/StringUtil.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/SaveIndex.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/NewsData.h"
#include "park/tables/RewardItem.h"
#include "park/util/ParkUtil.h"
#include "park/util/StringArrayStream.h"

namespace merrow {

void MailData::ReadColumns(StringArrayStream& cells) {
  type = cells.GetEnum<MailType>();
  contentId = cells.GetInt();
  facilityId = cells.GetInt();
  rewardType = cells.GetEnum<RewardType>();
  rewardNum = cells.GetInt();
  pointType = cells.GetEnum<PointType>();
  rewardFacilityId = cells.GetInt();
  rewardId = cells.GetInt();
  rewardName = cells.GetString();
  title = cells.GetString();
  word = cells.GetString();
  rewardScript = cells.GetIntDoubleArray();
  flag = cells.GetInt();
}

void MailData::Find(bool isNew) {
  // Stamped on each call, so Year and Season tell of the latest delivery.
  SerialNumber = ParkUtil::GetSerialNumber();
  BaseData::Find(isNew);
  AppData::GetInstance().SetSaveFlag(GameFlag::MailArrived, true);
}

String MailData::GetTitle() const {
  if (type == MailType::News) {
    const NewsData* news = Data::News.Find(contentId);
    return news ? news->GetTitle() : u"";
  }
  const FacilityData* facility = Data::Facility.Find(facilityId);
  // The facility's name goes in first and `word` second. When the facility isn't found, its place
  // in the title is left empty.
  return StringUtil::Replace(StringUtil::Replace(title, facility ? facility->Name() : u""), u"<r>", word);
}

// A script alone makes a reward, even with `rewardNum` 0. ReceiveReward doesn't ask this method;
// it checks the flag only.
bool MailData::CanReceiveReward() const { return (rewardNum >= 1 || !rewardScript.IsNullOrEmpty()) && !ReceivedReward; }

void MailData::ReceiveReward() {
  if (ReceivedReward) return;
  // Set before the script runs, so that a call that comes back here meanwhile can't pay twice.
  ReceivedReward = true;
  AppData::GetInstance().ExecuteScript(rewardScript);

  if (rewardType == RewardType::Facility) {
    ReceiveFacility();
  } else if (rewardType != RewardType::MAX_ID && rewardNum > 0) {
    ParkHost::Current().ShowReward(-1, rewardType, RewardItemId(rewardType, pointType, rewardId), rewardNum,
                                   TalkCharaType::Chara);
  }
}

void MailData::ReceiveFacility() const {
  FacilityData* facility = Data::Facility.Find(rewardFacilityId);
  if (!facility) return;
  // A facility that is already known only gains stock and isn't found a second time.
  if (facility->isUnfound()) facility->Find(true);
  facility->AddStock(rewardNum);
  ParkHost::Current().AnnounceFacility(facility->id);
}

int MailData::GetUnreadNum() {
  return Data::Mail.CountIf([](const MailData& mail) { return mail.isFound() && mail.isNew(); });
}

void MailData::NewGame() { ReceivedReward = false; }

void MailData::Serialize(OutputStream& stream) const {
  BaseData::Serialize(stream);
  StreamUtil::WriteInt(stream, SerialNumber);
  StreamUtil::WriteBoolean(stream, ReceivedReward);
  StreamUtil::WriteInt(stream, SenderCharaId);
}

void MailData::Deserialize(InputStream& stream) {
  // The stream holds bare values, so they must be read in the order in which Serialize writes
  // them.
  BaseData::Deserialize(stream);
  SerialNumber = StreamUtil::ReadInt(stream);
  ReceivedReward = StreamUtil::ReadBoolean(stream);
  SenderCharaId = StreamUtil::ReadInt(stream);
}

}  // namespace merrow
