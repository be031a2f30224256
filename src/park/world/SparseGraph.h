#pragma once

#include "framework/data/Point.h"
#include "park/util/Merrow.h"

namespace merrow {

// A cell of the walking graph.
struct NavGraphNode {
  enum class Flags { None = 0, Stair = 1, Bridge = 2 };
  // The index of a placeholder.
  static constexpr int InvalidNodeIndex = -1;

  int Index = InvalidNodeIndex;
  Point Position;  // The cell's centre, in view units.
  bool NoSmoothing = false;
  Flags Flag = Flags::None;

  bool Has(Flags flag) const { return (Ordinal(Flag) & Ordinal(flag)) != 0; }
  void ChangeSmoothing(bool smoothing) { NoSmoothing = !smoothing; }
};

struct GraphEdge {
  int From = 0;
  int To = 0;
  int Cost = 0;

  void ChangeCost(int cost) { Cost = cost; }
};

// A directed graph with at most one edge from one node to another.
class SparseGraph {
 public:
  // The cost of a closed step. A search still takes one when it must.
  static constexpr int kClosedCost = 9999;

  int NumNodes() const { return nodes_.Count(); }
  int NextNodeIndex() const { return NumNodes(); }
  const NavGraphNode& GetNode(int index) const { return nodes_[index]; }
  // A node's outgoing edges, in the order of adding.
  const List<GraphEdge>& GetEdges(int index) const { return edges_[index]; }

  // The node's index must be the next one, or that of a placeholder.
  int AddNode(const NavGraphNode& node);
  // Ignores a second edge between the same nodes, and one that touches a placeholder.
  void AddEdge(const GraphEdge& edge);
  bool IsUniqueEdge(int from, int to) const { return FindEdge(from, to) < 0; }

  // A missing edge is closed, and cannot be changed.
  int GetEdgeCost(int from, int to) const;
  void SetEdgeCost(int from, int to, int cost);

  void NodeFlagOn(int index, NavGraphNode::Flags flag);
  void NodeFlagOff(int index, NavGraphNode::Flags flag);

 private:
  // The edge's place among those of `from`, or -1.
  int FindEdge(int from, int to) const;

  List<NavGraphNode> nodes_;
  List<List<GraphEdge>> edges_;
};

}  // namespace merrow
