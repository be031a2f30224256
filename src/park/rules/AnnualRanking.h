#pragma once

#include <functional>

#include "park/util/Merrow.h"

// The yearly contest against the rival parks.
namespace merrow {

class RivalData;

// How the park did in one row of the ranking table.
struct RankingResult {
  int points;
  int place;  // From 1.
  bool isNewRecord;
};

// Ranks the year and notes the best places. There is a result for each row of the table; the overall one is last.
List<RankingResult> HoldAnnualRanking();

// Runs the scripts of the prize that a place earns, if any, and between them has the money handed over.
void AwardRankingPrize(int place, const std::function<void(int money)>& handOver);

struct RankedPark {
  const RivalData* rival;  // Null for the player's park.
  List<int> points;        // By row of the ranking table.
};

// Every park as of the latest ranking, best first. The player's comes after the rivals that it ties with.
List<RankedPark> ListRankedParks();

}  // namespace merrow
