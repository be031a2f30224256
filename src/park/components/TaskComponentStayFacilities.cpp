/*
 * Plays the stays at service buildings, from the ticket office and gate to benches, toilets and
 * houses. Most routines are timelines that are run from top to bottom on every call: Pose and
 * Pause take up steps, Now marks the moment between two stretches, and Over tells that the end is
 * reached. The calls and their lengths therefore have to be the same from one call to the next,
 * and anything drawn or measured at the start is kept in the task. The mascot house works by
 * phases instead, since its length depends on another entity.
 */
#include "R/Charapart.h"
#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/data/Graph.h"
#include "park/components/Animation.h"
#include "park/components/AnimationComponent.h"
#include "park/components/ColliderComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/CustomerComponent.h"
#include "park/components/CustomerFlags.h"
#include "park/components/ImageSlotComponent.h"
#include "park/components/ImageSlotId.h"
#include "park/components/MascotSlotComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/components/TaskComponent.h"
#include "park/state/AppData.h"
#include "park/state/RecordType.h"
#include "park/systems/BuffSystem.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/GoodsData.h"
#include "park/world/Direction.h"
#include "park/world/Entity.h"
#include "park/world/EntityTask.h"
#include "park/world/EventManager.h"
#include "park/world/Step.h"
#include "park/world/Task.h"

namespace merrow {

using enum Animation;

namespace {

// How far a visitor steps through a door, in isometric offsets.
constexpr float kDoorDepth = 4;

}  // namespace

bool TaskComponent::DoStayFacility(Task& task) {
  Pause(task, 30);
  return Over(task);
}

// Six poses of 5 steps make 30. The fee is paid after the first 5, while the ticket flag and the
// collider come at the very end.
bool TaskComponent::DoStayTicketOffice(Task& task) {
  if (Now(task)) SetGadget(R::Charapart::IMG_GIVE_MONEY);
  Pose(task, 5, Give, 0);
  if (Now(task)) PayMoney(S::EntranceFee(), RecordType::Fee);
  Pose(task, 5, Give, 1);
  if (Now(task)) ClearGadget();
  Pose(task, 5, Waiting);
  if (Now(task)) SetGadget(R::Charapart::IMG_GIVE_TICKET);
  Pose(task, 5, Give, 1);
  Pose(task, 5, Give, 0);
  if (Now(task)) ClearGadget();
  Pose(task, 5, Waiting);
  if (!Over(task)) return false;
  Customer().FlagOn(CustomerFlags::HasTicket);
  EnsureComponent<ColliderComponent>();
  return true;
}

bool TaskComponent::DoStayEntrance(Task& task) {
  constexpr int kGateOpenSteps = 25;
  if (Now(task)) SetGadget(R::Charapart::IMG_GIVE_TICKET);
  Pose(task, 10, Give, 0);
  if (Now(task)) {
    // The gate plays its frames in its own task list, so it isn't tied to the visitor's stay of 15
    // steps. Opened after 10 steps for 25, it is still open when the visitor moves on.
    EntityTask& gate = TasksOf(*task.Opt);
    gate.AddSeb(AnimationComponent::kKeep, 1, kGateOpenSteps);
    gate.AddSeb(AnimationComponent::kKeep, 0, 0);
  }
  Pose(task, 5, Give, 1);
  if (!Over(task)) return false;
  ClearGadget();
  // The move goes to the controller and not to this task's children, as this task ends with the
  // same call.
  controller_->AddMove(Position() + Step::Left);
  Customer().FlagOn(CustomerFlags::IsInPark);
  // Sent after the flag is set, so that receivers find the visitor already in the park.
  EventManager::Send(CustomerDidEnterParkEvent{&GetEntity()});
  return true;
}

bool TaskComponent::DoStayTicketMachine(Task& task) {
  if (Now(task)) SetGadget(R::Charapart::IMG_GIVE_MONEY);
  Pose(task, 5, Give, 0);
  if (const ChipData* ride = Data::Chip.Find(Customer().AttractionChipDataId()); Now(task) && ride) {
    // The buff is a percentage of the price, and 0 stands for no buff, which counts as 100. A ride
    // at 200 costs 200 without a buff and 300 with one of 150. If no ride is found, nothing is
    // paid but the poses still play.
    const int buff = BuffSystem::CalcMaxBuffValue(*Customer().TargetBuild(), BuffType::PriceUp);
    PayMoney((buff == 0 ? 100 : buff) * ride->CalcPrice() / 100, RecordType::Attraction);
  }
  Pose(task, 5, Give, 1);
  if (!Over(task)) return false;
  ClearGadget();
  SetSeb(Waiting);
  return true;
}

bool TaskComponent::DoStayTrashCan(Task& task) {
  if (Now(task)) SetImg(ImageSlotId::Goods, R::Charapart::IMG_GARBAGE_00);
  Pose(task, 10, ThrowAwayTrash, 0);
  if (Now(task)) SetFukidashi(BalloonFlags::THROW_OUT_TRASH, 20);
  Pose(task, 20, ThrowAwayTrash, 1);
  if (Now(task)) {
    SetImg(ImageSlotId::Goods, ImageSlotComponent::kNoImage);
    SetSeb(Waiting);
  }
  Pause(task, 10);
  if (!Over(task)) return false;
  // Cleared at the end of the 40 steps, ten steps after the garbage image has gone from the hand.
  Customer().FlagOff(CustomerFlags::HasTrash);
  return true;
}

bool TaskComponent::DoStayBench(Task& task) {
  // The fuller the park, the shorter the rest.
  constexpr int kLongestRest = 60, kShortestRest = 20, kCrowd = 500;
  // Measured once and stored, because the number of visitors may change during the rest while the
  // length of the pose must not. An empty park gives 60 steps, one with 500 visitors 20. Eat
  // doesn't use the value.
  if (task.Frame == 0)
    task[0] = Graph::Easing(kLongestRest, kShortestRest, kCrowd, AppData::GetInstance().GetCurrentCustomersNum(), 0);
  if (!(Customer().HasFood() ? Eat(task) : Rest(task))) return false;
  // HasFood picks between Eat and Rest on every call, and Eat reads IsInRestaurant near its end,
  // so neither flag may be cleared before the routine is over.
  Customer().FlagOff(CustomerFlags::HasFood | CustomerFlags::IsInRestaurant);
  return true;
}

// Takes 105 steps: 5 to sit down, three bites of 30, and 10 to finish. A meal without goods data
// is still eaten, but shows no balloon.
bool TaskComponent::Eat(Task& task) {
  constexpr int kBites = 3, kBalloonDelay = 30;
  CustomerComponent& customer = Customer();
  Pose(task, 5, Sitting);
  if (Now(task)) {
    if (const GoodsData* meal = Data::Goods.Find(customer.GoodsDataId())) {
      SetFukidashi(meal->category == GoodsCategory::Food ? BalloonFlags::EAT : BalloonFlags::DRINK, kBalloonLength,
                   kBalloonDelay);
    } else if (Config::DEBUG) {
      Log::Info(u"食べ物持ってベンチ利用しようとしたけどグッズ ID が未設定");
    }
  }
  for (int bite = 0; bite < kBites; ++bite) {
    Pose(task, 15, Eating, 0);
    Pose(task, 15, Eating, 1);
  }
  if (Now(task)) {
    // A restaurant clears the table.
    SetImg(ImageSlotId::Goods,
           customer.IsInRestaurant() ? ImageSlotComponent::kNoImage : R::Charapart::IMG_GARBAGE_00.index);
    // Outside a restaurant the visitor keeps the garbage in hand; this flag is the one that
    // DoStayTrashCan takes away.
    if (!customer.IsInRestaurant()) customer.FlagOn(CustomerFlags::HasTrash);
  }
  Pose(task, 10, Sitting);
  return Over(task);
}

bool TaskComponent::Rest(Task& task) {
  if (Now(task)) {
    ShowHand();
    SetFukidashi(BalloonFlags::TIRED);
  }
  Pose(task, task[0], Sitting);
  return Over(task);
}

bool TaskComponent::DoStayPhotoSpot(Task& task) {
  if (Now(task)) {
    ShowHand();
    SetFukidashi(BalloonFlags::TIRED);
    SetDir(Direction::Right);
  }
  Pose(task, 5, Sitting);
  // Null on the calls where the moment hasn't come as well as when the spot has no object, so the
  // snapshot is added at one point of the timeline.
  if (const Entity* photographer = Now(task) ? FirstObjectOf(*Customer().TargetBuild()) : nullptr) {
    AddSnapshot(*photographer);
  }
  Pause(task, 25);
  return Over(task);
}

// Fills the photographer's own task list, which runs beside the visitor's. Its four poses add up
// to 25 steps, as long as the visitor's pause after sitting down.
void TaskComponent::AddSnapshot(const Entity& photographer) {
  constexpr PointF kFlashOffset{-7, 0, 20};
  constexpr int kAiming = ToSebId(Animation::TakePhoto), kShutterFrame = 3;
  EntityTask& tasks = TasksOf(photographer);
  tasks.AddImg(Ordinal(ImageSlotId::Gadget), R::Charapart::IMG_CAMERA_SINGLE_LENS_0);
  tasks.AddSeb(kAiming, 0, 10);
  AddCameraFlash(tasks, photographer.Position() + kFlashOffset);
  tasks.AddSeb(kAiming, kShutterFrame, 5);
  tasks.AddSeb(kAiming, 0, 5);
  tasks.AddSeb(ToSebId(Waiting), 0, 5);
}

bool TaskComponent::DoStayToilet(Task& task) {
  // The sprite layer of the toilet doubles as the direction its door faces. The visitor goes in
  // against it and comes out along it by the same depth, and so ends where they began.
  const Direction outwards = Direction::FromInt(task.Opt->Require<SpriteComponent>().Layer());
  if (Now(task)) {
    Vanish();
    AddStep(Direction::IsometricOffset::Of(outwards.Invert()) * kDoorDepth);
  }
  Pause(task, 60);
  if (Now(task)) {
    Reappear();
    AddStep(Direction::IsometricOffset::Of(outwards) * kDoorDepth);
  }
  // Puts the end of the timeline one step after the walk out is added, not on the same step.
  Pause(task, 1);
  return Over(task);
}

bool TaskComponent::DoStaySink(Task& task) {
  if (Now(task)) ShowHand();
  Pose(task, 30, Give);
  if (!Over(task)) return false;
  SetSeb(Waiting);
  ClearGadget();
  return true;
}

bool TaskComponent::DoStayClock(Task& task) {
  if (Now(task)) {
    SetSeb(Waiting);
    SetFukidashi(BalloonFlags::CLOCK, kBalloonLength, 5);
  }
  Pause(task, 30);
  return Over(task);
}

bool TaskComponent::DoStayParkMap(Task& task) { return ReachUp(task, BalloonFlags::PARK_MAP, 15); }

bool TaskComponent::DoStayDrinkingFountain(Task& task) { return ReachUp(task, BalloonFlags::DRINKING_FOUNTAIN, 10); }

// Takes 50 steps, with the arm raised for the middle 30. The balloon delay counts from the moment
// the arm goes up.
bool TaskComponent::ReachUp(Task& task, BalloonFlags balloon, int balloonDelay) {
  if (Now(task)) SetSeb(Waiting);
  Pause(task, 10);
  if (Now(task)) {
    SetFukidashi(balloon, kBalloonLength, balloonDelay);
    ShowHand();
    SetSeb(RaiseHand);
  }
  Pause(task, 30);
  if (Now(task)) SetSeb(Waiting);
  Pause(task, 10);
  return Over(task);
}

// A knock, and a short call.
bool TaskComponent::DoStayHouse(Task& task) {
  constexpr float kPoliteSpeed = 0.5f;
  TaskFrameChecker& timeline = task.FrameChecker;
  // SetAnimation is used in place of Pose because it also turns the visitor to the left, the way
  // they then step in.
  if (timeline.Check(5)) SetAnimation(Waiting, Direction::Left);
  if (Now(task)) ShowHand();
  if (timeline.Check(5)) SetAnimation(Give, Direction::Left);
  if (timeline.Check(5)) SetAnimation(Waiting, Direction::Left);
  if (Now(task)) {
    Vanish();
    SetFukidashi(BalloonFlags::ENTER_THE_HOUSE);
    AddStep(Direction::IsometricOffset::Left * kDoorDepth, kPoliteSpeed);
  }
  Pause(task, 30);
  if (Now(task)) SetFukidashi(BalloonFlags::IN_THE_HOUSE);
  Pause(task, 30);
  if (Now(task)) {
    Reappear();
    AddStep(Direction::IsometricOffset::Right * kDoorDepth, kPoliteSpeed);
  }
  Pause(task, 1);
  return Over(task);
}

// On the first call the mascot drops its tasks and gets a greeting for this visitor. The stay then
// waits for the phase to become kGreeted, which is set outside this routine. The visitor answers
// through child tasks, and the next call ends the stay.
bool TaskComponent::DoStayMascotHouse(Task& task) {
  constexpr int kGreeted = 1, kAnswered = 2;
  int& phase = task[kStayPhase];
  if (phase == kAnswered) return true;
  if (task.Frame == 0) SetDir(Direction::Down);
  // Handled before the mascot is looked up, so a visitor who has been greeted still answers when
  // the greeting task is already gone.
  if (phase == kGreeted) {
    phase = kAnswered;
    ShowHand();
    AddChildren([](EntityTask& tasks) {
      tasks.AddWait(30);
      tasks.AddSeb(ToSebId(Happy), 1, 10);
      tasks.AddSeb(ToSebId(Waiting), 0, 0);
    });
    return false;
  }

  const auto* slot = Customer().TargetBuild()->GetComponent<MascotSlotComponent>();
  // With no living mascot in the slot there is nothing to wait for, and the stay ends at once.
  if (!slot || !IsAlive(slot->Mascot())) return true;
  EntityTask& mascot = TasksOf(*slot->Mascot());
  if (task.Frame == 0) {
    mascot.Clear();
    mascot.AddTouchWithGuest(&GetEntity());
  }
  // The mascot may be called away, or to another guest.
  const Task* greeting = mascot.Search(TaskId::ID_TOUCH_WITH_GUEST);
  // A greeting that has vanished or names another guest ends the wait, which would otherwise have
  // no end.
  return !greeting || greeting->Opt != &GetEntity();
}

}  // namespace merrow
