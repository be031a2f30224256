/*
 * Holds two fixed tables of 64-bit amounts, indexed by record type, that add up until they are
 * reset.
 */
#pragma once

#include <array>

#include "framework/data/ISerializable.h"
#include "park/state/RecordType.h"
#include "park/util/Merrow.h"

namespace merrow {

// One ledger: what came in and what went out, by what it was for.
class BalanceRecord {
 public:
  void AddIncome(RecordType type, int64_t income) { incomeTable_[IndexOf(type)] += income; }
  // Costs are added as positive amounts: a cost of 300 is passed as 300, and the manager's
  // CalcProfit takes the subtotal off.
  void AddExpense(RecordType type, int64_t expense) { expenseTable_[IndexOf(type)] += expense; }
  int64_t GetIncome(RecordType type) const { return incomeTable_[IndexOf(type)]; }
  int64_t GetExpense(RecordType type) const { return expenseTable_[IndexOf(type)]; }
  int64_t CalcIncomeSubtotal() const;
  int64_t CalcExpenseSubtotal() const;
  void ResetIncomes() { incomeTable_ = {}; }
  void ResetExpenses() { expenseTable_ = {}; }

  void Serialize(OutputStream& stream) const;
  void Deserialize(InputStream& stream);

 private:
  // TakeMoney has to stay the type with the highest ordinal, since the table size and the limit on
  // saved entries follow from it.
  static constexpr int kTypeCount = Ordinal(RecordType::TakeMoney) + 1;
  using Table = std::array<int64_t, kTypeCount>;

  static size_t IndexOf(RecordType type) {
    CheckIndex(Ordinal(type), kTypeCount);
    return Ordinal(type);
  }

  Table incomeTable_{};
  Table expenseTable_{};
};

}  // namespace merrow
