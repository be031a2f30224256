/*
 * Forwards each call to the platform's current preference store, converting keys and text to UTF-8
 * on the way in and text back on the way out.
 */
#include "framework/data/EnginePrefs.h"

#include "framework/base/Exception.h"
#include "platform/Preferences.h"

namespace velmo {
namespace {

template <class Action>
auto WithStore(Action action) {
  // The store is asked for inside the wrapped action, so a failure to get it takes the same path
  // through CallPlatform as a failed read or write.
  return CallPlatform<IOException>([&] { return action(Preferences::Current()); });
}

}  // namespace

bool EnginePrefs::HasKey(const String& key) {
  return WithStore([&](Preferences& store) { return store.HasKey(key.ToUtf8()); });
}

int EnginePrefs::GetInt(const String& key, int defaultValue) {
  return WithStore([&](Preferences& store) { return store.GetInt(key.ToUtf8(), defaultValue); });
}

void EnginePrefs::SetInt(const String& key, int value) {
  WithStore([&](Preferences& store) { store.SetInt(key.ToUtf8(), value); });
}

String EnginePrefs::GetString(const String& key) {
  return WithStore([&](Preferences& store) { return String::FromUtf8(store.GetString(key.ToUtf8())); });
}

void EnginePrefs::SetString(const String& key, const String& value) {
  WithStore([&](Preferences& store) { store.SetString(key.ToUtf8(), value.ToUtf8()); });
}

// The setters do not call this, so a caller that needs its changes on disk must.
void EnginePrefs::Save() {
  WithStore([](Preferences& store) { store.Save(); });
}

}  // namespace velmo
