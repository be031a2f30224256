/*
 * Loads the rows and tests their season flags against the park's season.
 */
#include "park/tables/ScatterData.h"

#include "park/state/AppData.h"
#include "park/util/StringArrayStream.h"

namespace merrow {

void ScatterData::ReadColumns(StringArrayStream& cells) {
  res = cells.GetInt();
  imgId = cells.GetInt();
  emotionId = cells.GetInt();
  emotionValue = cells.GetInt();
  emotionLifeTime = cells.GetInt();
  happinessValue = cells.GetInt();
  flag = cells.GetInt();
}

bool ScatterData::IsOutOfSeason() const {
  constexpr int kAllSeasons = FLAG_SPRING_ONLY | FLAG_SUMMER_ONLY | FLAG_AUTUMN_ONLY | FLAG_WINTER_ONLY;
  // In summer the mask keeps the other three flags; a row with just FLAG_SUMMER_ONLY has none of
  // them, so it is in season.
  return Check(kAllSeasons & ~Bit(AppData::GetInstance().GetSeason()));
}

}  // namespace merrow
