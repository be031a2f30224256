#include "framework/base/JThread.h"

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>

#include "framework/base/List.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace velmo {

// One lock guards the state of every thread; it is held only for moments.
struct JThread::Registry {
  // CurrentThread looks for entries to drop once it holds more than this.
  static constexpr int kMostUnpruned = 6;

  // Never destroyed, since threads use it until they are joined.
  static Registry& Get() {
    static auto* registry = new Registry;
    return *registry;
  }

  std::mutex lock;
  std::condition_variable threadEnded;
  List<Ref<Native>> unjoined;
  List<Ref<JThread>> threadBuffer_;
};

// A thread of the process, which any number of JThreads may stand for.
class JThread::Native : public Object {
 public:
  enum class State { Unstarted, Running, Sleeping, Ended };

  explicit Native(std::function<void()> work) : body(std::move(work)) {}

  // The calling thread. One that no JThread started is adopted on first use.
  static Native& Current() {
    if (!current_) {
      thread_local Adoption adoption;
      current_ = adoption.thread.Get();
    }
    return *current_;
  }

  // Joins the threads that have ended.
  static void Reap() {
    Registry& registry = Registry::Get();
    std::unique_lock lock(registry.lock);
    const auto hasEnded = [](const Ref<Native>& thread) { return thread->state == State::Ended; };
    const List<Ref<Native>> ended = registry.unjoined.Where(hasEnded);
    registry.unjoined.RemoveAll(hasEnded);
    lock.unlock();
    for (const Ref<Native>& thread : ended) thread->handle.join();
  }

  bool IsAlive() const { return state == State::Running || state == State::Sleeping; }

  // With the lock held.
  void ApplyPriority() const {
    if (priority && systemId != 0 && IsAlive()) Device::Current().SetThreadPriority(systemId, *priority);
  }

  void Main() {
    current_ = this;
    MarkRunning();
    try {
      body();
    } catch (const ThreadAbort&) {
      // Both this and an interruption are ways of asking a thread to end.
    } catch (const ThreadInterruptedException&) {
    } catch (const std::exception& error) {
      ReportSwallowed("JThread", error);
    }
    body = nullptr;
    // What the thread made and freed would otherwise stay in its heap, which the next thread may never fill.
    Platform::ReturnThreadHeap();
    MarkEnded();
  }

  std::function<void()> body;
  std::thread handle;
  std::condition_variable wakeUp;
  State state = State::Unstarted;
  bool interrupted = false;
  int systemId = 0;
  std::optional<Device::ThreadPriority> priority;

 private:
  struct Adoption {
    Adoption() { thread->MarkRunning(); }
    ~Adoption() {
      // The registry keeps the thread from here on, since exit handlers still ask which thread they are on.
      CurrentThread();
      thread->MarkEnded();
    }

    Ref<Native> thread = New<Native>(nullptr);
  };

  void MarkRunning() {
    std::lock_guard lock(Registry::Get().lock);
    state = State::Running;
    systemId = Device::CurrentThreadId();
    ApplyPriority();
  }

  void MarkEnded() {
    std::lock_guard lock(Registry::Get().lock);
    state = State::Ended;
    Registry::Get().threadEnded.notify_all();
  }

  static inline thread_local Native* current_ = nullptr;
};

JThread::JThread() = default;

JThread::JThread(std::function<void()> body) : thread_(New<Native>(std::move(body))) {}

void JThread::Start() {
  if (!thread_) return;
  Native::Reap();
  // Registered at the first start, so that it runs before the statics made until then are destroyed.
  [[maybe_unused]] static const int registered = std::atexit(AbortAndJoinAll);

  Registry& registry = Registry::Get();
  std::lock_guard lock(registry.lock);
  if (thread_->state != Native::State::Unstarted) throw ThreadStateException(u"The thread has been started before");
  thread_->handle = CallPlatform([&] { return std::thread(&Native::Main, thread_.Get()); });
  thread_->state = Native::State::Running;
  registry.unjoined.Add(thread_);
}

void JThread::Interrupt() {
  if (!thread_) return;
  std::lock_guard lock(Registry::Get().lock);
  thread_->interrupted = true;
  thread_->wakeUp.notify_all();
}

void JThread::Join() {
  const Ref<Native> thread = thread_;
  if (!thread || thread == &Native::Current()) return;
  std::unique_lock lock(Registry::Get().lock);
  Registry::Get().threadEnded.wait(lock, [&] { return !thread->IsAlive(); });
}

bool JThread::IsAlive() const {
  std::lock_guard lock(Registry::Get().lock);
  return thread_ && thread_->IsAlive();
}

void JThread::SetPriority(int newPriority) {
  using enum Device::ThreadPriority;
  static constexpr Device::ThreadPriority kByNumber[] = {Normal, Highest, Lowest};
  priority_ = newPriority;
  if (!thread_ || newPriority < NORM_PRIORITY || newPriority > MIN_PRIORITY) return;
  std::lock_guard lock(Registry::Get().lock);
  thread_->priority = kByNumber[newPriority];
  thread_->ApplyPriority();
}

bool JThread::Equals(const Object* obj) const {
  const auto* other = dynamic_cast<const JThread*>(obj);
  return other && other->thread_ == thread_;
}

void JThread::Sleep(int64_t millis) {
  const auto duration = Clock::Current().RealSleep(std::chrono::milliseconds(static_cast<int>(millis)));
  Native& self = Native::Current();
  if (duration.count() <= 0) Yield();

  std::unique_lock lock(Registry::Get().lock);
  if (duration.count() > 0) {
    self.state = Native::State::Sleeping;
    self.wakeUp.wait_for(lock, duration, [&] { return self.interrupted || abort_; });
    self.state = Native::State::Running;
  }
  if (abort_) throw ThreadAbort();
  if (std::exchange(self.interrupted, false)) throw ThreadInterruptedException(u"The thread was interrupted");
}

void JThread::Yield() { std::this_thread::yield(); }

Ref<JThread> JThread::CurrentThread() {
  Native* self = &Native::Current();
  std::lock_guard lock(Registry::Get().lock);
  List<Ref<JThread>>& known = Registry::Get().threadBuffer_;
  if (auto found = known.Find([&](const Ref<JThread>& entry) { return entry->thread_ == self; })) return found;

  // Only a thread that is running just now keeps its entry: a sleeper gets a new one, equal to the old, when it next
  // asks.
  if (known.Count() > Registry::kMostUnpruned) {
    known.RemoveAll([](const Ref<JThread>& entry) { return entry->thread_->state != Native::State::Running; });
  }
  const auto entry = New<JThread>();
  entry->thread_ = self;
  known.Add(entry);
  return entry;
}

bool JThread::IsCurrentThread(const Ref<JThread>& thread) { return thread && thread->thread_ == &Native::Current(); }

void JThread::JoinAll() {
  Registry& registry = Registry::Get();
  const Native* self = &Native::Current();
  std::unique_lock lock(registry.lock);
  for (const Ref<Native>& thread : registry.unjoined) thread->wakeUp.notify_all();
  registry.threadEnded.wait(lock, [&] {
    return !registry.unjoined.Any([&](const Ref<Native>& thread) { return thread != self && thread->IsAlive(); });
  });
  lock.unlock();
  Native::Reap();
}

void JThread::AbortAndJoinAll() {
  abort_ = true;
  JoinAll();
}

}  // namespace velmo
