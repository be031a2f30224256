/*
 * Works out what a seasonal event earns and hands it over. The constructor adds the happiness
 * bonus to the season points, eases that score into a bonus from the event's minimum towards its
 * maximum, and splits it by the venues' kinds of point. A screen can then ask for the points of a
 * partial score. The payout methods write to the save data, AppData and the event's own row, and
 * the rating is looked up from the score each time.
 */
#include "park/rules/SeasonEventOutcome.h"

#include <numeric>

#include "framework/data/Graph.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/tables/AppealData.h"
#include "park/tables/Data.h"
#include "park/tables/EmotionData.h"
#include "park/tables/EventData.h"
#include "park/tables/EventRewardData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/SeasonEventData.h"
#include "park/util/Define.h"

namespace merrow {

const EventRewardData& SeasonEventOutcome::TopRating() { return Data::EventReward[Data::EventReward.Length() - 1]; }

SeasonEventOutcome::Points SeasonEventOutcome::ShareBonus(int bonus, const Array<int>& venueIds) {
  constexpr int kVenueWeight = 100;
  Points weights{};
  for (const int id : venueIds) {
    const FacilityData* venue = Data::Facility.Find(id);
    // Group 1 goes to index 0. A venue that has no row, or a group outside 1 to 4, adds 25 to each
    // kind instead.
    if (venue && venue->emotionGroupId >= 1 && venue->emotionGroupId <= kPointTypes) {
      weights[venue->emotionGroupId - 1] += kVenueWeight;
    } else {
      for (int& weight : weights) weight += kVenueWeight / kPointTypes;
    }
  }
  // Without venues the weights would add up to 0 and the division below would fail, so the kinds
  // share alike.
  if (weights == Points{}) weights.fill(kVenueWeight);

  const int sum = std::accumulate(weights.begin(), weights.end(), 0);
  Points shares{};
  // Half the sum is added to round to the nearest: a bonus of 100 with weights 125, 25, 25, 25
  // gives 63, 13, 13, 13, which makes 102 in all.
  for (int i = 0; i < kPointTypes; ++i) shares[i] = (bonus * weights[i] + sum / 2) / sum;
  return shares;
}

SeasonEventOutcome::SeasonEventOutcome(SeasonEventData& event, int seasonPoints)
    : event_(event), seasonPoints_(seasonPoints), happyBonus_(SeasonEventData::GetHappinessBonus()) {
  constexpr int kBulge = 30;
  // Score() and TopScore() read the members set in the initializer list, so the bonus can be
  // worked out only after them.
  const int bonus = Graph::Easing(event.minBonusValue, event.maxBonusValue, TopScore(), Score(), kBulge);
  bonusPoints_ = ShareBonus(bonus, event.GetVenueIds(/*includeNotBuilt=*/false));
}

int SeasonEventOutcome::TopScore() const { return TopRating().RankTermValue(event_); }

const EventRewardData& SeasonEventOutcome::RatingAt(int score) const { return Require(event_.GetRewardData(score)); }

SeasonEventOutcome::Points SeasonEventOutcome::PointsAt(int score) const {
  Points points{};
  for (int i = 0; i < kPointTypes; ++i) {
    // The full score takes its share as it is, so a final score of 0 does not become the range of
    // the easing.
    const int share = score >= Score() ? bonusPoints_[i] : Graph::Easing(0, bonusPoints_[i], Score(), score, 0);
    points[i] = event_.effectPoints[i] + share;
  }
  return points;
}

void SeasonEventOutcome::RecordBestScore() const {
  S::Int(SAVEI_BEST_EVENT_RESULT) = std::max(S::Int(SAVEI_BEST_EVENT_RESULT), Score());
}

void SeasonEventOutcome::Pay() const {
  AppData& apdat = AppData::GetInstance();
  S::Int(SAVEI_POPULARITY) = std::min(apdat.GetPopularity() + event_.popularity, Define::MAX_PARK_POPULARITY);
  const Points points = PointsAt(Score());
  for (int i = 0; i < kPointTypes; ++i) apdat.AddPoint(PointType{i + 1}, points[i], /*includeTotal=*/false);

  const EventRewardData& rating = Rating();
  const int remark = Score() == 0     ? EventData::ID_EVENT_RESULT0
                     : rating.id == 0 ? EventData::ID_EVENT_RESULT1
                                      : EventData::ID_EVENT_RESULT2;
  const EmotionData* emotion = Data::Emotion.Find(event_.effectEmotionId);
  apdat.ExecEvent(remark, nullptr, Concat(emotion ? emotion->name : u"", "\t", Score(), "\t", rating.name));
  apdat.ExecuteScript(rating.rewardScript);
}

void SeasonEventOutcome::RecordRating() const {
  // The best is stored only when it is beaten, so reaching the top rating again does not run the
  // clear script again.
  if (const int reached = Rating().id; event_.myBest < reached) {
    event_.myBest = reached;
    if (reached >= TopRating().id) AppData::GetInstance().ExecuteScript(event_.clearScript);
  }
  AppData::DeleteNew(Data::Appeal);
  SeasonEventData::FindEvents();
}

}  // namespace merrow
