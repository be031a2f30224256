#pragma once

#include <array>

#include "park/state/AppConstants.h"
#include "screens/events/SubFormEventList.h"

namespace merrow {

class AnnualEventData;
class SeasonEventData;

// Offers a season's events when the calendar calls for one, or lets the player browse those of all seasons.
class SubFormEventListSub : public SubFormEventList {
 public:
  enum class Mode { Executable, ReadOnly };

  // 0 with no event found, 2 with a new one, else 1.
  static int GetMenuState();

  // To hold one for this entry of the calendar.
  explicit SubFormEventListSub(int annualEventId);
  // To browse.
  SubFormEventListSub();
  ~SubFormEventListSub() override;

  bool Init() override;
  bool Update() override;
  void UpdatePage() override;
  bool OnSelectedScrollList(int id) override;
  using SubFormEventList::OnTouch;
  bool OnTouch(Key::ID key) override;
  void OnFinish() override;

 private:
  enum class Phase { NORMAL, EXECUTE, EXECUTE0 };
  static constexpr int kSeasons = AppConstants::SEASON_END;

  void UpdateList();
  void UpdateInfo();
  void OpenEventInfo(int id);
  void AdvancePhase();
  // True when the screen is to close at once.
  bool Leave();

  Mode mode_;
  AnnualEventData* annualEventData_ = nullptr;
  int season_;
  std::array<bool, kSeasons> seasonDeleteNews_{};  // The seasons shown during this visit.
  List<SeasonEventData*> events_;
  int dispInfo_ = -1;  // The row whose details are shown.
  Phase phase_ = Phase::NORMAL;
  int resultEventId_ = -1;  // The event that the player has chosen to hold.
  bool quitConfirmed_ = false;
};

}  // namespace merrow
