/*
 * Steps scripted objects, and a scene that holds them, update by update until they report their
 * end. An object's script names its type only by id, so the type must be in the shared ScriptData
 * table first; the fixture fills that table and clears it after each test.
 */
#include <gtest/gtest.h>

#include "ui/forms/ScriptEx.h"

namespace merrow {
namespace {

using editor::ScriptEvent;
using editor::ScriptObject;
using editor::ScriptTypeData;

class ScriptTest : public testing::Test {
 protected:
  ~ScriptTest() override { editor::ScriptData::GetInstance().ScriptTypeData.Clear(); }

  static editor::Script ScriptTo(float x, const ScriptTypeData& type) {
    editor::ScriptData::GetInstance().ScriptTypeData.Set(editor::TYPE_ID{1}, type);
    return {.ScriptTypeId = editor::TYPE_ID{1}, .PosX = x};
  }
};

TEST_F(ScriptTest, AnObjectIsDoneWhenItHasArrivedSwungAndSpoken) {
  using Move = ScriptTypeData::MOVE_TYPE;
  // At speed 4 the object stands at 4, 8 and then 10, not 12, so it is done at counter 2. An
  // invisible object is done at counter 1 without having moved.
  const struct {
    ScriptTypeData type;
    float target;
    int doneAt;
    float endsAt;
  } cases[] = {
      {{.IsMove = true, .MoveSpeed = 4, .SpinNum = 0}, 10, 2, 10},
      {{.IsMove = true, .MoveSpeed = 4}, -10, 20, -10},  // It waits at the end for its swing.
      {{.IsMove = true, .MoveType = Move::OverFrames, .MaxFrame = 10, .SpinNum = 0}, 30, 10, 30},
      {{.SpinNum = 0, .IsShowFukidashi = true, .FrameNumFukidashi = 7}, 10, 7, 0},
      {{.IsVisible = false, .IsMove = true, .MoveSpeed = 1}, 10, 1, 0},
  };
  for (const auto& [type, target, doneAt, endsAt] : cases) {
    ScriptObject object(0, 0);
    object.SetScript(ScriptTo(target, type));
    // The limit of 100 turns an object that never finishes into a failed comparison instead of a
    // hang.
    int counter = 0;
    while (counter < 100 && !object.Update(counter, 100, 100)) ++counter;
    EXPECT_EQ(counter, doneAt);
    EXPECT_EQ(object.PosX, endsAt);
  }
}

TEST_F(ScriptTest, FramesWaitJumpAndEnd) {
  ScriptEx scene;
  scene.MaxFrameNum = 4;
  scene.scriptEvents_ = {ScriptEvent{.WaitFrame = 3, .EventIdEnd = 7}, std::nullopt, ScriptEvent{.EventId = 7},
                         std::nullopt};
  scene.scripts_.Add(0, {.PosX = 10, .HorizontalAlignment = editor::HorizontalAlignment::RIGHT});
  EXPECT_FALSE(scene.Update());
  scene.Init(100, 50);
  EXPECT_EQ(scene.allScriptObjects_[0]->PosX, 90);

  List<int> frames;
  while (frames.Count() < 20 && !scene.Update()) frames.Add(scene.FrameNum());
  // Frame 0 lasts its three updates, then its end event 7 jumps over frame 1 to frame 2, which
  // carries that id.
  EXPECT_EQ(frames, (List<int>{0, 0, 0, 2, 2, 3, 3}));
  EXPECT_FALSE(scene.Update());
}

}  // namespace
}  // namespace merrow
