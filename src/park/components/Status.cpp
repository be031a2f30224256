/*
 * Stores a status as kind, maximum and value, read in the order they are written. Loading takes
 * the value as it is, without clamping.
 */
#include "park/components/Status.h"

#include "framework/data/StreamUtil.h"
#include "park/util/StreamUtil2.h"
#include "park/world/StatusType.h"

namespace merrow {

void Status::Serialize(OutputStream& stream) const {
  StreamUtil2::WriteObject(stream, type_);
  StreamUtil::WriteInt(stream, maxValue_);
  StreamUtil::WriteInt(stream, value_);
}

void Status::Deserialize(InputStream& stream) {
  type_ = StreamUtil2::ReadObject<StatusType>(stream);
  maxValue_ = StreamUtil::ReadInt(stream);
  value_ = StreamUtil::ReadInt(stream);
}

}  // namespace merrow
