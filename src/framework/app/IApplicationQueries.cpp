/*
 * Answers questions about the device, the package, the launch line and the developer switches,
 * mostly by passing them on to the bridge or to PlayerPrefs. The launch line is split into
 * arguments and the result kept in launchArguments_. Server requests hand their answer back
 * through ret_.
 */
#include "framework/app/IApplication.h"
#include "framework/app/ServerRequest.h"
#include "framework/base/JSystem.h"
#include "framework/data/PlayerPrefs.h"
#include "framework/graphics/Velmolib.h"
#include "framework/services/VelmoPlugin.h"
#include "platform/Files.h"

namespace velmo {
namespace {

// Entries of the bridge's battery information.
constexpr int kBatteryStatus = 0;
constexpr int kBatteryLevel = 1;
// A value of the status entry, not a third index.
constexpr int kCharging = 2;

constexpr char16_t kIdeographicSpace = u'\u3000';

bool IsDeveloperSwitchOn(const String& key, const String& byDefault) {
  return PlayerPrefs::GetString(key, byDefault) == u"on";
}

}  // namespace

String IApplication::GetProperty(const String& key) {
  const bool asksModel = key == u"microedition.platform" || key == u"Platform";
  return asksModel && instance_ ? instance_->platform_ : JSystem::GetProperty(key);
}

// The bridge asks the device only once for these two.
bool IApplication::IsTablet() { return VelmoPlugin::IsTablet(); }

int IApplication::GetSystemBarHeight() { return VelmoPlugin::GetSystemBarHeight(); }

int IApplication::GetBattery() { return VelmoPlugin::GetBatteryInfo()[kBatteryLevel]; }

bool IApplication::IsBatteryCharging() { return VelmoPlugin::GetBatteryInfo()[kBatteryStatus] == kCharging; }

String IApplication::GetPackageName() { return VelmoPlugin::GetPackageName(); }

Array<String> IApplication::GetLaunchArguments() {
  if (!launchArguments_) launchArguments_ = SplitArguments(VelmoPlugin::GetLaunchArguments());
  return launchArguments_;
}

// Splits at plain and ideographic spaces outside quotes, and at each quote. The line a "b c" ""
// gives three arguments: a, b c and an empty one, because a closing quote keeps even blank text.
// With the closing quote missing, the rest of the line becomes one argument, unless it is blank.
Array<String> IApplication::SplitArguments(const String& line) {
  List<String> arguments;
  StringBuilder current;
  const auto finish = [&](bool evenIfBlank) {
    if (!evenIfBlank && current.ToString().Trim().IsEmpty()) return;
    arguments.Add(current.ToString());
    current.Clear();
  };
  bool quoted = false;
  for (const char16_t unit : line.View()) {
    if (unit == u'"') {
      finish(quoted);
      quoted = !quoted;
    } else if (!quoted && (unit == u' ' || unit == kIdeographicSpace)) {
      finish(false);
    } else {
      current.Append(unit);
    }
  }
  finish(false);
  return arguments.ToArray();
}

Ref<ResourceManager> IApplication::GetResource() { return Velmolib::resource; }

bool IApplication::IsPaintModeEnable() {
  if (!Config::ENGINE_EDITOR) return false;
  // Read once per run, so a changed switch takes effect only after a restart. In the editor the
  // other two switches are read at each call.
  static const bool enabled = IsDeveloperSwitchOn(u"DEVCMD_PAINTMODE", u"off");
  return enabled;
}

bool IApplication::IsMetaKeyEnable() { return !Config::ENGINE_EDITOR || IsDeveloperSwitchOn(u"DEVCMD_METAKEY", u"on"); }

bool IApplication::IsTimeSkipEnable() {
  return Config::ENGINE_EDITOR && IsDeveloperSwitchOn(u"DEVCMD_TIMESKIP", u"on");
}

Bytes IApplication::LoadBytes(const String& path) {
  const auto bytes = CallPlatform<IOException>([&] { return Files::Read(path.ToUtf8()); });
  if (!bytes) throw FileNotFoundException(path);
  return Bytes::From(*bytes);
}

Ref<ServerRequest> IApplication::DoProcOnSrv(const String& url, const Array<String>& keys) {
  // Cleared first, so that an earlier answer cannot be taken for this one. The callback holds a
  // bare `this`, so the application must outlive the request.
  ret_ = u"";
  return New<ServerRequest>(url, keys, [this](const String& answer) { ret_ = answer; });
}

}  // namespace velmo
