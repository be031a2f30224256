#pragma once

#include "park/util/Merrow.h"

// Earning the park's stars, and the collection that is left to complete after the last.
namespace merrow {

class RankData;

inline constexpr int kTopRank = 5;

// How far the park is with one condition of a rank.
struct RankGoal {
  enum class Kind { Count, Money, Completion };

  Kind kind = Kind::Count;
  int64_t target = 0;  // Money is in yen, and completion in percent.
  int64_t value = 0;
  bool isMet = false;
  int found = 0, total = 0;  // The items behind a completion.
};

List<RankGoal> MeasureRankGoals(const RankData& rank);
// The completion goals' percentages, averaged over all the goals.
int CompleteRatio(const List<RankGoal>& goals);

// Gives the current rank's reward, raises the rank and stocks its facilities. The caller checks the goals.
void RaiseRank();
// The pieces that come with the rank just reached.
void AddRankStocks();

}  // namespace merrow
