#pragma once

#include "park/systems/BalanceRecord.h"

namespace merrow {

// The current park's accounts: a ledger for the day and one for the year, and a short history of closed days.
// AppData does the booking.
class BalanceRecordManager {
 public:
  enum class DailyRecordType { Sales, Visitors };
  static constexpr int RECENT_DAILY_RECORDS_NUM = 8;

  BalanceRecordManager() = delete;

  // Clears everything, for another park.
  static void Init();

  static void AddIncome(RecordPeriod period, RecordType type, int64_t income) {
    Ledger(period).AddIncome(type, income);
  }
  static void AddExpense(RecordPeriod period, RecordType type, int64_t expense) {
    Ledger(period).AddExpense(type, expense);
  }
  static int64_t GetIncome(RecordPeriod period, RecordType type) { return Ledger(period).GetIncome(type); }
  static int64_t GetExpense(RecordPeriod period, RecordType type) { return Ledger(period).GetExpense(type); }
  static int64_t CalcIncomeSubtotal(RecordPeriod period) { return Ledger(period).CalcIncomeSubtotal(); }
  static int64_t CalcExpenseSubtotal(RecordPeriod period) { return Ledger(period).CalcExpenseSubtotal(); }
  static int64_t CalcProfit(RecordPeriod period) { return CalcIncomeSubtotal(period) - CalcExpenseSubtotal(period); }
  static void ResetRecords(RecordPeriod period);

  // Enters the day that is closing; once the history is full, the oldest day drops out.
  static void RecordTodayDailyTotal();
  // Oldest first, with 0 for the days still to come.
  static Array<int64_t> GetDailySales();
  static Array<int> GetDailyVisitors();
  // The place in those of the day entered last; 0 while there is none.
  static int GetLatestDayIndex();

  static void Serialize(OutputStream& stream);
  static void Deserialize(InputStream& stream);

 private:
  static BalanceRecord& Ledger(RecordPeriod period);
};

}  // namespace merrow
