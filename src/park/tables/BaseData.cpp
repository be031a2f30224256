/*
 * Loads a row from its table line and keeps the discovery state that rows have in common. Load
 * takes the id, then passes the same cells on to the derived ReadColumns.
 */
#include "park/tables/BaseData.h"

#include "framework/data/StreamUtil.h"
#include "park/util/StringArrayStream.h"

namespace merrow {

BaseData& BaseData::Load(const String& line) {
  if (line.IsNullOrEmpty()) return *this;
  StringArrayStream cells(line);
  id = cells.GetInt();
  ReadColumns(cells);
  return *this;
}

void BaseData::OnCreate() {
  state_ = STATE_UNFOUND;
  new_ = share_ = deleteNew_ = false;
}

void BaseData::Find(bool isNew) {
  // Sets the state outright: an unlocked area, at 2, would drop back to 1.
  state_ = STATE_FOUND;
  new_ = isNew;
}

// `share_` and `deleteNew_` are not saved.
void BaseData::Serialize(OutputStream& stream) const {
  StreamUtil::WriteInt(stream, state_);
  StreamUtil::WriteBoolean(stream, new_);
}

void BaseData::Deserialize(InputStream& stream) {
  state_ = StreamUtil::ReadInt(stream);
  new_ = StreamUtil::ReadBoolean(stream);
}

void BaseData::WriteTakeDataId(OutputStream& stream, int dataId) { StreamUtil::WriteInt(stream, dataId); }

int BaseData::ReadTakeDataId(InputStream& stream) { return StreamUtil::ReadInt(stream); }

}  // namespace merrow
