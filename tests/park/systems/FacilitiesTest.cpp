/*
 * Checks the rules of stalls and rides: how they are counted, what makes them popular, how goods
 * move, how rides seat guests and turn, who picks up a gift and how the buttons over a cell
 * behave. Many tests call Update(0) on one system directly, so they see the result of a single
 * step; others run whole frames. Expected values are often set against a reading taken beforehand,
 * so they do not depend on the numbers in the tables.
 */
#include "framework/app/TouchEvent.h"
#include "park/components/AttractionComponent.h"
#include "park/components/BuffComponent.h"
#include "park/components/ColliderComponent.h"
#include "park/components/ParentComponent.h"
#include "park/components/RiderComponent.h"
#include "park/components/RotationComponent.h"
#include "park/components/StockComponent.h"
#include "park/components/TaskComponent.h"
#include "park/state/AnsweringParkHost.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/ButtonSystem.h"
#include "park/systems/CollisionSystem.h"
#include "park/systems/FacilitySystem.h"
#include "park/systems/GoodsSystem.h"
#include "park/systems/RotationSystem.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/FacilityGroupData.h"
#include "park/tables/GoodsData.h"
#include "park/tables/ScatterData.h"
#include "park/tables/ShopData.h"
#include "park/world/EntityFactory.h"
#include "park/world/EventManager.h"
#include "park/world/MapChip.h"
#include "support/ParkFixture.h"
#include "support/InstalledParkHost.h"

namespace merrow {
namespace {

using FacilitiesTest = ParkFixture;

TEST_F(FacilitiesTest, EveryPieceIsRegisteredButAKindCountsOnceForPopularity) {
  const ChipData& stall = Data::Chip[Rows::Chip::kDrinksStall];
  BuildStall();
  const int withOne = park.GetPopularity();
  BuildStall(kStallCell + Location(2, 0));
  // The stall must be worth something, or an unchanged total after the second one would prove
  // nothing.
  EXPECT_GT(stall.Popularity(), 0);
  EXPECT_EQ(park.GetPopularity(), withOne);

  Reload();
  EXPECT_EQ(stall.BuildNum(), 2);
  GetMap().Destroy(kStallCell);
  EXPECT_EQ(System<FacilitySystem>().CountFacilities(stall.id), 1);
}

TEST_F(FacilitiesTest, AGroupCountsTheEntranceExpansionAndEachOfItsEntriesThatStands) {
  const int stall = Data::Chip[Rows::Chip::kDrinksStall].facilityId;
  FacilityGroupData group;
  group.facilityIds = {FacilityData::ID_ENTRANCE_EXPANSION, stall, stall, Data::Chip[Rows::Chip::kTeacups].facilityId};
  // With nothing built, the entrance expansion alone counts, giving 1. One stall adds 2, because
  // its id is listed twice and each entry counts: 1 + 2 = 3. The teacups are not built and add
  // nothing.
  EXPECT_EQ(group.GetBuiltCount(), 1);
  BuildStall();
  EXPECT_EQ(group.GetBuiltCount(), 3);
}

TEST_F(FacilitiesTest, ARecommendationAndANeighbourRaiseARidesPopularity) {
  const AttractionComponent& ride = BuildTeacups();
  const ChipData& chip = ride.GetChipData();
  const int plain = chip.Popularity();
  park.AddRecommendTicket(1);
  System<AttractionSystem>().Recommend(&ride.GetAttractionData());
  RunFrames(1);
  // Multiplied before it is divided, in whole numbers: a popularity of 15 becomes 2250 / 100 = 22.
  EXPECT_EQ(chip.Popularity(), plain * 150 / 100);
  EXPECT_EQ(park.GetRecommendTicket(), 0);
  // Recommending the same ride again, with no ticket left, puts its popularity back to plain.
  System<AttractionSystem>().Recommend(&ride.GetAttractionData());
  RunFrames(1);
  EXPECT_EQ(chip.Popularity(), plain);

  const int raw = chip.RawPopularity();
  FacilityData& neighbour = Data::Facility[Rows::Facility::kDrinksStall];
  neighbour.rangeEffectPopularity = 5;
  // The range is exactly the distance from the first stall to the ride's gate, so the limit itself
  // counts as within reach. The second stall, one cell over, lies beyond it: the gain is 5 rather
  // than 10, and once the first stall is gone nothing of it remains.
  neighbour.rangeEffectRange = LocationUtil::CalcManhattanDistance(kStallCell, ride.MinigateLoc());
  BuildStall();
  BuildStall(kStallCell + Direction::Offset::Right);
  EXPECT_EQ(chip.RawPopularity(), raw + 5);
  GetMap().Destroy(kStallCell);
  RunFrames(1);
  EXPECT_EQ(chip.RawPopularity(), raw);
  EXPECT_FALSE(ride.HasComponent<BuffComponent>());
}

TEST_F(FacilitiesTest, GoodsMoveBetweenTheStockOfTheParkAndTheSlotsOfAShop) {
  Data::Shop[Rows::Shop::kDrinksStall].SetGoodsSlotNum(2);
  Entity& shop = BuildStall();
  GoodsData& goods = Data::Goods[Rows::Goods::kLemonade];
  goods.SubStock(goods.Stock());
  const int price = GoodsSystem::CalcCustomerUnitPrice(shop);
  const int popularity = GoodsSystem::CalcPopularity(shop);
  // The goods in slot 0 cannot be taken out, and slot 1 cannot be filled while the park has none
  // in stock.
  EXPECT_FALSE(GoodsSystem::RemoveGoods(shop, 0));
  EXPECT_FALSE(GoodsSystem::SetGoodsDataId(shop, 1, goods.id));

  goods.AddStock(1);
  ASSERT_TRUE(GoodsSystem::SetGoodsDataId(shop, 1, goods.id));
  // Filling the slot uses up the one piece in stock; it comes back when the shop is destroyed.
  EXPECT_EQ(goods.Stock(), 0);
  EXPECT_EQ(GoodsSystem::CalcCustomerUnitPrice(shop), 2 * price);
  EXPECT_EQ(GoodsSystem::CalcPopularity(shop), popularity);

  // Sells the shop empty, so that reaching noon has to fill it up again.
  shop.Require<StockComponent>().Sub(GoodsSystem::GetStock(shop));
  EXPECT_LE(GoodsSystem::CalcCustomerUnitPrice(shop), price);
  JumpTo(12);
  EXPECT_EQ(GoodsSystem::GetStock(shop), GoodsSystem::GetMaxStock(shop));
  GetMap().Destroy(kStallCell);
  EXPECT_EQ(goods.Stock(), 1);
}

TEST_F(FacilitiesTest, ARideSeatsItsQueueFreesADeadSeatAndTurnsPeopleAwayWithoutPopularity) {
  const AttractionComponent& ride = BuildTeacups();
  auto& queue = AttractionSystem::GetRideQueue(ride.GetEntity());
  // The stay task comes first because the ride system reports to the visitor through it: the phase
  // changes on boarding, and a flag is set when the visitor is turned away.
  const auto join = [&] {
    const Ref<Entity> visitor = NewVisitor();
    TasksOf(*visitor).AddStay(nullptr);
    queue.Add(visitor);
    return visitor;
  };
  const Ref<Entity> rider = join();
  System<AttractionSystem>().Update(0);
  Entity& car = *AttractionSystem::EnumerateRides(ride.GetEntity()).First();
  EXPECT_EQ(rider->Require<ParentComponent>().Value(), &car);
  EXPECT_EQ((*TasksOf(*rider).First())[TaskComponent::kStayPhase], 1);
  EXPECT_EQ(TasksOf(car).Last()->Id, TaskId::ID_DROP_OFF_RIDER);

  // The rider is gone before the ride ends, and the drop-off must still free seat 0.
  rider->Destroy();
  AttractionSystem::DropOffRider(car, 0);
  EXPECT_TRUE(AttractionSystem::IsRideSeatEmpty(AttractionSystem::GetRiders(car), 0));

  ride.GetChipData().SetPopularity(0);
  const Ref<Entity> first = join();
  const Ref<Entity> last = join();
  System<AttractionSystem>().Update(0);
  // With no popularity, the update sends away the one at the back and leaves the one in front
  // waiting, not seated.
  EXPECT_EQ(queue, AttractionSystem::Entities{first});
  EXPECT_EQ((*TasksOf(*last).First())[TaskComponent::kStayRideOver], 1);
}

// A turntable runs backwards from its hub's angle, its cars evenly spaced by whole degrees, and stands still while
// it has neither popularity nor riders.
TEST_F(FacilitiesTest, ATurntableSpacesItsCarsAndTurnsOnlyWhilePopularOrRidden) {
  const AttractionComponent& ride = BuildTeacups();
  RotationComponent* hub = nullptr;
  for (RotationComponent* each : GetWorld().GetComponents<RotationComponent>()) {
    // The cars carry rotation components as well; the hub is the one that belongs to the building.
    if (each->GetEntity().Type() == EntityType::Building) hub = each;
  }
  ASSERT_NE(hub, nullptr);
  ASSERT_EQ(hub->Axis(), RotationAxis::H);
  const List<Ref<Entity>> cars = AttractionSystem::EnumerateRides(ride.GetEntity());
  ASSERT_GT(cars.Count(), 1);
  const float speed = hub->SpeedRate() / 100.0f;
  // Whole-number division: seven cars would stand 51 degrees apart, leaving a wider gap after the
  // last.
  const int spacing = 360 / cars.Count();
  const auto angleOf = [&](int car) { return cars[car]->Require<RotationComponent>().Angle(); };
  auto& turning = System<RotationSystem>();

  hub->SetAngle(0);
  turning.Update(0);
  for (int car = 0; car < cars.Count(); ++car) EXPECT_FLOAT_EQ(angleOf(car), car * spacing) << car;
  // The cars are placed by the hub's angle before the hub turns, so they trail it by one step.
  // After the first update the cars stand at 0 and the hub at -speed; after the second they are at
  // -speed and -2 * speed.
  EXPECT_FLOAT_EQ(hub->Angle(), -speed);
  turning.Update(0);
  EXPECT_FLOAT_EQ(angleOf(0), -speed);
  EXPECT_FLOAT_EQ(angleOf(1), spacing - speed);

  ride.GetChipData().SetPopularity(0);
  const PointF standing = cars[1]->Position();
  turning.Update(0);
  EXPECT_FLOAT_EQ(hub->Angle(), -2 * speed);
  EXPECT_EQ(cars[1]->Position(), standing);

  const Ref<Entity> rider = NewVisitor();
  // One rider in the last car is enough to set the whole table turning, which is why another car
  // is checked for movement.
  cars.Last()->Require<RiderComponent>().Entities()[0] = rider;
  turning.Update(0);
  EXPECT_FLOAT_EQ(hub->Angle(), -3 * speed);
  EXPECT_NE(cars[1]->Position(), standing);
}

TEST_F(FacilitiesTest, AGiftGoesOnlyToSomebodyWithinReach) {
  const PointF center = MapChip::ToIsometricViewCenter(90, 56);
  NewVisitor(center)->AddComponent<ColliderComponent>();
  const auto drop = [&](float distance) {
    const Ref<Entity> gift = EntityFactory::CreateScatter(Data::Scatter[0], center, 0, 0);
    gift->SetPosition(center + PointF(distance, 0));
    gift->AddComponent<ColliderComponent>();
    return gift;
  };
  // A distance of 12 is still within reach, and a tenth more is not.
  const Ref<Entity> near = drop(12);
  const Ref<Entity> far = drop(12.1f);
  System<CollisionSystem>().Update(0);
  EXPECT_TRUE(near->IsDestroyed());
  EXPECT_FALSE(far->IsDestroyed());
}

// A park screen that records what the buttons of a map cell's row asked of it.
struct RowHost : AnsweringParkHost {
  void ShowInformation(int, Entity* entity) override { shown = entity; }
  void ChangeParkState(int next) override { state = next; }
  bool MapButtonsWait() const override { return waits; }
  Entity* shown = nullptr;
  int state = STATE_MAIN;
  bool waits = true;
};

TEST_F(FacilitiesTest, ATapBringsUpButtonsThatActAndLoseTheirBadge) {
  RowHost host;
  const InstalledParkHost installed(host);
  Entity& shop = BuildStall();
  auto& buttons = System<ButtonSystem>();
  const Point tap(MapChip::ToIsometricViewCenter(kStallCell));
  buttons.UpdateButtons(tap);
  ASSERT_EQ(buttons.OrderedButtons().Count(), 2);
  EXPECT_EQ(buttons.OrderedButtons()[0].ButtonId, ButtonSystem::BUTTON_ID_DESTROY);
  // A row that waits for the player stays however long it is read; one that does not goes after its three seconds.
  RunFrames(2000);
  ASSERT_EQ(buttons.OrderedButtons().Count(), 2);
  host.waits = false;
  // The three seconds start once the row no longer waits, not at the tap. They are 90 frames at 30
  // a second: after 89 the row is still there, after 91 it is gone.
  RunFrames(89);
  EXPECT_EQ(buttons.OrderedButtons().Count(), 2);
  RunFrames(2);
  EXPECT_TRUE(buttons.OrderedButtons().IsEmpty());

  // The arguments must come in this order: chip, the index and version that identify the entity,
  // then the cell.
  const Array<int> args{Rows::Chip::kDrinksStall, shop.Id().Index, shop.Id().Version, kStallCell.Xi, kStallCell.Yi};
  EventManager::Send(TouchButtonEvent{TouchEvent::TYPE_CLICK, ButtonSystem::BUTTON_ID_INFO, args});
  EXPECT_EQ(host.shown, &shop);
  Reload();
  // The system is asked for again after the reload. The badge of the pressed button stays gone, so
  // it was saved, while the button that was not pressed keeps its own.
  EXPECT_FALSE(System<ButtonSystem>().ShouldDrawNew(ButtonSystem::BUTTON_ID_INFO));
  EXPECT_TRUE(System<ButtonSystem>().ShouldDrawNew(ButtonSystem::BUTTON_ID_EXPAND));
}

// At the keyboard, the first Enter shows the focus and the second presses it: on a built stall that must open its
// page, not take the player into removing it.
TEST_F(FacilitiesTest, TheKeysOnABuiltStallsRowStartOnDetailsRatherThanRemove) {
  RowHost host;
  const InstalledParkHost installed(host);
  Entity& shop = BuildStall();
  auto& buttons = System<ButtonSystem>();
  buttons.UpdateButtons(Point(MapChip::ToIsometricViewCenter(kStallCell)));
  // The remove button has to be in the row, or the focus could not have landed on it and the check
  // would mean nothing.
  ASSERT_TRUE(buttons.IsShowing(ButtonSystem::BUTTON_ID_DESTROY));
  buttons.PressFocused();
  EXPECT_EQ(host.state, ParkHost::STATE_MAIN) << "the focus began on Remove";
  EXPECT_EQ(host.shown, &shop);
}

}  // namespace
}  // namespace merrow
