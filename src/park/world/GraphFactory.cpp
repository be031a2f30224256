/*
 * Builds the graph in two passes, all nodes before any edge, so that an edge to a later cell names
 * a node that exists.
 */
#include "park/world/GraphFactory.h"

#include "park/world/Direction.h"
#include "park/world/MapChip.h"

namespace merrow {

SparseGraph GraphFactory::Create(const Size& mapSize) {
  SparseGraph graph;
  for (int y = 0; y < mapSize.Height; ++y) {
    for (int x = 0; x < mapSize.Width; ++x) {
      graph.AddNode({graph.NextNodeIndex(), Point(MapChip::ToIsometricViewCenter(x, y))});
    }
  }
  for (int y = 0; y < mapSize.Height; ++y) {
    for (int x = 0; x < mapSize.Width; ++x) AddEdges(graph, {x, y}, mapSize);
  }
  return graph;
}

void GraphFactory::AddEdges(SparseGraph& graph, const Location& loc, const Size& size) {
  for (const Location& offset : Direction::Offset::FourWays) {
    const Location to = loc + offset;
    if (to.Xi < 0 || to.Xi >= size.Width || to.Yi < 0 || to.Yi >= size.Height) continue;
    // Indices must follow the order in which Create adds nodes: with width 10, cell (3, 2) is node
    // 23 and the cell below it 33.
    graph.AddEdge({.From = loc.Yi * size.Width + loc.Xi, .To = to.Yi * size.Width + to.Xi, .Cost = 1});
  }
}

}  // namespace merrow
