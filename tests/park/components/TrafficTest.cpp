/*
 * Puts single vehicles into the park, calls their component's Update directly and reads back what
 * came of it: the tasks queued on the vehicle, the spawners left at its position, or the sprite it
 * shows. The world itself is not stepped by the tests here, so a queued plan stays in the list and
 * can be compared as a whole. Cars and bicycles are counted forward frame by frame, while trains,
 * buses, the monorail and the helicopter lay out their route in one update. Two tests leave
 * vehicles aside and check the rate and the lifetime of visitor spawners.
 */
#include "park/components/BicycleComponent.h"
#include "park/components/BusComponent.h"
#include "park/components/CarComponent.h"
#include "park/components/HelicopterComponent.h"
#include "park/components/MonorailComponent.h"
#include "park/components/SpawnerComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/components/TrainComponent.h"
#include "park/components/VehicleComponent.h"
#include "park/systems/AreaSystem.h"
#include "park/systems/ParadeSystem.h"
#include "park/systems/ParkSystem.h"
#include "park/tables/AreaData.h"
#include "park/tables/VehicleData.h"
#include "park/util/Define.h"
#include "park/world/EntityTask.h"
#include "support/ParkFixture.h"

namespace merrow {
namespace {

using enum TaskId;

// Holds what the tests share: table rows, the ids of queued tasks, cells found by their area, and
// spawners found by position. The cells are searched for on the map, so the tests do not depend on
// fixed coordinates for an area.
class TrafficTest : public ParkFixture {
 protected:
  static const VehicleData& Row(int id) { return Data::Vehicle[id]; }

  // What the vehicle has queued, in order.
  static List<TaskId> Queued(const Entity& vehicle) {
    // The ids are copied into a list of their own, so a result keeps its content when the vehicle
    // queues more tasks later.
    List<TaskId> ids;
    for (const Ref<Task>& task : TasksOf(vehicle).EnumerateTasks()) ids.Add(task->Id);
    return ids;
  }
  // T names the component that plans the route and must be on the vehicle already. Only that
  // component is updated, so nothing it queues is carried out before the list is read.
  template <class T>
  static List<TaskId> QueuedAfterStep(Entity& vehicle) {
    vehicle.Require<T>().Update();
    return Queued(vehicle);
  }

  // The first cell, row by row, that does or does not lie in an area.
  Location FirstCell(bool inArea) const {
    const AreaSystem& areas = System<AreaSystem>();
    for (int y = 0; y < GetMap().Height(); ++y) {
      for (int x = 0; x < GetMap().Width(); ++x) {
        // Comparing the lookup with inArea serves both searches: with inArea false, a cell without
        // area data gives false == false and is returned.
        if ((areas.FindAreaData({x, y}) != nullptr) == inArea) return {x, y};
      }
    }
    // ADD_FAILURE marks the test as failed but lets it run on, and unlike ASSERT it may stand in a
    // function that returns a value. The caller then gets a default Location.
    ADD_FAILURE() << "No such cell";
    return {};
  }
  // The first cell, row by row, whose area sends guests.
  Location FirstCellWithGuests() const {
    const AreaSystem& areas = System<AreaSystem>();
    for (int y = 0; y < GetMap().Height(); ++y) {
      for (int x = 0; x < GetMap().Width(); ++x) {
        // Lying in an area is not enough here: the cell counts only if a guest row can be chosen
        // for it, which a test that counts arriving guests needs.
        if (SpawnerComponent::ChooseGuestCharaData(areas.FindAreaData({x, y}))) return {x, y};
      }
    }
    ADD_FAILURE() << "No area sends guests";
    return {};
  }
  // Positions are compared exactly, so a spawner is found only if it stands at the very point its
  // vehicle was given, not merely in the same cell.
  List<Ref<Entity>> SpawnersAt(const PointF& position) const {
    return GetWorld().GetEntities(EntityType::Spawner).Where([&](const Ref<Entity>& e) {
      return e->Position() == position;
    });
  }
};

TEST_F(TrafficTest, ACarFadesInLetsVisitorsOutAndLeavesThirtyStepsBeforeItsStayEnds) {
  const PointF stall = MapChip::ToIsometricViewCenter(FirstCell(true));
  const Ref<Entity> car = EntityFactory::CreateCar(Row(Rows::Vehicle::kCar), stall, 0, Direction::Down, 300);
  auto& parked = car->Require<CarComponent>();

  // The first update is frame 0, and the counts below start from there: 29 more updates reach
  // frame 29, and the next one is frame 30.
  parked.Update();
  EXPECT_EQ(Queued(*car), List<TaskId>{ID_FADE_IN});
  for (int frame = 1; frame < 30; ++frame) parked.Update();
  EXPECT_TRUE(SpawnersAt(stall).IsEmpty());
  parked.Update();  // Frame 30.
  const List<Ref<Entity>> spawners = SpawnersAt(stall);
  ASSERT_EQ(spawners.Count(), 1);
  const auto& doors = spawners[0]->Require<SpawnerComponent>();
  EXPECT_EQ(doors.Type(), SpawnerType::Human);
  EXPECT_EQ(doors.Interval(), 4);
  // The test does not fix how many get out, only that somebody does.
  EXPECT_GE(doors.RemainingNum(), 1);

  // The stay is 300 frames and the car leaves 30 before its end, so at frame 269 nothing new may
  // be queued and at 270 the departure must be.
  for (int frame = 31; frame < 270; ++frame) parked.Update();
  // The fade-in is still listed after all these frames because only the car component is updated
  // and nothing works off its queue.
  EXPECT_EQ(Queued(*car), List<TaskId>{ID_FADE_IN});
  parked.Update();  // Frame 270.
  EXPECT_EQ(Queued(*car), (List<TaskId>{ID_FADE_IN, ID_FADE_OUT, ID_REMOVE}));
}

// A short stay brings its drop-off and its departure to the same step.
TEST_F(TrafficTest, ACarOutsideEveryAreaBringsNobodyAndStillLeaves) {
  const PointF kerb = MapChip::ToIsometricViewCenter(FirstCell(false));
  // With a stay of 60 the departure falls on 60 - 30 = 30, the frame in which the doors would
  // open.
  const Ref<Entity> car = EntityFactory::CreateCar(Row(Rows::Vehicle::kCar), kerb, 0, Direction::Down, 60);
  // Starting at 0 and including 30 makes 31 updates, so the last one is frame 30 itself.
  for (int frame = 0; frame <= 30; ++frame) car->Require<CarComponent>().Update();
  EXPECT_TRUE(SpawnersAt(kerb).IsEmpty());
  EXPECT_EQ(Queued(*car), (List<TaskId>{ID_FADE_IN, ID_FADE_OUT, ID_REMOVE}));
}

// The kerb is a cell outside every area, where a car brings nobody, so the one visitor here cannot
// depend on area data.
TEST_F(TrafficTest, ABicycleLetsOneVisitorOffWhereverItStands) {
  const PointF kerb = MapChip::ToIsometricViewCenter(FirstCell(false));
  const Ref<Entity> bicycle = EntityFactory::CreateBicycle(Row(Rows::Vehicle::kBicycle), kerb, Direction::Up, 10);
  for (int frame = 0; frame <= 10; ++frame) bicycle->Require<BicycleComponent>().Update();
  const List<Ref<Entity>> spawners = SpawnersAt(kerb);
  ASSERT_EQ(spawners.Count(), 1);
  EXPECT_EQ(spawners[0]->Require<SpawnerComponent>().RemainingNum(), 1);
}

TEST_F(TrafficTest, VisitorsComeWithPopularityFromEightAndAllAtOnceAtAnOpeningWithFewInThePark) {
  AreaData& area = Require(System<AreaSystem>().FindAreaData(FirstCell(true)));
  // One more than the customers present keeps the park just under the area's minimum, the
  // condition for the sure rate of 100 in the early cases.
  area.minOpeningTimeCustomersNum = GetWorld().CountEntities(EntityType::Customer) + 1;
  struct Case {
    int clock, hour, popularity, rate;
  };
  // The area's own rates may exceed 100, so the expected values are capped there, as the
  // calculated rate is.
  const int opening = std::min(area.MaxOpeningTimeSpawnRate(), 100);
  const int closing = std::min(area.ClosingTimeSpawnRate(), 100);
  // Clock and hour are separate inputs: the clock is what the park shows, the hour is what the
  // rate is asked for. At hour 7 even full popularity gives 0, and at 8 the opening rate begins.
  // Popularity 1 gives 0 even at the opening clock, where popularity 2 already gives 100.
  for (const auto& [clock, hour, popularity, rate] : {
           Case{10, 10, 1, 0},
           Case{10, 7, Define::MAX_PARK_POPULARITY, 0},
           Case{10, 8, Define::MAX_PARK_POPULARITY, opening},
           Case{10, ParkSystem::ClosingTime(), Define::MAX_PARK_POPULARITY, closing},
           // The sure rate follows the clock, not the hour asked about.
           Case{8, 23, 2, 100},
           Case{8, 12, 1, 0},
       }) {
    JumpTo(clock);
    S::Int(SAVEI_POPULARITY) = popularity;
    EXPECT_EQ(SpawnerComponent::CalcAppearanceRate(hour, area), rate) << clock << " " << hour << " " << popularity;
  }
}

// A car's doors stay open for 25 steps and let someone out at every fourth, however many are still inside.
TEST_F(TrafficTest, AVisitorSpawnerWithALifetimeEndsOnTimeWithArrivalsLeft) {
  // The hour and the popularity matter to arrivals: at this clock a popularity of 1 gives a rate
  // of 0 in the test above.
  JumpTo(10);
  S::Int(SAVEI_POPULARITY) = Define::MAX_PARK_POPULARITY;
  const PointF kerb = MapChip::ToIsometricViewCenter(FirstCellWithGuests());
  const Ref<Entity> doors =
      EntityFactory::CreateSpawner(SpawnerType::Human, kerb, 4, 25, 100, SpawnerComponent::Flags::None, 0);
  const int before = GetWorld().CountEntities(EntityType::Customer);
  int steps = 0;
  // The limit of 40 lets a spawner that does not end fail on the step count instead of looping
  // forever.
  for (; steps < 40 && !doors->IsDestroyed(); ++steps) doors->Require<SpawnerComponent>().Update();
  EXPECT_EQ(steps, 25);
  // Arrivals at steps 4, 8, 12, 16, 20 and 24 make 6, so 94 of the 100 are still inside when the
  // lifetime of 25 runs out.
  EXPECT_EQ(GetWorld().CountEntities(EntityType::Customer) - before, 6);
}

TEST_F(TrafficTest, TrainsStopAtTheirPlatformHeadOrLeaveAtOnce) {
  const Location head = GetMap().TrainStopLocations()[0].First();
  const List<Location>& platform = GetMap().RightPlatformSpawnerLocations();
  // An empty platform would let the loops over its cells pass without checking or adding anything.
  ASSERT_FALSE(platform.IsEmpty());
  // A new park's platform lets nobody off yet, so its trains pass through.
  for (const Location& cell : platform) ASSERT_FALSE(GetMap().GetMapChip(cell)->HasComponent<SpawnerComponent>());
  const Ref<Entity> early = EntityFactory::CreateTrain(Row(Rows::Vehicle::kTrain), {}, Direction::Down, 0, 0);
  EXPECT_EQ(QueuedAfterStep<TrainComponent>(*early), (List<TaskId>{ID_FADE_OUT, ID_REMOVE}));

  for (const Location& cell : platform) {
    // Spawners holding 0 arrivals are enough to make a train stop: their presence on the platform
    // is what differs from the early train.
    GetMap().GetMapChip(cell)->AddComponent<SpawnerComponent>(SpawnerType::Human, 4, SpawnerComponent::InfinityLifetime,
                                                              0, SpawnerComponent::Flags::None, 0);
  }
  const Ref<Entity> down = EntityFactory::CreateTrain(Row(Rows::Vehicle::kTrain), {}, Direction::Down, 0, 2);
  EXPECT_EQ(QueuedAfterStep<TrainComponent>(*down), (List<TaskId>{ID_MOVE, ID_CHARGE_SPAWNER, ID_MOVE, ID_REMOVE}));
  const List<Ref<Task>>& route = TasksOf(*down).EnumerateTasks();
  // The third car stands 6 + 2 × 14 steps behind the head, against its way.
  const PointF stop = MapChip::ToIsometricViewCenter(head) + Direction::IsometricOffset::Up * 34;
  // The stop is compared with its height, F[2], as well; the way out below is compared in the
  // plane only.
  EXPECT_EQ(PointF(route[0]->F[0], route[0]->F[1], route[0]->F[2]), stop);
  EXPECT_EQ((List<int>{(*route[1])[0], (*route[1])[1]}), (List<int>{90, 4}));
  // After the halt the train runs on along the head's column to the last row of the map, Height()
  // - 1.
  EXPECT_EQ(PointF(route[2]->F[0], route[2]->F[1]), MapChip::ToIsometricViewCenter(head.Xi, GetMap().Height() - 1));

  // The platform has its spawners by now, so it is the direction alone that makes this train leave
  // at once.
  const Ref<Entity> sideways = EntityFactory::CreateTrain(Row(Rows::Vehicle::kTrain), {}, Direction::Left, 0, 0);
  EXPECT_EQ(QueuedAfterStep<TrainComponent>(*sideways), (List<TaskId>{ID_FADE_OUT, ID_REMOVE}));
}

TEST_F(TrafficTest, ABusWaitsAtTheFirstStopDownItsColumnThenTurnsIntoTheNextLane) {
  // A probe bus is put at the top of each column and only asked for its stop, not updated. The
  // first column with a stop decides, and Location::Null, when no column has one, fails the
  // assertion below.
  const Location stop = [&] {
    for (int x = 1; x < GetMap().Width(); ++x) {
      const Ref<Entity> probe = EntityFactory::CreateBus(Row(Rows::Vehicle::kBus), MapChip::ToIsometricViewCenter(x, 0),
                                                         Direction::Down);
      if (const Location found = probe->Require<BusComponent>().SearchStopLocation(); found != Location::Null)
        return found;
    }
    return Location::Null;
  }();
  ASSERT_NE(stop, Location::Null);
  // The visitors get off on the chip to the left of the stop, so that chip carries the spawner and
  // is the target of the charge task.
  Entity* kerb = GetMap().GetMapChip(stop + Direction::Offset::Left);
  EXPECT_EQ(Require(kerb->GetComponent<SpawnerComponent>()).Type(), SpawnerType::Human);

  const Ref<Entity> bus =
      EntityFactory::CreateBus(Row(Rows::Vehicle::kBus), MapChip::ToIsometricViewCenter(stop.Xi, 0), Direction::Down);
  EXPECT_EQ(QueuedAfterStep<BusComponent>(*bus),
            (List<TaskId>{ID_MOVE, ID_CHARGE_SPAWNER, ID_MOVE, ID_MOVE, ID_MOVE, ID_REMOVE}));
  const List<Ref<Task>>& route = TasksOf(*bus).EnumerateTasks();
  EXPECT_EQ(route[1]->Opt.Get(), kerb);
  EXPECT_EQ((List<int>{(*route[1])[0], (*route[1])[1]}), (List<int>{-1, 9}));
  // Index 4 is the last of the three moves after the halt: it ends two columns to the right and
  // back in row 0, where the bus came in.
  EXPECT_EQ(PointF(route[4]->F[0], route[4]->F[1]), MapChip::ToIsometricViewCenter(stop.Xi + 2, 0));

  // Column 0 has no left neighbour to hold a stop.
  const Ref<Entity> lost =
      EntityFactory::CreateBus(Row(Rows::Vehicle::kBus), MapChip::ToIsometricViewCenter(0, 0), Direction::Down);
  EXPECT_EQ(QueuedAfterStep<BusComponent>(*lost), (List<TaskId>{ID_FADE_OUT, ID_REMOVE}));
}

TEST_F(TrafficTest, TheMonorailRunsItsPathAndShowsItselfAfterTheFirstCell) {
  const List<Location>& path = GetMap().MonorailPaths()[0];
  ASSERT_FALSE(path.IsEmpty());
  const Ref<Entity> unit = EntityFactory::CreateMonorail(Row(Rows::Vehicle::kMonorail), {}, Direction::Up, 0);
  const List<TaskId> queued = QueuedAfterStep<MonorailComponent>(*unit);
  // One move for each cell plus the show and the remove: a path of 3 cells needs at least 5 tasks.
  // The check also guards the indexes used below.
  ASSERT_GE(queued.Count(), path.Count() + 2);
  EXPECT_EQ(queued[0], ID_MOVE);
  EXPECT_EQ(queued[1], ID_SHOW);
  EXPECT_EQ(queued.Last(), ID_REMOVE);
  EXPECT_EQ(queued.Where([](TaskId id) { return id == ID_MOVE; }).Count(), path.Count());
}

TEST_F(TrafficTest, AHelicopterFliesAroundDipsAtItsDestinationAndReturns) {
  const PointF destination = MapChip::ToIsometricViewCenter(Location(40, 30, 2));
  const Ref<Entity> helicopter = EntityFactory::CreateHelicopter(MapChip::ToIsometricViewCenter(10, 20), destination);
  EXPECT_EQ(QueuedAfterStep<HelicopterComponent>(*helicopter),
            (List<TaskId>{ID_MOVE, ID_MOVE, ID_WAIT, ID_TWEEN_MOVE, ID_WAIT, ID_TWEEN_MOVE, ID_MOVE, ID_REMOVE}));
  // The first leg goes to the destination's column and height but keeps the starting row: from
  // (10, 20) towards (40, 30, 2) the turn is at (40, 20, 2).
  const Task& turn = *TasksOf(*helicopter).EnumerateTasks()[0];
  EXPECT_EQ(PointF(turn.F[0], turn.F[1], turn.F[2]), MapChip::ToIsometricViewCenter(Location(40, 20, 2)));
}

// --- Facing

class VehicleFacingTest : public TrafficTest {
 protected:
  // Moves the vehicle by a step and lets it turn.
  static std::pair<int, int> Turned(Entity& vehicle, const PointF& step) {
    // The step is added to the last position, not to the current one, so that UpdateDir sees
    // exactly this movement.
    vehicle.SetPosition(vehicle.LastPosition() + step);
    vehicle.Require<VehicleComponent>().UpdateDir();
    const auto& sprite = vehicle.Require<SpriteComponent>();
    return {sprite.SebId(), sprite.Frame()};
  }
};

TEST_F(VehicleFacingTest, ACoasterCarTurnsWithItsTrackAndShowsItsSlope) {
  const Ref<Entity> car = EntityFactory::CreateVehicle(Row(Rows::Vehicle::kCometCar), {}, 0, Direction::Up, true, false);
  // 32 is the base from which the heading is counted, so the expected sprite id is 32 plus the
  // direction and the frame is left to the slope.
  car->Require<SpriteComponent>().SetSeb(32, 0);
  const PointF right = Direction::IsometricOffset::Right;
  EXPECT_EQ(Turned(*car, right), std::pair(32 + Direction::Right, 0));
  // Climbing shows frame 2, going down frame 1 and level track frame 0, whatever the heading.
  EXPECT_EQ(Turned(*car, right + PointF(0, 0, 1)), std::pair(32 + Direction::Right, 2));
  // Straight down a drop it keeps its heading and still shows the slope, and standing it is level.
  EXPECT_EQ(Turned(*car, PointF(0, 0, -1)), std::pair(32 + Direction::Right, 1));
  EXPECT_EQ(Turned(*car, {}), std::pair(32 + Direction::Right, 0));
  EXPECT_EQ(Turned(*car, Direction::IsometricOffset::Up), std::pair(32 + Direction::Up, 0));
}

TEST_F(VehicleFacingTest, ATurningRideCarShowsOneFrameForEachEighthOfATurn) {
  struct Case {
    double angle;
    int frame;
  };
  // Each frame covers 45 degrees around a multiple of 45, with frame 0 around 45 itself. So 22.4
  // still belongs to frame 7 and 22.5 begins frame 0, and angles below 0 wrap around: -90 is the
  // same as 270 and gives 5.
  for (const auto [angle, frame] : {Case{-10, 7}, Case{45, 0}, Case{100, 1}, Case{22.4, 7}, Case{22.5, 0},
                                    Case{0, 7}, Case{359, 7}, Case{-90, 5}}) {
    EXPECT_EQ(VehicleComponent::EightWayFrame(angle, 45), frame) << angle;
  }
}

TEST_F(VehicleFacingTest, AStandingBusFacesDownAndAMonorailItsWay) {
  const Ref<Entity> bus = EntityFactory::CreateBus(Row(Rows::Vehicle::kBus), {}, Direction::Up);
  // The bus was created facing up and gets an empty step. The returned pair is not used, as buses
  // and monorails are checked by their sprite's layer.
  Turned(*bus, {});
  EXPECT_EQ(bus->Require<SpriteComponent>().Layer(), Direction::Down.Value());
  const Ref<Entity> monorail = EntityFactory::CreateMonorail(Row(Rows::Vehicle::kMonorail), {}, Direction::Up, 0);
  Turned(*monorail, Direction::IsometricOffset::Left);
  EXPECT_EQ(monorail->Require<SpriteComponent>().Layer(), 3);
}

TEST_F(VehicleFacingTest, AParadeFloatIsLitOnlyWhileTheParadeIsOpen) {
  const VehicleData& row = Row(Rows::Vehicle::kMerrinFloat);
  // The row must have the night light and not the interlock, or the expectation below would not
  // apply to this float.
  ASSERT_TRUE(row.Check(VehicleData::FLAG_NIGHT_LIGHT));
  ASSERT_FALSE(row.Check(VehicleData::FLAG_LIGHT_INTERLOCK));
  const Ref<Entity> float_ = EntityFactory::CreateVehicle(row, {}, 0, Direction::Down, true, false);
  auto& vehicle = float_->Require<VehicleComponent>();
  vehicle.Update();
  EXPECT_EQ(vehicle.IsLighting(), !ParadeSystem::IsClosed());
}

}  // namespace
}  // namespace merrow
