/*
 * Decides what a visitor does next and fills the task list accordingly. Control runs down a fixed
 * order of precedence and hands over to one planner, which picks a place and queues the tasks for
 * reaching and using it. The searches return null when nothing suits, and most planners then turn
 * to ReturnHome with a reason. That reason comes back to PlanWayHome on a later pass, once the
 * visitor is due to leave. The record of used places, the status values and the flags carry the
 * state from one decision to the next.
 */
#include <algorithm>
#include <span>

#include "R/Icon.h"
#include "framework/base/Log.h"
#include "framework/graphics/Graphics.h"
#include "park/components/ComponentSupport.h"
#include "park/components/CustomerComponent.h"
#include "park/components/SpeedComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/components/Status.h"
#include "park/components/StatusCollection.h"
#include "park/components/TweenComponent.h"
#include "park/components/VipComponent.h"
#include "park/components/ZoneComponent.h"
#include "park/state/AppData.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/CellLabelingSystem.h"
#include "park/systems/ParkSystem.h"
#include "park/systems/ZoneSystem.h"
#include "park/tables/BalloonData.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/DataQuerySystem.h"
#include "park/tables/ReturnReasonData.h"
#include "park/tables/WishTextData.h"
#include "park/util/DebugOption.h"
#include "park/util/Define.h"
#include "park/util/Easing.h"
#include "park/util/Extensions.h"
#include "park/util/LocationUtil.h"
#include "park/util/Random.h"
#include "park/world/Direction.h"
#include "park/world/Entity.h"
#include "park/world/EntityFactory.h"
#include "park/world/EntityTask.h"
#include "park/world/EventManager.h"
#include "park/world/Map.h"
#include "park/world/MapChip.h"
#include "park/world/StatusType.h"
#include "park/world/Time.h"
#include "park/world/World.h"

namespace merrow {

namespace {

constexpr int kTicketOfficesToChooseFrom = 2;
constexpr int kEntrancesToChooseFrom = 3;
// The chance of trying a place on the way before one that serves the need.
constexpr int kWhimRate = 10;
constexpr int kHomewardSpeedRate = 120;

}  // namespace

// With a closing time of 21 and a constant of 2, visitors would start to leave at 19.
int CustomerComponent::GetStartReturnHour() { return ParkSystem::ClosingTime() - Define::CUSTOMER_START_RETURN_HOUR; }

// The order of the tests is the order of precedence, and each branch returns so that one plan is
// made per pass. A visitor with tasks left is not replanned. VIPs leave at their own branch and so
// do not reach the reviewer, closing time, trash, food or needs rules.
void CustomerComponent::Control() {
  if (!Tasks().Empty()) return;
  if (IsCutOff()) {
    if (!StepOffObstacle()) CallForRescue();
    return;
  }
  if (TakePhoto()) return PlanPhoto();
  if (ShouldReturn()) return PlanWayHome();
  if (!HasTicket()) return PlanTicket();
  if (!IsInPark()) return PlanEntrance();
  if (IsVip()) return PlanVipVisit();
  if (GetCharaData().IsReviewer() && Time::Hour() >= Define::REVIEWER_RETURN_HOUR)
    return ReturnHome(Define::RETURN_REASON_SATISFIED);
  // A visitor who has used nothing yet is let through after this hour. If PlanForNeeds then finds
  // no place, it gives closing time as the reason itself.
  if (Time::Hour() >= GetStartReturnHour() && !actionRecorder_.IsEmpty())
    return ReturnHome(Define::RETURN_REASON_CLOSING_TIME);
  // A missed roll drops through to food and needs, so trash may be carried through several visits
  // before a bin is sought.
  if (HasTrash() && Random::Hits(Define::GO_TO_THROW_AWAY_IMMEDIATELY_RATE)) {
    return PlanErrand(TrashCanTypes, Define::RETURN_REASON_NO_TRASHCAN);
  }
  if (HasFood() && (IsInRestaurant() || Random::Hits(Define::GO_EAT_IMMEDIATELY_RATE))) {
    return PlanErrand(SeatTypes(), Define::RETURN_REASON_NO_PLACE_TO_EAT_OR_DRINK);
  }
  PlanForNeeds();
}

// The walls of toilets and restaurants are not walkable, yet visitors stand on them to use them.
bool CustomerComponent::IsCutOff() const {
  const auto& labels = GetWorld().GetSystem<CellLabelingSystem>();
  // Label 0 marks a cell that cannot be walked from. It is enough to be cut off except on toilet
  // and restaurant zones, which are judged below by the zone as a whole.
  if (labels.GetLabelAt(Cell()) != 0) return false;
  const Entity* floor = GetMap().GetMapChip(ChipCategory::Zone, Cell());
  if (!floor || !EnumExtension::IsAny(ChipRowOf(*floor).type, {ChipType::ToiletZone, ChipType::RestaurantZone}))
    return true;
  const ZoneComponent* zone = GetWorld().GetSystem<ZoneSystem>().TryFindByChipDataId(ChipRowOf(*floor).id);
  // One labelled cell anywhere in the zone is enough for the visitor to count as connected. A chip
  // whose zone cannot be found counts as cut off.
  return !zone || !zone->EnumerateLocations().Any([&](const Location& cell) { return labels.GetLabelAt(cell) != 0; });
}

// A queue may reach into a wall, where its people are left standing if what they waited for goes.
bool CustomerComponent::StepOffObstacle() {
  const auto& labels = GetWorld().GetSystem<CellLabelingSystem>();
  for (const Location& offset : Direction::Offset::FourWays) {
    const Location neighbour = Cell() + offset;
    // The bounds test comes first so that no label is asked for outside the map. The first
    // walkable neighbour is taken, and with none the caller sends for rescue.
    if (GetMap().NotContains(neighbour) || labels.GetLabelAt(neighbour) == 0) continue;
    Tasks().AddMove(neighbour);
    return true;
  }
  return false;
}

void CustomerComponent::CallForRescue() {
  constexpr int kBalloonSteps = 60, kWaitSteps = 120;
  // The balloon and the wait also keep the task list filled, so Control does not send another
  // request on every pass while the visitor is stuck.
  EventManager::Send(RescueRequestEvent{&GetEntity()});
  Tasks().AddFukidashi(BalloonData::BalloonFlags::NO_WAY, kBalloonSteps, 0);
  Tasks().AddWait(kWaitSteps);
}

void CustomerComponent::PlanPhoto() {
  // The spot lies two units short of half a step from the centre on both axes, which keeps the
  // photographer within the cell but off its middle.
  const PointF outOfTheWay(MapChip::HalfStep.X - 2, MapChip::HalfStep.Y - 2, H());
  Tasks().AddMove(MapChip::ToSnappedIsometricViewCenter(Position()) + outOfTheWay);
  Tasks().AddDir(Direction(Random::Rand(Direction::Count)));
  Tasks().AddTakePhoto();
  // Cleared while planning, not when the photo is taken. Left on, it would make Control plan
  // another photo as soon as these tasks ran out.
  FlagOff(Flags::TakePhoto);
}

void CustomerComponent::PlanTicket() {
  constexpr int kFadeInSteps = 20;
  if (Entity* office = ChooseAmongNearest(ChipType::TicketOffice, kTicketOfficesToChooseFrom)) {
    // The fade is a component of its own, not a task, so the visitor can appear while the queue
    // task is already under way.
    GetEntity().AddComponent<TweenComponent>(TweenComponent::Type::Alpha, Easing::Type::Linear, kFadeInSteps, 0,
                                             SpriteComponent::kOpaque);
    return QueueAndStay(office);
  }
  // With no open office the visitor fades in, fades out and is removed. This path skips
  // ReturnHome, so no return reason is shown or sent.
  Tasks().AddFadeIn();
  Tasks().AddFadeOut();
  Tasks().AddRemove();
}

void CustomerComponent::PlanEntrance() {
  if (Entity* entrance = ChooseAmongNearest(ChipType::Entrance, kEntrancesToChooseFrom)) return QueueAndStay(entrance);
  Tasks().AddFadeOut();
  Tasks().AddRemove();
}

Entity* CustomerComponent::ChooseAmongNearest(ChipType type, int count) const {
  auto chips = GetMap().EnumerateChipEntitiesByType(type);
  // Chips under construction go before the sort, so they cannot take up one of the nearest places.
  chips.RemoveAll([](const Ref<Entity>& chip) { return IsChipUnderConstruction(*chip); });
  chips.SortBy([cell = Cell()](const Ref<Entity>& chip) {
    return LocationUtil::CalcManhattanDistance(cell, ChipCellOf(*chip));
  });
  // The minimum keeps Resize from growing a short list: with a count of 3 and two open entrances,
  // the choice is between two. Callers must handle null for the case that none is left.
  chips.Resize(std::min(count, chips.Count()));
  return PickOrDefault(chips).Get();
}

void CustomerComponent::PlanVipVisit() {
  const int targetId = Require<VipComponent>().TargetChipDataId();
  if (const auto* attraction = GetWorld().GetSystem<AttractionSystem>().TryFindByChipDataId(targetId)) {
    SetupTasks(attraction->GetEntity());
  } else {
    FailIfVip();
  }
}

// A failed errand ends the visit: someone with trash and no bin in reach is sent home for that
// reason instead of going on to other needs.
void CustomerComponent::PlanErrand(std::span<const ChipType> chipTypes, int reasonIfNone) {
  if (Entity* place = ChooseLocationInSearchRange(EnumerateCandidateChipDataIds(chipTypes))) {
    QueueAndStay(place);
  } else {
    ReturnHome(reasonIfNone);
  }
}

std::span<const ChipType> CustomerComponent::SeatTypes() const {
  const ChipData* restaurant =
      IsInRestaurant() ? DataQuerySystem::GetChipDataByType(ChipType::RestaurantZone) : nullptr;
  // Restaurant seats are offered to a visitor already inside, and then only if the zone's row has
  // a popularity of at least 1. In other cases the visitor looks for a bench.
  if (restaurant && restaurant->Popularity() >= 1) return RestaurantTypes;
  return BenchTypes;
}

void CustomerComponent::PlanForNeeds() {
  const ChipDataIds excluded = EnumerateExcludeChipDataIds();
  // The lowest value comes first, and the use of front() below relies on there being at least one
  // status.
  const StatusCollection::Needs needs = statuses_.SortInAscending();
  List<StatusType> urgent;
  for (const Status& need : needs) {
    if (need.Value() <= 0) urgent.Add(need.Type());
  }
  // One urgent need shuts out the mild ones. With values 0, 3 and 7 only the first is searched
  // for, and if that fails the visitor goes home though the others might have been served.
  Entity* place =
      urgent.IsEmpty() ? SearchForMildNeeds(needs, excluded) : SearchForUrgentNeeds(std::move(urgent), excluded);
  if (place) return SetupTasks(*place);

  const StatusType lowest = needs.front().Type();
  FlagOn(FlagOfNeed(lowest));
  // After the start-return hour Control has already sent off those with a recorded use. This
  // branch therefore gives the lowest need as the reason during the day, while the line below
  // covers visitors who found nothing at all.
  if (!actionRecorder_.IsEmpty()) return ReturnHome(lowest.GetReturnReason());
  ReturnHome(Time::Hour() < GetStartReturnHour() ? Define::RETURN_REASON_NO_MONEY : Define::RETURN_REASON_CLOSING_TIME);
}

Entity* CustomerComponent::SearchForUrgentNeeds(List<StatusType> needs, const ChipDataIds& excluded) {
  // Half of the time the least pressing of the urgent needs is tried first, which spreads visitors
  // with the same needs over different places.
  if (Random::Hits(50)) needs.Reverse();
  for (const StatusType need : needs) {
    // Rolled anew for each need, and not at all for Fun. A whim that finds nothing still leads to
    // the normal search, but not to the second stop-by search, which is the one that can restore
    // statuses.
    const bool whim = need != StatusType::Fun && Random::Hits(kWhimRate);
    Entity* place = whim ? SearchStopByLocation(need.GetReturnReason(), excluded, false) : nullptr;
    if (!place) place = SearchLocation(need, excluded, actionRecorder_.IsEmpty());
    if (!place && !whim) place = SearchStopByLocation(need.GetReturnReason(), excluded, true);
    if (place) return place;
  }
  return nullptr;
}

Entity* CustomerComponent::SearchForMildNeeds(const StatusCollection::Needs& needs, const ChipDataIds& excluded) {
  // Rolled once for the whole pass, unlike for urgent needs. On a whim, needs other than Fun look
  // solely for a stop on the way, and null is returned if nothing turns up.
  const bool whim = Random::Hits(kWhimRate);
  for (const Status& status : needs) {
    const StatusType need = status.Type();
    Entity* place = whim && need != StatusType::Fun ? SearchStopByLocation(need.GetReturnReason(), excluded, false)
                                                    : SearchLocation(need, excluded, actionRecorder_.IsEmpty());
    if (place) return place;
  }
  if (whim) return nullptr;
  // The stops that can restore statuses are tried after every need has failed its ordinary search,
  // again from the lowest value up.
  for (const Status& status : needs) {
    if (Entity* place = SearchStopByLocation(status.Type().GetReturnReason(), excluded, true)) return place;
  }
  return nullptr;
}

void CustomerComponent::PlanWayHome() {
  if (Entity* lastStop = IsVip() ? nullptr : SearchStopByLocation(returnReason_, EnumerateExcludeChipDataIds(), true)) {
    SetupTasks(*lastStop);
    // With the flag off, Control makes a fresh choice after the stop, so a visitor whose statuses
    // recovered there can stay on in the park.
    return FlagOff(Flags::ShouldReturn);
  }
  Require<SpeedComponent>().AddModifier(ModifierType::Self, kHomewardSpeedRate);
  Tasks().AddReturnExit();

  // Held by mutable reference because the post count lives in the shared table row and so applies
  // across all visitors.
  ReturnReasonData& reason = Data::ReturnReason[returnReason_];
  PostReturnReason(reason);
  EventManager::Send(ReturnedEvent{returnReason_, Cell()});
  ShowReturnReason(reason);
  if (DebugOption::ShowReturnLog.Enabled()) LogReturn(reason);
}

// The feed hears of each reason once.
void CustomerComponent::PostReturnReason(ReturnReasonData& reason) const {
  const CharaData& chara = GetCharaData();
  if (reason.timelineId < 0 || reason.TimelinePostCount != 0 || chara.Check(CharaData::FLAG_DONOT_POST)) return;
  // Counted before the post is attempted, so a reason is used up even if no text is found for it.
  // A visitor with no last place passes -1 as the facility.
  ++reason.TimelinePostCount;
  const ChipData* lastUsed = Data::Chip.Find(lastChipDataId_);
  WishTextData::PostIfAny(reason.timelineId, {chara.id, lastUsed ? lastUsed->facilityId : -1});
}

void CustomerComponent::ShowReturnReason(const ReturnReasonData& reason) {
  const SheetEffect icon{.sheet = R::Icon::SEB_ICO16X16_RETURN_REASON,
                         .imgId = R::Icon::IMG_ICO16X16_EMOTION,
                         .frame = reason.iconSebFrame,
                         .life = 300,
                         .parent = &GetEntity(),
                         .trackOffset = {0, 0, 35},
                         .anchor = Graphics::kCentered};
  PopIn(*icon.CreateAt({}), 1);
  EntityFactory::CreateTextEffect(&GetEntity(), Define::EFFECT_TEXT_RETURN);
}

void CustomerComponent::LogReturn(const ReturnReasonData& reason) const {
  StringBuilder line;
  line.Append(Concat(u"[帰宅] 理由: ", reason.name, u" ("));
  // Both flags come from the most recent range search. If both are set, the text about a place
  // already used wins over the one about finding none.
  if (subReturnReasonFacilityUsed_) {
    line.Append(u"範囲内に行先があったけど行ったことあった");
  } else if (subReturnReasonNoFacility_) {
    line.Append(u"範囲内に行き先が見つからなかった");
  }
  line.Append(u"), ｽﾃｰﾀｽ: ");
  for (const Status& status : statuses_)
    line.Append(Concat(status.Type().ToString(), u' ', status.Value(), u'/', status.MaxValue(), u", "));
  List<String> route;
  for (const ActionRecord& use : actionRecorder_)
    route.Add(Concat(Data::Chip[use.ChipDataId].Name(), u'(', use.ChipDataId, u')'));
  Log::Info(Concat(line.View(), u'\n', String::Join(u" -> ", route)));
}

}  // namespace merrow
