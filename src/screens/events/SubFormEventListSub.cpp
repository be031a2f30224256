/*
 * Runs the list of a season's events in two modes: opened for an annual event it lets the player
 * hold one, opened without it pages through the seasons to read. UpdateList rebuilds the columns
 * for season_, and UpdateInfo refreshes what depends on the selected row. The info card and the
 * confirmation leave their answers in resultEventId_ and quitConfirmed_, which Update picks up
 * later. A chosen event moves phase_ along one step per Update until the screen closes.
 */
#include "screens/events/SubFormEventListSub.h"

#include "framework/data/BitUtil.h"
#include "park/rules/Programme.h"
#include "park/rules/SeasonEventOutcome.h"
#include "park/state/AppData.h"
#include "park/tables/AnnualEventData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/EventRewardData.h"
#include "park/tables/SeasonEventData.h"
#include "screens/build/Prices.h"
#include "screens/events/EventElements.h"
#include "screens/events/Parts_EventVenuesSub.h"
#include "screens/events/SubFormEventInfoSub.h"
#include "screens/hud/SubFormDialogSub.h"
#include "ui/forms/FormUtil.h"

namespace merrow {

// Gives 2 when a found event is still new, 1 when events are found but none of them is new, and 0
// when none is found.
int SubFormEventListSub::GetMenuState() {
  if (Data::SeasonEvent.Any([](const SeasonEventData& event) { return event.isFound() && event.isNew(); })) return 2;
  return Data::SeasonEvent.Any([](const SeasonEventData& event) { return event.isFound(); }) ? 1 : 0;
}

// season_ is read through annualEventData_, so that member must be declared before season_.
SubFormEventListSub::SubFormEventListSub(int annualEventId)
    : mode_(Mode::Executable), annualEventData_(&Data::AnnualEvent[annualEventId]), season_(annualEventData_->season) {}

SubFormEventListSub::SubFormEventListSub() : mode_(Mode::ReadOnly), season_(apdat_.GetSeason()) {
  maxPage_ = kSeasons;
  pageNum_ = season_;
}

SubFormEventListSub::~SubFormEventListSub() = default;

bool SubFormEventListSub::Init() {
  IsCloseBySoftKeyModoru = false;
  UpdateList();
  return SubFormEventList::Init();
}

void SubFormEventListSub::UpdateList() {
  // Remembers that this season was on view; OnFinish acts on the events of such seasons.
  seasonDeleteNews_.at(season_) = true;
  title_ = DialogData::Get(DialogData::TitleEventList);
  if (mode_ == Mode::ReadOnly) title_ = LT(u"<0>（<1>）", title_, AppData::GetSeasonName(season_));
  parkImgId_ = SeasonBackdrop(season_);

  events_ = Data::SeasonEvent.Where(
      [this](const SeasonEventData& event) { return event.season == season_ && !event.isUnfound(); });
  names_.Clear();
  for (List<int>* column : {&pointFrames_, &costs_, &costImgIds_, &nameColors_}) column->Clear();
  for (List<bool>* column : {&crownVisibles_, &beingHeldVisibles_}) column->Clear();
  for (const SeasonEventData* event : events_) {
    const std::span<const int> points = event->effectPoints.Span();
    names_.Add(event->name);
    // The icon's frame is the index of the highest effect point. Points of 3, 7 and 7 give 1, as
    // the first of equals wins; an empty span gives 0.
    pointFrames_.Add(static_cast<int>(std::ranges::max_element(points) - points.begin()));
    costs_.Add(event->Cost());
    costImgIds_.Add(PriceImage(event->Cost()));
    nameColors_.Add(CanHoldSeasonEvent(*event) ? kBlack : Rgb(255, 0, 0));
    crownVisibles_.Add(event->myBest >= SeasonEventOutcome::TopRating().id);
    beingHeldVisibles_.Add(event->IsBeingHeld());
  }
  // The list is set up first, because UpdateInfo asks it for the selected row.
  InitScrollList();
  UpdateInfo();
}

void SubFormEventListSub::UpdateInfo() {
  constexpr int kNumberedName = 1;
  AppData::DeleteNew(Data::SeasonEvent);
  // Rebuilt on each refresh rather than in UpdateList, since DeleteNew has just run and the marks
  // may have changed.
  isNews_.Clear();
  for (const SeasonEventData* event : events_) isNews_.Add(event->isNew());

  dispInfo_ = SelectedRow();
  selected_ = dispInfo_ >= 0 && dispInfo_ < events_.Count();
  const SeasonEventData* event = selected_ ? events_[dispInfo_] : nullptr;
  rankFrame_ = kNoRating;
  if (event) {
    // When an event can be held, its title carries the number of the next holding: with
    // ExecutionNum at 2 it says 3.
    eventName_ = mode_ == Mode::ReadOnly ? event->name
                                         : DialogData::Get(DialogData::TitleEventInfo, kNumberedName,
                                                           Concat(event->ExecutionNum + 1, "\t", event->name));
    if (const EventRewardData* best = Data::EventReward.Find(event->myBest)) rankFrame_ = best->rankFrame;
  }
  parts_EventVenues_->UpdateInfo(event ? event->id : -1, /*keyFocusEnabled=*/false);
}

bool SubFormEventListSub::Update() {
  if (SelectedRow() != dispInfo_) UpdateInfo();
  if (std::exchange(quitConfirmed_, false)) {
    apdat_.PlaySe(Se::Cancel);
    Close();
    return true;
  }
  ListAt().SetIsKeyFocus(true);
  AdvancePhase();
  // AdvancePhase may have closed the screen, and then the base is not updated.
  if (!IsFinished()) SubFormEventList::Update();
  return true;
}

// The steps are spread over successive Updates: one hides the window, the next holds the event and
// the one after closes. A negative resultEventId_ means that nothing has been chosen.
void SubFormEventListSub::AdvancePhase() {
  switch (phase_) {
    case Phase::NORMAL:
      if (resultEventId_ < 0) break;
      defaultSoftId1_ = SOFT::NONE;
      windowVisible_ = false;
      phase_ = Phase::EXECUTE;
      break;
    case Phase::EXECUTE:
      if (SeasonEventData* event = Data::SeasonEvent.Find(resultEventId_))
        HoldSeasonEvent(*event, Require(annualEventData_));
      phase_ = Phase::EXECUTE0;
      break;
    case Phase::EXECUTE0:
      Close();
      break;
  }
}

void SubFormEventListSub::UpdatePage() {
  if (mode_ == Mode::ReadOnly) {
    apdat_.PlaySe(Se::Click);
    season_ = pageNum_;
    UpdateList();
  }
  SubFormEventList::UpdatePage();
  if (mode_ == Mode::ReadOnly && !events_.IsEmpty()) ListAt().SetSelectId(0);
}

bool SubFormEventListSub::OnSelectedScrollList(int id) {
  // Turns away ids beyond the rows, such as those from BASE_ID up that belong to the venues.
  if (id < events_.Count()) OpenEventInfo(id);
  return false;
}

void SubFormEventListSub::OpenEventInfo(int id) {
  // With a row selected, -1 differs from it, so a later Update refreshes the details and the new
  // marks, which the card may have changed.
  dispInfo_ = -1;
  List<int> ids;
  for (const SeasonEventData* event : events_) ids.Add(event->id);
  apdat_.PlaySe(Se::Click);
  Push(New<SubFormEventInfoSub>(std::move(ids), id, mode_), [weak = WeakRef(this)](int result) {
    const auto [code, eventId] = BitUtil::Split(result);
    const auto self = weak.Lock();
    // A card closed with its default of -1 does not split into Execute, so nothing is held. The
    // lock fails if the list is gone by then.
    if (self && code == Ordinal(SubFormEventInfoSub::Result::Execute)) self->resultEventId_ = eventId;
  });
}

bool SubFormEventListSub::OnTouch(Key::ID key) {
  if (FormUtil::ShouldExcludeKeyInput(*this, key)) return false;
  if (key == Key::ID::SOFT2 && softId2_ == SOFT::MODORU && Leave()) return true;
  if (mode_ == Mode::ReadOnly && key == Key::ID::LEFT) MinusPage();
  if (mode_ == Mode::ReadOnly && key == Key::ID::RIGHT) PlusPage();
  return SubFormEventList::OnTouch(key);
}

// True lets the screen close at once. If an event on the list could still be held, the player is
// asked first and this returns false; a yes sets quitConfirmed_, and the next Update closes.
bool SubFormEventListSub::Leave() {
  if (mode_ == Mode::ReadOnly ||
      !events_.Any([](const SeasonEventData* event) { return CanHoldSeasonEvent(*event); })) {
    apdat_.PlaySe(Se::Cancel);
    return true;
  }
  const auto onAnswer = [weak = WeakRef(this)](SubFormDialogSub::Result answer) {
    if (const auto self = weak.Lock()) self->quitConfirmed_ = answer == SubFormDialogSub::Result::Yes;
  };
  apdat_.PlaySe(Se::Refuse);
  SubFormDialogSub::Show(SubFormDialogSub::kQuestion, DialogData::Get(DialogData::DialogTitleConfirm),
                         DialogData::Get(DialogData::EventNoConfirm), DialogData::Get(DialogData::DialogButtonYesNo),
                         onAnswer);
  return false;
}

void SubFormEventListSub::OnFinish() {
  SubFormEventList::OnFinish();
  // Events of seasons that were not viewed are left alone. The flags are set before the last
  // DeleteNew, so that it finds them.
  for (SeasonEventData& event : Data::SeasonEvent) {
    if (event.isFound() && seasonDeleteNews_.at(event.season)) event.deleteNew_ = true;
  }
  AppData::DeleteNew(Data::SeasonEvent);
}

}  // namespace merrow
