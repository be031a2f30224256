/*
 * Puts chips on the map and takes them off again, on two layers: a floor chip for a cell, and
 * buildings that may cover several cells and are linked from the floor chips below them. Single
 * chips go through BuildSimpleInternal, which picks the layer; composed ones go through
 * BuildComplexInternal, which clears old buildings and then builds part by part. Both end in
 * FinishBuild, which brings edge costs, path flags and listeners up to date. The chip index goes
 * by a chip's current data, so a chip is unregistered before that data changes and registered
 * again afterwards.
 */
#include "R/Effect.h"
#include "framework/data/Config.h"
#include "park/components/ChipComponent.h"
#include "park/components/ChipObjectComponent.h"
#include "park/components/MapChipComponent.h"
#include "park/components/QueueComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/Res.h"
#include "park/state/SaveIndex.h"
#include "park/systems/ConstructionSystem.h"
#include "park/systems/SeasonImageChangeSystem.h"
#include "park/systems/WallSystem.h"
#include "park/tables/Data.h"
#include "park/tables/DataQuerySystem.h"
#include "park/tables/FacilityData.h"
#include "park/tables/ZoneData.h"
#include "park/util/Random.h"
#include "park/world/EntityFactory.h"
#include "park/world/Map.h"
#include "park/world/World.h"

namespace merrow {
namespace {

bool Has(Map::BuildFlags flags, Map::BuildFlags flag) { return (Ordinal(flags) & Ordinal(flag)) != 0; }

// A build time of 0 or less means that the chip is ready at once and no construction is started
// for it.
bool TakesTimeToBuild(const ChipData& chipData) { return chipData.BuildTime() >= 1; }

// A chip that is temporarily drawn as dynamic is left alone here; it goes back to static drawing
// through OnPreStaticRender.
void RedrawIfStatic(Entity& chip) {
  if (!chip.Require<ChipComponent>().IsTempDynamic()) ParkHost::Current().RefreshMapChip(chip);
}

void DestroyChipObjects(const Entity& chip) {
  auto* objects = chip.GetComponent<ChipObjectComponent>();
  if (!objects) return;
  for (const Ref<Entity>& object : objects->Entities()) {
    // An object may have gone before its chip, so each reference is tested first.
    if (object) object->Destroy();
  }
  // Emptying the list keeps a second call from reaching the same objects again.
  objects->Clear();
}

}  // namespace

// --- Building

Entity* Map::BuildMapChip(ChipData& chipData, const Location& cell, int frame, int layer, BuildFlags flags,
                          bool isCommand, bool isReplace) {
  // Building the chip that is already there is refused with nullptr, before anything is touched or
  // announced. Only the id is compared, so a different frame or layer of the same chip is refused
  // as well.
  Ref<Entity> chip = GetMapChip(cell);
  if (chip && RowOf(*chip).id == chipData.id) return nullptr;

  // An existing floor entity is changed in place rather than replaced, so a building's link and
  // other references to the entity still point at the cell's floor.
  if (chip) {
    UnregisterChip(*chip);
    TurnMapChipInto(*chip, chipData, cell, frame, layer, isCommand, isReplace);
  } else {
    chip = EntityFactory::CreateMapChip(chipData, cell, frame, layer, TemplateCell(cell).Flags(), isCommand, isReplace);
    SetMapChip(cell, *chip);
    RegisterChip(*chip);
    ParkHost::Current().RefreshMapChip(*chip);
  }
  FinishBuild(*chip, chipData, cell, frame, layer, flags);
  return chip.Get();
}

// Gives a floor entity the data of another chip. The caller must have unregistered it while it
// still had the old data; it is registered here under the new.
void Map::TurnMapChipInto(Entity& mapChip, const ChipData& chipData, const Location& cell, int frame, int layer,
                          bool isCommand, bool isReplace) {
  auto& chip = mapChip.Require<ChipComponent>();
  // The old id and layer are read now because ChangeChipData overwrites them and the event has to
  // report both states.
  const int oldId = chip.ChipDataId();
  const int oldLayer = mapChip.Require<SpriteComponent>().Layer();
  const int resId = SeasonImageChangeSystem::GetResId(AppData::GetInstance().GetSeason(), chipData, false);
  chip.ChangeChipData(chipData, resId, frame, layer);
  EventManager::Send(ChipChangedEvent{&mapChip, cell, oldId, chipData.id, oldLayer, layer});
  EntityFactory::AddComponentToChipEntityIfNeeded(mapChip, chipData, frame, layer, TemplateCell(cell).Flags(),
                                                  isCommand, isReplace);
  RegisterChip(mapChip);
  RedrawIfStatic(mapChip);
}

// The last steps shared by both layers. A building must already be linked from its floor chips,
// because the edge costs are worked out from what GetBuilding finds on each cell.
void Map::FinishBuild(Entity& chip, const ChipData& chipData, const Location& cell, int frame, int layer,
                      BuildFlags flags) {
  ChangeEdgesCost(cell, chipData, frame, layer);
  if (Has(flags, BuildFlags::ShowEffect)) AddConstructionEffect(cell);
  if (chip.Type() == EntityType::Building) NavGraphNodeFlagsOn(chipData, cell, frame);
  EventManager::Send(ChipBuiltEvent{chipData.id, cell, &chip});
}

Entity* Map::BuildBuilding(ChipData& chipData, const Location& anchor, int frame, int layer, BuildFlags flags,
                           bool isCommand, bool isReplace) {
  // Only the anchor is tested. BuildComplexInternal clears the whole footprint of its parts
  // beforehand; other callers have to see to the remaining cells themselves.
  if (ExistsBuilding(anchor)) return nullptr;

  const Ref<Entity> building =
      EntityFactory::CreateBuilding(chipData, anchor, frame, layer, TemplateCell(anchor).Flags(), isCommand, isReplace);
  RegisterChip(*building);
  // Each covered cell needs a floor chip, since that is where the link to the building is kept.
  // Lookups on any of these cells then find the same entity.
  for (const Location& cell : building->Require<ChipComponent>().EnumerateLocations()) {
    Require(GetMapChip(cell)).Require<MapChipComponent>().SetBuilding(building);
  }
  FinishBuild(*building, chipData, anchor, frame, layer, flags);
  ParkHost::Current().RefreshMap();
  return building.Get();
}

// The layer in the chip's row decides between floor and building. A row that belongs to neither
// layer builds nothing and gives nullptr, as does a refused build.
Entity* Map::BuildSimpleInternal(ChipData& chipData, const Location& cell, int frame, int layer, BuildFlags flags,
                                 bool isCommand, bool isReplace) {
  if (chipData.IsLowerLayer()) return BuildMapChip(chipData, cell, frame, layer, flags, isCommand, isReplace);
  if (chipData.IsUpperLayer()) return BuildBuilding(chipData, cell, frame, layer, flags, isCommand, isReplace);
  return nullptr;
}

Map::EntityList Map::BuildComplexInternal(ChipData& chipData, const Location& anchor, Direction direction,
                                          BuildFlags flags, bool isCommand, const BuildArgs* args, bool isReplace) {
  // Parts given by the caller take precedence over the chip's own list for the direction. The same
  // list is passed on for clearing, so the cells cleared are those that get built on.
  const BuildArgs& parts = args ? *args : chipData.GetBuildCommandArgs(direction);
  DestroyBuildingsBeforeBuildComplex(chipData, anchor, &parts);

  // First, since a hub hands its cars to the attraction. A moved zone or course keeps the one that it has.
  const bool keepsAttraction = isReplace && (chipData.IsZone() || chipData.IsCourse());
  if (chipData.IsAttraction() && !keepsAttraction) {
    EntityFactory::CreateAttraction(Require(chipData.GetAttractionData()), anchor, direction, parts);
  }

  EntityList built;
  for (const BuildCommandData::Arg& part : parts) {
    built.Add(BuildSimpleInternal(Data::Chip[part.ChipDataId], anchor + part.Offset, part.SebFrame, part.SebLayer,
                                  flags, isCommand, isReplace));
  }
  // Course and zone are created after the loop, when their parts already stand on the map.
  if (chipData.IsCourse()) EntityFactory::CreateCourse(chipData, anchor, parts);
  if (chipData.IsZone()) EntityFactory::CreateZone(chipData, anchor, parts);
  return built;
}

// Clears buildings only; floor chips stay and are changed in place by the build. Without args the
// parts for Direction::Right are used.
void Map::DestroyBuildingsBeforeBuildComplex(const ChipData& chipData, const Location& anchor, const BuildArgs* args) {
  for (const BuildCommandData::Arg& part : args ? *args : chipData.GetBuildCommandArgs(Direction::Right)) {
    for (const Location& cell : ChipComponent::Footprint(Data::Chip[part.ChipDataId], anchor + part.Offset)) {
      // One overlapping cell takes down the entire building. Its other cells lose their link at
      // the same time, so meeting them later in the loop does nothing.
      DestroyBuilding(cell);
    }
  }
}

// Places a chip finished: no effect is shown and no construction is started, whatever its build
// time.
void Map::Build(ChipData& chipData, const Location& cell, Direction direction, int frame, int layer) {
  if (chipData.IsSimpleBuildCommand()) {
    BuildSimpleInternal(chipData, cell, frame, layer, BuildFlags::None, false, false);
  } else {
    BuildComplexInternal(chipData, cell, direction, BuildFlags::None, false, nullptr, false);
  }
}

void Map::BuildMultipart(ChipData& chipData, const Location& anchor, Direction direction, const BuildArgs* args,
                         bool isReplace) {
  // An empty anchor stands for no place to build, so nothing is cleared or built.
  if (anchor.IsEmpty()) return;
  const EntityList built =
      BuildComplexInternal(chipData, anchor, direction, BuildFlags::ShowEffect, true, args, isReplace);
  if (TakesTimeToBuild(chipData))
    world_.GetSystem<ConstructionSystem>().StartConstruction(built, chipData, true, isReplace);
}

void Map::BuildSinglepart(ChipData& chipData, const Location& cell, int frame, int layer, BuildFlags flags,
                          bool isReplace) {
  Entity* built = BuildSimpleInternal(chipData, cell, frame, layer, flags, false, isReplace);
  // The chip itself already stands at this point; the flag leaves out only the construction
  // period.
  if (Has(flags, BuildFlags::SkipConstruction) || !TakesTimeToBuild(chipData)) return;
  world_.GetSystem<ConstructionSystem>().StartConstruction(built, chipData, false, isReplace);
}

void Map::BuildSinglepart(ChipData& chipData, const List<Location>& cells, const std::function<void()>& onBuilt) {
  EntityList built;
  for (const Location cell : cells)
    built.Add(BuildSimpleInternal(chipData, cell, 0, 0, BuildFlags::ShowEffect, false, false));
  // Called once, after the whole list has been gone through and before construction starts. It
  // also runs for chips that take no time, hence its place ahead of the test.
  if (onBuilt) onBuilt();
  if (!TakesTimeToBuild(chipData)) return;

  auto& works = world_.GetSystem<ConstructionSystem>();
  if (chipData.CanExtend()) {
    works.StartExtensionConstruction(built, chipData, false);
  } else {
    works.StartConstruction(built, chipData, false, false);
  }
}

// Puts the chips planned in the map data on a cell, floor first and then building. Cells without a
// plan, or whose floor is no longer Undeveloped, are left as they are, so a second call on a cell
// does not overwrite what was built since.
void Map::ChangeToDevelopedChip(const Location& cell) {
  const mapdata::MapChip* planned = dataMap_->GetFloor().GetMapChip(cell);
  if (!planned || !GetMapChip(ChipType::Undeveloped, cell)) return;

  BuildMapChip(Require(planned->GetModel(false)), cell, planned->GetFrame(false), 0);
  // A building of several cells goes up once, from its anchor.
  if (planned->IsBuildingParent()) BuildBuilding(Require(planned->GetModel(true)), cell, planned->GetFrame(true), 0);
}

void Map::AddConstructionEffect(const Location& cell) {
  EntityFactory::CreateSebEffect(cell, R::Effect::kId, R::Effect::SEB_AROUND_EFFECT, ChipData::kOwnImage);
}

// --- Demolishing

void Map::AddDemolitionEffect(const Location& cell) {
  EntityFactory::CreateSebEffect(cell, R::Effect::kId, R::Effect::SEB_EFFECT_60_60, R::Effect::IMG_EFFECT_40);
}

// Works the costs out again from the chip as it now stands, with its own frame and layer.
void Map::RenewEdgeCosts(const Entity& chip) {
  const auto& sprite = chip.Require<SpriteComponent>();
  ChangeEdgesCost(chip.Require<ChipComponent>().GetLocation(), RowOf(chip), sprite.Frame(), sprite.Layer());
}

// Takes a building off all of its cells at once, whichever of them it was found by. An entity that
// the world no longer has is ignored.
void Map::DestroyBuilding(Entity& building) {
  if (!world_.Exists(building)) return;

  const auto& chip = building.Require<ChipComponent>();
  for (const Location& cell : chip.EnumerateLocations()) {
    const Entity& ground = Require(GetMapChip(cell));
    // The link has to go before the costs are renewed, or the building would still be taken for
    // what stands on the cell. With two cells A and B, renewing A still sees the building on B;
    // renewing B then sets the edge between them again, in both directions, with both cells free.
    ground.Require<MapChipComponent>().SetBuilding(nullptr);
    ground.Require<ChipComponent>().SetBrightness(Brightness::Normal);
    RenewEdgeCosts(ground);
  }
  UnregisterChip(building);
  DestroyChipObjects(building);
  // The flags to clear depend on the building's frame, so this comes while its sprite can still be
  // read.
  NavGraphNodeFlagsOff(chip.GetChipData(), chip.GetLocation(), building.Require<SpriteComponent>().Frame());
  // Sent before Destroy, so that listeners receive an entity that still has its components.
  EventManager::Send(ChipDestroyEvent{&building, chip.GetLocation(), chip.ChipDataId()});
  building.Destroy();
  ParkHost::Current().RefreshMap();
}

void Map::DestroyBuilding(const Location& cell) {
  if (Entity* building = GetBuilding(cell)) DestroyBuilding(*building);
}

// A floor is never removed: its queue and objects go, and the same entity becomes plain ground.
// Listeners therefore get a change and a build event instead of a destroy event. A building on the
// cell is not touched.
void Map::DestroyMapChip(Entity& mapChip) {
  if (!world_.Exists(mapChip)) return;

  UnregisterChip(mapChip);
  if (mapChip.HasComponent<QueueComponent>()) mapChip.RemoveComponent<QueueComponent>();
  DestroyChipObjects(mapChip);
  if (mapChip.HasComponent<ChipObjectComponent>()) mapChip.RemoveComponent<ChipObjectComponent>();

  auto& chip = mapChip.Require<ChipComponent>();
  const Location cell = chip.GetLocation();
  const ChipData& ground = Require(DataQuerySystem::GetChipDataByType(ChipType::Ground));
  const int frame = DrawVariety(ground);
  // What is ground already keeps its frame and only goes back into the index, from which it was
  // taken above.
  if (chip.ChipDataId() == ground.id) {
    RegisterChip(mapChip);
  } else {
    TurnMapChipInto(mapChip, ground, cell, frame, 0, false, false);
    FinishBuild(mapChip, ground, cell, frame, 0, BuildFlags::None);
  }
  chip.SetBrightness(Brightness::Normal);
  // TurnMapChipInto has redrawn the chip with its old brightness, and the ground branch has not
  // redrawn it at all, so it is drawn once more.
  RedrawIfStatic(mapChip);
}

// Picks one of the chip's pictures at random, so that neighbouring ground cells need not look
// alike.
int Map::DrawVariety(const ChipData& chipData) {
  return Random::Rand(R::Res::GetMaxFrame(chipData.res, chipData.sebId));
}

void Map::DestroyMapChip(const Location& cell) {
  if (Entity* mapChip = GetMapChip(cell)) DestroyMapChip(*mapChip);
}

// Takes one layer at a time: a cell with a building loses that and keeps its floor, and a second
// call would then turn the floor into ground.
void Map::Destroy(const Location& cell) {
  Destroy(cell, ExistsBuilding(cell) ? ChipLayer::Upper : ChipLayer::Lower, false);
}

void Map::Destroy(const Location& cell, ChipLayer layer, bool effect) {
  if (layer == ChipLayer::Upper) DestroyBuilding(cell);
  if (layer == ChipLayer::Lower) DestroyMapChip(cell);
  // The effect is shown even if there was nothing on that layer to demolish.
  if (effect) AddDemolitionEffect(cell);
}

// With addStock, one piece goes back into the facility's stock; a chip without facility data, or a
// passage without a zone, gives nothing back.
void Map::DestroyZoneChip(const Location& cell, ChipData& chipData, bool addStock) {
  Destroy(cell, ChipLayer::Lower, true);
  if (!addStock) return;

  // A passage was made out of one of its zone's pieces.
  const ChipData* piece = &chipData;
  if (chipData.IsZonePassage()) {
    const ZoneData* zone = chipData.GetZoneData();
    piece = zone ? zone->GetChipData() : nullptr;
  }
  if (FacilityData* facility = piece ? piece->GetFacilityData() : nullptr) facility->AddStock(1);
}

void Map::OpenSite() {
  if (!Config::DEBUG) return;
  // Both ends of the lot are included, so Left 2 and Right 4 make three columns. Cells that are
  // not Undeveloped are skipped, which keeps the saved count to cells opened here for the first
  // time.
  for (int y = mapLot_.Top(); y <= mapLot_.Bottom(); ++y) {
    for (int x = mapLot_.Left(); x <= mapLot_.Right(); ++x) {
      Entity* wild = GetMapChip(ChipType::Undeveloped, {x, y});
      if (!wild) continue;
      DestroyMapChip(*wild);
      world_.GetSystem<WallSystem>().RemoveWall({x, y});
      ++S::Int(SAVEI_DEVELOPED_CELLS_NUM);
    }
  }
}

}  // namespace merrow
