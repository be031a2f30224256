/*
 * Finds the places of a chip by node id and turns authored positions and directions to match the
 * frame and layer the chip is drawn with. The lookups go through Structure() to the chip's
 * ChipStructureData row, whose node lists are filled by its NewGame. The Adjust methods work on a
 * position or direction handed in by the caller and change no node. The usage versions settle the
 * restaurant cases first and leave the rest to the queue versions.
 */
#include "park/tables/ChipData.h"
#include "park/tables/ChipStructureData.h"
#include "park/tables/Data.h"
#include "park/tables/ZoneData.h"

namespace merrow {

namespace {

using NodeType = ChipStructureData::NodeType;

// Scans the list in order, so with duplicate ids the first node wins; a null structure and an
// unknown id both give null.
const ChipData::ChipNode* FindNode(const ChipStructureData* structure, NodeType type, int nodeId) {
  if (!structure) return nullptr;
  for (const ChipData::ChipNode& node : structure->GetNodes(type)) {
    if (node.Id == nodeId) return &node;
  }
  return nullptr;
}

int CountNodes(const ChipStructureData* structure, NodeType type) {
  return structure ? structure->GetNodes(type).Count() : 0;
}

bool IsGateMirrored(int sebLayer) { return sebLayer == 1 || sebLayer == 3; }

// Which way a grandstand faces, where that differs from how its nodes are written.
std::optional<Direction> GrandstandFacing(int sebFrame, int sebLayer) {
  if (sebLayer == 0 && sebFrame == 2) return Direction::Down;
  if (sebLayer == 1 && sebFrame == 2) return Direction::Left;
  if (sebLayer == 1 && sebFrame == 0) return Direction::Right;
  return std::nullopt;
}

// GrandstandFacing never yields Up, so Up stands here for no turn and the point passes through
// whole, height included. The turned cases set the height to 0: facing Down, (4, 6) becomes (-4,
// -6).
PointF TurnGrandstandNode(const PointF& p, int sebFrame, int sebLayer) {
  switch (GrandstandFacing(sebFrame, sebLayer).value_or(Direction::Up)) {
    case Direction::Down:
      return {-p.X, -p.Y, 0};
    case Direction::Left:
      return {-p.X, p.Y, 0};
    case Direction::Right:
      return {p.X, -p.Y, 0};
    default:
      return p;
  }
}

// The sprite layer of a chip that turns is its direction.
PointF TurnNode(const PointF& p, int sebLayer) {
  switch (sebLayer) {
    case Direction::Up:
      return {p.X, -p.Y, p.H};
    case Direction::Down:
      return {-p.X, p.Y, p.H};
    case Direction::Left:
      return {-p.X, -p.Y, p.H};
    default:
      return p;
  }
}

}  // namespace

ChipStructureData* ChipData::Structure() const { return Data::ChipStructure.Find(chipStructureId); }

const ChipData::ChipNode* ChipData::GetUsageNode(int nodeId) const {
  return FindNode(Structure(), NodeType::Usage, nodeId);
}

const ChipData::ChipNode* ChipData::GetQueueNode(int nodeId) const {
  return FindNode(Structure(), NodeType::Queue, nodeId);
}

int ChipData::GetUsageNodeNum() const { return CountNodes(Structure(), NodeType::Usage); }

int ChipData::GetQueueNodeNum() const { return CountNodes(Structure(), NodeType::Queue); }

PointF ChipData::AdjustQueueNodePosition(const PointF& position, int sebFrame, int sebLayer) const {
  switch (type) {
    case ChipType::GateEnter:
      return IsGateMirrored(sebLayer) ? PointF(-position.X, position.Y, position.H) : position;
    case ChipType::ParadeGrandstand:
      return TurnGrandstandNode(position, sebFrame, sebLayer);
    case ChipType::RestaurantZone:
      return position;
    default:
      return TurnsItsNodes() ? TurnNode(position, sebLayer) : position;
  }
}

PointF ChipData::AdjustUsageNodePosition(const PointF& position, int sebFrame, int sebLayer) const {
  using Offset = Direction::IsometricOffset;
  // The counter and floor shifts apply to usage nodes only, since a RestaurantZone queue position
  // is returned unchanged.
  if (type == ChipType::RestaurantZone && ZoneData::IsRestaurantCounter(sebLayer)) return position + Offset::Right;
  if (type == ChipType::RestaurantZone && ZoneData::IsFloor(sebLayer)) {
    constexpr float kSeatHeight = 3;
    const PointF seat = position + Offset::Up * 3.0f + Offset::Left * 2.0f;
    // The height is fixed at 3 whatever the node or the offsets gave; only X and Y come from the
    // sum.
    return {seat.X, seat.Y, kSeatHeight};
  }
  return AdjustQueueNodePosition(position, sebFrame, sebLayer);
}

Direction ChipData::AdjustQueueNodeDirection(Direction direction, int sebFrame, int sebLayer) const {
  switch (type) {
    case ChipType::GateEnter:
      return IsGateMirrored(sebLayer) ? Direction::Up : direction;
    case ChipType::Stage:
      return ZoneData::IsFloor(sebLayer) ? Direction::Left : direction;
    case ChipType::RestaurantZone:
      return ZoneData::IsFloor(sebLayer) || ZoneData::IsRestaurantCounter(sebLayer) ? Direction::Left : direction;
    case ChipType::ParadeGrandstand:
      return GrandstandFacing(sebFrame, sebLayer).value_or(direction);
    default:
      // Adding 3 makes layer 1, the authored one, the zero turn: with four directions (1 + 3) % 4
      // = 0, while layer 2 gives 1 and layer 0 gives 3.
      return TurnsItsNodes() ? direction.TurnRight((sebLayer + 3) % Direction::Count) : direction;
  }
}

Direction ChipData::AdjustUsageNodeDirection(Direction direction, int sebFrame, int sebLayer) const {
  // Only the floor differs from the queue answer: Down for usage, Left for queuing. The counter
  // falls through and gets Left.
  if (type == ChipType::RestaurantZone && ZoneData::IsFloor(sebLayer)) return Direction::Down;
  return AdjustQueueNodeDirection(direction, sebFrame, sebLayer);
}

}  // namespace merrow
