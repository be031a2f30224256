#include <gtest/gtest.h>

#include "park/world/Direction.h"
#include "park/world/MapChip.h"
#include "park/world/MapLot.h"

namespace merrow {
namespace {

TEST(GeometryTest, CellsAndViewPositions) {
  EXPECT_EQ(MapChip::ToIsometricViewCenter(Location(2, 1, 1)), PointF(24, 48, 24));
  EXPECT_EQ(MapChip::ToCellLocation({24, 48, 99}), Location(2, 1));
  EXPECT_EQ(MapChip::ToCellLocation({-10, 1}), Location(0, 0));
  EXPECT_EQ(MapChip::ToCellLocation({0, std::numeric_limits<float>::infinity()}).Xi, INT32_MIN);
  EXPECT_EQ(MapChip::CalcDepth(Location(5, 5, 1)), 152);
  EXPECT_EQ(MapChip::CalcDepth(PointF(0, 36)), 35);
  EXPECT_EQ(MapChip::CalcDepth(PointF(0, 90, 47), Location(1, 1)), 50);
}

TEST(GeometryTest, Directions) {
  EXPECT_EQ(Direction::Up.TurnLeft(), Direction::Left);
  EXPECT_EQ(Direction::Unknown.Invert(), Direction::Right);
  EXPECT_EQ(Direction::Look({5, 5}, {8, 8}), Direction::Down);
  EXPECT_EQ(Direction::Look({5, 5}, {5, 5}), Direction::Up);
  EXPECT_EQ(Direction::FromVelocity({}), Direction::Unknown);
  for (const Direction dir : Direction::FourWays) {
    EXPECT_EQ(Direction::FromVelocity(Direction::IsometricOffset::Of(dir)), dir);
    EXPECT_EQ(Direction::Look({}, Direction::Offset::Of(dir)), dir);
  }
  EXPECT_EQ(Direction::SearchDirBitsFourWays([](const Location& at) { return at.Yi > at.Xi; }),
            Direction::Bits::DownLeft);
}

TEST(GeometryTest, ThePlotGrowsFromNothing) {
  MapLot lot(Size(110, 110));
  EXPECT_FALSE(lot.Contains({50, 40}));
  for (const Location cell : {Location(50, 40), Location(60, 40), Location(45, 41)}) lot.UpdateRange(cell);
  EXPECT_EQ((std::array{lot.Left(), lot.Top(), lot.Right(), lot.Bottom()}), (std::array{45, 40, 60, 41}));
  EXPECT_TRUE(lot.Contains({60, 41}));
}

}  // namespace
}  // namespace merrow
