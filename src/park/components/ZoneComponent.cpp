/*
 * Keeps a zone's cells as blocks, ties its chips to its goods and light, and tells which floors an
 * entrance can be reached from. Blocks lie in a list of slots, with a dictionary from cell index
 * to slot; a removal leaves a null slot for a later cell to fill, so readers of the list must skip
 * nulls. A change of shape sets isDirty_, the next Update forgets what was known of the floors,
 * and CheckReachable searches again on demand. Event handlers compare ids or chip kinds before
 * they act, since events of other zones arrive too.
 */
#include "park/components/ZoneComponent.h"

#include "park/components/ChipComponent.h"
#include "park/components/ChipObjectComponent.h"
#include "park/components/GoodsSlotComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/components/StockComponent.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/ZoneData.h"
#include "park/util/DebugOption.h"
#include "park/util/Extensions.h"
#include "park/util/LocationUtil.h"
#include "park/util/StreamUtil2.h"
#include "park/world/DebugCell.h"
#include "park/world/Map.h"
#include "park/world/ScopedDrawing.h"
#include "park/world/World.h"

namespace merrow {

using Block = ZoneComponent::Block;

// --- Blocks

Block::Types Block::TypeFromSebLayer(int sebLayer) {
  if (ZoneData::IsFloor(sebLayer)) return Types::Floor;
  // Any layer that is neither floor nor entrance counts as wall, so there is no failing case.
  return ZoneData::IsEntrance(sebLayer) ? Types::Entrance : Types::Wall;
}

void Block::InitReachabilityByType() {
  // Entrances and walls have their answer from the type alone; a floor stays Unknown until
  // CheckReachable searches from it. SetType comes through here, so giving a block its type anew
  // also drops a remembered answer.
  reachability_ = HasType(Types::Entrance) ? Reachability::OK
                  : HasType(Types::Wall)   ? Reachability::NG
                                           : Reachability::Unknown;
}

void Block::Serialize(OutputStream& stream) const {
  StreamUtil::WriteLocation(stream, location_);
  StreamUtil::WriteInt(stream, Ordinal(type_));
  StreamUtil::WriteInt(stream, Ordinal(reachability_));
}

void Block::Deserialize(InputStream& stream) {
  location_ = StreamUtil::ReadLocation(stream);
  type_ = Types{StreamUtil::ReadInt(stream)};
  reachability_ = Reachability{StreamUtil::ReadInt(stream)};
}

ZoneComponent::ZoneComponent(Map& map, const ChipData& chipData, const List<Ref<Block>>& blocks)
    : map_(&map), chipDataId_(chipData.id) {
  // The blocks are shared with the caller's list, not copied. A second block for the same cell
  // replaces the first.
  for (const Ref<Block>& block : blocks) PutBlock(map.LocationToIndex(block->GetLocation()), block);
}

ChipData& ZoneComponent::GetChipData() const { return Data::Chip[chipDataId_]; }

FacilityData& ZoneComponent::GetFacilityData() const { return Require(GetChipData().GetFacilityData()); }

ZoneData& ZoneComponent::GetZoneData() const { return Require(GetChipData().GetZoneData()); }

int ZoneComponent::CalcMinRange() const { return GetZoneData().initSizeWidth * GetZoneData().initSizeHeight; }

Location ZoneComponent::UsageLocation() const {
  // Needs at least one block, as the result of the search is used at once. After a removal the
  // first slot may have been refilled, so the answer can be a cell that was added late.
  return blocks_.Find([](const Ref<Block>& block) { return block != nullptr; })->GetLocation();
}

List<Ref<Block>> ZoneComponent::EnumerateBlocks() const {
  return blocks_.Where([](const Ref<Block>& block) { return block != nullptr; });
}

List<Location> ZoneComponent::EnumerateLocations() const {
  List<Location> cells;
  for (const Ref<Block>& block : blocks_) {
    if (block) cells.Add(block->GetLocation());
  }
  return cells;
}

Block* ZoneComponent::GetBlock(const Location& location) const {
  // The bounds test comes before the index is worked out, so a neighbour beyond the map's edge
  // simply counts as outside the zone.
  const int* slot = map_->Contains(location) ? keyToSlot_.Find(map_->LocationToIndex(location)) : nullptr;
  return slot ? blocks_[*slot].Get() : nullptr;
}

bool ZoneComponent::Contains(const Location& location, bool ignoreHeight) const {
  const Block* block = GetBlock(location);
  // The block is found by its cell index, so its height is compared separately.
  return block && (ignoreHeight || block->GetLocation().Hi == location.Hi);
}

Block* ZoneComponent::FindEntrance() const {
  return blocks_.Find([](const Ref<Block>& block) { return block && block->HasType(Block::Types::Entrance); }).Get();
}

// A known cell keeps its slot and gets the new block. A new cell takes the slot freed last, or a
// new one at the end. With cells in slots 0, 1 and 2, removing the second frees slot 1, and the
// next new cell goes there rather than into slot 3.
void ZoneComponent::PutBlock(int key, Ref<Block> block) {
  if (!keyToSlot_.ContainsKey(key)) {
    if (freeSlots_.IsEmpty()) {
      keyToSlot_.Add(key, blocks_.Count());
      // A placeholder, so that the slot exists when the last line fills it.
      blocks_.Add(nullptr);
    } else {
      keyToSlot_.Add(key, freeSlots_.TakeLast());
    }
  }
  blocks_[keyToSlot_[key]] = std::move(block);
}

void ZoneComponent::AddBlocks(const List<Location>& locations) {
  // All blocks are placed before any reshaping, so the walls are worked out from the finished
  // outline. The new blocks have no type until ReshapeAround reads it from the chips.
  for (const Location& cell : locations) PutBlock(map_->LocationToIndex(cell), New<Block>(cell));
  ReshapeAround(locations);
}

void ZoneComponent::RemoveBlock(const Location& location) {
  if (GetBlock(location)) {
    const int key = map_->LocationToIndex(location);
    // The slot is noted as free before the key is dropped, because the key is the only way to find
    // it.
    freeSlots_.Add(keyToSlot_[key]);
    blocks_[freeSlots_.Last()] = nullptr;
    keyToSlot_.Remove(key);
  }
  // Runs even when no block was there. The neighbours that remain may now stand at the zone's edge
  // and need other pieces.
  ReshapeAround({location});
}

// The three are cleared together, because the free slots and the dictionary's values are positions
// in the block list.
void ZoneComponent::Dispose() {
  blocks_.Clear();
  freeSlots_.Clear();
  keyToSlot_.Clear();
}

// --- Walking

void ZoneComponent::Update() {
  // Reads the mark and clears it in one step, so a change is handled once, however many reshapings
  // came before this update.
  if (!std::exchange(isDirty_, false)) return;
  for (const Ref<Block>& block : blocks_) {
    // Only floors are reset, since the answer for walls and entrances follows from their type.
    if (block && block->HasType(Block::Types::Floor)) block->SetReachability(Block::Reachability::Unknown);
  }
}

bool ZoneComponent::CheckReachable(Block& floor) const {
  // Only cells without a block count as outside, so a wall block does not stop the search by this
  // test.
  const auto isOutside = [this](const Location& cell) { return !GetBlock(cell); };
  const auto isEntrance = [this](const Location& cell) {
    const Block* block = GetBlock(cell);
    return block && block->HasType(Block::Types::Entrance);
  };
  const bool found =
      LocationUtil::SearchFloodFill(floor.GetLocation(), map_->Width(), map_->Height(), isOutside, isEntrance);
  // The answer stays until the next Update after a reshaping, or until the block's type is set
  // again.
  floor.SetReachability(found ? Block::Reachability::OK : Block::Reachability::NG);
  return found;
}

Block* ZoneComponent::ChooseReachableFloor() {
  if (!FindEntrance()) return nullptr;
  // Floors not yet searched are drawn too, and just the one drawn is searched, which spares a
  // search of every floor. If it proves cut off it is marked NG and left out of the next draw, so
  // null does not mean that no reachable floor is left.
  const Ref<Block> floor = IListExtension::RandomOrDefault(blocks_.Where(
      [](const Ref<Block>& block) { return block && block->HasType(Block::Types::Floor) && !block->IsUnreachable(); }));
  return floor && (floor->IsReachable() || CheckReachable(*floor)) ? floor.Get() : nullptr;
}

// --- Shared goods

Entity* ZoneComponent::FindCounter(const Location& cell, const ChipData& chipData) const {
  // In a restaurant zone the counter is a chip of the zone itself, told by its sprite layer.
  // Elsewhere it is a facility building whose goods are flagged as shared.
  if (chipData.type == ChipType::RestaurantZone) {
    Entity* chip = map_->GetMapChip(chipData, cell);
    return chip && ZoneData::IsRestaurantCounter(chip->Require<SpriteComponent>().Layer()) ? chip : nullptr;
  }
  const FacilityData* facility = chipData.GetFacilityData();
  const bool isSharedShop = chipData.subcategory == ChipSubcategory::ZoneFacility && facility &&
                            facility->Check(FacilityData::FLAG_GOODS_SHARED);
  return isSharedShop ? map_->GetBuilding(chipData, cell) : nullptr;
}

Entity* ZoneComponent::FindFormerCounter(const Location& cell) const {
  if (GetChipData().type != ChipType::RestaurantZone) return nullptr;
  const Entity* restaurant = map_->GetMapChip(ChipType::RestaurantZone, cell);
  const bool isCounter = restaurant && ZoneData::IsRestaurantCounter(restaurant->Require<SpriteComponent>().Layer());
  // Whatever chip stands there now is returned, even one of another kind, because a former counter
  // may have been replaced. Callers check for the component before they remove it.
  return isCounter ? nullptr : map_->GetMapChip(cell);
}

void ZoneComponent::AddSharedGoodsSlotToMapChip(const Location& location, const ChipData& chipData) {
  Entity* counter = FindCounter(location, chipData);
  // The test for an existing slot makes repeated calls harmless, which ReshapeAround relies on, as
  // it visits cells more than once. The slot is given this zone's entity, which ties the counter
  // to the zone's goods.
  if (counter && !counter->HasComponent<GoodsSlotComponent>())
    counter->AddComponent<GoodsSlotComponent>(Ref(&GetEntity()));
}

void ZoneComponent::AddStockReferrerToMapChip(const Location& location, const ChipData& chipData) {
  Entity* counter = FindCounter(location, chipData);
  if (counter && !counter->HasComponent<StockComponent>()) counter->AddComponent<StockComponent>(Ref(&GetEntity()));
}

void ZoneComponent::RemoveSharedGoodsSlotFromMapChip(const Location& location) {
  Entity* chip = FindFormerCounter(location);
  if (chip && chip->HasComponent<GoodsSlotComponent>()) chip->RemoveComponent<GoodsSlotComponent>();
}

void ZoneComponent::RemoveStockReferrerFromMapChip(const Location& location) {
  Entity* chip = FindFormerCounter(location);
  if (chip && chip->HasComponent<StockComponent>()) chip->RemoveComponent<StockComponent>();
}

// --- Events. Every zone hears all of them.

void ZoneComponent::OnAdded() {
  AddEvent(&ZoneComponent::OnConstructionStarted);
  AddEvent(&ZoneComponent::OnConstructionCompleted);
  AddEvent(&ZoneComponent::OnChipChanged);
  AddEvent(&ZoneComponent::OnChipDestroy);
  AddEvent(&ZoneComponent::OnHourChanged);
}

void ZoneComponent::UpdateBrightnessAndLighting() {
  const Brightness brightness = GetChipData().GetBrightness();
  const bool isLighting = GetChipData().IsLighting();
  for (const Location& cell : EnumerateLocations()) {
    for (const Ref<Entity>& chip : map_->EnumerateChips(cell))
      chip->Require<ChipComponent>().SetLight(brightness, isLighting);
  }
}

void ZoneComponent::OnConstructionStarted(const ConstructionStartedEvent& ev) {
  if (ev.ChipDataId == chipDataId_) UpdateBrightnessAndLighting();
}

void ZoneComponent::OnConstructionCompleted(const ConstructionCompletedEvent& ev) {
  const ChipData& built = Data::Chip[ev.ChipDataId];
  // Goes by the zone's id, not the chip's, so that facilities and goals built for this zone pass
  // as well as its own chips.
  if (built.ZoneId() != GetZoneData().id) return;

  UpdateBrightnessAndLighting();
  const FacilityData& facility = Require(built.GetFacilityData());
  if (built.type == ChipType::PandacarZone) {
    ShowPandaCars(ev);
  } else if (facility.Check(FacilityData::FLAG_GOODS) && facility.Check(FacilityData::FLAG_GOODS_SHARED)) {
    // One construction may cover several cells, so each is tried; those without a counter are left
    // alone by the calls below.
    for (const Location& cell : ev.Locations) {
      AddSharedGoodsSlotToMapChip(cell, built);
      AddStockReferrerToMapChip(cell, built);
    }
  } else if (built.type == ChipType::Goal) {
    goal_ = map_->GetBuilding(built, ev.Location);
  }
}

void ZoneComponent::ShowPandaCars(const ConstructionCompletedEvent& ev) const {
  for (const Location& cell : ev.Locations) {
    const Entity* chip = map_->GetMapChip(ev.ChipDataId, cell);
    const auto* cars = chip ? chip->GetComponent<ChipObjectComponent>() : nullptr;
    if (!cars) continue;
    for (const Ref<Entity>& car : cars->Entities()) {
      // Cells without a chip or objects are passed over, and so are empty car entries and cars
      // without a sprite.
      if (auto* sprite = car ? car->GetComponent<SpriteComponent>() : nullptr)
        sprite->SetAlpha(SpriteComponent::kOpaque);
    }
  }
}

void ZoneComponent::OnChipChanged(const ChipChangedEvent& ev) {
  const ChipData& before = Data::Chip[ev.OldChipDataId];
  const ChipData& after = Data::Chip[ev.NewChipDataId];
  // Passages count as part of the zone, so a swap between zone and passage leaves the shared goods
  // in place.
  const auto isOfZone = [](const ChipData& chip) {
    return chip.category == ChipCategory::Zone || chip.IsZonePassage();
  };

  if (before.IsZonePassage() && after.category == ChipCategory::Zone) {
    // The passages next to this cell have lost a neighbour to join up with.
    UpdateFourWaysPassageSebLayers(ev.CellIndex);
  } else if (before.category == ChipCategory::Zone && after.IsZonePassage()) {
    // The new passage needs its own piece as well, besides those of its neighbours.
    UpdatePassageSebLayers(ev.Entity.Get(), ev.CellIndex);
    UpdateFourWaysPassageSebLayers(ev.CellIndex);
  }
  if (isOfZone(before) && !isOfZone(after)) {
    RemoveSharedGoodsSlotFromMapChip(ev.CellIndex);
    RemoveStockReferrerFromMapChip(ev.CellIndex);
  }
}

void ZoneComponent::OnChipDestroy(const ChipDestroyEvent& ev) {
  const ChipData& destroyed = Data::Chip[ev.ChipDataId];
  // Lets go of the goal when it is destroyed, so that no reference to a removed building is kept
  // or saved.
  if (destroyed.type == ChipType::Goal && destroyed.ZoneId() == GetZoneData().id) goal_ = nullptr;
}

void ZoneComponent::OnDynamicRender(Graphics& g) {
  constexpr int kEntranceColor = Graphics::GetColorOfRGB(0, 128, 255);
  constexpr int kWallColor = Graphics::GetColorOfRGB(255, 128, 0);
  if (DebugOption::ShowZoneInfo.Disabled()) return;

  const ScopedTopLayer onTop(g);
  for (const Ref<Block>& block : EnumerateBlocks()) {
    const bool isFloor = block->HasType(Block::Types::Floor);
    const int color = isFloor ? Graphics::LIME : block->HasType(Block::Types::Entrance) ? kEntranceColor : kWallColor;
    if (!DebugCell::Fill(g, block->GetLocation(), color) || !isFloor) continue;
    const String mark = block->IsReachable() ? String(u"○") : block->IsUnreachable() ? String(u"×") : String(u"?");
    DebugCell::Label(g, mark, MapChip::ToIsometricViewCenter(block->GetLocation()), 6, Graphics::WHITE);
  }
}

void ZoneComponent::Serialize(OutputStream& stream) const {
  StreamUtil::WriteInt(stream, chipDataId_);
  // Null slots are left out, so loading packs the blocks together in the same order. Each block
  // follows its cell index, which makes the key and value pairs that Deserialize reads as a
  // dictionary.
  StreamUtil2::WriteCounted(stream, EnumerateBlocks(), [this](OutputStream& out, const Ref<Block>& block) {
    StreamUtil::WriteInt(out, map_->LocationToIndex(block->GetLocation()));
    StreamUtil2::WriteObject(out, block);
  });
  Entity::WriteReference(stream, goal_);
}

void ZoneComponent::Deserialize(InputStream& stream) {
  chipDataId_ = StreamUtil2::ReadRowId(stream, Data::Chip);
  // Old slots must go before the saved ones come in, or blocks of an earlier state would stay.
  Dispose();
  for (const auto& [key, block] :
       StreamUtil2::ReadDictionary(stream, StreamUtil::ReadInt, StreamUtil2::ReadObject<Block>)) {
    // The saved key is used as it is, which lets this run before map_ is set below.
    PutBlock(key, &*block);
  }
  Entity::ReadReference(stream, goal_);
  // The map is not part of the saved data, so it is taken from the current world.
  map_ = &World::Current().GetMap();
}

}  // namespace merrow
