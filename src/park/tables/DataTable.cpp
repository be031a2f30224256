/*
 * Indexes a table's rows by id and carries their state to and from saves. Index fills two lists
 * over the same rows: byId_ for lookup, with null where an id has no row, and rows_ for walking
 * without gaps. Writing and reading both go record by record, and each record's length lets the
 * reader pass over a row that is gone.
 */
#include "park/tables/DataTable.h"

#include <cstdint>
#include <limits>

#include "framework/data/StreamUtil.h"
#include "park/tables/StoredRows.h"

namespace merrow {
namespace {

// A row's saved state names it in two bytes, so no table can hold a larger id; the index is as long as the ids.
constexpr int kIdsStored = std::numeric_limits<int16_t>::max() + 1;

}  // namespace

void DataTableBase::Index(const std::vector<BaseData*>& rows) {
  // Ids 0, 2 and 5 give byId_ a length of 6 and rows_ a length of 3. A table without rows still
  // gets one null slot.
  int largestId = 0;
  for (const BaseData* row : rows) {
    CheckIndex(row->id, kIdsStored);
    largestId = std::max(largestId, row->id);
  }
  byId_.assign(static_cast<size_t>(largestId) + 1, nullptr);
  for (BaseData* row : rows) byId_[row->id] = row;
  // Copying from byId_ puts rows_ in id order and leaves out a row whose id a later one took.
  rows_ = byId_;
  std::erase(rows_, nullptr);
}

void DataTableBase::RestoreLoadedRows() {
  if (storage_) storage_->Restore();
}

void DataTableBase::WriteRowStates(OutputStream& stream) const {
  WriteRecords(stream, [](const BaseData& row, OutputStream& record) {
    // ReadRowStates must read the two parts in this same order.
    row.Serialize(record);
    row.SerializeExtra(record);
  });
}

void DataTableBase::WriteSharedRowStates(OutputStream& stream) const {
  WriteRecords(stream, [](const BaseData& row, OutputStream& record) { row.SerializeShare(record); });
}

void DataTableBase::WriteRecords(OutputStream& stream,
                                 const std::function<void(const BaseData& row, OutputStream& record)>& write) const {
  StreamUtil::WriteShort(stream, Count());
  for (const BaseData& row : *this) {
    // The record is buffered because its length goes before it.
    ByteArrayOutputStream record;
    write(row, record);
    StreamUtil::WriteShort(stream, row.id);
    StreamUtil::Write(stream, record.ToByteArray(), true);
  }
}

void DataTableBase::ReadRowStates(InputStream& stream) {
  ForEachStoredRow(*this, stream, [](BaseData& row, InputStream& record) {
    row.Deserialize(record);
    row.DeserializeExtra(record);
    row.Deserialized();
  });
}

void ForEachStoredRow(const DataTableBase& table, InputStream& stream,
                      const std::function<void(BaseData& row, InputStream& record)>& read) {
  // Unsigned, because a full table has 32768 rows, which a signed short would turn negative.
  for (int left = StreamUtil::ReadUnsignedShort(stream); left > 0; --left) {
    const int id = StreamUtil::ReadShort(stream);
    if (id < 0) ThrowIndexOutOfRange(id, table.Length());
    // Taken from the stream before the row is looked up, so a skipped record still leaves the
    // stream at the next id.
    ByteArrayInputStream record(StreamUtil::Read(stream, true));
    if (BaseData* row = table.Find(id)) read(*row, record);
  }
}

}  // namespace merrow
