/*
 * Converts page times between bit sets and their two-line text. ParseLine and LineOf share the
 * name tables, in which a name's index is its bit number.
 */
#include "framework/graphics/AtlasPageTimes.h"

#include <array>
#include <span>

#include "framework/base/Exception.h"
#include "framework/base/Failure.h"
#include "framework/base/List.h"

namespace velmo {
namespace {

// The order must match the bits of Hours: "day" at index 0 is kDay, and "night" at index 1 is
// kNight.
constexpr std::array<String, 2> kHourNames{u"day", u"night"};
constexpr std::array<String, AtlasPageTimes::kSeasons> kSeasonNames{u"spring", u"summer", u"autumn", u"winter"};

// The bits of the names on one line, in the order of `names`.
uint8_t ParseLine(const String& line, std::span<const String> names) {
  uint8_t bits = 0;
  for (const String& word : line.Split(u',')) {
    const String name = word.Trim();
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw FormatException(Concat(u"No page time is called \"", name, u"\""));
    // "spring,autumn" gives 1 | 4 = 5. A repeated name sets the same bit again and changes
    // nothing.
    bits |= static_cast<uint8_t>(1 << (found - names.begin()));
  }
  return bits;
}

String LineOf(uint8_t bits, std::span<const String> names) {
  List<String> named;
  for (size_t i = 0; i < names.size(); ++i) {
    if (bits & (1 << i)) named.Add(names[i]);
  }
  return String::Join(u",", named);
}

}  // namespace

AtlasPageTimes AtlasPageTimes::At(Hours hour, int season) {
  // Checked before the shift, so just one of the four season bits can be set: season 2 gives 4.
  CheckIndex(season, kSeasons);
  return {hour, static_cast<uint8_t>(1 << season)};
}

AtlasPageTimes AtlasPageTimes::Parse(const String& text) {
  enum Line { kHoursLine, kSeasonsLine, kLines };
  // Trimming first keeps a line break at the end of the text from counting as a third line.
  const Array<String> lines = text.Trim().Split(u'\n');
  if (lines.Length() != kLines) throw FormatException(u"A page's times are a line of hours and a line of seasons");
  return {ParseLine(lines[kHoursLine], kHourNames), ParseLine(lines[kSeasonsLine], kSeasonNames)};
}

String AtlasPageTimes::ToString() const {
  // Names come out in table order, so "winter,spring" is written back as "spring,winter".
  return Concat(LineOf(hours, kHourNames), u"\n", LineOf(seasons, kSeasonNames));
}

}  // namespace velmo
