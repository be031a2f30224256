/*
 * Loads the conditions for rising from a park rank and counts how many of them the park meets now.
 */
#include "park/tables/RankData.h"

#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/util/Define.h"
#include "park/util/StringArrayStream.h"

namespace merrow {

void RankData::ReadColumns(StringArrayStream& cells) {
  reward = cells.GetInt();
  rewardScript = cells.GetIntDoubleArray();
  termScript = cells.GetIntDoubleArray();
  termTexts = cells.GetStringArray();
  talkIds = cells.GetIntArray();
}

int RankData::RankUpCount() {
  const AppData& park = AppData::GetInstance();
  if (park.GetRank() >= Define::MAX_RANK) return 0;
  const RankData* rank = Data::Rank.Find(park.GetRank());
  if (!rank || !rank->termScript) return 0;
  int count = 0;
  // Lines past CONDITION_NUM are ignored. CanRankUp wants that many to hold, so a rank with fewer
  // lines cannot be passed.
  for (int line = 0; line < std::min(CONDITION_NUM, rank->termScript.Length()); ++line)
    count += park.CheckTerm(rank->termScript[line]);
  return count;
}

}  // namespace merrow
