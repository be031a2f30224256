#pragma once

#include "framework/app/LibraryFormBase.h"

namespace velmo {

// Asks the player to restart, where a game may not quit by itself. It never closes.
class GameoverForm : public LibraryFormBase {
 public:
  GameoverForm() : LibraryFormBase(FORMID_GAMEOVER) {}

  bool Init() override;
  void Draw(Graphics& g) override;
};

}  // namespace velmo
