/*
 * Converts the number to and from text and streams. The stream carries the raw hundredths, so
 * nothing is rounded.
 */
#include "framework/data/FixedFloat.h"

#include "framework/base/JInteger.h"
#include "framework/data/StreamUtil.h"

namespace velmo {

FixedFloat FixedFloat::Parse(const String& s) {
  const Array<String> pieces = s.Split(u'.');
  // The constructor keeps the second piece modulo 100, so "1.250" becomes 1.50.
  const FixedFloat number(JInteger::ParseInt(pieces[0]), pieces.Length() > 1 ? JInteger::ParseInt(pieces[1]) : 0);
  // "-0" reads as 0, which has lost its sign.
  return pieces[0].TrimStart().StartsWith(u"-") ? FromValue(-Abs(number.value_)) : number;
}

std::optional<FixedFloat> FixedFloat::TryParse(const String& s) {
  try {
    return Parse(s);
  } catch (const Exception&) {
    return std::nullopt;
  }
}

String FixedFloat::ToString() const {
  const int hundredths = Abs(Decimal());
  // The sign is written separately because -0.05 has an integer part of 0. Widening to 64 bits
  // lets Abs take the smallest int.
  return Concat(value_ < 0 ? "-" : "", Abs(int64_t{Integer()}), hundredths > 9 ? "." : ".0", hundredths);
}

void FixedFloat::Serialize(OutputStream& os) const { StreamUtil::WriteLong(os, value_); }

void FixedFloat::Deserialize(InputStream& stream) { value_ = StreamUtil::ReadLong(stream); }

}  // namespace velmo
