/*
 * Runs the park's daily cycle from the clock's events and keeps the visitor statistics that go
 * with it. Hour changes go into a queue that the update empties from the front, so morning,
 * opening, costs and closing come in their right order even when several hours have passed. The
 * other handlers act as soon as their event arrives. Counters live in the save and the data
 * tables, while the system itself holds the queue and the flag that today's closing is done. The
 * morning has to clear that flag, or the next evening would not close the park.
 */
#include "park/systems/ParkSystem.h"

#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "park/components/CharacterComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/CustomerComponent.h"
#include "park/components/ImageSlotComponent.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/SaveIndex.h"
#include "park/systems/BalanceRecordManager.h"
#include "park/systems/FacilitySystem.h"
#include "park/systems/ParkStepper.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/DataQuerySystem.h"
#include "park/tables/EmotionData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/GoodsData.h"
#include "park/tables/PointData.h"
#include "park/tables/ReturnReasonData.h"
#include "park/tables/WishTextData.h"
#include "park/util/Define.h"
#include "park/util/Extensions.h"
#include "park/world/EventManager.h"
#include "park/world/Map.h"
#include "park/world/World.h"

namespace merrow {
namespace {

constexpr int kFeeReviewMinute = 15;
constexpr int kReviewersLeaveMinute = 45;

// The first visit of a kind in a day.
void CountVisitDay(CharaData& chara) {
  // Must be tested before the increment below, as zero marks a character that has not come on any
  // earlier day.
  if (chara.VisitDaysCount == 0) WishTextData::PostIfAny(chara.postTextIds[CharaData::POST_TEXT_FIRST], {chara.id});
  EventManager::Send(SecondVisitEvent{chara.id});
  // StartDay clears this, so VisitDaysCount rises at most once a day however often the character
  // enters.
  chara.WasVisitCountedToday = true;
  ++chara.VisitDaysCount;
}

// Puts the picture of the first Star row into the customer's image slot. The goods table must have
// such a row, and the customer such a slot.
void GiveStar(const Entity& customer) {
  const GoodsData& star =
      Require(Data::Goods.FindFirst([](const GoodsData& row) { return row.type == GoodsType::Star; }));
  customer.Require<ImageSlotComponent>().SetImg(star.GetImageSlotId(), star.imgId);
}

}  // namespace

void ParkSystem::OnCreate() {
  AddEvent(&ParkSystem::OnHourChanged);
  AddEvent(&ParkSystem::OnEvery15Minutes);
  AddEvent(&ParkSystem::OnSeasonChanged);
  AddEvent(&ParkSystem::OnEmoted);
  AddEvent(&ParkSystem::OnReturned);
  AddEvent(&ParkSystem::OnCustomerDidEnterPark);
  AddEvent(&ParkSystem::OnCustomerCellChanged);
  AddEvent(&ParkSystem::OnSpecialRankedUp);
  AddEvent(&ParkSystem::OnRescueRequest);
}

void ParkSystem::OnLoad() {
  // The day-end save is made with the morning still in the queue, which is not saved.
  if (IsBeforeDayStart()) hourChangedEventQueue_.Add({Define::DAY_START_HOUR});
}

// Read from the save, so it is as fresh as the last UpdateClosingTime.
int ParkSystem::ClosingTime() { return S::Int(SAVEI_CLOSING_TIME); }

void ParkSystem::SetClosingTime(int hour) { S::Int(SAVEI_CLOSING_TIME) = hour; }

bool ParkSystem::IsOpen() {
  const int hour = Apdat().GetHour();
  // The closing hour itself is excluded: with opening at 9 and closing at 20, the park is open
  // from 9:00 to 19:59.
  return hour >= Define::OPENING_TIME && hour < ClosingTime();
}

bool ParkSystem::IsBeforeDayStart() {
  return Apdat().GetHour() == Define::DAY_START_HOUR && Apdat().GetMinute() < Define::DAY_START_MINUTE;
}

void ParkSystem::OnUpdate(int frameCount) {
  // Counted before the hours are handled, because closing destroys the customers.
  CountCustomersInPark();
  while (!hourChangedEventQueue_.IsEmpty()) HandleHour(hourChangedEventQueue_.TakeAt(0).Hour);
}

// Counts who is inside at this moment. The best value is thus the largest crowd present at once,
// unlike the best visitors number, which comes from a day's entries.
void ParkSystem::CountCustomersInPark() {
  int count = 0;
  for (const Entity* customer : GetEntityManager().PeekEntities(EntityType::Customer)) {
    if (customer->Require<CustomerComponent>().IsInPark()) ++count;
  }
  S::Int(SAVEI_CURRENT_CUSTOMERS_NUM) = count;
  if (count > Apdat().GetBestDailyCustomersNum()) S::Int(SAVEI_BEST_DAILY_CUSTOMERS_NUM) = count;
}

void ParkSystem::HandleHour(int hour) {
  // Comes first so that the closing test at the end compares against the facilities as they stand
  // now.
  UpdateClosingTime();
  switch (hour) {
    case Define::DAY_START_HOUR:
      StartDay();
      break;
    case Define::OPENING_TIME:
      Open();
      break;
    case Define::UPKEEP_PAYMENT_TIME:
      PayDailyCosts();
      break;
    case AppData::HOUR_NIGHT:
      ParkHost::Current().ShowNightfall();
      break;
  }
  // The closing hour falls behind the clock when the latest facility is demolished in the evening.
  if (hour >= ClosingTime() && !closedToday_) Close();
}

void ParkSystem::StartDay() {
  // Until this is cleared, HandleHour will not call Close again.
  closedToday_ = false;
  for (const SaveInt counter : {SAVEI_DAILY_CUSTOMERS_NUM, SAVEI_DAILY_HAPPY_CUSTOMERS_NUM,
                                SAVEI_DAILY_TAKEN_PHOTO_CUSTOMERS_NUM, SAVEI_DAILY_COSPLAY_CUSTOMERS_NUM}) {
    S::Int(counter) = 0;
  }
  S::Long(SAVEL_DAILY_SALES) = 0;
  // Set again during the day by the entry that beats the record.
  Apdat().SetSaveFlag(GameFlag::BestDailyVisitors, false);
  BalanceRecordManager::ResetRecords(RecordPeriod::Daily);
  for (CharaData& chara : Data::Chara) {
    chara.WasVisitCountedToday = false;
    chara.DailyEnterCount = 0;
    chara.HasBecomeHappyToday = false;
  }
  ParkHost::Current().ShowNewDay(Apdat().GetSeason());
  // The step covers DAY_START_MINUTE minutes, the same bound that IsBeforeDayStart tests. A save
  // loaded beyond it does not queue the morning a second time.
  ParkStepper::ProgressTime(Define::DAY_START_MINUTE * AppData::kSecondsPerMinute, 0);
}

void ParkSystem::Open() {
  for (EmotionData& emotion : Data::Emotion) emotion.DailyTotal = 0;
  for (PointData& points : Data::Point) {
    // Has to run before the reset on the next line, which wipes the total it records.
    points.RecordYesterdayDailyTotal();
    points.DailyTotal = 0;
    points.DailyBonusTotal = 0;
    points.IsDailyRecord = false;
  }
  for (ReturnReasonData& reason : Data::ReturnReason) reason.DailyTotal = 0;

  ParkHost& host = ParkHost::Current();
  if (Apdat().GetYear() == 0 && Apdat().GetSeason() == AppData::SEASON_SPRING) {
    host.ShowOpeningCeremony();
  } else {
    host.HideStaffEffects();
    host.ShowParkOpening();
  }
  host.RefreshMap();
  Apdat().PlayJingle(Jingle::ParkOpen);
}

// Takes the latest closing hour among the facilities, with the default as the lower bound. If the
// default were 18, facilities closing at 16 and 21 would give 21, and the first alone would leave
// 18.
void ParkSystem::UpdateClosingTime() {
  int latest = Define::CLOSING_TIME;
  for (const FacilitySystem::Facility& facility : GetSystem<FacilitySystem>().EnumerateFacilities()) {
    const ChipData& chip = Data::Chip[facility.chipDataId];
    // An initial closing time of -1 keeps a chip out of the comparison.
    if (chip.GetInitClosingTime() != -1) latest = std::max(latest, chip.GetClosingTime());
  }
  SetClosingTime(latest);
}

// Compares with the best fee so far, not the current one. If the fee drops from 500 to 400 and
// climbs back to 500, nothing is announced; 510 would be.
void ParkSystem::UpdateEntranceFee() {
  const int fee = Require(DataQuerySystem::GetChipDataByType(ChipType::TicketOffice)).CalcPrice();
  if (fee > S::BestEntranceFee()) {
    S::SetBestEntranceFee(fee);
    ParkHost::Current().ShowEntranceFeeRise(S::EntranceFee(), fee);
  }
  // Stored last, since the announcement above still needs the old fee.
  S::SetEntranceFee(fee);
}

bool ParkSystem::Rankup() {
  if (Apdat().GetRank() >= Define::MAX_RANK) return false;
  // The increment comes before the event is built, so listeners receive the new rank.
  SendEvent(RankupEvent{++S::Int(SAVEI_RANK)});
  return true;
}

void ParkSystem::OnEvery15Minutes(const Every15MinutesEvent& ev) {
  // While the park is open, the fee is worked out again once an hour.
  if (ev.Minute == kFeeReviewMinute && IsOpen()) UpdateEntranceFee();
  // With closing at 20 this passes at 19:45, so reviewers get their event before Close removes the
  // remaining customers.
  if (ev.Hour != ClosingTime() - 1 || ev.Minute != kReviewersLeaveMinute) return;
  for (const Ref<Entity>& customer : GetEntities(EntityType::Customer)) {
    if (customer->Require<CustomerComponent>().IsInPark() &&
        customer->Require<CharacterComponent>().GetCharaData().IsReviewer()) {
      SendEvent(ReviewerReturnedEvent{customer});
    }
  }
}

void ParkSystem::OnSeasonChanged(const SeasonChangedEvent& ev) {
  // A year runs from spring to spring, so the other seasons leave the yearly figures alone.
  if (ev.Season != AppData::SEASON_SPRING) return;
  if (Config::DEBUG) Log::Print(u"色々リセット");
  // The exchange hands the finished year's count over and zeroes the running one in a single step.
  // The sales below are treated alike.
  S::Int(SAVEI_LAST_YEARLY_CUSTOMERS_NUM) = std::exchange(S::Int(SAVEI_YEARLY_CUSTOMERS_NUM), 0);
  S::Long(SAVEL_LAST_YEARLY_SALES) = std::exchange(S::Long(SAVEL_YEARLY_SALES), 0);
  S::Int(SAVEI_YEARLY_POPULARITY) = 0;
  BalanceRecordManager::ResetRecords(RecordPeriod::Yearly);
  for (EmotionData& emotion : Data::Emotion) emotion.YearlyTotal = 0;
  for (PointData& points : Data::Point) {
    points.YearlyTotal = 0;
    points.IsYearlyRecord = false;
  }
}

void ParkSystem::OnEmoted(const EmotedEvent& ev) {
  // An emotion without a row is ignored.
  if (EmotionData* emotion = Data::Emotion.Find(ev.Emotion)) emotion->AddStock(1);
}

void ParkSystem::OnReturned(const ReturnedEvent& ev) {
  if (ReturnReasonData* reason = Data::ReturnReason.Find(ev.ReturnReasonDataId)) {
    ++reason->Stock;
    ++reason->DailyTotal;
  }
}

void ParkSystem::OnCustomerDidEnterPark(const CustomerDidEnterParkEvent& ev) {
  // The entity may be gone by the time the event arrives. The park's counters below still go up,
  // but the character's own are left out.
  if (IsAlive(ev.CustomerEntity)) {
    CharaData& chara = ev.CustomerEntity->Require<CharacterComponent>().GetCharaData();
    ++chara.DailyEnterCount;
    if (!chara.WasVisitCountedToday) CountVisitDay(chara);
    // Tested before the daily counter goes up, so zero means that this is the first customer of
    // the day.
    if (Apdat().GetDailyCustomersNum() == 0) GiveStar(*ev.CustomerEntity);
  }

  const int today = ++S::Int(SAVEI_DAILY_CUSTOMERS_NUM);
  ++S::Int(SAVEI_YEARLY_CUSTOMERS_NUM);
  ++S::Long(SAVEL_TOTAL_CUSTOMERS_NUM);
  // A tie is no record: with a best of 10, the tenth visitor changes nothing and the eleventh sets
  // the flag and a best of 11.
  if (today > Apdat().GetBestDailyVisitorsNum()) {
    Apdat().SetSaveFlag(GameFlag::BestDailyVisitors, true);
    S::Int(SAVEI_BEST_DAILY_VISITORS_NUM) = today;
  }
}

// Stepping into a zone from outside is a use of it, but for the zones whose stays count their own.
void ParkSystem::OnCustomerCellChanged(const CustomerCellChangedEvent& ev) {
  const Map& map = GetMap();
  // Cells outside the lot are not counted.
  if (map.LotNotContains(ev.NewLocation)) return;
  const Entity* oldChip = map.GetMapChip(ev.OldLocation);
  const Entity* newChip = map.GetMapChip(ev.NewLocation);
  if (!oldChip || !newChip) return;

  const ChipData& left = ChipRowOf(*oldChip);
  const ChipData& entered = ChipRowOf(*newChip);
  // Moving between cells of the same zone is not a new use, and neither is coming from a zone's
  // passage, which does not count as outside.
  if (left.id == entered.id || !entered.IsZone() || left.IsZonePassage()) return;
  if (EnumExtension::IsAny(entered.type, {ChipType::Stage, ChipType::RestaurantZone, ChipType::PandacarZone})) return;
  if (FacilityData* facility = entered.GetFacilityData())
    facility->AddUseCount(ev.Entity->Require<CharacterComponent>().CharaDataId());
}

void ParkSystem::OnSpecialRankedUp(const SpecialRankedUpEvent& ev) {
  // The closing hour is worked out again at once instead of waiting for the next hour.
  if (ev.Type == SpecialPowerType::Lighting) UpdateClosingTime();
}

}  // namespace merrow
