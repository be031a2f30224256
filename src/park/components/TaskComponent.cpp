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
  switch (id) {
    case ID_MOVE:
      return &Self::Move;
    case ID_REMOVE:
      return &Self::Remove;
    case ID_WAIT:
      return &Self::Wait;
    case ID_FUKIDASHI:
      return &Self::Fukidashi;
    case ID_ROUTE:
      return &Self::Route;
    case ID_QUEUE:
      return &Self::Queue;
    case ID_DIR:
      return &Self::Rotate;
    case ID_SEB:
      return &Self::Seb;
    case ID_IMG:
      return &Self::Img;
    case ID_RETURN_EXIT:
      return &Self::ReturnExit;
    case ID_TASK:
      return &Self::AddTask;
    case ID_PAY:
      return &Self::Pay;
    case ID_COURSE_ROUTE:
      return &Self::CourseRoute;
    case ID_GET_ON_VEHICLE:
      return &Self::GetOnVehicle;
    case ID_GET_OFF_VEHICLE:
      return &Self::GetOffVehicle;
    case ID_STAY:
      return &Self::Stay;
    case ID_EFFECT:
      return &Self::Effect;
    case ID_ALPHA:
      return &Self::Alpha;
    case ID_SCATTER:
      return &Self::Scatter;
    case ID_SHOW:
      return &Self::Show;
    case ID_DROP_OFF_RIDER:
      return &Self::DropOffRider;
    case ID_VISIT_ZONE:
      return &Self::VisitZone;
    case ID_FIREWORK:
      return &Self::Firework;
    case ID_TOUCH_WITH_GUEST:
      return &Self::TouchWithGuest;
    case ID_THROW_EMOTION_POINT:
      return &Self::ThrowEmotionPoint;
    case ID_TWEEN_MOVE:
      return &Self::TweenMove;
    case ID_JUMP:
      return &Self::Jump;
    case ID_TAKE_PHOTO:
      return &Self::TakePhoto;
    case ID_MESSAGE:
      return &Self::SendMessage;
    case ID_FADE_IN:
      return &Self::FadeIn;
    case ID_FADE_OUT:
      return &Self::FadeOut;
    case ID_DIG:
      return &Self::Dig;
    case ID_PLAY_ANIMATION:
      return &Self::PlayAnimation;
    case ID_CHARGE_SPAWNER:
      return &Self::ChargeSpawner;
    case ID_FLAG_ON:
      return &Self::FlagOn;
    case ID_FLAG_OFF:
      return &Self::FlagOff;
    case ID_SPIN:
      return &Self::Spin;
    default:
      return nullptr;
  }
}

CustomerComponent& TaskComponent::Customer() const { return Require<CustomerComponent>(); }

CharaData& TaskComponent::Chara() const { return Require<CharacterComponent>().GetCharaData(); }

void TaskComponent::SetAnimation(int sebId, Direction dir, int frame) {
  if (auto* animation = GetComponent<AnimationComponent>()) return animation->ChangeAnimation(sebId, dir, frame);
  auto& sprite = Require<SpriteComponent>();
  sprite.SetSeb(sebId == AnimationComponent::kKeep ? sprite.SebId() : sebId,
                frame == AnimationComponent::kKeep ? sprite.Frame() : frame);
}

void TaskComponent::SetImg(ImageSlotId id, int imgId) { Require<ImageSlotComponent>().SetImg(id, imgId); }

void TaskComponent::SetDir(Direction dir) {
  GetEntity().SetDir(dir);
  SetAnimation(AnimationComponent::kKeep, dir, AnimationComponent::kKeep);
}

void TaskComponent::SetAlpha(int alpha) { Require<SpriteComponent>().SetAlpha(alpha); }

void TaskComponent::SetFukidashi(BalloonFlags flag, int length, int delay, int rate) {
  constexpr int kCrowd = 200;
  // Percentages: a crowd shows fewer balloons, and more show while drawing has priority.
  constexpr int kPriorityRate = 20, kPriorityCrowdRate = 5;
  constexpr int kUsualRate = 10, kCrowdRate = 1;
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
  const ScopeGuard restore([&] { g.SetCurrentMeshManager(0); });
  PointF from = Position();
  for (const Ref<Task>& task : controller_->EnumerateTasks()) {
    if (task->Id != TaskId::ID_MOVE) break;
    const PointF to = PointAt(*task);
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
    y += kFontSize;
  }
}

void TaskComponent::Serialize(OutputStream& stream) const { controller_->Serialize(stream); }

void TaskComponent::Deserialize(InputStream& stream) {
  controller_ = New<EntityTask>();
  controller_->Deserialize(stream);
  controller_->SetDoTaskMethod([this](Task& task) { return DoTask(task); });
}

}  // namespace merrow
