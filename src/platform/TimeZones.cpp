#include "platform/TimeZones.h"

#include <unicode/strenum.h>
#include <unicode/timezone.h>

#include "platform/Replaceable.h"

namespace velmo {
namespace {

using Slot = Replaceable<TimeZones, TimeZones>;

struct Offsets {
  int32_t raw = 0;
  int32_t daylight = 0;
};

std::u16string ToStandard(const icu::UnicodeString& text) {
  return {text.getBuffer(), static_cast<size_t>(text.length())};
}

// Takes ownership of a zone, and drops the placeholder that stands for an unknown one.
std::unique_ptr<icu::TimeZone> Known(icu::TimeZone* created) {
  std::unique_ptr<icu::TimeZone> zone(created);
  // ICU answers an unrecognized id with a zone that behaves like GMT, not with null, so without
  // this test a misspelt id would pass for a real zone at offset 0.
  if (zone && *zone == icu::TimeZone::getUnknown()) zone.reset();
  return zone;
}

std::unique_ptr<icu::TimeZone> Open(const std::u16string& id) {
  return Known(icu::TimeZone::createTimeZone(icu::UnicodeString(id.data(), static_cast<int32_t>(id.size()))));
}

std::optional<Offsets> OffsetsAt(const std::u16string& id, int64_t utcMillis) {
  const auto zone = Open(id);
  if (!zone) return std::nullopt;
  Offsets offsets;
  UErrorCode status = U_ZERO_ERROR;
  // The false says that the instant is in UTC and not in the zone's local time.
  zone->getOffset(static_cast<UDate>(utcMillis), false, offsets.raw, offsets.daylight, status);
  if (U_FAILURE(status)) return std::nullopt;
  return offsets;
}

}  // namespace

TimeZones& TimeZones::Current() { return Slot::Current(); }

void TimeZones::Install(std::unique_ptr<TimeZones> zones) { Slot::Install(std::move(zones)); }

std::optional<std::u16string> TimeZones::DefaultId() const {
  const auto zone = Known(icu::TimeZone::createDefault());
  if (!zone) return std::nullopt;
  icu::UnicodeString id;
  return ToStandard(zone->getID(id));
}

std::optional<int> TimeZones::RawOffset(const std::u16string& id) const {
  const auto zone = Open(id);
  return zone ? std::optional(zone->getRawOffset()) : std::nullopt;
}

std::optional<int> TimeZones::RawOffsetAt(const std::u16string& id, int64_t utcMillis) const {
  const auto offsets = OffsetsAt(id, utcMillis);
  return offsets ? std::optional(offsets->raw) : std::nullopt;
}

int TimeZones::LocalOffsetAt(int64_t utcMillis) const {
  // Without a default id this reckons in UTC, and when the lookup fails both parts are 0. For
  // Asia/Tokyo today the sum is 32400000 + 0.
  const Offsets offsets = OffsetsAt(DefaultId().value_or(u"UTC"), utcMillis).value_or(Offsets());
  return offsets.raw + offsets.daylight;
}

std::vector<std::u16string> TimeZones::AllIds() const {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::StringEnumeration> names(icu::TimeZone::createEnumeration(status));
  std::vector<std::u16string> ids;
  // Checked before the loop, as the enumeration may be null after a failure.
  if (U_FAILURE(status)) return ids;
  while (const icu::UnicodeString* id = names->snext(status)) ids.push_back(ToStandard(*id));
  return ids;
}

}  // namespace velmo
