/*
 * Turns an id into log text and into two ints in a stream, index first, which Deserialize reads
 * back in that same order.
 */
#include "park/world/EntityId.h"

#include "framework/data/StreamUtil.h"

namespace merrow {

String EntityId::ToString() const { return Concat(u"Entity (Index ", Index, u", Version ", Version, u")"); }

void EntityId::Serialize(OutputStream& stream) const {
  StreamUtil::WriteInt(stream, Index);
  StreamUtil::WriteInt(stream, Version);
}

void EntityId::Deserialize(InputStream& stream) {
  Index = StreamUtil::ReadInt(stream);
  Version = StreamUtil::ReadInt(stream);
}

}  // namespace merrow
