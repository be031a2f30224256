/*
 * Runs A* with a heap of open nodes and one record per node. Begin resets the state, Search takes
 * the node of lowest estimate and Relax opens or improves its neighbours. GetPathToTarget then
 * walks the records back from the target, so it reads the latest search only.
 */
#include "park/world/AStarSearch.h"

#include <cstdlib>

namespace merrow {

bool AStarSearch::Search(const SparseGraph& graph, int source, int target) {
  Begin(graph, source, target);
  while (open_.Length() > 0) {
    const int node = open_.Pop().Index;
    Visit& visit = VisitOf(node);
    // Fixing the step also closes the node: Relax leaves it alone from here on.
    visit.takenFrom = visit.bestFrom;
    if (node == target) return true;
    for (const GraphEdge& edge : graph.GetEdges(node).Span()) Relax(edge, visit.gCost);
  }
  return false;
}

void AStarSearch::Begin(const SparseGraph& graph, int source, int target) {
  // Old records go stale by number instead of being cleared. At a wrap to 0 they are wiped, since
  // 0 marks a fresh record.
  if (++search_ == 0 || std::ssize(visits_) != graph.NumNodes()) {
    visits_.assign(graph.NumNodes(), {});
    open_ = MinHeap(graph.NumNodes());
    search_ = 1;
  }
  graph_ = &graph;
  source_ = source;
  targetPosition_ = graph.GetNode(target).Position;
  target_ = target;
  open_.Clear();
  open_.Push({source, 0});
  openedNodes_.Clear();
  openedNodes_.Add(source);
}

AStarSearch::Visit& AStarSearch::VisitOf(int node) {
  Visit& visit = visits_[node];
  if (visit.search != search_) visit = {.search = search_};
  return visit;
}

void AStarSearch::Relax(const GraphEdge& edge, int costSoFar) {
  Visit& visit = VisitOf(edge.To);
  const int gCost = costSoFar + edge.Cost;
  const bool isOpened = visit.bestFrom != kNone;
  if (isOpened && (gCost >= visit.gCost || visit.takenFrom != kNone)) return;

  visit.gCost = gCost;
  visit.bestFrom = edge.From;
  const Point& position = graph_->GetNode(edge.To).Position;
  const int distance = std::abs(targetPosition_.X - position.X) + std::abs(targetPosition_.Y - position.Y);
  // With coefficient 8, a cost of 10 and a target 3 across and 4 down, the estimate is 10 + 8 * 7
  // = 66.
  const MinHeap::Node entry{edge.To, gCost + coefficient_ * distance};
  if (isOpened) {
    open_.Update(entry);
  } else {
    open_.Push(entry);
    openedNodes_.Add(edge.To);
  }
}

List<NavGraphNode> AStarSearch::GetPathToTarget() const {
  List<NavGraphNode> path;
  for (int node = target_; node != kNone;) {
    path.Add(graph_->GetNode(node));
    const Visit& visit = visits_[node];
    // A record from an earlier search ends the walk, so an unreached target stands alone.
    node = visit.search == search_ && visit.takenFrom != source_ ? visit.takenFrom : kNone;
  }
  path.Reverse();
  return path;
}

List<PointF> AStarSearch2::Search(int source, int target) {
  List<PointF> positions;
  if (!search_.Search(graph_, source, target)) return positions;
  for (const NavGraphNode& node : search_.GetPathToTarget()) positions.Add(node.Position);
  return positions;
}

}  // namespace merrow
