#pragma once

#include <optional>

#include "park/rules/SeasonEventOutcome.h"
#include "screens/events/SubFormEventResult.h"

namespace merrow {

// Counts up what a seasonal event has earned, and pays it when the player closes the screen. A held finger hurries it.
class SubFormEventResultSub : public SubFormEventResult {
 public:
  // In a debug build, `test` makes up a score near that of the top rating.
  SubFormEventResultSub(int eventId, bool test);

  using SubFormEventResult::OnTouch;
  bool OnTouch(Key::ID key) override;
  bool OnTouchEvent(TouchEvent& e) override;
  void OnFinish() override;

 private:
  enum class Phase { INIT, GAUGE, HAPPY, POPULARITY, EXIT };

  // An icon on its way out of the pot.
  struct Emotion {
    Emotion(int delay, int duration, int ofsX);

    int delay_, duration_;
    int ofsX_, ofsY_;  // Where it lands.
    int rotSpeed_;
    int radius_;  // The height of its arc.
  };

  void FirstUpdate() override;
  void MakeEmotions();
  void PickHappyCharas();

  void Advance() override;
  void Enter(Phase phase, int sound);
  void CountEmotions();
  void CountHappyBonus();
  void ShowVerdict();
  void UpdateGauge();
  void Exit();

  void OnDrawEmotions(Graphics& g, int basex, int basey) override;
  void OnDrawEffects(Graphics& g, int basex, int basey) override;
  void OnDrawHappyCharas(Graphics& g, int basex, int basey) override;

  SeasonEventData& eventData_;
  int potEmotion_;
  std::optional<SeasonEventOutcome> outcome_;  // From the first update on.
  int prevBgmId_ = -1;

  Phase phase_ = Phase::INIT;
  int frameCnt_ = 0;  // Within the phase.
  int gaugeSpan_ = 0;
  List<Emotion> emotions_;
  List<int> happyCharaIds_;
  SeasonEventOutcome::Points effectCnt_{};  // The age of each counter's sparkle; 0 is none.
  int rankUpCount_ = 0;                     // Steps left of the letter's drop.

  bool isTouch_ = false;
  bool isFixed_ = false;
  bool canExit_ = false;  // Only a touch that begins after the verdict closes the screen.
};

}  // namespace merrow
