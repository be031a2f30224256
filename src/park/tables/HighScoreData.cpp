/*
 * Measures the park for the final score and turns the measures into points. UpdateValues stores a
 * fresh measure in each row, and GetCurrentPoint and GetCurrentScore work from that stored value,
 * so they don't follow the park until the next update. GetHighScoreRankData finds the title for a
 * total.
 */
#include "park/tables/HighScoreData.h"

#include "framework/data/StreamUtil.h"
#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/tables/HighScoreRankData.h"
#include "park/tables/SnsData.h"
#include "park/tables/WishData.h"
#include "park/util/StringArrayStream.h"

namespace merrow {

void HighScoreData::ReadColumns(StringArrayStream& cells) {
  name = cells.GetString();
  unit = cells.GetString();
  basicPoint = cells.GetInt();
  limitPoint = cells.GetInt();
  rate = cells.GetInt();
  topPoint = cells.GetInt();
  score = cells.GetInt();
  flag = cells.GetInt();
}

void HighScoreData::NewGame() { CurrentValue = -1; }

int HighScoreData::GetValue() const {
  const AppData& park = AppData::GetInstance();
  // The row's id picks the measure, so the table's ids must keep to the order of the enum; another
  // id gives -1.
  switch (ID{id}) {
    case ID::BEST_YEARLY_SALES:
      return static_cast<int>(park.GetBestYearlySales() / AppData::kSalesUnit);
    case ID::BEST_RANKING:
      return park.GetBestAnnualRankingRank();
    case ID::TOTAL_CUSTOMER_NUM:
      return static_cast<int>(park.GetTotalCustomersNum());
    case ID::REVIEW_NUM:
      return Data::Sns.CountIf(std::mem_fn(&SnsData::IsCompleted));
    case ID::WISH_NUM:
      return Data::Wish.CountIf(std::mem_fn(&WishData::IsCompleted));
  }
  return -1;
}

void HighScoreData::UpdateValues() {
  for (HighScoreData& item : Data::HighScore) item.CurrentValue = item.GetValue();
}

int HighScoreData::GetCurrentPoint() const {
  if (ID{id} != ID::BEST_RANKING) return CurrentValue;
  // A point for each rival left behind.
  const int rivals = Data::Rival.Length();
  // A better rank is a smaller number, so it is turned round: with 10 rivals, rank 1 gives 10,
  // rank 3 gives 8 and rank 11 gives 0.
  return std::clamp(rivals + 1 - CurrentValue, 0, rivals);
}

int HighScoreData::GetCurrentScore() const {
  int point = GetCurrentPoint() - basicPoint;
  if (limitPoint >= 0) point = std::min(point, limitPoint);
  // A point of 120 with `basicPoint` 20, `limitPoint` 80 and `rate` 50 goes to 100, 80, then 40.
  // The product is taken in 64 bits because it may not fit an int.
  return static_cast<int>(int64_t{point} * rate / 100);
}

HighScoreRankData* HighScoreData::GetHighScoreRankData(int score) {
  // Relies on rows in rising order: with terms 0, 100 and 300, a total of 150 gets the second.
  return Data::HighScoreRank.FindLast([&](const HighScoreRankData& title) { return title.rankTerm <= score; });
}

void HighScoreData::Serialize(OutputStream& stream) const {
  BaseData::Serialize(stream);
  StreamUtil::WriteInt(stream, CurrentValue);
}

void HighScoreData::Deserialize(InputStream& stream) {
  BaseData::Deserialize(stream);
  CurrentValue = StreamUtil::ReadInt(stream);
}

}  // namespace merrow
