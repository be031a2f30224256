#pragma once

#include "park/util/EnumData.h"
#include "park/util/Merrow.h"

// Researching a facility, in the order in which the screens go through it: choose a subject, pay and roll, count the
// research towards the next level, and settle the star.
namespace merrow {

class FacilityData;
class ResearchData;
class SubjectData;

// How one subject of a facility stands.
class SubjectEntry {
 public:
  // The facility level that opens the subject at each place of a research's list.
  static constexpr int unlockLevel[] = {1, 1, 2, 3, 4};

  SubjectEntry(const FacilityData& facility, int index, const SubjectData& data);

  // The power's name, or the level that would unlock it.
  String Name() const;

  int index_;
  const SubjectData* data_;
  bool isMax_;
  bool isLocked_;
  bool enable_;
};

// The subjects whose power is found, with the finished ones last.
List<SubjectEntry> ListSubjects(const FacilityData& facility);

// Costs are indexed by kind of point, from 0.
inline constexpr int kResearchPointKinds = 4;
constexpr PointType PointTypeOfCost(int kind) { return PointType{Ordinal(PointType::Point1) + kind}; }
Array<int> ResearchCosts(const ResearchData& research, const SubjectData& subject);
int TotalResearchCost(const ResearchData& research, const SubjectData& subject);
bool CanPayCost(const Array<int>& costs, int kind);
bool CanPayCosts(const Array<int>& costs);

// Takes the points, which a ticket does not replace, and answers whether the research earns a star.
bool StartResearch(const ResearchData& research, const SubjectData& subject, bool useTicket);

// Counts one more research, and answers the level that the facility has earned.
int BookResearch(ResearchData& research);

// The star that a success is about to give, as it is announced: at most the third.
int NextStar(const ResearchData& research, const SubjectData& subject);
// A star in the range power comes with pieces to build. Adds them to the stock and answers how many.
int GrantStarStock(const ResearchData& research, const SubjectData& subject);
// A failure pays its costs into the ticket gauge. Answers that amount.
int RefundFailedResearch(const ResearchData& research, const SubjectData& subject);

// Whether a level-up that has just been made brings the choice of a bonus.
bool EarnsMaxLevelBonus(const ResearchData& research);

}  // namespace merrow
