#pragma once

#include "screens/park/GameState.h"

namespace merrow {

// Ordinary play: the soft keys save and open the menu, and touches on the map go to the park's own buttons.
class MainState : public GameState {
 public:
  using GameState::GameState;

  void Update() override;
  void Draw(Graphics& g) override;
  void DynamicRender(Graphics& g) override;
  void OnTouchCamera(int type, int v, TouchEvent& e) override;

 protected:
  void OnInitializing() override;

 private:
  bool cameraDown_ = false;
};

}  // namespace merrow
