/*
 * Keeps small values in the platform's preference store under prefixed keys. The accessors go
 * through WithEntry, which turns the key into its stored name with GetKey and runs the action on
 * the current store inside CallPlatform. Changes are written out by a separate call of Save.
 */
#include "framework/data/PlayerPrefs.h"

#include "framework/base/Exception.h"
#include "framework/data/Config.h"
#include "platform/Preferences.h"

namespace velmo {
namespace {

template <class Action>
auto WithEntry(const String& key, Action action) {
  return CallPlatform<IOException>([&] { return action(Preferences::Current(), PlayerPrefs::GetKey(key).ToUtf8()); });
}

}  // namespace

String PlayerPrefs::GetKey(const String& key) {
  // A root folder "a/b/" turns "k" into "a_b_k" and takes precedence over the "root_" prefix.
  if (!Config::ROOT_FOLDER.IsNullOrEmpty()) return Config::ROOT_FOLDER.Replace(u'/', u'_') + key;
  return Config::MULTIPLE_PACKAGE ? Concat(u"root_", key) : key;
}

bool PlayerPrefs::HasKey(const String& key) {
  return WithEntry(key, [](Preferences& store, const std::string& name) { return store.HasKey(name); });
}

int PlayerPrefs::GetInt(const String& key, int defaultValue) {
  return WithEntry(key, [&](Preferences& store, const std::string& name) { return store.GetInt(name, defaultValue); });
}

void PlayerPrefs::SetInt(const String& key, int value) {
  WithEntry(key, [&](Preferences& store, const std::string& name) { store.SetInt(name, value); });
}

String PlayerPrefs::GetString(const String& key, const String& defaultValue) {
  // A missing key gives back the default itself, with no trip through UTF-8.
  if (!HasKey(key)) return defaultValue;
  return WithEntry(key, [&](Preferences& store, const std::string& name) {
    return String::FromUtf8(store.GetString(name, defaultValue.ToUtf8()));
  });
}

void PlayerPrefs::SetString(const String& key, const String& value) {
  WithEntry(key, [&](Preferences& store, const std::string& name) { store.SetString(name, value.ToUtf8()); });
}

void PlayerPrefs::DeleteKey(const String& key) {
  WithEntry(key, [](Preferences& store, const std::string& name) { store.DeleteKey(name); });
}

// The system's error stays as the cause, for what it tells apart.
void PlayerPrefs::Save() {
  CallPlatform<IOException>([] {
    try {
      Preferences::Current().Save();
    } catch (const std::system_error& error) {
      // Runs before CallPlatform sees the error. The cause must be taken here, while the handler
      // is active; other exceptions go on to CallPlatform.
      throw IOException(String::FromUtf8(error.what()), std::current_exception());
    }
  });
}

}  // namespace velmo
