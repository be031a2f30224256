#include "park/tables/TipsData.h"

#include "framework/data/StreamUtil.h"
#include "park/util/StringArrayStream.h"

namespace merrow {

void TipsData::ReadColumns(StringArrayStream& cells) {
  mute = cells.GetBool();
  beginScript = cells.GetIntDoubleArray();
  endScript = cells.GetIntDoubleArray();
  text = cells.GetString();
  word = cells.GetString();
  flag = cells.GetInt();
}

void TipsData::NewGame() { isEnd_ = false; }

void TipsData::Serialize(OutputStream& stream) const {
  BaseData::Serialize(stream);
  StreamUtil::WriteBoolean(stream, isEnd_);
}

void TipsData::Deserialize(InputStream& stream) {
  BaseData::Deserialize(stream);
  isEnd_ = StreamUtil::ReadBoolean(stream);
}

}  // namespace merrow
