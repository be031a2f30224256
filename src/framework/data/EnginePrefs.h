#pragma once

#include "framework/base/String.h"

namespace velmo {

/// The engine's own preference store, whose keys carry no application prefix: the notification data, the push token and
/// the offer wall's balance live here. Usable from any thread.
class EnginePrefs {
 public:
  EnginePrefs() = delete;

  static bool HasKey(const String& key);
  static int GetInt(const String& key, int defaultValue = 0);
  static void SetInt(const String& key, int value);
  /// Empty for a missing key.
  static String GetString(const String& key);
  static void SetString(const String& key, const String& value);
  /// Writes the changes to disk.
  static void Save();
};

}  // namespace velmo
