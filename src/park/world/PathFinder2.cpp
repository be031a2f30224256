/*
 * Turns a start and a destination into the points that a character walks through. Both are mapped
 * to cells, the graph search gives the nodes between them, and each node becomes its centre, a
 * raised centre on a bridge, or the two ends of a stair. Straight runs are then thinned, and the
 * exact destination goes on last.
 */
#include "park/world/PathFinder2.h"

#include "park/components/SpriteComponent.h"
#include "park/world/AStarSearch.h"
#include "park/world/EdgeCost.h"
#include "park/world/Map.h"
#include "park/world/Step.h"
#include "park/world/ThinStraightRuns.h"
#include "park/world/World.h"

namespace merrow {
namespace {

// A stair's layer is its axis, Up or Right, and its frame tells which end is high. It is crossed from the middle of one
// edge to the middle of the other.
void AddStairPoints(List<PointF>& points, const PointF& center, const SpriteComponent& stair, Direction walking) {
  const Direction axis(stair.Layer());
  if (axis != Direction::Up && axis != Direction::Right) return;
  // Only the two end pieces of a stair slope; any other frame adds no points.
  if (stair.Frame() != kSpanStartFrame && stair.Frame() != kSpanEndFrame) return;

  const PointF half = (axis == Direction::Up ? Step::Up : Step::Right) / 2;
  PointF back = center - half;
  PointF front = center + half;
  (stair.Frame() == kSpanStartFrame ? front : back) += Step::Above;
  // Back to front follows the axis, so a walk against it needs the ends swapped: going down an Up
  // stair starts at the front.
  if (walking != axis) std::swap(back, front);
  points.Add(back);
  points.Add(front);
}

List<PointF> PointsAlong(const List<NavGraphNode>& nodes, const Map& map) {
  List<PointF> points;
  points.Reserve(nodes.Count());
  for (int i = 0; i < nodes.Count(); ++i) {
    const NavGraphNode& node = nodes[i];
    const PointF center = node.Position;
    // The direction comes from the node before, so a stair at index 0 has none and adds its centre
    // instead.
    if (i > 0 && node.Has(NavGraphNode::Flags::Stair)) {
      const Location cell = map.IndexToLocation(node.Index);
      if (const Entity* stair = map.GetBuilding(cell)) {
        const Direction walking = Direction::Look(map.IndexToLocation(nodes[i - 1].Index), cell);
        AddStairPoints(points, center, stair->Require<SpriteComponent>(), walking);
      }
    } else {
      points.Add(node.Has(NavGraphNode::Flags::Bridge) ? center + Step::Above : center);
    }
  }
  return points;
}

}  // namespace

List<PointF> PathFinder2::FindPath(const PointF& start, const PointF& destination) {
  const Map& map = World::Current().GetMap();
  const Location from = MapChip::ToCellLocation(start);
  const Location to = MapChip::ToCellLocation(destination);
  if (map.NotContains(from) || map.NotContains(to)) return {destination};

  // One search object serves every call, so two calls must not overlap.
  static AStarSearch search;
  search.Search(map.Graph(), map.LocationToIndex(from), map.LocationToIndex(to));
  List<NavGraphNode> nodes = search.GetPathToTarget();
  nodes.TakeLast();  // The exact destination stands in for its cell.

  List<PointF> path = SmoothPathEdges(PointsAlong(nodes, map));
  // Added after the thinning, so that the destination itself is never dropped.
  path.Add(destination);
  return path;
}

List<PointF> PathFinder2::SmoothPathEdges(const List<PointF>& path) {
  return ThinStraightRuns(path, MapChip::ToTopView);
}

}  // namespace merrow
