#pragma once

#include "park/tables/ResearchData.h"
#include "screens/research/SubFormResearchResult.h"
#include "ui/forms/FormUtil.h"

namespace merrow {

// Carries a paid research through: the count, the level-up, the star and the bonus of the last level, counting up the
// figures that each changes. It does nothing, and shows nothing, until it comes to the top.
class SubFormResearchResultSub : public SubFormResearchResult {
 public:
  SubFormResearchResultSub(int researchDataId, int subjectDataId, bool isPowerUp);

  bool Update() override;
  void Draw(Graphics& g) override;
  using SubFormResearchResult::OnTouch;
  bool OnTouch(Key::ID key) override;
  void OnTimeLineEvent(int eventId) override;
  void OnFinish() override;

 private:
  // A step that opens a screen is followed by one for its return (0) and one for the count-up (1).
  enum class Phase {
    Normal,
    LevelUpReady,
    LevelUp,
    LevelUp0,
    PowerUp,
    PowerUp0,
    PowerUp1,
    Bonus,
    Bonus0,
    Bonus1,
    Exit
  };

  void FirstUpdate();
  Phase UpdatePhase();
  void LevelUp();
  bool OfferBonus();

  FacilityData& Facility() const;
  const ChipData& Chip() const;
  int GetPopularity() const;
  int GetUpkeep() const;
  Figures MeasureFigures() const;
  // Starts to move the figures that are shown to those of the facility. False when they are the same.
  bool StartCountUp(int delay = 0);
  // False once it has run out.
  bool CountUp();

  void OnDrawPlus(Graphics& g, int x, int y, PlusId id) override;
  void OnDrawGauge(Graphics& g, int basex, int basey) override;

  ResearchData* researchData_;
  int subjectId_;
  bool isPowerUp_;
  bool isFirstUpdated_ = false;
  Phase phase_ = Phase::Normal;
  int frameCnt_ = 0;
  int newLevel_ = 0;
  bool isLevelUp_ = false;
  Ref<Entity> goodsSlotEntity_;  // The shop that stands for a shopping or dining zone.
  ResearchData::Gauge gauge_{};  // Before this research.
  bool gaugeFixed_ = false;      // Its pip has been added.
  bool nextVisible_ = false;
  bool isTouchedNext_ = false;
  bool drawDisable_ = true;
  FormUtil::Fluctuation fluctuation_;
};

}  // namespace merrow
