#pragma once

#include "framework/services/LineupManager.h"
#include "park/util/Merrow.h"

namespace merrow {

// The game's line-up, which recommends one app at a time.
class MyLineup : public LineupManager {
 public:
  static MyLineup& GetInstance();

  using LineupManager::Start;
  void Start() { Start(1); }
};

}  // namespace merrow
