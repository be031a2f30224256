/*
 * Labels a status kind for debugging and saves it as its number; the labels stand in the order of
 * the numbers 0 to 7, and other numbers give "unknown".
 */
#include "park/world/StatusType.h"

#include "framework/data/StreamUtil.h"

namespace merrow {

String StatusType::ToString() const {
  static const String kLabels[kCount] = {u"空腹度",   u"喉乾き度", u"楽しい度", u"疲労度",
                                         u"トイレ度", u"撮影",     u"酔い度",   u"幸福度"};
  return value_ >= 0 && value_ < kCount ? kLabels[value_] : u"unknown";
}

void StatusType::Serialize(OutputStream& stream) const { StreamUtil::WriteInt(stream, value_); }

void StatusType::Deserialize(InputStream& stream) { value_ = StreamUtil::ReadInt(stream); }

}  // namespace merrow
