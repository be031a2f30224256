/*
 * Queues the line-up at the front gate when the hour changes, unless a parade is still under way,
 * and lets the elements out one by one as a countdown runs off. Each element carries its own tasks
 * round the course, while the update adds scatter and, by a shared counter, stops everybody for
 * dance and fireworks. Cells that an element leaves are noted as passed, and the grandstands
 * beside them close. Passed cells are saved but open grandstands are not, so those are worked out
 * again after a load.
 */
#include "park/systems/ParadeSystem.h"

#include "R/Chara.h"
#include "framework/data/StreamUtil.h"
#include "framework/graphics/Graphics.h"
#include "park/components/BalloonComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/CourseComponent.h"
#include "park/components/ParadeElementComponent.h"
#include "park/components/SavedFields.h"
#include "park/components/SpriteComponent.h"
#include "park/components/TweenComponent.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/systems/CourseSystem.h"
#include "park/systems/ParadeSetting.h"
#include "park/tables/BalloonData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/DataQuerySystem.h"
#include "park/tables/ParadeElementData.h"
#include "park/tables/ScatterData.h"
#include "park/util/DebugOption.h"
#include "park/util/Define.h"
#include "park/util/Easing.h"
#include "park/util/StreamUtil2.h"
#include "park/world/EdgeCost.h"
#include "park/world/EntityFactory.h"
#include "park/world/EntityTask.h"
#include "park/world/Map.h"
#include "park/world/MapChip.h"
#include "park/world/World.h"

namespace merrow {
namespace {

constexpr int kDanceInterval = 300;
constexpr int kFireworkStagger = 3;
constexpr int kFadeInSteps = 30;
constexpr int kFrontGateFrame = 0;
constexpr PointF kStartOffset{-1, -1};

bool IsOnFoot(const ParadeElementData& row) {
  return row.type == ParadeElementType::Mascot || row.type == ParadeElementType::Dancer;
}

// Until the next element follows.
int GapSteps(const ParadeElementData& row) {
  return IsOnFoot(row) ? 50 : row.type == ParadeElementType::Float ? 100 : 0;
}

// Those on foot dance, and a float stands.
void AddPause(EntityTask& tasks, const ParadeElementData& row, int steps) {
  if (!IsOnFoot(row)) {
    tasks.AddWait(steps);
    return;
  }
  const bool isDancer = row.type == ParadeElementType::Dancer;
  tasks.AddPlayAnimation(isDancer ? R::Chara::SEB_PARADE_STAFF_DANCING_01_UP : R::Chara::SEB_MASCOT_HAPPY_UP, steps);
}

const Array<int>& LineUp() { return AppData::GetInstance().GetParadeSetting().ParadeElementDataIds(); }

}  // namespace

void ParadeSystem::OnCreate() {
  AddEvent(&ParadeSystem::OnHourChanged);
  AddEvent(&ParadeSystem::OnParadeCellChanged);
  AddEvent(&ParadeSystem::OnParadeElementReturned);
}

// A load leaves this until now, since the map has no cells yet when the systems hear of it.
void ParadeSystem::OnInit() {
  const CourseComponent* course = std::exchange(shouldRebuildGrandstands_, false) ? FindCourse() : nullptr;
  if (!course) return;
  for (const Location& cell : course->GroundLocations()) {
    // Seats beside a passed cell were closed before the save, and must not open again for a parade
    // that has gone by.
    if (passedLocations_.Contains(cell)) continue;
    for (const Location& side : GrandstandSides(cell)) OpenGrandstand(side);
  }
}

void ParadeSystem::OnDestroy() {
  creationQueue_.Clear();
  passedLocations_.Clear();
  availableGrandstands_.Clear();
}

bool ParadeSystem::IsClosed() { return Require(DataQuerySystem::GetChipDataByType(ChipType::Parade)).IsClosed(); }

CourseComponent* ParadeSystem::FindCourse() const { return GetSystem<CourseSystem>().FindByChipType(ChipType::Parade); }

Entity* ParadeSystem::FindParadeGate() const {
  const auto isFront = [](const Ref<Entity>& gate) {
    return gate->Require<SpriteComponent>().Frame() == kFrontGateFrame;
  };
  return GetMap().EnumerateChipEntitiesByType(ChipType::ParadeCourseGate).Find(isFront).Get();
}

void ParadeSystem::OnHourChanged(const HourChangedEvent&) {
  // Both are asked: at first the queue is full with nobody on the map yet, and later it is empty
  // while the last elements still walk. An hour that strikes meanwhile starts nothing.
  if (CountEntities(EntityType::ParadeElement) > 0 || !creationQueue_.IsEmpty()) return;
  const Entity* gate = FindParadeGate();
  if (!gate) return;

  const PointF start = MapChip::ToIsometricViewCenter(ChipCellOf(*gate)) + kStartOffset;
  for (const int id : LineUp()) creationQueue_.Add({id, start});
  // The order out of the gate follows the weight in the table, not the order that the player
  // chose.
  creationQueue_.SortBy(
      [](const ParadeElementCommand& command) { return Data::ParadeElement[command.ParadeElementDataId].weight; });
  // Lets the first element out at the next update, unless that is a dance stop. It also drops what
  // earlier stops added while the queue was empty.
  countdownToCreation_ = 0;
  passedLocations_.Clear();
  availableGrandstands_.Clear();

  const CourseComponent* course = FindCourse();
  if (!course) return;
  for (const Location& cell : course->GroundLocations()) {
    // OpenGrandstand passes over cells without a seat, and a seat next to two course cells is
    // still held once, since it goes into a set.
    for (const Location& offset : Direction::Offset::FourWays) OpenGrandstand(cell + offset);
  }
}

void ParadeSystem::OnUpdate(int frameCount) {
  loopCounter_ = NextFrame(loopCounter_);
  stopAndDance_ = loopCounter_ % kDanceInterval == 0;
  // Those who wait hold back as long as those who walk stand still, which keeps the gaps. This
  // comes before CreateParadeElement, so an element due in this very step waits too: a countdown
  // of 1 becomes 31, then 30, and nobody comes out.
  if (stopAndDance_) countdownToCreation_ += DanceAndFireworkFrameLength;
  fireworkDelay_ = 0;
  CreateParadeElement();
  for (const Entity* element : GetEntityManager().PeekEntities(EntityType::ParadeElement))
    UpdateParadeElement(*element);
}

void ParadeSystem::CreateParadeElement() {
  // The count runs only while somebody waits. A mascot let out at 0 sets it to 50, and the next
  // element follows 50 steps later.
  if (creationQueue_.IsEmpty() || --countdownToCreation_ > 0) return;
  const ParadeElementCommand command = creationQueue_.TakeAt(0);
  const ParadeElementData& row = Data::ParadeElement[command.ParadeElementDataId];
  const Ref<Entity> element = EntityFactory::CreateParadeElement(row, command.Position);
  // The command is already off the queue and no gap has been added, so the next element gets its
  // turn one step later, dance stops aside.
  if (!element) return;
  element->AddComponent<TweenComponent>(TweenComponent::Type::Alpha, Easing::Type::Linear, kFadeInSteps, 0.0f,
                                        float{SpriteComponent::kOpaque});
  SetupParadeElementActions(*element);
  countdownToCreation_ += GapSteps(row);
}

void ParadeSystem::SetupParadeElementActions(const Entity& element) const {
  EntityTask& tasks = TasksOf(element);
  // The message has to come before the removal, because OnParadeElementReturned wants a living
  // element and counts it. Without a course the element is only removed.
  if (const CourseComponent* course = FindCourse()) {
    tasks.AddCourseRoute(course->ChipDataId());
    tasks.AddMessage(Message::ParadeElementReturned);
  }
  tasks.AddRemove();
}

void ParadeSystem::UpdateParadeElement(const Entity& element) {
  const ParadeElementData& row = element.Require<ParadeElementComponent>().GetParadeElementData();
  FireScatter(element, row);
  if (stopAndDance_) DanceAndFirework(element, row);
}

void ParadeSystem::FireScatter(const Entity& element, const ParadeElementData& row) const {
  const ScatterData* scatter = row.GetScatterData();
  // The lower bound of 1 keeps a frequency of 0 from dividing by zero, and makes such an element
  // throw at every step. The counter is shared, so two elements with a frequency of 20 throw on
  // the same steps.
  if (IsClosed() || !scatter || scatter->IsOutOfSeason() || loopCounter_ % std::max(row.scatterFrequency, 1) != 0)
    return;
  for (int i = 0; i < row.scatterNum; ++i)
    EntityFactory::CreateScatter(*scatter, element.Position(), row.scatterSpeed, row.scatterRadius);
}

void ParadeSystem::DanceAndFirework(const Entity& element, const ParadeElementData& row) {
  EntityTask& tasks = TasksOf(element);
  tasks.BeginChildren();
  const ScopeGuard end([&] { tasks.EndChildren(); });
  if (!row.Check(ParadeElementData::FLAG_FIREWORK) || IsClosed())
    return AddPause(tasks, row, DanceAndFireworkFrameLength);

  // Fireworks go up one after another, while every element's stop stays 30 steps long. The first
  // waits 0 steps and then 30, the second 3 and 27, the third 6 and 24; from the eleventh on the
  // whole 30 come before the firework.
  AddPause(tasks, row, fireworkDelay_);
  tasks.AddFirework();
  AddPause(tasks, row, DanceAndFireworkFrameLength - fireworkDelay_);
  fireworkDelay_ = std::min(fireworkDelay_ + kFireworkStagger, DanceAndFireworkFrameLength);
}

void ParadeSystem::OpenGrandstand(const Location& cell) {
  // The middle piece is the road between the seats.
  const Entity* piece = GetMap().GetChipByType(ChipType::ParadeGrandstand, cell);
  if (piece && piece->Require<SpriteComponent>().Frame() != kSpanMiddleFrame) availableGrandstands_.Add(piece);
}

void ParadeSystem::CloseGrandstand(const Location& cell) {
  if (const Entity* piece = GetMap().GetChipByType(ChipType::ParadeGrandstand, cell))
    availableGrandstands_.Remove(piece);
}

List<Location> ParadeSystem::GrandstandSides(const Location& cell) const {
  const Entity* piece = GetMap().GetChipByType(ChipType::ParadeGrandstand, cell);
  if (!piece) return {};
  // The sprite's layer is read as a direction, and only Up and Right are taken, one for each axis.
  // The sides lie one step that way and one step the opposite way, so the caller gets two cells or
  // none.
  const Direction axis(piece->Require<SpriteComponent>().Layer());
  if (axis != Direction::Up && axis != Direction::Right) return {};
  return {cell + Direction::Offset::Of(axis), cell + Direction::Offset::Of(axis.Invert())};
}

void ParadeSystem::OnParadeCellChanged(const ParadeCellChangedEvent& ev) {
  // A cell counts as passed once an element has left it, not when one steps on it. Another event
  // for the same cell changes nothing, since both collections are sets.
  passedLocations_.Add(ev.OldLocation);
  for (const Location& side : GrandstandSides(ev.OldLocation)) CloseGrandstand(side);
}

void ParadeSystem::OnParadeElementReturned(const ParadeElementReturnedEvent& ev) {
  // The element that returns is still counted.
  const bool wasTheLast = IsAlive(ev.Entity) && CountEntities(EntityType::ParadeElement) <= 1;
  if (wasTheLast) ParkHost::Current().OnParadeEnded();
}

void ParadeSystem::OnDynamicRender(Graphics& g) {
  DrawNoPerformerSettingBalloon(g);
  if (DebugOption::ShowParadeInfo.Disabled()) return;
  const auto mark = [&](const String& text, const Location& cell) {
    const PointF at = MapChip::ToIsometricViewCenter(cell);
    g.DrawString(text, at.X, at.Y, Graphics::kCentered);
  };
  for (const Location& cell : passedLocations_) mark(u"通", cell);
  for (const Ref<const Entity>& grandstand : availableGrandstands_) {
    // A grandstand may have been pulled down since it was opened, and nothing here takes it out of
    // the set when that happens.
    if (IsAlive(grandstand.Get())) mark(u"○", ChipCellOf(*grandstand));
  }
}

void ParadeSystem::DrawNoPerformerSettingBalloon(Graphics& g) const {
  if (LineUp().Length() > 0 || !ParkHost::Current().IsMainState()) return;
  if (const CourseComponent* course = FindCourse()) {
    BalloonComponent::DrawFukidashi(g, Data::Balloon[Define::NO_PERFORMER_SETTING_BALLOON_DATA_ID],
                                    MapChip::ToIsometricViewCenter(course->StartLocation()), true, true);
  }
}

void ParadeSystem::ParadeElementCommand::Serialize(OutputStream& stream) const {
  StreamUtil::WriteInt(stream, ParadeElementDataId);
  StreamUtil::WriteObject(stream, Position);
}

void ParadeSystem::ParadeElementCommand::Deserialize(InputStream& stream) {
  ParadeElementDataId = StreamUtil2::ReadRowId(stream, Data::ParadeElement);
  Position = StreamUtil::ReadObject<PointF>(stream);
}

void ParadeSystem::Serialize(OutputStream& stream) const {
  // Deserialize reads in this same order, so a field added here needs the same place there. The
  // dance flag is not saved, as every update sets it anew.
  StreamUtil2::WriteQueue(stream, creationQueue_);
  WriteFields(stream, countdownToCreation_, fireworkDelay_, loopCounter_);
  StreamUtil2::WriteHashSet(stream, passedLocations_);
}

void ParadeSystem::Deserialize(InputStream& stream) {
  creationQueue_ = StreamUtil2::ReadQueue<ParadeElementCommand>(stream);
  ReadFields(stream, countdownToCreation_, fireworkDelay_, loopCounter_);
  passedLocations_ = StreamUtil2::ReadHashSet<Location>(stream);
}

}  // namespace merrow
