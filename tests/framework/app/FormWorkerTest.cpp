#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "framework/app/FormWorker.h"
#include "framework/app/IApplication.h"
#include "framework/base/FrameKeeper.h"
#include "support/AppFixture.h"

namespace velmo {
namespace {

using namespace std::chrono_literals;

// There is no application in the first tests: this thread is the main thread, and it ends the frames itself.

constexpr int64_t kPollMillis = 1, kPatienceMillis = 10'000;
constexpr int kHeldFrames = 5;
constexpr int kAnswer = 7;

// Tells on which thread it was destroyed.
struct Witness : Object {
  explicit Witness(std::atomic<std::thread::id>& diedOn) : diedOn(diedOn) {}
  ~Witness() override { diedOn = std::this_thread::get_id(); }
  std::atomic<std::thread::id>& diedOn;
};

// A reply that the services hold back until the test lets it go; like a request that times out, it comes by itself
// after a while, so that a test whose wait would freeze fails instead of hanging.
class HeldReply {
 public:
  static constexpr auto kHoldLimit = 3s;

  void Release() { released_ = true; }
  bool IsReleased() const { return released_; }
  // On the worker.
  void Wait() const {
    const auto giveUp = std::chrono::steady_clock::now() + kHoldLimit;
    while (!released_ && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(1ms);
  }

 private:
  std::atomic<bool> released_ = false;
};

bool EndFramesUntil(const std::function<bool()>& done) {
  return IApplication::Wait(
      [&] {
        FrameKeeper::Release();
        return done();
      },
      kPollMillis, kPatienceMillis);
}

void EndFrames(int count) {
  for (int frame = 0; frame < count; ++frame) {
    IApplication::ExecuteUIMethods();
    FrameKeeper::Release();
  }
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

// The form closes while its reply is held: nothing waits, and once the reply is in, the form's last step runs once,
// on the main thread, with what the worker wrote, before the form is let go of.
TEST(FormWorkerTest, AClosedFormsWorkerRunsOnAndItsLastStepRunsOnceWhenTheReplyIsIn) {
  HeldReply reply;
  std::atomic<std::thread::id> ownerDiedOn;
  std::atomic<int> answer = 0;
  int steps = 0;
  bool stepOnMain = false, ownerAliveAtStep = false;
  int answerAtStep = 0;
  FormWorker worker;
  worker.Start(New<Witness>(ownerDiedOn), [&] {
    reply.Wait();
    answer = kAnswer;
  });

  worker.RunOnAfterClosing([&] {
    ++steps;
    stepOnMain = IApplication::CheckUiThread();
    ownerAliveAtStep = ownerDiedOn.load() == std::thread::id();
    answerAtStep = answer;
  });
  EXPECT_FALSE(reply.IsReleased()) << "the closing waited for the reply";
  EndFrames(kHeldFrames);
  EXPECT_EQ(steps, 0);
  EXPECT_TRUE(FormWorker::AnyRunningOn());

  reply.Release();
  EXPECT_TRUE(EndFramesUntil([&] { return ownerDiedOn.load() != std::thread::id(); }));
  EXPECT_EQ(steps, 1);
  EXPECT_TRUE(stepOnMain);
  EXPECT_TRUE(ownerAliveAtStep);
  EXPECT_EQ(answerAtStep, kAnswer);
  EXPECT_EQ(ownerDiedOn.load(), std::this_thread::get_id());
  EXPECT_FALSE(FormWorker::AnyRunningOn());
  EndFrames(kHeldFrames);
  EXPECT_EQ(steps, 1);
}

TEST(FormWorkerTest, AFormClosedAfterItsWorkerEndedTakesItsLastStepAtOnce) {
  int steps = 0;
  FormWorker idle;
  idle.RunOnAfterClosing([&] { ++steps; });
  EXPECT_EQ(steps, 1);

  FormWorker ended;
  ended.Start(New<Object>(), [] {});
  ended.Await();
  ended.RunOnAfterClosing([&] { ++steps; });
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(FormWorker::AnyRunningOn());
  EndFrames(1);
}

// --- Quitting while a closed form's reply is held

// A form whose worker waits for a reply, and which lets the worker run on when it closes.
class AskingForm : public FormBase {
 public:
  explicit AskingForm(HeldReply& reply) : FormBase(0), reply_(reply) {}

  void Ask() {
    worker_.Start(this, [this] {
      reply_.Wait();
      answer_ = kAnswer;
    });
  }
  bool Finish() override {
    worker_.RunOnAfterClosing([this] { appliedAnswers.Add(answer_); });
    return true;
  }

  // Main thread.
  List<int> appliedAnswers;

 private:
  HeldReply& reply_;
  std::atomic<int> answer_ = 0;
  FormWorker worker_;
};

class FormWorkerQuitTest : public AppFixture {
 protected:
  // Opens the asking form over the first, and sends its question.
  Ref<AskingForm> Ask() {
    const auto asking = New<AskingForm>(reply);
    forms->Push(asking);
    Step();
    asking->Ask();
    return asking;
  }

  HeldReply reply;
};

TEST_F(FormWorkerQuitTest, AnEmptiedStackQuitsOnlyOnceTheClosedFormsReplyIsIn) {
  const Ref<AskingForm> asking = Ask();
  forms->RemoveAllForms();
  const int before = IApplication::TotalFrames();
  Step(kHeldFrames);
  EXPECT_EQ(forms->GetFormsNum(), 0);
  EXPECT_EQ(IApplication::TotalFrames() - before, kHeldFrames);
  EXPECT_FALSE(IApplication::IsTermination());
  EXPECT_TRUE(asking->appliedAnswers.IsEmpty());

  reply.Release();
  StepUntil([] { return IApplication::IsTermination(); });
  EXPECT_EQ(asking->appliedAnswers, List<int>{kAnswer});
}

TEST_F(FormWorkerQuitTest, ClosingTheWindowWaitsForTheClosedFormsReply) {
  const Ref<AskingForm> asking = Ask();
  forms->Pop(asking);
  Step(kHeldFrames);
  ASSERT_FALSE(forms->Forms().Contains(asking));
  EXPECT_TRUE(asking->appliedAnswers.IsEmpty());

  // The reply comes only once the quitting waits for it, so that a quit which did not wait would miss it.
  std::thread services([&] {
    const auto giveUp = std::chrono::steady_clock::now() + HeldReply::kHoldLimit;
    while (!IApplication::IsWaiting() && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(1ms);
    reply.Release();
  });
  Quit();
  services.join();
  EXPECT_EQ(asking->appliedAnswers, List<int>{kAnswer});
}

}  // namespace
}  // namespace velmo
