/*
 * Tracks the research on one facility: what its release costs, the level its research count has
 * earned and the stars of its special powers. Levels are derived from the count through the
 * quotas, while the facility's own level is kept apart on its row. Stars are held by power type,
 * but the save packs them by the subject's place in subjectIds. That list must therefore be loaded
 * before a save is read, and reordering it would hand saved stars to other powers.
 */
#include "park/tables/ResearchData.h"

#include "framework/data/BitUtil.h"
#include "framework/data/Graph.h"
#include "framework/data/StreamUtil.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/PowerData.h"
#include "park/tables/SubjectData.h"
#include "park/util/Define.h"
#include "park/util/StringArrayStream.h"
#include "park/world/EventManager.h"
#include "park/world/Events.h"

namespace merrow {
namespace {

constexpr int kMaxResearchCnt = 999;
// Four bits hold 0 to 15 stars, so no subject's maxStars may be higher.
constexpr int kStarBits = 4;
constexpr int kStarMask = (1 << kStarBits) - 1;

// Null when the subject or its power is missing.
const PowerData* PowerOfSubject(int subjectId) {
  const SubjectData* subject = Data::Subject.Find(subjectId);
  return subject ? subject->GetPowerData() : nullptr;
}

// Subject 3 takes bits 12 to 15; eight subjects fill an int.
int StarShift(int subjectIndex) { return subjectIndex * kStarBits % 32; }

// Turns a null list into an empty span, so loops need no check of their own.
std::span<const int> Items(const Array<int>& list) { return list ? list.Span() : std::span<int>(); }

}  // namespace

void ResearchData::ReadColumns(StringArrayStream& cells) {
  facilityId2 = cells.GetInt();
  facilityId = cells.GetInt();
  tabCategory = cells.GetEnum<TabCategory>();
  maxLevel = cells.GetInt();
  releaseCost = cells.GetIntArray();
  costTypeNum = cells.GetInt();
  costSum = cells.GetInt();
  subjectIds = cells.GetIntArray();
  releaseCostEmotionId1 = cells.GetInt();
  releaseCostValue1 = cells.GetInt();
  releaseCostEmotionId2 = cells.GetInt();
  releaseCostValue2 = cells.GetInt();
  researchCostEmotionId1 = cells.GetInt();
  researchCostValue1 = cells.GetInt();
  researchCostEmotionId2 = cells.GetInt();
  researchCostValue2 = cells.GetInt();
  flag = cells.GetInt();
  initialRange = cells.GetInt();
  initialHeight = cells.GetInt();
  initialCourse = cells.GetInt();
}

void ResearchData::NewGame() {
  SubjectId = -1;
  state_ = Check(FLAG_INIT_UNLOCKED) ? STATE_UNLOCKED : STATE_UNFOUND;
  Name = OriginalName();
}

FacilityData* ResearchData::GetFacilityData() const { return Data::Facility.Find(facilityId); }

String ResearchData::OriginalName() const {
  const FacilityData* facility = GetFacilityData();
  return facility ? facility->orgName : String(u"");
}

// --- Release

int ResearchData::GetReleaseCost(PointType pointType) const {
  const FacilityData* facility = GetFacilityData();
  // A facility with this bonus is free in whichever points are asked for.
  if (facility && facility->HasBonusFlag(FacilityBonusFlags::ReleaseCostFree)) return 0;
  return releaseCost[Ordinal(pointType) - Ordinal(PointType::Point1)];
}

List<ResearchData::ReleaseCondition> ResearchData::EnumerateReleaseConditions() const {
  List<ReleaseCondition> conditions;
  for (int index = 0; index < std::ssize(Items(releaseCost)); ++index) {
    const PointType type{Ordinal(PointType::Point1) + index};
    conditions.Add({index, type, GetReleaseCost(type)});
  }
  return conditions;
}

// --- Levels

void ResearchData::AddResearchCnt(int addCnt) { ResearchCnt = std::clamp(ResearchCnt + addCnt, 0, kMaxResearchCnt); }

// Levels past the table reuse its last quota: with quotas 10 and 20, level 5 also needs 20.
int ResearchData::GetLevelQuota(int level) {
  const auto& quotas = Define::RESEARCH_COUNTS_FOR_LEVEL_UP;
  return level < 1 ? 0 : quotas[std::min(level, quotas.Length()) - 1];
}

// Sums the quotas of the levels below: with quotas 10 and 20, level 1 starts at 0, level 2 at 10
// and level 3 at 30.
int ResearchData::GetBaseCount(int level) {
  int count = 0;
  for (int lower = 1; lower < level; ++lower) count += GetLevelQuota(lower);
  return count;
}

// Climbs from level 1 while the count covers the next level's start, up to maxLevel. With quotas
// 10 and 20, a count of 25 gives level 2.
int ResearchData::GetLevel() const {
  int level = 1;
  while (level < maxLevel && ResearchCnt >= GetBaseCount(level + 1)) ++level;
  return level;
}

ResearchData::Gauge ResearchData::GetGaugeValue() const {
  // The gauge follows the facility's own level rather than GetLevel, so the value can run past the
  // quota until that level is raised.
  const int level = Require(GetFacilityData()).Level;
  return {std::max(0, ResearchCnt - GetBaseCount(level)), GetLevelQuota(level)};
}

// Lifts the count to the start of the facility's level when it lags behind, and never lowers it.
void ResearchData::ConfirmBaseCount() {
  if (const FacilityData* facility = GetFacilityData())
    ResearchCnt = std::max(ResearchCnt, GetBaseCount(facility->Level));
}

// --- Special powers

int ResearchData::GetSpecial(SpecialPowerType type) const {
  CheckIndex(Ordinal(type), kPowerSlots);
  return specials_[Ordinal(type)];
}

int ResearchData::GetSpecial(int powerId) const {
  const PowerData* power = Data::Power.Find(powerId);
  return power ? GetSpecial(power->type) : 0;
}

void ResearchData::SetSpecial(SpecialPowerType type, int rank) {
  CheckIndex(Ordinal(type), kPowerSlots);
  specials_[Ordinal(type)] = rank;
}

int ResearchData::AddSpecial(int subjectId, int addCnt) {
  const PowerData* power = PowerOfSubject(subjectId);
  if (!power) return 0;
  // Rank 4 plus 3 with a maximum of 5 gives 5. The direct index is valid, as finding the power has
  // proved that the subject exists.
  const int rank = std::max(0, std::min(GetSpecial(power->type) + addCnt, Data::Subject[subjectId].maxStars));
  SetSpecial(power->type, rank);
  // Sent after the rank is stored, so a receiver that reads it gets the new one, and sent even if
  // the rank did not change.
  EventManager::Send(SpecialRankedUpEvent{id, power->type, rank});
  return rank;
}

SubjectData* ResearchData::GetSubjectByType(SpecialPowerType powerType) const {
  const PowerData* power = Data::Power.FindFirst([&](const PowerData& row) { return row.type == powerType; });
  if (!power) return nullptr;
  for (const int subjectId : Items(subjectIds)) {
    // Rows are compared by address, so among power rows of one type the first alone can match.
    if (PowerOfSubject(subjectId) == power) return Data::Subject.Find(subjectId);
  }
  return nullptr;
}

int ResearchData::GetPowerRatio(int subjectId) const {
  const SubjectData* subject = Data::Subject.Find(subjectId);
  if (!subject) return 0;
  return Graph::Easing(subject->firstPowerRatio, subject->lastPowerRatio, subject->maxStars,
                       GetSpecial(subject->powerId), 0);
}

int ResearchData::GetSpecialStars() const {
  int stars = 0;
  int most = 0;
  for (const int subjectId : Items(subjectIds)) {
    const SubjectData* subject = Data::Subject.Find(subjectId);
    if (!subject) continue;
    stars += GetSpecial(subject->powerId);
    most += subject->maxStars;
  }
  // The stars owned go in the high half and the most attainable in the low half.
  return BitUtil::Join(static_cast<int16_t>(stars), static_cast<int16_t>(most));
}

// Stars 2 and 3 for the first two subjects pack into 2 + 3 * 16 = 50. A subject without a power
// leaves its bits at 0.
int ResearchData::EncodeSpecialStars() const {
  int packed = 0;
  for (int index = 0; index < std::ssize(Items(subjectIds)); ++index) {
    if (const PowerData* power = PowerOfSubject(subjectIds[index]))
      packed |= GetSpecial(power->type) << StarShift(index);
  }
  return packed;
}

// Undoes EncodeSpecialStars: from 50, shifts of 0 and 4 with the mask give back 2 and 3. A
// negative value leaves the ranks as they are.
void ResearchData::DecodeSpecialStars(int value) {
  if (value < 0) return;
  for (int index = 0; index < std::ssize(Items(subjectIds)); ++index) {
    if (const PowerData* power = PowerOfSubject(subjectIds[index]))
      SetSpecial(power->type, value >> StarShift(index) & kStarMask);
  }
}

// --- Saving

void ResearchData::Serialize(OutputStream& stream) const {
  BaseData::Serialize(stream);
  StreamUtil::WriteInt(stream, ResearchCnt);
  StreamUtil::WriteInt(stream, EncodeSpecialStars());
  // An unchanged name follows the table, should that change.
  StreamUtil::WriteString(stream, Name == OriginalName() ? nullptr : Name);
  for (const int total : {DailySales, YearlySales, TotalSales, DailyPoint, YearlyPoint, TotalPoint})
    StreamUtil::WriteInt(stream, total);
}

void ResearchData::Deserialize(InputStream& stream) {
  BaseData::Deserialize(stream);
  ResearchCnt = StreamUtil::ReadInt(stream);
  DecodeSpecialStars(StreamUtil::ReadInt(stream));
  Name = StreamUtil::ReadString(stream);
  if (Name.IsNull()) Name = OriginalName();
  // These must be read in the order Serialize writes them, or the totals swap places.
  for (int* total : {&DailySales, &YearlySales, &TotalSales, &DailyPoint, &YearlyPoint, &TotalPoint})
    *total = StreamUtil::ReadInt(stream);
}

}  // namespace merrow
