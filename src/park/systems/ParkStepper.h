#pragma once

#include "park/util/Merrow.h"
#include "park/world/EventSubscriber.h"

namespace merrow {

class WishData;

// Makes time pass in the open park, with or without a screen: the clock, the scripts that are due, the world's step,
// the night, and what is scheduled by the hour (wishes, reviewers and the first hint about stock).
//
//   AppData::GetInstance().NewGame(slot, name);
//   ParkStepper stepper;
//   stepper.Start();
//   stepper.RunUntil(12);
//
// The park screen calls Start and Step, and the day-end screens call the three parts of the night themselves.
class ParkStepper : public EventSubscriber {
 public:
  struct Date {
    int year;
    int season;
  };

  ParkStepper() = default;
  ParkStepper(const ParkStepper&) = delete;
  ParkStepper& operator=(const ParkStepper&) = delete;

  // Once after each new game or load: starts the systems and listens to the park.
  void Start();

  // One step; `frameCount` counts the steps of a frame from 0. Outside the park screen's main state only the camera
  // and the animations move. False when an event has opened a screen, which cuts the step short.
  static bool Step(int frameCount);

  // Moves the clock by `add` seconds, and announces the season, hour and quarter reached, an hour at a time.
  static void ProgressTime(int add, int frameCount);
  // The date `addTime` seconds from now.
  static Date CalcTime(int addTime);

  // --- The night, in this order, once ParkHost::ShowDayEnd has been called
  // When the day's summary opens.
  static void EndSeasonEvents();
  // When it closes: moves the clock to 07:00.
  static void SkipNight();
  // Saves, if the player wants that, and shows the new season. False when the save failed, which the player should be
  // told.
  static bool FinishDay();

  // --- With no screen. A frame also frees what was removed during it, and passes the night once the park has closed.
  static void RunFrame(int steps = 1);
  // Until the clock next reaches or jumps past that time. Throws if the clock stands still.
  static void RunUntil(int hour, int minute = 0);

  // Shows the player a wish; the very first is explained.
  static void ReleaseWish(WishData& wish);

 private:
  void OnDevelopCompleted();
  void OnSeasonChanged(const SeasonChangedEvent& ev);
  void OnSecondVisit(const SecondVisitEvent& ev);
  void OnCustomerDidUseFacility(const CustomerDidUseFacilityEvent& ev);
  void OnHourChanged(const HourChangedEvent& ev);
  void OnReviewerReturned(const ReviewerReturnedEvent& ev);
};

}  // namespace merrow
