#include "framework/data/CRC64.h"
#include "park/components/CustomerComponent.h"
#include "park/components/WallComponent.h"
#include "park/rules/RemovalPlan.h"
#include "park/systems/BalanceRecordManager.h"
#include "park/systems/FacilitySystem.h"
#include "park/tables/ChipData.h"
#include "park/tables/FacilityData.h"
#include "playtest/SamplePark.h"
#include "support/ParkFixture.h"

namespace merrow {
namespace {

class WholeParkTest : public ParkFixture {
 protected:
  static void RunDays(int days) {
    while (days-- > 0) {
      ParkStepper::RunUntil(12);
      ParkStepper::RunUntil(8);
    }
  }
  // Left to themselves, a year's few hundred guests overlook some of fifty places. So one who has had enough of all
  // the others is asked to choose.
  void SendAGuestToEachRide() const {
    const List<int> rides = RidesAndZones();
    for (const int chipId : rides) {
      const Ref<Entity> guest = NewVisitor(MapChip::ToIsometricViewCenter(93, 56));
      auto& customer = guest->Require<CustomerComponent>();
      customer.FlagOn(CustomerFlags::HasTicket | CustomerFlags::IsInPark);
      const List<int> others = rides.Where([&](int id) { return id != chipId; });
      if (Entity* place = customer.ChooseAttractionOrZone(others, true)) customer.SetupTasks(*place);
    }
  }
  static List<int> RidesAndZones() {
    List<int> ids;
    for (const auto& placed : World::Current().GetSystem<FacilitySystem>().EnumerateFacilities()) {
      const ChipData& chip = Data::Chip[placed.chipDataId];
      if ((chip.IsAttraction() || chip.IsZone()) && !ids.Contains(chip.id)) ids.Add(chip.id);
    }
    return ids;
  }
  int Visitors() const { return GetWorld().CountEntities(EntityType::Customer); }
  // Bytes are too long to print.
  static auto Digest(const Bytes& bytes) { return std::pair(bytes.Length(), CRC64::GetValue(bytes)); }
};

TEST_F(WholeParkTest, EveryRideIsBuiltAndUsedInAYearWhoseLedgerAddsUp) {
  for (const int chipId : GrowSamplePark())
    EXPECT_FALSE(Data::Chip[chipId].GetResearchData()) << "no place: " << chipId;
  int callsForRescue = 0;
  const Subscription listening = EventManager::Add<RescueRequestEvent>([&](const auto&) { ++callsForRescue; });
  const int64_t moneyBefore = park.GetMoney() - BalanceRecordManager::CalcProfit(RecordPeriod::Yearly);
  ParkStepper::RunUntil(8);
  for (int day = 0; day < 3; ++day) {
    SendAGuestToEachRide();
    RunDays(1);
  }
  ParkStepper::RunUntil(17);
  EXPECT_EQ(park.GetMoney() - moneyBefore, BalanceRecordManager::CalcProfit(RecordPeriod::Yearly));
  ParkStepper::RunUntil(8);
  EXPECT_EQ(park.GetYear(), 1);
  EXPECT_EQ(park.GetSeason(), AppData::SEASON_SPRING);
  EXPECT_EQ(callsForRescue, 0);

  for (const int chipId : RidesAndZones())
    EXPECT_GT(Data::Chip[chipId].GetFacilityData()->TotalUseCount, 0) << Data::Chip[chipId].Name().ToUtf8();
}

TEST_F(WholeParkTest, TheSameSeedGivesTheSameYear) {
  const auto playYear = [&] {
    SeedAllRandoms(7);
    park.NewGame(0, u"Hill");
    stepper.Start();
    GrowSamplePark(6);
    RunDays(4);
    ParkStepper::RunUntil(13);
    return Digest(WorldBytes());
  };
  EXPECT_EQ(playYear(), playYear());
}

// The screens draw from math::Random, which the park shares with them for what guests feel and pick (see Random.h). A
// day played with the draws of the park screen's animations between its minutes is set beside one played without:
// what the park pays for what stands in it, its upkeep and wages, stays the same; what guests pay, at the gate, on the
// rides and in the shops, differs, since who comes and what they feel and choose follow from the shared draws.
TEST_F(WholeParkTest, TheScreensDrawsShiftWhatGuestsDoButNotWhatTheParkCosts) {
  constexpr int kOpening = 8, kClosing = 17, kMinutesPerHour = 60;
  struct Day {
    std::vector<int64_t> incomes, expenses;
  };
  const auto playDay = [&](bool withScreens) {
    SeedAllRandoms(7);
    park.NewGame(0, u"Hill");
    stepper.Start();
    GrowSamplePark(6);
    ParkStepper::RunUntil(kOpening);
    for (int minute = kOpening * kMinutesPerHour + 1; minute <= kClosing * kMinutesPerHour; ++minute) {
      ParkStepper::RunUntil(minute / kMinutesPerHour, minute % kMinutesPerHour);
      // As the news walkers, the fans and the confetti do between frames.
      if (withScreens) math::Random::Rand(kMinutesPerHour);
    }
    Day day;
    for (int type = 0; type <= Ordinal(RecordType::TakeMoney); ++type) {
      day.incomes.push_back(BalanceRecordManager::GetIncome(RecordPeriod::Daily, static_cast<RecordType>(type)));
      day.expenses.push_back(BalanceRecordManager::GetExpense(RecordPeriod::Daily, static_cast<RecordType>(type)));
    }
    return day;
  };
  const Day without = playDay(false);
  const Day with = playDay(true);
  EXPECT_EQ(with.expenses, without.expenses);
  EXPECT_GT(without.expenses[Ordinal(RecordType::Upkeep)], 0);
  // Without the draws the day repeats, so what differs comes from them alone.
  EXPECT_EQ(playDay(false).incomes, without.incomes);
  EXPECT_NE(with.incomes, without.incomes) << "the guests no longer share the screens' draws: say so in Random.h";
}

// Cleared land keeps no fence of the wild, so none runs through what stands on it.
TEST_F(WholeParkTest, TheGrownParkFencesOnlyTheWildLandLeft) {
  GrowSamplePark();
  const auto walls = GetWorld().GetEntities(EntityType::Wall);
  ASSERT_FALSE(walls.IsEmpty());
  for (const Ref<Entity>& wall : walls) {
    if (wall->Require<WallComponent>().Type() != WallType::FenceOfUndevelopedInLot) continue;
    const Location cell = MapChip::ToCellLocation(wall->Position());
    EXPECT_TRUE(GetWorld().GetMap().GetMapChip(ChipType::Undeveloped, cell)) << cell.Xi << ", " << cell.Yi;
  }
}

TEST_F(WholeParkTest, AParkSavedAtAnyHourComesBackTheSameAndPlaysOn) {
  GrowSamplePark();
  for (const int hour : {9, 12, 14, 17, 8, 11}) {
    ParkStepper::RunUntil(hour, 40);
    const auto before = Digest(WorldBytes());
    SaveAndLoad();
    EXPECT_EQ(Digest(WorldBytes()), before) << "at " << hour;
    stepper.Start();
  }
  EXPECT_GT(Visitors(), 0);
}

TEST_F(WholeParkTest, DemolishingEverythingAtNoonStrandsNobody) {
  GrowSamplePark();
  ParkStepper::RunUntil(12, 40);
  ASSERT_GT(Visitors(), 0);
  const auto removal = New<RemovalPlan>(GetWorld(), RemovalPlan::Listener{[](const auto& onYes) { onYes(); }, [] {}});
  const int standing = System<FacilitySystem>().FacilitiesCount();
  for (const auto& placed : System<FacilitySystem>().EnumerateFacilities()) {
    removal->Aim(placed.loc);
    removal->Destroy();
    removal->CancelArea();
    RunFrames(3);
  }
  EXPECT_LT(System<FacilitySystem>().FacilitiesCount(), standing / 2);

  // Whoever is stranded stands still; whoever is not walks on or goes home.
  Dictionary<Ref<Entity>, PointF> places;
  for (const Ref<Entity>& visitor : GetWorld().GetEntities(EntityType::Customer))
    places.Add(visitor, visitor->Position());
  ParkStepper::RunUntil(17);
  for (const Ref<Entity>& visitor : GetWorld().GetEntities(EntityType::Customer)) {
    const PointF* place = places.Find(visitor);
    EXPECT_FALSE(place && *place == visitor->Position());
  }
}

}  // namespace
}  // namespace merrow
