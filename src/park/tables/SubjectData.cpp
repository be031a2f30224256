/*
 * Loads research subjects and works out what the next star costs from the costs of the linked
 * power.
 */
#include "park/tables/SubjectData.h"

#include "park/tables/Data.h"
#include "park/tables/PowerData.h"
#include "park/util/Define.h"
#include "park/util/StringArrayStream.h"

namespace merrow {

void SubjectData::ReadColumns(StringArrayStream& cells) {
  powerId = cells.GetInt();
  maxStars = cells.GetInt();
  firstPowerRatio = cells.GetInt();
  lastPowerRatio = cells.GetInt();
  effectValues = cells.GetIntArray();
}

void SubjectData::NewGame() { state_ = STATE_UNFOUND; }

PowerData* SubjectData::GetPowerData() const { return Data::Power.Find(powerId); }

Array<int> SubjectData::CalcCosts(int count) const {
  constexpr float kGrowth = Define::RESEARCH_COST_RATE / 100.0f;
  // Cloned because the loop below overwrites the entries, and the power's own costs must stay as
  // loaded.
  const Array<int> costs = Require(GetPowerData()).costValue.Clone();
  for (int& cost : costs) {
    auto grown = static_cast<float>(cost);
    // Growth compounds per star and stops at MAX_COUNT, so 20 stars cost the same as 15.
    for (int star = 0; star < std::min(count, MAX_COUNT); ++star) grown *= kGrowth;
    // Rounded once, after all the growth, and then capped.
    cost = std::min(ToInt(grown + 0.5f), Define::MAX_RESEARCH_COST);
  }
  return costs;
}

}  // namespace merrow
