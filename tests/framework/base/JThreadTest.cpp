/*
 * Runs real threads to check starting, interrupting and aborting them, and the registry behind
 * CurrentThread. Results come back through atomics or are read after a join. An abort sets the
 * static abort_ flag and leaves it set, so tests that abort clear it through a guard; otherwise
 * later sleeps would throw.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "framework/base/JThread.h"
#include "framework/base/List.h"
#include "framework/base/ScopeGuard.h"

namespace velmo {
namespace {

// Longer than a test should take, so a sleep of this length is meant to end through an interrupt
// or an abort.
constexpr int kForEver = 600'000;

TEST(JThreadTest, RunsOnceAndLetsGoOfItsTarget) {
  struct Loader : Object, JRunnable {
    void Run() override { seen = JThread::CurrentThread(); }
    Ref<JThread> seen;
  };
  auto loader = New<Loader>();
  const auto thread = New<JThread>(loader);
  thread->Start();
  thread->Join();
  EXPECT_THROW(thread->Start(), ThreadStateException);
  // Inside Run, CurrentThread yields another object than the one started. The two are equal by
  // value, so threads must be compared through their targets and not by reference.
  EXPECT_NE(loader->seen, thread);
  EXPECT_TRUE(*loader->seen == *thread);
  EXPECT_FALSE(JThread::IsCurrentThread(thread));
  // The exchange gives up the test's own reference. The weak one is then empty only if the
  // finished thread has released its target too.
  const WeakRef<Loader> weak = std::exchange(loader, nullptr);
  EXPECT_FALSE(weak);
}

TEST(JThreadTest, InterruptEndsOneSleep) {
  std::atomic<int> interruptions = 0;
  JThread thread([&] {
    try {
      JThread::Sleep(kForEver);
    } catch (const ThreadInterruptedException&) {
      // A sleep that completes here proves the first one used up the interrupt. Were it still
      // pending, this call would throw and the count would stay 0.
      JThread::Sleep(1);
      ++interruptions;
    }
  });
  thread.Start();
  // This may run before the thread has reached its sleep, so an early interrupt has to be kept
  // until then.
  thread.Interrupt();
  thread.Join();
  EXPECT_EQ(interruptions, 1);
}

TEST(JThreadTest, AbortPassesHandlersAndCutsSleepsShort) {
  const ScopeGuard restore([] { JThread::abort_ = false; });
  std::atomic<int> unwound = 0;
  for (int i = 0; i < 3; ++i) {
    // No reference outlives this statement, so the running thread has to stay alive without one.
    // The captured counter remains valid because AbortAndJoinAll waits for the threads.
    New<JThread>([&] {
      const ScopeGuard count([&] { ++unwound; });
      try {
        // ThreadAbort must not derive from std::exception, or the handler below would swallow it
        // and the thread would run on.
        JThread::Sleep(kForEver);
      } catch (const std::exception&) {
      }
      ADD_FAILURE() << "ran on after the abort";
    })->Start();
  }
  JThread::Sleep(5);
  JThread::AbortAndJoinAll();
  EXPECT_EQ(unwound, 3);
  // The flag still stands after the join, so even a sleep of zero length on the calling thread
  // throws.
  EXPECT_THROW(JThread::Sleep(0), ThreadAbort);
}

// As when the game quits while a park is loading: the abort unwinds the load, whose guard waits again on its way out.
TEST(JThreadTest, AnAbortMetWhileUnwindingForOneDoesNotEndTheProcess) {
  const ScopeGuard restore([] { JThread::abort_ = false; });
  std::atomic<bool> aborted = false;
  const Ref<JThread> loader = New<JThread>([&] {
    try {
      // This guard sleeps while the stack is already unwinding for the abort. A second exception
      // leaving its destructor would call std::terminate, so that sleep must not throw.
      const ScopeGuard close([] { JThread::Sleep(1); });
      JThread::Sleep(kForEver);
    } catch (const ThreadAbort&) {
      aborted = true;
      throw;
    }
  });
  loader->Start();
  JThread::Sleep(5);
  JThread::AbortAndJoinAll();
  EXPECT_TRUE(aborted);
}

// Past 6 entries, a new thread's call drops those of the threads that have ended or sleep, and keeps the running ones.
TEST(JThreadTest, RegistryKeepsOnlyRunningThreads) {
  const Ref<JThread> main = JThread::CurrentThread();
  std::atomic<bool> asleep = false;
  Ref<JThread> beforeSleep, afterSleep;
  JThread sleeper([&] {
    beforeSleep = JThread::CurrentThread();
    try {
      asleep = true;
      JThread::Sleep(kForEver);
    } catch (const ThreadInterruptedException&) {
    }
    afterSleep = JThread::CurrentThread();
  });
  sleeper.Start();
  while (!asleep) JThread::Yield();
  // The flag is raised just before the sleep begins, so this pause gives the thread time to enter
  // it.
  JThread::Sleep(5);

  List<WeakRef<JThread>> entries;
  for (int i = 0; i < 10; ++i) {
    // The list has no lock. Joining each thread before the next one starts keeps the additions
    // apart.
    JThread thread([&] { entries.Add(JThread::CurrentThread()); });
    thread.Start();
    thread.Join();
  }
  // Ten threads exceed the six entries, so the first one's entry has been dropped, while no later
  // thread came to drop the last.
  EXPECT_FALSE(entries.First());
  EXPECT_TRUE(entries.Last());
  EXPECT_EQ(JThread::CurrentThread(), main);

  sleeper.Interrupt();
  sleeper.Join();
  // The sleeper lost its entry while it slept and got a new object on waking, which still equals
  // the old one by value.
  EXPECT_NE(afterSleep, beforeSleep);
  EXPECT_TRUE(*afterSleep == *beforeSleep);
}

}  // namespace
}  // namespace velmo
