/*
 * Maps the fence kinds to their sheets and pictures in the wall pack. The kinds are compared by
 * id, and one of them also depends on the park's season.
 */
#include "park/world/WallType.h"

#include "R/Wall.h"
#include "park/state/AppData.h"

namespace merrow {

WallType WallType::Get(int id) {
  // An id is also the position in All, whose own operator does not check the range.
  CheckIndex(id, static_cast<int>(All.size()));
  return All[id];
}

int WallType::GetSebId() const {
  if (*this == FenceOfUndevelopedInLot || *this == WaterFence) return R::Wall::SEB_FENCE_00;
  if (*this == FenceOfUndevelopedOutOfLot) return R::Wall::SEB_FENCE_01;
  return 0;
}

int WallType::GetImgId() const {
  if (*this == FenceOfUndevelopedInLot) return GetImgIdOfUndevelopedWallInLot(AppData::GetInstance().GetSeason());
  if (*this == FenceOfUndevelopedOutOfLot) return R::Wall::IMG_UNDEVELOPED_FENCE_01;
  if (*this == WaterFence) return R::Wall::IMG_POND_FENCE_00;
  return 0;
}

int WallType::GetImgIdOfUndevelopedWallInLot(int season) {
  constexpr int kSummer = 1;
  constexpr ImgId kBySeason[] = {R::Wall::IMG_UNDEVELOPED_FENCE_00, R::Wall::IMG_UNDEVELOPED_FENCE_02,
                                 R::Wall::IMG_UNDEVELOPED_FENCE_03, R::Wall::IMG_UNDEVELOPED_FENCE_04};
  // A season outside the table gets the summer picture: 4 becomes index 1, as does -1.
  return kBySeason[season >= 0 && season < std::ssize(kBySeason) ? season : kSummer];
}

}  // namespace merrow
