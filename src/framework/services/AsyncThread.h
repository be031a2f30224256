#pragma once

#include <functional>
#include <memory>

#include "framework/base/String.h"
#include "platform/Plugin.h"

namespace velmo {

// Waits for work that the plug-in does beside the game.
class AsyncThread {
 public:
  using Start = std::function<std::shared_ptr<Plugin::Task>(Plugin&)>;

  AsyncThread() = delete;

  // The task's result; null without a device or a task. On the main thread this holds the frame.
  static String CallStatic(const Start& start);
};

}  // namespace velmo
