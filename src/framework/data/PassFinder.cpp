/*
 * Finds a route by an A* style search whose estimate is the grid distance to the nearest goal.
 * Search resets the nodes, marks the goals and queues the start; FindBestGoal then takes nodes in
 * ascending Hcost and lets Expand update and queue their neighbours. The route is read back from
 * the goal over the From links. The queue and these links point into route_, which must not grow
 * or shrink during a search, and one finder can run one search at a time.
 */
#include "framework/data/PassFinder.h"

#include "framework/base/Exception.h"
#include "framework/data/Dir.h"

namespace velmo {
namespace {

Location CellOf(const PassNode& node) { return Location(node.Xi, node.Yi); }

// The extra weight of leaving the node in that direction.
int TurnWeight(const PassNode& node, int dir, int priorityDir) {
  if (node.From) return CellOf(node) - CellOf(*node.From) == Dir::GetCellOffset(dir) ? 0 : 1;
  if (priorityDir == -1 || dir == priorityDir) return 0;
  // Directions of equal parity count as one axis: with priorityDir 0, direction 2 weighs 2 and
  // direction 1 weighs 1.
  const bool opposite = dir % 2 == priorityDir % 2;
  return opposite ? 2 : 1;
}

int DistanceToNearest(const Location& cell, const List<Location>& goals) {
  int nearest = INT32_MAX;
  for (const Location& goal : goals) {
    nearest = std::min(nearest, std::abs(cell.Xi - goal.Xi) + std::abs(cell.Yi - goal.Yi));
  }
  return nearest;
}

}  // namespace

Array<Location> PassFinder::Search(const Location& start, const Rect& goal, int priorityDir, int* routeCost) {
  List<Location> goals;
  for (int y = goal.Y; goal && y < goal.Bottom(); ++y) {
    for (int x = goal.X; x < goal.Right(); ++x) goals.Add(Location(x, y));
  }
  return Search(start, goals, priorityDir, routeCost);
}

Array<Location> PassFinder::Search(const Location& start, const List<Location>& goals, int priorityDir,
                                   int* routeCost) {
  if (routeCost) *routeCost = -1;
  if (!graph_) throw Exception(u"グラフが設定されていません");
  ResetNodes();
  for (const Location& goal : goals) NodeAt(goal).Flag |= PassNode::FLAG_GOAL;
  PassNode& first = NodeAt(start);
  first.Cost = first.Hcost = 0;
  routeQueue_ = {&first};

  // Without goals the nearest distance would stay INT32_MAX and overflow in Expand.
  const PassNode* best = goals.IsEmpty() ? nullptr : FindBestGoal(goals, priorityDir);
  if (!best) return nullptr;
  List<Location> route;
  int cost = 0;
  for (const PassNode* node = best; node; node = node->From) {
    route.Add(CellOf(*node));
    // Costs of 0, 10, 20 and 30 along the route add up to 0 + 1 + 2 + 3 = 6.
    cost += node->Cost / ONE_STEP_COST;
  }
  route.Reverse();
  if (routeCost) *routeCost = cost;
  return route.ToArray();
}

void PassFinder::ResetNodes() {
  height_ = graph_.Length();
  // The first row's length stands for all rows, and there must be a first row.
  width_ = graph_[0].Length();
  route_.clear();
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) route_.emplace_back(x, y);
  }
}

PassNode& PassFinder::NodeAt(const Location& cell) {
  CheckIndex(cell.Xi, width_);
  CheckIndex(cell.Yi, height_);
  return route_[cell.Yi * width_ + cell.Xi];
}

PassNode* PassFinder::FindBestGoal(const List<Location>& goals, int priorityDir) {
  PassNode* best = nullptr;
  while (!routeQueue_.empty()) {
    PassNode& node = *routeQueue_.front();
    routeQueue_.pop_front();
    node.Flag = (node.Flag | PassNode::FLAG_FIX) & ~PassNode::FLAG_QUEUE;
    // The search goes on after the first goal, but then expands just the nodes whose estimate is
    // below that goal's.
    if (node.IsGoal() && (!best || node.Cost < best->Cost)) {
      best = &node;
    } else if (!best || node.Hcost < best->Hcost) {
      Expand(node, goals, priorityDir);
    }
  }
  return best;
}

void PassFinder::Expand(PassNode& node, const List<Location>& goals, int priorityDir) {
  const Rect grid(0, 0, width_, height_);
  for (int dir = 0; dir < Dir::END; ++dir) {
    const Location cell = CellOf(node) + Dir::GetCellOffset(dir);
    if (!grid.Contains(cell.Xi, cell.Yi) || graph_[cell.Yi][cell.Xi] < 0) continue;
    // Weight 1 with a turn costs (1 + 1) * 10 = 20; three cells from the goal, the estimate is 20
    // + 30 = 50.
    const int cost = node.Cost + (graph_[cell.Yi][cell.Xi] + TurnWeight(node, dir, priorityDir)) * ONE_STEP_COST;
    const int estimate = cost + DistanceToNearest(cell, goals) * ONE_STEP_COST;

    PassNode& next = NodeAt(cell);
    if (estimate > next.Hcost) continue;
    next.From = &node;
    next.Cost = cost;
    next.Hcost = estimate;
    next.Dist = static_cast<int16_t>(node.Dist + 1);
    Enqueue(next);
  }
}

// A node that is already waiting goes ahead of its equals; a new one goes behind them.
void PassFinder::Enqueue(PassNode& node) {
  // Hcost has already changed, so the node must leave its old place before the binary search,
  // which needs a sorted queue.
  if (node.IsQueue()) std::erase(routeQueue_, &node);
  const auto place = node.IsQueue() ? std::ranges::lower_bound(routeQueue_, node.Hcost, {}, &PassNode::Hcost)
                                    : std::ranges::upper_bound(routeQueue_, node.Hcost, {}, &PassNode::Hcost);
  routeQueue_.insert(place, &node);
  node.Flag |= PassNode::FLAG_QUEUE;
}

}  // namespace velmo
