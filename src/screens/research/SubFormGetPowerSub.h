#pragma once

#include "screens/research/SubFormGetPower.h"

namespace merrow {

class ResearchData;
class SubjectData;

// Settles a research's roll. Stock and gauge points are given as it opens, and the star as it closes.
class SubFormGetPowerSub : public SubFormGetPower {
 public:
  // The updates after which it can be closed in any case, and those for which a new ticket's count swells.
  static constexpr int TOTAL_SPAN = 150;
  static constexpr int GAUGE_SPAN_NUMSCALE = 20;

  SubFormGetPowerSub(int researchId, int subjectId, bool isSuccess);

  void OnFinish() override;

 private:
  enum class Phase { WAIT, FLUCTUATION, FIXED };

  void FirstUpdate() override { isSuccess_ ? Congratulate() : Console(); }
  void Congratulate();
  void Console();
  bool UpdateNext() override;
  void UpdateTicketGauge();
  bool IsNextKey(Key::ID key) const override;
  void OnDrawPlus(Graphics& g, int x, int y) override { fluctuation_.DrawPlus(g, x, y, 0); }

  ResearchData& researchData_;
  const SubjectData& subjectData_;
  int frameCnt_ = 0;
  Phase gaugePhase_ = Phase::WAIT;
  FormUtil::Fluctuation fluctuation_;
  FormUtil::Fluctuation::Change gaugeValues_{};  // As if the gauge never turned into tickets.
  int prevTicketNum_ = 0;
  int numScaleCount_ = 0;
};

}  // namespace merrow
