/*
 * Reads or writes one field at a time through StreamUtil, in the direction fixed by the
 * constructor that set in_ or out_. Fields carry no names or tags, so loading must make the same
 * calls in the same order as saving did.
 */
#include "ui/widgets/SaveOrLoad.h"

#include "framework/base/InputStream.h"
#include "framework/base/VelmoException.h"
#include "framework/data/StreamUtil.h"
#include "framework/data/Vector3D.h"

namespace merrow {
namespace {

// No widget holds more objects than this, so a larger count is damage.
constexpr int kMostObjects = 1 << 16;

}  // namespace

void SaveOrLoad::Set(bool& value) {
  in_ ? void(value = StreamUtil::ReadBoolean(*in_)) : StreamUtil::WriteBoolean(*out_, value);
}

void SaveOrLoad::Set(int16_t& value) {
  in_ ? void(value = StreamUtil::ReadShort(*in_)) : StreamUtil::WriteShort(*out_, value);
}

void SaveOrLoad::Set(int& value) { in_ ? void(value = StreamUtil::ReadInt(*in_)) : StreamUtil::WriteInt(*out_, value); }

void SaveOrLoad::Set(int64_t& value) {
  in_ ? void(value = StreamUtil::ReadLong(*in_)) : StreamUtil::WriteLong(*out_, value);
}

void SaveOrLoad::Set(float& value) {
  in_ ? void(value = StreamUtil::ReadFloat(*in_)) : StreamUtil::WriteFloat(*out_, value);
}

void SaveOrLoad::Set(String& value) {
  in_ ? void(value = StreamUtil::ReadString(*in_)) : StreamUtil::WriteString(*out_, value);
}

void SaveOrLoad::Set(Vector3D& value) {
  Set(value.x_);
  Set(value.y_);
  Set(value.z_);
}

int SaveOrLoad::SetCount(int count, int bytesEach) {
  Set(count);
  if (!in_) return count;
  // Dividing avoids the overflow that multiplying a damaged count could cause: with 10 bytes left
  // and 4 for each element, at most 2 are accepted. A bytesEach of 0 leaves only the fixed limit.
  const int most = bytesEach > 0 ? in_->Available() / bytesEach : kMostObjects;
  if (count < 0 || count > most) throw EOFException(Concat(u"request[", count, u"] read[", most, u"]"));
  return count;
}

}  // namespace merrow
