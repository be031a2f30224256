#pragma once

#include "framework/base/String.h"

namespace velmo {

/// The preference store, with every key under the running application's prefix. Usable from any thread.
class PlayerPrefs {
 public:
  PlayerPrefs() = delete;

  /// The key as it is stored.
  static String GetKey(const String& key);

  static bool HasKey(const String& key);
  static int GetInt(const String& key, int defaultValue = 0);
  static void SetInt(const String& key, int value);
  static String GetString(const String& key, const String& defaultValue = u"");
  static void SetString(const String& key, const String& value);
  static void DeleteKey(const String& key);
  /// Writes the changes to disk.
  static void Save();
};

}  // namespace velmo
