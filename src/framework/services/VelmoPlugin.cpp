#include "framework/services/VelmoPlugin.h"

#include "framework/base/EngineUtil.h"
#include "framework/base/JCalendar.h"
#include "framework/base/JavaPlugin.h"
#include "framework/base/Log.h"
#include "framework/services/AdMobPlugin.h"
#include "framework/services/Bridge.h"
#include "framework/services/WindowPanels.h"

namespace velmo {
namespace {

using namespace bridge;

String Logged(const String& name, String answer) {
  if (Config::PRINT) Log::Info(Concat(name, u'[', answer.IsNull() ? u" (null) " : answer, u']'));
  return answer;
}

}  // namespace

const std::array<String, 7> VelmoPlugin::REGION_NAMES = {u"jp", u"us", u"eu", u"asia", u"hk", u"ko", u"tw"};

void VelmoPlugin::Init(int language, bool log) {
  ForgetDevice();
  JavaPlugin::Init();
  AdMobPlugin::Init();
  Tell([&](Plugin& plugin) {
    plugin.Init(language, log);
    try {
      plugin.SetClockReceiverEnable(Config::CLOCK_RECEIVER_ENABLE);
    } catch (const std::exception& error) {
      Log::Info(error);
    }
  });
  SetParam(u"ENGINE_VERSION", EngineUtil::kEngineVersion);
}

void VelmoPlugin::Finish() {
  Tell([](Plugin& plugin) {
    WindowPanels::GetInstance().CloseAll();
    plugin.Finish();
  });
}

void VelmoPlugin::SetParam(const String& key, const String& value) {
  if (!Config::ENGINE_EDITOR) Call([&](Plugin& plugin) { plugin.SetParam(key.ToUtf8(), value.ToUtf8()); });
}

String VelmoPlugin::GetParam(const String& key) {
  if (Config::ENGINE_EDITOR) return u"";
  return FromPlugin(Call([&](Plugin& plugin) { return plugin.GetParam(key.ToUtf8()); }));
}

void VelmoPlugin::LogAndroidOnly(const String& text) {
  if (OnAndroid() && Config::PRINT) Log::Info(text);
}

String VelmoPlugin::GetDT(const String& format) {
  return Logged(u"GetDT", JCalendar::GetInstance()->GetString(format));
}

String VelmoPlugin::GetPF() { return Logged(u"GetPF", u"android"); }

String VelmoPlugin::GetPFUID() { return Logged(u"GetPFUID", nullptr); }

void VelmoPlugin::AchievementResetAll() {
  // There is no games service to carry it out.
  Log::Info(u"AchievementResetAll failed");
  Log::Info(u"[AchievementResetAll]End");
}

}  // namespace velmo
