#pragma once

#include "framework/data/Point.h"
#include "park/util/Merrow.h"

namespace merrow {

// How every walking character gets its way.
class PathFinder2 {
 public:
  PathFinder2() = delete;

  // The view positions to walk through on the current world's map, without the start and ending with the destination.
  // It is the destination alone when there is no way, or when either end lies off the map.
  static List<PointF> FindPath(const PointF& start, const PointF& destination);
  // Drops the points in the middle of level, straight runs.
  static List<PointF> SmoothPathEdges(const List<PointF>& path);
};

}  // namespace merrow
