/*
 * Runs a seasonal event from payment to clearing up. Starting one records it in currentEvent_,
 * then dresses attractions, entrances and stands and places dancers in zone venues; ending it
 * reverses this and clears the pointer. While the event lasts, each update may throw out gifts,
 * and the handlers dress newly built stands and dismiss dancers whose place has closed or gone.
 * Nearly every step reads currentEvent_, so it has to be set before any dressing starts.
 */
#include "park/systems/SeasonEventSystem.h"

#include "R/Building.h"
#include "park/components/AnimationComponent.h"
#include "park/components/AttractionComponent.h"
#include "park/components/ChipComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/DancerComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/components/ZoneComponent.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/SeasonImageChangeSystem.h"
#include "park/systems/SeasonPointApplicationService.h"
#include "park/systems/ZoneSystem.h"
#include "park/tables/AttractionData.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/DataQuerySystem.h"
#include "park/tables/FacilityData.h"
#include "park/tables/FacilityGroupData.h"
#include "park/tables/ScatterData.h"
#include "park/tables/SeasonEventData.h"
#include "park/tables/ZoneData.h"
#include "park/util/Define.h"
#include "park/util/Extensions.h"
#include "park/util/LocationUtil.h"
#include "park/world/EntityFactory.h"
#include "park/world/EntityTask.h"
#include "park/world/Map.h"
#include "park/world/MapChip.h"
#include "park/world/Time.h"

namespace merrow {
namespace {

// In frames, so gifts come out on frames 30, 60, 90 and so on.
constexpr int kScatterInterval = 30;

bool IsZoneVenue(const FacilityData& venue) { return Require(venue.GetChipData()).category == ChipCategory::Zone; }

Location CellOf(const Entity& dancer) { return MapChip::ToCellLocation(dancer.Position()); }

void ScatterFrom(const Entity& chip, const ScatterData& gift, int count, int radius) {
  constexpr int kSpeed = 5;
  for (int i = 0; i < count; ++i)
    EntityFactory::CreateScatter(gift, chip.Position() + PointF(0, MapChip::Step.Y), kSpeed, radius);
}

Map::EntityList Entrances(const Map& map) {
  return map.EnumerateChipEntitiesByDataId(DataQuerySystem::GetChipIdByType(ChipType::Entrance));
}

Map::EntityList Stands(const Map& map) { return map.EnumerateChipEntitiesByType(ChipType::SeasonObjStand); }

}  // namespace

// The handlers stay registered between events, so each has to cope with there being no event.
void SeasonEventSystem::OnCreate() {
  AddEvent(&SeasonEventSystem::OnConstructionCompleted);
  AddEvent(&SeasonEventSystem::OnHourChanged);
  AddEvent(&SeasonEventSystem::OnChipChanged);
  AddEvent(&SeasonEventSystem::OnChipDestroy);
}

// Picks a running event up again from the event table. Nothing is paid or dressed here.
void SeasonEventSystem::OnLoad() { currentEvent_ = SeasonEventData::GetCurrentEventData(); }

// The test for a running event comes first, so a second request is refused before any money is
// taken. A failed payment returns before currentEvent_ or the park has changed.
bool SeasonEventSystem::HoldEvent(SeasonEventData& seasonEventData) {
  if (IsBeingHeld() || !Apdat().PayCost(seasonEventData.Cost(), RecordType::Event, true)) return false;
  currentEvent_ = &seasonEventData;
  // From here on currentEvent_ must be set: the calls below read its season and flags without a
  // null check of their own, except for the stands and the venue list, which would quietly do
  // nothing.
  currentEvent_->OnStartedEvent();
  HoldEventAtFacilities();
  ChangeEntranceImagesToSeasonal();
  for (const Ref<Entity>& stand : Stands(GetMap())) ChangeSeasonObjStandImageToSeasonal(*stand);
  SeasonPointApplicationService& points = Apdat().GetSeasonPointApplicationService();
  points.Reset();
  ParkHost::Current().RefreshMap();
  return true;
}

// Does nothing without an event, so it can be called twice. The pointer is cleared late because
// OnEndedEvent is called through it; the map is refreshed last, once the pictures are back to
// normal.
void SeasonEventSystem::EndAllEvents() {
  if (!IsBeingHeld()) return;
  currentEvent_->OnEndedEvent();
  // Goes by chip type over the whole map rather than by venue, so the event's venue list isn't
  // needed to undo the dressing.
  for (const Ref<Entity>& chip : GetMap().EnumerateChipEntitiesByDataIds(ChangeImageChipDataIds()))
    SeasonImageChangeSystem::ChangeToNormalImage(*chip);
  ChangeEntranceImagesToNormal();
  for (const Ref<Entity>& stand : Stands(GetMap())) ChangeSeasonObjStandImageToNormal(*stand);
  for (const Ref<Entity>& dancer : Dancers()) TasksOf(*dancer).AddRemove();
  currentEvent_ = nullptr;
  ParkHost::Current().RefreshMap();
}

// Dressing and undressing share this list, so a type added here is both changed and restored. Park
// entrances and stands are not in it, as they have steps of their own.
List<int> SeasonEventSystem::ChangeImageChipDataIds() {
  constexpr std::array kTypes{ChipType::AttractionEntranceSidewalk,
                              ChipType::AttractionExitSidewalk,
                              ChipType::AttractionEntrance,
                              ChipType::AttractionFence,
                              ChipType::AttractionGate,
                              ChipType::GateEnter};
  List<int> ids;
  for (const ChipData& chip : Data::Chip) {
    if (IntExtension::IsAny(chip.type, kTypes)) ids.Add(chip.id);
  }
  return ids;
}

// Empty without an event or when the event's group is -1, so callers can loop over it without
// checking first. The pointers lead into the facility table and are not owned by the list.
List<FacilityData*> SeasonEventSystem::Venues() const {
  List<FacilityData*> venues;
  if (!IsBeingHeld() || currentEvent_->facilityGroupId == -1) return venues;
  for (const int id : Data::FacilityGroup[currentEvent_->facilityGroupId].facilityIds) venues.Add(&Data::Facility[id]);
  return venues;
}

// The closing hour itself counts as closed: with closing time 20, hour 19 still finds the
// attraction and hour 20 gives null.
AttractionComponent* SeasonEventSystem::FindOpenAttraction(const FacilityData& venue) const {
  if (Apdat().GetHour() >= Require(venue.GetChipData()).GetClosingTime()) return nullptr;
  return GetSystem<AttractionSystem>().TryFindByAttractionDataId(venue.attractionId);
}

bool SeasonEventSystem::IsFreeStand(const Entity& stand) const {
  return !GetMap().GetMapChip(ChipCategory::Zone, ChipCellOf(stand));
}

void SeasonEventSystem::HoldEventAtFacilities() const {
  for (const FacilityData* venue : Venues()) HoldEventAtFacility(*venue);
}

// The two tests are independent: a zone whose chip also has attraction data gets both the seasonal
// pictures and the dancers.
void SeasonEventSystem::HoldEventAtFacility(const FacilityData& venue) const {
  const ChipData& chip = Require(venue.GetChipData());
  if (const AttractionData* attraction = chip.GetAttractionData()) ChangeAttractionImagesToSeasonal(*attraction);
  if (IsZoneVenue(venue)) CreateDancerAtZone(chip);
}

// Leaves quietly if the attraction isn't built. Otherwise it tries each listed chip id on each
// cell of the attraction's rectangle, and most of the work is lookups that may find nothing. Needs
// a running event for the season.
void SeasonEventSystem::ChangeAttractionImagesToSeasonal(const AttractionData& attractionData) const {
  const AttractionComponent* attraction = GetSystem<AttractionSystem>().TryFindByAttractionDataId(attractionData.id);
  if (!attraction) return;
  const List<int> chipDataIds = ChangeImageChipDataIds();
  for (const Location& cell : LocationUtil::EnumerateLocationsInRect(attraction->GetRect())) {
    for (const int id : chipDataIds) {
      if (Entity* chip = GetMap().GetChip(id, cell))
        SeasonImageChangeSystem::ChangeToSeasonalImage(*chip, currentEvent_->season);
    }
  }
}

// Tries to place one dancer on each entrance block of the zone and on each block with a stand. The
// character is drawn afresh for each block, so the same one can appear more than once.
void SeasonEventSystem::CreateDancerAtZone(const ChipData& zoneChipData) const {
  const ZoneComponent* zone = GetSystem<ZoneSystem>().SearchByChipDataId(zoneChipData.id);
  const List<CharaData*> candidates = Data::Chara.Where([&](const CharaData& row) {
    return row.isFound() && row.Check(CharaData::FLAG_SEASON_EVENT) && row.favoriteSeason == currentEvent_->season;
  });
  // Both are needed below: the zone is dereferenced, and a character is drawn at random from the
  // candidates.
  if (!zone || candidates.IsEmpty()) return;

  for (const Ref<ZoneComponent::Block>& block : zone->EnumerateBlocks()) {
    const Location& cell = block->GetLocation();
    const bool isEntrance = block->HasType(ZoneComponent::Block::Types::Entrance);
    if (!isEntrance && !GetMap().GetChipByType(ChipType::SeasonObjStand, cell)) continue;
    const CharaData& dancer = *IListExtension::Random(candidates);
    if (const auto offset = DancerOffset(zoneChipData, cell, isEntrance)) {
      EntityFactory::CreateDancer(dancer, MapChip::ToIsometricViewCenter(cell) + *offset, Direction::Right, false,
                                  true);
    }
  }
}

// An empty result means no dancer on this cell, while a zero offset means one at its centre. The
// entrance chip answers to FLAG_ZONE and a stand to FLAG_SEASON_STAND, so an event can have
// dancers at one and not the other.
std::optional<PointF> SeasonEventSystem::DancerOffset(const ChipData& zoneChipData, const Location& cell,
                                                      bool isEntrance) const {
  constexpr PointF kOnStand{0, 0, 7};
  constexpr float kAside = 4;
  const Entity* gate = isEntrance ? GetMap().GetChip(zoneChipData.id, cell) : nullptr;
  // An entrance block without the zone's own chip on it is treated like a stand: the dancer is
  // raised by 7 if the event uses stands, and left out if not.
  if (!gate) return currentEvent_->Check(SeasonEventData::FLAG_SEASON_STAND) ? std::optional(kOnStand) : std::nullopt;
  if (!currentEvent_->Check(SeasonEventData::FLAG_ZONE)) return std::nullopt;

  const int layer = gate->Require<SpriteComponent>().Layer();
  // The sprite's layer tells which way the entrance faces. If it is no entrance layer, the dancer
  // stands in the middle.
  if (!ZoneData::IsEntrance(layer)) return PointF();
  const bool asAttraction = Require(zoneChipData.GetZoneData()).Check(ZoneData::FLAG_AS_ATTRACTION);
  // Moves the dancer 4 units to one side: Down for an up or down entrance, Right for the others
  // and for any zone that counts as an attraction.
  const Direction side = !asAttraction && ZoneData::IsEntranceUpOrDownDir(layer) ? Direction::Down : Direction::Right;
  return Direction::IsometricOffset::Of(side) * kAside;
}

void SeasonEventSystem::ChangeEntranceImagesToSeasonal() const {
  if (!currentEvent_->Check(SeasonEventData::FLAG_ADD_GATE)) return;
  for (const Ref<Entity>& entrance : GetMap().EnumerateChipEntitiesByType(ChipType::Entrance)) {
    SeasonImageChangeSystem::ChangeToSeasonalImage(*entrance, currentEvent_->season);
  }
}

// Restores without looking at FLAG_ADD_GATE, so it needs no event and also runs after one that
// left the entrances alone.
void SeasonEventSystem::ChangeEntranceImagesToNormal() const {
  for (const Ref<Entity>& entrance : Entrances(GetMap())) SeasonImageChangeSystem::ChangeToNormalImage(*entrance);
}

// Also called when a stand is built, which can happen with no event on, hence the first test.
// Stands inside a zone keep their normal look.
void SeasonEventSystem::ChangeSeasonObjStandImageToSeasonal(Entity& stand) const {
  if (!IsBeingHeld() || !currentEvent_->Check(SeasonEventData::FLAG_SEASON_STAND) || !IsFreeStand(stand)) return;
  const ChipData* ornament = IListExtension::RandomOrDefault(DataQuerySystem::FindChipDataBy(ChipType::SeasonObj));
  // Each stand draws its own ornament, so neighbours can differ. With no ornament in the tables
  // the id is 0.
  stand.Require<ChipComponent>().SetAlternativeImgId(ornament ? ornament->imgId : 0);

  auto& sprite = stand.Require<SpriteComponent>();
  const int resId = SeasonImageChangeSystem::GetResId(currentEvent_->season, ChipRowOf(stand).res);
  // -1 means there is no seasonal resource for this chip, and the sprite then keeps the one it
  // has.
  if (resId != -1) sprite.SetResId(resId);
  sprite.SetSebId(R::Building::SEB_OBJ_1_1_ANIM_2);
  // Reuses an animation that is already there, so dressing a stand twice doesn't add a second.
  stand.GetOrAddComponent<AnimationComponent>();
}

// Takes the pictures back from the chip's table row, so nothing has to be remembered from when the
// stand was dressed.
void SeasonEventSystem::ChangeSeasonObjStandImageToNormal(Entity& stand) const {
  if (!IsFreeStand(stand)) return;
  const ChipData& chip = ChipRowOf(stand);
  stand.Require<ChipComponent>().SetAlternativeImgId(chip.imgId);
  auto& sprite = stand.Require<SpriteComponent>();
  sprite.SetResId(chip.res);
  sprite.SetSebId(chip.sebId);
  stand.RemoveComponent<AnimationComponent>();
}

// Leaves out dancers that don't belong to a season event, so that clearing up doesn't touch them.
List<Ref<Entity>> SeasonEventSystem::Dancers() const {
  return GetEntities(EntityType::Dancer).Where([](const Ref<Entity>& dancer) {
    return dancer->Require<DancerComponent>().IsSeasonEvent();
  });
}

// Removes the first event dancer found on the cell, if there is one. It goes through the dancer's
// tasks rather than being destroyed on the spot.
void SeasonEventSystem::DismissDancerAt(const Location& cell) const {
  if (const Ref<Entity> dancer = Dancers().Find([&](const Ref<Entity>& each) { return CellOf(*each) == cell; }))
    TasksOf(*dancer).AddRemove();
}

// Gifts come from up to three sources: the gates of venues still open, the park entrances and the
// free stands, the last two only if the event has the matching flag. Closing time matters to the
// venues alone.
void SeasonEventSystem::ScatterFromFacilities() const {
  constexpr std::array kSeasonEmotions{Define::EMOTION_SPRING, Define::EMOTION_SUMMER, Define::EMOTION_AUTUMN,
                                       Define::EMOTION_WINTER};
  constexpr int kGateGifts = 3, kGateRadius = 1, kStandGifts = 1, kStandRadius = 2;
  // Called on every update, so the cheap frame test comes first and turns most calls away.
  if (Time::FrameCount() % kScatterInterval != 0 || !IsBeingHeld()) return;
  // The gift follows the park's current season, not the event's own, and the season must be an
  // index from 0 to 3. The first scatter row with that emotion is used; without one, nothing is
  // thrown.
  const int emotionId = kSeasonEmotions.at(Apdat().GetSeason());
  const ScatterData* gift = Data::Scatter.FindFirst([&](const ScatterData& row) { return row.emotionId == emotionId; });
  if (!gift) return;

  const Map& map = GetMap();
  for (const FacilityData* venue : Venues()) {
    const AttractionComponent* attraction = FindOpenAttraction(*venue);
    // Null if the venue has no open attraction or its gate cell has no entrance gate; such a venue
    // is skipped.
    const Entity* gate = attraction ? map.GetChipByType(ChipType::GateEnter, attraction->MinigateLoc()) : nullptr;
    if (gate) ScatterFrom(*gate, *gift, kGateGifts, kGateRadius);
  }
  if (currentEvent_->Check(SeasonEventData::FLAG_ADD_GATE)) {
    for (const Ref<Entity>& entrance : Entrances(map)) ScatterFrom(*entrance, *gift, kGateGifts, kGateRadius);
  }
  if (currentEvent_->Check(SeasonEventData::FLAG_SEASON_STAND)) {
    for (const Ref<Entity>& stand : Stands(map)) {
      if (IsFreeStand(*stand)) ScatterFrom(*stand, *gift, kStandGifts, kStandRadius);
    }
  }
}

// Lets a stand built during an event join in at once. The dressing itself checks for the event,
// its flag and the zone.
void SeasonEventSystem::OnConstructionCompleted(const ConstructionCompletedEvent& ev) {
  if (Data::Chip[ev.ChipDataId].type != ChipType::SeasonObjStand) return;
  if (Entity* stand = GetMap().GetBuilding(ev.Location)) ChangeSeasonObjStandImageToSeasonal(*stand);
}

// Clears the dancers out of zone venues that have closed. With closing time 20, hour 19 leaves
// them and hour 20 removes them; later hours sweep again, which is harmless when none are left.
// Without an event the venue list is empty.
void SeasonEventSystem::OnHourChanged(const HourChangedEvent& ev) {
  for (const FacilityData* venue : Venues()) {
    if (!IsZoneVenue(*venue) || ev.Hour < venue->GetChipData()->GetClosingTime()) continue;
    const ZoneComponent* zone = GetSystem<ZoneSystem>().SearchByChipDataId(venue->chipDataId);
    if (!zone) continue;
    for (const Ref<Entity>& dancer : Dancers()) {
      if (zone->Contains(CellOf(*dancer), true)) TasksOf(*dancer).AddRemove();
    }
  }
}

// Looks at the chip that was there before: once a zone chip is replaced, its dancer would be left
// standing on something else.
void SeasonEventSystem::OnChipChanged(const ChipChangedEvent& ev) {
  if (Data::Chip[ev.OldChipDataId].IsZone()) DismissDancerAt(ev.CellIndex);
}

// Takes the dancer away along with the stand beneath it. Other destroyed chips are ignored here.
void SeasonEventSystem::OnChipDestroy(const ChipDestroyEvent& ev) {
  if (Data::Chip[ev.ChipDataId].type == ChipType::SeasonObjStand) DismissDancerAt(ev.CellIndex);
}

}  // namespace merrow
