/*
 * Tests the park map on a 7 by 7 lawn built by hand: lookups, step counts, edge costs, monorail
 * routes and path finding. The fixture swaps a small chip table into the global Data::Chip, writes
 * a map template as a byte stream, and lays ground on each cell. Tests then place further chips on
 * that ground and compare what the map and its graph answer with exact values.
 */
#include "park/components/ChipComponent.h"
#include "park/components/MapChipComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/world/BareWorld.h"
#include "park/world/Map.h"
#include "park/world/PathFinder2.h"

namespace merrow {
namespace {

// Each value is both the row's index in Data::Chip and its id, so kRowCount must stay last.
enum Row { kGround, kHedge, kShop, kOverpass, kHall, kRowCount };
constexpr int kSide = 7;
constexpr int kClosed = SparseGraph::kClosedCost;

// Places chips with none of building's effects and events.
class HandBuiltMap : public Map {
 public:
  using Map::Map;

  Entity& Place(Row row, const Location& cell, int frame = 0, int layer = 0) {
    ChipData& data = Data::Chip[row];
    const Ref<Entity> chip = New<Entity>(EntityType::MapChip, MapChip::ToIsometricView(cell));
    const Ref<SpriteComponent> sprite = chip->AddComponent<SpriteComponent>();
    sprite->SetFrame(frame);
    sprite->SetLayer(layer);
    chip->AddComponent<ChipComponent>(data, cell);
    if (data.IsLowerLayer()) {
      chip->AddComponent<MapChipComponent>();
      SetMapChip(cell, *chip);
    } else {
      // An upper chip hangs on the map chip that the cell already has, so ground must be placed
      // first. Just this one cell is linked, whatever the row's size.
      GetMapChip(cell)->Require<MapChipComponent>().SetBuilding(chip.Get());
    }
    RegisterChip(*chip);
    ChangeEdgesCost(cell, data, frame, layer);
    NavGraphNodeFlagsOn(data, cell, frame);
    return *chip;
  }
};

class MapTest : public BareWorld {
 protected:
  MapTest() {
    std::vector<ChipData> rows(kRowCount);
    for (int id = 0; id < kRowCount; ++id) {
      rows[id].id = id;
      rows[id].facilityId = -1;
      // Each row costs a different amount, ground 10 and hedge 11 for instance, so a cost in a
      // test tells which row it came from.
      rows[id].movementCost = 10 + id;
      rows[id].sizeWidth = rows[id].sizeHeight = id == kHall ? 2 : 1;
      rows[id].layer = id == kGround ? ChipLayer::Lower : ChipLayer::Upper;
    }
    rows[kGround].type = ChipType::Ground;
    rows[kOverpass].type = ChipType::Overpass;
    rows[kShop].category = ChipCategory::Facility;
    rows[kShop].flag = ChipData::FLAG_AVAILABLE_FACILITY;
    // The table is global: the real one is kept here and put back by the destructor, or later
    // tests would see these five rows.
    realChips_ = std::exchange(Data::Chip, DataTable<ChipData>(std::move(rows)));
  }
  ~MapTest() override { Data::Chip = std::move(realChips_); }

  // Ground everywhere, with these area values and one hall.
  static Ref<mapdata::Map> Template(const Dictionary<Location, int>& areas = {}, const Location& hall = {0, 0}) {
    ByteArrayOutputStream out;
    const auto write = [&](std::initializer_list<int> numbers) {
      for (const int number : numbers) StreamUtil::WriteInt(out, number);
    };
    write({101, 1, kSide, kSide});
    StreamUtil::Write(out, Bytes(kSide, 0xFF), true);
    // Eight ints for each cell, row by row, so index i is cell (i % 7, i / 7). The stream has no
    // field names, so their order must match what mapdata::Map reads; the last one, i, comes back
    // as TreasureId.
    for (int i = 0; i < kSide * kSide; ++i)
      write({-1, 0, 0, 1, 70000, 2, areas.GetOrDefault({i % kSide, i / kSide}, -1), i});
    write({1, kHall, 3, 0, hall.Xi, hall.Yi});
    ByteArrayInputStream in(out.ToByteArray());
    return New<mapdata::Map>(in);
  }
  Ref<HandBuiltMap> Lawn(const Dictionary<Location, int>& areas = {}) {
    const Ref<HandBuiltMap> map = New<HandBuiltMap>(*world, Template(areas));
    world->Furnish(map);
    // The ground goes down on the whole grid here, because Place needs it under any upper chip.
    for (int i = 0; i < kSide * kSide; ++i) map->Place(kGround, map->IndexToLocation(i));
    return map;
  }

 private:
  DataTable<ChipData> realChips_;
};

TEST_F(MapTest, TheTemplateLinksCellsToTheirBuilding) {
  const Ref<mapdata::Map> site = Template({}, {4, 5});
  const mapdata::MapChip& corner = *site->GetFloor().GetMapChip({4, 5});
  // The 2 by 2 hall placed at (4, 5) reaches to (5, 6), and that far corner is the parent, not the
  // cell it was placed at.
  EXPECT_EQ(corner.GetParent().GetLocation(), Location(5, 6));
  EXPECT_FALSE(corner.IsBuildingParent());
  EXPECT_EQ(corner.GetModelId(true), kHall);
  EXPECT_EQ(corner.GetModelId(false), kGround);
  // The template's 70000 is kept in 16 bits: 70000 - 65536 = 4464.
  EXPECT_EQ(corner.GetUnderStack(0).model, 4464);
  EXPECT_EQ(corner.TreasureId(), 39);
  EXPECT_EQ(site->GetFloor().GetMapChip({kSide, 0}), nullptr);
  // A hall two cells wide at Xi 6 would need Xi 7, which is off the grid.
  EXPECT_THROW(Template({}, {6, 0}), IOException);
}

TEST_F(MapTest, TheMonorailTurnsUntilItReachesItsTerminus) {
  const Ref<Map> map =
      Lawn({{{1, 4}, 82}, {{1, 3}, 70}, {{1, 2}, 70}, {{1, 1}, 70}, {{2, 1}, 70}, {{3, 1}, 80}, {{4, 1}, 70}});
  // The route starts beside the 82 cell, turns at (1, 1) and stops at the 80 cell (3, 1), though
  // (4, 1) beyond it also holds 70. Cells on a straight run, (1, 2) and (2, 1), are left out.
  EXPECT_EQ(map->MonorailPaths()[0], (List<Location>{{1, 3, 1}, {1, 1, 1}, {3, 1, 1}}));
  EXPECT_TRUE(map->MonorailPaths()[1].IsEmpty());
}

TEST_F(MapTest, LookupsPreferTheBuildingAndMissOffTheGrid) {
  const Ref<HandBuiltMap> map = Lawn();
  Entity* shop = &map->Place(kShop, {3, 3}, 0, 2);
  EXPECT_EQ(map->GetChip({3, 3}), shop);
  EXPECT_EQ(map->GetBuilding(ChipCategory::Facility, {3, 3}), shop);
  EXPECT_EQ(map->GetChipByType(ChipType::Ground, {3, 3}), map->GetMapChip({3, 3}));
  EXPECT_EQ(map->GetSebLayer(kShop, {3, 3}), 2);
  EXPECT_EQ(map->GetSebLayer(kHedge, {3, 3}), -1);
  EXPECT_EQ(map->GetChipByDataId(kShop), shop);
  EXPECT_FALSE(map->ExistsMapChipOrBuilding(ChipType::Ground, {kSide, 0}));
}

TEST_F(MapTest, AStepCountIsTheBuildingsWhateverItsRowButALayerMustMatch) {
  const Ref<HandBuiltMap> map = Lawn();
  Entity& mapChip = *map->GetMapChip({2, 2});
  mapChip.Require<ChipComponent>().ChangeStepsNum(4, true);
  EXPECT_EQ(map->GetStepsNum(kGround, {2, 2}), 4);
  EXPECT_EQ(map->GetStepsNum(kShop, {2, 2}), 0);

  Entity& hedge = map->Place(kHedge, {2, 2}, 0, 3);
  hedge.Require<ChipComponent>().ChangeStepsNum(2, true);
  // The hedge answers with its own 2 steps although the shop's row was asked for; the layer lookup
  // below gives -1 for the same mismatch.
  EXPECT_EQ(map->GetStepsNum(kShop, {2, 2}), 2);
  EXPECT_EQ(map->GetSebLayer(kShop, {2, 2}), -1);
  EXPECT_EQ(map->GetSebLayer(kGround, {2, 2}), 0);
  EXPECT_EQ(map->EnumerateChips({2, 2}), (Map::EntityList{&mapChip, &hedge}));
  EXPECT_TRUE(map->EnumerateChips({-1, 2}).IsEmpty());

  map->AddTempDynamicChip(hedge);
  map->AddTempDynamicChip(hedge);
  hedge.Require<ChipComponent>().SetShouldReturnToStatic(true);
  map->OnPreStaticRender();
  EXPECT_FALSE(hedge.Require<ChipComponent>().IsTempDynamic());
  hedge.Require<ChipComponent>().SetShouldReturnToStatic(true);
  EXPECT_FALSE(map->HasChipsReturningToStatic());  // It was listed once, and is no longer.
}

TEST_F(MapTest, ARouteKeepsItsEndsAndCorners) {
  EXPECT_EQ(Map::SmoothPath({{0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {2, 1, 1}}),
            (List<Location>{{0, 0, 1}, {2, 0, 1}, {2, 1, 1}}));
  // A change of level keeps the cells on both sides of it. Here the one before it is also the
  // start, so (0, 0, 1) appears twice.
  EXPECT_EQ(Map::SmoothPath({{0, 0, 1}, {1, 0, 2}, {2, 0, 2}}),
            (List<Location>{{0, 0, 1}, {0, 0, 1}, {1, 0, 2}, {2, 0, 2}}));
  EXPECT_EQ(Map::SmoothPath({{4, 4, 1}}), (List<Location>{{4, 4, 1}}));
  EXPECT_TRUE(Map::SmoothPath({}).IsEmpty());
}

TEST_F(MapTest, AFacilityWithABlockedFrontOpensItsSides) {
  const Ref<HandBuiltMap> map = Lawn();
  const auto cost = [&](const Location& from, const Location& to) {
    return map->Graph().GetEdgeCost(map->LocationToIndex(from), map->LocationToIndex(to));
  };
  map->Place(kShop, {3, 3});
  // The shop's front is the neighbour at Xi + 1. While that is free the sides stay closed.
  EXPECT_EQ(cost({4, 3}, {3, 3}), 0);
  EXPECT_EQ(cost({3, 3}, {3, 4}), kClosed);
  map->Place(kHedge, {4, 3});
  EXPECT_EQ(cost({3, 4}, {3, 3}), 0);
  // Once the hedge blocks the front, the sides open: going in costs 0, and coming out costs the 10
  // of the ground stepped onto.
  EXPECT_EQ(cost({3, 3}, {3, 4}), 10);
  map->Place(kShop, {kSide - 1, 5});
  // At the last column the front would lie off the grid, which counts as blocked too.
  EXPECT_EQ(cost({kSide - 1, 4}, {kSide - 1, 5}), 0);
}

TEST_F(MapTest, APathClimbsAnOverpassAndEndsAtTheExactDestination) {
  const Ref<HandBuiltMap> map = Lawn();
  for (int frame = 0; frame < 3; ++frame) map->Place(kOverpass, {2 + frame, 0}, frame, Direction::Right);
  // The goal lies in cell (6, 0), whose centre is (144, 84); being 1 off it in both directions
  // shows whether a path ends at the exact point.
  const PointF start = MapChip::ToIsometricViewCenter(0, 0), goal(145, 85);
  List<float> heights;
  for (const PointF& point : PathFinder2::FindPath(start, goal)) heights.Add(point.H);
  EXPECT_EQ(heights, (List<float>{0, 0, 24, 24, 0, 0, 0}));
  EXPECT_EQ(PathFinder2::FindPath(goal, goal), List<PointF>{goal});
  // A start off the map finds no route, and the answer is the goal alone, not an empty list.
  EXPECT_EQ(PathFinder2::FindPath({0, -500}, goal), List<PointF>{goal});
}

}  // namespace
}  // namespace merrow
