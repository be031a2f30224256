/*
 * Keeps the park's money, sales, points, tickets and gauges, mostly in numbered slots of the save
 * reached through Int and Long. Income enters through AddMoney and spending leaves through
 * SubMoney, and both also book the sum in the balance records. PayCost is the checked way to
 * spend: it asks CheckMoney first, whereas SubMoney takes the sum whatever the balance. Tickets
 * are used up one at a time through UseOne, and two of the stocks are also fed by gauges that turn
 * into tickets as they fill.
 */
#include "framework/app/FormBase.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/systems/BalanceRecordManager.h"
#include "park/tables/AreaData.h"
#include "park/tables/Data.h"
#include "park/tables/EventData.h"
#include "park/tables/PointData.h"
#include "park/util/Define.h"
#include "park/world/World.h"

namespace merrow {
namespace {

// AddMoney and SubMoney both loop over this list, so a period added here is booked for income and
// expense alike.
constexpr RecordPeriod kPeriods[] = {RecordPeriod::Daily, RecordPeriod::Yearly};

PointData& PointsOf(PointType type) { return Require(PointData::GetPointDataByType(type)); }

// Other kinds of income still raise the balance but stay out of the sales figures and their
// records.
bool IsSales(RecordType type) {
  return type == RecordType::Fee || type == RecordType::Attraction || type == RecordType::Goods;
}

// The best follows the running total at once: sales 900 and best 1000 with 250 added leave both at
// 1150. A negative add lowers sales and leaves the best as it was.
void AddSales(int64_t& sales, int64_t& best, int64_t add) {
  sales += add;
  best = std::max(best, sales);
}

// The cap applies to the sum, so a stock already above max is cut down to it even when value is 0.
void AddUpTo(int& stock, int value, int max) { stock = std::min(stock + value, max); }

// The value is added, so a negative one takes tickets away: 2 with -5 gives 0. There is no upper
// cap on this path.
void AddDownToZero(int& stock, int value) { stock = std::max(stock + value, 0); }

// Answers how many times the gauge has filled, and leaves the rest in it.
int FillGauge(int& gauge, int value, int full) {
  // With 80 in a gauge of 100, adding 250 makes 330, which is 3 fills with 30 left over.
  gauge += value;
  // A gauge pushed far below zero would divide to a negative count. The floor of 0 makes that no
  // fills, and the next line then leaves the gauge unchanged.
  const int fills = std::max(0, gauge / full);
  gauge -= fills * full;
  return fills;
}

}  // namespace

int64_t AppData::AddMoney(int64_t add, RecordType recordType) {
  const int64_t money = Long(SAVEL_MONEY) += add;
  if (IsSales(recordType)) {
    AddSales(Long(SAVEL_DAILY_SALES), Long(SAVEL_BEST_DAILY_SALES), add);
    AddSales(Long(SAVEL_YEARLY_SALES), Long(SAVEL_BEST_YEARLY_SALES), add);
  }
  // These two types change the balance without counting as income. SubMoney leaves out only Debug,
  // so a TakeMoney expense is still booked.
  if (recordType != RecordType::Debug && recordType != RecordType::TakeMoney) {
    for (const RecordPeriod period : kPeriods) BalanceRecordManager::AddIncome(period, recordType, add);
  }
  // The score is the highest balance reached, not the largest sum added, and it stops moving once
  // the ending flag is on. The name is stored with it so that the record shows which save reached
  // it.
  if (!IsEndingFlagEnabled() && money > GetMoneyHighScore()) {
    sysSave_->strs[SYSSAVES_MONEY_HIGHSCORE_NAME] = save_->strs[SAVES_NAME];
    SetMoneyHighScore(money);
  }
  return money;
}

int64_t AppData::SubMoney(int64_t sub, RecordType recordType) {
  const int64_t money = Long(SAVEL_MONEY) -= sub;
  if (recordType != RecordType::Debug) {
    for (const RecordPeriod period : kPeriods) BalanceRecordManager::AddExpense(period, recordType, sub);
  }
  return money;
}

bool AppData::CheckMoney(int64_t price, bool showNoMoneyTalk) {
  // A price of 0 or less passes even when the balance is negative, and a balance equal to the
  // price is enough.
  if (price < 1 || GetMoney() >= price) return true;
  if (showNoMoneyTalk) ExecEvent(EventData::ID_NO_MONEY);
  return false;
}

bool AppData::PayCost(int64_t cost, RecordType recordType, bool showNoMoneyTalk) {
  // On refusal nothing is taken or booked, though the no-money event may have been run.
  if (!CheckMoney(cost, showNoMoneyTalk)) return false;
  SubMoney(cost, recordType);
  return true;
}

// Multiplying before the integer division keeps the percentage: 45 happy out of 60 gives 4500 / 60
// = 75, while dividing first would give 0.
int AppData::GetHappiness() const { return DivideOrZero(GetDailyHappyCustomersNum() * 100, GetDailyCustomersNum()); }

int AppData::GetRemainingWorkersNum() const {
  const int inPark = world_->CountEntities(EntityType::Worker);
  const int developing = Data::Area.CountIf([](const AreaData& area) { return area.IsInDevelopment(); });
  // Each area in development ties up one worker. With 10 contracted, 6 in the park and 2 areas in
  // development, 2 remain; the floor hides any shortfall from callers.
  return std::max(0, Int(SAVEI_CONTRACTED_WORKERS_NUM) - inPark - developing);
}

int AppData::GetPoint(PointType type) const { return PointsOf(type).Stock; }

void AppData::AddPoint(PointType type, int value, bool includeTotal) { PointsOf(type).AddStock(value, includeTotal); }

bool AppData::SubPoint(PointType type, int value) {
  // A refused request leaves the stock untouched, so callers must look at the result before
  // granting what the points pay for.
  if (!CheckPoint(type, value)) return false;
  PointsOf(type).SubStock(value);
  return true;
}

bool AppData::UseOne(SaveInt stock) {
  if (Int(stock) < 1) return false;
  --Int(stock);
  return true;
}

void AppData::AddSkipTimer(int value) { AddUpTo(Int(SAVEI_SKIP_TIMER), value, Define::MAX_TIME_SKIP_NUM); }

void AppData::AddPromotionTicket(int value) {
  AddUpTo(Int(SAVEI_PROMOTION_TICKET), value, Define::MAX_PROMOTION_TICKET_NUM);
}

void AppData::AddResearchTicket(int value) {
  AddUpTo(Int(SAVEI_RESEARCH_TICKET_NUM), value, Define::MAX_RESEARCH_TICKET_NUM);
}

void AppData::AddConstructionCard(int value) {
  AddUpTo(Int(SAVEI_CONSTRUCTION_SPEED_UP_CARD), value, Define::MAX_CONSTRUCTION_CARD_NUM);
}

void AppData::AddVipTicket(int value) { AddDownToZero(Int(SAVEI_VIP_TICKET), value); }

void AppData::AddRecommendTicket(int value) { AddDownToZero(Int(SAVEI_RECOMMEND_TICKET), value); }

// A gauge that has not filled leaves the tickets alone, even a stock above the cap.
void AppData::AddPromotionGauge(int value) {
  if (const int fills = FillGauge(Int(SAVEI_PROMOTION_GAUGE), value, Define::MAX_PROMOTION_GAUGE)) {
    AddPromotionTicket(fills);
  }
}

void AppData::AddResearchTicketGauge(int value) {
  // One large value can fill the gauge several times and grant that many tickets together. Fills
  // are already taken out of the gauge, so tickets beyond the cap are lost, not held back for
  // later.
  if (const int fills = FillGauge(Int(SAVEI_RESEARCH_TICKET_GAUGE), value, Define::MAX_RESEARCH_TICKET_GAUGE)) {
    AddResearchTicket(fills);
  }
}

int64_t AppData::GetMoney() const { return Long(SAVEL_MONEY); }
int64_t AppData::GetDailySales() const { return Long(SAVEL_DAILY_SALES); }
int64_t AppData::GetYearlySales() const { return Long(SAVEL_YEARLY_SALES); }
int64_t AppData::GetLastYearlySales() const { return Long(SAVEL_LAST_YEARLY_SALES); }
int64_t AppData::GetBestDailySales() const { return Long(SAVEL_BEST_DAILY_SALES); }
int64_t AppData::GetBestYearlySales() const { return Long(SAVEL_BEST_YEARLY_SALES); }
int64_t AppData::GetTotalCustomersNum() const { return Long(SAVEL_TOTAL_CUSTOMERS_NUM); }
int AppData::GetCurrentCustomersNum() const { return Int(SAVEI_CURRENT_CUSTOMERS_NUM); }
int AppData::GetDailyCustomersNum() const { return Int(SAVEI_DAILY_CUSTOMERS_NUM); }
int AppData::GetYearlyCustomersNum() const { return Int(SAVEI_YEARLY_CUSTOMERS_NUM); }
int AppData::GetLastYearlyCustomersNum() const { return Int(SAVEI_LAST_YEARLY_CUSTOMERS_NUM); }
int AppData::GetBestDailyCustomersNum() const { return Int(SAVEI_BEST_DAILY_CUSTOMERS_NUM); }
int AppData::GetBestDailyVisitorsNum() const { return Int(SAVEI_BEST_DAILY_VISITORS_NUM); }
int AppData::GetDailyHappyCustomersNum() const { return Int(SAVEI_DAILY_HAPPY_CUSTOMERS_NUM); }
int AppData::GetPopularity() const { return Int(SAVEI_POPULARITY); }
int AppData::GetYearlyPopularity() const { return Int(SAVEI_YEARLY_POPULARITY); }
int AppData::GetBestPopularity() const { return Int(SAVEI_BEST_POPULARITY); }
int AppData::GetBestAnnualRankingRank() const { return Int(SAVEI_BEST_ANNUAL_RANKING_RANK); }
int AppData::GetRank() const { return Int(SAVEI_RANK); }
int AppData::GetSkipTimersStock() const { return Int(SAVEI_SKIP_TIMER); }
bool AppData::UseSkipTimer() { return UseOne(SAVEI_SKIP_TIMER); }
int AppData::GetPromotionTicketsStock() const { return Int(SAVEI_PROMOTION_TICKET); }
bool AppData::UsePromotionTicket() { return UseOne(SAVEI_PROMOTION_TICKET); }
int AppData::GetResearchTicketsStock() const { return Int(SAVEI_RESEARCH_TICKET_NUM); }
bool AppData::UseResearchTicket() { return UseOne(SAVEI_RESEARCH_TICKET_NUM); }
int AppData::GetConstructionCardsStock() const { return Int(SAVEI_CONSTRUCTION_SPEED_UP_CARD); }
bool AppData::UseConstructionCard() { return UseOne(SAVEI_CONSTRUCTION_SPEED_UP_CARD); }
int AppData::GetVipTicket() const { return Int(SAVEI_VIP_TICKET); }
bool AppData::UseVipTicket() { return UseOne(SAVEI_VIP_TICKET); }
int AppData::GetRecommendTicket() const { return Int(SAVEI_RECOMMEND_TICKET); }
bool AppData::UseRecommendTicket() { return UseOne(SAVEI_RECOMMEND_TICKET); }
int AppData::GetPromotionGauge() const { return Int(SAVEI_PROMOTION_GAUGE); }
int AppData::GetResearchTicketGauge() const { return Int(SAVEI_RESEARCH_TICKET_GAUGE); }

}  // namespace merrow
