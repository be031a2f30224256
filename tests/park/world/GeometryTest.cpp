/*
 * Checks the arithmetic of the park's grid against worked numbers: cells and view positions, turns
 * and bearings, the plot's bounds and saved bytes, and small lookup tables. The cases share no
 * fixture and need no world. Odd input has its exact result fixed too, such as an infinite
 * position or an unknown direction.
 */
#include <gtest/gtest.h>

#include "framework/data/StreamUtil.h"
#include "park/world/Direction.h"
#include "park/world/MapChip.h"
#include "park/world/MapLot.h"
#include "park/world/StatusType.h"
#include "park/world/WallType.h"

namespace merrow {
namespace {

TEST(GeometryTest, CellsAndViewPositions) {
  // Xi steps 24 right and 12 down, Yi 24 left and 12 down, and the centre adds 12: (2 - 1) * 24 =
  // 24 and (2 + 1) * 12 + 12 = 48. One level is 24 high.
  EXPECT_EQ(MapChip::ToIsometricViewCenter(Location(2, 1, 1)), PointF(24, 48, 24));
  EXPECT_EQ(MapChip::ToCellLocation({24, 48, 99}), Location(2, 1));
  // Fractions are cut toward zero, not rounded down: Xi here is -10 / 48 + 1 / 24, about -0.17,
  // and still gives 0.
  EXPECT_EQ(MapChip::ToCellLocation({-10, 1}), Location(0, 0));
  EXPECT_EQ(MapChip::ToCellLocation({0, std::numeric_limits<float>::infinity()}).Xi, INT32_MIN);
  EXPECT_EQ(MapChip::CalcDepth(Location(5, 5, 1)), 152);
  EXPECT_EQ(MapChip::CalcDepth(PointF(0, 36)), 35);
  EXPECT_EQ(MapChip::CalcDepth(PointF(0, 90, 47), Location(1, 1)), 50);
  EXPECT_EQ(MapChip::CalcDepth(Location(5, 5)), 142);
  EXPECT_EQ(MapChip::ToCellLocation({0, 11.9f}), Location(0, 0));
  EXPECT_EQ(MapChip::ToTopView(MapChip::ToIsometricView(Location(3, 1))), PointF(144, 24));
}

TEST(GeometryTest, Directions) {
  EXPECT_EQ(Direction::Up.TurnLeft(), Direction::Left);
  EXPECT_EQ(Direction::Unknown.Invert(), Direction::Right);
  // On an exact diagonal the vertical way wins: (3, 3) is Down and, below, (-3, -3) is Up, while
  // (3, 1) is Right.
  EXPECT_EQ(Direction::Look({5, 5}, {8, 8}), Direction::Down);
  EXPECT_EQ(Direction::Look({5, 5}, {5, 5}), Direction::Up);
  EXPECT_EQ(Direction::FromVelocity({}), Direction::Unknown);
  for (const Direction dir : Direction::FourWays) {
    EXPECT_EQ(Direction::FromVelocity(Direction::IsometricOffset::Of(dir)), dir);
    EXPECT_EQ(Direction::Look({}, Direction::Offset::Of(dir)), dir);
  }
  EXPECT_EQ(Direction::Left.TurnRight(), Direction::Up);
  EXPECT_EQ(Direction::Down.TurnRight(4), Direction::Down);
  EXPECT_EQ(Direction::Unknown.TurnRight(), Direction::Up);
  EXPECT_EQ(Direction::FromInt(-1), Direction::Right);
  EXPECT_EQ(Direction::FromInt(4), Direction::Up);
  EXPECT_EQ(Ordinal(Direction::Unknown.ToBits()), INT32_MIN);
  EXPECT_EQ(Direction::Look({5, 5}, {8, 6}), Direction::Right);
  EXPECT_EQ(Direction::Look({5, 5}, {2, 2}), Direction::Up);
  // Of the origin's four neighbours, Down (0, 1) and Left (-1, 0) have Yi above Xi.
  EXPECT_EQ(Direction::SearchDirBitsFourWays([](const Location& at) { return at.Yi > at.Xi; }),
            Direction::Bits::DownLeft);
}

TEST(GeometryTest, ThePlotGrowsFromNothing) {
  MapLot lot(Size(110, 110));
  EXPECT_FALSE(lot.Contains({50, 40}));
  for (const Location cell : {Location(50, 40), Location(60, 40), Location(45, 41)}) lot.UpdateRange(cell);
  // Right and Bottom are the last cells inside, not one past them, so (60, 41) still belongs to
  // the plot.
  EXPECT_EQ((std::array{lot.Left(), lot.Top(), lot.Right(), lot.Bottom()}), (std::array{45, 40, 60, 41}));
  EXPECT_TRUE(lot.Contains({60, 41}));
}

TEST(GeometryTest, ThePlotIsSavedAsItsFourNumbers) {
  MapLot lot(Size(110, 110));
  lot.UpdateRange({10, 20});
  lot.UpdateRange({40, 60});
  ByteArrayOutputStream out;
  StreamUtil::WriteObject(out, lot);
  const Bytes bytes = out.ToByteArray();
  // A leading 1 marks that an object follows. Then come four big-endian ints: left 10, top 20, and
  // the distances 40 - 10 = 30 and 60 - 20 = 40 in place of right and bottom.
  EXPECT_TRUE(bytes.SequenceEqual({1, 0, 0, 0, 10, 0, 0, 0, 20, 0, 0, 0, 30, 0, 0, 0, 40}));

  ByteArrayInputStream in(bytes);
  MapLot read;
  // WriteObject put this flag before the plot's own numbers, so it must be taken off first, or
  // Deserialize would start one byte early.
  ASSERT_TRUE(StreamUtil::ReadBoolean(in));
  read.Deserialize(in);
  EXPECT_EQ((std::array{read.Left(), read.Top(), read.Right(), read.Bottom()}), (std::array{10, 20, 40, 60}));
}

TEST(GeometryTest, NeedsAndFencesReadTheirTables) {
  struct Case {
    StatusType type;
    int maxValue, effectSheet, returnReason;
  };
  for (const auto& [type, maxValue, effectSheet, returnReason] : {Case{StatusType::Hunger, 1000, 8, 2},
                                                                  {StatusType::Fun, 1000, -1, 8},
                                                                  {StatusType::Photo, 1000000, -1, 11},
                                                                  {StatusType::Sickness, 1000, 14, 4},
                                                                  {StatusType::Happiness, 1000, -1, 10}}) {
    EXPECT_EQ(type.GetMaxValue(), maxValue) << type;
    EXPECT_EQ(type.GetEffectSebId(), effectSheet) << type;
    EXPECT_EQ(type.GetReturnReason(), returnReason) << type;
  }
  EXPECT_EQ(StatusType(8).ToString(), String(u"unknown"));

  EXPECT_EQ(WallType::GetImgIdOfUndevelopedWallInLot(0), 9);
  EXPECT_EQ(WallType::GetImgIdOfUndevelopedWallInLot(3), 13);
  EXPECT_EQ(WallType::GetImgIdOfUndevelopedWallInLot(7), 11);
  EXPECT_EQ(WallType::FenceOfUndevelopedOutOfLot.GetSebId(), 2);
  EXPECT_EQ(WallType::WaterFence.GetImgId(), 3);
}

}  // namespace
}  // namespace merrow
