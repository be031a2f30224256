/*
 * Turns a rank's script conditions into goals that can be shown and averaged, and carries out the
 * promotion. Measuring reads AppData, while raising changes the rank and the facilities' stock.
 */
#include "park/rules/RankUp.h"

#include "framework/data/BitUtil.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/systems/ParkSystem.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/RankData.h"
#include "park/world/World.h"

namespace merrow {

namespace {

RankGoal Measure(const ScriptLine& line) {
  const AppData& park = AppData::GetInstance();
  TermProgress progress;
  const bool isMet = park.CheckTerm(line, progress);
  RankGoal goal{.target = park.GetTermTarget(line), .value = progress.value, .isMet = isMet};

  // The range test below relies on the completion conditions lying together in the enumeration.
  const ScriptCondition condition{line[0]};
  if (condition == ScriptCondition::Money || condition == ScriptCondition::BestDailySales) {
    goal.kind = RankGoal::Kind::Money;
    goal.target *= AppData::kMoneyUnit;
  } else if (condition >= ScriptCondition::FanRatio && condition <= ScriptCondition::MascotRatio) {
    // For these conditions the progress target packs two counts, which Split takes apart;
    // goal.target keeps the script's own.
    const auto [found, total] = BitUtil::Split(static_cast<int>(progress.target));
    goal.kind = RankGoal::Kind::Completion;
    goal.found = found;
    goal.total = total;
  }
  return goal;
}

}  // namespace

List<RankGoal> MeasureRankGoals(const RankData& rank) {
  List<RankGoal> goals;
  for (const ScriptLine& line : rank.termScript) goals.Add(Measure(line));
  return goals;
}

int CompleteRatio(const List<RankGoal>& goals) {
  int64_t sum = 0;
  for (const RankGoal& goal : goals) {
    // Other goals add nothing but still count in the divisor: completions of 80 and 100 beside one
    // money goal give 180 / 3 = 60.
    if (goal.kind == RankGoal::Kind::Completion) sum += goal.value;
  }
  return goals.IsEmpty() ? 0 : static_cast<int>(sum / goals.Count());
}

void RaiseRank() {
  AppData& park = AppData::GetInstance();
  // The reward is read before Rankup, while GetRank still gives the old rank.
  park.ExecuteScript(Data::Rank[park.GetRank()].rewardScript);
  park.GetWorld().GetSystem<ParkSystem>().Rankup();
  AddRankStocks();
}

void AddRankStocks() {
  // Rank 1 takes rankStocks[0] and rank 5 takes rankStocks[4]; rank 0 or anything above 5 stocks
  // nothing.
  const int index = S::Int(SAVEI_RANK) - 1;
  if (index < 0 || index >= kTopRank) return;
  for (FacilityData& facility : Data::Facility) facility.AddStock(facility.rankStocks[index]);
}

}  // namespace merrow
