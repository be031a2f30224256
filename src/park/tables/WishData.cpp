#include "park/tables/WishData.h"

#include "framework/data/StreamUtil.h"
#include "framework/data/StringUtil.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/systems/PopupSystem.h"
#include "park/tables/BuiltChips.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/EventData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/PowerData.h"
#include "park/tables/RewardItem.h"
#include "park/tables/RivalData.h"
#include "park/tables/WishTextData.h"
#include "park/tables/ZoneData.h"
#include "park/util/Define.h"
#include "park/util/ParkUtil.h"
#include "park/util/StringArrayStream.h"

namespace merrow {

namespace {

// Whether the player could build the facility now. What belongs inside a zone needs that zone.
bool IsWithinReach(const FacilityData& facility) {
  if (facility.zoneId >= 0 && Data::Chip[facility.chipDataId].category != ChipCategory::Zone) {
    const ZoneData* zone = Data::Zone.Find(facility.zoneId);
    return BuiltChips::Contains(zone ? zone->chipDataId : -1);
  }
  return facility.isFound() && facility.IsUnlocked();
}

bool IsFacilityBuilt(int facilityId, const HashSet<int>& builtChipIds) {
  const FacilityData* facility = Data::Facility.Find(facilityId);
  switch (const int chipDataId = facility ? facility->chipDataId : -1) {
    case Define::PARADE_COURSE_CHIP_DATA_ID:
      return builtChipIds.Contains(Define::PARADE_COURSE_GATE_CHIP_DATA_ID);
    case Define::PARADE_GRANDSTAND_CHIP_DATA_ID:
      return BuiltChips::ContainsType(ChipType::ParadeGrandstand);
    default:
      return builtChipIds.Contains(chipDataId);
  }
}

int CountInState(int state) {
  return Data::Wish.CountIf([&](const WishData& wish) { return wish.state_ == state; });
}

}  // namespace

void WishData::ReadColumns(StringArrayStream& cells) {
  charaId = cells.GetInt();
  type = cells.GetEnum<WishType>();
  sortValue = cells.GetInt();
  facilityId = cells.GetInt();
  parentId = cells.GetInt();
  termType = cells.GetEnum<WishTermType>();
  powerId = cells.GetInt();
  termValue = cells.GetInt();
  facilityName = cells.GetString();
  titleId = cells.GetInt();
  explainId = cells.GetInt();
  tweetId = cells.GetInt();
  hintId = cells.GetInt();
  termScript = cells.GetIntDoubleArray();
  completedScript = cells.GetIntDoubleArray();
  preRewardScript = cells.GetIntDoubleArray();
  rewardType = cells.GetEnum<RewardType>();
  rewardNum = cells.GetInt();
  pointType = cells.GetEnum<PointType>();
  rewardId = cells.GetInt();
  rewardName = cells.GetString();
  postRewardScript = cells.GetIntDoubleArray();
  flag = cells.GetInt();
}

String WishData::GetName(bool color) const {
  const WishTextData* title = Data::WishText.Find(titleId);
  if (!title) return u"";

  String place = u"";
  if (const FacilityData* facility = Data::Facility.Find(facilityId)) {
    place = termType == WishTermType::Exist ? facility->orgName : facility->Name();
  }
  const PowerData* power = Data::Power.Find(powerId);
  const auto marked = [&](const String& name) { return color ? Concat(u"<co=00b0f0>", name, u"</co>") : name; };
  const String names = Concat(marked(place), u'\t', marked(power ? power->wishName : u""));
  return StringUtil::Replace(StringUtil::Replace(title->wishTitle, u"<r>", title->word), names);
}

void WishData::SetSerialNumber(bool isNew) {
  SerialNumber = ParkUtil::GetSerialNumber();
  new_ = isNew;
}

bool WishData::CanRelease() const {
  const FacilityData* facility = Data::Facility.Find(facilityId);
  if (facility && !IsWithinReach(*facility)) return false;

  const PowerData* power = termType == WishTermType::Power ? Data::Power.Find(powerId) : nullptr;
  if (power && !power->isFound()) return false;

  const WishData* parent = Data::Wish.Find(parentId);
  return parentId < 0 || (parent && parent->IsCompleted());
}

void WishData::Release() {
  state_ = STATE_RELEASED;
  SetSerialNumber(true);
  UpdateActiveWishFacilityIds();
  PopupSystem::AddPopup(DialogData::Get(DialogData::PopupNewWish), Data::Chara[charaId]);
}

void WishData::CompleteWish() {
  state_ = STATE_COMPLETED;
  SetSerialNumber(true);
  ParkHost::Current().RefreshWishCount();
  ParkHost::Current().RefreshFeedCount();

  CharaData& chara = Data::Chara[charaId];
  CelebrateAndReward(chara);
  if (!chara.Check(CharaData::FLAG_SINGLE_WISH)) AdvanceWisher(chara);
}

void WishData::CelebrateAndReward(const CharaData& chara) const {
  AppData& app = AppData::GetInstance();
  const FacilityData* facility = Data::Facility.Find(facilityId);
  const String place = facility ? facility->Name() : u"";

  if (completedScript.IsNullOrEmpty()) {
    app.ExecEvent(EventData::ID_COMPLETE_WISH, nullptr, chara.Name());
  } else {
    app.ExecuteScript(completedScript, place, charaId);
  }
  ParkHost::Current().ShowWishCompleted(id);
  app.ExecuteScript(preRewardScript, place, charaId);
  ParkHost::Current().ShowReward(charaId, rewardType, RewardItemId(rewardType, pointType, rewardId), rewardNum,
                                 TalkCharaType::Chara);
  app.ExecuteScript(postRewardScript, place, charaId);
}

void WishData::AdvanceWisher(CharaData& chara) const {
  AppData& app = AppData::GetInstance();
  if (WishData* next =
          Data::Wish.FindFirst([&](const WishData& wish) { return wish.charaId == charaId && wish.isUnfound(); })) {
    next->Find(true);
    app.ExecEvent(EventData::ID_NEXT_WISH, nullptr, u"", charaId);
    return;
  }

  chara.UpdateIsFan();
  if (!chara.IsFan) return;
  ParkHost::Current().AnnounceFan(charaId);
  AppData::StringTagReplacementTable.Set(u"<s0>", Data::Rival[chara.rivalId].name);
  app.ExecuteScript(chara.fanScript, u"", charaId);
  WishTextData::PostIfAny(chara.postTextIds[CharaData::POST_TEXT_FAN], {charaId, facilityId});
}

void WishData::UpdateFacilityWish(const CharaData& chara) {
  WishData* wish = Data::Wish.FindFirst([&](const WishData& row) {
    return row.type == WishType::Facility && row.charaId == chara.id && row.IsReleased();
  });
  if (wish && AppData::GetInstance().CheckTerm(wish->termScript, true)) wish->CompleteWish();
}

int WishData::UpdateGeneralWish(bool periodic) {
  if (periodic) periodicCheckCount_ = (periodicCheckCount_ + 1) % PERIODIC_CHECK_INTERVAL;
  const int pass = periodicCheckCount_;
  const HashSet<int> builtChipIds = BuiltChips::Ids();

  int completed = 0;
  for (WishData& wish : Data::Wish) {
    if (!wish.IsReleased()) continue;
    const bool isAlwaysDue = wish.type == WishType::General || wish.Check(FLAG_CHECK_WITHOUT_USING);
    if (periodic && !isAlwaysDue && wish.id % PERIODIC_CHECK_INTERVAL != pass) continue;
    if (wish.type == WishType::Facility && !IsFacilityBuilt(wish.facilityId, builtChipIds)) continue;
    if (!AppData::GetInstance().CheckTerm(wish.termScript, true)) continue;
    wish.CompleteWish();
    ++completed;
  }
  return completed;
}

void WishData::UpdateActiveWishFacilityIds() {
  for (CharaData& chara : Data::Chara) chara.WishFacilityId = -1;
  for (const WishData& wish : Data::Wish) {
    if (wish.IsReleased()) Data::Chara[wish.charaId].WishFacilityId = wish.facilityId;
  }
}

int WishData::GetCompletedNum() { return CountInState(STATE_COMPLETED); }

int WishData::GetActiveNum() { return CountInState(STATE_RELEASED); }

void WishData::NewGame() {
  state_ = Check(FLAG_INIT_FOUND) ? STATE_FOUND : STATE_UNFOUND;
  periodicCheckCount_ = 0;
}

void WishData::Serialize(OutputStream& stream) const {
  BaseData::Serialize(stream);
  StreamUtil::WriteInt(stream, SerialNumber);
}

void WishData::Deserialize(InputStream& stream) {
  BaseData::Deserialize(stream);
  SerialNumber = StreamUtil::ReadInt(stream);
}

}  // namespace merrow
