#pragma once

#include "framework/data/Location.h"
#include "park/util/Merrow.h"

namespace merrow {

// Walks round a set of cells, keeping it on the left hand. The results are ready once it is constructed.
class OutlineFinder {
 public:
  // The side of the start cell on which the walker begins: heading up on the right, or down on the left.
  enum class StartOffsetType { Right, Left };

  // The nodes lie at the height of `startLocation`, which is one of those on the border.
  OutlineFinder(const Location& startLocation, StartOffsetType startOffsetType, const HashSet<Location>& nodes,
                int maxTryCount);

  // The border cells of the set in walking order, usually with the start at both ends.
  const List<Location>& GetOutline() const { return outline_; }
  // The ring of free cells that the walker stepped on.
  const List<Location>& GetTrace() const { return trace_; }

 private:
  void FindOutline(const HashSet<Location>& nodes);
  void AddLocation(const Location& loc);

  Location startLocation_;
  StartOffsetType startOffsetType_;
  int maxTryCount_;
  List<Location> outline_;
  List<Location> trace_;
};

}  // namespace merrow
