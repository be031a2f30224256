/*
 * Adds up the score table, keeps a total that beats the saved record, and finds the title row for
 * a total.
 */
#include "park/rules/FinalScore.h"

#include "park/rules/CompanyReport.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/tables/Data.h"
#include "park/tables/HighScoreData.h"
#include "park/tables/HighScoreRankData.h"

namespace merrow {

int SumFinalScore() {
  int total = 0;
  for (const HighScoreData& item : Data::HighScore) total += item.GetCurrentScore();
  return total;
}

void RecordFinalScore(int total) {
  AppData& apdat = AppData::GetInstance();
  // An equal total stops here too, so the park name saved with the earlier record stays.
  if (total <= apdat.GetHighScore()) return;
  apdat.SetHighScore(total);
  S::Text(SYSSAVES_HIGHSCORE_NAME) = CurrentParkName();
}

const HighScoreRankData& TitleForScore(int total) {
  const HighScoreRankData* title = HighScoreData::GetHighScoreRankData(total);
  return title ? *title : Data::HighScoreRank[0];
}

}  // namespace merrow
