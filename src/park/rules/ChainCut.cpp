/*
 * Finds which cells to remove from a closed outline, and which to add, so that it closes again a
 * little smaller. The cursor's cell is classified by the sides on which its two neighbours lie: a
 * straight cell moves its whole side inward through CutSide, a corner is looked up in a table of
 * rules by CutCorner. Both depend on the outline's order, because the direction of travel tells
 * which side is the inside. The map is not touched; the caller gets two lists of cells.
 */
#include "park/rules/ChainCut.h"

#include <optional>

#include "park/world/Direction.h"

namespace merrow {
namespace {

using Cells = List<Location>;

// The shape of the chain at a cell.
enum Line {
  BottomRight,  // Joins the cells to the left and below.
  TopRight,     // Right and below.
  TopLeft,      // Right and above.
  BottomLeft,   // Left and above.
  Vertical,     // Runs along a row.
  Horizontal,   // Runs along a column.
  UnKnown,
};

bool IsStraight(Line line) { return line == Vertical || line == Horizontal; }

// Adding the count first keeps an index just before the start from going negative: with 8 cells,
// -1 becomes 7 and 8 becomes 0.
int Wrap(const Cells& outline, int index) { return (index + outline.Count()) % outline.Count(); }

// The cells need only share a row or a column, not touch. None means the same cell or a diagonal
// one; rows grow downward.
Direction::Bits SideOf(const Location& cell, const Location& other) {
  using Bits = Direction::Bits;
  if (other.Yi == cell.Yi && other.Xi != cell.Xi) return other.Xi < cell.Xi ? Bits::Left : Bits::Right;
  if (other.Xi == cell.Xi && other.Yi != cell.Yi) return other.Yi < cell.Yi ? Bits::Up : Bits::Down;
  return Bits::None;
}

Line GetLine(const Cells& outline, int index) {
  using Bits = Direction::Bits;
  const Bits prev = SideOf(outline[index], outline[Wrap(outline, index - 1)]);
  const Bits next = SideOf(outline[index], outline[Wrap(outline, index + 1)]);
  // A neighbour that shares neither row nor column leaves no shape to name. UnKnown stops a walk
  // along a side and matches no corner rule.
  if (prev == Bits::None || next == Bits::None) return UnKnown;
  switch (prev | next) {
    case Bits::DownLeft:
      return BottomRight;
    case Bits::DownRight:
      return TopRight;
    case Bits::UpRight:
      return TopLeft;
    case Bits::UpLeft:
      return BottomLeft;
    default:
      // What remains are neighbours on opposite sides, or both on the same side, so looking at one
      // of them is enough.
      return (prev & Bits::RightLeft) != Bits::None ? Vertical : Horizontal;
  }
}

// Corners

constexpr std::optional<Line> kAny;
// Tells apart two stairs of the same shape whose inside lies on opposite sides. A BottomRight at
// (5, 5) between two TopLeft cells moves to (4, 6) when the chain goes leftward; rightward, its
// neighbours go too and the chain is led through (5, 4), (6, 4) and (6, 5).
enum Heading { kEitherWay, kLeftward, kRightward };  // From the previous cell to the next.
enum Taken { kAlone, kWithPrev, kWithNext, kWithBoth };

// One row of the table: the shapes that must match at the corner and its neighbours, then what is
// removed and built. An unset `next` or `prev` matches any shape.
struct CornerRule {
  Line line;
  std::optional<Line> next, prev;
  Heading heading;
  List<int> guarded;  // At these indices the cut would reach the chain's start; negative ones count from the end.
  Taken taken;
  Cells built;  // From the corner.
};

// The first that matches decides.
const List<CornerRule>& CornerRules() {
  // Order matters where two rules fit. A BottomRight with BottomLeft before it and TopRight after
  // it fits both the first and the eighth rule; the first wins, so the next cell goes and not the
  // previous one.
  static const List<CornerRule> rules{
      // A bump two cells wide is taken off.
      {BottomRight, TopRight, kAny, kEitherWay, {-3}, kWithNext, {}},
      {TopRight, kAny, BottomRight, kEitherWay, {2, -2}, kWithPrev, {}},
      {TopRight, TopLeft, kAny, kEitherWay, {}, kWithNext, {}},
      {TopLeft, kAny, TopRight, kEitherWay, {}, kWithPrev, {}},
      {TopLeft, BottomLeft, kAny, kEitherWay, {1, -3}, kWithNext, {}},
      {BottomLeft, kAny, TopLeft, kEitherWay, {2}, kWithPrev, {}},
      {BottomLeft, BottomRight, kAny, kEitherWay, {}, kWithNext, {}},
      {BottomRight, kAny, BottomLeft, kEitherWay, {}, kWithPrev, {}},
      // A corner moves one cell diagonally.
      {BottomRight, TopLeft, TopLeft, kLeftward, {}, kAlone, {{-1, 1}}},
      {TopRight, BottomLeft, BottomLeft, kLeftward, {}, kAlone, {{1, 1}}},
      {TopLeft, BottomRight, BottomRight, kRightward, {}, kAlone, {{1, -1}}},
      {BottomLeft, TopRight, TopRight, kRightward, {}, kAlone, {{-1, -1}}},
      {BottomRight, Vertical, Horizontal, kEitherWay, {}, kAlone, {{-1, 1}}},
      {TopRight, Horizontal, Vertical, kEitherWay, {-2}, kAlone, {{1, 1}}},
      {TopLeft, Vertical, Horizontal, kEitherWay, {1}, kAlone, {{1, -1}}},
      {BottomLeft, Horizontal, Vertical, kEitherWay, {}, kAlone, {{-1, -1}}},
      {BottomRight, TopLeft, Horizontal, kEitherWay, {}, kAlone, {{-1, 1}}},
      {BottomRight, Vertical, TopLeft, kEitherWay, {}, kAlone, {{-1, 1}}},
      {TopRight, BottomLeft, Vertical, kEitherWay, {}, kAlone, {{1, 1}}},
      {TopRight, Horizontal, BottomLeft, kEitherWay, {-2}, kAlone, {{1, 1}}},
      {TopLeft, BottomRight, Horizontal, kEitherWay, {1}, kAlone, {{1, -1}}},
      {TopLeft, Vertical, BottomRight, kEitherWay, {}, kAlone, {{1, -1}}},
      {BottomLeft, TopRight, Vertical, kEitherWay, {}, kAlone, {{-1, -1}}},
      {BottomLeft, Horizontal, TopRight, kEitherWay, {}, kAlone, {{-1, -1}}},
      // The chain is led round an inner corner.
      {TopLeft, Horizontal, BottomRight, kEitherWay, {2}, kWithPrev, {{0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}},
      {BottomLeft, TopRight, Horizontal, kEitherWay, {-3}, kWithNext, {{1, 1}, {1, 0}, {0, 1}, {1, -1}}},
      {BottomRight, Horizontal, TopLeft, kEitherWay, {2}, kWithPrev, {{1, -1}, {1, 1}, {0, -1}, {1, 0}}},
      {TopRight, BottomLeft, Horizontal, kEitherWay, {-3}, kWithNext, {{-1, 1}, {-1, 0}, {-1, -1}, {0, -1}}},
      {TopLeft, BottomRight, Vertical, kEitherWay, {}, kWithNext, {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}}},
      {BottomLeft, Vertical, TopRight, kEitherWay, {}, kWithPrev, {{-1, 1}, {0, 1}, {1, 1}, {1, 0}}},
      {BottomRight, TopLeft, Vertical, kEitherWay, {}, kWithNext, {{-1, -1}, {0, -1}, {1, -1}, {1, 0}}},
      {TopRight, Vertical, BottomLeft, kEitherWay, {}, kWithPrev, {{-1, 0}, {-1, -1}, {0, -1}, {1, -1}}},
      {TopRight, BottomLeft, BottomLeft, kRightward, {-3}, kWithBoth, {{-1, 0}, {-1, -1}, {0, -1}}},
      {BottomRight, TopLeft, TopLeft, kRightward, {2}, kWithBoth, {{0, -1}, {1, -1}, {1, 0}}},
      {BottomLeft, TopRight, TopRight, kLeftward, {-3}, kWithBoth, {{0, 1}, {1, 1}, {1, 0}}},
      {TopLeft, BottomRight, BottomRight, kLeftward, {2}, kWithBoth, {{-1, 0}, {-1, 1}, {0, 1}}},
  };
  return rules;
}

// Matches the corner against the table and turns the rule's offsets into cells. With BottomRight
// at (5, 5), Horizontal before and Vertical after, (5, 5) is removed and (4, 6) built, which
// touches both neighbours at (4, 5) and (5, 6).
ChainCut CutCorner(const Cells& outline, int index) {
  const int prevIndex = Wrap(outline, index - 1), nextIndex = Wrap(outline, index + 1);
  const Location cell = outline[index], prev = outline[prevIndex], next = outline[nextIndex];
  const Line line = GetLine(outline, index), prevLine = GetLine(outline, prevIndex),
             nextLine = GetLine(outline, nextIndex);
  const int found = CornerRules().FindIndex([&](const CornerRule& rule) {
    return rule.line == line && rule.next.value_or(nextLine) == nextLine && rule.prev.value_or(prevLine) == prevLine &&
           (rule.heading == kEitherWay || (rule.heading == kLeftward ? next.Xi < prev.Xi : prev.Xi < next.Xi));
  });
  if (found < 0) return {};
  const CornerRule& rule = CornerRules()[found];
  // A guarded index ends the search; later rules are not tried. The second test serves the
  // negative entries: in an outline of 10, index 8 is also -2.
  if (rule.guarded.Contains(index) || rule.guarded.Contains(index - outline.Count())) return {};

  ChainCut cut;
  cut.destroyLocations_.Add(cell);
  if (rule.taken == kWithPrev || rule.taken == kWithBoth) cut.destroyLocations_.Add(prev);
  if (rule.taken == kWithNext || rule.taken == kWithBoth) cut.destroyLocations_.Add(next);
  for (const Location& offset : rule.built) cut.buildLocations_.Add(cell + offset);
  return cut;
}

// Straight sides

// How a side that runs in a direction moves one cell inward. Its corners are of two kinds, by the way they bend.
struct SideRule {
  // One step toward the inside, which lies to the left of the direction of travel.
  Location inward;
  std::array<Line, 2> keptCorners;     // They stay, and the moved side joins them.
  std::array<Line, 2> droppedCorners;  // They go, and what follows them is already where they would move to.
};

// Indexed by Direction, so the rows must keep its order.
constexpr std::array<SideRule, Direction::Count> kSideRules{{
    {Direction::Offset::Left, {TopRight, TopLeft}, {BottomRight, BottomLeft}},   // Up
    {Direction::Offset::Up, {BottomRight, TopRight}, {TopLeft, BottomLeft}},     // Right
    {Direction::Offset::Right, {BottomRight, BottomLeft}, {TopRight, TopLeft}},  // Down
    {Direction::Offset::Down, {TopLeft, BottomLeft}, {BottomRight, TopRight}},   // Left
}};

bool IsEnd(const Cells& outline, int index) { return index == 0 || index == outline.Count() - 1; }

// The indices after `from`, up to and with the next corner.
List<int> WalkToCorner(const Cells& outline, int from, int step, bool stopsAtEnds) {
  List<int> walked;
  // Ends after one full round at the latest, should no corner be met.
  for (int index = Wrap(outline, from + step); index != from; index = Wrap(outline, index + step)) {
    if (stopsAtEnds && IsEnd(outline, index)) break;
    // Added before the shape is tested, so the corner itself belongs to the walk, while an end
    // cell that stops it does not.
    walked.Add(index);
    if (!IsStraight(GetLine(outline, index))) break;
  }
  return walked;
}

Direction DirectionOf(const Location& first, const Location& second) {
  for (const Direction direction : Direction::FourWays) {
    if (direction.IsIn(SideOf(first, second))) return direction;
  }
  return Direction::Up;
}

// The two cells at each end of the outline, and the straight that leads to them.
bool BelongsToGate(const Cells& outline, int index, Direction direction, ChainCut::Kind kind) {
  // With 20 cells, indices 0, 1, 18 and 19 are always the gate. Indices 2 and 17 join it only as
  // Vertical cells of a side running left or right, and 17 not on a rink's side running right.
  constexpr int kEndCells = 2;
  const int count = outline.Count();
  const int firstAfterStart = kEndCells, lastBeforeEnd = count - kEndCells - 1;
  if (index < firstAfterStart || index > lastBeforeEnd) return true;
  if (GetLine(outline, index) != Vertical || (direction != Direction::Right && direction != Direction::Left))
    return false;
  return index == firstAfterStart ||
         (index == lastBeforeEnd && !(direction == Direction::Right && kind == ChainCut::Kind::SkatingRink));
}

ChainCut CutSide(const Cells& outline, int cursorIndex, ChainCut::Kind kind) {
  const bool hasGate = kind != ChainCut::Kind::Wall;
  List<int> side = WalkToCorner(outline, cursorIndex, -1, hasGate);
  // The backward walk comes out last cell first; reversed, the side follows the outline, and its
  // first two cells give the direction.
  side.Reverse();
  side.Add(cursorIndex);
  side.AddRange(WalkToCorner(outline, cursorIndex, 1, hasGate));

  const Direction direction = DirectionOf(outline[side[0]], outline[side[1]]);
  const SideRule& rule = kSideRules[direction];
  ChainCut cut;
  // Removing and building are decided separately for each cell. On a side going up at column 5
  // from row 6 to row 2 with dropped corners at both ends, all five cells go but only (4, 5), (4,
  // 4) and (4, 3) are built, since (4, 6) and (4, 2) are already in the chain.
  for (const int index : side) {
    const Line line = GetLine(outline, index);
    const auto isAmong = [line](const std::array<Line, 2>& lines) { return line == lines[0] || line == lines[1]; };
    if (!isAmong(rule.keptCorners) && !(hasGate && BelongsToGate(outline, index, direction, kind))) {
      cut.destroyLocations_.Add(outline[index]);
    }
    if (!isAmong(rule.droppedCorners) && !(direction == Direction::Down && IsEnd(outline, index))) {
      cut.buildLocations_.Add(outline[index] + rule.inward);
    }
  }
  // Where the gate or kept corners spare every cell, the collected inward cells are discarded too,
  // or the chain would gain cells without losing one.
  return cut.destroyLocations_.IsEmpty() ? ChainCut() : cut;
}

}  // namespace

// A cursor off the outline yields an empty cut. An UnKnown cell goes to CutCorner, finds no rule
// and is empty as well.
ChainCut ChainCut::CollectDestroyAndBuildLocations(const List<Location>& outline, const Location& cursor, Kind kind) {
  const int index = outline.IndexOf(cursor);
  if (index < 0) return {};
  return IsStraight(GetLine(outline, index)) ? CutSide(outline, index, kind) : CutCorner(outline, index);
}

}  // namespace merrow
