#pragma once

#include "framework/data/Location.h"
#include "park/util/Merrow.h"

namespace merrow {

// A piece taken out of a closed chain of cells, a course or a zone's wall, and the cells that close the chain again.
struct ChainCut {
  // The gate of a course or of an attraction's zone lies at the two ends of its outline, and stays.
  enum class Kind { Wall, CourseLike, SkatingRink };

  // The outline runs once round, anticlockwise. Both lists are empty where nothing can be cut.
  static ChainCut CollectDestroyAndBuildLocations(const List<Location>& outline, const Location& cursor, Kind kind);

  bool IsEmpty() const { return destroyLocations_.IsEmpty() && buildLocations_.IsEmpty(); }

  List<Location> destroyLocations_;
  List<Location> buildLocations_;
};

}  // namespace merrow
