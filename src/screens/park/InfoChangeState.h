#pragma once

#include "screens/park/GameState.h"
#include "ui/widgets/EffectSelect.h"

namespace merrow {

class SubFormReviewBarSub;

// Moves a key focus over the bars at the top of the screen, and opens what the focused item stands for.
class InfoChangeState : public GameState {
 public:
  explicit InfoChangeState(GameForm& form);

  bool IsStatusBarFocused() const { return Focused() == Command::StatusBar; }

  void Update() override;
  void Draw(Graphics& g) override;

 private:
  enum class Command { Feed, Promotion, StatusBar };

  Command Focused() const { return commands_[form_.infoFocus_]; }
  void MoveFocus();
  void TurnStatusBoard();
  void Select();

  EffectSelect effectSelect_;
  Ref<SubFormReviewBarSub> reviewBar_;
  List<Command> commands_;
};

}  // namespace merrow
