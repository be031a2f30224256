/*
 * Loads a scripted event and counts its runs, a count that is saved with the park and decides
 * whether a once-only event is spent.
 */
#include "park/tables/EventData.h"

#include "framework/data/Config.h"
#include "framework/data/StreamUtil.h"
#include "park/util/StringArrayStream.h"

namespace merrow {

void EventData::ReadColumns(StringArrayStream& cells) {
  name = cells.GetString();
  onceLimit = cells.GetBool();
  mute = cells.GetBool();
  termScript = cells.GetIntDoubleArray();
  execScript = cells.GetIntDoubleArray();
}

// Makes once-only events available again.
void EventData::NewGame() { execNum_ = 0; }

void EventData::AddExeCount(int num) {
  // Added in 64 bits and capped, because a count that wrapped below zero would look as if the
  // event had never run.
  execNum_ = static_cast<int>(std::min<int64_t>(int64_t{execNum_} + num, INT32_MAX));
}

void EventData::SubExeCount(int num) {
  // Stops at zero: 2 less 5 gives 0.
  if (Config::DEBUG) execNum_ = std::max(execNum_ - num, 0);
}

void EventData::Serialize(OutputStream& stream) const {
  BaseData::Serialize(stream);
  StreamUtil::WriteInt(stream, execNum_);
}

void EventData::Deserialize(InputStream& stream) {
  BaseData::Deserialize(stream);
  execNum_ = StreamUtil::ReadInt(stream);
}

}  // namespace merrow
