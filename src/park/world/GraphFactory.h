#pragma once

#include "framework/data/Location.h"
#include "framework/data/Size.h"
#include "park/world/SparseGraph.h"

namespace merrow {

// Makes the walking graph of a grid: a node for each cell, row by row, and an edge of cost 1 to each side neighbour.
struct GraphFactory {
  static SparseGraph Create(const Size& mapSize);
  // One cell's edges, in the order Up, Right, Down, Left.
  static void AddEdges(SparseGraph& graph, const Location& loc, const Size& size);
};

}  // namespace merrow
