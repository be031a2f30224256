/*
 * Lists what a facility can research and settles one attempt: its costs, its chance, the stock
 * that comes with a star and the points returned for a failure. The price, the next star and the
 * refund all derive from the stars a subject already has, so they must be asked for before that
 * number changes.
 */
#include "park/rules/Research.h"

#include <numeric>

#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/PowerData.h"
#include "park/tables/ResearchData.h"
#include "park/tables/SubjectData.h"
#include "park/util/Random.h"

namespace merrow {

namespace {

int UnlockLevelAt(int index) {
  CheckIndex(index, static_cast<int>(std::size(SubjectEntry::unlockLevel)));
  return SubjectEntry::unlockLevel[index];
}

int StarsOf(const FacilityData& facility, const SubjectData& subject) {
  const ResearchData* research = facility.GetResearchData();
  return research ? research->GetSpecial(subject.powerId) : 0;
}

}  // namespace

// enable_ is computed from the two flags before it, so these must also be declared before it in
// the class.
SubjectEntry::SubjectEntry(const FacilityData& facility, int index, const SubjectData& data)
    : index_(index),
      data_(&data),
      isMax_(StarsOf(facility, data) >= data.maxStars),
      isLocked_(facility.Level < UnlockLevelAt(index)),
      enable_(!isLocked_ && !isMax_) {}

String SubjectEntry::Name() const {
  return isLocked_ ? DialogData::Get(DialogData::ResearchDisable, 0, Concat(UnlockLevelAt(index_)))
                   : Data::Power[data_->powerId].name;
}

List<SubjectEntry> ListSubjects(const FacilityData& facility) {
  List<SubjectEntry> entries;
  const Array<int>& ids = Data::Research[facility.researchId].subjectIds;
  for (int index = 0; ids && index < ids.Length(); ++index) {
    const SubjectData& subject = Data::Subject[ids[index]];
    // The index counts subjects that are not found too, so each slot keeps its own unlock level
    // whichever others are hidden.
    if (Data::Power[subject.powerId].isFound()) entries.Add(SubjectEntry(facility, index, subject));
  }
  // False sorts before true, which puts finished subjects at the end.
  entries.SortBy([](const SubjectEntry& entry) { return entry.isMax_; });
  return entries;
}

Array<int> ResearchCosts(const ResearchData& research, const SubjectData& subject) {
  return subject.CalcCosts(research.GetSpecial(subject.powerId));
}

int TotalResearchCost(const ResearchData& research, const SubjectData& subject) {
  const Array<int> costs = ResearchCosts(research, subject);
  return std::accumulate(costs.begin(), costs.end(), 0);
}

bool CanPayCost(const Array<int>& costs, int kind) {
  return AppData::GetInstance().CheckPoint(PointTypeOfCost(kind), costs[kind]);
}

bool CanPayCosts(const Array<int>& costs) {
  for (int kind = 0; kind < costs.Length(); ++kind) {
    if (!CanPayCost(costs, kind)) return false;
  }
  return true;
}

bool StartResearch(const ResearchData& research, const SubjectData& subject, bool useTicket) {
  const Array<int> costs = ResearchCosts(research, subject);
  // The costs are taken whatever the outcome and without a check here, so the caller asks
  // CanPayCosts first.
  for (int kind = 0; kind < costs.Length(); ++kind) AppData::GetInstance().SubPoint(PointTypeOfCost(kind), costs[kind]);
  // A ticket turns a miss into a success, though the draw is still made.
  return math::Random::Hits(research.GetPowerRatio(subject.id)) || useTicket;
}

int BookResearch(ResearchData& research) {
  research.AddResearchCnt(1);
  return research.GetLevel();
}

int NextStar(const ResearchData& research, const SubjectData& subject) {
  constexpr int kMostAnnounced = 3;
  // One star leads to 2, and three stay at 3.
  return std::min(research.GetSpecial(subject.powerId) + 1, kMostAnnounced);
}

int GrantStarStock(const ResearchData& research, const SubjectData& subject) {
  if (Data::Power[subject.powerId].type != SpecialPowerType::Range) return 0;
  const int star = NextStar(research, subject);
  // Star 2 reads effectValues[1]; a star beyond the table gives no pieces.
  const int pieces = subject.effectValues && star <= subject.effectValues.Length() ? subject.effectValues[star - 1] : 0;
  if (pieces < 1) return 0;
  Data::Facility[research.facilityId].AddStock(pieces);
  return pieces;
}

int RefundFailedResearch(const ResearchData& research, const SubjectData& subject) {
  const int points = TotalResearchCost(research, subject);
  // All kinds are summed into one gauge: costs of 10, 20 and 5 add 35.
  AppData::GetInstance().AddResearchTicketGauge(points);
  return points;
}

bool EarnsMaxLevelBonus(const ResearchData& research) {
  // Once the ending flag is set there is no bonus, whatever the level.
  return !AppData::GetInstance().IsEndingFlagEnabled() &&
         Data::Facility[research.facilityId].Level >= research.maxLevel;
}

}  // namespace merrow
