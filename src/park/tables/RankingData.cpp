/*
 * Scores the park against its rivals for the annual ranking and works out its place. GetPoints
 * measures the park, draws the rivals' scores at random, weighs the categories into the overall
 * row and then counts places. The rivals' scores are not stored: the saved seed and the park's
 * saved points make the same draws come out again. Row ids serve as indexes into the scores, so
 * they must run from 0 without gaps.
 */
#include "park/tables/RankingData.h"

#include "framework/data/Graph.h"
#include "framework/data/StreamUtil.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/tables/Data.h"
#include "park/tables/RivalData.h"
#include "park/util/Lib.h"
#include "park/util/ParkUtil.h"
#include "park/util/Random.h"
#include "park/util/StringArrayStream.h"

namespace merrow {
namespace {

// The order must match the row ids of the ranking table, which are passed in as the category.
enum Category { kYearlyCustomers, kYearlySales, kYearlyPopularity };

constexpr int kTopRating = 100;
constexpr int kRatingEdging = -80;  // Only the strongest rivals come near the top score.
// Percent.
constexpr int kScoreSpread = 15;
constexpr int kCompetitorLowest = 95;
constexpr int kCompetitorSpread = 20;

int MeasurePark(int category) {
  const AppData& park = AppData::GetInstance();
  switch (category) {
    case kYearlyCustomers:
      return park.GetYearlyCustomersNum();
    case kYearlySales:
      return static_cast<int>(park.GetYearlySales() / AppData::kSalesUnit);
    case kYearlyPopularity:
      return park.GetYearlyPopularity();
    default:
      return 0;
  }
}

// A park far ahead of the field must not wrap round to the last place.
int Saturate(int64_t score) { return static_cast<int>(std::clamp<int64_t>(score, INT32_MIN, INT32_MAX)); }

int DrawRivalScore(const RivalData& rival, const RankingData& category) {
  int64_t score =
      Graph::Easing(category.bottomScore, category.topScore, kTopRating, rival.rating[category.id], kRatingEdging);
  score = score * ParkUtil::GetRandomRate(kScoreSpread) / 100;
  if (rival.Check(RivalData::FLAG_COMPETITOR)) {
    // The bottom score keeps the cap from collapsing while the park's own score is low. With a
    // benchmark of 1000 and a draw of 5, the cap is 1000 * 100 / 100 = 1000.
    const int64_t benchmark = std::max(category.myPoint, category.bottomScore);
    score = std::min(score, benchmark * (kCompetitorLowest + math::Random::Rand(kCompetitorSpread)) / 100);
  }
  return Saturate(score);
}

}  // namespace

void RankingData::ReadColumns(StringArrayStream& cells) {
  name = cells.GetString();
  unit = cells.GetString();
  weight = cells.GetInt();
  bottomScore = cells.GetInt();
  medianScore = cells.GetInt();
  topScore = cells.GetInt();
  weithtScore = cells.GetInt();
  flag = cells.GetInt();
}

void RankingData::NewGame() { myBest = -1; }

Array<Array<int>> RankingData::GetPoints(bool renew) {
  const int overall = Data::Ranking.Length() - 1;
  const int player = Data::Rival.Length();
  const Array<Array<int>> points = Lib::CreateIntDoubleArray(overall + 1, player + 1, 0);
  const List<RankingData*> categories = Data::Ranking.Where([&](const RankingData& row) { return row.id != overall; });

  const int64_t freshSeed = math::Random::GetSeed();
  int64_t& seed = S::Long(SAVEL_RANKING_SEED);
  // A saved seed of 0 means that no ranking has been drawn yet, so one is made even if not asked
  // for.
  renew = renew || seed == 0;
  if (renew) seed = freshSeed;
  math::Random::SetSeed(seed);

  for (RankingData* category : categories) {
    // Measured at renewal alone: competitors are capped by this value, so a new one would change
    // the repeated scores.
    if (renew) category->myPoint = MeasurePark(category->id);
    points[category->id][player] = category->myPoint;
  }
  // The order of rivals and categories decides which random number a score gets; changing it
  // alters rankings redrawn from a saved seed.
  for (const RivalData& rival : Data::Rival) {
    for (const RankingData* category : categories) points[category->id][rival.id] = DrawRivalScore(rival, *category);
  }
  for (int column = 0; column <= player; ++column) {
    int64_t sum = 0;
    // The park's column is summed too. Scores 100 and 50 with weights 2 and 1 give 250.
    for (const RankingData* category : categories) sum += int64_t{points[category->id][column]} * category->weight;
    points[overall][column] = Saturate(sum);
  }

  for (RankingData& row : Data::Ranking) {
    const Array<int>& scores = points[row.id];
    // Ties favour the park: against 90 and 80, its own 80 takes place 2.
    row.myPrize =
        1 + static_cast<int>(std::ranges::count_if(scores, [&](int score) { return score > scores[player]; }));
  }
  int& bestPlace = S::Int(SAVEI_BEST_ANNUAL_RANKING_RANK);
  // Must follow the loop above, which sets the overall place read here.
  bestPlace = std::min(bestPlace, GetLatestPrize());

  // Play must not go on from a sequence that repeats with every look at the list.
  if (!renew) math::Random::SetSeed(freshSeed);
  return points;
}

int RankingData::GetLatestPrize(int category) {
  const RankingData* row = Data::Ranking.Find(category < 0 ? Data::Ranking.Length() - 1 : category);
  // With 9 rivals, a missing row or one without a place gives 10.
  return row && row->myPrize != 0 ? row->myPrize : Data::Rival.Length() + 1;
}

void RankingData::Serialize(OutputStream& stream) const {
  BaseData::Serialize(stream);
  for (const int value : {myBest, myPoint, myPrize}) StreamUtil::WriteInt(stream, value);
}

void RankingData::Deserialize(InputStream& stream) {
  BaseData::Deserialize(stream);
  for (int* value : {&myBest, &myPoint, &myPrize}) *value = StreamUtil::ReadInt(stream);
}

}  // namespace merrow
