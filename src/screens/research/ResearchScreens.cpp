/*
 * Ties the research and reward screens to their names and gives each a sample that can be opened
 * without a game in progress. The makers take arguments from calling code, while ResearchScreens
 * lists the entries with arguments picked from the data tables. The sample functions share one
 * research row, so that facility, subject and cost agree with each other.
 */
#include "screens/research/ResearchScreens.h"

#include "park/rules/Research.h"
#include "park/tables/Data.h"
#include "park/tables/EventCharaData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/MailData.h"
#include "park/tables/PowerData.h"
#include "park/tables/ResearchData.h"
#include "park/tables/SeasonEventData.h"
#include "park/tables/ShowData.h"
#include "park/tables/SubjectData.h"
#include "screens/research/SubFormFurtherSub.h"
#include "screens/research/SubFormGetEventSub.h"
#include "screens/research/SubFormGetPowerSub.h"
#include "screens/research/SubFormGetRewardSub.h"
#include "screens/research/SubFormGetShowSub.h"
#include "screens/research/SubFormGetSub.h"
#include "screens/research/SubFormGetSubjectSub.h"
#include "screens/research/SubFormMailBoxSub.h"
#include "screens/research/SubFormMailSub.h"
#include "screens/research/SubFormPowerListSub.h"
#include "screens/research/SubFormPresentBoxSub.h"
#include "screens/research/SubFormResearchEventSub.h"
#include "screens/research/SubFormResearchListSub.h"
#include "screens/research/SubFormResearchResultSub.h"

namespace merrow {

namespace {

// Rows without subjects are passed over, which is what lets SampleSubject take element 0.
const ResearchData& SampleResearch() {
  return Require(Data::Research.FindFirst([](const ResearchData& row) { return !row.subjectIds.IsNullOrEmpty(); }));
}

int SampleFacility() { return SampleResearch().facilityId; }
int SampleSubject() { return SampleResearch().subjectIds[0]; }

// The form is given its costs ready-made, so they are computed here from the same research and
// subject that it shows.
Ref<MyFormBase> SampleConfirmation() {
  return New<SubFormResearchConfirmationSub>(SampleResearch().id, SampleSubject(),
                                             ResearchCosts(SampleResearch(), Data::Subject[SampleSubject()]));
}

// The loop variable has to be a reference: the list keeps addresses, and these must be of the
// table's rows, not of a copy that ends with each turn. Index 0 opens the first guest letter.
Ref<MyFormBase> SampleLetters() {
  List<MailData*> letters;
  for (MailData& mail : Data::Mail) {
    if (mail.type == MailType::Guest) letters.Add(&mail);
  }
  return New<SubFormMailSub>(letters, 0);
}

}  // namespace

// Each maker's type is taken from its declaration with decltype, so a parameter list is written
// only in the header. The form's constructor has to accept those parameters.
const decltype(ResearchScreen::ResearchList) ResearchScreen::ResearchList{u"ResearchList",
                                                                          NewScreen<SubFormResearchListSub>};
const decltype(ResearchScreen::PowerList) ResearchScreen::PowerList{u"PowerList", NewScreen<SubFormPowerListSub>};
const decltype(ResearchScreen::GetSubject) ResearchScreen::GetSubject{u"GetSubject", NewScreen<SubFormGetSubjectSub>};
const decltype(ResearchScreen::GetShow) ResearchScreen::GetShow{u"GetShow", NewScreen<SubFormGetShowSub>};
const decltype(ResearchScreen::GetEvent) ResearchScreen::GetEvent{u"GetEvent", NewScreen<SubFormGetEventSub>};
const decltype(ResearchScreen::GetReward) ResearchScreen::GetReward{u"GetReward", NewScreen<SubFormGetRewardSub>};

// Screens that have a maker are listed through it, and the others give their name here. The
// samples are functions, so the table rows are looked up when a sample is made and not while the
// list is built.
List<ScreenEntry> ResearchScreens() {
  using Screen = ResearchScreen;
  // A research id of 0 is a valid one; only negative ids mean that the facility has no research.
  // The entry that uses this lambda captures it by copy, because the entry outlives this function.
  const auto researchable = [] {
    return Require(Data::Facility.FindFirst([](const FacilityData& row) { return row.researchId >= 0; })).id;
  };
  return {
      ScreenWith(Screen::ResearchList, [] { return Screen::ResearchList(Array<int>{SampleFacility()}, 0); }),
      {.name = u"ResearchConfirmation", .sample = SampleConfirmation},
      {.name = u"ResearchEvent",
       .sample = [] { return New<SubFormResearchEventSub>(SampleFacility(), SampleSubject(), true); }},
      {.name = u"ResearchResult",
       .sample = [] { return New<SubFormResearchResultSub>(SampleResearch().id, SampleSubject(), true); }},
      {.name = u"GetPower",
       .sample = [] { return New<SubFormGetPowerSub>(SampleResearch().id, SampleSubject(), false); }},
      ScreenWith(Screen::PowerList, [] { return Screen::PowerList(SampleFacility()); }),
      ScreenWith(Screen::GetSubject, [] { return Screen::GetSubject(Data::Subject[SampleSubject()].powerId); }),
      ScreenWith(Screen::GetShow, [] { return Screen::GetShow(Data::Show.begin()->id); }),
      ScreenWith(Screen::GetEvent, [] { return Screen::GetEvent(Data::SeasonEvent.begin()->id); }),
      PlainScreen<SubFormFurtherSub>(u"Further"),
      PlainScreen<SubFormFurther_osusumeSub>(u"Further_osusume"),
      PlainScreen<SubFormFurther_skipSub>(u"Further_skip"),
      PlainScreen<SubFormPresentBoxSub>(u"PresentBox"),
      PlainScreen<SubFormMailBoxSub>(u"MailBox"),
      {.name = u"Mail", .sample = SampleLetters},
      {.name = u"Get", .sample = [=] { return New<SubFormGetSub>(researchable(), SubFormGetSub::Type::Facility); }},
      ScreenWith(Screen::GetReward,
                 [] {
                   // The character id and the presenter type go together: this id is a row of
                   // EventCharaData, so the presenter has to be EventChara.
                   return Screen::GetReward(EventCharaData::ID_ASSOCIATION, RewardType::Money, 0, 5000,
                                            TalkCharaType::EventChara, /*seasonalEvent=*/true);
                 }),
  };
}

}  // namespace merrow
