/*
 * Keeps one set of accounts for the whole process: a ledger for each period and a history of up to
 * eight closed days. Bookings go straight into a period's ledger, while RecordTodayDailyTotal
 * copies the day's totals from AppData into the next slot of the history. Saving writes the
 * ledgers, the history rows and the next slot in that order, and loading reads them back in the
 * same order.
 */
#include "park/systems/BalanceRecordManager.h"

#include "framework/data/StreamUtil.h"
#include "park/state/AppData.h"
#include "park/systems/BalanceRecord.h"

namespace merrow {
namespace {

using DailyRecordType = BalanceRecordManager::DailyRecordType;
constexpr int kDays = BalanceRecordManager::RECENT_DAILY_RECORDS_NUM;
constexpr int kPeriodCount = Ordinal(RecordPeriod::Yearly) + 1;
constexpr int kRowCount = Ordinal(DailyRecordType::Visitors) + 1;

struct Accounts {
  Array<int64_t>& Row(DailyRecordType type) { return dailyRecords[Ordinal(type)]; }

  Array<BalanceRecord> recordTable{Array<BalanceRecord>(kPeriodCount)};
  // One row for each DailyRecordType, in the order of the enum, because Row indexes by ordinal.
  Array<Array<int64_t>> dailyRecords{Array<int64_t>(kDays), Array<int64_t>(kDays)};
  int nextDailyRecordIndex = 0;  // kDays once the history is full.
};

Accounts accounts;

void CheckSaved(bool sound) {
  if (!sound) throw IOException(u"The saved accounts are damaged.");
}

}  // namespace

void BalanceRecordManager::Init() { accounts = Accounts(); }

BalanceRecord& BalanceRecordManager::Ledger(RecordPeriod period) { return accounts.recordTable[Ordinal(period)]; }

void BalanceRecordManager::ResetRecords(RecordPeriod period) {
  Ledger(period).ResetIncomes();
  Ledger(period).ResetExpenses();
}

void BalanceRecordManager::RecordTodayDailyTotal() {
  if (accounts.nextDailyRecordIndex == kDays) {
    // The shift keeps the last slot for the new day: with days 1 to 8 stored, the row becomes 2 to
    // 8 with 8 left over at the end, the index goes back to 7, and slot 7 is overwritten below.
    for (const Array<int64_t>& row : accounts.dailyRecords) std::shift_left(row.begin(), row.end(), 1);
    --accounts.nextDailyRecordIndex;
  }
  const AppData& app = AppData::GetInstance();
  const int slot = accounts.nextDailyRecordIndex++;
  accounts.Row(DailyRecordType::Sales)[slot] = app.GetDailySales();
  accounts.Row(DailyRecordType::Visitors)[slot] = app.GetDailyCustomersNum();
}

Array<int64_t> BalanceRecordManager::GetDailySales() { return accounts.Row(DailyRecordType::Sales).Clone(); }

Array<int> BalanceRecordManager::GetDailyVisitors() {
  return Array<int>::From(accounts.Row(DailyRecordType::Visitors));
}

// The index points at the next free slot, so the last entry is one before it; the max turns the -1
// of an empty history into 0.
int BalanceRecordManager::GetLatestDayIndex() { return std::max(0, accounts.nextDailyRecordIndex - 1); }

void BalanceRecordManager::Serialize(OutputStream& stream) {
  StreamUtil::WriteInt(stream, kPeriodCount);
  for (const BalanceRecord& ledger : accounts.recordTable) ledger.Serialize(stream);
  StreamUtil::WriteArray(stream, accounts.dailyRecords);
  StreamUtil::WriteInt(stream, accounts.nextDailyRecordIndex);
}

void BalanceRecordManager::Deserialize(InputStream& stream) {
  // Reading goes into a separate copy that replaces the accounts only at the end, so a damaged
  // save throws and leaves the current ones as they were.
  Accounts loaded;
  CheckSaved(StreamUtil::ReadInt(stream) == kPeriodCount);
  for (BalanceRecord& ledger : loaded.recordTable) ledger.Deserialize(stream);
  loaded.dailyRecords = StreamUtil::ReadArray<Array<Array<int64_t>>>(stream);
  CheckSaved(loaded.dailyRecords && loaded.dailyRecords.Length() == kRowCount);
  for (const Array<int64_t>& row : loaded.dailyRecords) CheckSaved(row && row.Length() == kDays);
  loaded.nextDailyRecordIndex = StreamUtil::ReadInt(stream);
  // kDays itself is allowed, as it marks a full history; anything beyond it would make the next
  // entry write outside its row.
  CheckSaved(loaded.nextDailyRecordIndex >= 0 && loaded.nextDailyRecordIndex <= kDays);
  accounts = std::move(loaded);
}

}  // namespace merrow
