#pragma once

#include "park/tables/BaseData.h"

namespace merrow {

class EventRewardData;

// A festival that the player may hold for one season at a group of venues.
class SeasonEventData : public BaseData {
 public:
  static constexpr int FLAG_INIT_FOUND = 1;
  static constexpr int FLAG_ADD_GATE = 2;      // The gate is a venue too.
  static constexpr int FLAG_SEASON_STAND = 4;  // Season stands are dressed for it.
  static constexpr int FLAG_ZONE = 8;          // Dancers stand at the entrances of venue zones.

  int season = 0;
  String name;
  int facilityGroupId = 0;  // -1 is no venues.
  int effectEmotionId = 0;
  Array<int> effectPoints;  // Entry i is point type i + 1.
  int pointsSum = 0;
  int minBonusValue = 0;
  int maxBonusValue = 0;
  int popularity = 0;
  int difficultyRate = 0;  // Percent of every rank's score.
  int baseCost = 0;
  int riseCost = 0;
  int numOfTimesToRiseCost = 0;
  int maxCost = 0;
  ScriptLines preEventScript;
  ScriptLines postEventScript;
  ScriptLines termScript;  // For finding it; one without lines holds.
  ScriptLines foundScript;
  String explain;
  String difficulty;
  ScriptLines clearScript;  // On first reaching the top rank.

  int ExecutionNum = 0;
  int myBest = -1;  // The best EventRewardData reached.

  // The fee of the next holding.
  int Cost() const;
  bool IsBeingHeld() const { return isBeingHeld_; }
  void OnStartedEvent();
  // Runs the closing script and opens the result.
  void OnEndedEvent();
  // Facility ids. The gate may appear twice.
  Array<int> GetVenueIds(bool includeNotBuilt) const;
  // The best rank that a score earns, or null. A negative score is the park's present one.
  EventRewardData* GetRewardData(int emotionNum = -1, int maxRankId = INT32_MAX) const;

  // Null while none is held.
  static SeasonEventData* GetCurrentEventData();
  static int GetHappinessBonus();
  // Finds every event whose conditions have come true.
  static void FindEvents();

  void NewGame() override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 protected:
  void ReadColumns(StringArrayStream& cells) override;

 private:
  bool isBeingHeld_ = false;
};

}  // namespace merrow
