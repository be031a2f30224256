#pragma once

#include <functional>

#include "framework/base/JThread.h"

namespace velmo {

// The worker thread of a form, or of anything else that belongs to the main thread.
//
// The worker holds its owner while it runs, so that the owner's fields stay whole however the owner closes. When the
// work ends, the owner and whatever the work holds go to the frame keeper, and are let go of on the main thread at the
// end of a frame: a form that closed while its worker ran is never destroyed on the worker.
//
// A form whose worker carries a reply that the services have already acted on lets the worker run on when it closes
// (`RunOnAfterClosing`): the frames go on, and the form's last step runs on the main thread once the reply is in. The
// game waits for such workers before it quits.
class FormWorker {
 public:
  FormWorker();
  ~FormWorker();
  FormWorker(const FormWorker&) = delete;
  FormWorker& operator=(const FormWorker&) = delete;

  // Starts `work` on a new thread with a JThread priority.
  void Start(Ref<Object> owner, std::function<void()> work, int priority = JThread::NORM_PRIORITY);
  // Whether the worker started last is still running. Main thread.
  bool IsRunning() const;
  // For a form that closes: lets the worker started last run on, and runs `afterwards` on the main thread through
  // its queue once the worker has ended, before the owner is let go of. At once when no worker runs; then on the
  // calling thread, as the form's Finish is. Nothing waits meanwhile.
  void RunOnAfterClosing(std::function<void()> afterwards = nullptr);
  // Waits until the worker started last has ended; at once when none runs. On the main thread it serves the
  // main-thread queue meanwhile, so that the steps that the worker hands over there still run, dialogs included. No
  // frame passes meanwhile, so an awaited worker must wait for nothing that only a frame brings: an answer given on a
  // form, an update handler, or a change of the current form made from the worker.
  void Await();

  // --- The workers that run on after their forms (any thread)

  // Whether one of them has yet to end, or its last step to run.
  static bool AnyRunningOn();
  // Waits until every one of them has ended and its last step has run, serving the main-thread queue, where those
  // steps run. No frame passes: this is for the end of the program. There is no limit of its own: a request gives
  // up by itself after its time-out.
  static void AwaitRunningOn();

 private:
  struct Ending;
  struct Job;

  Ref<JThread> thread_;
  // Of the worker started last. It holds nothing of the owner, which holds this worker.
  Ref<Ending> ending_;
};

}  // namespace velmo
