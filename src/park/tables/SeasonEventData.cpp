/*
 * Takes a festival through its life: FindEvents uncovers it once its terms hold, OnStartedEvent
 * and OnEndedEvent bracket a holding, and GetRewardData turns a score into a rank. The
 * isBeingHeld_ flag ties these together, since GetCurrentEventData finds the running festival by
 * it and OnEndedEvent does nothing without it. The flag is saved, so a festival under way is still
 * under way after loading.
 */
#include "park/tables/SeasonEventData.h"

#include "framework/data/StreamUtil.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/systems/SeasonPointApplicationService.h"
#include "park/tables/BuiltChips.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/EventRewardData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/FacilityGroupData.h"
#include "park/util/Define.h"
#include "park/util/StringArrayStream.h"

namespace merrow {
namespace {

constexpr int kGate = FacilityData::ID_ENTRANCE_EXPANSION;

bool IsBuilt(int facilityId) {
  // BuiltChips lists chip ids, so the facility has to be reached through each chip's row.
  return std::ranges::any_of(BuiltChips::Ids(),
                             [&](int chipId) { return Data::Chip[chipId].facilityId == facilityId; });
}

}  // namespace

void SeasonEventData::ReadColumns(StringArrayStream& cells) {
  season = cells.GetInt();
  name = cells.GetString();
  facilityGroupId = cells.GetInt();
  effectEmotionId = cells.GetInt();
  effectPoints = cells.GetIntArray();
  pointsSum = cells.GetInt();
  minBonusValue = cells.GetInt();
  maxBonusValue = cells.GetInt();
  popularity = cells.GetInt();
  difficultyRate = cells.GetInt();
  baseCost = cells.GetInt();
  riseCost = cells.GetInt();
  numOfTimesToRiseCost = cells.GetInt();
  maxCost = cells.GetInt();
  preEventScript = cells.GetIntDoubleArray();
  postEventScript = cells.GetIntDoubleArray();
  termScript = cells.GetIntDoubleArray();
  foundScript = cells.GetIntDoubleArray();
  explain = cells.GetString();
  difficulty = cells.GetString();
  clearScript = cells.GetIntDoubleArray();
  flag = cells.GetInt();
}

void SeasonEventData::NewGame() {
  state_ = STATE_UNFOUND;
  myBest = -1;
  // Comes after the reset of the state, which would otherwise undo it.
  if (Check(FLAG_INIT_FOUND)) Find(true);
}

int SeasonEventData::Cost() const {
  // The fee rises by riseCost after every numOfTimesToRiseCost holdings, up to maxCost. With base
  // 100, rise 50, step 3 and cap 180, it is 150 after 3 holdings and 180, not 200, after 6. A step
  // of 0 keeps it at the base.
  return std::min(maxCost, baseCost + DivideOrZero(ExecutionNum, numOfTimesToRiseCost) * riseCost);
}

void SeasonEventData::OnStartedEvent() {
  // A repeated call must not count the same holding twice, as the count drives the fee.
  if (isBeingHeld_) return;
  isBeingHeld_ = true;
  deleteNew_ = true;
  // Counted at the start, so from here on Cost gives the fee of the next holding.
  ++ExecutionNum;
}

void SeasonEventData::OnEndedEvent() {
  if (!isBeingHeld_) return;
  // Cleared before the script and the result, so that this event no longer counts as being held
  // when they are started.
  isBeingHeld_ = false;
  AppData::GetInstance().ExecuteScript(postEventScript, name);
  ParkHost::Current().ShowSeasonEventResult(id);
}

Array<int> SeasonEventData::GetVenueIds(bool includeNotBuilt) const {
  List<int> venues;
  // Added before the group is looked up, so an event without a group still has the gate as its
  // venue.
  if (Check(FLAG_ADD_GATE)) venues.Add(kGate);
  const FacilityGroupData* group = Data::FacilityGroup.Find(facilityGroupId);
  if (!group || !group->facilityIds) return venues.ToArray();
  for (const int facilityId : group->facilityIds) {
    if (includeNotBuilt || facilityId == kGate || IsBuilt(facilityId)) venues.Add(facilityId);
  }
  return venues.ToArray();
}

EventRewardData* SeasonEventData::GetRewardData(int emotionNum, int maxRankId) const {
  if (emotionNum < 0)
    emotionNum = AppData::GetInstance().GetSeasonPointApplicationService().SeasonPoint() + GetHappinessBonus();
  // Taking the last match presumes ranks listed from the lowest score up. With terms of 0, 50 and
  // 90, a score of 95 earns the third row, or the second if maxRankId is that row's id.
  return Data::EventReward.FindLast(
      [&](const EventRewardData& rank) { return rank.RankTermValue(*this) <= emotionNum && rank.id <= maxRankId; });
}

SeasonEventData* SeasonEventData::GetCurrentEventData() {
  return Data::SeasonEvent.FindFirst(std::mem_fn(&SeasonEventData::IsBeingHeld));
}

int SeasonEventData::GetHappinessBonus() {
  return AppData::GetInstance().GetDailyHappyCustomersNum() * Define::EVENT_HAPPINESS_BONUS_RATE / 100;
}

void SeasonEventData::FindEvents() {
  AppData& park = AppData::GetInstance();
  for (SeasonEventData& event : Data::SeasonEvent) {
    // Passing over found events keeps foundScript from running again on later calls.
    if (event.isFound() || !park.CheckTerm(event.termScript, true)) continue;
    event.Find(true);
    park.ExecuteScript(event.foundScript);
  }
}

void SeasonEventData::Serialize(OutputStream& stream) const {
  BaseData::Serialize(stream);
  StreamUtil::WriteInt(stream, ExecutionNum);
  StreamUtil::WriteBoolean(stream, isBeingHeld_);
  StreamUtil::WriteByte(stream, myBest);
}

void SeasonEventData::Deserialize(InputStream& stream) {
  BaseData::Deserialize(stream);
  ExecutionNum = StreamUtil::ReadInt(stream);
  isBeingHeld_ = StreamUtil::ReadBoolean(stream);
  myBest = StreamUtil::ReadByte(stream);
}

}  // namespace merrow
