#pragma once

#include <vector>

#include "park/world/MinHeap.h"
#include "park/world/SparseGraph.h"

namespace merrow {

// An A* search over a walking graph. Keep one and search with it again: it then neither allocates nor clears anything.
//
// The heuristic is the distance in view units times a coefficient. At the usual 8 it outweighs ordinary costs by far,
// so the way is found quickly but need not be the cheapest. No edge is forbidden, however dear.
class AStarSearch {
 public:
  static constexpr int HeuristicCoefficient = 8;

  explicit AStarSearch(int coefficient = HeuristicCoefficient) : coefficient_(coefficient) {}

  // Answers whether the target was reached. The graph must outlive the calls below.
  bool Search(const SparseGraph& graph, int source, int target);
  // From the node after the source to the target; the target alone when it was not reached, or is the source.
  List<NavGraphNode> GetPathToTarget() const;
  // In the order of opening.
  const List<int>& OpenedNodes() const { return openedNodes_; }

 private:
  static constexpr int kNone = -1;

  struct Visit {
    uint32_t search = 0;  // The rest holds only in the search of this number.
    int gCost = 0;
    int bestFrom = kNone;   // The best neighbour to come from so far; none until the node is opened.
    int takenFrom = kNone;  // The same, fixed when the node leaves the heap.
  };

  void Begin(const SparseGraph& graph, int source, int target);
  Visit& VisitOf(int node);
  void Relax(const GraphEdge& edge, int costSoFar);

  int coefficient_;
  const SparseGraph* graph_ = nullptr;
  int source_ = kNone;
  int target_ = kNone;
  Point targetPosition_;
  uint32_t search_ = 0;
  std::vector<Visit> visits_;
  MinHeap open_;
  List<int> openedNodes_;
};

// A search of one graph with the plain distance as its heuristic.
class AStarSearch2 {
 public:
  explicit AStarSearch2(const SparseGraph& graph) : graph_(graph) {}

  // The positions from the node after the source to the target; none when there is no way.
  List<PointF> Search(int source, int target);

 private:
  const SparseGraph& graph_;
  AStarSearch search_{1};
};

}  // namespace merrow
