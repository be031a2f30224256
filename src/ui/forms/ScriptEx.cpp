/*
 * Steps a scene frame by frame: Init builds an object for each script, and Update moves them,
 * tests whether the frame may end, then advances, jumps or finishes. `counter_` ties this
 * together: 0 marks a frame not yet entered, and Draw hands the same count to the objects. Init
 * must come before the first Update.
 */
#include "ui/forms/ScriptEx.h"

#include "ui/forms/SubFormEx.h"
#include "ui/widgets/View.h"

namespace merrow {

using editor::ScriptEvent;
using editor::ScriptObject;

void ScriptEx::Init(int canvasWidth, int canvasHeight) {
  InitFrame();
  CanvasWidth = canvasWidth;
  CanvasHeight = canvasHeight;
  for (const auto& [key, script] : scripts_) {
    const PointF place = ScriptObject::GetEndPos(script, CanvasWidth, CanvasHeight);
    allScriptObjects_.Set(key, New<ScriptObject>(place.X, place.Y))->SetScript(script);
  }
  frameNum_ = counter_ = 0;
}

void ScriptEx::GotoFirstFrame() {
  for (const auto& [key, object] : allScriptObjects_) {
    const PointF place = ScriptObject::GetEndPos(scripts_[key], CanvasWidth, CanvasHeight);
    object->PosX = place.X;
    object->PosY = place.Y;
  }
  // With the counter at 0, the next Update enters frame 1 and hands out its scripts.
  frameNum_ = 1;
  counter_ = 0;
}

bool ScriptEx::Update() {
  if (CanvasWidth == -1 || frameNum_ >= MaxFrameNum) return false;
  // Frame 0 is left out because Init has already run InitFrame and set its scripts.
  if (counter_ == 0 && frameNum_ > 0) EnterFrame();

  bool ready = counter_ != 0 && !IsScreenBusy();
  // `&=` does not short-circuit, so the objects keep moving while the screen is busy.
  ready &= UpdateObjects();
  const ScriptEvent event = scriptEvents_[frameNum_].value_or(ScriptEvent());
  // With a WaitFrame of 3 the counter is tested at 0, 1, 2 and 3, so the frame lasts at least four
  // updates; with 0 it lasts two, as a count of 0 is refused above.
  ready &= counter_ >= event.WaitFrame && (!event.IsWaitForClick || View::IsPointerUp());
  ++counter_;
  if (!ready) return false;

  if (event.EventIdEnd != ScriptEvent::kNoJump) {
    JumpTo(event.EventIdEnd);
  } else if (++frameNum_ >= MaxFrameNum) {
    return true;
  }
  counter_ = 0;
  return false;
}

void ScriptEx::EnterFrame() {
  InitFrame();
  for (const auto& [key, object] : allScriptObjects_) {
    if (key != kFixedKey) object->SetScript(scripts_[key]);
  }
}

bool ScriptEx::IsScreenBusy() const {
  return subForm_ && (subForm_->IsRunningLayoutText() || (isWaitForStopFormTimeLine_ && subForm_->isPlayTimeLine_));
}

bool ScriptEx::UpdateObjects() {
  bool allDone = true;
  for (const auto& [key, object] : allScriptObjects_) allDone &= object->Update(counter_, CanvasWidth, CanvasHeight);
  return allDone;
}

// With an unknown label the frame runs again.
void ScriptEx::JumpTo(int eventId) {
  const int frame =
      scriptEvents_.FindIndex([eventId](const auto& event) { return event && event->EventId == eventId; });
  if (frame >= 0) frameNum_ = frame;
}

void ScriptEx::Draw(Graphics& g, float canvasX, float canvasY, int canvasWidth, int canvasHeight,
                    bool isEnableFukidashi) {
  CanvasWidth = canvasWidth;
  CanvasHeight = canvasHeight;
  for (const Ref<ScriptObject>& object : rootScriptObjects_)
    object->Draw(g, canvasX, canvasY, counter_, isEnableFukidashi);
}

}  // namespace merrow
