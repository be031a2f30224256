/*
 * Takes one pass over the customers of a world and turns each one's task queue and flags into a
 * goal and a doing, which are tallied and can be written out as JSON. The purpose task is found
 * first, the goal is read from it, and the doing is then judged from both, so the three steps run
 * in that order. `GoalOf` shares the first two steps with `Take`, so both give a visitor the same
 * goal. Nothing is kept between calls.
 */
#include "playtest/Census.h"

#include <algorithm>
#include <functional>
#include <sstream>

#include "park/components/AttractionComponent.h"
#include "park/components/ChipComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/CustomerComponent.h"
#include "park/components/QueuerComponent.h"
#include "park/components/TaskComponent.h"
#include "park/components/ZoneComponent.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/world/Entity.h"
#include "park/world/EntityTask.h"
#include "park/world/EntityType.h"
#include "park/world/World.h"

namespace merrow {
namespace {

using Doing = Census::Doing;
using Goal = Census::Goal;

// In the order of the enumerators, since `ToJson` finds a name by its index. The asserts below
// compare only the lengths, so a reordered enum would compile and mislabel the counts.
constexpr const char* kDoingNames[] = {"arriving", "deciding", "walking", "inLine", "boarding",
                                       "riding",   "using",    "leaving", "other"};
constexpr const char* kGoalNames[] = {"ride", "zone", "shop", "seat", "toilet", "trashCan", "facility", "none"};
static_assert(std::size(kDoingNames) == static_cast<size_t>(Doing::Count));
static_assert(std::size(kGoalNames) == static_cast<size_t>(Goal::Count));
constexpr size_t kLongestLinesShown = 4;

// The named types are tested before the broad `IsAttraction` and `IsZone`, so a `RestaurantZone`
// is a shop and a `ToiletZone` a toilet whatever those two say of them.
Goal GoalOfPlace(const ChipData& chip) {
  switch (chip.type) {
    case ChipType::Shop:
    case ChipType::RestaurantZone:
    case ChipType::Shooting:
    case ChipType::Quoits:
      return Goal::Shop;
    case ChipType::Bench:
    case ChipType::ParasolTable:
      return Goal::Seat;
    case ChipType::ToiletZone:
    case ChipType::ToiletRoom:
    case ChipType::Sink:
      return Goal::Toilet;
    case ChipType::TrashCan:
      return Goal::TrashCan;
    default:
      break;
  }
  if (chip.IsAttraction()) return Goal::Ride;
  if (chip.IsZone()) return Goal::Zone;
  return Goal::Facility;
}

// Null when the entity is neither a zone nor a chip; callers must check.
const ChipData* RowOfPlace(const Entity& place) {
  if (const auto* zone = place.GetComponent<ZoneComponent>()) return &zone->GetChipData();
  if (place.HasComponent<ChipComponent>()) return &ChipRowOf(place);
  return nullptr;
}

// The command that the visitor's plan is about: the first queue, stay or zone visit.
Task* PurposeOf(const EntityTask& tasks) {
  // Queue order decides: with a move, a queue and a stay lined up, the queue is returned. The
  // pointer is borrowed from the visitor's task list.
  for (const Ref<Task>& task : tasks.EnumerateTasks()) {
    if (task->Id == EntityTask::ID_QUEUE || task->Id == EntityTask::ID_STAY || task->Id == EntityTask::ID_VISIT_ZONE)
      return task.Get();
  }
  return nullptr;
}

// A ride or zone that the visitor is bound for outranks the building on the way to it, such as a ride's ticket gate.
Goal GoalOfPlan(const CustomerComponent& customer, const Task* purpose) {
  if (const ChipData* bound = Data::Chip.Find(customer.AttractionChipDataId())) return GoalOfPlace(*bound);
  // The task may outlast its target, hence the `IsAlive` test before it is followed.
  const ChipData* row = purpose && IsAlive(purpose->Opt) ? RowOfPlace(*purpose->Opt) : nullptr;
  return row ? GoalOfPlace(*row) : Goal::None;
}

// A line at one place, named after the ride that it leads to, if any.
struct Line {
  std::string name;
  int waiting = 0;
};

std::string NameOfLine(const CustomerComponent& customer, const Entity& place) {
  const ChipData* row = Data::Chip.Find(customer.AttractionChipDataId());
  if (!row) row = RowOfPlace(place);
  return row ? row->Name().ToUtf8() : std::string("?");
}

bool IsLeaving(const CustomerComponent& customer, const EntityTask& tasks) {
  return customer.ShouldReturn() || tasks.Search(EntityTask::ID_RETURN_EXIT) || tasks.Search(EntityTask::ID_REMOVE);
}

bool IsMoving(TaskId head) {
  return head == EntityTask::ID_MOVE || head == EntityTask::ID_ROUTE || head == EntityTask::ID_DIR ||
         head == EntityTask::ID_JUMP || head == EntityTask::ID_TWEEN_MOVE;
}

// Seated riders who have not yet got on are riding too.
Doing AtStay(const Task& stay, Goal goal) {
  // The goal may be a ride while the stay is at another building on the way, so the place itself
  // must be an attraction too.
  if (goal != Goal::Ride || !IsAlive(stay.Opt) || !ChipRowOf(*stay.Opt).IsAttraction()) return Doing::Using;
  return stay[TaskComponent::kStayPhase] == 1 ? Doing::Riding : Doing::Boarding;
}

// The first test that holds wins, so their order matters: a visitor due to go home with an empty
// queue is `Leaving`, not `Deciding`.
Doing DoingOf(const Entity& visitor, const CustomerComponent& customer, const Task* purpose, Goal goal) {
  const EntityTask& tasks = TasksOf(visitor);
  if (!customer.IsInPark()) return Doing::Arriving;
  if (IsLeaving(customer, tasks)) return Doing::Leaving;
  if (tasks.Empty()) return Doing::Deciding;
  if (customer.OnVehicle() || customer.OnPandaCar()) return Doing::Riding;
  // A command that has begun has run at least once.
  if (purpose && purpose->Frame >= 0) {
    if (purpose->Id == EntityTask::ID_STAY) return AtStay(*purpose, goal);
    if (purpose->Id == EntityTask::ID_VISIT_ZONE) return Doing::Using;
    // Only a queue command gets this far. Without a place in the line yet, the visitor is judged
    // by its head task below.
    if (visitor.Require<QueuerComponent>().TargetQueueIndex() >= 0) return Doing::InLine;
  }
  // The head may come before the purpose: a route followed by a stay that has not begun is
  // `Walking`.
  return IsMoving(tasks.FirstId()) ? Doing::Walking : Doing::Other;
}

}  // namespace

Census::Goal Census::GoalOf(const Entity& visitor) {
  return GoalOfPlan(visitor.Require<CustomerComponent>(), PurposeOf(TasksOf(visitor)));
}

Census Census::Take(const World& world) {
  Census census;
  HashSet<int> ridden;
  Dictionary<const Entity*, Line> lines;
  for (const Ref<Entity>& visitor : world.GetEntities(EntityType::Customer)) {
    const auto& customer = visitor->Require<CustomerComponent>();
    const Task* purpose = PurposeOf(TasksOf(*visitor));
    const Goal goal = GoalOfPlan(customer, purpose);
    const Doing doing = DoingOf(*visitor, customer, purpose, goal);
    ++census.visitors;
    ++census.doing[static_cast<size_t>(doing)];
    // Each walker adds to exactly one goal, so `walkingTo` sums to the `Walking` count;
    // `inLineFor` does the same for `InLine`.
    if (doing == Doing::Walking) ++census.walkingTo[static_cast<size_t>(goal)];
    if (doing == Doing::InLine) {
      ++census.inLineFor[static_cast<size_t>(goal)];
      // `InLine` is given only when there is a purpose, so the pointer needs no null check here. A
      // visitor whose target is gone still counts in `inLineFor` but in no line.
      if (IsAlive(purpose->Opt)) {
        Line& line = lines.GetOrAdd(purpose->Opt.Get());
        // The first visitor found in a line names it; later ones only add to the count.
        if (line.waiting++ == 0) line.name = NameOfLine(customer, *purpose->Opt);
      }
    }
    const ChipData* stay = Data::Chip.Find(customer.StayingChipDataId());
    if (doing == Doing::Riding && stay && stay->IsAttraction()) ridden.Add(stay->id);
  }
  for (const auto& [place, line] : lines) census.longestLines.emplace_back(line.name, line.waiting);
  // Sorted before the cut, so waits of 2, 7, 3, 7 and 1 leave 7, 7, 3 and 2. The size check keeps
  // `resize` from padding a short list with empty entries.
  std::ranges::stable_sort(census.longestLines, std::greater{}, &std::pair<std::string, int>::second);
  if (census.longestLines.size() > kLongestLinesShown) census.longestLines.resize(kLongestLinesShown);
  census.rides = world.CountEntities(EntityType::Attraction);
  census.ridesInUse = ridden.Count();
  return census;
}

std::string Census::ToJson() const {
  std::ostringstream json;
  const auto object = [&](const char* const* names, const auto& counts) {
    json << '{';
    // The comma goes before every entry but the first, giving `{"arriving":0,"deciding":2,...}`.
    // `names` must have at least as many entries as `counts`.
    for (size_t i = 0; i < counts.size(); ++i) json << (i ? "," : "") << '"' << names[i] << "\":" << counts[i];
    json << '}';
  };
  json << R"({"visitors":)" << visitors << R"(,"rides":)" << rides << R"(,"ridesInUse":)" << ridesInUse
       << R"(,"doing":)";
  object(kDoingNames, doing);
  json << R"(,"walkingTo":)";
  object(kGoalNames, walkingTo);
  json << R"(,"inLineFor":)";
  object(kGoalNames, inLineFor);
  json << R"(,"longestLines":[)";
  for (size_t i = 0; i < longestLines.size(); ++i)
    json << (i ? "," : "") << "[\"" << longestLines[i].first << "\"," << longestLines[i].second << ']';
  json << "]}";
  return json.str();
}

}  // namespace merrow
