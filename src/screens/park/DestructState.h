#pragma once

#include "screens/park/GameState.h"

namespace merrow {

class RemovalPlan;
class SubFormBottomBarSub;

// Removes what the cursor points at. The plan finds the target and takes it away; the state asks before a whole
// structure goes, and shows what would be cleared.
class DestructState : public GameState {
 public:
  explicit DestructState(GameForm& form);
  ~DestructState() override;

  void Update() override;
  void Draw(Graphics& g) override;
  void DynamicRender(Graphics& g) override;
  void Finish() override;
  int GetChipAlpha(const ChipData& chipData, const Location& location) override;

 protected:
  void OnInitializing() override;

 private:
  Location GetCursorLocation() const;
  bool IsReady() const;
  String GetName() const;
  String GetPopupText() const;

  void ShowDestroyConfirmDialog(std::function<void()> onYes);
  void OnDestructed();

  Ref<RemovalPlan> plan_;
  Ref<SubFormBottomBarSub> bottomBar_;
  int loopCounter_ = 0;
};

}  // namespace merrow
