/*
 * Checks zones and courses, the two structures made of many map cells, by laying them out on a
 * prepared site and reading the sprite layers back. A zone is built as map chips first and blocks
 * second, and is then opened, sold from, tapped or demolished. A course is built as a ring in one
 * multipart call, and is then raised or lit. The tests write to shared data rows before they
 * build, since the layout and the components depend on the flags and types in those rows. Two
 * plain tests cover the functions that choose a track piece from its neighbours, with no park at
 * all.
 */
#include <set>

#include "framework/app/TouchEvent.h"
#include "park/components/ChipComponent.h"
#include "park/components/CourseComponent.h"
#include "park/components/StockComponent.h"
#include "park/components/ZoneComponent.h"
#include "park/state/AnsweringParkHost.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/systems/ButtonSystem.h"
#include "park/systems/CourseSystem.h"
#include "park/systems/ZoneSystem.h"
#include "park/tables/CourseData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/ResearchData.h"
#include "park/tables/ZoneData.h"
#include "park/world/EntityFactory.h"
#include "park/world/EventManager.h"
#include "park/world/MapChip.h"
#include "support/SiteFixture.h"

namespace merrow {
namespace {

class ZoneTest : public SiteFixture {
 protected:
  // A square of four by four without its top-right quarter.
  ZoneComponent& LayOutAnL(int chipId, int zoneFlags) {
    // The row is shared by the whole program, so the flags must be set before the zone reads them,
    // and each caller passes the full set it wants.
    ChipData& chip = Data::Chip[chipId];
    chip.GetZoneData()->flag = zoneFlags;
    auto& zone = EntityFactory::CreateZone(chip, At(0, 0), {})->Require<ZoneComponent>();
    // Of the 16 cells, the four with x of at least 2 and y below 2 drop out, which leaves 12. The
    // limits go through At as well, so the comparison holds wherever the site lies on the map.
    const List<Location> cells =
        LocationUtil::EnumerateLocationsInRect(At(0, 0), Size(4, 4)).Where([&](const Location& cell) {
          return cell.Xi < At(2, 2).Xi || cell.Yi >= At(2, 2).Yi;
        });
    for (const Location& cell : cells) GetMap().BuildMapChip(chip, cell, 0, 0);
    zone.AddBlocks(cells);
    return zone;
  }

  // Gives one layer for each block in the zone's own order. For the L that is row by row: two
  // cells, two cells, four, four.
  List<int> Layers(const ZoneComponent& zone) const {
    List<int> layers;
    for (const Location& cell : zone.EnumerateLocations()) layers.Add(GetMap().GetSebLayer(zone.ChipDataId(), cell));
    return layers;
  }
};

TEST_F(ZoneTest, WallsFollowTheOutlineAndAnEntranceOpensTheFloor) {
  ZoneComponent& zone = LayOutAnL(Rows::Chip::kFlowerGarden, ZoneData::FLAG_CAN_PLACE_ENTRANCE);
  // The numbers match the track pieces: 0 runs across, 1 runs down, and 2 to 5 are corners. The
  // sixth value, 3, is the inner corner at (1, 2), whose wall comes from above and goes right.
  EXPECT_EQ(Layers(zone), (List<int>{5, 4, 1, 1, 1, 3, 0, 4, 3, 0, 0, 2}));

  // Fills the missing quarter, so the L becomes a full square and (1, 2) turns from an inner
  // corner into floor, layer 12.
  const List<Location> rest = LocationUtil::EnumerateLocationsInRect(At(2, 0), Size(2, 2));
  for (const Location& cell : rest) GetMap().BuildMapChip(zone.GetChipData(), cell, 0, 0);
  zone.AddBlocks(rest);
  EXPECT_EQ(LayerAt(1, 2), 12);
  // A zone without an entrance has no floor that can be reached, so the answer is null until one
  // wall is toggled.
  EXPECT_EQ(zone.ChooseReachableFloor(), nullptr);
  zone.ToggleEntrance(At(1, 0));
  EXPECT_EQ(LayerAt(1, 0), 10);
  EXPECT_NE(zone.ChooseReachableFloor(), nullptr);

  // An entrance that is no longer on a straight wall becomes a corner, and a new block takes the freed place.
  GetMap().DestroyMapChip(At(0, 0));
  zone.RemoveBlock(At(0, 0));
  // With (0, 0) gone, the piece at (1, 0) has neighbours to the right and below, which is corner
  // 5, so it can no longer be an entrance.
  EXPECT_EQ(LayerAt(1, 0), 5);
  EXPECT_EQ(zone.UsageLocation(), At(1, 0));
  zone.AddBlocks({At(4, 3)});
  EXPECT_EQ(zone.UsageLocation(), At(4, 3));
}

TEST_F(ZoneTest, ARestaurantsCountersShareOneStockThroughASave) {
  FacilityData& restaurant = Data::Facility[Rows::Facility::kRestaurant];
  restaurant.flag |= FacilityData::FLAG_GOODS | FacilityData::FLAG_GOODS_SHARED;
  // Borrows the shop of the drinks stall. It is a lambda because the same assignment is needed
  // again after the load.
  const auto sellDrinks = [&] { restaurant.shopId = Data::Facility[Rows::Facility::kDrinksStall].shopId; };
  sellDrinks();
  // Compared with the plain L, the special rule changes four cells: (1, 1) becomes 7, the inner
  // corner becomes 15, and the two lower cells at (1, 3) and (2, 3) become 6.
  EXPECT_EQ(Layers(LayOutAnL(Rows::Chip::kRestaurant, ZoneData::FLAG_SPECIAL_SEB_LAYER_RULE)),
            (List<int>{5, 4, 1, 7, 1, 15, 0, 4, 3, 6, 6, 2}));
  SaveAndLoad();
  sellDrinks();  // A load puts the rows back.

  // The chips are looked up after the load, since components fetched before it would belong to the
  // old park.
  auto& first = GetMap().GetMapChip(At(0, 1))->Require<StockComponent>();
  auto& second = GetMap().GetMapChip(At(0, 2))->Require<StockComponent>();
  ASSERT_TRUE(first.Restock(100));
  second.Sub(1);
  // Restocking through the first counter fills the stock to its maximum, so a single sale through
  // the second shows here as one less. Separate stocks would leave the first one full.
  EXPECT_EQ(first.Value(), first.GetMaxValue() - 1);

  auto& zones = GetWorld().GetSystem<ZoneSystem>();
  const List<Location> cells = zones.SearchByChipDataId(Rows::Chip::kRestaurant)->EnumerateLocations();
  EXPECT_TRUE(zones.DestroyEntireZone(Data::Chip[Rows::Chip::kRestaurant], cells, false));
  EXPECT_FALSE(ZoneSystem::Exists(Rows::Chip::kRestaurant));
  // There is still a map chip at the cell after the zone has gone, but it no longer carries any
  // stock.
  EXPECT_FALSE(GetMap().GetMapChip(At(0, 1))->HasComponent<StockComponent>());
}

// The walls of a zone that stands in front of a tapped cell let the row be seen, until the row has gone: by itself after
// three seconds, or, where the row waits for the player, at the step after a drag of the map.
TEST_F(ZoneTest, ATapBehindAZonesWallsShowsThemThroughUntilTheRowHasGone) {
  struct : AnsweringParkHost {
    bool MapButtonsWait() const override { return waits; }
    bool waits = false;
  } host;
  ParkHost::Install(&host);
  // The host ends with the test, and the next test's park must not find it.
  const ScopeGuard uninstall([] { ParkHost::Install(nullptr); });
  const ZoneComponent& zone = LayOutAnL(Rows::Chip::kFlowerGarden, 0);
  auto& buttons = GetWorld().GetSystem<ButtonSystem>();
  // Collects the distinct alphas of the wall and entrance blocks; floor blocks are skipped. A set
  // with one element therefore means that all of them agree.
  const auto alphas = [&] {
    using Types = ZoneComponent::Block::Types;
    std::set<int> seen;
    for (const Ref<ZoneComponent::Block>& block : zone.EnumerateBlocks()) {
      if (!block->HasType(Types::Wall) && !block->HasType(Types::Entrance)) continue;
      seen.insert(GetMap().GetMapChip(block->GetLocation())->Require<SpriteComponent>().Alpha());
    }
    return seen;
  };
  ASSERT_EQ(alphas(), (std::set<int>{SpriteComponent::kOpaque}));

  // The round that does not wait comes first and ends opaque with the row gone, so the second
  // round starts from the same state.
  for (const bool waits : {false, true}) {
    host.waits = waits;
    // The corner's neighbours to the right and below are edges of the zone.
    EventManager::Send(TouchCameraEvent{TouchEvent::TYPE_CLICK, Point(MapChip::ToIsometricViewCenter(At(0, 0)))});
    ASSERT_TRUE(buttons.IsShowing(ButtonSystem::BUTTON_ID_INFO)) << waits;
    EXPECT_EQ(alphas(), (std::set<int>{64})) << waits;

    // Three seconds are 90 steps. The row is still there after the 90th and goes at the 91st,
    // unless the host says that it waits.
    for (int step = 0; step < 90; ++step) buttons.Update(0);
    EXPECT_TRUE(buttons.IsShowing(ButtonSystem::BUTTON_ID_INFO)) << waits;
    EXPECT_EQ(alphas(), (std::set<int>{64})) << waits;
    buttons.Update(0);
    EXPECT_EQ(buttons.IsShowing(ButtonSystem::BUTTON_ID_INFO), waits) << waits;
    EXPECT_EQ(alphas(), (std::set<int>{waits ? 64 : SpriteComponent::kOpaque})) << waits;
    if (!waits) continue;

    // Far more steps than the usual limit, to show that a waiting row has no longer limit either.
    for (int step = 0; step < 2000; ++step) buttons.Update(0);
    EXPECT_TRUE(buttons.IsShowing(ButtonSystem::BUTTON_ID_INFO));
    EventManager::Send(DragCameraEvent{TouchEvent::TYPE_GRID_DRAG, Point()});
    EXPECT_FALSE(buttons.IsShowing(ButtonSystem::BUTTON_ID_INFO));
    // The drag hides the row at once, but the walls get their alpha back only in the next update.
    buttons.Update(0);
    EXPECT_EQ(alphas(), (std::set<int>{SpriteComponent::kOpaque}));
  }
}

// Each zone piece goes back into stock, less those that the first build gave for free; a zone that moves keeps none.
TEST_F(ZoneTest, ADemolishedZoneReturnsItsPiecesLessTheFirstBuildAndAMovedOneNone) {
  ChipData& garden = Data::Chip[Rows::Chip::kFlowerGarden];
  FacilityData& facility = Require(garden.GetFacilityData());
  const ResearchData& research = Require(garden.GetResearchData());
  // With an initial range of zero the deduction below could not be told from a plain return of all
  // pieces.
  ASSERT_GT(research.initialRange, 0);
  auto& zones = GetWorld().GetSystem<ZoneSystem>();
  for (const bool isReplace : {false, true}) {
    // Each round lays the zone out again, because the round before has destroyed it.
    const List<Location> cells = LayOutAnL(garden.id, 0).EnumerateLocations();
    ASSERT_EQ(cells.Count(), 12);
    facility.Stock = 100;
    EXPECT_TRUE(zones.DestroyEntireZone(garden, cells, isReplace));
    // With an initial range of 4, for example, a demolition would lift the stock from 100 to 108,
    // while a move would leave it at 100.
    EXPECT_EQ(facility.Stock, isReplace ? 100 : 100 + 12 - research.initialRange) << isReplace;
    EXPECT_FALSE(ZoneSystem::Exists(garden.id));
    // The same call fails the second time, as there is no zone left to destroy, so pieces cannot
    // be returned twice.
    EXPECT_FALSE(zones.DestroyEntireZone(garden, cells, isReplace));
  }
}

class CourseTest : public SiteFixture {
 protected:
  // A raised ring at height 1, with its start gate on the right side and its goal just below.
  CourseComponent& LayOutRing(int width, int height) {
    // The parade row is turned into a raised coaster track before anything is built from it. The
    // height must be at least 4, or the goal gate at y = 2 would fall on the corner.
    ChipData& track = Data::Chip[Rows::Chip::kParade];
    track.type = ChipType::JetCoaster;
    track.layer = ChipLayer::Upper;
    Map::BuildArgs pieces;
    for (const Location& cell : LocationUtil::EnumerateLocationsInRect(Rect(0, 0, width, height))) {
      // Keeps only the rim: a cell is skipped when it lies neither in the first or last column nor
      // in the first or last row. A ring of 10 by 4 has 2 * (10 + 4) - 4 = 24 pieces.
      if (cell.Xi % (width - 1) != 0 && cell.Yi % (height - 1) != 0) continue;
      const int layer = cell == Location(width - 1, 1)   ? CourseData::kStartGateLayer
                        : cell == Location(width - 1, 2) ? CourseData::kGoalGateLayer
                                                         : 0;
      pieces.Add({track.id, {cell.Xi, cell.Yi, 1}, 0, layer});
    }
    GetMap().BuildMultipart(track, At(0, 0), Direction::Right, &pieces, false);
    return Require(GetWorld().GetSystem<CourseSystem>().FindByChipDataId(track.id));
  }
};

// Straights, then the corner that joins the two neighbours' sides, else the piece stays.
TEST(CoursePieceTest, APieceFollowsItsNeighbours) {
  struct Case {
    Location prev, next;
    int layer;
  };
  const Location current(5, 5);
  for (const auto& [prev, next, layer] : {
           Case{{4, 5}, {6, 5}, 0},
           Case{{5, 6}, {5, 4}, 1},
           Case{{4, 5}, {5, 4}, 2},
           Case{{5, 4}, {6, 5}, 3},
           Case{{5, 6}, {4, 5}, 4},
           Case{{6, 5}, {5, 6}, 5},
       }) {
    // The old layer, 9, is not among the expected ones, so a piece that merely stayed as it was
    // would fail. The swapped call shows that the direction of travel does not matter.
    EXPECT_EQ(CourseComponent::GetCourseSebLayer(current, prev, next, 9), layer)
        << "from " << prev.Xi << "," << prev.Yi << " to " << next.Xi << "," << next.Yi;
    EXPECT_EQ(CourseComponent::GetCourseSebLayer(current, next, prev, 9), layer) << "reversed";
  }
}

// A slope climbs to the higher neighbour, the next one first; a level or falling run is straight; a peak stays.
TEST(CoursePieceTest, ASlopeRisesTowardsTheHigherNeighbour) {
  struct Case {
    Location prev, next;
    int layer;
  };
  const Location current(5, 5, 1);
  constexpr int kOld = 11;
  // In the second row both neighbours are higher and the next one wins, so the slope climbs right.
  // In the last row the run is level but bends, so it cannot become a straight and keeps its old
  // layer.
  for (const auto& [prev, next, layer] : {
           Case{{6, 5, 1}, {4, 5, 2}, 6},
           Case{{4, 5, 3}, {6, 5, 2}, 7},
           Case{{5, 4, 2}, {5, 6, 1}, 8},
           Case{{5, 6, 2}, {5, 4, 1}, 9},
           Case{{4, 5, 0}, {6, 5, 1}, 0},
           Case{{5, 6, 1}, {5, 4, 1}, 1},
           Case{{4, 5, 0}, {6, 5, 0}, kOld},
           Case{{4, 5, 1}, {5, 6, 1}, kOld},
       }) {
    EXPECT_EQ(CourseComponent::GetSlopeSebLayer(current, prev, next, kOld), layer)
        << "from " << prev.Xi << "," << prev.Yi << " to " << next.Xi << "," << next.Yi;
  }
}

TEST_F(CourseTest, HeightChangesKeepTheTrackWhole) {
  CourseComponent& course = LayOutRing(10, 4);
  ASSERT_EQ(course.Length(), 24);
  EXPECT_EQ(course.StartLocation(), At(9, 1, 1));
  EXPECT_EQ(course.EndLocation(), At(9, 2, 1));
  // Six points are what the two gates and the four corners amount to while the ring is flat.
  EXPECT_EQ(course.SmoothedPositions().Count(), 6);

  using Changes = List<CourseComponent::HeightChange>;
  // The numbers count along the track from the start gate at 0: the corner (9, 0) is 1, so (5, 0)
  // is 5. The cell itself comes first, then the neighbours on both sides that have to become
  // slopes.
  EXPECT_EQ(course.EnumerateHeightChangeLocations(At(5, 0), false),
            (Changes{{5, At(5, 0)}, {4, At(6, 0)}, {6, At(4, 0)}}));
  course.ChangeCourseHeight(At(5, 0), true);
  EXPECT_EQ((List<int>{LayerAt(4, 0), LayerAt(5, 0), LayerAt(6, 0)}), (List<int>{7, 0, 6}));
  const PointF foot = MapChip::ToIsometricViewCenter(At(6, 0, 1));
  // The slope adds its foot and its top as points 2 and 3. The track enters half a cell to the
  // right and leaves half a cell to the left, 24 higher, which is one step of height.
  EXPECT_EQ(course.SmoothedPositions()[2], foot + PointF(12, 6, 0));
  EXPECT_EQ(course.SmoothedPositions()[3], foot + PointF(-12, -6, 24));

  // Beside a corner, the corner and the gates beyond it rise too.
  course.ChangeCourseHeight(At(8, 0), true);
  EXPECT_EQ(course.StartLocation().Hi, 2);
  EXPECT_EQ(course.EndLocation().Hi, 2);
  // Two changes to the same course share one work instead of starting two.
  EXPECT_EQ(Works().FindConstructions(course.ChipDataId()).Count(), 1);
}

TEST_F(CourseTest, RaisingARingOfCornersAndGatesEnds) {
  CourseComponent& course = LayOutRing(3, 4);
  for (const Location& cell : course.Locations()) {
    auto& sprite = GetMap().GetBuilding(cell)->Require<SpriteComponent>();
    // Makes every piece but the gates a corner, so no piece can take up the difference in height
    // as a slope. The rise is passed on around the ring and has to stop by itself.
    if (!CourseData::IsGate(sprite.Layer())) sprite.SetLayer(2);
  }
  course.ChangeCourseHeight(At(0, 0), true);
  EXPECT_GT(course.MaxHeight(), 1);
  for (const Location& cell : course.Locations()) EXPECT_EQ(cell.Hi, course.MaxHeight());
}

// The pieces keep the lights they had by day until the hour strikes.
TEST_F(CourseTest, ThePiecesTakeTheCoursesNightLightsAtTheHour) {
  CourseComponent& course = LayOutRing(10, 4);
  S::SetTime(22 * AppData::kSecondsPerHour);
  const ChipData& track = course.GetChipData();
  // At this hour the row itself must already shine differently, or the count below would prove
  // nothing.
  ASSERT_NE(track.GetBrightness(), Brightness::Normal);
  // How many pieces show the course's own lights.
  const auto litAsTheCourse = [&] {
    int count = 0;
    for (const Location& cell : course.Locations()) {
      const auto& piece = GetMap().GetBuilding(cell)->Require<ChipComponent>();
      // The comparison yields 0 or 1, so a piece counts only when both its brightness and its
      // lighting agree with the course.
      count += piece.GetBrightness() == track.GetBrightness() && piece.IsLighting() == track.IsLighting();
    }
    return count;
  };
  ASSERT_EQ(litAsTheCourse(), 0);
  EventManager::Send(HourChangedEvent{22});
  EXPECT_EQ(litAsTheCourse(), course.Length());
}

TEST_F(CourseTest, AChangeAfterACompletionInTheSameStepGetsAWorkOfItsOwn) {
  CourseComponent& course = LayOutRing(10, 4);
  Works().CompleteByUseSkipTimer(course.ChipDataId());
  // No step is run between the completion and this change; the finished work must not swallow it.
  course.ChangeCourseHeight(At(5, 0), true);
  EXPECT_TRUE(Works().IsUnderConstruction(course.ChipDataId()));
  FinishWorks();
  EXPECT_TRUE(GetMap().GetBuilding(At(5, 0))->Visible());
}

}  // namespace

}  // namespace merrow
