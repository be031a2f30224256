/*
 * Drives a mascot through its task queue. While tasks are left, Update adds none and at most
 * scatters things during a greeting; once the queue is empty, it fills it with the next dance or
 * walk. The stage flag is tested before the house, so a mascot that has both dances. One with no
 * stage and no living house stays idle.
 */
#include "park/components/MascotComponent.h"

#include <cmath>

#include "park/components/Animation.h"
#include "park/components/AnimationComponent.h"
#include "park/components/CharacterComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/QueueComponent.h"
#include "park/components/SavedFields.h"
#include "park/components/Strolling.h"
#include "park/components/TaskComponent.h"
#include "park/tables/CharaData.h"
#include "park/tables/MascotData.h"
#include "park/util/Random.h"
#include "park/world/Direction.h"
#include "park/world/Entity.h"
#include "park/world/EntityTask.h"
#include "park/world/MapChip.h"
#include "park/world/Step.h"
#include "park/world/Time.h"

namespace merrow {

namespace {

// Holds only for a character whose data has a mascot row, which Require insists on.
MascotData& MascotRowOf(const Entity& mascot) {
  return Require(mascot.Require<CharacterComponent>().GetCharaData().GetMascotData());
}

// A pose, then a full turn that slows down.
void AddDanceFigure(EntityTask& tasks, std::initializer_list<Direction> turn) {
  constexpr int kPoseSteps = 20;
  tasks.AddSeb(ToSebId(Animation::MascotDancing), 0, kPoseSteps);
  tasks.AddSeb(ToSebId(Animation::Waiting), AnimationComponent::kKeep, 0);
  int wait = 0;
  for (const Direction dir : turn) {
    tasks.AddDir(dir);
    // The waits after the four facings are 1, 2, 3 and 4, so each is held longer than the one
    // before.
    tasks.AddWait(++wait);
  }
}

}  // namespace

void MascotComponent::Update() {
  if (!TasksOf(GetEntity()).Empty()) {
    ScatterWhileGreeting();
  } else if (isStage_) {
    Dance();
  } else if (IsAlive(house_)) {
    Stroll();
  }
}

void MascotComponent::ScatterWhileGreeting() {
  constexpr int kInterval = 40;
  auto& interpreter = Require<TaskComponent>();
  // The interval is counted on the common frame count, not from the start of the greeting, so a
  // greeting shorter than 40 frames may pass without a scatter.
  if (!house_ || Time::FrameCount() % kInterval != 0 || !interpreter.Controller().Search(TaskId::ID_TOUCH_WITH_GUEST))
    return;
  const MascotData& mascot = MascotRowOf(GetEntity());
  interpreter.ScatterAround(mascot.scatterId, mascot.GetHouseScatterNum());
}

void MascotComponent::Dance() {
  auto& interpreter = Require<TaskComponent>();
  // The throws happen at once, before the figures are queued, and come again when both figures
  // have been danced.
  for (int left = MascotRowOf(GetEntity()).GetShowScatterNum(); left > 0; --left) interpreter.ThrowScatterToCustomer();
  AddDanceFigure(interpreter.Controller(), {Direction::Down, Direction::Left, Direction::Up, Direction::Right});
  AddDanceFigure(interpreter.Controller(), {Direction::Up, Direction::Left, Direction::Down, Direction::Right});
}

// The mascot keeps to the two front sides of its house, which meet at the corner.
void MascotComponent::Stroll() {
  constexpr PointF kCornerOffset{0, 8};
  constexpr int kSpotsPerSide = 5;
  // Nothing is queued while the house's queue has someone staying, so the next Update asks again.
  if (house_->Require<QueueComponent>().GetStayNum() > 0) return;

  PointF corner = MapChip::ToIsometricViewCenter(ChipCellOf(*house_)) + kCornerOffset;
  corner.H = 0;
  const int spot = Random::Rand(-kSpotsPerSide, kSpotsPerSide);
  // The sign of the spot picks the side and its size the distance in thirds of a step: -3 is one
  // whole step Left of the corner, 2 is two thirds of a step Up, and 0 is the corner itself.
  const PointF goal = corner + (spot < 0 ? Step::Left : Step::Up) / 3.0f * static_cast<float>(std::abs(spot));

  EntityTask& tasks = TasksOf(GetEntity());
  const PointF way = MapChip::ToTopView(goal) - MapChip::ToTopView(Position());
  const bool changesSide = std::abs(way.X) >= MapChip::Step.X / 6 && std::abs(way.Y) >= MapChip::Step.Y / 6;
  // A goal that is off by a sixth of a cell or more on both axes lies round the corner, so the
  // mascot goes by the corner instead of cutting across.
  if (changesSide) tasks.AddMove(corner, Strolling::kSpeed);
  tasks.AddMove(goal, Strolling::kSpeed);
  Strolling::AddRest(tasks);
}

// Deserialize must name the same fields in the same order.
void MascotComponent::Serialize(OutputStream& stream) const { WriteFields(stream, house_, isStage_); }

void MascotComponent::Deserialize(InputStream& stream) { ReadFields(stream, house_, isStage_); }

}  // namespace merrow
