#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "framework/base/List.h"
#include "framework/data/Location.h"
#include "framework/data/Rect.h"

namespace velmo {

/// What a search knows about one cell.
struct PassNode {
  static constexpr int kNoRoute = INT32_MAX;
  static constexpr int8_t FLAG_FIX = 1;  ///< Taken from the queue.
  static constexpr int8_t FLAG_QUEUE = 2;
  static constexpr int8_t FLAG_GOAL = 4;
  static constexpr int8_t FLAG_GOAL_GROUP = 8;

  int Cost = 0;   ///< From the start.
  int Hcost = 0;  ///< With the estimate of the rest; the queue's order.
  int16_t Xi = 0;
  int16_t Yi = 0;
  int16_t Dist = 0;  ///< Steps from the start.
  PassNode* From = nullptr;
  int8_t Flag = 0;

  PassNode() = default;
  PassNode(int xi, int yi) : Cost(kNoRoute), Hcost(kNoRoute), Xi(int16_t(xi)), Yi(int16_t(yi)) {}
  PassNode Clone() const { return *this; }

  bool IsFix() const { return Flag & FLAG_FIX; }
  bool IsQueue() const { return Flag & FLAG_QUEUE; }
  bool IsGoal() const { return Flag & FLAG_GOAL; }
  bool IsGoalGroup() const { return Flag & FLAG_GOAL_GROUP; }
};

/// Finds a route over a grid of entry weights to one of several goals. Every turn costs extra, so routes prefer long
/// straight runs. The estimate may be too high on cells of weight 0, so the cheapest route is not guaranteed.
class PassFinder {
 public:
  static constexpr int ONE_STEP_COST = 10;

  /// Weights by [y][x]; a negative one is a wall. The grid is shared, not copied.
  void Init(const Array<Array<int>>& map) { graph_ = map; }

  /// The cells from the start to the goal, or null. `priorityDir` is the Dir preferred for the first step, or -1.
  /// `routeCost` receives the sum of the costs accumulated at each cell, in weights, or -1.
  Array<Location> Search(const Location& start, const List<Location>& goals, int priorityDir, int* routeCost = nullptr);
  Array<Location> Search(const Location& start, const Rect& goal, int priorityDir, int* routeCost = nullptr);
  Array<Location> Search(const Location& start, const Location& goal, int priorityDir, int* routeCost = nullptr) {
    return Search(start, List<Location>{goal}, priorityDir, routeCost);
  }
  Array<Location> Search(int xi, int yi, const Rect& goal, int priorityDir, int* routeCost = nullptr) {
    return Search(Location(xi, yi), goal, priorityDir, routeCost);
  }
  Array<Location> Search(int xi1, int yi1, int xi2, int yi2, int priorityDir, int* routeCost = nullptr) {
    return Search(Location(xi1, yi1), Location(xi2, yi2), priorityDir, routeCost);
  }

 private:
  void ResetNodes();
  PassNode& NodeAt(const Location& cell);
  PassNode* FindBestGoal(const List<Location>& goals, int priorityDir);
  void Expand(PassNode& node, const List<Location>& goals, int priorityDir);
  void Enqueue(PassNode& node);

  Array<Array<int>> graph_;
  int width_ = 0;
  int height_ = 0;
  std::vector<PassNode> route_;       // Row by row; reused by every search.
  std::deque<PassNode*> routeQueue_;  // By ascending Hcost.
};

}  // namespace velmo
