/*
 * Checks how walls look, which of them are dynamic, and what they save, on a park whose screen
 * state the test sets by hand. The fixture installs its own host, so alpha can be read under one
 * state after another, while global save slots supply the season and the see-through setting.
 * Fences go on the first cell inside or outside the lot.
 */
#include "park/components/WallComponent.h"
#include "park/state/SaveIndex.h"
#include "support/HexBytes.h"
#include "support/ParkFixture.h"

namespace merrow {
namespace {

// A park screen that stays in one state.
class StateHost : public AnsweringParkHost {
 public:
  int ParkState() const override { return state; }
  int state = STATE_MAIN;
};

class WallTest : public ParkFixture {
 protected:
  // The host is a member, so it exists before this body installs it, and the destructor uninstalls
  // it before the member dies; otherwise the global would point at a dead object.
  WallTest() { ParkHost::Install(&host); }
  ~WallTest() override { ParkHost::Install(nullptr); }

  Location FirstCell(bool inLot) const {
    for (int y = 0; y < GetMap().Height(); ++y) {
      for (int x = 0; x < GetMap().Width(); ++x) {
        if (GetMap().LotContains({x, y}) == inLot) return {x, y};
      }
    }
    ADD_FAILURE() << "No such cell";
    return {};
  }
  WallComponent& WallAt(const Location& cell, WallType type, Direction::Bits sides) {
    const Ref<Entity> wall = New<Entity>(EntityType::Wall, MapChip::ToIsometricViewCenter(cell));
    // The list holds on to the entity, because the caller gets only a bare reference to its
    // component.
    walls_.Add(wall);
    return *wall->AddComponent<WallComponent>(type, sides);
  }

  StateHost host;
  List<Ref<Entity>> walls_;
};

TEST_F(WallTest, WallsTurnSeeThroughWhileThePlayerWorksUnlessTheSettingKeepsThemWhole) {
  constexpr int kWhole = 255, kSeeThrough = 128;
  WallComponent& inLot = WallAt(FirstCell(true), WallType::FenceOfUndevelopedInLot, Direction::Bits::Up);
  WallComponent& outside = WallAt(FirstCell(false), WallType::FenceOfUndevelopedOutOfLot, Direction::Bits::Up);
  struct Case {
    int state;
    int inLot, outside;
  };
  // STATE_DEVELOP is the one row where the fences differ: the inner one stays at 255 while the
  // outer one drops to 128.
  for (const auto [state, inLotAlpha, outsideAlpha] :
       {Case{ParkHost::STATE_MAIN, kWhole, kWhole}, Case{ParkHost::STATE_BUILD, kSeeThrough, kSeeThrough},
        Case{ParkHost::STATE_BUILD_ROAD, kSeeThrough, kSeeThrough},
        Case{ParkHost::STATE_DESTRUCT, kSeeThrough, kSeeThrough}, Case{ParkHost::STATE_DEVELOP, kWhole, kSeeThrough},
        Case{ParkHost::STATE_MOVE_CAMERA, kSeeThrough, kSeeThrough},
        Case{ParkHost::STATE_HEAT_MAP, kSeeThrough, kSeeThrough}}) {
    host.state = state;
    // The previous round left the setting at 1, so it must be cleared before the see-through
    // values are read.
    S::Int(SYSSAVEI_TRANSLUCENT_IN_BUILD_STATE) = 0;
    EXPECT_EQ(inLot.GetTranslucent(), inLotAlpha) << state;
    EXPECT_EQ(outside.GetTranslucent(), outsideAlpha) << state;
    S::Int(SYSSAVEI_TRANSLUCENT_IN_BUILD_STATE) = 1;
    EXPECT_EQ(inLot.GetTranslucent(), kWhole) << state;
    EXPECT_EQ(outside.GetTranslucent(), kWhole) << state;
  }
}

TEST_F(WallTest, OnlyTheFenceInsideTheLotFollowsTheSeasonAndStaysOutOfTheStaticLayer) {
  // The picture is not simply season plus 9: season 1 gives 11, because 10 belongs to the fence
  // outside the lot.
  for (const auto& [season, picture] : {std::pair{0, 9}, std::pair{1, 11}, std::pair{2, 12}, std::pair{3, 13}}) {
    S::Int(SAVEI_SEASON) = season;
    EXPECT_EQ(WallType::FenceOfUndevelopedInLot.GetImgId(), picture) << season;
    EXPECT_EQ(WallType::FenceOfUndevelopedOutOfLot.GetImgId(), 10);
    EXPECT_EQ(WallType::WaterFence.GetImgId(), 3);
  }
  EXPECT_EQ(WallType::FenceOfUndevelopedInLot.GetSebId(), 1);
  EXPECT_EQ(WallType::FenceOfUndevelopedOutOfLot.GetSebId(), 2);
  EXPECT_EQ(WallType::WaterFence.GetSebId(), 1);

  EXPECT_TRUE(WallAt(FirstCell(true), WallType::FenceOfUndevelopedInLot, Direction::Bits::None).IsDynamic());
  EXPECT_FALSE(WallAt(FirstCell(true), WallType::WaterFence, Direction::Bits::None).IsDynamic());
}

TEST_F(WallTest, AWallSavesItsKindAndSidesAndGainsSides) {
  WallComponent& wall = WallAt(FirstCell(true), WallType::WaterFence, Direction::Bits::Up);
  wall.AddDirBits(Direction::Bits::Left);
  EXPECT_EQ(wall.DirBit(), Direction::Bits::UpLeft);

  ByteArrayOutputStream out;
  wall.Serialize(out);
  // Two four-byte integers, high byte first: the kind, 2, then the sides, 9, which is Up and Left
  // combined.
  EXPECT_EQ(ToHex(out.ToByteArray()), "00 00 00 02 00 00 00 09");
  ByteArrayInputStream in(out.ToByteArray());
  WallComponent copy;
  copy.Deserialize(in);
  EXPECT_EQ(copy.Type(), WallType::WaterFence);
  EXPECT_EQ(copy.DirBit(), Direction::Bits::UpLeft);
}

}  // namespace
}  // namespace merrow
