#include "park/tables/DataTable.h"

#include "framework/data/StreamUtil.h"

namespace merrow {

void DataTableBase::Index(const std::vector<BaseData*>& rows) {
  int largestId = 0;
  for (const BaseData* row : rows) largestId = std::max(largestId, row->id);
  byId_.assign(static_cast<size_t>(largestId) + 1, nullptr);
  for (BaseData* row : rows) {
    CheckIndex(row->id, Length());
    byId_[row->id] = row;
  }
  rows_ = byId_;
  std::erase(rows_, nullptr);
}

void DataTableBase::RestoreLoadedRows() {
  if (storage_) storage_->Restore();
}

void DataTableBase::WriteRowStates(OutputStream& stream) const {
  StreamUtil::WriteShort(stream, Count());
  for (const BaseData& row : *this) {
    ByteArrayOutputStream record;
    row.Serialize(record);
    row.SerializeExtra(record);
    StreamUtil::WriteShort(stream, row.id);
    StreamUtil::Write(stream, record.ToByteArray(), true);
  }
}

void DataTableBase::ReadRowStates(InputStream& stream) {
  for (int left = StreamUtil::ReadShort(stream); left > 0; --left) {
    const int id = StreamUtil::ReadShort(stream);
    const int length = StreamUtil::ReadInt(stream);
    if (id < 0) ThrowIndexOutOfRange(id, Length());
    BaseData* row = Find(id);
    if (!row) {
      StreamUtil::Read(stream, length);
      continue;
    }
    row->Deserialize(stream);
    row->DeserializeExtra(stream);
    row->Deserialized();
  }
}

}  // namespace merrow
