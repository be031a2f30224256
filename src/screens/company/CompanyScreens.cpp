/*
 * Lists the company's screens for the registry, pairing each name with a way to make the form.
 * Some entries carry a lambda that supplies constructor arguments, such as the season; others go
 * through PlainScreen.
 */
#include "screens/company/CompanyScreens.h"

#include "park/state/AppData.h"
#include "screens/company/SubFormAggregateSub.h"
#include "screens/company/SubFormBalanceReportSub.h"
#include "screens/company/SubFormCompanyInfoSub.h"
#include "screens/company/SubFormDayByDaySub.h"
#include "screens/company/SubFormHighScoreSub.h"
#include "screens/company/SubFormRankUpEventSub.h"
#include "screens/company/SubFormRankUpInfoSub.h"
#include "screens/company/SubFormRankingListSub.h"
#include "screens/company/SubFormRankingSub.h"

namespace merrow {

// The type is taken from the declaration, so the signature with its bool is written in one place
// only.
const decltype(CompanyScreen::HighScore) CompanyScreen::HighScore{u"HighScore", NewScreen<SubFormHighScoreSub>};

// The season is read when the DayByDay lambda runs, not when the list is built. The last entry
// takes its name from the HighScore maker, so the two cannot drift apart.
List<ScreenEntry> CompanyScreens() {
  return {
      {.name = u"Aggregate", .sample = [] { return New<SubFormAggregateSub>(); }},
      PlainScreen<SubFormBalanceReportSub>(u"BalanceReport"),
      {.name = u"DayByDay",
       .sample = [] { return New<SubFormDayByDaySub>(AppData::GetInstance().GetSeason()); },
       .home = ScreenEntry::Home::FrontOverlay},
      PlainScreen<SubFormCompanyInfoSub>(u"CompanyInfo"),
      PlainScreen<SubFormRankingSub>(u"Ranking"),
      PlainScreen<SubFormRankingListSub>(u"RankingList"),
      PlainScreen<SubFormRankUpInfoSub>(u"RankUpInfo"),
      {.name = u"RankUpEvent",
       .sample = [] { return New<SubFormRankUpEventSub>(SubFormRankUpEventSub::kCurrentRank); }},
      PlainScreen<SubFormHighScoreSub>(CompanyScreen::HighScore.name),
  };
}

}  // namespace merrow
