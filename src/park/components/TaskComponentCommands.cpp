/*
 * Carries out the short commands that a task queue is made of, such as waiting, paying, fading,
 * showing balloons and loading a spawner. Arguments come by position from the task's ints, floats
 * or Opt, and a command returns true once it is over. Most end in the first call; the timed ones
 * compare task.Frame with a length, and some keep a value in an int slot between calls.
 */
#include <algorithm>

#include "framework/data/BitUtil.h"
#include "framework/data/Graph.h"
#include "park/components/AnimationComponent.h"
#include "park/components/BalloonComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/CustomerComponent.h"
#include "park/components/CustomerFlags.h"
#include "park/components/EffectType.h"
#include "park/components/ImageSlotComponent.h"
#include "park/components/ImageSlotId.h"
#include "park/components/SpawnerComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/components/TaskComponent.h"
#include "park/state/AppData.h"
#include "park/state/RecordType.h"
#include "park/systems/AreaSystem.h"
#include "park/tables/AreaData.h"
#include "park/tables/BalloonData.h"
#include "park/tables/Data.h"
#include "park/world/EntityFactory.h"
#include "park/world/EntityTask.h"
#include "park/world/EventManager.h"
#include "park/world/Task.h"
#include "park/world/World.h"

namespace merrow {

bool TaskComponent::Remove(Task&) {
  if (IsAlive(&GetEntity())) GetEntity().Destroy();
  return true;
}

bool TaskComponent::Wait(Task& task) { return task.Frame >= task[0]; }

// The first int names the new task and the rest become its own ints; floats and Opt are not handed
// on. A target that is gone is passed over.
bool TaskComponent::AddTask(Task& task) {
  if (IsAlive(task.Opt)) TasksOf(*task.Opt).Add(New<Task>(TaskId{task[0]}, task.I.Slice(1, task.Length() - 1)));
  return true;
}

bool TaskComponent::Pay(Task& task) {
  PayMoney(task[0], RecordType::Unknown);
  return true;
}

void TaskComponent::PayMoney(int value, RecordType recordType) {
  if (value <= 0) return;
  AppData::GetInstance().AddMoney(value, recordType);
  EntityFactory::CreateMoneyEffect(Position(), value);
}

// The number of ints tells a row's id from a pair of flag halves.
bool TaskComponent::Fukidashi(Task& task) {
  auto* balloon = GetComponent<BalloonComponent>();
  if (balloon && task.Length() == 3) balloon->Show(Data::Balloon.Find(task[0]), task[1], task[2]);
  if (balloon && task.Length() == 4) balloon->Show(BalloonFlags{BitUtil::Join(task[0], task[1])}, task[2], task[3]);
  return true;
}

bool TaskComponent::Seb(Task& task) {
  auto* animation = GetComponent<AnimationComponent>();
  if (animation && task.Frame == 0) animation->Stop();
  // Set again on each call to hold the frame while the animation is stopped. A length of 0 sets it
  // and lets the animation play on within one call.
  SetSeb(task[0], task[1]);
  if (task.Frame < task[2]) return false;
  if (animation) animation->Play();
  return true;
}

bool TaskComponent::Img(Task& task) {
  if (auto* images = GetComponent<ImageSlotComponent>()) images->SetImg(ImageSlotId{task[0]}, task[1]);
  return true;
}

bool TaskComponent::Effect(Task& task) {
  SheetEffect{.type = EffectType{task[0]}, .sheet = {Pack{task[1]}, task[2]}, .imgId = task[3]}.CreateAt(PointAt(task));
  return true;
}

// Slot 0 is kept for the starting alpha, so the target and the length follow in slots 1 and 2.
bool TaskComponent::Alpha(Task& task) { return ChangeAlpha(task, task[1], task[2], 0); }

bool TaskComponent::FadeIn(Task& task) { return Fade(SpriteComponent::kOpaque, task); }

bool TaskComponent::FadeOut(Task& task) { return Fade(0, task); }

bool TaskComponent::Fade(int dstAlpha, Task& task) {
  constexpr int kSteps = 30, kEdging = 80;
  return ChangeAlpha(task, dstAlpha, kSteps, kEdging);
}

bool TaskComponent::ChangeAlpha(Task& task, int dstAlpha, int steps, int edging) {
  // A reference into the task, so the value lasts between calls. The fade starts from the alpha
  // the sprite has at frame 0, even if it is half faded.
  int& startAlpha = task[0];
  if (task.Frame == 0) startAlpha = Require<SpriteComponent>().Alpha();
  SetAlpha(Graph::Easing(startAlpha, dstAlpha, steps, task.Frame, edging));
  return task.Frame >= steps;
}

bool TaskComponent::Show(Task& task) {
  const bool visible = task[0] == 1;
  GetEntity().SetVisible(visible);
  // Alpha is set along with visibility so that a sprite faded out before can be seen again.
  SetAlpha(visible ? SpriteComponent::kOpaque : 0);
  return true;
}

bool TaskComponent::Firework(Task&) {
  EntityFactory::CreateFireworkEffect(Position());
  return true;
}

bool TaskComponent::SendMessage(Task& task) {
  const Message message{task[0]};
  // The event points at this entity, so the command must run before Remove destroys it.
  if (message == Message::ReviewerReturned) EventManager::Send(ReviewerReturnedEvent{&GetEntity()});
  if (message == Message::ParadeElementReturned) EventManager::Send(ParadeElementReturnedEvent{&GetEntity()});
  return true;
}

bool TaskComponent::PlayAnimation(Task& task) {
  // Slot 2 is working space for the sheet to go back to; the animation and the length come in
  // slots 0 and 1.
  int& sheetBefore = task[2];
  if (task.Frame == 0) {
    sheetBefore = Require<SpriteComponent>().SebId();
    SetAnimation(task[0]);
  }
  if (task.Frame < task[1]) return false;
  SetAnimation(sheetBefore);
  return true;
}

bool TaskComponent::FlagOn(Task& task) {
  if (auto* customer = GetComponent<CustomerComponent>()) customer->FlagOn(CustomerFlags{task[0]});
  return true;
}

bool TaskComponent::FlagOff(Task& task) {
  if (auto* customer = GetComponent<CustomerComponent>()) customer->FlagOff(CustomerFlags{task[0]});
  return true;
}

bool TaskComponent::ChargeSpawner(Task& task) {
  auto* spawner = task.Opt ? task.Opt->GetComponent<SpawnerComponent>() : nullptr;
  if (!spawner || spawner->Type() != SpawnerType::Human) return true;
  const AreaData* area = GetWorld().GetSystem<AreaSystem>().FindAreaData(spawner->GetLocation());
  if (!area) return true;

  const int rate = SpawnerComponent::CalcAppearanceRate(AppData::GetInstance().GetHour(), *area);
  const int fullLoad = task.Length() < 2 ? 1 : task[1];
  // A rate of 50 with a load of 30 gives 15 passengers; with the default load of 1 it gives 0,
  // which is raised to 1. A rate of 0 brings nobody.
  const int passengers = std::max(rate * fullLoad / 100, rate > 0 ? 1 : 0);
  spawner->AddRemainingNum(passengers);
  // With no ints, or with -1 as the first, the wait covers one interval per new passenger: 15
  // passengers at an interval of 4 wait 60 steps.
  const bool waitsUntilEmpty = task.Length() == 0 || task[0] == -1;
  AddFollowers([&](EntityTask& tasks) { tasks.AddWait(waitsUntilEmpty ? passengers * spawner->Interval() : task[0]); });
  return true;
}

}  // namespace merrow
