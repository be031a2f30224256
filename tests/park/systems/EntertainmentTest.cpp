/*
 * Plays out staff, mascots, shows, parades, festivals, VIP visits, wishes and land clearing in a
 * running park. The tests build with the same plans the game uses or put a piece straight on the
 * map, send guests to it, then step the clock until a condition holds or an hour is reached. Many
 * of them demolish the place in mid-use or reload the park, and then check that guests still find
 * their way out and that nothing is left behind. A host that counts callbacks tells how often a
 * result was shown.
 */
#include "park/components/BuffComponent.h"
#include "park/components/CustomerComponent.h"
#include "park/components/EmotionComponent.h"
#include "park/components/PointComponent.h"
#include "park/components/QueuerComponent.h"
#include "park/components/SpeedComponent.h"
#include "park/rules/BuildPlan.h"
#include "park/rules/RemovalPlan.h"
#include "park/state/SaveIndex.h"
#include "park/systems/BalanceRecordManager.h"
#include "park/systems/MascotSystem.h"
#include "park/systems/ParadeSetting.h"
#include "park/systems/PointSystem.h"
#include "park/systems/SeasonEventSystem.h"
#include "park/systems/StaffSystem.h"
#include "park/systems/StageSystem.h"
#include "park/systems/VipSystem.h"
#include "park/systems/WorkerSystem.h"
#include "park/tables/EmotionData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/MascotData.h"
#include "park/tables/SeasonEventData.h"
#include "park/tables/ShowData.h"
#include "park/tables/StaffData.h"
#include "park/tables/VipData.h"
#include "park/tables/WishData.h"
#include "park/world/EntityFactory.h"
#include "park/world/EntityTask.h"
#include "park/world/EventManager.h"
#include "support/InstalledParkHost.h"
#include "support/ParkFixture.h"

namespace merrow {
namespace {

// What the park lays on for its guests, each from start to end, on a paved square behind the gate.
class EntertainmentTest : public ParkFixture {
 protected:
  static constexpr Location kAnchor{86, 58};

  // Counts what the park reports, so a test can tell a result shown once from one shown twice. The
  // success of a VIP visit is kept as 1 or 0.
  struct Host : AnsweringParkHost {
    void OnParadeEnded() override { ++parades; }
    void ShowVipResult(bool success, int) override { vipResults.Add(success); }
    void ShowWishCompleted(int wishId) override { wishes.Add(wishId); }
    void ShowSeasonEventResult(int) override { ++festivals; }
    int parades = 0, festivals = 0;
    List<int> vipResults, wishes;
  };

  // Paves 15 by 11 cells, columns 79 to 93 and rows 51 to 61, so that guests can reach whatever
  // the tests put around the anchor.
  EntertainmentTest() {
    for (const Location& cell : LocationUtil::EnumerateLocationsInRect(Rect(79, 51, 15, 11)))
      GetMap().BuildMapChip(Data::Chip[Rows::Chip::kSandstonePath], cell, 0, 0);
  }

  void Settle() {
    FinishWorks();
    RunFrames(2);
  }
  // Builds through a plan, so the piece must pass the checks of CanBuild. A failed ASSERT leaves
  // only this helper, not the test that called it, and works only in functions that return void.
  void Lay(int chipId, const Location& cursor = kAnchor) {
    const auto plan = New<BuildPlan>(GetWorld(), Data::Chip[chipId], true);
    plan->SetCursor(cursor);
    plan->UpdateSelections();
    ASSERT_TRUE(plan->CanBuild());
    plan->ExecuteBuild(plan->EnumerateBuildLocations());
    Settle();
  }
  // Puts a single piece on the map without a plan, so no CanBuild check is made, and answers the
  // building found on that cell once the works are finished.
  Ref<Entity> Place(int chipId, const Location& cell) {
    GetMap().BuildSinglepart(Data::Chip[chipId], cell, 0, Direction::Right, Map::BuildFlags::None);
    Settle();
    return GetMap().GetBuilding(cell);
  }
  void Demolish(const Location& cell) {
    // The listener answers yes at once, so the removal does not wait for a player to confirm it.
    const auto plan = New<RemovalPlan>(GetWorld(), RemovalPlan::Listener{[](const auto& onYes) { onYes(); }, [] {}});
    plan->Aim(cell);
    ASSERT_TRUE(plan->CanDestroy());
    plan->Destroy();
  }

  static Ref<Entity> SendGuestTo(Entity& target) {
    const Ref<Entity> guest = NewVisitor();
    CustomerOf(guest).FlagOn(CustomerFlags::HasTicket | CustomerFlags::IsInPark);
    guest->Require<SpriteComponent>().SetAlpha(SpriteComponent::kOpaque);
    CustomerOf(guest).SetupTasks(target);
    return guest;
  }
  static CustomerComponent& CustomerOf(const Ref<Entity>& guest) { return guest->Require<CustomerComponent>(); }
  static int Uses(int chipId) { return Data::Chip[chipId].GetFacilityData()->TotalUseCount; }
  int Count(EntityType type) const { return GetWorld().CountEntities(type); }

  // False when the park reaches that hour first. Closing time would clear away whoever is stranded.
  bool Await(const std::function<bool()>& done, int hour = 16) {
    while (!done() && park.GetHour() < hour) ParkStepper::RunFrame();
    // The condition is asked again because the loop may have ended on the hour alone. The hour is
    // a time of day, not a span: once the park is past it, no frame runs and only the present
    // state counts.
    return done();
  }
  // Waits first for the guest to want to leave, then for it to be gone. A guest that vanishes
  // during the first wait passes too, and is asked for IsDestroyed before its component is
  // touched. Both waits end at 16, so the call has to come early enough in the day.
  bool WalksHome(const Ref<Entity>& guest) {
    return Await([&] { return guest->IsDestroyed() || CustomerOf(guest).ShouldReturn(); }) &&
           Await([&] { return guest->IsDestroyed(); });
  }

  Host host;
  // Declared after host, so that the host exists before it is installed and is destroyed only
  // after the installation has ended.
  const InstalledParkHost installed_{host};
};

TEST_F(EntertainmentTest, EachKindOfStaffWorksIsPaidAndLeavesWithItsHouse) {
  const Ref<Entity> stall = &BuildStall();
  const List<Ref<Entity>> houses{Place(Rows::Chip::kStaffHouse, {88, 54}), Place(Rows::Chip::kStaffHouse, {90, 53}),
                                 Place(Rows::Chip::kStaffHouse, {91, 58})};
  const int staffIds[] = {Rows::Staff::kGuide, Rows::Staff::kSalesGirl, Rows::Staff::kAttendant};
  int wages = 0;
  for (int i = 0; i < houses.Count(); ++i) {
    ASSERT_TRUE(System<StaffSystem>().AddStaffToHouse(*houses[i], &Data::Staff[staffIds[i]]));
    wages += Data::Staff[staffIds[i]].Saraly();
  }
  BuildTeacups();
  // Three people are at work, yet the stall carries a single buff.
  EXPECT_EQ(stall->Require<BuffComponent>().Count(), 1);

  const Ref<Entity> guest = SendGuestTo(*stall);
  guest->Require<EmotionComponent>().Emotions()[Rows::Emotion::kHappy].Point = 1;
  EXPECT_TRUE(Await([&] { return guest->Require<SpeedComponent>().HasModifier(ModifierType::Staff); }, 9));
  // The third house belongs to the attendant, and its gauge must start to fill.
  EXPECT_TRUE(Await([&] { return houses[2]->Require<PointComponent>().Value() > 0; }, 9));
  ParkStepper::RunUntil(17, 50);
  EXPECT_EQ(BalanceRecordManager::GetExpense(RecordPeriod::Daily, RecordType::LaborCost), wages);

  // The cells are noted before the reload, because they stay valid in the reloaded park, where the
  // houses have to be found anew.
  const List<Location> cells{ChipCellOf(*houses[0]), ChipCellOf(*houses[1]), ChipCellOf(*houses[2])};
  ParkStepper::RunUntil(10);
  Reload();
  for (const Location& cell : cells) Demolish(cell);
  RunFrames(100);
  EXPECT_EQ(Count(EntityType::Staff), 0);
  // Having no buff component and having an empty one both count as the buff being gone.
  const auto* buffs = GetMap().GetBuilding(kStallCell)->GetComponent<BuffComponent>();
  EXPECT_TRUE(!buffs || buffs->IsEmpty());
}

TEST_F(EntertainmentTest, AFullGaugeIsOnePointAndKeepsWhatIsLeftUpToAnotherGaugeful) {
  const auto staffedHouse = [&](const Location& cell) {
    const Ref<Entity> house = Place(Rows::Chip::kStaffHouse, cell);
    EXPECT_TRUE(System<StaffSystem>().AddStaffToHouse(*house, &Data::Staff[Rows::Staff::kAttendant]));
    return house;
  };
  const Ref<Entity> house = staffedHouse({88, 54});
  PointComponent& gauge = house->Require<PointComponent>();
  const PointType kind = gauge.Type();
  const int full = PointSystem::GetPointCapacity(*house);
  // With more than 30 to fill, the 25 left over in the second case stays below a full gauge and
  // cannot be mistaken for the cap.
  ASSERT_GT(full, 30);
  // Answers the points that the hit earned, and leaves the thrown feeling gone.
  const auto hit = [&](const Ref<Entity>& target, int emotionId, int strength) {
    const int points = park.GetPoint(kind), icons = Count(EntityType::PointIcon);
    const Ref<Entity> thrown = EntityFactory::CreateEmotionPoint(Data::Emotion[emotionId], strength, {}, {}, 0, target);
    EventManager::Send(ProjectileImpactEvent{thrown});
    EXPECT_TRUE(thrown->IsDestroyed());
    EXPECT_EQ(Count(EntityType::PointIcon) - icons, park.GetPoint(kind) - points);
    return park.GetPoint(kind) - points;
  };

  struct Case {
    int emotionId, before, strength, points, after;
  };
  // Gladness counts in full for every kind of point, and running out of time for none: a gauge that stopped full
  // waits for a feeling that counts.
  const Case cases[] = {
      {Rows::Emotion::kHappy, 0, 1, 0, 1},
      {Rows::Emotion::kHappy, full - 5, 30, 1, 25},
      {Rows::Emotion::kHappy, full - 5, 10 * full, 1, full},
      {Rows::Emotion::kTimeout, full, 30, 0, full},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.emotionId << " at " << c.before << " for " << c.strength);
    gauge.SetValue(c.before);
    EXPECT_EQ(hit(house, c.emotionId, c.strength), c.points);
    EXPECT_EQ(gauge.Value(), c.after);
  }

  const Ref<Entity> gone = staffedHouse({90, 53});
  gone->Require<PointComponent>().SetValue(full - 5);
  // At full - 5, a strength of 30 would have earned a point, but the house is gone by the time the
  // feeling lands.
  gone->Destroy();
  EXPECT_EQ(hit(gone, Rows::Emotion::kHappy, 30), 0);
}

TEST_F(EntertainmentTest, AMascotMovesInGreetsAndLeavesWithItsHouse) {
  MascotData& merrin = Data::Mascot[Rows::Mascot::kMerrin];
  merrin.Stock = 1;
  Lay(Rows::Chip::kOldTown);
  const Ref<Entity> house = Place(Rows::Chip::kTownHall, kAnchor + Location(-1, -1));
  ASSERT_TRUE(MascotSystem::IsMascotLivingIn(*house));

  SendGuestTo(*house);
  // The greeting has to show in two places, on the mascot's own row and in the use count of the
  // hall.
  EXPECT_TRUE(Await([&] { return merrin.UseCount > 0 && Uses(Rows::Chip::kTownHall) > 0; }, 10));

  const Ref<Entity> guest = SendGuestTo(*house);
  // The hall must come down while the guest is inside, so the test waits for the stay to begin
  // before demolishing.
  ASSERT_TRUE(Await([&] { return CustomerOf(guest).StayingChipDataId() == Rows::Chip::kTownHall; }));
  Demolish(ChipCellOf(*house));
  EXPECT_EQ(Count(EntityType::Mascot), 0);
  EXPECT_EQ(merrin.Stock, 1);
  EXPECT_TRUE(WalksHome(guest));
}

TEST_F(EntertainmentTest, AQueueThatReachesIntoAWallStepsOutWhenItsExhibitGoes) {
  Lay(Rows::Chip::kOldTown);
  const Location cell = kAnchor + Location(-1, -1), wall = cell + Direction::Offset::Right;
  const Ref<Entity> bakery = Place(Rows::Chip::kBakery, cell);
  // A single guest would not be enough for a queue: the second one makes the line grow past the
  // bakery's own cell.
  const List<Ref<Entity>> guests{SendGuestTo(*bakery), SendGuestTo(*bakery)};
  const auto isInWall = [&](const Ref<Entity>& guest) { return MapChip::ToCellLocation(guest->Position()) == wall; };
  // Demolition waits until somebody stands on the wall's cell and somebody has arrived at a place
  // in the queue. Earlier, the guests would still be walking and the way out of the wall would go
  // untested.
  ASSERT_TRUE(Await(
      [&] {
        return guests.Any(isInWall) && guests.Any([](const Ref<Entity>& guest) {
          return guest->Require<QueuerComponent>().TargetQueueArrived();
        });
      },
      9));
  Demolish(cell);
  for (const Ref<Entity>& guest : guests) EXPECT_TRUE(WalksHome(guest));
}

TEST_F(EntertainmentTest, AShowIsWatchedToItsEndAndAnotherIsCutShortByDemolition) {
  Lay(Rows::Chip::kStage);
  StageSystem::ApplyShowSetting(Data::Show[Rows::Show::kFirstSteps]);
  const auto& stage = Require(System<AttractionSystem>().TryFindByChipDataId(Rows::Chip::kStage));
  // Sends the guest at five past and looks again at five to the next hour, when it has to be in
  // the stage with dancers present.
  const auto watch = [&](int hour) {
    ParkStepper::RunUntil(hour, 5);
    const Ref<Entity> guest = SendGuestTo(stage.GetEntity());
    ParkStepper::RunUntil(hour, 55);
    EXPECT_TRUE(CustomerOf(guest).IsInStage());
    EXPECT_GT(Count(EntityType::Dancer), 0);
    return guest;
  };

  const Ref<Entity> first = watch(9);
  EXPECT_TRUE(Await([&] { return !CustomerOf(first).IsInStage(); }, 11));
  // The guest left the stage during the hour after it came, which rules out a show that broke off
  // before ten.
  EXPECT_EQ(park.GetHour(), 10);
  ParkStepper::RunUntil(10, 15);
  EXPECT_EQ(Count(EntityType::Dancer), 0);
  EXPECT_GT(Uses(Rows::Chip::kStage), 0);

  const Ref<Entity> second = watch(11);
  // Aims at the cell where the guest is, which is part of the stage. From here on the stage
  // reference must not be used, since the attraction it refers to is removed.
  Demolish(MapChip::ToCellLocation(second->Position()));
  RunFrames(2);
  EXPECT_EQ(System<AttractionSystem>().TryFindByChipDataId(Rows::Chip::kStage), nullptr);
  EXPECT_EQ(Count(EntityType::Dancer), 0);
  EXPECT_FALSE(CustomerOf(second).IsInStage());
  EXPECT_TRUE(WalksHome(second));
}

TEST_F(EntertainmentTest, AParadePassesItsGrandstandAndAnotherIsCutShortByDemolition) {
  Lay(Rows::Chip::kParade);
  Lay(Rows::Chip::kGrandstand, kAnchor + Location(0, -1));
  park.GetParadeSetting().SetParadeElementDataIds(
      {Rows::ParadeElement::kBandLeader, Rows::ParadeElement::kMerrin, Rows::ParadeElement::kMerrinFloat});
  const auto watch = [&](int hour) {
    ParkStepper::RunUntil(hour);
    const Ref<Entity> guest = SendGuestTo(*GetMap().EnumerateChipEntitiesByType(ChipType::ParadeGrandstand).Last());
    // Three elements were set, so the count of three means the whole parade is out.
    EXPECT_TRUE(Await([&] { return Count(EntityType::ParadeElement) == 3; }, hour + 1));
    EXPECT_TRUE(Await([&] { return CustomerOf(guest).StayingChipDataId() == Rows::Chip::kGrandstand; }, hour + 1));
    return guest;
  };

  watch(8);
  // Reloads in the middle of the parade. It must carry on to its end, report that end once, and
  // still count the use of the grandstand by a guest who was sitting there before.
  Reload();
  EXPECT_TRUE(Await([&] { return Count(EntityType::ParadeElement) == 0; }, 10));
  EXPECT_EQ(host.parades, 1);
  EXPECT_TRUE(Await([&] { return Uses(Rows::Chip::kGrandstand) > 0; }, 10));

  const Ref<Entity> guest = watch(10);
  // Taking away one gate of the course takes the grandstand with it, while the guest is still in
  // its seat.
  Demolish(ChipCellOf(*GetMap().EnumerateChipEntitiesByType(ChipType::ParadeCourseGate).First()));
  EXPECT_TRUE(GetMap().EnumerateChipEntitiesByType(ChipType::ParadeGrandstand).IsEmpty());
  EXPECT_TRUE(Await([&] { return Count(EntityType::ParadeElement) == 0; }, 12));
  EXPECT_TRUE(WalksHome(guest));
}

TEST_F(EntertainmentTest, AFestivalScoresAndShowsItsResultAtNight) {
  BuildTeacups();
  SeasonEventData& fair = Data::SeasonEvent[Rows::SeasonEvent::kBlossomFair];
  ASSERT_TRUE(System<SeasonEventSystem>().HoldEvent(fair));
  ParkStepper::RunUntil(17, 50);
  // The reward has moved away from the one for 0, so the festival has scored by evening.
  EXPECT_NE(fair.GetRewardData(), fair.GetRewardData(0));
  ParkStepper::RunUntil(8);
  EXPECT_EQ(host.festivals, 1);
  EXPECT_EQ(Count(EntityType::Dancer), 0);
}

TEST_F(EntertainmentTest, AVipIsJudgedOnceWhetherTheRideStandsOrNot) {
  const AttractionComponent& ride = BuildTeacups();
  const VipData& tycoon = Data::Vip[Rows::Vip::kTycoon];
  auto& vips = System<VipSystem>();
  park.AddVipTicket(2);
  // The order matters, because the second round tears down the ride that both rounds need. Each
  // round uses one of the two tickets and must bring exactly one result. With the ride standing,
  // its use count has to grow; with the ride gone, no success may be reported.
  for (const bool isDemolished : {false, true}) {
    SCOPED_TRACE(isDemolished);
    host.vipResults.Clear();
    const int uses = Uses(Rows::Chip::kTeacups);
    vips.Invite(tycoon, ride.GetAttractionData());
    ASSERT_TRUE(Await([&] { return vips.IsVipVisiting(); }));
    const Ref<Entity> vip = vips.TryGetVisitingVip();
    // The VIP has to be aboard before the ride is removed, so that the visit is cut off during the
    // ride itself.
    ASSERT_TRUE(Await([&] { return CustomerOf(vip).OnVehicle(); }));
    if (isDemolished) Demolish(ride.MinigateLoc());
    EXPECT_TRUE(WalksHome(vip));
    EXPECT_EQ(host.vipResults.Count(), 1);
    EXPECT_TRUE(isDemolished ? !host.vipResults.Contains(true) : Uses(Rows::Chip::kTeacups) > uses);
  }
  EXPECT_EQ(tycoon.InvitationsNum(), 2);
}

TEST_F(EntertainmentTest, AWishIsGrantedOnceItsFacilityIsBuiltAndLeadsToTheNext) {
  WishData& wish = Data::Wish[Rows::Wish::kSalesmanDropTower];
  ParkStepper::ReleaseWish(wish);
  ParkStepper::RunUntil(10);
  EXPECT_FALSE(wish.IsCompleted());

  Lay(Rows::Chip::kDropTower);
  // Creates the character named by the wish directly, rather than waiting for him to turn up among
  // the visitors.
  const Ref<Entity> salesman =
      EntityFactory::CreateCustomer(Data::Chara[wish.charaId], MapChip::ToIsometricViewCenter(103, 56));
  EXPECT_TRUE(WalksHome(salesman));
  EXPECT_TRUE(wish.IsCompleted());
  // The count must be exactly one, so announcing the same wish twice would fail.
  EXPECT_EQ(std::ranges::count(host.wishes.Span(), wish.id), 1);
  EXPECT_FALSE(Data::Wish[Rows::Wish::kSalesmanRollerCoaster].isUnfound());
}

TEST_F(EntertainmentTest, AWorkerClearsWildLandThroughASaveAndGoes) {
  const List<Location> cells = LocationUtil::EnumerateLocationsInRect(At(0, 0), Size(2, 2));
  // Looks the map up on every call, so it keeps working after the reload.
  const auto wildCells = [&] {
    return cells.Where([&](const Location& cell) { return GetMap().GetMapChip(ChipType::Undeveloped, cell); }).Count();
  };
  ASSERT_EQ(wildCells(), 4);
  const int workers = park.GetRemainingWorkersNum();
  WorkerSystem::AddWorker(cells);
  EXPECT_EQ(park.GetRemainingWorkersNum(), workers - 1);
  // Stops with one of the four cells cleared, so the save catches the work half done.
  ASSERT_TRUE(Await([&] { return wildCells() == 3; }));
  Reload();
  EXPECT_TRUE(Await([&] { return park.GetRemainingWorkersNum() == workers; }));
  EXPECT_EQ(wildCells(), 0);
  // The cell cleared before the reload is counted along with the three after it.
  EXPECT_EQ(S::Int(SAVEI_DEVELOPED_CELLS_NUM), 4);
}

}  // namespace
}  // namespace merrow
