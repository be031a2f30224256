#include "park/systems/ParkStepper.h"

#include "framework/base/FrameKeeper.h"
#include "framework/base/Log.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/SaveIndex.h"
#include "park/systems/ButtonSystem.h"
#include "park/systems/EventSystem.h"
#include "park/systems/ParkSystem.h"
#include "park/systems/SeasonEventSystem.h"
#include "park/systems/SeasonImageChangeSystem.h"
#include "park/systems/SeasonPointApplicationService.h"
#include "park/util/Define.h"
#include "park/world/Camera.h"
#include "park/world/EventManager.h"
#include "park/world/Time.h"
#include "park/world/World.h"

namespace merrow {
namespace {

constexpr int kPlayMillisPerFrame = 50;
constexpr int kHoursPerDay = 24;

void PassMidnight() {
  AppData& app = AppData::GetInstance();
  S::Int(SAVEI_SEASON) = app.GetNextSeason();
  if (app.GetSeason() == AppData::SEASON_SPRING) app.AddYear(1);
  EventManager::Send(SeasonChangedEvent{app.GetSeason()});
}

// At most an hour. Of the marks that it passes, only one that it lands on is announced.
void AdvanceClock(int seconds) {
  const int before = S::Time();
  int now = before + seconds;
  if (now >= AppData::kSecondsPerDay) {
    now -= AppData::kSecondsPerDay;
    PassMidnight();
  }
  S::SetTime(now);

  const int hour = Time::ToHour(now);
  const int minute = Time::ToMinute(now);
  if (hour != Time::ToHour(before)) EventManager::Send(HourChangedEvent{hour});
  if (minute == Time::ToMinute(before)) return;
  if (minute % 30 == 0) EventManager::Send(Every30MinutesEvent{hour, minute});
  if (minute % 15 == 0) EventManager::Send(Every15MinutesEvent{hour, minute});
}

// False as soon as one opens a screen; the rest wait for the next step.
bool RunDueEvents(AppData& app) {
  EventSystem* events = app.GetWorld().GetExistingSystem<EventSystem>();
  if (!events) return true;
  while (const std::optional<int> id = events->TakeExecutableEventId()) {
    if (app.ExecEvent(*id)) return false;
  }
  return true;
}

// A cell that the player has picked, with its row of buttons standing: the player is in the middle of something. An
// event that starts by itself then waits for the row to be used or let go of, since its look at something else would
// take the row away and the player would have to pick the cell again; and its talk would stand over the button that the
// player is about to click. A row left standing holds them no longer than a player takes to choose, so that an event
// due only until some hour is not missed under a row forgotten on the map. What a script already begun does after its
// wait goes on, as it is part of what the player is being shown.
constexpr int kLongestHoldForARow = 10 * 30;  // Ten seconds of steps.

bool IsPlayerChoosingOnTheMap(AppData& app) {
  const ButtonSystem* buttons = app.GetWorld().GetExistingSystem<ButtonSystem>();
  return buttons && buttons->IsRowShown() && buttons->RowSteps() < kLongestHoldForARow;
}

// A look of the park's own that waits for the player's hand has not been seen yet. A script waits out its steps once
// its look has come, as it does while the look glides, so that its words come up over the place that they are about
// and not over the view that the look has yet to leave.
bool IsALookPutOff(AppData& app) { return app.GetWorld().GetCamera().IsMovePutOff(); }

// Seconds since the park's first midnight.
int64_t Now() {
  const AppData& app = AppData::GetInstance();
  return (int64_t{app.GetYear()} * AppData::SEASON_END + app.GetSeason()) * AppData::kSecondsPerDay + app.GetTime();
}

}  // namespace

void ParkStepper::Start() {
  AppData& app = AppData::GetInstance();
  app.GetWorld().InitSystems();
  app.SetSaveFlag(GameFlag::NewCustomerLocked, false);

  RemoveEvents();
  AddEvent<DevelopCompletedEvent>([this] { OnDevelopCompleted(); });
  AddEvent(&ParkStepper::OnSeasonChanged);
  AddEvent(&ParkStepper::OnSecondVisit);
  AddEvent(&ParkStepper::OnCustomerDidUseFacility);
  AddEvent(&ParkStepper::OnHourChanged);
  AddEvent(&ParkStepper::OnReviewerReturned);
}

bool ParkStepper::Step(int frameCount) {
  AppData& app = AppData::GetInstance();
  const ParkHost& host = ParkHost::Current();
  app.UpdateImageAnimations();
  if (host.IsMainState()) {
    ProgressTime(app.GetAddClock(), frameCount);
    if (!IsPlayerChoosingOnTheMap(app) && !RunDueEvents(app)) return false;
    if (!IsALookPutOff(app)) app.UpdateDelayEvents();
  }
  if (frameCount == 0) app.GetWorld().UpdateCamera();
  // A script or the camera may have changed the state.
  if (host.IsMainState()) app.GetWorld().Update(frameCount);
  SeasonPointApplicationService& seasonPoints = app.GetSeasonPointApplicationService();
  seasonPoints.Update();
  Time::Update();
  return true;
}

void ParkStepper::ProgressTime(int add, int frameCount) {
  if (frameCount == 0) S::Long(SYSSAVEL_PLAY_TIME_MILLIS) += kPlayMillisPerFrame;
  for (; add > 0; add -= AppData::kSecondsPerHour) AdvanceClock(std::min(add, AppData::kSecondsPerHour));
}

ParkStepper::Date ParkStepper::CalcTime(int addTime) {
  const Time::FutureTime future = Time::CalcFutureTime(addTime);
  return {future.year, future.season};
}

void ParkStepper::EndSeasonEvents() { World::Current().GetSystem<SeasonEventSystem>().EndAllEvents(); }

void ParkStepper::SkipNight() {
  const int hours = (kHoursPerDay + Define::DAY_START_HOUR - AppData::GetInstance().GetHour()) % kHoursPerDay;
  ProgressTime(hours * AppData::kSecondsPerHour, 0);
}

bool ParkStepper::FinishDay() {
  AppData& app = AppData::GetInstance();
  bool failed = false;
  try {
    if (app.IsAutoSaveOn()) app.SaveGame(true, true);
  } catch (const std::exception& error) {
    Log::Error(error);
    failed = true;
  }
  app.GetWorld().GetSystem<SeasonImageChangeSystem>().Update(0);
  return !failed;
}

void ParkStepper::RunFrame(int steps) {
  for (int frameCount = 0; frameCount < steps; ++frameCount) {
    if (!Step(frameCount)) break;
    if (!World::Current().GetSystem<ParkSystem>().IsDayOver()) continue;
    EndSeasonEvents();
    SkipNight();
    FinishDay();
    // With no application, nobody else carries the save out.
    AppData::GetInstance().FlushAutoSave();
    break;
  }
  FrameKeeper::Release();
}

void ParkStepper::RunUntil(int hour, int minute) {
  constexpr int kMostIdleFrames = 100'000;
  int64_t goal = Now() - S::Time() + hour * AppData::kSecondsPerHour + minute * AppData::kSecondsPerMinute;
  if (goal <= Now()) goal += AppData::kSecondsPerDay;
  for (int idleFrames = 0; Now() < goal;) {
    const int64_t before = Now();
    RunFrame();
    idleFrames = Now() == before ? idleFrames + 1 : 0;
    if (idleFrames > kMostIdleFrames) throw InvalidOperationException(u"The park's clock stands still.");
  }
}

}  // namespace merrow
