#pragma once

#include "framework/services/NotifyManager.h"
#include "park/util/Merrow.h"

namespace merrow {

// The game's notifications: none are scheduled, and values that arrive are kept but not acted on.
class MyNotify : public NotifyManager {
 public:
  static MyNotify& GetInstance();

 protected:
  void OnNotify() override {}
  void OnReceiveValue() override {}
};

}  // namespace merrow
