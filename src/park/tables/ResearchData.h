#pragma once

#include <array>

#include "park/tables/BaseData.h"
#include "park/util/EnumData.h"

namespace merrow {

class FacilityData;
class SubjectData;

// A facility's development: its release, its level, the stars of its special powers and its shown name.
class ResearchData : public BaseData {
 public:
  struct ReleaseCondition {
    int Index;
    merrow::PointType PointType;
    int Cost;
  };
  // The research done within the current level, and how much the level takes.
  struct Gauge {
    int value;
    int denominator;
  };

  static constexpr int FLAG_INIT_FOUND = 1;
  static constexpr int FLAG_INIT_UNLOCKED = 2;
  static constexpr int STATE_UNLOCKED = 2;

  int facilityId2 = 0;
  int facilityId = 0;
  TabCategory tabCategory = TabCategory::MAX_ID;
  int maxLevel = 0;        // Negative: cannot be researched. 0 or 1: has no levels.
  Array<int> releaseCost;  // Entry i is in point type i + 1.
  int costTypeNum = 0;
  int costSum = 0;
  Array<int> subjectIds;
  int releaseCostEmotionId1 = 0;
  int releaseCostValue1 = 0;
  int releaseCostEmotionId2 = 0;
  int releaseCostValue2 = 0;
  int researchCostEmotionId1 = 0;
  int researchCostValue1 = 0;
  int researchCostEmotionId2 = 0;
  int researchCostValue2 = 0;
  int initialRange = 0;  // The stock lost when a whole course or zone is destroyed.
  int initialHeight = 0;
  int initialCourse = 0;

  int ResearchCnt = 0;
  int SubjectId = -1;  // Being researched right now.
  String Name;         // The player may change it.
  int DailySales = 0, YearlySales = 0, TotalSales = 0;
  int DailyPoint = 0, YearlyPoint = 0, TotalPoint = 0;

  FacilityData* GetFacilityData() const;

  // Release

  bool isLocked() const { return !isUnlocked(); }
  bool isUnlocked() const { return state_ == STATE_UNLOCKED; }
  void Unlock() { state_ = STATE_UNLOCKED; }
  int GetReleaseCost(PointType pointType) const;
  List<ReleaseCondition> EnumerateReleaseConditions() const;

  // Levels

  bool IsResearching() const { return SubjectId >= 0; }
  void AddResearchCnt(int addCnt);
  // The level that the count has earned.
  int GetLevel() const;
  Gauge GetGaugeValue() const;
  // Raises the count to where the facility's level begins.
  void ConfirmBaseCount();
  // The research that a level takes, and the count at which it begins.
  static int GetLevelQuota(int level);
  static int GetBaseCount(int level);

  // Special powers, in stars

  int GetSpecial(SpecialPowerType type) const;
  int GetSpecial(int powerId) const;
  void SetSpecial(SpecialPowerType type, int rank);
  // Announces and answers the new stars.
  int AddSpecial(int subjectId, int addCnt);
  // Null unless this research offers the power.
  SubjectData* GetSubjectByType(SpecialPowerType powerType) const;
  // The chance in percent that researching the subject adds a star.
  int GetPowerRatio(int subjectId) const;
  // The stars reached in the high 16 bits, and the most there can be in the low 16.
  int GetSpecialStars() const;
  // Four bits a subject, as saved.
  int EncodeSpecialStars() const;
  void DecodeSpecialStars(int value);

  void NewGame() override;
  void Serialize(OutputStream& stream) const override;
  void Deserialize(InputStream& stream) override;

 protected:
  void ReadColumns(StringArrayStream& cells) override;

 private:
  static constexpr int kPowerSlots = 16;

  String OriginalName() const;

  std::array<int, kPowerSlots> specials_{};
};

}  // namespace merrow
