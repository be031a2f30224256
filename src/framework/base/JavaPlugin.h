#pragma once

#include <cstdint>

#include "framework/base/Array.h"
#include "framework/base/Dictionary.h"
#include "framework/base/String.h"

namespace velmo {

// The device's locale, time zone and memory, with fixed answers where there is no device. Usable from any thread.
class JavaPlugin {
 public:
  JavaPlugin() = delete;

  // Decides from the configuration whether there is a device to ask, and forgets the locale and the language resolved
  // before. The locale and zone queries decide on their own if nobody has called it.
  static void Init();

  // The language, then the country.
  static Array<String> GetDefaultLocale();
  static String GetDefaultTimeZone();
  // Milliseconds east of UTC without daylight saving; 0 for an unknown id.
  static int GetUtcOffset(const String& timezone);
  // In bytes.
  static int64_t FreeMemory();
  static int64_t TotalMemory();

 private:
  static Dictionary<String, int> CreateUtcOffsetTable();
};

}  // namespace velmo
