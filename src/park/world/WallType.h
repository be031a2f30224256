#pragma once

#include <array>

namespace merrow {

// A kind of fence, with its sheet and picture in the wall pack.
class WallType {
 public:
  static const WallType FenceOfUndevelopedInLot, FenceOfUndevelopedOutOfLot, WaterFence;
  static const std::array<WallType, 3> All;

  constexpr WallType() = default;
  constexpr explicit WallType(int id) : id_(id) {}
  // Throws for an unknown id.
  static WallType Get(int id);

  constexpr int Id() const { return id_; }
  constexpr bool operator==(const WallType&) const = default;

  int GetSebId() const;
  // The fence inside the plot changes with the park's season.
  int GetImgId() const;
  static int GetImgIdOfUndevelopedWallInLot(int season);

 private:
  int id_ = 0;
};

inline constexpr WallType WallType::FenceOfUndevelopedInLot{0};
inline constexpr WallType WallType::FenceOfUndevelopedOutOfLot{1};
inline constexpr WallType WallType::WaterFence{2};
inline constexpr std::array<WallType, 3> WallType::All{FenceOfUndevelopedInLot, FenceOfUndevelopedOutOfLot, WaterFence};

}  // namespace merrow
