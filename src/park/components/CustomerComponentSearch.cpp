/*
 * Finds the place a visitor goes to next, for a need, an errand or a stop on the way. Each search
 * gathers candidate chip ids from the tables, turns them into entities on the map, drops those
 * that are unusable, too far or already used, and picks one by wish, popularity, distance or
 * chance. Null means that nothing suited, and the caller decides what follows. The range search
 * also leaves flags on the visitor that tell why it failed, and each new search overwrites them.
 */
#include <algorithm>
#include <span>

#include "framework/base/Log.h"
#include "park/components/AttractionComponent.h"
#include "park/components/ChipComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/CustomerComponent.h"
#include "park/components/ImageSlotComponent.h"
#include "park/components/ImageSlotId.h"
#include "park/components/SpriteComponent.h"
#include "park/components/StockComponent.h"
#include "park/components/ZoneComponent.h"
#include "park/systems/CellLabelingSystem.h"
#include "park/systems/ParadeSystem.h"
#include "park/systems/StageSystem.h"
#include "park/systems/ZoneSystem.h"
#include "park/tables/AttractionData.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/DataQuerySystem.h"
#include "park/tables/FacilityData.h"
#include "park/tables/FacilityGroupData.h"
#include "park/tables/ReturnReasonData.h"
#include "park/tables/SnsData.h"
#include "park/tables/ZoneData.h"
#include "park/util/DebugOption.h"
#include "park/util/Define.h"
#include "park/util/LocationUtil.h"
#include "park/util/Random.h"
#include "park/world/Entity.h"
#include "park/world/EntityFactory.h"
#include "park/world/EntityType.h"
#include "park/world/Map.h"
#include "park/world/StatusType.h"
#include "park/world/World.h"

namespace merrow {

namespace {

// Stands for no limit by being larger than the distances expected on a map; it is still compared
// like any other range.
constexpr int kUnlimitedRange = 999;
constexpr int kMostPopularRate = 30;
constexpr int kBestRecoveryRate = 50;
// This frame of a grandstand has no seats.
constexpr int kGrandstandBackFrame = 1;

// The chip row of an attraction, a zone or a chip; null for anything else.
const ChipData* FindPlaceRow(const Entity& place) {
  if (const auto* attraction = place.GetComponent<AttractionComponent>()) return &attraction->GetChipData();
  if (const auto* zone = place.GetComponent<ZoneComponent>()) return &zone->GetChipData();
  return place.HasComponent<ChipComponent>() ? &ChipRowOf(place) : nullptr;
}

// The cell to which the distance of such a place is measured.
Location ReferenceCellOf(const Entity& place) {
  if (const auto* attraction = place.GetComponent<AttractionComponent>()) return attraction->MinigateLoc();
  if (const auto* zone = place.GetComponent<ZoneComponent>()) return zone->UsageLocation();
  // EvalDistance relies on the null location to pass over entities that have no place.
  return place.HasComponent<ChipComponent>() ? ChipCellOf(place) : Location::Null;
}

// The first of those with the highest score, if that is above the floor.
template <class Score>
Entity* BestOf(const List<Entity*>& entities, int floor, Score scoreOf) {
  Entity* best = nullptr;
  for (Entity* entity : entities) {
    // The bar rises with each hit, and the strict comparison keeps the earlier of two equals:
    // scores 3, 5, 5 over a floor of 0 give the second entity. If no score exceeds the floor, the
    // result is null.
    if (const int score = scoreOf(*entity); score > floor) {
      floor = score;
      best = entity;
    }
  }
  return best;
}

bool HasFacilityFlag(const ChipData& chip, int flag) {
  const FacilityData* facility = chip.GetFacilityData();
  return facility && facility->Check(flag);
}

bool IsZoneFacility(const ChipData& chip) { return chip.subcategory == ChipSubcategory::ZoneFacility; }

bool IsZoneScenery(const ChipData& chip) {
  return IsZoneFacility(chip) && HasFacilityFlag(chip, FacilityData::FLAG_UNAVAILABLE_ZONE_FACIITY);
}

bool BelongsToAttractionZone(const ChipData& chip) {
  const ZoneData* zone = chip.GetZoneData();
  return zone && zone->Check(ZoneData::FLAG_AS_ATTRACTION);
}

bool HasFreeSeats(Entity& grandstand) {
  return grandstand.Require<SpriteComponent>().Frame() != kGrandstandBackFrame &&
         grandstand.GetWorld().GetSystem<ParadeSystem>().IsAvailableGrandstand(grandstand);
}

bool HasParkedPandaCar(const ZoneComponent& zone) {
  return zone.EnumerateLocations().Any([&](const Location& cell) {
    const Entity* bay = zone.GetMap().GetMapChip(zone.ChipDataId(), cell);
    return bay && ObjectsOf(*bay).Any([](const Ref<Entity>& car) {
      // IsAlive goes first so that the sprite of a car that is gone is not read. Cars still fading
      // do not count as parked.
      return IsAlive(car) && car->Require<SpriteComponent>().Alpha() >= SpriteComponent::kOpaque;
    });
  });
}

// A zone is one candidate, however many cells it has. The zones come after the chips.
List<Entity*> MergeZoneCells(const List<Entity*>& chips) {
  List<Entity*> candidates;
  // Five cells of one zone and two shops make three candidates, so a random pick does not favour a
  // zone for its size. Ids whose zone cannot be found are dropped.
  HashSet<int> zoneChipIds;
  for (Entity* chip : chips) {
    if (const ChipData& row = ChipRowOf(*chip); row.IsZone()) {
      zoneChipIds.Add(row.id);
    } else {
      candidates.Add(chip);
    }
  }
  for (const int id : zoneChipIds) {
    if (const ZoneComponent* zone = World::Current().GetSystem<ZoneSystem>().TryFindByChipDataId(id))
      candidates.Add(&zone->GetEntity());
  }
  return candidates;
}

// `describe` makes the text only when it is wanted.
template <class Describe>
void LogStopBy(const ReturnReasonData& reason, bool recovery, Describe describe) {
  if (DebugOption::ShowReturnLog.Disabled()) return;
  // The text spells out 10 percent, while the rate itself is kWhimRate among the visitor's
  // decisions; whoever changes one must change the other.
  Log::Info(Concat(u'[', recovery ? String() : String(u"10%の確率で"), u"寄り道] ", describe(), u" (帰宅理由: ",
                   reason.name, u')'));
}

}  // namespace

Entity* CustomerComponent::SearchLocation(StatusType statusType, const ChipDataIds& excluded, bool firstVisit) {
  // Fun is served first by attractions, zones and grandstands. If these yield nothing, it falls
  // back like every other need to facilities that restore the status.
  Entity* fun = statusType == StatusType::Fun ? ChooseAttractionOrZone(excluded, firstVisit) : nullptr;
  return fun ? fun : ChooseLocationByStatusType(statusType, false, excluded);
}

Entity* CustomerComponent::ChooseAttractionOrZone(const ChipDataIds& excluded, bool firstVisit) {
  Entities candidates = EnumerateAttractions(excluded);
  // Wish and review are looked up before zones and grandstands join the list, so they can match
  // attractions alone. A wish outranks a review, and neither can bring back an excluded
  // attraction.
  if (Entity* wished = TryFindWishAttraction(candidates)) return wished;
  if (Entity* reviewed = TryFindReviewAttraction(candidates)) return reviewed;

  candidates.AddRange(EnumerateZones(excluded));
  for (const Ref<Entity>& grandstand : GetMap().EnumerateChipEntitiesByType(ChipType::ParadeGrandstand)) {
    if (!excluded.Contains(ChipRowOf(*grandstand).id) && HasFreeSeats(*grandstand)) candidates.Add(grandstand.Get());
  }
  if (Random::Hits(kMostPopularRate)) return EvalPopularity(candidates);
  // With 30 percent going by popularity, the rest choose at random on a first visit and by
  // nearness afterwards. This scatters newcomers over the park instead of crowding them at what
  // lies closest to the entrance.
  return firstVisit ? EvalRandom(candidates) : EvalDistance(candidates);
}

Entity* CustomerComponent::ChooseLocationByStatusType(StatusType statusType, bool includeZoneFacilities,
                                                      const ChipDataIds& excluded) {
  const Entities facilities = EnumerateLocationsInSearchRange(
      EnumerateCandidateChipDataIds(statusType, includeZoneFacilities), excluded, false, false);
  if (Entity* wished = TryFindWishFacility(facilities)) return wished;
  if (Entity* reviewed = TryFindReviewFacility(facilities)) return reviewed;
  // Half of the visitors without a wish or review match take any facility, and the other half the
  // one that restores most of this status, the first one winning a tie.
  if (!Random::Hits(kBestRecoveryRate)) return EvalRandom(facilities);
  return BestOf(facilities, 0, [&](const Entity& chip) { return ChipRowOf(chip).GetStatusRecoveryValue(statusType); });
}

Entity* CustomerComponent::ChooseLocationInSearchRange(const ChipDataIds& chipDataIds, const ChipDataIds& excluded) {
  // Errands take any match at random, without regard to wishes, reviews or how much a place
  // restores.
  return EvalRandom(EnumerateLocationsInSearchRange(chipDataIds, excluded, false, false));
}

Entity* CustomerComponent::SearchStopByLocation(int returnReasonId, const ChipDataIds& excluded, bool recovery) {
  if (DebugOption::StopByFirework.Enabled()) EntityFactory::CreateFireworkEffect(Position());
  const ReturnReasonData& reason = Data::ReturnReason[returnReasonId];
  const FacilityGroupData* group = Data::FacilityGroup.Find(reason.facilityGroupId);
  // A reason without a facility group offers no stop on the way, and this is checked before any
  // chance is rolled.
  if (!group) {
    LogStopBy(reason, recovery, [] { return String(u"施設グループデータが null"); });
    return nullptr;
  }
  // This chance comes on top of the whim rolled by the caller. With a stop-by rate of 40 and a
  // recovery rate of 50, a recovering search that has places to offer restores statuses in 20
  // percent of cases.
  if (!Random::Hits(reason.rateOfStopBy)) {
    LogStopBy(reason, recovery, [&] { return Concat(reason.rateOfStopBy, u"% の確率にハズレた"); });
    return nullptr;
  }

  ChipDataIds ids;
  for (const int facilityId : group->facilityIds) ids.Add(Data::Facility[facilityId].chipDataId);
  // Both flags are true, so distance plays no part and the rules for stops apply in IsUsable.
  Entity* place = EvalRandom(MergeZoneCells(EnumerateLocationsInSearchRange(ids, excluded, true, true)));
  LogStopBy(reason, recovery, [&] {
    if (place) return Concat(u"施設発見 ", Require(FindPlaceRow(*place)).Name());
    List<String> names;
    for (const int id : ids) names.Add(Data::Chip[id].Name());
    return Concat(u"寄り道する施設が見つからない, 候補 ", String::Join(u", ", names));
  });
  // Recovery is granted when the stop is chosen, not on arrival, and just for searches that ask
  // for it.
  if (place && recovery && Random::Hits(reason.rateOfRecovery)) Recover(reason);
  return place;
}

void CustomerComponent::Recover(const ReturnReasonData& reason) {
  for (const StatusType type : StatusType::Values) {
    // Every status gets its amount from the reason's row, and every need flag is cleared, even
    // where that amount is small or nothing.
    statuses_.AddValue(type, reason.statusRecoveryValues[type]);
    FlagOff(FlagOfNeed(type));
  }
  if (HasTrash() && reason.Check(ReturnReasonData::FLAG_COLLECT_TRASH_WHEN_RECOVERY)) {
    // The carried image and the flag go together, or the visitor would be seen holding trash that
    // the planning no longer knows about.
    Require<ImageSlotComponent>().RemoveImg(ImageSlotId::Goods);
    FlagOff(Flags::HasTrash);
  }
}

int CustomerComponent::CalcSearchRange(bool unlimitedRange) const {
  if (unlimitedRange) return kUnlimitedRange;
  const ChipData* lastUsed = Data::Chip.Find(lastChipDataId_);
  // The place used last can widen the reach: a range of 10 and a bonus of 3 allow 13 cells.
  // Without a last place the bonus is 0.
  return GetCharaData().SearchRange() + (lastUsed ? lastUsed->searchRangeBonus : 0);
}

CustomerComponent::Entities CustomerComponent::EnumerateLocationsInSearchRange(const ChipDataIds& chipDataIds,
                                                                               const ChipDataIds& excluded,
                                                                               bool unlimitedRange, bool stopBy) {
  const auto chips = GetMap().EnumerateChipEntitiesByDataIds(chipDataIds);
  // Starts true if the map has no such chip, and is also set below when one lies out of range.
  // Chips that fail IsUsable leave no trace in the flags.
  subReturnReasonNoFacility_ = chips.IsEmpty();
  subReturnReasonFacilityUsed_ = false;
  const int range = CalcSearchRange(unlimitedRange);
  const Location cell = Cell();

  Entities found;
  for (const Ref<Entity>& chip : chips.Span()) {
    if (!IsUsable(*chip, stopBy)) continue;
    const ChipData& row = ChipRowOf(*chip);
    // Distance limits ordinary facilities alone. Zones, grandstands and stops on the way may be
    // anywhere.
    const bool mustBeNear = !stopBy && row.category == ChipCategory::Facility && !row.IsParadeGrandstand();
    // From (5, 5) a shop at (12, 11) is 7 + 6 = 13 away and out of a range of 12. Distance is
    // tested before the exclusion, so a used place that is also too far counts as too far.
    if (mustBeNear && LocationUtil::CalcManhattanDistance(cell, ChipCellOf(*chip)) > range) {
      subReturnReasonNoFacility_ = true;
    } else if (excluded.Contains(row.id)) {
      subReturnReasonFacilityUsed_ = true;
    } else {
      found.Add(chip.Get());
    }
  }
  subReturnReasonNone_ = !found.IsEmpty();
  return found;
}

bool CustomerComponent::IsUsable(Entity& chip, bool stopBy) const {
  const ChipData& row = ChipRowOf(chip);
  if (IsChipUnderConstruction(chip) || row.Popularity() < 1 || !Suits(row)) return false;
  // Stops on the way may not lie among a zone's facilities. Ordinary searches in turn skip the
  // facilities meant for stops, unless the visitor is in a restaurant.
  if (stopBy ? IsZoneFacility(row) : !IsInRestaurant() && HasFacilityFlag(row, FacilityData::FLAG_FOR_STOP_BY))
    return false;
  // Label 0 means that the cell cannot be walked to, so a facility standing there is passed over.
  if (row.Check(ChipData::FLAG_AVAILABLE_FACILITY) &&
      GetWorld().GetSystem<CellLabelingSystem>().GetLabelAt(ChipCellOf(chip)) == 0)
    return false;
  if (IsZoneScenery(row)) return false;
  const auto* stock = chip.GetComponent<StockComponent>();
  // An empty shop is refused by chance, so the same shop may pass in one search and fail in the
  // next.
  if (stock && stock->IsOutOfStock() && Random::Hits(Define::RATE_OF_NOT_USE_SHOP_OUT_OF_STOCK)) return false;
  return IsUsablePart(chip, row.type);
}

bool CustomerComponent::Suits(const ChipData& chipData) const {
  // A place without a gender serves everyone, while others serve visitors of their own gender.
  const Gender gender = chipData.GetGender();
  return gender == Gender::None || gender == GetCharaData().gender;
}

// Of a place that covers many cells, only some serve visitors.
bool CustomerComponent::IsUsablePart(Entity& chip, ChipType type) const {
  // Read before the switch, so every chip that gets this far needs a sprite, whatever its type.
  const int layer = chip.Require<SpriteComponent>().Layer();
  switch (type) {
    case ChipType::ToiletZone:
      return IsSinkLayer(layer) || IsCubicleLayer(layer);
    case ChipType::RestaurantZone:
      // From outside, the way in is to queue at a counter; once inside, the floor cells are what a
      // visitor can use.
      return IsInRestaurant() ? ZoneData::IsFloor(layer) : ZoneData::IsRestaurantCounter(layer);
    case ChipType::PandacarZone:
      return !OnVehicle() && AlphaOfFirstObject(chip) > 0;
    case ChipType::ParadeGrandstand:
      return HasFreeSeats(chip);
    default:
      return true;
  }
}

// A recommended attraction and a place on the way are good for a second visit.
CustomerComponent::ChipDataIds CustomerComponent::EnumerateExcludeChipDataIds() const {
  ChipDataIds ids;
  const std::span<const ActionRecord> uses = actionRecorder_.Records().Span();
  for (size_t i = 0; i < uses.size(); ++i) {
    const ChipData& chip = Data::Chip[uses[i].ChipDataId];
    const AttractionData* attraction = chip.GetAttractionData();
    const bool goodForTwo =
        (attraction && attraction->IsRecommended()) || HasFacilityFlag(chip, FacilityData::FLAG_FOR_STOP_BY);
    // Counting just the later records finds the repeats. After uses A, B with A recommended, B
    // alone is excluded; after A, B, A the first A has a later match, so A is excluded as well.
    if (!goodForTwo || std::ranges::count(uses.subspan(i + 1), chip.id, &ActionRecord::ChipDataId) > 0)
      ids.Add(chip.id);
  }
  return ids;
}

CustomerComponent::ChipDataIds CustomerComponent::EnumerateCandidateChipDataIds(StatusType statusType,
                                                                                bool includeZoneFacilities) {
  ChipDataIds ids;
  for (const ChipData& chip : Data::Chip) {
    // First, because it rules out most rows.
    if (chip.facilityId == -1 || chip.GetStatusRecoveryValue(statusType) < 1) continue;
    // ChooseAttractionOrZone has already dealt with attractions when Fun gets here.
    if (statusType == StatusType::Fun && chip.subcategory == ChipSubcategory::Attraction) continue;
    if (!includeZoneFacilities && IsZoneFacility(chip) && BelongsToAttractionZone(chip)) continue;
    if (chip.category == ChipCategory::Facility && !chip.Check(ChipData::FLAG_AVAILABLE_FACILITY)) continue;
    if (IsZoneScenery(chip)) continue;
    // A zone whose own row has a popularity below 1 takes its facilities out of the choice, even
    // if they would restore the status.
    if (const ZoneData* zone = chip.GetZoneData(); zone && Require(zone->GetChipData()).Popularity() < 1) continue;
    ids.Add(chip.id);
  }
  return ids;
}

CustomerComponent::ChipDataIds CustomerComponent::EnumerateCandidateChipDataIds(
    std::span<const ChipType> chipTypes) const {
  const auto isWithinReach = [&](const ChipData& chip) {
    // Outside a zone, facilities belonging to an attraction's zone are out of reach, so nobody is
    // sent past the gates for a bin.
    if (!IsInZone()) return !BelongsToAttractionZone(chip);
    // The test for -1 must precede the table lookup. Inside a range-select attraction only its own
    // facilities count; in other attractions every chip of the wanted types passes.
    return attractionChipDataId_ != -1 &&
           (!Data::Chip[attractionChipDataId_].IsRangeSelect() || chip.ZoneId() == attractionChipDataId_);
  };
  ChipDataIds ids;
  for (const ChipType type : chipTypes) {
    for (const ChipData* chip : DataQuerySystem::FindChipDataBy(type)) {
      if (isWithinReach(*chip)) ids.Add(chip->id);
    }
  }
  return ids;
}

CustomerComponent::Entities CustomerComponent::EnumerateAttractions(const ChipDataIds& excluded) const {
  Entities open;
  for (const Ref<Entity>& attraction : GetWorld().GetEntities(EntityType::Attraction)) {
    const ChipData& chip = Require(FindPlaceRow(*attraction));
    if (chip.Popularity() < 1 || excluded.Contains(chip.id)) continue;
    // A stage attraction is offered only while the stage system reports a stage.
    if (chip.type != ChipType::Stage || GetWorld().GetSystem<StageSystem>().StageExists()) open.Add(attraction.Get());
  }
  return open;
}

CustomerComponent::Entities CustomerComponent::EnumerateZones(const ChipDataIds& excluded) const {
  Entities open;
  for (const Ref<Entity>& zone : GetWorld().GetEntities(EntityType::Zone)) {
    const ChipData& chip = Require(FindPlaceRow(*zone));
    if (chip.Popularity() < 1 || chip.IsAttraction() || HasFacilityFlag(chip, FacilityData::FLAG_FOR_STOP_BY) ||
        excluded.Contains(chip.id))
      continue;
    // Without a parked car, SetupZoneTasks would find no bay to queue at and add no task, so such
    // a zone is not offered.
    if (chip.type != ChipType::PandacarZone || HasParkedPandaCar(zone->Require<ZoneComponent>())) open.Add(zone.Get());
  }
  return open;
}

Entity* CustomerComponent::TryFindWishAttraction(const Entities& attractions) const {
  return FindByFacilityId(attractions, GetCharaData().WishFacilityId, u"[要望ｱﾄﾗｸｼｮﾝ発見] ");
}

Entity* CustomerComponent::TryFindReviewAttraction(const Entities& attractions) const {
  return FindByFacilityId(attractions, ReviewFacilityId(), u"[ﾚﾋﾞｭｰｱﾄﾗｸｼｮﾝ発見] ");
}

Entity* CustomerComponent::TryFindWishFacility(const Entities& facilities) const {
  return FindByFacilityId(facilities, GetCharaData().WishFacilityId, u"[要望施設発見] ");
}

Entity* CustomerComponent::TryFindReviewFacility(const Entities& facilities) const {
  return FindByFacilityId(facilities, ReviewFacilityId(), u"[ﾚﾋﾞｭｰ施設発見] ");
}

int CustomerComponent::ReviewFacilityId() const {
  const CharaData& chara = GetCharaData();
  const SnsData* review = chara.IsReviewer() ? chara.SNSReviewData() : nullptr;
  // Yields -1, the value for no facility, both for visitors who are no reviewers and for reviewers
  // without review data.
  return review ? review->facilityId : -1;
}

Entity* CustomerComponent::FindByFacilityId(const Entities& entities, int facilityId, const String& logPrefix) const {
  // Needed because rows without a facility carry -1 too; without this test, a visitor with no wish
  // would match the first of them.
  if (facilityId == -1) return nullptr;
  Entity* found =
      entities.Find([&](const Entity* place) { return Require(FindPlaceRow(*place)).facilityId == facilityId; });
  if (found && DebugOption::ShowPartialLog.Enabled()) {
    Log::Info(Concat(logPrefix, GetCharaData().Name(), u' ', Require(FindPlaceRow(*found)).Name()));
  }
  return found;
}

Entity* CustomerComponent::EvalPopularity(const Entities& entities) {
  // The floor of 0 rules out places with no popularity. Equal scores go to the earlier entry, so
  // an attraction beats a zone, and a zone a grandstand, in the list built by
  // ChooseAttractionOrZone.
  return BestOf(entities, 0, [](const Entity& place) {
    const ChipData* chip = FindPlaceRow(place);
    return chip ? chip->Popularity() : 0;
  });
}

Entity* CustomerComponent::EvalRandom(const Entities& entities) { return PickOrDefault(entities); }

Entity* CustomerComponent::EvalDistance(const Entities& entities) const {
  return BestOf(entities, INT32_MIN, [here = Cell()](const Entity& place) {
    const Location cell = ReferenceCellOf(place);
    // Negating the distance makes the nearest place score highest: 4 cells away gives -4, which
    // beats -9. A place without a cell scores INT32_MIN, which does not exceed the floor, so it
    // cannot be picked.
    return cell == Location::Null ? INT32_MIN : -LocationUtil::CalcManhattanDistance(here, cell);
  });
}

}  // namespace merrow
