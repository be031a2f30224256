/*
 * Starts a task and polls it on the main thread until it stops; a null result ends the wait too.
 */
#include "framework/services/AsyncThread.h"

#include "framework/services/Bridge.h"

namespace velmo {

String AsyncThread::CallStatic(const Start& start) {
  const auto task = bridge::Ask<std::shared_ptr<Plugin::Task>>(nullptr, start);
  if (!task) return nullptr;
  std::optional<String> result;
  while (!result) {
    bridge::Call([&](Plugin&) {
      if (!task->IsRunning()) result = bridge::FromPlugin(task->GetResult());
    });
  }
  return *result;
}

}  // namespace velmo
