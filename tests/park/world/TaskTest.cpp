/*
 * Checks the command queue of an entity: the order in which one Update runs tasks, what a handler
 * may do to its own queue, how a task's frames divide into segments, what a save keeps, and tasks
 * crossing threads. A handler returns true to finish its task, and the next one then runs in the
 * same Update; false keeps the task for the next step.
 */
#include <thread>

#include "park/world/BareWorld.h"
#include "park/world/EntityTask.h"

namespace merrow {
namespace {

using enum TaskId;
using TaskTest = BareWorld;

TEST_F(TaskTest, ChildrenRunFirstAndFinishedCommandsCostNoStep) {
  std::string log;
  EntityTask queue;
  queue.SetDoTaskMethod([&](Task& task) {
    log += std::to_string(task[0]);
    // Payments return before the Count check, or each would add children of its own without end.
    if (task.Id == ID_PAY) return true;
    if (task.Count == 0) {
      queue.BeginChildren();
      queue.AddPay(7);
      queue.AddPay(8);
      queue.EndChildren();
    }
    // Frame is 0 on a task's first run. The wait of 0 ends at once; the wait of 1 adds its
    // children, stays, and ends in the second Update after they have run, which logs 781 again.
    return task.Frame == task[0];
  });
  queue.AddWait(0);  // Replaced by its children.
  queue.AddWait(1);  // Resumes after them.
  queue.Update();
  EXPECT_EQ(log, "0781");
  queue.Update();
  EXPECT_EQ(log, "0781781");
  EXPECT_EQ(queue.FirstId(), ID_EMPTY);
}

TEST_F(TaskTest, AHandlerMayClearItsQueueOrThrow) {
  EntityTask queue(Spawn(), [](Task&) -> bool { throw InvalidOperationException(); });
  queue.AddWait(5);
  queue.AddRemove();
  EXPECT_THROW(queue.Update(), InvalidOperationException);
  // A throwing handler leaves its task at the head of the queue, so the next Update runs it again.
  EXPECT_EQ(queue.FirstId(), ID_WAIT);

  queue.SetDoTaskMethod([&](Task& task) {
    queue.Clear();
    // The task is read after Clear has emptied the queue, so it must outlive its handler, and
    // returning true must not remove anything more.
    return task[0] == 5;
  });
  queue.Update();
  EXPECT_TRUE(queue.Empty());
}

TEST_F(TaskTest, TheTimelineIsLaidOutInSegments) {
  Task task;
  TaskFrameChecker& timeline = task.FrameChecker;
  const std::pair<int, std::array<bool, 4>> cases[] = {{0, {true, true, false, false}},
                                                       {1, {false, true, false, false}},
                                                       {11, {false, false, true, false}},
                                                       {12, {false, false, false, true}}};
  for (const auto& [frame, expected] : cases) {
    task.Frame = frame;
    timeline.Init(task);
    // Each Check takes the next segment, so the calls must run in order, as a braced list ensures.
    // Length 0 covers frame 0 alone, 2 covers frames 0 and 1, 10 covers 2 to 11, and frame 12 is
    // past the end.
    EXPECT_EQ((std::array{timeline.Check(0), timeline.Check(2), timeline.Check(10), timeline.IsFinished()}), expected);
  }
}

TEST_F(TaskTest, ASavedQueueKeepsItsArgumentsAndOnlyLiveEntities) {
  const Ref<Entity> owner = Spawn(), shop = Spawn(), demolished = Spawn();
  EntityTask queue(owner, nullptr);
  queue.AddMove(PointF(1, 2, 3), 4);
  queue.AddStay(shop);
  queue.AddStay(demolished);
  queue.BeginInsert(1);
  queue.AddRemove();
  // Lands at index 2, behind the inserted remove and ahead of both stays. The 64-bit argument is
  // listed as two, high half first: 3, 5.
  queue.AddFukidashi(int64_t{3} << 32 | 5, 6, 7);
  demolished->Destroy();
  ByteArrayOutputStream out;
  queue.Serialize(out);

  EntityTask loaded;
  ByteArrayInputStream in(out.ToByteArray());
  loaded.Deserialize(in);
  StreamUtil::ExecuteFinalDeserialize();
  EXPECT_EQ(loaded.ToString(),
            u"[0][ID_MOVE][1, 2, 3, 4, 0, 0, 0]\n[1][ID_REMOVE][]\n[2][ID_FUKIDASHI][3, 5, 6, 7]\n"
            u"[3][ID_STAY][0, 0, 0, 0]\n[4][ID_STAY][0, 0, 0, 0]\n");
  EXPECT_EQ(loaded.Search(ID_STAY)->Opt, shop);
  // The stay itself survives the save; only its link to the destroyed entity comes back null.
  EXPECT_EQ(loaded.Last()->Opt, nullptr);
  EXPECT_EQ(owner, &loaded.GetEntity());
}

// A task's block is kept by the thread that lets it go, for its next task; a loading worker makes tasks that the main
// thread lets go, and its own list must go with it when it ends.
TEST_F(TaskTest, TasksMayBeMadeAndLetGoOnDifferentThreads) {
  constexpr int kTasks = 1000;
  List<Ref<Task>> madeByWorker;
  std::thread([&] {
    for (int i = 0; i < kTasks; ++i) madeByWorker.Add(New<Task>(ID_WAIT, Array<int>{i}));
    // Let go on the worker, and left in its list as it ends.
    for (int i = 0; i < kTasks; ++i) New<Task>(ID_PAY, Array<int>{i});
  }).join();
  madeByWorker.Clear();

  List<Ref<Task>> madeHere;
  for (int i = 0; i < kTasks; ++i) madeHere.Add(New<Task>(ID_MOVE, Array<int>{i}));
  for (int i = 0; i < kTasks; ++i) {
    EXPECT_EQ(madeHere[i]->Id, ID_MOVE);
    EXPECT_EQ((*madeHere[i])[0], i);
    // These tasks may reuse blocks let go above, so id, argument and frame must all be set anew.
    EXPECT_EQ(madeHere[i]->Frame, -1);
  }
  std::thread([&] { madeHere.Clear(); }).join();
}

}  // namespace
}  // namespace merrow
