/*
 * Saves the chosen ids as one array, and loads them through the setter, which turns null into
 * empty.
 */
#include "park/systems/ParadeSetting.h"

#include "framework/data/StreamUtil.h"

namespace merrow {

void ParadeSetting::Serialize(OutputStream& stream) const { StreamUtil::WriteArray(stream, paradeElementDataIds_); }

void ParadeSetting::Deserialize(InputStream& stream) {
  SetParadeElementDataIds(StreamUtil::ReadArray<Array<int>>(stream));
}

}  // namespace merrow
