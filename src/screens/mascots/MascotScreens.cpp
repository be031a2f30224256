/*
 * Lists the mascot screens by name, each with a function that opens it on sample data. The samples
 * come from the start of the mascot table, and the lookups sit inside the lambdas, so they run
 * when a sample is made and not when the list is built.
 */
#include "screens/mascots/MascotScreens.h"

#include "park/tables/Data.h"
#include "screens/mascots/SubFormMascotConfirmationSub.h"
#include "screens/mascots/SubFormMascotHaggleSub.h"
#include "screens/mascots/SubFormMascotInfoSub.h"
#include "screens/mascots/SubFormMascotRaffleSub.h"
#include "screens/mascots/SubFormMascotSelectSub.h"
#include "screens/mascots/SubFormStaffCreateSub.h"

namespace merrow {
namespace {

using Mode = SubFormMascotInfoSub::Mode;

constexpr int kSampleBonus = 2;

// Dereferences the first row unchecked, so the table must not be empty.
const MascotData& SampleMascot() { return *Data::Mascot.begin(); }

// The first mascot and its first costume.
List<int> SampleIds() {
  // A costume is a row of the same table whose parentId is the id of the mascot it belongs to.
  const auto isCostume = [](const MascotData& row) { return row.parentId == SampleMascot().id; };
  return {SampleMascot().id, Require(Data::Mascot.FindFirst(isCostume)).id};
}

// The list is taken by value and moved on, so the form does not depend on the caller's copy.
Ref<MyFormBase> ContractedCards(List<int> ids, int index) {
  return New<SubFormMascotInfoSub>(std::move(ids), index, Mode::Contracted);
}

}  // namespace

// Ties the name to the maker, so code that opens the cards with arguments and the entry in the
// list below share one definition.
const decltype(MascotScreen::ContractedMascotInfo) MascotScreen::ContractedMascotInfo{u"ContractedMascotInfo",
                                                                                      ContractedCards};

List<ScreenEntry> MascotScreens() {
  return {
      PlainScreen<SubFormMascotSelectSub>(u"MascotSelect"),
      {.name = u"MascotInfo", .sample = [] { return New<SubFormMascotInfoSub>(SampleIds(), 0, Mode::Free); }},
      ScreenWith(MascotScreen::ContractedMascotInfo,
                 [] { return MascotScreen::ContractedMascotInfo(SampleIds(), 0); }),
      {.name = u"RaisedMascotInfo",
       .sample =
           [] {
             // Raises only the second of the three parameters, by 2, which shows a raised gauge
             // beside unraised ones.
             return New<SubFormMascotInfoSub>(SampleMascot().id, MascotParams{0, kSampleBonus, 0});
           }},
      {.name = u"MascotConfirmation",
       .sample = [] { return New<SubFormMascotConfirmationSub>(SampleMascot().id, nullptr); }},
      {.name = u"MascotRaffle", .sample = [] { return New<SubFormMascotRaffleSub>(SampleMascot().id); }},
      {.name = u"MascotHaggle", .sample = [] { return New<SubFormMascotHaggleSub>(SampleMascot().id); }},
      {.name = u"StaffCreate",
       .sample = [] { return New<SubFormStaffCreateSub>(SampleMascot().charaId, kSampleBonus); }},
  };
}

}  // namespace merrow
