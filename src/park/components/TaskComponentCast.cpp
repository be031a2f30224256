/*
 * Runs the longer tasks of the park's cast: scattering gifts, throwing one to a customer, greeting
 * a guest and digging out a cell. A task method is called again until it returns true, and
 * task.Frame tells it which phase it is in. Scatter lays its poses out as a timeline, while the
 * greeting and the digging queue child tasks in one call and rely on them being done by the next.
 */
#include <array>

#include "R/Effect.h"
#include "park/components/Animation.h"
#include "park/components/CharacterComponent.h"
#include "park/components/ChipComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/DancerComponent.h"
#include "park/components/EffectType.h"
#include "park/components/MascotComponent.h"
#include "park/components/ProjectileComponent.h"
#include "park/components/RigidbodyComponent.h"
#include "park/components/TaskComponent.h"
#include "park/components/WorkerComponent.h"
#include "park/state/AppData.h"
#include "park/state/Res.h"
#include "park/state/SaveIndex.h"
#include "park/systems/StageSystem.h"
#include "park/systems/TreasureSystem.h"
#include "park/systems/WallSystem.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/MascotData.h"
#include "park/tables/ParadeElementData.h"
#include "park/tables/ScatterData.h"
#include "park/tables/StaffData.h"
#include "park/util/Define.h"
#include "park/util/Random.h"
#include "park/world/Direction.h"
#include "park/world/Entity.h"
#include "park/world/EntityFactory.h"
#include "park/world/EntityTask.h"
#include "park/world/Map.h"
#include "park/world/MapChip.h"
#include "park/world/Task.h"
#include "park/world/World.h"

namespace merrow {

namespace {

constexpr int kGiftsPerHandful = 5;

// The work in a cell, in steps at a speed rate of 1.
constexpr int kSoilWork = Define::CONSTRUCTION_RAMMER_SPEED * 100;
constexpr int kRockWork = Define::CONSTRUCTION_ROCK_SPEED * 100;

}  // namespace

// A full turn, a pose and a throw.
bool TaskComponent::Scatter(Task& task) {
  const bool isDancer = HasComponent<DancerComponent>();
  const Animation pose = HasComponent<MascotComponent>() ? Animation::MascotScatter
                         : isDancer                      ? Animation::ParadeStaffDancing01
                                                         : Animation::Happy;
  // The body runs through on each call, so what must happen once stands behind Now(task). The
  // component test comes before Chara(), which is then not asked on an entity without a character.
  if (Now(task) && HasComponent<CharacterComponent>() &&
      (Chara().Check(CharaData::FLAG_DRAW_HAND) || Chara().category == CharaCategory::Staff))
    ShowHand();
  // The bound is inclusive, so Count + 1 headings are shown and the last one closes the circle at
  // Right.
  for (int quarter = 0; quarter <= Direction::Count; ++quarter) Face(task, 2, Direction::Right.TurnRight(quarter));
  Pose(task, 10, pose, 0);
  if (Now(task) && HasComponent<CharacterComponent>()) ScatterOwnGifts();
  Pose(task, 30, pose, 1);
  if (Now(task)) SetSeb(isDancer ? Animation::ParadeStaffWalking01 : Animation::Waiting);
  Pause(task, 20);
  return Over(task);
}

// Tries the mascot, staff and parade rows in that order and takes the first that exists; a
// character with none of them scatters nothing.
void TaskComponent::ScatterOwnGifts() {
  if (const MascotData* mascot = Chara().GetMascotData()) {
    ScatterAround(mascot->scatterId, mascot->GetHouseScatterNum());
  } else if (const StaffData* staff = Chara().GetStaffData()) {
    ScatterAround(staff->scatterId, kGiftsPerHandful);
  } else if (const ParadeElementData* element = Chara().GetParadeElementData()) {
    ScatterAround(element->scatter, kGiftsPerHandful);
  }
}

void TaskComponent::ScatterAround(int dataId, int num, int offsetH, int speed, int radius) {
  ScatterData* gift = Data::Scatter.Find(dataId);
  for (int i = 0; gift && i < num; ++i) EntityFactory::CreateScatter(*gift, PointF(X(), Y(), offsetH), speed, radius);
}

// Takes the gift from the mascot or parade row. Other categories, a gift out of its season and a
// stage without a live customer end it with no throw. The test for -1 has to precede the table
// lookup.
void TaskComponent::ThrowScatterToCustomer() {
  const CharaData& chara = Chara();
  const int giftId = chara.category == CharaCategory::Mascot        ? Require(chara.GetMascotData()).scatterId
                     : chara.category == CharaCategory::ParadeStaff ? Require(chara.GetParadeElementData()).scatter
                                                                    : -1;
  if (giftId == -1 || Data::Scatter[giftId].IsOutOfSeason()) return;
  const Ref<Entity> target = PickOrDefault(GetWorld().GetSystem<StageSystem>().CustomerEntitiesInStage().ToList());
  if (IsAlive(target)) ThrowScatter(giftId, target->Position(), kScatterHeight, target);
}

void TaskComponent::ThrowScatter(int scatterDataId, const PointF& destination, int offsetH, const Ref<Entity>& target) {
  constexpr int kFlightSteps = 30, kFlightHeight = 50;
  const PointF hand(X(), Y(), offsetH);
  const Ref<Entity> gift =
      EntityFactory::CreateScatter(Data::Scatter[scatterDataId], hand, kScatterSpeed, kScatterRadius);
  // The gift starts as ordinary scatter; its rigid body is swapped for a projectile so that it
  // follows a 30-step arc to the destination.
  gift->RemoveComponent<RigidbodyComponent>();
  gift->AddComponent<ProjectileComponent>(hand, destination, kFlightSteps, kFlightHeight, 0, target);
}

// A mascot comes to its door, greets the guest who waits there, and gains from the practice.
bool TaskComponent::TouchWithGuest(Task& task) {
  constexpr PointF kDoorOffset{-4, 6};
  // Frame 0 sends the mascot to the door, frame 1 greets, and the call after the greeting counts
  // the practice. A house that is gone ends the task at once.
  if (task.Frame == 0) {
    const Ref<Entity>& house = Require<MascotComponent>().House();
    if (!IsAlive(house)) return true;
    const PointF door = MapChip::ToIsometricViewCenter(ChipCellOf(*house)) + kDoorOffset;
    AddChildren([&](EntityTask& tasks) { tasks.AddMove(door.X, door.Y, 0); });
    return false;
  }
  // A failed greeting returns true here, so the task ends without adding to the use count.
  if (task.Frame == 1) return !GreetGuest(task.Opt.Get());
  if (Require(Chara().GetMascotData()).AddUseCount()) {
    SheetEffect{.sheet = R::Effect::SEB_FACILITY_UP_00, .parent = &GetEntity()}.CreateAt(Position());
  }
  return true;
}

// The guest must still be in its stay task: the phase is written into that task's ints, and in
// another kind of task the slot could mean something else. Photo and touch both wait 40 steps in
// all, 20 + 10 + 10 against 30 + 10.
bool TaskComponent::GreetGuest(const Entity* guest) {
  constexpr int kPhotoRate = 50;
  constexpr PointF kFlashOffset{8, 2, 25};
  if (!IsAlive(guest) || TasksOf(*guest).FirstId() != TaskId::ID_STAY) return false;
  TasksOf(*guest).First()->I[kStayPhase] = 1;
  AddChildren([&](EntityTask& tasks) {
    tasks.AddDir(Direction::Right);
    if (Random::Hits(kPhotoRate)) {
      tasks.AddSeb(ToSebId(Animation::MascotTakePhoto), 0, 0);
      tasks.AddWait(20);
      AddCameraFlash(tasks, Position() + kFlashOffset);
      tasks.AddWait(10);
    } else {
      tasks.AddSeb(ToSebId(Animation::MascotTouch), 0, 0);
      tasks.AddWait(30);
    }
    tasks.AddSeb(ToSebId(Animation::Waiting), 0, 0);
    tasks.AddWait(10);
  });
  return true;
}

void TaskComponent::AddCameraFlash(EntityTask& tasks, const PointF& at) {
  tasks.AddEffect(EffectType::Default, at.X, at.Y, at.H, R::Res::EFFECT, R::Effect::SEB_FLUSH,
                  R::Effect::IMG_EFFECT_05);
}

bool TaskComponent::Dig(Task& task) {
  constexpr int kRestSteps = 30;
  // Frame 0 queues the digging, frame 1 opens the cell, and frames 2 to 30 are a rest that ends at
  // frame 31.
  if (task.Frame > 1) return task.Frame > kRestSteps;
  const Location cell(task[0], task[1]);
  Entity* chip = GetMap().GetMapChip(ChipType::Undeveloped, cell);
  if (task.Frame == 0 && chip) {
    AddDigging(cell, ChipRowOf(*chip));
    return false;
  }
  // The chip was looked up afresh, since it may have gone while the worker dug. The location is
  // given up either way; without a chip at frame 0 the task ends here with no rest.
  if (chip) DevelopCell(cell, *chip);
  Require<WorkerComponent>().RemoveCurrentLocation();
  return task.Frame == 0;
}

void TaskComponent::AddDigging(const Location& cell, const ChipData& ground) {
  // Indexed by the ordinal of the equipment, so the order must match that enum; at() throws for a
  // value beyond the three.
  static constexpr std::array kByEquipment{Animation::Rammer, Animation::DiggingShovelCar, Animation::DiggingBulldozer};
  const auto& worker = Require<WorkerComponent>();
  const int work = ground.id == Define::UNDEVELOPED_LAND_DATA_ID ? kSoilWork : kRockWork;
  // At a speed rate of 100 soil takes CONSTRUCTION_RAMMER_SPEED steps, and at 200 half as many.
  const int steps = DivideOrZero(work, worker.GetSpeedRate());
  AddChildren([&](EntityTask& tasks) {
    tasks.AddRoute(cell, true);
    tasks.AddWait(10);
    tasks.AddFukidashi(BalloonFlags::RAMMER, kBalloonLength, 0);
    tasks.AddPlayAnimation(ToSebId(kByEquipment.at(Ordinal(worker.CurrentEquipment()))), steps);
  });
}

void TaskComponent::DevelopCell(const Location& cell, Entity& chip) {
  constexpr PointF kDustOffset{0, 0, 15};
  // Set before Destroy, after which chip must no longer be used.
  chip.Require<ChipComponent>().SetShouldReturnToStatic(true);
  GetMap().Destroy(cell);
  GetWorld().GetSystem<TreasureSystem>().DigTreasure(cell);
  auto& walls = GetWorld().GetSystem<WallSystem>();
  walls.RemoveWall(cell);
  walls.AddWallAround(cell);
  PlayEffect(MapChip::ToIsometricViewCenter(cell) + kDustOffset, R::Effect::SEB_EFFECT_60_60, R::Effect::IMG_EFFECT_18);
  ++S::Int(SAVEI_DEVELOPED_CELLS_NUM);
}

}  // namespace merrow
