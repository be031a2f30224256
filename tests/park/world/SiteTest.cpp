#include "framework/text/Language.h"
#include "park/components/AttractionComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/GoodsSlotComponent.h"
#include "park/components/StockComponent.h"
#include "park/components/TreasureComponent.h"
#include "park/components/WallComponent.h"
#include "park/components/ZoneComponent.h"
#include "park/rules/BuildPlan.h"
#include "park/state/SaveIndex.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/CellLabelingSystem.h"
#include "park/systems/TreasureSystem.h"
#include "park/systems/WallSystem.h"
#include "park/tables/AreaData.h"
#include "park/tables/AttractionData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/TalkData.h"
#include "park/tables/VehicleData.h"
#include "park/world/EntityFactory.h"
#include "park/world/HeatMapManager.h"
#include "park/world/SeasonPointCollector.h"
#include "support/SiteFixture.h"

namespace merrow {
namespace {

using SiteTest = SiteFixture;

TEST_F(SiteTest, ANewParkIsFencedAndItsGateIsJoinedToTheWorld) {
  auto& labels = GetWorld().GetSystem<CellLabelingSystem>();
  labels.Update(0);
  const Location gate = GetMap().GetChipByDataId(Rows::Chip::kTurnstile)->Require<ChipComponent>().GetLocation();
  EXPECT_EQ(labels.GetLabelAt(gate), CellLabelingSystem::kConnected);
  EXPECT_EQ(GetWorld().CountEntities(EntityType::MapChip), GetMap().Width() * GetMap().Height());

  auto& walls = GetWorld().GetSystem<WallSystem>();
  EXPECT_EQ(walls.GetWall(At(1, 0)), nullptr);
  Clear(1, 1);
  walls.AddWallAround(At(0, 0));
  EXPECT_EQ(walls.GetWall(At(1, 0))->Require<WallComponent>().DirBit(), Direction::Bits::Left);
  labels.Update(0);
  EXPECT_EQ(labels.GetLabelAt(At(0, 0)), CellLabelingSystem::kCutOff);
}

// The labels that are kept from change to change against those that a loaded park counts afresh.
TEST_F(SiteTest, AWalledZoneAcrossALaneCutsOffWhatLiesBeyondUntilABlockGoes) {
  constexpr int kLaneRows = 3;
  constexpr int kZoneColumn = 4;
  constexpr int kZoneWidth = 3;
  auto& labels = GetWorld().GetSystem<CellLabelingSystem>();
  labels.Update(0);
  const int row = At(0, 0).Yi;
  ASSERT_EQ(labels.GetLabelAt({GetMap().Lot().Left() - 1, row}), CellLabelingSystem::kConnected);

  // A lane of lawn from outside the lot into the wild land, and a walled zone across it.
  for (int y = row; y < row + kLaneRows; ++y) {
    for (int x = GetMap().Lot().Left(); x <= At(8, 0).Xi; ++x) GetMap().DestroyMapChip(Location(x, y));
  }
  ChipData& garden = Data::Chip[Rows::Chip::kFlowerGarden];
  const Location beyond = At(7, 1);
  labels.Update(0);
  EXPECT_EQ(labels.GetLabelAt(beyond), CellLabelingSystem::kConnected);

  auto& zone = EntityFactory::CreateZone(garden, At(kZoneColumn, -1), {})->Require<ZoneComponent>();
  const List<Location> blocks =
      LocationUtil::EnumerateLocationsInRect(At(kZoneColumn, -1), Size(kZoneWidth, kLaneRows + 2));
  for (const Location& cell : blocks) GetMap().BuildMapChip(garden, cell, 0, 0);
  zone.AddBlocks(blocks);
  labels.Update(0);
  EXPECT_EQ(labels.GetLabelAt(beyond), CellLabelingSystem::kCutOff);
  EXPECT_EQ(labels.GetLabelAt(At(kZoneColumn - 1, 1)), CellLabelingSystem::kConnected);

  // Taking out the middle row opens the lane, and the floor beside the gap becomes a wall of its own.
  for (int x = kZoneColumn; x < kZoneColumn + kZoneWidth; ++x) {
    GetMap().DestroyMapChip(At(x, 1));
    zone.RemoveBlock(At(x, 1));
  }
  labels.Update(0);
  EXPECT_EQ(labels.GetLabelAt(beyond), CellLabelingSystem::kConnected);
  EXPECT_EQ(labels.GetLabelAt(At(kZoneColumn + 1, 0)), CellLabelingSystem::kCutOff);

  List<int> kept;
  for (int index = 0; index < GetMap().Width() * GetMap().Height(); ++index) kept.Add(labels.GetLabelAt(index));
  SaveAndLoad();
  auto& fresh = GetWorld().GetSystem<CellLabelingSystem>();
  fresh.Update(0);
  for (int index = 0; index < kept.Count(); ++index) {
    ASSERT_EQ(fresh.GetLabelAt(index), kept[index]) << GetMap().IndexToLocation(index).ToString().ToUtf8();
  }
}

TEST_F(SiteTest, AMapChipChangesInPlaceAndTellsOfItInOrder) {
  Clear(1, 1);
  String heard = u"";
  const Subscription changed =
      EventManager::Add<ChipChangedEvent>([&](const auto& e) { heard = Concat(heard, u"c", e.NewChipDataId); });
  const Subscription built =
      EventManager::Add<ChipBuiltEvent>([&](const auto& e) { heard = Concat(heard, u"b", e.ChipDataId); });
  ChipData& path = Data::Chip[Rows::Chip::kSandstonePath];
  const int paths = GetMap().CountChipEntitiesByDataId(path.id);

  Entity* const ground = GetMap().GetMapChip(At(0, 0));
  EXPECT_EQ(GetMap().BuildMapChip(path, At(0, 0), 0, 0), ground);
  EXPECT_EQ(GetMap().BuildMapChip(path, At(0, 0), 0, 0), nullptr);
  EXPECT_EQ(GetMap().CountChipEntitiesByDataId(path.id), paths + 1);
  GetMap().Destroy(At(0, 0));
  EXPECT_EQ(GetMap().CountChipEntitiesByDataId(path.id), paths);
  EXPECT_EQ(heard, Concat(u"c", path.id, u"b", path.id, u"c", Rows::Chip::kLawn, u"b", Rows::Chip::kLawn));
}

TEST_F(SiteTest, ARideStaysUnderTentsThroughASaveAndThenShowsItsCars) {
  Clear(8, 8);
  GetMap().BuildMultipart(Data::Chip[Rows::Chip::kTeacups], At(6, 6), Direction::Right, nullptr, false);
  Works().Update(0);
  const int remaining = Works().FindConstruction(Rows::Chip::kTeacups)->RemainingTime();
  const Bytes before = WorldBytes();
  SaveAndLoad();
  EXPECT_TRUE(WorldBytes().SequenceEqual(before));
  EXPECT_EQ(Works().FindConstruction(Rows::Chip::kTeacups)->RemainingTime(), remaining);

  const auto& ride = Require(GetWorld().GetSystem<AttractionSystem>().TryFindByChipDataId(Rows::Chip::kTeacups));
  EXPECT_EQ(ride.BottomRightLoc(), At(6, 6));
  const Entity& gate = Require(GetMap().GetBuilding(ChipType::GateEnter, ride.MinigateLoc()));
  EXPECT_FALSE(gate.Visible());

  FinishWorks();
  EXPECT_TRUE(gate.Visible() && !gate.Require<ChipComponent>().IsUnderConstruction());
  EXPECT_EQ(ride.EnumerateVehicles().Count(), ride.GetAttractionData().CurrentVehicleData()->carsNum);
  EXPECT_GT(GetWorld().CountEntities(EntityType::Spawner), 0);
}

TEST_F(SiteTest, ASkipTimerIsSpentOnlyOnARunningWorkAndPicksTheOneOverItsCell) {
  Clear(3, 1);
  ChipData& stall = Data::Chip[Rows::Chip::kDrinksStall];
  stall.GetFacilityData()->buildTime = 30;
  const int timers = park.GetSkipTimersStock();
  Works().CompleteByUseSkipTimer(stall.id);
  EXPECT_EQ(park.GetSkipTimersStock(), timers);

  for (const int x : {0, 2}) GetMap().BuildSinglepart(stall, At(x, 0), 0, 1, Map::BuildFlags::None);
  Works().CompleteByUseSkipTimer(stall.id, At(2, 0));
  EXPECT_EQ(park.GetSkipTimersStock(), timers - 1);
  EXPECT_FALSE(GetMap().GetBuilding(At(0, 0))->Visible());
  EXPECT_TRUE(GetMap().GetBuilding(At(2, 0))->Visible());

  auto& stock = GetMap().GetBuilding(At(2, 0))->Require<StockComponent>();
  ASSERT_TRUE(stock.Restock(0));
  EXPECT_EQ(stock.Value(), 1);
  stock.Sub(5);
  EXPECT_EQ(stock.Value(), 0);
}

TEST_F(SiteTest, ALargerBuildingOfAClosedAreaGoesUpOnceAtItsAnchor) {
  const mapdata::Map& site = GetMap().DataMap();
  int index = 0;
  while (site.GetBuilding(index).footprint.Count() < 2) ++index;
  const mapdata::Building& planned = site.GetBuilding(index);
  const Location anchor = planned.Parent().GetLocation();
  GetMap().DestroyBuilding(anchor);
  const int others = GetMap().CountChipEntitiesByDataId(planned.model->id);

  for (const auto* cell : planned.footprint)
    GetMap().BuildMapChip(Data::Chip[Rows::Chip::kWildLand], cell->GetLocation(), 0, 0);
  for (const auto* cell : planned.footprint) GetMap().ChangeToDevelopedChip(cell->GetLocation());
  EXPECT_EQ(GetMap().CountChipEntitiesByDataId(planned.model->id), others + 1);
  for (const auto* cell : planned.footprint) {
    EXPECT_EQ(Require(GetMap().GetBuilding(cell->GetLocation())).Require<ChipComponent>().GetLocation(), anchor);
  }
}

TEST_F(SiteTest, AnAreaOpensWhenItsWorkEnds) {
  AreaData& area = Data::Area[Rows::Area::kCloverCarPark];
  const int stalls = GetMap().CountChipEntitiesByType(ChipType::Parking);
  ASSERT_TRUE(Works().StartInfraConstruction(area));
  EXPECT_FALSE(Works().StartInfraConstruction(area));
  FinishWorks();
  EXPECT_TRUE(area.isUnlocked());
  EXPECT_GT(GetMap().CountChipEntitiesByType(ChipType::Parking), stalls);
}

// The developed share is a whole percent, rounded down, so a site of more than a hundred cells one short of done is
// not yet complete; a save of the whole site loads as complete even if nothing marked it before.
TEST_F(SiteTest, TheSiteIsCompleteOnlyWithItsLastCellDevelopedAndStaysSoThroughALoad) {
  ASSERT_GT(GetMap().DummyNum(), Map::kWholeSiteDeveloped);
  S::Int(SAVEI_DEVELOPED_CELLS_NUM) = GetMap().DummyNum() - 1;
  GetMap().NoteSiteCompletion();
  EXPECT_FALSE(park.CheckSaveFlag(GameFlag::ConstructionCompleted));

  S::Int(SAVEI_DEVELOPED_CELLS_NUM) = GetMap().DummyNum();
  SaveAndLoad();
  EXPECT_EQ(GetMap().GetDevelopmentRateInSite(), Map::kWholeSiteDeveloped);
  EXPECT_TRUE(park.CheckSaveFlag(GameFlag::ConstructionCompleted));
}

TEST_F(SiteTest, ADugChestOpensWhenBuiltOverAndPaysOnce) {
  const Ref<Entity> chest = GetWorld().GetEntities(EntityType::Treasure).First();
  const Location cell = MapChip::ToCellLocation(chest->Position());
  auto& treasure = chest->Require<TreasureComponent>();
  GetMap().DestroyMapChip(cell);
  EXPECT_EQ(treasure.State(), TreasureState::Buried);

  EXPECT_TRUE(GetWorld().GetSystem<TreasureSystem>().DigTreasure(cell));
  GetMap().BuildMapChip(Data::Chip[Rows::Chip::kSandstonePath], cell, 0, 0);
  for (int left = treasure.FrameToRewardEvent(); left > 0; --left) treasure.Update();
  EXPECT_TRUE(chest->IsDestroyed());
  EXPECT_EQ(S::Int(SAVEI_TREASURE_DIG_NUM), 1);
}

TEST_F(SiteTest, HeatMapsKeepAYearAndForgetEachDayAtSeven) {
  constexpr int kReason = 2;
  for (const int x : {10, 11, 10}) EventManager::Send(ReturnedEvent{kReason, {x, 4}});
  park.GetHeatMapManager().DailyHeatMap().AddNum(-1, {0, 0}, 1);
  S::Int(SAVEI_SEASON) = AppData::SEASON_SUMMER;
  EventManager::Send(ReturnedEvent{kReason, {10, 4}});
  SaveAndLoad();

  const HeatMapManager& maps = park.GetHeatMapManager();
  EXPECT_EQ(maps.EnumerateYearlyPairs(kReason), (HeatMap::Pairs{{{10, 4}, 3}, {{11, 4}, 1}}));
  EventManager::Send(HourChangedEvent{7});
  EXPECT_EQ(maps.EnumerateDailyNumsEachReason({kReason})[0].second, 0);
  EXPECT_EQ(maps.EnumerateYearlyNumsEachAllReason()[kReason].second, 3);
}

TEST_F(SiteTest, SeasonPointsLandAfterTheirFlightOrAtClosing) {
  const auto collector = New<SeasonPointCollector>();
  const auto collect = [&] { collector->Collect(EmotionDataId(0), SeasonPoint(1), {50, 50}); };
  collect();
  for (int step = 0; step < 91; ++step) collector->Update();
  EXPECT_EQ(collector->Gauge().Value(), 0);
  collect();
  collector->Update();
  EXPECT_EQ(collector->Gauge().Value(), 1);

  ByteArrayOutputStream out;
  collector->Serialize(out);
  EXPECT_EQ(out.ToByteArray().Length(), 16 + 32);
  EventManager::Send(HourChangedEvent{S::Int(SAVEI_CLOSING_TIME)});
  EXPECT_EQ(collector->Gauge().Value(), 2);
}

// The count is kept from step to step, so it has to follow each tree that is planted or felled and each widening of
// the plot, as a count of the map's trees does.
TEST_F(SiteTest, TheTreesInThePlotFollowPlantingFellingAndAWiderPlot) {
  Map& map = GetMap();
  const auto countedAfresh = [&] {
    return static_cast<int>(std::ranges::count_if(
        map.PeekChipEntitiesByType(ChipType::Tree),
        [&](const Ref<Entity>& tree) { return map.LotContains(tree->Require<ChipComponent>().GetLocation()); }));
  };
  const int before = map.CountTreesInLot();
  ASSERT_EQ(before, countedAfresh());

  ChipData& tree = Require(Data::Chip.FindFirst([](const ChipData& row) { return row.type == ChipType::Tree; }));
  const auto plant = [&](const Location& cell) {
    return tree.IsLowerLayer() ? map.BuildMapChip(tree, cell, 0, 0) : map.BuildBuilding(tree, cell, 0, 0);
  };
  Clear(1, 1);
  Entity* planted = plant(At(0, 0));
  ASSERT_NE(planted, nullptr);
  EXPECT_EQ(map.CountTreesInLot(), before + 1);
  if (tree.IsLowerLayer()) {
    map.DestroyMapChip(*planted);
  } else {
    map.DestroyBuilding(*planted);
  }
  EXPECT_EQ(map.CountTreesInLot(), before);

  const Ref<Entity> outside = map.PeekChipEntitiesByType(ChipType::Tree).Find([&](const Ref<Entity>& standing) {
    return map.LotNotContains(standing->Require<ChipComponent>().GetLocation());
  });
  ASSERT_NE(outside, nullptr) << "the site has no tree beyond the plot";
  map.UpdateLot(outside->Require<ChipComponent>().GetLocation());
  EXPECT_GT(map.CountTreesInLot(), before);
  EXPECT_EQ(map.CountTreesInLot(), countedAfresh());
}

// The guide's look at the lawn leaves the path's marker in the middle of the view, on the cell that the first path
// starts from. A building drawn in front of that cell, such as the gate whose roof rises a few rows up the screen,
// would hide the path laid there once the build ends.
// The cell of one of the site's camera points, numbered from 90 in the order of the site's list.
std::optional<Location> CameraPoint(const Map& map, int id) {
  for (int index = 0; index < map.Width() * map.Height(); ++index) {
    const Location cell = map.IndexToLocation(index);
    const mapdata::MapChip* site = map.DataMap().GetFloor().GetMapChip(cell);
    if (site && site->GetAreaId().GetCameraMovingId() == id) return cell;
  }
  return std::nullopt;
}

TEST_F(SiteTest, TheLawnThatTheGuideLooksAtLiesInPlainSightBesideThePath) {
  constexpr int kLawnCameraPoint = 91;  // The second camera point of the site.
  constexpr int kRowsAGateRises = 6;    // In half cells of the screen, x + y.
  const Map& map = GetMap();
  const std::optional<Location> lawn = CameraPoint(map, kLawnCameraPoint);
  ASSERT_TRUE(lawn);
  const auto isOf = [&](const Location& cell, ChipType type) {
    const Entity* chip = map.GetMapChip(cell);
    return chip && !map.ExistsBuilding(cell) && ChipRowOf(*chip).type == type;
  };
  EXPECT_TRUE(map.LotContains(*lawn) && isOf(*lawn, ChipType::Ground));
  EXPECT_TRUE(std::ranges::any_of(Direction::Offset::FourWays,
                                  [&](const Location& step) { return isOf(*lawn + step, ChipType::Passage); }));
  // A step of one in x or in y moves a half cell down the screen; their difference moves it across.
  for (int rows = 1; rows <= kRowsAGateRises; ++rows) {
    for (int column = -1; column <= 1; ++column) {
      if ((rows + column) % 2 != 0) continue;
      const Location front(lawn->Xi + (rows + column) / 2, lawn->Yi + (rows - column) / 2);
      EXPECT_FALSE(map.ExistsBuilding(front))
          << "a building at " << front.Xi << ", " << front.Yi << " hides " << lawn->Xi << ", " << lawn->Yi;
    }
  }
}

// The foreman's look at the scrub that the park may clear aims inside the park, at its cleared edge, and the scrub lies
// just beyond it, in the same view.
TEST_F(SiteTest, TheForemansLookAtTheScrubStaysInTheParkWithTheScrubBesideIt) {
  constexpr int kScrubCameraPoint = 92;  // The third camera point of the site.
  constexpr int kCellsToTheScrub = 2;
  const Map& map = GetMap();
  const std::optional<Location> look = CameraPoint(map, kScrubCameraPoint);
  ASSERT_TRUE(look);
  const auto isScrub = [&](const Location& cell) {
    const Entity* ground = map.Contains(cell) ? map.GetMapChip(cell) : nullptr;
    return ground && ChipRowOf(*ground).IsUndeveloped();
  };
  EXPECT_TRUE(map.LotContains(*look) && !isScrub(*look))
      << "the look aims outside the park, at " << look->Xi << ", " << look->Yi;
  bool scrubNear = false;
  for (int dx = -kCellsToTheScrub; dx <= kCellsToTheScrub; ++dx) {
    for (int dy = -kCellsToTheScrub; dy <= kCellsToTheScrub; ++dy) scrubNear |= isScrub(*look + Location(dx, dy));
  }
  EXPECT_TRUE(scrubNear) << "no scrub beside the look's aim";
}

// The guide shows the first ride a lawn of its own, below the old path, and asks for the Entrance button to be pressed
// until the ride's squares face the path. Put down at the marker, it takes none of the path, and within a round of
// turns its way in and its way out both open onto the path, straight or across the ride's own walk, as the lessons
// after it take for granted.
TEST_F(SiteTest, TheFirstRidePutDownAsTheGuideSaysOpensOntoThePath) {
  constexpr int kRideLawnCameraPoint = 98;  // The ninth camera point of the site.
  constexpr int kFacings = 4;
  const std::optional<Location> marker = CameraPoint(GetMap(), kRideLawnCameraPoint);
  ASSERT_TRUE(marker);

  const bool japanese = Language::Japanese();
  const String button = japanese ? String(u"入口") : String(u"Entrance");
  const String untilItFaces = japanese ? String(u"通路へ向けて") : String(u"until they face the path");
  bool guideSaysSo = false;
  for (const TalkData& talk : Data::Talk) {
    for (const String& page : talk.text) guideSaysSo |= page.Contains(button) && page.Contains(untilItFaces);
  }
  EXPECT_TRUE(guideSaysSo) << "no page of the guide asks for Entrance until the ride faces the path";

  // Each facing in the order that the button turns the ride is built on the park as it stood before, kept in its save.
  const auto typeAt = [&](const Location& cell) {
    const Entity* chip = GetMap().Contains(cell) ? GetMap().GetMapChip(cell) : nullptr;
    return chip ? ChipRowOf(*chip).type : ChipType::NONE;
  };
  park.SaveGame(false, true);
  std::optional<int> presses;
  for (int turns = 0; turns < kFacings && !presses; ++turns) {
    if (turns > 0) {
      park.InitGameData();
      park.LoadGame(0);
    }
    ChipData& teacups = Data::Chip[Rows::Chip::kTeacups];
    const int pathCells = GetMap().CountChipEntitiesByType(ChipType::Passage);
    const auto plan = New<BuildPlan>(GetWorld(), teacups, true);
    for (int press = 0; press < turns; ++press) plan->Rotate();
    plan->SetCursor(*marker);
    plan->UpdateSelections();
    if (!plan->CanBuild()) continue;
    plan->ExecuteBuild(plan->EnumerateBuildLocations());
    FinishWorks();
    EXPECT_EQ(GetMap().CountChipEntitiesByType(ChipType::Passage), pathCells) << "the ride took path, turned " << turns;

    const AttractionComponent& ride =
        Require(GetWorld().GetSystem<AttractionSystem>().TryFindByChipDataId(teacups.id));
    const Location ahead = Direction::Offset::Of(ride.GetDirection());
    const auto opensOntoThePath = [&](const Location& front) {
      return typeAt(front) == ChipType::Passage ||
             (typeAt(front) == ChipType::EntranceFloor && typeAt(front + ahead) == ChipType::Passage);
    };
    if (opensOntoThePath(ride.GetFrontOfEntranceLoc()) && opensOntoThePath(ride.GetFrontOfExitLoc())) presses = turns;
  }
  EXPECT_TRUE(presses) << "no facing of the ride at the marker opens onto the path";
}

}  // namespace

}  // namespace merrow
