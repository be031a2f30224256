/*
 * Chooses the sprite layer of each chip in a zone from the neighbours that belong to it, and
 * brings everything that depends on the layer up to date. AddBlocks and RemoveBlock come in
 * through ReshapeAround, which sets straight pieces first, then corners, then block types, edge
 * costs and fence heights. ToggleEntrance swaps a single wall piece for its gate and repeats the
 * needed steps for that cell. Passages follow a simpler rule, a table indexed by the sides on
 * which they go on.
 */
#include <bit>

#include "park/components/ChipComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/components/ZoneComponent.h"
#include "park/state/ParkHost.h"
#include "park/tables/ZoneData.h"
#include "park/util/Extensions.h"
#include "park/world/Map.h"

namespace merrow {
namespace {

// The sprite layers of a zone's walls, by where they stand. Without the special rule, the top and left pieces serve
// for the bottom and right too.
enum Wall {
  kTop = 0,
  kLeft = 1,
  kBottomRight = 2,
  kBottomLeft = 3,
  kTopRight = 4,
  kTopLeft = 5,
  kBottom = 6,
  kRight = 7,
  kTopGate = 10,
  kLeftGate = 11,
  kBottomGate = 13,
  kRightGate = 14,
  kInnerCorner = 15,
};

// Differs from every layer in Wall, so a cell outside the zone never matches a list in the corner
// tests.
constexpr int kOutside = -1;

// A straight wall and the entrance that it can become.
struct Opening {
  int wall;
  int gate;
  // True for the bottom and right pieces, which can be swapped only in a zone with the special
  // rule.
  bool needsSpecialRule;
};

constexpr Opening kOpenings[] = {
    {kTop, kTopGate, false}, {kLeft, kLeftGate, false}, {kBottom, kBottomGate, true}, {kRight, kRightGate, true}};

bool In(int layer, std::initializer_list<int> layers) { return EnumExtension::IsAny(layer, layers); }

// Each cell with its eight neighbours, row by row. A cell may come many times.
List<Location> Surroundings(const List<Location>& locations) {
  // The diagonal cells are needed too: adding or removing a cell can make or undo an inner corner
  // there.
  List<Location> cells;
  for (const Location& center : locations) {
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) cells.Add(center + Location(dx, dy));
    }
  }
  return cells;
}

}  // namespace

// Each step finishes before the next begins, and reads the neighbours as they are at that moment.
void ZoneComponent::ReshapeAround(const List<Location>& locations) {
  const List<Location> cells = Surroundings(locations);
  // The corner rule compares the neighbours' layers, which the first rule has to set for all cells
  // beforehand. In a single pass it would compare some layers that are still out of date.
  for (const auto rule : {&ZoneComponent::GetSebLayer, &ZoneComponent::GetSebLayerOfCorner}) {
    for (const Location& cell : cells) {
      const Entity* chip = map_->GetMapChip(chipDataId_, cell);
      if (!chip) continue;
      auto& sprite = chip->Require<SpriteComponent>();
      sprite.SetLayer((this->*rule)(cell, sprite.Layer()));
      // A new layer can make a restaurant chip a counter or stop it being one, so both adding and
      // removing are tried; the one that does not apply does nothing.
      AddSharedGoodsSlotToMapChip(cell, GetChipData());
      RemoveSharedGoodsSlotFromMapChip(cell);
      AddStockReferrerToMapChip(cell, GetChipData());
      RemoveStockReferrerFromMapChip(cell);
    }
  }
  for (const Location& cell : cells) UpdateBlockType(cell);
  for (const Location& cell : cells) {
    // Takes any kind of chip, not just the zone's own, so the costs of passages and other
    // neighbours are renewed as well.
    if (const Entity* chip = map_->GetMapChip(cell)) map_->RenewEdgeCosts(*chip);
  }
  if (GetChipData().CanFenceHeightChange()) {
    for (const Location& cell : cells) UpdateFenceHeight(cell);
  }
  isDirty_ = true;
}

// One that the player could not put back.
bool ZoneComponent::IsFixedEntrance(int layer) const {
  return ZoneData::IsEntrance(layer) && !GetZoneData().CanPlaceEntrance(layer);
}

int ZoneComponent::GetSebLayer(const Location& cell, int layer) const {
  if (IsFixedEntrance(layer)) return layer;
  // Looks at blocks, not sprites, so the result does not depend on the order in which cells are
  // visited.
  const Direction::Bits bits =
      Direction::SearchDirBitsFourWays([&](const Location& offset) { return GetBlock(cell + offset) != nullptr; });
  // Three sides inside the zone mean a straight edge, where an entrance may stay. With two or four
  // it becomes a corner or floor.
  const bool isOnStraightWall = std::popcount(static_cast<unsigned>(bits)) == 3;
  return ZoneData::IsEntrance(layer) && isOnStraightWall ? layer : GetSebLayerByDirectionBits(bits, layer);
}

// The bits are the sides on which the zone goes on.
int ZoneComponent::GetSebLayerByDirectionBits(Direction::Bits bits, int layer) const {
  const bool special = GetZoneData().IsSpecialSebLayerRule();
  switch (bits) {
    using enum Direction::Bits;
    // The zone goes on up and to the right, so its edges are at the bottom and left.
    case UpRight:
      return kBottomLeft;
    case DownRight:
      return kTopLeft;
    case UpLeft:
      return kBottomRight;
    case DownLeft:
      return kTopRight;
    case UpRightDown:
      return kLeft;
    case RightDownLeft:
      return kTop;
    case UpRightLeft:
      return special ? kBottom : kTop;
    case UpDownLeft:
      return special ? kRight : kLeft;
    case UpRightDownLeft:
      return ZoneData::SEB_LAYER_FLOOR;
    default:
      // With no neighbour, a single one or two opposite ones, no piece fits, and the old layer
      // stays.
      return layer;
  }
}

// A cell at which two of its neighbours' walls meet is a corner, also on the inside of a bend.
int ZoneComponent::GetSebLayerOfCorner(const Location& cell, int layer) const {
  if (IsFixedEntrance(layer)) return layer;
  const auto layerAt = [&](const Location& offset) {
    // A neighbour with a block must also have a chip, as the next line requires one. A passage is
    // read as floor, so its own sprite layer is not mistaken for a wall piece.
    if (!GetBlock(cell + offset)) return kOutside;
    const Entity& chip = Require(map_->GetMapChip(cell + offset));
    return chip.Require<ChipComponent>().GetChipData().IsZonePassage() ? ZoneData::SEB_LAYER_FLOOR
                                                                       : chip.Require<SpriteComponent>().Layer();
  };
  const int up = layerAt(Direction::Offset::Up);
  const int right = layerAt(Direction::Offset::Right);
  const int down = layerAt(Direction::Offset::Down);
  const int left = layerAt(Direction::Offset::Left);

  if (GetZoneData().IsSpecialSebLayerRule()) {
    const bool isInner =
        (In(up, {kLeft, kTopRight, kRight, kRightGate}) && In(right, {kTop, kTopRight, kTopGate})) ||
        (In(right, {kBottomRight, kBottom, kBottomGate}) && In(down, {kLeft, kBottomRight, kRight, kRightGate})) ||
        (In(down, {kLeft, kBottomLeft, kLeftGate}) && In(left, {kBottomLeft, kTopLeft, kBottom, kBottomGate})) ||
        (In(up, {kLeft, kTopLeft, kLeftGate}) && In(left, {kTop, kTopLeft, kTopGate}));
    // The four pairs of sides all give the same piece, and gates are accepted beside walls so that
    // an entrance next to a bend does not hide the corner.
    return isInner ? kInnerCorner : layer;
  }
  // Inner bends borrow the outer corner pieces. Take a floor cell whose upper right diagonal lies
  // outside the zone: the cell above has lost its right side and shows kLeft, the cell to the
  // right has lost its upper side and shows kTop, so this one becomes kBottomLeft. The first pair
  // that matches wins.
  if (In(up, {kLeft, kTopRight}) && In(right, {kTop, kTopRight})) return kBottomLeft;
  if (In(right, {kTop, kBottomRight}) && In(down, {kLeft, kBottomRight})) return kTopLeft;
  if (In(down, {kLeft, kBottomLeft}) && In(left, {kTop, kBottomLeft})) return kTopRight;
  if (In(up, {kLeft, kTopLeft}) && In(left, {kTop, kTopLeft})) return kBottomRight;
  return layer;
}

void ZoneComponent::UpdateBlockType(const Location& cell) {
  Block* block = GetBlock(cell);
  const Entity* chip = map_->GetMapChip(chipDataId_, cell);
  // A block whose cell does not hold the zone's own chip keeps the type it had.
  if (block && chip) block->SetType(Block::TypeFromSebLayer(chip->Require<SpriteComponent>().Layer()));
}

void ZoneComponent::UpdateFenceHeight(const Location& cell) const {
  const Entity* entity = map_->GetMapChip(chipDataId_, cell);
  if (!entity) return;
  auto& chip = entity->Require<ChipComponent>();
  // Anything but a wall is brought down to height 0. A wall at 0 is raised to 1, while one that is
  // already higher keeps its height.
  if (!ZoneData::IsWall(entity->Require<SpriteComponent>().Layer())) {
    chip.ChangeStepsNum(0, true);
  } else if (chip.StepsNum() == 0) {
    chip.ChangeStepsNum(1, true);
  }
}

void ZoneComponent::ToggleEntrance(const Location& location) {
  Entity* entity = map_->GetMapChip(location);
  if (!entity) return;
  auto& sprite = entity->Require<SpriteComponent>();
  const int oldLayer = sprite.Layer();
  const Opening* opening = std::ranges::find_if(kOpenings, [&](const Opening& o) {
    // Matches the wall as well as its gate, so the same entry serves for opening and closing.
    // Corners and floors match none, and the call ends without a change.
    return In(oldLayer, {o.wall, o.gate});
  });
  if (opening == std::end(kOpenings)) return;

  auto& chip = entity->Require<ChipComponent>();
  const ChipData& chipData = chip.GetChipData();
  const bool opens = oldLayer == opening->wall;
  if (chipData.CanFenceHeightChange()) {
    // An entrance has no fence height: opening lowers the fence until nothing is left, and closing
    // raises it again.
    if (!opens) chip.Raise(true);
    while (opens && chip.StepsNum() > 0) chip.Lower(true);
  }
  if (opening->needsSpecialRule && !Require(chipData.GetZoneData()).IsSpecialSebLayerRule()) return;

  // The layer must change first, because UpdateBlockType reads it from the sprite to set the
  // block's type.
  sprite.SetLayer(opens ? opening->gate : opening->wall);
  isDirty_ = true;
  UpdateBlockType(location);
  map_->RenewEdgeCosts(*entity);
  ParkHost::Current().RefreshMap();
  // The chip id is the same before and after; only the layers tell listeners what changed, which
  // is why the old one was kept at the start.
  EventManager::Send(ChipChangedEvent{entity, location, chipData.id, chipData.id, oldLayer, sprite.Layer()});
}

// --- Passages

// The bits are the sides on which the passage goes on.
int ZoneComponent::GetPassageSebLayerByDirectionBits(Direction::Bits bits, int layer) {
  // Holds an entry for each bit value from 1 to 15, so the index is one less than the value: 3
  // gives kLayers[2], which is 4, and 15 gives 10. A passage with no neighbour is handled apart,
  // as its index would be -1, and keeps its layer.
  constexpr int kLayers[] = {1, 0, 4, 1, 1, 5, 8, 0, 2, 0, 7, 3, 6, 9, 10};
  return bits == Direction::Bits::None ? layer : kLayers[Ordinal(bits) - 1];
}

void ZoneComponent::UpdatePassageSebLayers(Entity* passage, const Location& location) const {
  // Callers pass the result of a lookup directly, so null is an ordinary case here.
  if (!passage) return;
  const int passageId = GetZoneData().passageChipDataId;
  const Direction::Bits bits = Direction::SearchDirBitsFourWays(
      [&](const Location& offset) { return map_->GetMapChip(passageId, location + offset) != nullptr; });
  auto& sprite = passage->Require<SpriteComponent>();
  sprite.SetLayer(GetPassageSebLayerByDirectionBits(bits, sprite.Layer()));
}

void ZoneComponent::UpdateFourWaysPassageSebLayers(const Location& location) const {
  for (const Location& offset : Direction::Offset::FourWays) {
    // Updates the four neighbours but not the cell itself, which OnChipChanged handles separately
    // when it becomes a passage.
    UpdatePassageSebLayers(map_->GetMapChip(GetZoneData().passageChipDataId, location + offset), location + offset);
  }
}

}  // namespace merrow
