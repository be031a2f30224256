#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Rows.h"
#include "park/rules/ObjectPlacement.h"
#include "park/tables/ChipData.h"
#include "park/tables/ChipGroupData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/util/LocationUtil.h"
#include "park/world/Map.h"
#include "park/world/World.h"
#include "screens/build/SubFormBuildingObjSub.h"
#include "screens/park/GameForm.h"
#include "support/ScreenFixture.h"

namespace merrow {
namespace {

class NewMarksTest : public ScreenFixture {
 protected:
  struct Chooser : SubFormBuildingObjSub {
    using SubFormBuildingObjSub::SubFormBuildingObjSub;
    bool Marked(int entry) const { return entries_[entry].isNew; }
  };

  static Map& GetMap() { return GameForm::GetInstance().GetWorld().GetMap(); }

  // A cell of path on which the piece can stand, for the choosers that place a piece on one cell.
  static Location PlaceFor(const ChipGroupData& group, const ChipData& chip) {
    const MapLot& lot = GetMap().Lot();
    for (const Location& cell : LocationUtil::EnumerateLocationsInRect(
             Location(lot.Left(), lot.Top()), Size(lot.Right() - lot.Left() + 1, lot.Bottom() - lot.Top() + 1))) {
      if (CanPlaceObject(GetMap(), group.category, chip, cell)) return cell;
    }
    return {};
  }

  Ref<Chooser> OpenChooser(const ChipGroupData& group, const Location& cell) {
    const auto chooser = New<Chooser>(group.id, cell);
    Open(chooser);
    return chooser;
  }
};

}  // namespace

// A card's NEW mark in a chooser tells that its facility is new. Picking a path hands it to the park to lay out, and
// its mark is gone the next time a chooser opens, after the park has been saved and continued too. Picking a stall
// only starts its placing, and backing out of that leaves its mark, saved or not, for it goes once one is built.
TEST_F(NewMarksTest, AMarkThatAPickTookStaysGoneAndOneThatItLeftStays) {
  struct Case {
    const char* what;
    int group;
    int chip;
    bool saveAndContinue;
    bool markedOnReturn;
  };
  const Case cases[] = {
      {"a path picked", Rows::ChipGroup::kPaths, Rows::Chip::kSlabPath, false, false},
      {"a path picked, then saved and continued", Rows::ChipGroup::kPaths, Rows::Chip::kBrickPath, true, false},
      {"a stall picked and put back", Rows::ChipGroup::kAmenities, Rows::Chip::kToilet, false, true},
      {"a stall picked and put back, then saved and continued", Rows::ChipGroup::kAmenities, Rows::Chip::kDrinksStall,
       true, true},
  };
  // Each case has a facility of its own, and a chooser that opens clears the marks that the picks before it took, so
  // a case that saves has its pick saved before any chooser opens again.
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    const ChipGroupData& group = Data::ChipGroup[test.group];
    const auto found = std::ranges::find(group.chipIds, test.chip);
    ASSERT_NE(found, group.chipIds.end());
    const int entry = static_cast<int>(found - group.chipIds.begin());
    FacilityData& facility = Require(Data::Chip[test.chip].GetFacilityData());
    facility.Find(true);
    facility.Stock = std::max(facility.Stock, 1);
    const Location cell = PlaceFor(group, Data::Chip[test.chip]);

    const auto first = OpenChooser(group, cell);
    ASSERT_TRUE(first->Marked(entry));
    first->ListAt().SetSelectId(entry);
    player_.Frames(1);
    first->OnSelectedScrollList(entry);
    AwaitScreen();
    const bool placing = GameForm::GetInstance().CurrentState() != GameForm::STATE_MAIN;
    ASSERT_TRUE(placing) << "the pick was refused";
    Press("escape");
    Press("escape");
    player_.CloseAll();

    if (test.saveAndContinue) {
      player_.Save();
      player_.Restart();
      player_.ContinuePark();
    }
    const auto second = OpenChooser(Data::ChipGroup[test.group], cell);
    EXPECT_EQ(second->Marked(entry), test.markedOnReturn);
    player_.CloseAll();
  }
}

}  // namespace merrow
