#pragma once

#include "park/rules/AnnualRanking.h"
#include "screens/company/SubFormRanking.h"

namespace merrow {

// Reveals the park's places of the year, then opens the list of all parks and the prize. Making it ranks the year.
class SubFormRankingSub : public SubFormRanking {
 public:
  enum class Phase { Ranking, Wait, Exit };

  // Steps of the reveal: one an update, or four while the screen is held.
  static constexpr int TOTAL_SPAN = 180;

  SubFormRankingSub() : results_(HoldAnnualRanking()) {}

  bool Update() override;
  void Draw(Graphics& g) override;
  using SubFormRanking::OnTouch;
  bool OnTouch(Key::ID key) override;
  bool OnTouchEvent(TouchEvent& e) override;

 private:
  void FirstUpdate();
  void UpdateRanking();
  void RevealCategory(int index);
  void RevealOverall();
  void Conclude();

  const List<RankingResult> results_;
  Phase phase_ = Phase::Ranking;
  int phaseCnt_ = 0;
  int prevBgmId_ = -1;
  bool isFirstUpdated_ = false;
  bool isTouch_ = false;
};

}  // namespace merrow
