/*
 * Lists the cells of rectangles, outlines and diamond-shaped ranges, and explores a map from a
 * start cell. Both kinds of exploration share one breadth-first walk, which takes the start
 * untested, so the public functions check it beforehand. The marks for visited cells are made anew
 * for each walk, so no state remains between calls.
 */
#include "park/util/LocationUtil.h"

#include "park/util/Array2D.h"

namespace merrow {

namespace {

// This order also decides which of several equally near cells is listed first: up, right, down,
// left.
constexpr Location kFourWays[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

// Keeps only a reference to the index function, so it must not outlive the caller's argument.
struct Field {
  bool Contains(const Location& cell) const { return Rect(0, 0, width, height).Contains(cell.Xi, cell.Yi); }
  // Without a function, cell (3, 2) of a field 10 wide gets index 23.
  int IndexOf(const Location& cell) const { return toIndex ? toIndex(cell) : cell.Xi + cell.Yi * width; }

  int width;
  int height;
  const LocationUtil::ToIndex& toIndex;
};

// Fills `reached`, which is also the queue, breadth first from a free start. True when it stopped at a goal.
bool FloodFill(const Location& start, const Field& field, const LocationUtil::Predicate& isBlocked,
               const LocationUtil::Predicate& isGoal, List<Location>& reached) {
  const Array<bool> visited(int64_t{field.width} * field.height);
  reached.Add(start);
  for (int head = 0; head < reached.Count(); ++head) {
    // A copy, because adding to the list below may move its elements.
    const Location cell = reached[head];
    // The goal is tested when a cell is taken from the queue. Blocked cells never enter it, so a
    // blocked goal is not found here.
    if (isGoal && isGoal(cell)) return true;
    for (const Location& offset : kFourWays) {
      const Location next = cell + offset;
      // Must come before the index is worked out, since a cell outside the field has no place in
      // the array.
      if (!field.Contains(next)) continue;
      bool& seen = visited[field.IndexOf(next)];
      if (seen || isBlocked(next)) continue;
      // Marking on entry rather than on removal keeps a cell from being queued again by another
      // neighbour, which also makes the walk end.
      seen = true;
      reached.Add(next);
    }
  }
  return false;
}

}  // namespace

List<Location> LocationUtil::EnumerateLocationsInRect(const Rect& rect) {
  List<Location> cells;
  // Both sides are tested because two negative ones would give a positive product, though the
  // loops add nothing.
  if (rect.Width > 0 && rect.Height > 0) cells.Reserve(rect.Width * rect.Height);
  for (int dy = 0; dy < rect.Height; ++dy) {
    for (int dx = 0; dx < rect.Width; ++dx) cells.Add(Location(rect.X + dx, rect.Y + dy));
  }
  return cells;
}

List<Location> LocationUtil::EnumerateLocationsOnOutline(const Rect& rect) {
  return EnumerateLocationsInRect(rect).Where([&](const Location& cell) {
    // Right and Bottom lie one past the last cell: X 2 and width 3 give Right 5 and the edge
    // columns 2 and 4. As a filter, this lists corners and one-cell-wide rectangles without
    // repeats, row by row rather than round the edge.
    return cell.Xi == rect.X || cell.Xi == rect.Right() - 1 || cell.Yi == rect.Y || cell.Yi == rect.Bottom() - 1;
  });
}

List<Location> LocationUtil::EnumerateRange(const Location& centerLocation, int range, bool includeCenter) {
  constexpr Location kSides[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  List<Location> cells;
  if (range < 1) return cells;
  // Ring r has 4r cells, so range 3 needs 4 + 8 and the centre, 13 in all.
  cells.Reserve(2 * range * (range - 1) + 1);
  if (includeCenter) cells.Add(centerLocation);
  for (int radius = 1; radius < range; ++radius) {
    Location cell(centerLocation.Xi, centerLocation.Yi - radius);
    for (const Location& step : kSides) {
      // Each side stops short of the corner where the next one begins, so no corner comes twice.
      // Radius 1 gives top, right, bottom, left.
      for (int i = 0; i < radius; ++i, cell = cell + step) cells.Add(cell);
    }
  }
  return cells;
}

List<Location> LocationUtil::EnumerateFloodFillRange(const Location& start, int width, int height,
                                                     const Predicate& isBlocked, const ToIndex& locationToIndex) {
  const Field field{width, height, locationToIndex};
  List<Location> reached;
  // An outside or blocked start gives an empty list. The bounds are tested first, so isBlocked is
  // not asked about a start outside the field.
  if (field.Contains(start) && !isBlocked(start)) FloodFill(start, field, isBlocked, nullptr, reached);
  return reached;
}

List<Location> LocationUtil::EnumerateFloodFillRange(const Location& start, int width, int height,
                                                     const List<Location>& blocked, const ToIndex& locationToIndex) {
  if (width < 1 || height < 1) return {};
  // As large as the field, so that a ring of cells may hang over the map's edge.
  Array2D<bool> isListed(width, height);
  for (const Location& cell : blocked) isListed.Set(cell, true);
  return EnumerateFloodFillRange(
      start, width, height, [&](const Location& cell) { return isListed.Get(cell); }, locationToIndex);
}

bool LocationUtil::SearchFloodFill(const Location& start, int width, int height, const Predicate& isBlocked,
                                   const Predicate& isGoal, const ToIndex& locationToIndex) {
  const Field field{width, height, locationToIndex};
  if (!field.Contains(start)) return false;
  if (isGoal(start)) return true;
  List<Location> reached;
  return !isBlocked(start) && FloodFill(start, field, isBlocked, isGoal, reached);
}

}  // namespace merrow
