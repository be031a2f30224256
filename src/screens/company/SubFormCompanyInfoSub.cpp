/*
 * Gathers the report's figures from the park's state and tables and answers its pages, tabs and
 * choices. Init fills the summary once; the other pages are refilled by UpdateList whenever they
 * are turned to, so they show the state of that moment. Points are the exception: only their rows
 * are prepared, and the numbers are looked up as each row is drawn. Choosing a mascot pushes its
 * card and sets isDirty_, and Update reads the names again once this form is back on top.
 */
#include "screens/company/SubFormCompanyInfoSub.h"

#include "R/Com.h"
#include "R/Num.h"
#include "framework/base/Log.h"
#include "framework/base/ScopeGuard.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/text/Font.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/systems/FacilitySystem.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/MascotData.h"
#include "park/tables/PointData.h"
#include "park/tables/RankingData.h"
#include "park/tables/SeasonEventData.h"
#include "park/tables/ShowData.h"
#include "park/tables/WishData.h"
#include "park/util/Define.h"
#include "park/world/Camera.h"
#include "park/world/Map.h"
#include "park/world/World.h"
#include "screens/hud/Parts_DialogueSub.h"
#include "screens/mascots/MascotScreens.h"
#include "ui/widgets/NumImage.h"

namespace merrow {

namespace {

// Which sides of each balance category are shown.
constexpr int REPORTFLAG_IN = 1, REPORTFLAG_OUT = 2, kBothSides = REPORTFLAG_IN | REPORTFLAG_OUT;
// Indexed by category, so the order must follow both the lines of BalanceSheet and the names in
// COMPANYINFO_BALANCE_TEXTS.
constexpr int REPORTFLAGS[BalanceSheet::kCategories] = {REPORTFLAG_IN,  REPORTFLAG_IN,  kBothSides, REPORTFLAG_OUT,
                                                        REPORTFLAG_OUT, REPORTFLAG_OUT, kBothSides};

// The texts of the dialog rows CompanyInfo and CompanyInfoRanking.
enum ValueText { kMascots, kStaff, kPlace, kTenThousands, kShows, kParade };
// The values serve as row numbers in the dialog table, so the order matters.
enum TitleText { kMascotsTitle, kPointsTitle };

constexpr int kSeasons = AppData::SEASON_END;

String Value(ValueText text, int64_t number) { return DialogData::Get(DialogData::CompanyInfo, text, Comma(number)); }

String Value(ValueText text, Headcount count) {
  return DialogData::Get(DialogData::CompanyInfo, text, Concat(Comma(count.heads), "\t", Comma(count.kinds)));
}

String Money(int64_t amount) { return YEN(amount); }

// French and German put a space before the bracket and the percent sign: 48 cells at 12% give "48
// (12 %)" there and "48(12%)" elsewhere.
String DevelopmentText() {
  const char* gap = FR() || DE() ? " " : "";
  return Concat(Comma(S::Int(SAVEI_DEVELOPED_CELLS_NUM)), gap, "(",
                World::Current().GetMap().GetDevelopmentRateInSite(), gap, "%)");
}

// The division drops the remainder: sales of 123,456,789 are passed on as 12,345 ten-thousands.
String SalesText(int64_t sales) {
  return AppData::IsEnglish() || ShowsDollars() ? Money(sales) : Value(kTenThousands, sales / 10'000);
}

// A park that has never been ranked is last.
int BestPlace() { return std::min(AppData::GetInstance().GetBestAnnualRankingRank(), Data::Rival.Length() + 1); }

int CountEventsHeld() {
  int held = 0;
  for (const SeasonEventData& event : Data::SeasonEvent) held += event.ExecutionNum;
  return held;
}

// The groups are not shares of `all`: a facility may count in several of them, or in `all` alone.
struct FacilityCounts {
  int all = 0, attractions = 0, shops = 0, zones = 0;
};

FacilityCounts CountFacilities() {
  FacilityCounts counts;
  for (const auto& built : World::Current().GetSystem<FacilitySystem>().EnumerateFacilities()) {
    const ChipData& chip = Data::Chip[built.chipDataId];
    const FacilityData* facility = chip.GetFacilityData();
    ++counts.all;
    counts.attractions += chip.subcategory == ChipSubcategory::Attraction;
    counts.shops += facility && facility->Check(FacilityData::FLAG_GOODS);
    counts.zones += facility && facility->IsTabCategory(TabCategory::Zone);
  }
  return counts;
}

// A side that a category does not show is blank, though it counts in the total.
String AmountText(int category, int side, int64_t amount) {
  if (REPORTFLAGS[category] & side) return Money(amount);
  // Logged because such an amount is in the total but in no visible row, so the column would not
  // add up.
  if (amount != 0) {
    Log::Print(Concat(u"Warning：カテゴリ", category,
                      side == REPORTFLAG_IN ? u"に、本来ないはずの収入が計上されています！"
                                            : u"に、本来ないはずの支出が計上されています！"));
  }
  return u" ";
}

// A negative value means that there is no record and gives dashes; 0 is a real score and is drawn
// as a digit.
void DrawPoints(Graphics& g, int points, int x, int y, int digits) {
  if (points < 0) {
    g.SetColor(kBlack);
    g.PushFont(10);
    const ScopeGuard restore([&] { g.PopFont(); });
    g.DrawString(u" --", x, y, Center);
    return;
  }
  NumImage::Draw(g, *AppData::resNum_(), R::Num::SEB_NUM_10X10, Concat(points), x, y,
                 {.anchor = Center, .padding = -3, .imageId = digits});
}

}  // namespace

bool SubFormCompanyInfoSub::Init() {
  isChangePageByKeyFocusOut_ = true;
  FillSummary();
  for (const String& name : Define::COMPANYINFO_BALANCE_TEXTS) balanceItemNames_.Add(name);
  UpdateList();
  return SubFormCompanyInfo::Init();
}

// Values meet their names by position only, here and in the layout, so a new line must go in at
// the same place in the name table and in subValues_.
void SubFormCompanyInfoSub::FillSummary() {
  const FacilityCounts built = CountFacilities();
  parkName_ = CurrentParkName();
  prize_ = RankingData::GetLatestPrize();
  stars_ = apdat_.GetRank();
  mainValueStrings_ = {Comma(apdat_.GetTotalCustomersNum()), Comma(apdat_.GetShownPopularity()), Comma(built.all)};

  for (const String& name : Define::COMPANYINFO_ITEM_NAMES) subItemNames_.Add(name);
  subValues_ = {
      DevelopmentText(),
      Value(kPlace, BestPlace()),
      SalesText(apdat_.GetBestYearlySales()),
      Comma(built.attractions),
      Comma(built.shops),
      Comma(built.zones),
      Value(kMascots, CountMascots()),
      Comma(Data::Wish.CountIf([](const WishData& wish) { return wish.state_ == WishData::STATE_COMPLETED; })),
      Comma(CountEventsHeld()),
      Comma(Data::Chara.CountIf(std::mem_fn(&CharaData::IsFan))),
      Value(kStaff, CountStaff()),
      Value(kShows, Data::Show.CountIf(std::mem_fn(&ShowData::IsExist))),
      apdat_.ParadeSettings[apdat_.GetSeason()] ? Value(kParade, MeasureParadeVolume()) : String(u"--"),
  };
}

void SubFormCompanyInfoSub::UpdatePage() {
  apdat_.PlaySe(Se::Click);
  UpdateList();
  SubFormCompanyInfo::UpdatePage();
}

// The order matters: the lists are filled before InitScrollList, so that it starts from the new
// rows, and only then is the page shown. Page numbers and timeline ids run in step, so
// PointHistory, 2, lands on page3. The remark starts off, and the last two pages raise it when
// they have nothing to list.
void SubFormCompanyInfoSub::UpdateList() {
  emptyVisible_ = isDirty_ = false;
  switch (CurrentPage()) {
    case Page::Summary:
      break;
    case Page::Balance:
      FillBalance();
      break;
    case Page::PointHistory:
      FillPointHistory();
      break;
    case Page::MascotRanking:
      FillMascotRanking();
      break;
  }
  InitScrollList();
  GotoTimeLineFrame(page1 + pageNum_);
  ResetKeyFocus();
}

void SubFormCompanyInfoSub::FillBalance() {
  std::ranges::copy(Define::COMPANYINFO_TAB1_NAMES, tabNames_.begin());
  selectedTab_ = recordPeriod_;
  const BalanceSheet sheet = BalanceSheet::Of(recordPeriod_ == 0 ? RecordPeriod::Yearly : RecordPeriod::Daily);
  incomes_.Clear();
  outcomes_.Clear();
  for (int category = 0; category < BalanceSheet::kCategories; ++category) {
    incomes_.Add(AmountText(category, REPORTFLAG_IN, sheet.lines[category].income));
    outcomes_.Add(AmountText(category, REPORTFLAG_OUT, sheet.lines[category].expense));
  }
  sumText_ = Money(sheet.Total());
  isSumPlus_ = sheet.Total() >= 0;
}

void SubFormCompanyInfoSub::FillPointHistory() {
  rankingTitle_ = DialogData::Get(DialogData::CompanyInfoRanking, kPointsTitle);
  std::ranges::copy(Define::COMPANYINFO_TAB2_NAMES, tabNames_.begin());
  selectedTab_ = pointType_;

  // The very first day shows one row, with nothing in it.
  const int today = std::max(1, apdat_.GetYear() * kSeasons + apdat_.GetSeason());
  // Days are counted from the park's start, one per season, and today is left out. With four
  // seasons, year 1 and season 2 make today 6, so the rows run from day 5 (year 1, season 1) down
  // to day 0. Row r is thus r + 1 days back.
  const int rows = std::min(today, PointData::HISTORY_YEARS * kSeasons);
  seasonFrames_.Clear();
  years_.Clear();
  for (int day = today - 1; day >= today - rows; --day) {
    seasonFrames_.Add(day % kSeasons);
    years_.Add(day / kSeasons);
  }

  // One row is shown on both the first and the second day. The lookup tells them apart: on the
  // second, day 0 may already have points.
  emptyVisible_ = rows <= 1 && PointsOfPastDay(0, /*bonus=*/false)[0] < 0;
  if (emptyVisible_) parts_PointDialogue_->Start(R::Com::IMG_CHARA02, Concat(u"<po=c>", LT(u"記録がありません")));
}

// at.id is the row, which counts back from yesterday at 0. The total is held at 0 or more, so a
// day without records shows dashes under each kind but 0 as its sum.
void SubFormCompanyInfoSub::OnDrawPoints(const OnDrawData& at) {
  constexpr int kColumnWidth = 29;
  int x = at.x, sum = 0;
  for (const int points : PointsOfPastDay(at.id, /*bonus=*/pointType_ == 1)) {
    DrawPoints(at.g, points, x, at.y, R::Num::IMG_NUM_10X10_B);
    sum += points;
    x += kColumnWidth;
  }
  DrawPoints(at.g, std::max(0, sum), x, at.y, R::Num::IMG_NUM_10X10_Y);
}

// mascots_ is kept, as OnSelectedScrollList turns a row back into a mascot through it. The title
// counts the rows found, so seven mascots give "TOP7" and none leaves the title bare.
void SubFormCompanyInfoSub::FillMascotRanking() {
  mascots_ = RankMascots(RANKING_TOP_NUM);
  prizeNames_.Clear();
  rankingNums_.Clear();
  mascotImgIds_.Clear();
  for (const auto& [mascot, place] : mascots_) {
    prizeNames_.Add(LT(u"{0}位").Replace(u"{0}", Concat(place)));
    rankingNums_.Add(mascot->Popularity);
    mascotImgIds_.Add(Require(mascot->GetCharaData()).imgId);
  }
  UpdateName();

  rankingTitle_ = DialogData::Get(DialogData::CompanyInfoRanking, kMascotsTitle);
  emptyVisible_ = mascots_.IsEmpty();
  if (emptyVisible_) {
    parts_Dialogue_->Start(R::Com::IMG_CHARA02, DialogData::Get(DialogData::CompanyInfoRankingEmpty));
  } else {
    rankingTitle_ = Concat(rankingTitle_, " TOP", mascots_.Count());
  }
}

void SubFormCompanyInfoSub::UpdateName() {
  isDirty_ = false;
  rankingNames_.Clear();
  for (const RankedMascot& ranked : mascots_) rankingNames_.Add(ranked.mascot->Name);
}

bool SubFormCompanyInfoSub::Update() {
  // Waits until the card has closed, since a rename can happen while it is open. Only the names
  // are read again; order and popularity stay as they were.
  if (isDirty_ && IsTopForm()) UpdateName();
  // A script is showing the player something in the park.
  if (World::Current().GetCamera().IsMoving()) {
    result_ = 0;
    return Close();
  }
  SubFormCompanyInfo::Update();
  return true;
}

void SubFormCompanyInfoSub::Draw(Graphics& g) {
  Font::PushLocalizeSetting(false);
  const ScopeGuard restore([] { Font::PopLocalizeSetting(); });
  SubFormCompanyInfo::Draw(g);
}

bool SubFormCompanyInfoSub::OnTouch(Key::ID key) {
  if (key == kLeftTab || key == kRightTab) SelectTab(key == kLeftTab ? 0 : 1);
  SubFormCompanyInfo::OnTouch(key);
  return false;
}

// On the points page the new pointType_ is enough, because OnDrawPoints reads it at each draw and
// the days do not change. The balance holds finished texts, so it must be refilled, which also
// moves selectedTab_. The other pages ignore the tab keys.
void SubFormCompanyInfoSub::SelectTab(int tab) {
  if (tab == selectedTab_) return;
  if (CurrentPage() == Page::PointHistory) {
    apdat_.PlaySe(Se::Click);
    selectedTab_ = pointType_ = tab;
  } else if (CurrentPage() == Page::Balance) {
    apdat_.PlaySe(Se::Click);
    recordPeriod_ = tab;
    UpdateList();
  }
}

// The card receives the ids of the whole ranking, in order, and the chosen position within them,
// not the mascot's own id.
bool SubFormCompanyInfoSub::OnSelectedScrollList(int id) {
  if (CurrentPage() != Page::MascotRanking || id < 0 || id >= mascots_.Count()) return false;
  isDirty_ = true;
  apdat_.PlaySe(Se::Click);
  List<int> ids;
  for (const RankedMascot& ranked : mascots_) ids.Add(ranked.mascot->id);
  Push(MascotScreen::ContractedMascotInfo(ids, id));
  return false;
}

}  // namespace merrow
