/*
 * Joins the truncated whole part and the fraction's digits, zero-padded so that 1.05 does not turn
 * into 1.5.
 */
#include "framework/data/Extensions.h"

#include "framework/data/StringUtil.h"
#include "framework/data/VelmoMath.h"

namespace velmo {

String Extensions::ToString(double v, int figures, int decimals) {
  constexpr int kMaxDecimals = 9;  // The next power of ten does not fit an int.
  const int64_t whole = ToLong(v);
  if (decimals < 1) return StringUtil::Format(whole, figures);

  decimals = std::min(decimals, kMaxDecimals);
  const int digits = ToInt(std::abs(GetDecimals(v)) * VelmoMath::Pow(10, decimals));
  // For -0.5 the whole part is a 0 without a sign, so the minus is put back here.
  const bool negativeZero = v < 0 && whole == 0 && digits != 0;
  const String head = StringUtil::FormatString(negativeZero ? String(u"-0") : Concat(whole), figures);
  return Concat(head, u'.', StringUtil::Format(digits, decimals, u'0'));
}

}  // namespace velmo
