#include <gtest/gtest.h>

#include "framework/app/TaskController.h"
#include "framework/base/ByteArrayInputStream.h"
#include "framework/base/ByteArrayOutputStream.h"

namespace velmo::task {
namespace {

// A node that runs for so many frames, noting its number in each.
Ref<Task> Lasting(int number, int frames) { return New<Task>(Id(number), Array<int>{frames}); }

struct TaskControllerTest : testing::Test {
  std::string Frame(TaskController& controller) {
    trace.clear();
    controller.Update();
    return trace;
  }

  std::string trace;
  TaskController::DoTaskMethod step = [this](TaskController&, Task& task, bool& finish) {
    trace += std::to_string(task.Id);
    finish = task.Frame + 1 >= task[0];
  };
  TaskController tasks{step};
};

TEST_F(TaskControllerTest, ChildrenRunFirstAndOutliveTheirParentAlsoAfterASave) {
  tasks.Add(Lasting(1, 1));
  tasks.BeginChilds();
  tasks.Add(Lasting(2, 2));
  tasks.Add(Lasting(3, 1));
  tasks.EndChilds();
  tasks.Add(Lasting(4, 2));
  EXPECT_EQ(Frame(tasks), "21");

  ByteArrayOutputStream saved;
  tasks.Serialize(saved);
  ByteArrayInputStream stream(saved.ToByteArray());
  TaskController loaded(step);
  loaded.Deserialize(stream);
  EXPECT_EQ(Frame(loaded), "234");
  EXPECT_EQ(Frame(loaded), "4");
  EXPECT_TRUE(loaded.Empty());
}

TEST_F(TaskControllerTest, AStepThatMakesItsFirstChildRunsAgainAfterIt) {
  tasks.DoTask = [&](TaskController& controller, Task& task, bool& finish) {
    step(controller, task, finish);
    if (task.Id != 1 || task.Frame != 0) return;
    controller.BeginChilds();
    controller.Add(Lasting(2, 5));
    controller.EndChilds();
  };
  tasks.Add(Lasting(1, 9));
  EXPECT_EQ(Frame(tasks), "121");
}

TEST(TaskFrameCheckerTest, CutsFramesIntoPhases) {
  for (const auto& [frame, phase] : {std::pair{0, 'a'}, {9, 'a'}, {10, 'b'}, {29, 'b'}, {30, 'c'}, {31, '-'}}) {
    Task task;
    task.Frame = frame;
    TaskFrameChecker checker;
    checker.Start(task);
    EXPECT_EQ(checker.Check(10) ? 'a' : checker.Check(20) ? 'b' : checker.End(0) ? 'c' : '-', phase) << frame;
    EXPECT_EQ(checker.IsFinished(), frame >= 30) << frame;
  }
}

// A step may move its node's frame, to skip a phase or to repeat one: the phases of this step stay where they began,
// but whether the node is through them follows the frame as the step left it.
TEST(TaskFrameCheckerTest, IsFinishedFollowsAFrameThatTheStepMoves) {
  for (const auto& [movedTo, finished] : {std::pair{2, false}, {15, true}, {-1, false}}) {
    Task task;
    task.Frame = 5;
    TaskFrameChecker& checker = task.FrameChecker;
    checker.Start(task);
    EXPECT_TRUE(checker.Check(10));
    task.Frame = movedTo;
    EXPECT_FALSE(checker.Check(5)) << movedTo;  // Frames 10 to 14 of the step's own count.
    EXPECT_EQ(checker.IsFinished(), finished) << movedTo;
  }
}

}  // namespace
}  // namespace velmo::task
