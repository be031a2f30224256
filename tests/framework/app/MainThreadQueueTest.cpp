/*
 * Checks how worker threads hand tasks to the main thread, which here is the test's own thread and
 * runs them only while it waits or calls ExecuteUIMethods.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "framework/app/IApplication.h"
#include "framework/base/JThread.h"

namespace velmo {
namespace {

// There is no application in these tests.

TEST(MainThreadQueueTest, AWorkerGetsResultsAndFailuresInOrder) {
  List<int> ran;
  std::atomic<bool> done = false;
  const auto worker = New<JThread>([&] {
    EXPECT_FALSE(IApplication::CheckUiThread());
    IApplication::RunOnUiThread([&] { ran.Add(1); }, false);
    // A count of 1 shows that the task queued just before, without waiting for it, has already
    // run.
    EXPECT_EQ(IApplication::RunOnUiThread([&] { return IApplication::CheckUiThread() ? ran.Count() : -1; }), 1);
    EXPECT_THROW(IApplication::RunOnUiThread([&] { return ran[5]; }), IndexOutOfRangeException);
    done = true;
  });
  worker->Start();
  // The worker blocks until its tasks are served, so joining it without this wait would hang. The
  // timeout of 0 does not end the wait at once.
  EXPECT_TRUE(IApplication::Wait([&] { return done.load(); }, 1, 0));
  worker->Join();
  EXPECT_FALSE(IApplication::IsWaiting());
}

TEST(MainThreadQueueTest, AnAbortedWaiterTakesItsTaskBack) {
  bool ran = false;
  New<JThread>([&] { IApplication::RunOnUiThread([&] { ran = true; }); })->Start();
  JThread::AbortAndJoinAll();
  // The flag is static and would otherwise stay set for the threads of later tests.
  JThread::abort_ = false;
  IApplication::ExecuteUIMethods();
  EXPECT_FALSE(ran);
}

TEST(MainThreadQueueTest, WaitGivesUpAfterItsTimeout) {
  EXPECT_FALSE(IApplication::Wait([] { return false; }, 1, 5));
}

}  // namespace
}  // namespace velmo
