/*
 * Parses a short comma-separated format and applies it to a caller's position and anchor. Init
 * resets the record and stores the parts that are filled in; the position and anchor getters then
 * change the value they are given, or hand it back when its part was empty.
 */
#include "framework/text/TextFormat.h"

#include <cmath>

#include "framework/base/JFloat.h"
#include "framework/base/JInteger.h"
#include "framework/base/Numeric.h"
#include "framework/text/TextMetrics.h"

namespace velmo {

const TextFormat* TextFormat::Create(const String& format) {
  static thread_local TextFormat textFormat_;
  textFormat_.Init(format);
  return &textFormat_;
}

void TextFormat::Init(const String& format) {
  *this = TextFormat();
  if (format.IsNull()) return;

  const Array<String> parts = format.Split(u',');
  const auto part = [&](int index) { return index < parts.Length() ? parts[index].Trim() : String(u""); };
  if (const String size = part(0); !size.IsEmpty()) font_ = JInteger::ParseInt(size);
  if (const String x = part(1); !x.IsEmpty()) x_ = ParseChange(x);
  if (const String y = part(2); !y.IsEmpty()) y_ = ParseChange(y);
  if (const String anchor = part(3); !anchor.IsEmpty()) anchor_ = JInteger::ParseInt(anchor);
}

TextFormat::Change TextFormat::ParseChange(const String& part) {
  // In the order of Kind, after Set.
  const int signs = String(u"+-*/").IndexOf(part[0]) + 1;
  // A leading sign is an operation, not part of the number: "-2" is Subtract with 20 tenths, and
  // "*1.5" is Multiply with 15, which turns a basis of 20 into 30.
  const float tenths = JFloat::ParseFloat(signs == 0 ? part : part.Substring(1)) * 10;
  return {static_cast<Change::Kind>(signs), std::isinf(tenths) ? INT32_MIN : ToInt(tenths)};
}

float TextFormat::GetXY(float basis, const std::optional<Change>& change) {
  if (!change) return basis;
  const float amount = static_cast<float>(change->tenths) / 10;
  switch (change->kind) {
    case Change::Kind::Set:
      return amount;
    case Change::Kind::Add:
      return basis + amount;
    case Change::Kind::Subtract:
      return basis - amount;
    case Change::Kind::Multiply:
      return amount * basis;
    case Change::Kind::Divide:
      break;
  }
  return basis / amount;
}

int TextFormat::GetAnchor(int anchor) const {
  // kNone is -1, which has all bits set, so without this test it would replace both halves.
  if (anchor_ == kNone) return anchor;
  for (const int half : {kHorizontalAnchors, kVerticalAnchors}) {
    // A half is cleared only when the format names something in it, so a horizontal anchor alone
    // keeps the caller's vertical one.
    if ((anchor_ & half) != 0) anchor &= ~half;
  }
  return anchor | anchor_;
}

}  // namespace velmo
