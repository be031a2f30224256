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

namespace {

// The menu opens the records, and the ending's script the tally.
ScreenEntry HighScoreScreen() {
  ScreenEntry entry = ScreenWith<SubFormHighScoreSub, bool>(u"HighScore", nullptr);
  entry.make = [] { return New<SubFormHighScoreSub>(); };
  return entry;
}

}  // namespace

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
      HighScoreScreen(),
  };
}

}  // namespace merrow
