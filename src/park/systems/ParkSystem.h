#pragma once

#include "park/world/SystemBase.h"

namespace merrow {

// The park's day: morning, opening, the daily costs, nightfall and closing, and the visitor statistics around them.
class ParkSystem : public SystemBase {
 public:
  // The hour at which the last facility closes.
  static int ClosingTime();
  static void SetClosingTime(int hour);
  static bool IsOpen();
  static bool IsClosed() { return !IsOpen(); }
  // The park has closed and waits for the night to be skipped.
  bool IsDayOver() const { return closedToday_ && hourChangedEventQueue_.IsEmpty(); }
  // The clock stands where the night skip leaves it, so the new day's work has not been done yet.
  static bool IsBeforeDayStart();

  void UpdateClosingTime();
  // A new best fee is announced.
  void UpdateEntranceFee();

  // What is paid each day.
  int64_t CalcTotalUpkeep() const;
  int64_t CalcTotalLaborCost() const;

  // False at the highest rank.
  bool Rankup();

  void OnCreate() override;
  void OnLoad() override;
  void OnUpdate(int frameCount) override;

 private:
  void CountCustomersInPark();
  void HandleHour(int hour);
  void StartDay();
  void Open();
  void PayDailyCosts();

  void Close();
  void SendEverybodyHome();
  void ClearQueues();
  void ClearRides();
  void ClearTraffic();
  void ReturnPandaCars();

  void OnHourChanged(const HourChangedEvent& ev) { hourChangedEventQueue_.Add(ev); }
  void OnEvery15Minutes(const Every15MinutesEvent& ev);
  void OnSeasonChanged(const SeasonChangedEvent& ev);
  void OnEmoted(const EmotedEvent& ev);
  void OnReturned(const ReturnedEvent& ev);
  void OnCustomerDidEnterPark(const CustomerDidEnterParkEvent& ev);
  void OnCustomerCellChanged(const CustomerCellChangedEvent& ev);
  void OnSpecialRankedUp(const SpecialRankedUpEvent& ev);
  // A stranded visitor finds its own way out.
  void OnRescueRequest(const RescueRequestEvent&) {}

  // The clock may pass many hours between two updates.
  List<HourChangedEvent> hourChangedEventQueue_;
  bool closedToday_ = false;
};

}  // namespace merrow
