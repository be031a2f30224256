/*
 * Answers the park's events, above all the change of hour, which plans wish checks and reviewers
 * and lets random wishes out. What should happen later goes through Schedule as a script command
 * with a wait. A review has two halves: it is planned at opening time, and posted when the
 * reviewer returns. Random wishes and those of a second visit both pass IsReleasable and end in
 * ReleaseWish, which also explains the very first.
 */
#include "park/components/CharacterComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/CustomerComponent.h"
#include "park/components/StockComponent.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/SaveIndex.h"
#include "park/systems/FacilitySystem.h"
#include "park/systems/ParkStepper.h"
#include "park/systems/ParkSystem.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/EventData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/GoodsData.h"
#include "park/tables/MenuData.h"
#include "park/tables/ReviewerData.h"
#include "park/tables/SnsData.h"
#include "park/tables/WishData.h"
#include "park/util/Define.h"
#include "park/util/Extensions.h"
#include "park/world/Map.h"
#include "park/world/World.h"

namespace merrow {
namespace {

// Cut to a whole number, so an hour of fewer than 60 frames would make this 0, and with it every
// wait.
constexpr int kStepsPerMinute = Define::FRAMES_PER_HOUR / 60;
constexpr int kFirstWishCheckHour = 9;
constexpr int kWishCheckMinute = 5;
constexpr int kMostExtraMinutes = 50;
// While the park is open, a wish comes out on the even hours.
constexpr int kHoursBetweenRandomWishes = 2;

// Runs one command after that many minutes, and up to 50 more.
void Schedule(const ScriptLine& command, int minutes) {
  // The bound of Rand is left out of its range, hence the + 1. A wish check planned for minute 5
  // comes 5 to 55 minutes after the hour, before the next hour plans its own.
  const int wait = kStepsPerMinute * (minutes + math::Random::Rand(kMostExtraMinutes + 1));
  AppData::GetInstance().ExecDelayEvent(ScriptLines(1, command), wait);
}

// Each reviewer comes at most once a day, for the easiest review that is due.
void ScheduleReviewers() {
  AppData::GetInstance().ReviewerSpawnQueue_.Clear();
  List<SnsData*> due;
  for (SnsData& review : Data::Sns) {
    if (!review.CanReview()) continue;
    // With an interval of 3, the review is due at the third opening. One that is due but not
    // picked below keeps its count, and so stays in the running for the next day.
    review.IntervalCount = static_cast<int8_t>(review.IntervalCount + 1);
    if (review.IntervalCount >= Require(review.GetReviewerData()).interval || review.ReviewRequested) due.Add(&review);
  }
  due.SortBy([](const SnsData* review) { return review->requiredExp; });

  for (const ReviewerData& reviewer : Data::Reviewer) {
    SnsData* review = due.Find([&](const SnsData* each) { return each->reviewerId == reviewer.id; });
    if (!review || Require(reviewer.GetCharaData()).isUnfound()) continue;
    review->ReviewRequested = false;
    review->IntervalCount = 0;
    Schedule({Ordinal(ScriptCommand::NoticeReview), review->id}, reviewer.delay);
  }
}

void NoteFirstOutOfStock() {
  AppData& app = AppData::GetInstance();
  if (app.CheckSaveFlag(GameFlag::FirstOutOfStock)) return;
  // Facilities without goods and shops still being built are passed over. The first shop found
  // empty sets the flag with its cell, and from then on the search is skipped.
  for (const auto& [chipDataId, cell] : app.GetWorld().GetSystem<FacilitySystem>().EnumerateFacilities()) {
    const FacilityData* facility = Data::Chip[chipDataId].GetFacilityData();
    if (!facility || !facility->Check(FacilityData::FLAG_GOODS)) continue;
    const Entity* shop = app.GetWorld().GetMap().GetChip(chipDataId, cell);
    const auto* stock = shop && !IsChipUnderConstruction(*shop) ? shop->GetComponent<StockComponent>() : nullptr;
    if (stock && stock->IsOutOfStock()) return app.SetSaveFlag(GameFlag::FirstOutOfStock, facility->id, cell, true);
  }
}

bool IsReleasable(const WishData& wish) { return wish.isFound() && wish.CanRelease(); }

// First wishes come before second ones.
void ReleaseRandomWish() {
  // With no wish to release, the draw gives null and nothing happens.
  const List<WishData*> all = Data::Wish.Where(IsReleasable);
  const List<WishData*> firsts = all.Where([](const WishData* wish) { return !wish->Check(WishData::FLAG_2ND); });
  if (WishData* wish = IListExtension::RandomOrDefault(firsts.IsEmpty() ? all : firsts))
    ParkStepper::ReleaseWish(*wish);
}

}  // namespace

void ParkStepper::OnHourChanged(const HourChangedEvent& ev) {
  ParkHost& host = ParkHost::Current();
  host.RefreshPromotionButton();
  if (ev.Hour >= kFirstWishCheckHour && ev.Hour < ParkSystem::ClosingTime())
    Schedule({Ordinal(ScriptCommand::UpdateGeneralWish)}, kWishCheckMinute);
  // A test for equality is enough, because ProgressTime moves the clock at most an hour at a time
  // and so announces each hour.
  if (ev.Hour == Define::OPENING_TIME) ScheduleReviewers();
  if (ParkSystem::IsOpen()) {
    NoteFirstOutOfStock();
    if (ev.Hour % kHoursBetweenRandomWishes == 0) ReleaseRandomWish();
  }
  // Lights go on and off by the hour.
  if (AppData::GetInstance().IsNight()) host.RefreshMap();
}

void ParkStepper::ReleaseWish(WishData& wish) {
  const CharaData& chara = Data::Chara[wish.charaId];
  // Asked before Release, as this wish could otherwise count as an earlier one.
  const bool isFirst = !Data::Wish.Any(
      [](const WishData& row) { return row.type == WishType::Facility && row.state_ >= WishData::STATE_RELEASED; });
  wish.Release();
  ParkHost::Current().RefreshWishCount();
  if (isFirst) {
    AppData& app = AppData::GetInstance();
    app.ExecEvent(EventData::ID_FIRST_WISH, nullptr, chara.Name(), chara.id);
    app.ExecEvent(EventData::ID_EXPLAIN_WISH, nullptr, chara.NameInSentence());
  }
  if (MenuData& guestList = Data::Menu[MenuData::ID_CUSTOMERLIST]; !guestList.isFound()) guestList.Find();
}

void ParkStepper::OnSecondVisit(const SecondVisitEvent& ev) {
  if (!Data::Event[EventData::ID_WISH_REQUEST].isExecuted()) return;
  WishData* wish = Data::Wish.FindFirst([&](const WishData& row) { return row.charaId == ev.CharaDataId; });
  if (!wish) return;
  // Has to come before the next test, since IsReleasable turns down a wish that is not found.
  if (wish->isUnfound()) wish->Find();
  if (IsReleasable(*wish)) ReleaseWish(*wish);
}

void ParkStepper::OnCustomerDidUseFacility(const CustomerDidUseFacilityEvent& ev) {
  const CharaData& chara = Data::Chara[ev.CharaDataId];
  if (chara.WishFacilityId == ev.FacilityDataId) WishData::UpdateFacilityWish(chara);
}

void ParkStepper::OnReviewerReturned(const ReviewerReturnedEvent& ev) {
  CharaData& chara = ev.Entity->Require<CharacterComponent>().GetCharaData();
  SnsData* review = chara.SNSReviewData();
  if (!review) return;
  // CanReview held when the visit was planned, but that was a while ago, so it is asked again.
  if (Data::Reviewer[review->reviewerId].charaId == chara.id && review->CanReview()) {
    List<int> usedChipIds;
    for (const ActionRecord& record : ev.Entity->Require<CustomerComponent>().GetActionRecorder())
      usedChipIds.Add(record.ChipDataId);
    review->PostReview(usedChipIds);
    ParkHost::Current().RefreshFeedCount();
  }
  // Cleared even when nothing was posted, so that a later return does not take up this review
  // again.
  chara.SNSReviewId = -1;
}

// PassMidnight sends this after it has stored the new season but before the clock is set back, so
// the time of day still reads as the old day's.
void ParkStepper::OnSeasonChanged(const SeasonChangedEvent& ev) { GoodsData::UpdateInventory(ev.Season, true); }

void ParkStepper::OnDevelopCompleted() { World::Current().GetMap().NoteSiteCompletion(); }

}  // namespace merrow
