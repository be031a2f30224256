#pragma once

#include "park/util/Merrow.h"

namespace merrow {

// Keeps a path's ends and corners, and both points of a change of height on a straight run, even if that repeats one.
// `toPlan` gives a point's X, Y and H along the map's axes.
template <class T, class ToPlan>
List<T> ThinStraightRuns(const List<T>& path, ToPlan toPlan) {
  if (path.Count() < 2) return path;
  List<T> kept{path.First()};
  for (int i = 1; i < path.Count() - 1; ++i) {
    const auto before = toPlan(path[i - 1]);
    const auto after = toPlan(path[i + 1]);
    if (before.X == after.X || before.Y == after.Y) {
      if (before.H == toPlan(path[i]).H) continue;
      kept.Add(path[i - 1]);
    }
    kept.Add(path[i]);
  }
  kept.Add(path.Last());
  return kept;
}

}  // namespace merrow
