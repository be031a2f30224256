/*
 * Sums a ledger's two tables and streams them, incomes before expenses, each with its own count in
 * front.
 */
#include "park/systems/BalanceRecord.h"

#include <numeric>

#include "framework/data/StreamUtil.h"
#include "park/util/StreamUtil2.h"

namespace merrow {

int64_t BalanceRecord::CalcIncomeSubtotal() const {
  // The int64_t{0} sets the type of the sum; a plain 0 would add the amounts up in int.
  return std::accumulate(incomeTable_.begin(), incomeTable_.end(), int64_t{0});
}

int64_t BalanceRecord::CalcExpenseSubtotal() const {
  return std::accumulate(expenseTable_.begin(), expenseTable_.end(), int64_t{0});
}

void BalanceRecord::Serialize(OutputStream& stream) const {
  for (const Table* table : {&incomeTable_, &expenseTable_})
    StreamUtil2::WriteCounted(stream, *table, StreamUtil::WriteLong);
}

void BalanceRecord::Deserialize(InputStream& stream) {
  for (Table* table : {&incomeTable_, &expenseTable_}) {
    const List<int64_t> amounts = StreamUtil2::ReadCounted(stream, StreamUtil::ReadLong);
    // The check comes before the copy because the table cannot grow. A shorter list is accepted,
    // and the types it lacks stay 0.
    if (amounts.Count() > kTypeCount) throw IOException(u"A saved ledger has too many entries.");
    *table = {};
    std::ranges::copy(amounts.Span(), table->begin());
  }
}

}  // namespace merrow
