/*
 * Puts up the real attractions, zone contents and path amenities one after another and sends a
 * visitor to those that can be used, checking that each use is counted and paid for as its kind
 * demands. Tests start from the park that StartOver sets up; Lay and Place build into it and
 * settle the works, and Visit then steps the world by hand until the visitor is gone. Money is
 * noted only after building, so that the difference afterwards comes from the visit alone.
 */
#include "park/components/CustomerComponent.h"
#include "park/systems/CellLabelingSystem.h"
#include "park/tables/AttractionData.h"
#include "park/tables/ChipGroupData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/ZoneData.h"
#include "park/world/EntityTask.h"
#include "support/ParkFixture.h"

namespace merrow {
namespace {

// Builds the real rows on a paved square behind the gate, and sends a visitor to each.
class RosterTest : public ParkFixture {
 protected:
  // Both cells lie on the square that StartOver paves, 79 to 93 across and 51 to 61 down; the
  // gate's is in its last column.
  static constexpr Location kAnchor{88, 59};
  static constexpr Location kGate{93, 56};

  RosterTest() { StartOver(); }

  // Run by the constructor, and again before each row that is laid with Lay, since those all share
  // one anchor.
  void StartOver() {
    park.InitGameData();
    park.NewGame(0, u"Hill");
    stepper.Start();
    for (const Location& cell : LocationUtil::EnumerateLocationsInRect(Rect(79, 51, 15, 11)))
      GetMap().BuildMapChip(Data::Chip[Rows::Chip::kSandstonePath], cell, 0, 0);
    S::SetTime(7 * AppData::kSecondsPerHour);  // Nobody else arrives at this hour.
  }
  void Settle() {
    FinishWorks();
    RunFrames(2);
  }
  Entity& Place(ChipData& chip, const Location& cell) {
    GetMap().BuildSinglepart(chip, cell, 0, Direction::Right, Map::BuildFlags::None);
    Settle();
    return Require(GetMap().GetBuilding(cell));
  }
  void Lay(ChipData& chip, Direction facing) {
    GetMap().BuildMultipart(chip, kAnchor, facing, nullptr, false);
    Settle();
  }
  // Empty for a chip without a zone row or whose zone names no chip group, so loops over it then
  // do nothing.
  static List<ChipData*> Contents(const ChipData& zoneChip) {
    List<ChipData*> chips;
    const ZoneData* zone = zoneChip.GetZoneData();
    if (zone && zone->chipGroupId >= 0)
      for (const int id : Data::ChipGroup[zone->chipGroupId].chipIds) chips.Add(&Data::Chip[id]);
    return chips;
  }
  // The floor's last cell, so that a large thing fits too.
  static Location LastFloorCell(const ChipData& zoneChip) {
    // Counted back from the anchor: an attraction gives (85, 58), any other zone (87, 58).
    return kAnchor + Location(zoneChip.IsAttraction() ? -3 : -1, -1);
  }

  // Where a visitor stands after using the target. The clock stands still meanwhile.
  std::optional<Location> Visit(Entity& target) {
    const Ref<Entity> visitor = NewVisitor(MapChip::ToIsometricViewCenter(kGate));
    auto& customer = visitor->Require<CustomerComponent>();
    customer.FlagOn(CustomerFlags::HasTicket | CustomerFlags::IsInPark);
    customer.SetupTasks(target);
    // Queued behind the tasks of the visit, so the visitor's removal tells that it has finished
    // them.
    TasksOf(*visitor).AddRemove();
    for (int step = 0; step < 2500; ++step) {
      // Read before the update, which may destroy the visitor: the result is the cell where it
      // stood ahead of its last step.
      const Location cell = MapChip::ToCellLocation(visitor->Position());
      GetWorld().Update(0);
      if (visitor->IsDestroyed()) return cell;
    }
    // Still in the park after 2500 steps; callers count the empty result as a failure.
    return std::nullopt;
  }
};

TEST_F(RosterTest, EveryAttractionTakesAFareAndLetsItsRiderOut) {
  // Neighbouring rows share a plan, so taking the facings in turn covers each plan from each side.
  const List<Direction> facings{Direction::Right, Direction::Down, Direction::Up};
  for (int id = 0; id < Data::Attraction.Count(); ++id) {
    if (Data::Attraction[id].GetFacilityData()->chipDataId == Rows::Chip::kStage) continue;  // Needs a show.
    // With three facings, rows 0, 1 and 2 face right, down and up, and row 3 faces right again.
    const Direction facing = facings[id % facings.Count()];
    StartOver();
    ChipData& chip = Require(Data::Attraction[id].GetFacilityData()->GetChipData());
    SCOPED_TRACE(testing::Message() << "chip " << chip.id << " facing " << static_cast<int>(facing));
    Lay(chip, facing);
    for (ChipData* thing : Contents(chip))
      if (thing->type == ChipType::Goal) Place(*thing, LastFloorCell(chip));
    auto& ride = Require(System<AttractionSystem>().TryFindByChipDataId(chip.id));
    EXPECT_TRUE(GetMap().GetBuilding(ChipType::AttractionEntrance, ride.GetEntranceLoc()));

    const int64_t money = park.GetMoney();
    // An empty result equals no location, so a rider who never gets out fails here too.
    EXPECT_EQ(Visit(ride.GetEntity()), ride.GetFrontOfExitLoc());
    EXPECT_EQ(park.GetMoney() - money, chip.CalcPrice(-1));
    EXPECT_GT(chip.CalcPrice(-1), 0);
    EXPECT_GT(chip.GetFacilityData()->TotalUseCount, 0);
  }
}

// A guest goes straight to whatever serves a need, and so would ride without passing the ticket machine.
TEST_F(RosterTest, NoAttractionIsSoughtOutForANeed) {
  for (const StatusType need : {StatusType::Fun, StatusType::Hunger, StatusType::Thirst, StatusType::Fatigue,
                                StatusType::Toilet, StatusType::Sickness}) {
    for (const int id : CustomerComponent::EnumerateCandidateChipDataIds(need, false))
      EXPECT_FALSE(Data::Chip[id].IsAttraction()) << Data::Chip[id].Name().ToUtf8();
  }
}

TEST_F(RosterTest, EverythingThatStandsInAZoneCanBeUsedThere) {
  for (int id = 0; id < Data::Zone.Count(); ++id) {
    const int zoneChipId = Data::Zone[id].chipDataId;
    StartOver();
    Lay(Data::Chip[zoneChipId], Direction::Right);
    EXPECT_GT(Data::Chip[zoneChipId].Popularity(), 0) << "chip " << zoneChipId;
    const Location cell = LastFloorCell(Data::Chip[zoneChipId]);
    for (ChipData* thing : Contents(Data::Chip[zoneChipId])) {
      SCOPED_TRACE(testing::Message() << "chip " << thing->id);
      Entity& building = Place(*thing, cell);
      if (thing->GetFacilityData()->CanUsed()) {
        const std::optional<Location> end = Visit(building);
        EXPECT_TRUE(end && System<CellLabelingSystem>().GetLabelAt(*end) != 0) << "left in a wall";
        EXPECT_GT(thing->GetFacilityData()->TotalUseCount, 0);
      }
      GetMap().DestroyBuilding(building);
    }
  }
}

TEST_F(RosterTest, EverythingThatStandsOnAPathCanBeUsedAndShopsArePaid) {
  // The constructor's square serves for all these rows, as each building is destroyed before the
  // next goes up on the same cell.
  for (const int id : Data::ChipGroup[Rows::ChipGroup::kAmenities].chipIds) {
    SCOPED_TRACE(testing::Message() << "chip " << id);
    const FacilityData& facility = Require(Data::Chip[id].GetFacilityData());
    Entity& building = Place(Data::Chip[id], kAnchor);
    if (facility.CanUsed()) {
      const int64_t money = park.GetMoney();
      EXPECT_TRUE(Visit(building));
      EXPECT_GT(facility.TotalUseCount, 0);
      // Checked both ways: a shop must raise the park's money, and a facility with a negative
      // shopId must not.
      EXPECT_EQ(park.GetMoney() > money, facility.shopId >= 0);
    }
    GetMap().DestroyBuilding(building);
  }
}

}  // namespace
}  // namespace merrow
