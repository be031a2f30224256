#pragma once

#include <functional>

#include "framework/base/JThread.h"

namespace velmo {

// The worker thread of a form, or of anything else that belongs to the main thread.
//
// The worker holds its owner while it runs, so that the owner's fields stay whole however the owner closes. When the
// work ends, the owner and whatever the work holds go to the frame keeper, and are let go of on the main thread at the
// end of a frame: a form that closed while its worker ran is never destroyed on the worker.
class FormWorker {
 public:
  // Starts `work` on a new thread with a JThread priority.
  void Start(Ref<Object> owner, std::function<void()> work, int priority = JThread::NORM_PRIORITY);
  // Whether the worker started last is still running. Main thread.
  bool IsRunning() const;
  // Waits until the worker started last has ended; at once when none runs. On the main thread it serves the
  // main-thread queue meanwhile, so that the steps that the worker hands over there still run, dialogs included. No
  // frame passes meanwhile, so an awaited worker must wait for nothing that only a frame brings: an answer given on a
  // form, an update handler, or a change of the current form made from the worker.
  void Await();

 private:
  Ref<JThread> thread_;
};

}  // namespace velmo
