/*
 * Turns the compiler's date and time into one timestamp, year first.
 */
#include "park/state/BuildInfo.h"

namespace merrow {
namespace {

// From the compiler's "Jan 13 2026".
String Timestamp(const String& date, const String& time) {
  // "Mar" is found at 6, and 6 / 3 + 1 = 3.
  const int month = String(u"JanFebMarAprMayJunJulAugSepOctNovDec").IndexOf(date.Substring(0, 3)) / 3 + 1;
  // The compiler pads a day below 10 with a space, which becomes a 0.
  return Concat(date.Substring(7), u'/', Concat(month).PadLeft(2, u'0'), u'/', date.Substring(4, 2).Replace(u' ', u'0'),
                u' ', time);
}

}  // namespace

const String BuildInfo::BUILD_TIMESTAMP = Timestamp(u"" __DATE__, u"" __TIME__);

}  // namespace merrow
