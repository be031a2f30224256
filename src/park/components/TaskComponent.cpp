/*
 * Feeds the commands of an entity's queue to their routines and holds the helpers that those
 * routines share for looks, balloons and timing. The queue calls back into DoTask, which finds the
 * routine by the command's id and passes on its answer. That callback is tied to this component,
 * so it is set both when a new queue is made and after one is loaded. Debug options draw the
 * planned path and the list of commands.
 */
#include "park/components/TaskComponent.h"

#include "R/Charapart.h"
#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/graphics/Graphics.h"
#include "park/components/Animation.h"
#include "park/components/AnimationComponent.h"
#include "park/components/BalloonComponent.h"
#include "park/components/CharacterComponent.h"
#include "park/components/CustomerComponent.h"
#include "park/components/ImageSlotComponent.h"
#include "park/components/ImageSlotId.h"
#include "park/components/SpriteComponent.h"
#include "park/state/AppData.h"
#include "park/tables/CharaData.h"
#include "park/util/DebugOption.h"
#include "park/util/Random.h"
#include "park/world/Direction.h"
#include "park/world/EntityTask.h"
#include "park/world/Task.h"

namespace merrow {

void TaskComponent::OnAdded() {
  // A queue that already exists, such as one made by Deserialize, is kept with its commands.
  if (!controller_) controller_ = New<EntityTask>(&GetEntity(), [this](Task& task) { return DoTask(task); });
}

// A routine may destroy its own entity, after which the rest of the queue must not run.
bool TaskComponent::DoTask(Task& task) {
  if (!IsAttached()) return false;
  if (const DoEntityTask routine = GetTaskMethod(task.Id)) return (this->*routine)(task);
  if (Config::DEBUG) Log::Info(Concat(u"[TaskComponent] ", Ordinal(task.Id), u" is unknown."));
  return false;
}

TaskComponent::DoEntityTask TaskComponent::GetTaskMethod(TaskId id) {
  using enum TaskId;
  using Self = TaskComponent;
  struct Routine {
    TaskId id;
    DoEntityTask run;
  };
  // One a command, at the index of its id.
  static constexpr Routine kRoutines[] = {
      {ID_MOVE, &Self::Move},
      {ID_REMOVE, &Self::Remove},
      {ID_WAIT, &Self::Wait},
      {ID_FUKIDASHI, &Self::Fukidashi},
      {ID_ROUTE, &Self::Route},
      {ID_QUEUE, &Self::Queue},
      {ID_DIR, &Self::Rotate},
      {ID_SEB, &Self::Seb},
      {ID_IMG, &Self::Img},
      {ID_RETURN_EXIT, &Self::ReturnExit},
      {ID_TASK, &Self::AddTask},
      {ID_PAY, &Self::Pay},
      {ID_COURSE_ROUTE, &Self::CourseRoute},
      {ID_GET_ON_VEHICLE, &Self::GetOnVehicle},
      {ID_GET_OFF_VEHICLE, &Self::GetOffVehicle},
      {ID_STAY, &Self::Stay},
      {ID_EFFECT, &Self::Effect},
      {ID_ALPHA, &Self::Alpha},
      {ID_SCATTER, &Self::Scatter},
      {ID_SHOW, &Self::Show},
      {ID_DROP_OFF_RIDER, &Self::DropOffRider},
      {ID_VISIT_ZONE, &Self::VisitZone},
      {ID_FIREWORK, &Self::Firework},
      {ID_TOUCH_WITH_GUEST, &Self::TouchWithGuest},
      {ID_THROW_EMOTION_POINT, &Self::ThrowEmotionPoint},
      {ID_TWEEN_MOVE, &Self::TweenMove},
      {ID_JUMP, &Self::Jump},
      {ID_TAKE_PHOTO, &Self::TakePhoto},
      {ID_MESSAGE, &Self::SendMessage},
      {ID_FADE_IN, &Self::FadeIn},
      {ID_FADE_OUT, &Self::FadeOut},
      {ID_DIG, &Self::Dig},
      {ID_PLAY_ANIMATION, &Self::PlayAnimation},
      {ID_CHARGE_SPAWNER, &Self::ChargeSpawner},
      {ID_FLAG_ON, &Self::FlagOn},
      {ID_FLAG_OFF, &Self::FlagOff},
      {ID_SPIN, &Self::Spin},
  };
  // The lookup uses the id as an index, so a row out of order would run the wrong routine. This
  // stops the build instead; it does not notice ids missing at the end of the table.
  static_assert([] {
    for (int index = 0; index < std::ssize(kRoutines); ++index) {
      if (Ordinal(kRoutines[index].id) != index) return false;
    }
    return true;
  }());

  const int index = Ordinal(id);
  // An id outside the table gives null, which DoTask answers with false, so the command stays
  // unfinished.
  return index >= 0 && index < std::ssize(kRoutines) ? kRoutines[index].run : nullptr;
}

CustomerComponent& TaskComponent::Customer() const { return Require<CustomerComponent>(); }

CharaData& TaskComponent::Chara() const { return Require<CharacterComponent>().GetCharaData(); }

void TaskComponent::SetAnimation(int sebId, Direction dir, int frame) {
  // Without an animation the sheet and frame go straight to the sprite, and the direction has no
  // effect.
  if (auto* animation = GetComponent<AnimationComponent>()) return animation->ChangeAnimation(sebId, dir, frame);
  auto& sprite = Require<SpriteComponent>();
  // Keeping is resolved here by passing the sprite's present sheet or frame back to it.
  sprite.SetSeb(sebId == AnimationComponent::kKeep ? sprite.SebId() : sebId,
                frame == AnimationComponent::kKeep ? sprite.Frame() : frame);
}

void TaskComponent::SetImg(ImageSlotId id, int imgId) { Require<ImageSlotComponent>().SetImg(id, imgId); }

void TaskComponent::SetDir(Direction dir) {
  GetEntity().SetDir(dir);
  // The frame has to be named as kept, since its default of 0 would set the animation to its first
  // frame on a turn.
  SetAnimation(AnimationComponent::kKeep, dir, AnimationComponent::kKeep);
}

void TaskComponent::SetAlpha(int alpha) { Require<SpriteComponent>().SetAlpha(alpha); }

void TaskComponent::SetFukidashi(BalloonFlags flag, int length, int delay, int rate) {
  constexpr int kCrowd = 200;
  // Percentages: a crowd shows fewer balloons, and more show while drawing has priority.
  constexpr int kPriorityRate = 20, kPriorityCrowdRate = 5;
  constexpr int kUsualRate = 10, kCrowdRate = 1;
  // A rate given by the caller is used as it is. Otherwise 199 customers give 10 percent and 200
  // give 1, or 20 and 5 while drawing has priority.
  if (rate == kAutomaticRate) {
    const AppData& app = AppData::GetInstance();
    const bool crowded = app.GetCurrentCustomersNum() >= kCrowd;
    rate =
        app.IsPriorityDrawing() ? (crowded ? kPriorityCrowdRate : kPriorityRate) : (crowded ? kCrowdRate : kUsualRate);
  }
  if (Random::Hits(rate)) Require<BalloonComponent>().Show(flag, length, delay);
}

void TaskComponent::ShowHand() { SetGadget(R::Charapart::IMG_HAND); }

void TaskComponent::Pose(Task& task, int steps, Animation animation, int frame) {
  // Calls in a row lay their segments end to end: poses of 10 and 5 steps take up 15, so a routine
  // must make them in the same order at each step.
  if (task.FrameChecker.Check(steps)) SetSeb(animation, frame);
}

void TaskComponent::Face(Task& task, int steps, Direction dir) {
  if (task.FrameChecker.Check(steps)) SetDir(dir);
}

void TaskComponent::OnDynamicRender(Graphics& g) {
  if (DebugOption::ShowPath.Enabled()) DrawPath(g);
  if (DebugOption::ShowActionListOfCharas.Enabled()) DrawCommands(g);
}

void TaskComponent::DrawPath(Graphics& g) const {
  constexpr int kWidth = 2, kColor = Graphics::GetColorOfRGB(0, 255, 0, 64);
  g.SetCurrentMeshManager(1);
  // The mesh manager is shared with whatever is drawn next, so it is set back to 0 on leaving,
  // however the loop ends.
  const ScopeGuard restore([&] { g.SetCurrentMeshManager(0); });
  PointF from = Position();
  for (const Ref<Task>& task : controller_->EnumerateTasks()) {
    // Only the unbroken run of moves at the start is drawn: move, move, wait, move gives two
    // lines.
    if (task->Id != TaskId::ID_MOVE) break;
    const PointF to = PointAt(*task);
    // Height is taken off Y because the screen's Y grows downwards, so a point in the air is drawn
    // above its place on the ground.
    g.DrawLine(from.X, from.Y - from.H, to.X, to.Y - to.H, kWidth, kColor);
    from = to;
  }
}

void TaskComponent::DrawCommands(Graphics& g) const {
  constexpr int kFontSize = 5;
  g.PushFont(kFontSize);
  const ScopeGuard restore([&] { g.PopFont(); });
  float y = Y() - H();
  for (const String& line : controller_->ToString().Split(u'\n')) {
    g.DrawString(line, X(), y);
    // The font size doubles as the line height, so the lines are 5 apart, going down from the
    // entity's raised position.
    y += kFontSize;
  }
}

void TaskComponent::Serialize(OutputStream& stream) const { controller_->Serialize(stream); }

void TaskComponent::Deserialize(InputStream& stream) {
  controller_ = New<EntityTask>();
  controller_->Deserialize(stream);
  // A function cannot be saved with the queue, so the loaded one is given its callback here,
  // before its first update.
  controller_->SetDoTaskMethod([this](Task& task) { return DoTask(task); });
}

}  // namespace merrow
