#pragma once

#include "park/world/SparseGraph.h"

namespace velmo {
class Graphics;
}

namespace merrow {

class Camera;

// A developer's view of the walking graph: an arrow for each edge, from blue for cheap to red for dear.
struct GraphEdgeDrawer {
  static void OnDynamicRender(Graphics& g, const SparseGraph& graph, const Camera& camera);
};

}  // namespace merrow
