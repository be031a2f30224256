/*
 * Traces the border of a set of cells with a walker that goes round it on free cells. Each step
 * tries left, ahead and right in turn, and goes back if all three are occupied. The occupied cells
 * met on the way form the outline, and the cells stepped on form the trace.
 */
#include "park/util/OutlineFinder.h"

namespace merrow {

namespace {

// Headings and turns are eighths of a circle, clockwise from up.
constexpr int kUp = 0, kDown = 4;
constexpr int kFront = 0, kFrontRight = 1, kRight = 2, kBack = 4, kLeft = 6, kFrontLeft = 7;

constexpr Location Offset(int heading) {
  constexpr Location kEightWays[] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
  // Sums of heading and turn may pass 7: left of left is 6 + 6 = 12, which wraps to 4, down.
  return kEightWays[heading % 8];
}

}  // namespace

OutlineFinder::OutlineFinder(const Location& startLocation, StartOffsetType startOffsetType,
                             const HashSet<Location>& nodes, int maxTryCount)
    : startLocation_(startLocation), startOffsetType_(startOffsetType), maxTryCount_(maxTryCount) {
  FindOutline(nodes);
}

void OutlineFinder::FindOutline(const HashSet<Location>& nodes) {
  int heading = startOffsetType_ == StartOffsetType::Right ? kUp : kDown;
  // This cell has to be free, as it is not tested here.
  const Location first = startLocation_ + Offset(heading + kRight);
  Location walker = first;
  trace_.Add(walker);

  const auto cellTo = [&](int side) { return walker + Offset(heading + side); };
  const auto addSides = [&](std::initializer_list<int> sides) {
    for (const int side : sides) AddLocation(cellTo(side));
  };
  // Takes down the border cells that touch the walker, and answers the way on.
  const auto follow = [&] {
    if (!nodes.Contains(cellTo(kLeft))) return kLeft;
    addSides({kLeft});
    if (!nodes.Contains(cellTo(kFront))) return kFront;
    addSides({kFrontLeft, kFront});
    if (!nodes.Contains(cellTo(kRight))) return kRight;
    addSides({kFrontRight, kRight});
    return kBack;
  };

  for (int64_t step = 1;; ++step) {
    heading = (heading + follow()) % 8;
    walker = cellTo(kFront);
    if (walker == first) return;
    trace_.Add(walker);
    // Ends a walk that does not come back to its first cell, keeping what was found so far. With a
    // limit of 0, one step is still taken.
    if (step > maxTryCount_) return;
  }
}

void OutlineFinder::AddLocation(const Location& loc) {
  // Drops only immediate repeats. A cell passed again later, as in a strip one cell wide, is
  // listed again.
  if (outline_.IsEmpty() || outline_.Last() != loc) outline_.Add(loc);
}

}  // namespace merrow
