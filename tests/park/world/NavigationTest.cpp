/*
 * Checks the walking graph from the grid up: how cells are linked, which nodes and edges are
 * accepted, the order the heap yields, the paths the searches return and how they are thinned, and
 * the cost of a step between two chips. Each test builds what it needs, so none relies on another.
 * Indices run along the rows: in a grid three wide, node 4 is column 1 of row 1.
 */
#include <gtest/gtest.h>

#include "park/tables/ChipData.h"
#include "park/world/AStarSearch.h"
#include "park/world/EdgeCost.h"
#include "park/world/GraphFactory.h"
#include "park/world/MapChip.h"
#include "park/world/PathFinder2.h"

namespace merrow {
namespace {

// Read back for a pair of nodes without an edge, such as 2 and 3 across a row's end, and also
// written to close an edge that exists.
constexpr int X = SparseGraph::kClosedCost;
constexpr int kWall = 99999;

// The start is left out, so 0 to 2 along the top row gives 1, 2.
std::vector<int> Way(AStarSearch& search, const SparseGraph& graph, int from, int to) {
  search.Search(graph, from, to);
  std::vector<int> nodes;
  for (const NavGraphNode& node : search.GetPathToTarget()) nodes.push_back(node.Index);
  return nodes;
}

TEST(NavigationTest, ASearchGoesRoundWallsAndForgetsTheLastOne) {
  SparseGraph graph = GraphFactory::Create({3, 3});
  EXPECT_EQ(graph.GetEdgeCost(2, 3), X);
  AStarSearch search;
  EXPECT_EQ(Way(search, graph, 0, 2), (std::vector{1, 2}));
  graph.SetEdgeCost(0, 1, X);
  graph.SetEdgeCost(3, 4, X);
  graph.SetEdgeCost(4, 1, X);
  graph.SetEdgeCost(7, 4, X);
  EXPECT_EQ(Way(search, graph, 0, 2), (std::vector{3, 6, 7, 8, 5, 2}));
  EXPECT_EQ(Way(search, graph, 4, 4), (std::vector{4}));

  graph.AddNode({9, Point(500, 500)});
  // Node 9 has no edges, yet AStarSearch still returns the target alone, so a path that is not
  // empty does not prove a way through. AStarSearch2 returns an empty one.
  EXPECT_EQ(Way(search, graph, 0, 9), (std::vector{9}));
  EXPECT_TRUE(AStarSearch2(graph).Search(0, 9).IsEmpty());
}

TEST(NavigationTest, TheGridLinksSideNeighboursUpRightDownLeftWithoutWrapping) {
  const SparseGraph graph = GraphFactory::Create({3, 2});
  const auto targets = [&](int node) {
    std::vector<int> to;
    for (const GraphEdge& edge : graph.GetEdges(node)) to.push_back(edge.To);
    return to;
  };
  EXPECT_EQ(graph.NumNodes(), 6);
  EXPECT_EQ(targets(0), (std::vector{1, 3}));
  EXPECT_EQ(targets(4), (std::vector{1, 5, 3}));
  EXPECT_EQ(targets(2), (std::vector{5, 1}));
  EXPECT_EQ(graph.GetNode(4).Position, Point(MapChip::ToIsometricViewCenter(1, 1)));
  EXPECT_EQ(GraphFactory::Create({3, 0}).NumNodes(), 0);
}

TEST(NavigationTest, TheGraphRefusesBadIndicesAndKeepsOneEdgeAPair) {
  SparseGraph graph = GraphFactory::Create({3, 1});
  // Indices must follow on without a gap: with 0 to 2 present, 5 leaves a hole and 1 is taken, but
  // 3 is accepted below.
  EXPECT_THROW(graph.AddNode({5, Point()}), ArgumentException);
  EXPECT_THROW(graph.AddNode({1, Point()}), ArgumentException);
  EXPECT_THROW(graph.AddEdge({.From = 3, .To = 0}), ArgumentException);
  EXPECT_EQ(graph.AddNode({3, Point()}), 3);
  // A second edge for the same pair is dropped without an error, so the cost stays 1, not 7.
  // SetEdgeCost likewise adds no edge between 0 and 2.
  graph.AddEdge({.From = 0, .To = 1, .Cost = 7});
  EXPECT_EQ(graph.GetEdges(0).Count(), 1);
  EXPECT_EQ(graph.GetEdgeCost(0, 1), 1);
  graph.SetEdgeCost(0, 2, 5);
  EXPECT_EQ(graph.GetEdgeCost(0, 2), X);

  graph.NodeFlagOn(1, NavGraphNode::Flags::Bridge);
  graph.NodeFlagOn(1, NavGraphNode::Flags::Stair);
  graph.NodeFlagOff(1, NavGraphNode::Flags::Bridge);
  EXPECT_EQ(graph.GetNode(1).Flag, NavGraphNode::Flags::Stair);
}

TEST(NavigationTest, TheHeapReordersAnUpdatedNodeAndKeepsTies) {
  MinHeap heap(5);
  for (const MinHeap::Node node : {MinHeap::Node{0, 5}, {1, 9}, {2, 5}, {3, 5}}) heap.Push(node);
  heap.Update({1, 1});
  // Node 4 was never pushed, so this update is ignored. Node 1, lowered from 9 to 1, leads, and
  // the three tied at 5 leave as 3, 2, 0, not as pushed.
  heap.Update({4, 0});
  std::vector<int> order;
  while (heap.Length() > 0) order.push_back(heap.Pop().Index);
  EXPECT_EQ(order, (std::vector{1, 3, 2, 0}));
}

TEST(NavigationTest, SmoothingKeepsCornersAndChangesOfHeight) {
  const PointF a(0, 0), b(24, 12), c(48, 24), d(72, 36), turn(24, 36), bridge(24, 12, 24);
  EXPECT_EQ(PathFinder2::SmoothPathEdges({a, b, c, turn}), (List<PointF>{a, c, turn}));
  // Seen from above, all four points lie on one line, but the bridge stands 24 higher. So c stays,
  // where the flat path above lost b, and the points that begin a change of height, a and bridge,
  // come out twice.
  EXPECT_EQ(PathFinder2::SmoothPathEdges({a, bridge, c, d}), (List<PointF>{a, a, bridge, bridge, c, d}));
}

TEST(NavigationTest, CostsOutOfAndIntoEachKindOfChip) {
  constexpr int P = 3;  // The path's movement cost,
  constexpr int M = 7;  // and that of the chip beside it.
  using Costs = std::array<int, Direction::Count>;
  // The costs in out are for steps from the chip onto the path, those in in for steps from the
  // path onto the chip, both indexed by the direction walked. An ordinary step costs what the
  // entered chip costs: P going out, M coming in.
  struct Case {
    ChipType type;
    ChipCategory category;
    int frame, layer;
    Costs out, in;
  };
  constexpr ChipCategory kPlain = ChipCategory::NONE;
  const Case cases[] = {
      {ChipType::Ground, kPlain, 0, 0, {P, P, P, P}, {M, M, M, M}},
      {ChipType::Entrance, kPlain, 0, 0, {X, X, X, 0}, {X, X, X, 0}},
      {ChipType::AttractionExitSidewalk, kPlain, 0, 4, {0, X, X, 0}, {M, M, M, M}},
      {ChipType::AttractionEntranceSidewalk, kPlain, 0, 0, {P, P, P, P}, {M, M, M, M}},
      {ChipType::Overpass, kPlain, 0, 0, {P, X, P, X}, {M, X, X, X}},
      {ChipType::Overpass, kPlain, 2, 1, {X, P, X, P}, {X, X, X, M}},
      {ChipType::ParadeGrandstand, kPlain, 2, 0, {X, P, 20, P}, {M, M, X, M}},
      {ChipType::Ground, ChipCategory::Facility, 0, 0, {X, P, X, X}, {M, M, M, 0}},
      {ChipType::Ground, ChipCategory::Building, 0, 0, {X, P, X, X}, {M, M, M, 0}},
      {ChipType::Maze, ChipCategory::Object, 0, 0, {X, P, P, X}, {M, M, M, 0}},
      {ChipType::ToiletZone, ChipCategory::Zone, 0, 4, {kWall, X, kWall, 0}, {X, X, X, X}},
      {ChipType::RestaurantZone, ChipCategory::Zone, 0, 1, {P, P, P, X}, {M, M, M, 0}},
      {ChipType::RestaurantZone, ChipCategory::Zone, 0, 12, {P, P, P, P}, {10, 10, 10, 10}},
      {ChipType::RestaurantZone, ChipCategory::Zone, 0, 13, {P, P, P, P}, {0, M, 0, M}},
      {ChipType::BicycleParking, kPlain, 2, 0, {X, X, 0, X}, {X, X, X, X}},
      {ChipType::Parking, kPlain, 5, 0, {X, 0, X, 0}, {0, 0, 0, 0}},
      {ChipType::AttractionFence, kPlain, 0, 1, {P, X, P, P}, {M, M, M, M}},
  };

  // One chip serves every row. The loop resets only its type and category, so a row that needs
  // another flag, facilityId or imgId must not leave it changed for the next.
  ChipData path, chip;
  path.movementCost = P;
  chip.movementCost = M;
  chip.flag = ChipData::FLAG_AVAILABLE_FACILITY;
  chip.facilityId = -1;
  chip.imgId = 271;
  for (const Case& c : cases) {
    // The row's index in the trace comes from its address, so c has to stay a reference into
    // cases.
    SCOPED_TRACE(&c - cases);
    chip.type = c.type;
    chip.category = c.category;
    for (const Direction dir : Direction::FourWays) {
      EXPECT_EQ(CalcEdgeCost({&chip, c.frame, c.layer}, {&path}, dir), c.out[dir]) << dir.Value();
      EXPECT_EQ(CalcEdgeCost({&path}, {&chip, c.frame, c.layer}, dir), c.in[dir]) << dir.Value();
    }
  }
}

}  // namespace
}  // namespace merrow
