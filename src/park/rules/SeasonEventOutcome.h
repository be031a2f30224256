#pragma once

#include <array>

#include "park/util/Merrow.h"

namespace merrow {

class EventRewardData;
class SeasonEventData;

// What a seasonal event has earned by the end of its day. The result screen counts it up, and pays it as it closes.
class SeasonEventOutcome {
 public:
  static constexpr int kPointTypes = 4;
  using Points = std::array<int, kPointTypes>;

  // The last row of the reward table.
  static const EventRewardData& TopRating();
  // Shares a bonus out by the kinds of point that the venues yield. Each share is rounded by itself.
  static Points ShareBonus(int bonus, const Array<int>& venueIds);

  // Reads today's happy guests and the venues that stand in the park.
  SeasonEventOutcome(SeasonEventData& event, int seasonPoints);

  int SeasonPoints() const { return seasonPoints_; }
  int HappyBonus() const { return happyBonus_; }
  int Score() const { return seasonPoints_ + happyBonus_; }
  // The score that the top rating needs.
  int TopScore() const;
  const EventRewardData& RatingAt(int score) const;
  const EventRewardData& Rating() const { return RatingAt(Score()); }
  // The points earned by a part of the score.
  Points PointsAt(int score) const;

  // The steps of the payout, in their order. The rating's own prize is handed over before the last.
  void RecordBestScore() const;
  void Pay() const;
  void RecordRating() const;

 private:
  SeasonEventData& event_;
  int seasonPoints_;
  int happyBonus_;
  Points bonusPoints_{};
};

}  // namespace merrow
