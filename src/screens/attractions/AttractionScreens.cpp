/*
 * Defines the attraction screens that are opened by name, and lists them with sample arguments so
 * that each can be shown without playing up to it. A definition ties a name to the function that
 * makes the screen's form. AttractionScreens then pairs these screens, and two more that are
 * listed by name, with functions that pick fitting data from the park or the game's tables.
 */
#include "screens/attractions/AttractionScreens.h"

#include "park/systems/FacilitySystem.h"
#include "park/tables/AttractionData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/world/World.h"
#include "screens/attractions/SubFormAttractionBonusConfirmationSub.h"
#include "screens/attractions/SubFormAttractionBonusSub.h"
#include "screens/attractions/SubFormAttractionDesignSub.h"
#include "screens/attractions/SubFormAttractionInfoSub.h"
#include "screens/attractions/SubFormAttractionSettingSub.h"
#include "screens/attractions/SubFormEntranceFeeSub.h"
#include "screens/attractions/SubFormNewAttractionSub.h"
#include "screens/attractions/SubFormZoneInfoSub.h"

namespace merrow {
namespace {

using Entries = InformationForms::Entries;
using InfoType = InformationForms::Type;

// Those of the kind that stand in the park, or else those that could.
Entries SampleEntries(InfoType type) {
  // Both passes below sort entries with this one test, so placed and unbuilt facilities are
  // classified alike.
  const auto isOfKind = [type](const Ref<FormUtil::RankingEntry>& entry) {
    return InformationForms::GetInfoFormType(*entry) == type;
  };
  Entries placed;
  for (const auto& [chipDataId, location] : World::Current().GetSystem<FacilitySystem>().EnumerateFacilities()) {
    placed.Add(New<FormUtil::RankingEntry>(location, chipDataId));
  }
  // One match in the park is enough to leave the unbuilt ones out; the two are never mixed.
  if (placed.Any(isOfKind)) return placed.Where(isOfKind);

  Entries unbuilt;
  for (const ChipData& chip : Data::Chip) {
    // What is not built has no location, so null is passed for it. Chips other than zones and
    // attractions are skipped before an entry is made.
    if (chip.IsZone() || chip.IsAttraction()) unbuilt.Add(New<FormUtil::RankingEntry>(chip.id, nullptr));
  }
  // Empty when no chip is of the kind either.
  return unbuilt.Where(isOfKind);
}

// The one with the most designs.
const AttractionData& SampleAttraction() {
  // On a tie the first row wins. The result is dereferenced unchecked, so the table must have at
  // least one row.
  return *std::ranges::max_element(Data::Attraction, {},
                                   [](const AttractionData& row) { return row.vehicleDataIds.Length(); });
}

}  // namespace

// The type is taken from the declaration in the class, so the screen's arguments are spelled out
// there alone.
const decltype(AttractionScreen::AttractionInfo) AttractionScreen::AttractionInfo{
    u"AttractionInfo", NewScreen<SubFormAttractionInfoSub>};
const decltype(AttractionScreen::ZoneInfo) AttractionScreen::ZoneInfo{u"ZoneInfo", NewScreen<SubFormZoneInfoSub>};
const decltype(AttractionScreen::AttractionSetting) AttractionScreen::AttractionSetting{
    u"AttractionSetting", NewScreen<SubFormAttractionSettingSub>};
const decltype(AttractionScreen::AttractionDesign) AttractionScreen::AttractionDesign{
    u"AttractionDesign", NewScreen<SubFormAttractionDesignSub>};
const decltype(AttractionScreen::AttractionBonus) AttractionScreen::AttractionBonus{
    u"AttractionBonus", NewScreen<SubFormAttractionBonusSub>};
const decltype(AttractionScreen::EntranceFee) AttractionScreen::EntranceFee{u"EntranceFee",
                                                                            NewScreen<SubFormEntranceFeeSub>};

// The samples are passed as functions and not as finished forms.
List<ScreenEntry> AttractionScreens() {
  using Screen = AttractionScreen;
  return {
      ScreenWith(Screen::AttractionInfo,
                 [] { return Screen::AttractionInfo(SampleEntries(InfoType::Attraction), 0); }),
      ScreenWith(Screen::ZoneInfo, [] { return Screen::ZoneInfo(SampleEntries(InfoType::Zone), 0); }),
      ScreenWith(Screen::AttractionSetting, [] { return Screen::AttractionSetting(SampleAttraction().id); }),
      ScreenWith(Screen::AttractionDesign, [] { return Screen::AttractionDesign(SampleAttraction().id); }),
      ScreenWith(Screen::AttractionBonus, [] { return Screen::AttractionBonus(SampleAttraction().facilityId); }),
      {.name = u"AttractionBonusConfirmation",
       .sample =
           [] {
             // This form is made directly, as it takes a facility's row and a bonus flag instead
             // of an id.
             return New<SubFormAttractionBonusConfirmationSub>(Data::Facility[SampleAttraction().facilityId],
                                                               FacilityBonusFlags::BuildCostFree);
           }},
      PlainScreen<SubFormNewAttractionSub>(u"NewAttraction"),
      ScreenWith(Screen::EntranceFee, [] { return Screen::EntranceFee(800, 1000); }, ScreenEntry::Home::FrontOverlay),
  };
}

}  // namespace merrow
