#pragma once

#include <array>

#include "framework/data/Location.h"
#include "park/util/Merrow.h"

namespace merrow {

// One of the four directions of the map. Up is towards smaller rows (up and right on screen), Right towards larger
// columns. It converts to its number, so it serves as an index, a sprite layer or a `case` label.
struct Direction {
  // A set of directions.
  enum class Bits {
    None,
    Up,
    Right,
    UpRight,
    Down,
    UpDown,
    DownRight,
    UpRightDown,
    Left,
    UpLeft,
    RightLeft,
    UpRightLeft,
    DownLeft,
    UpDownLeft,
    RightDownLeft,
    UpRightDownLeft,
  };
  struct Offset;
  struct IsometricOffset;

  static constexpr int Count = 4;
  static const Direction Unknown, Up, Right, Down, Left;
  // Up, Right, Down, Left: the order of every four-way scan.
  static const std::array<Direction, Count> FourWays;

  constexpr Direction() = default;
  // Takes the number as it is; FromInt folds any number into the four.
  constexpr explicit Direction(int value) : value_(value) {}
  static constexpr Direction FromInt(int value) { return Direction((value < 0 ? -value : value) & 3); }

  // The main direction of a velocity in view units; Unknown when there is none.
  static Direction FromVelocity(const PointF& velocity);
  // The direction from one cell to another. A tie goes to Up or Down.
  static Direction Look(const Location& from, const Location& to);
  // The directions for whose cell offset the predicate holds.
  template <class Predicate>
  static Bits SearchDirBitsFourWays(Predicate matches);

  constexpr int Value() const { return value_; }
  constexpr void SetValue(int value) { value_ = value; }
  constexpr operator int() const { return value_; }
  constexpr Bits ToBits() const { return static_cast<Bits>(Bit(value_)); }
  constexpr bool IsIn(Bits bits) const { return (Ordinal(bits) & Bit(value_)) != 0; }

  // A step is a quarter turn.
  constexpr Direction TurnRight(int step = 1) const { return Direction((value_ + step) % Count); }
  constexpr Direction TurnLeft(int step = 1) const { return Direction((value_ - step + Count) % Count); }
  constexpr Direction Invert() const { return TurnRight(2); }
  static constexpr Direction Invert(Direction dir) { return dir.Invert(); }

 private:
  int value_ = 0;
};

inline constexpr Direction Direction::Unknown{-1};
inline constexpr Direction Direction::Up{0};
inline constexpr Direction Direction::Right{1};
inline constexpr Direction Direction::Down{2};
inline constexpr Direction Direction::Left{3};
inline constexpr std::array<Direction, Direction::Count> Direction::FourWays{Up, Right, Down, Left};

constexpr Direction::Bits operator|(Direction::Bits a, Direction::Bits b) {
  return Direction::Bits{Ordinal(a) | Ordinal(b)};
}
constexpr Direction::Bits operator&(Direction::Bits a, Direction::Bits b) {
  return Direction::Bits{Ordinal(a) & Ordinal(b)};
}
constexpr Direction::Bits operator~(Direction::Bits bits) { return Direction::Bits{~Ordinal(bits)}; }
constexpr Direction::Bits& operator|=(Direction::Bits& a, Direction::Bits b) { return a = a | b; }
constexpr Direction::Bits& operator&=(Direction::Bits& a, Direction::Bits b) { return a = a & b; }

// The offsets of a cell's neighbours.
struct Direction::Offset {
  static constexpr Location Up{0, -1};
  static constexpr Location UpRight{1, -1};
  static constexpr Location Right{1, 0};
  static constexpr Location DownRight{1, 1};
  static constexpr Location Down{0, 1};
  static constexpr Location DownLeft{-1, 1};
  static constexpr Location Left{-1, 0};
  static constexpr Location UpLeft{-1, -1};
  static constexpr std::array FourWays{Up, Right, Down, Left};
  static constexpr std::array EightWays{Up, UpRight, Right, DownRight, Down, DownLeft, Left, UpLeft};

  // Throws for Unknown.
  static constexpr Location Of(Direction dir) {
    CheckIndex(dir, Count);
    return FourWays[dir];
  }
};

// The directions as seen on screen. Twelve times an offset is one cell.
struct Direction::IsometricOffset {
  static constexpr PointF Up{2, -1, 0};
  static constexpr PointF Right{2, 1, 0};
  static constexpr PointF Down{-2, 1, 0};
  static constexpr PointF Left{-2, -1, 0};
  static constexpr PointF Above{0, 0, 1};
  static constexpr PointF Below{0, 0, -1};
  static constexpr std::array Offsets{Up, Right, Down, Left};

  // Zero for Unknown.
  static constexpr PointF Of(Direction dir) {
    if (dir == Unknown) return {};
    CheckIndex(dir, Count);
    return Offsets[dir];
  }
};

template <class Predicate>
Direction::Bits Direction::SearchDirBitsFourWays(Predicate matches) {
  Bits bits = Bits::None;
  for (const Direction dir : FourWays) {
    if (matches(Offset::Of(dir))) bits |= dir.ToBits();
  }
  return bits;
}

}  // namespace merrow
