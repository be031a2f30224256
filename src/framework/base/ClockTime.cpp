/*
 * Keeps a clock that starts as the device's and, once set, is carried on by the plugin or, if that
 * declines, by a counter thread of its own. SetTime makes that choice and GetTime follows it.
 * UpdateServerTime starts a background thread that asks the server until the matter is settled,
 * pausing longer between tries. The flags are atomic, and the counter pointer is reached under
 * counterLock.
 */
#include "framework/base/ClockTime.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <mutex>

#include "framework/base/JSystem.h"
#include "framework/base/JThread.h"
#include "framework/base/Log.h"
#include "framework/base/ScopeGuard.h"
#include "framework/services/ConnectObject.h"
#include "framework/services/VelmoBase.h"
#include "framework/services/VelmoPlugin.h"

namespace velmo {
namespace {

// The last one repeats.
constexpr int kRetryWaitSeconds[] = {5, 15, 30, 60};

// Carries a set time forward on a thread of its own.
class ClockTimeCounter : public Object, public JRunnable {
 public:
  void SetTime(int64_t time, int precision) {
    // The time and the device reading it belongs to must change together; otherwise Advance could
    // add a stale interval to the new time.
    std::lock_guard lock(lock_);
    now_ = time;
    lastUpdateTime_ = JSystem::CurrentTimeMillis();
    precision_ = precision;
    // Only the first call starts the thread; later ones just move the time it carries on.
    if (!std::exchange(started_, true)) New<JThread>(this)->Start();
  }

  int64_t Now() const { return now_; }
  void Stop() { stop_ = true; }

  void Run() override {
    while (!stop_) {
      Advance();
      JThread::Sleep(precision_);
    }
  }

 private:
  // What a jump of the device's clock can add at most.
  static constexpr int64_t kLongestStepMillis = 1000;

  void Advance() {
    std::lock_guard lock(lock_);
    const int64_t systemTime = JSystem::CurrentTimeMillis();
    // From a last reading of 10000, a reading of 10250 adds 250. A device clock put back adds 0,
    // and one put an hour ahead adds 1000. The new reading is stored in each case, so a jump
    // counts once.
    now_ += std::clamp<int64_t>(systemTime - std::exchange(lastUpdateTime_, systemTime), 0, kLongestStepMillis);
  }

  std::mutex lock_;
  std::atomic<int64_t> now_ = 0;
  int64_t lastUpdateTime_ = 0;
  std::atomic<int> precision_ = 0;
  std::atomic<bool> stop_ = false;
  bool started_ = false;
};

std::atomic<bool> isSetTime = false;
std::atomic<bool> isServerConnection = true;
std::atomic<bool> isQuerying = false;
std::mutex counterLock;
Ref<ClockTimeCounter> counter;  // Null while the device keeps the time.

Ref<ClockTimeCounter> CurrentCounter() {
  std::lock_guard lock(counterLock);
  return counter;
}

// Answers whether the matter is settled: the time has been set, or the server has no time page.
bool AskServerOnce(VelmoBase& service) {
  const auto connection = service.ReadyConnection();
  // Disposes of the connection on every way out, exceptions included.
  const ScopeGuard close([&] { connection->Dispose(); });
  try {
    service.ConnectTime();
    return true;
  } catch (const Exception& error) {
    // Any failure but a 404 may pass, so the caller tries again.
    if (error.Message().IsNull() || !error.Message().Contains(u"404")) return false;
    Log::Info(Concat(u"time.php : ", error.Message()));
    isServerConnection = false;
    return true;
  }
}

void QueryServerTime() {
  // Lets a later UpdateServerTime start a new query, however this one ends.
  const ScopeGuard done([] { isQuerying = false; });
  VelmoBase& service = VelmoBase::GetInstance();
  // Waits 5, 15 and 30 seconds, then 60 each time, since the index stops at 3.
  for (size_t wait = 0; !AskServerOnce(service); wait = std::min(wait + 1, std::size(kRetryWaitSeconds) - 1)) {
    JThread::Sleep(kRetryWaitSeconds[wait] * 1000);
  }
}

}  // namespace

int64_t ClockTime::GetTime() {
  if (!isSetTime) return JSystem::CurrentTimeMillis();
  // The local Ref keeps the counter alive while it is read, even if Destroy drops the shared one
  // meanwhile.
  const Ref<ClockTimeCounter> running = CurrentCounter();
  return running ? running->Now() : VelmoPlugin::GetClockTime();
}

void ClockTime::SetTime(int64_t time, int precision) {
  if (!VelmoPlugin::SetClockTime(time, precision)) {
    std::lock_guard lock(counterLock);
    if (!counter) counter = New<ClockTimeCounter>();
    counter->SetTime(time, precision);
  }
  // Comes last, so that readers stay on the device's time until the new one is in place.
  isSetTime = true;
}

void ClockTime::UpdateServerTime() {
  // The exchange must be the last test: it claims the query, and an early return after it would
  // leave the flag raised.
  if (!isSetTime || !CurrentCounter() || isQuerying.exchange(true)) return;
  New<JThread>(QueryServerTime)->Start();
}

bool ClockTime::IsServerConnection() { return isServerConnection; }

void ClockTime::Destroy() {
  std::lock_guard lock(counterLock);
  // Only raises a flag; the thread leaves its loop after its current pause and is not waited for.
  if (counter) counter->Stop();
  counter = nullptr;
}

}  // namespace velmo
