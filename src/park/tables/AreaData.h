#pragma once

#include <utility>

#include "park/tables/BaseData.h"

namespace merrow {

class AreaId;

// An area that the park can open, and how visitors arrive there. It goes from unfound to found, through its development
// works, to unlocked. During a fever the "AtEvent" columns apply.
class AreaData : public BaseData {
 public:
  static constexpr int STATE_UNLOCKED = 2;
  static constexpr int CATEGORY_MONORAIL = 9;

  static constexpr int FLAG_INIT_FOUND = 1;
  static constexpr int FLAG_INIT_UNLOCKED = 2;
  static constexpr int FLAG_SPAWN_ALL_FOUND_CUSTOMERS = 4;

  // Columns
  int areaId = 0;
  int centerId = 0;
  int category = 0;
  String name;
  int thumbnailRes = 0;
  int thumbnailId = 0;
  int buildCost = 0;
  int constructionTimeHour = 0;
  int minOpeningTimeCustomersNum = 0;  // In the first hour, visitors pour in up to this number.
  int minOpeningTimeSpawnRate = 0;     // Percent, from the least to the greatest popularity.
  int maxOpeningTimeSpawnRate = 0;
  int closingTimeSpawnRate = 0;
  int minOpeningTimeSpawnRateAtEvent = 0;
  int maxOpeningTimeSpawnRateAtEvent = 0;
  int closingTimeSpawnRateAtEvent = 0;
  int minSpawnInterval = 0;
  int maxSpawnInterval = 0;
  int minSpawnIntervalAtEvent = 0;
  int maxSpawnIntervalAtEvent = 0;
  int minStayInterval = 0;  // Of a car or bicycle.
  int maxStayInterval = 0;
  int minCarsNum = 0;  // Of a train or monorail.
  int maxCarsNum = 0;

  // The park's state
  int ConstructionElapsedTime = -1;  // -1 while no works run.

  AreaId GetAreaId() const;

  // Opening

  bool IsInitUnlocked() const { return Check(FLAG_INIT_UNLOCKED); }
  bool isUnlocked() const { return state_ == STATE_UNLOCKED; }
  bool IsInDevelopment() const { return ConstructionElapsedTime != -1; }
  // In game seconds.
  int ConstructionTime() const { return constructionTimeHour * kSecondsPerHour; }
  void OnDevelopmentStarted() { ConstructionElapsedTime = 0; }
  void OnDevelopmentCompleted() { Unlock(true); }
  // With `inform`, the camera goes there and an event tells the player.
  void Unlock(bool inform);

  // Fevers. A promotional one replaces any that is running.

  bool IsFever() const { return remainingFeverTime_ != -1; }
  int RemainingFeverTime() const { return remainingFeverTime_; }
  bool CanStartFever(bool isPromotional) const { return isUnlocked() && (!IsFever() || isPromotional); }
  bool StartFever(int hours, bool isPromotional);
  void UpdateFever(int progressTime);

  // Arrivals as they are now

  int MinOpeningTimeSpawnRate() const { return IsFever() ? minOpeningTimeSpawnRateAtEvent : minOpeningTimeSpawnRate; }
  int MaxOpeningTimeSpawnRate() const { return IsFever() ? maxOpeningTimeSpawnRateAtEvent : maxOpeningTimeSpawnRate; }
  int ClosingTimeSpawnRate() const { return IsFever() ? closingTimeSpawnRateAtEvent : closingTimeSpawnRate; }
  int MinSpawnInterval() const { return IsFever() ? minSpawnIntervalAtEvent : minSpawnInterval; }
  int MaxSpawnInterval() const { return IsFever() ? maxSpawnIntervalAtEvent : maxSpawnInterval; }
  std::pair<int, int> SpawnIntervalRange() const { return {MinSpawnInterval(), MaxSpawnInterval()}; }

  void NewGame() override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 protected:
  void ReadColumns(StringArrayStream& cells) override;

 private:
  static constexpr int kSecondsPerHour = 3600;

  void AnnounceOpening() const;

  int remainingFeverTime_ = -1;  // Game seconds.
  bool isPromotionalFever_ = false;
};

}  // namespace merrow
