#pragma once

#include "screens/hud/SubFormSubMenu.h"

namespace merrow {

// The menu's second level: the children of the row that opens this screen. It closes with the screen that one of them
// opened.
class SubFormSubMenuSub : public SubFormSubMenu {
 public:
  enum class Result { Cancel = -1, Selected };

  // A MenuStates::State.
  static int GetMenuState();

  bool Init() override;
  bool Update() override;
  void Draw(Graphics& g) override;
  bool OnSelectedScrollList(int id) override;
  int GetMouseWheelOrientation() const override;

 private:
  void UpdateInfo();

  bool closeReq_ = false;
};

}  // namespace merrow
