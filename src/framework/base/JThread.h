#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <functional>

#include "framework/base/Exception.h"
#include "framework/base/JObject.h"

namespace velmo {

// Work for a JThread.
class JRunnable {
 public:
  virtual ~JRunnable() = default;
  virtual void Run() = 0;
};

// Ends a thread at termination. It derives from nothing, so that it passes every handler of failures.
struct ThreadAbort {};

VELMO_EXCEPTION(ThreadInterruptedException, Exception);
VELMO_EXCEPTION(ThreadStateException, Exception);

// A thread: `auto worker = New<JThread>([self = Ref(this)] { self->Load(); }); worker->Start();`
//
// A started thread runs on whether or not its JThread is kept, and lets go of its body when it ends. A failure that
// escapes the body, other than an interruption, goes to ReportSwallowed.
class JThread : public JObject {
 public:
  static constexpr int NORM_PRIORITY = 0;
  static constexpr int MAX_PRIORITY = 1;
  static constexpr int MIN_PRIORITY = 2;

  // Set at termination: from then on every Sleep, on any thread, throws ThreadAbort.
  static inline std::atomic<bool> abort_ = false;

  // Stands for no thread.
  JThread();
  explicit JThread(std::function<void()> body);
  // Keeps the target alive until its Run has ended.
  template <std::derived_from<JRunnable> Target>
  explicit JThread(Ref<Target> target) : JThread([target] { static_cast<JRunnable&>(*target).Run(); }) {}
  template <std::derived_from<JRunnable> Target>
  explicit JThread(Target* target) : JThread(Ref<Target>(target)) {}

  // A second start is a ThreadStateException.
  void Start();
  // The thread's present or next Sleep ends with ThreadInterruptedException.
  void Interrupt();
  // Waits until a started thread has ended.
  void Join();
  bool IsAlive() const;
  int GetPriority() const { return priority_; }
  void SetPriority(int newPriority);

  // Whether both stand for one thread.
  bool Equals(const Object* obj) const override;
  friend bool operator==(const JThread& a, const JThread& b) { return a.Equals(&b); }

  // The only way to sleep. The low 32 bits count; 0 gives up the time slice.
  static void Sleep(int64_t millis);
  static void Yield();
  static Ref<JThread> CurrentThread();
  static bool IsCurrentThread(const Ref<JThread>& thread);

  // Waits for every other started thread. Once `abort_` is set, their sleeps are cut short.
  static void JoinAll();
  // Sets `abort_` and joins. It also runs when the process exits.
  static void AbortAndJoinAll();

 private:
  class Native;
  struct Registry;

  Ref<Native> thread_;
  int priority_ = NORM_PRIORITY;
};

}  // namespace velmo
