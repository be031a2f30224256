/*
 * Answers locale, time zone and memory queries from the device when the configuration says there
 * is one, and from fixed or computed values otherwise. The decision is kept in two atomics shared
 * by the queries. Init makes it afresh, while the locale and zone queries make it on first use
 * through HasDevice.
 */
#include "framework/base/JavaPlugin.h"

#include <atomic>
#include <optional>

#include "framework/base/DateTime.h"
#include "framework/base/EngineUtil.h"
#include "framework/base/JLocale.h"
#include "framework/data/Config.h"
#include "framework/text/LanguageState.h"
#include "platform/Device.h"
#include "platform/Locale.h"
#include "platform/TimeZones.h"

namespace velmo {
namespace {

// The built-in table holds the offsets of 2013-01-01.
constexpr int64_t kTableEditionMillis = 1'356'998'400'000;
// 3 h 7 min, which is 11,220,000 ms.
constexpr int kRiyadhSolarOffset = 3 * DateTime::kMillisPerHour + 7 * DateTime::kMillisPerMinute;

std::atomic<bool> initialised = false;
std::atomic<bool> bound = false;

void DecideOnDevice() {
  // Stored before `initialised`, so a thread that sees the flag set also sees a decided `bound`.
  bound = Config::IsAndroidDevice();
  initialised = true;
}

bool HasDevice() {
  if (!initialised) DecideOnDevice();
  return bound;
}

// Reads `bound` without deciding: until Init or a locale or zone query has run, the memory queries
// answer from the managed heap.
std::optional<Device::Memory> DeviceMemory() { return bound ? Device::Current().HeapMemory() : std::nullopt; }

}  // namespace

void JavaPlugin::Init() {
  // Must come before the two resets, or another thread could resolve the locale again from the old
  // decision.
  DecideOnDevice();
  // The locale and the language that were resolved before came from the earlier decision, or from no device at all.
  JLocale::ForgetDefault();
  language_detail::ForgetResolvedLanguage();
}

Array<String> JavaPlugin::GetDefaultLocale() {
  const auto language = HasDevice() ? Locale::Current().Language() : std::nullopt;
  if (!language) return {u"ja", u"JP"};
  // A language without a country is paired with JP, so "en" alone gives {"en", "JP"}.
  return {String::FromUtf8(*language), String::FromUtf8(Locale::Current().Country().value_or("JP"))};
}

String JavaPlugin::GetDefaultTimeZone() {
  const auto id = HasDevice() ? TimeZones::Current().DefaultId() : std::nullopt;
  return String(id.value_or(u"Asia/Tokyo"));
}

int JavaPlugin::GetUtcOffset(const String& timezone) {
  const auto offset = HasDevice() ? TimeZones::Current().RawOffset(std::u16string(timezone.View())) : std::nullopt;
  // Without a device, or when it does not know the id, the built-in table answers.
  if (offset) return *offset;
  // Built once, at the first query that needs it; the initialisation of a local static is
  // thread-safe.
  static const Dictionary<String, int> utcOffsetTable = CreateUtcOffsetTable();
  return utcOffsetTable.GetOrDefault(timezone);
}

Dictionary<String, int> JavaPlugin::CreateUtcOffsetTable() {
  Dictionary<String, int> table;
  const TimeZones& zones = TimeZones::Current();
  for (const std::u16string& id : zones.AllIds()) {
    // Asking for a fixed instant keeps the table independent of today's date.
    table.Set(String(id), zones.RawOffsetAt(id, kTableEditionMillis).value_or(0));
  }
  // The tz database has dropped these since.
  for (const char* area : {"Asia", "Mideast"}) {
    for (const int year : {87, 88, 89}) table.Set(Concat(area, u"/Riyadh", year), kRiyadhSolarOffset);
  }
  return table;
}

int64_t JavaPlugin::FreeMemory() {
  const auto memory = DeviceMemory();
  return memory ? memory->free : EngineUtil::GetManagedHeapSize() - EngineUtil::GetManagedUsedSize();
}

int64_t JavaPlugin::TotalMemory() {
  const auto memory = DeviceMemory();
  return memory ? memory->total : EngineUtil::GetManagedHeapSize();
}

}  // namespace velmo
