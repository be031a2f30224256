#pragma once

#include <functional>

#include "park/tables/DataTable.h"

namespace merrow {

// Walks a table's blob of a park save, and calls `read` with each stored record whose row the table still has, on that
// record's bytes alone: a record that holds more than this build reads leaves the records after it whole.
void ForEachStoredRow(const DataTableBase& table, InputStream& stream,
                      const std::function<void(BaseData& row, InputStream& record)>& read);

}  // namespace merrow
