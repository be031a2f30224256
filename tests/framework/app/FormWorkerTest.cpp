#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "framework/app/FormWorker.h"
#include "framework/app/IApplication.h"
#include "framework/base/FrameKeeper.h"

namespace velmo {
namespace {

// There is no application in these tests: this thread is the main thread, and it ends the frames itself.

constexpr int64_t kPollMillis = 1, kPatienceMillis = 10'000;

// Tells on which thread it was destroyed.
struct Witness : Object {
  explicit Witness(std::atomic<std::thread::id>& diedOn) : diedOn(diedOn) {}
  ~Witness() override { diedOn = std::this_thread::get_id(); }
  std::atomic<std::thread::id>& diedOn;
};

bool EndFramesUntil(const std::function<bool()>& done) {
  return IApplication::Wait(
      [&] {
        FrameKeeper::Release();
        return done();
      },
      kPollMillis, kPatienceMillis);
}

TEST(FormWorkerTest, WhatOnlyTheWorkerStillHoldsDiesOnTheMainThread) {
  std::atomic<std::thread::id> ownerDiedOn, captureDiedOn;
  FormWorker worker;
  // Only the worker holds the owner and the capture.
  worker.Start(New<Witness>(ownerDiedOn), [held = New<Witness>(captureDiedOn)] { JThread::Sleep(kPollMillis); });
  worker.Await();
  EXPECT_FALSE(worker.IsRunning());

  EXPECT_TRUE(EndFramesUntil(
      [&] { return ownerDiedOn.load() != std::thread::id() && captureDiedOn.load() != std::thread::id(); }));
  EXPECT_EQ(ownerDiedOn.load(), std::this_thread::get_id());
  EXPECT_EQ(captureDiedOn.load(), std::this_thread::get_id());
}

TEST(FormWorkerTest, AwaitingServesTheStepsThatTheWorkerHandsToTheMainThread) {
  std::atomic<bool> ranOnMain = false, workerEnded = false;
  FormWorker worker;
  worker.Start(New<Object>(), [&] {
    ranOnMain = IApplication::RunOnUiThread([] { return IApplication::CheckUiThread(); });
    // A work that closes its own form awaits itself, and goes on at once.
    worker.Await();
    workerEnded = true;
  });
  worker.Await();
  EXPECT_TRUE(ranOnMain);
  EXPECT_TRUE(workerEnded);
  worker.Await();
}

}  // namespace
}  // namespace velmo
