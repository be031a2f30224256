#include "framework/app/Bundle.h"
#include "framework/app/Canvas.h"
#include "framework/base/URLEncoder.h"
#include "framework/services/AsyncThread.h"
#include "framework/services/Bridge.h"
#include "framework/services/ListText.h"
#include "framework/services/LobiManager.h"
#include "framework/services/VelmoBase.h"
#include "framework/services/VelmoClub.h"
#include "framework/services/VelmoPlugin.h"

namespace velmo {
namespace {

using namespace bridge;

constexpr char16_t kAccountTable[] = u"club_user";

std::string OurIntent(const char* name) { return std::string("org.velmo.intent.") + name; }

String IntentText(Plugin::Text (Plugin::*part)()) {
  return VelmoPlugin::HasIntent() ? FromPlugin(Call(std::mem_fn(part))) : nullptr;
}

// In the form that Bundle reads.
String ResultText(const Array<Array<String>>& extras) {
  if (!extras) return u"";
  List<String> pairs;
  for (const Array<String>& extra : extras) {
    pairs.Add(Concat(extra[0], u" = \"", extra[1].Replace(u"\"", u"\\\""), u"\" "));
  }
  return String::Join(u" , ", pairs);
}

Bytes RequestCloudData(const String& mode, const Bytes& body) {
  const String account = VelmoPlugin::GetAccount();
  if (account.IsNull()) return nullptr;
  const String path = Concat(u"/android/gm904/cgi/user.php?mode=", mode, u"&userid=", URLEncoder::Encode(account));
  return VelmoBase::SConnect(Config::GetHost("service_dev"), path, body);
}

}  // namespace

// --- Other applications

bool VelmoPlugin::IsInstalledApplication(const String& packageName) {
  return Ask(false, [&](Plugin& plugin) { return plugin.IsInstalledApplication(packageName.ToUtf8()); });
}

String VelmoPlugin::InstalledApplicationList() {
  return FromPlugin(Ask(Plugin::Text(), std::mem_fn(&Plugin::InstalledApplicationList)));
}

bool VelmoPlugin::LaunchApplication(const String& pkg, const String& args, bool notInstalledMarket) {
  return Ask(false, [&](Plugin& plugin) {
    const bool launched = plugin.LaunchApplication(pkg.ToUtf8(), args.ToUtf8());
    if (!launched && notInstalledMarket) Canvas::OpenBrowser(u"market://details?id=" + pkg);
    return launched;
  });
}

void VelmoPlugin::ShowShareChooser(const String& text, const String& url, const String& imagePath) {
  Tell([&](Plugin& plugin) {
    Intent intent;
    intent.action = "android.intent.action.SEND";
    intent.type = imagePath.IsNullOrEmpty() ? "text/plain" : "image/png";
    const String message = url.IsNullOrEmpty() ? text : Concat(text, u'\t', url);
    if (!message.IsNullOrEmpty()) intent.extras["android.intent.extra.TEXT"] = message.ToUtf8();
    if (!imagePath.IsNullOrEmpty()) {
      intent.flags |= Intent::FLAG_GRANT_READ_URI_PERMISSION;
      intent.extras["android.intent.extra.STREAM"] =
          plugin.GetUriForFile(plugin.GetPackageName() + ".fileprovider", imagePath.ToUtf8());
    }
    plugin.StartChooser(intent);
  });
}

Array<String> VelmoPlugin::LaunchBonusFlow(const String& data, int requestCode) {
  constexpr int kInformation = 2;
  return Ask(Array<String>{u"-2", u"", nullptr}, [&](Plugin&) {
    const Array<String> answer = ListText::GetStrArray(AsyncThread::CallStatic(
        [&](Plugin& plugin) { return plugin.LaunchBonusFlowAsync(data.ToUtf8(), requestCode); }));
    if (answer[kInformation].IsNullOrEmpty()) answer[kInformation] = nullptr;
    return answer;
  });
}

// --- How this application was started

String VelmoPlugin::GetLaunchArguments() {
  return String::FromUtf8(Ask(std::string(), std::mem_fn(&Plugin::GetLaunchArguments)));
}

bool VelmoPlugin::HasIntent() { return !Config::ENGINE_EDITOR && Call(std::mem_fn(&Plugin::HasIntent)); }

String VelmoPlugin::GetIntentAction() { return IntentText(&Plugin::GetIntentAction); }

String VelmoPlugin::GetIntentPackage() { return IntentText(&Plugin::GetIntentPackage); }

String VelmoPlugin::GetIntentScheme() { return IntentText(&Plugin::GetIntentScheme); }

Ref<Bundle> VelmoPlugin::GetIntentExtras() {
  return HasIntent() ? New<Bundle>(String::FromUtf8(Call(std::mem_fn(&Plugin::GetIntentExtras)))) : nullptr;
}

void VelmoPlugin::setEmptyIntent() {
  if (!Config::ENGINE_EDITOR) Call(std::mem_fn(&Plugin::SetEmptyIntent));
}

void VelmoPlugin::SetResult(int resultCode, const Array<Array<String>>& extras) {
  const String text = ResultText(extras);
  if (!Config::ENGINE_EDITOR) Call([&](Plugin& plugin) { plugin.SetResult(resultCode, text.ToUtf8()); });
}

// --- The companion application

bool VelmoPlugin::IsInstalledVelmoClub() { return IsInstalledApplication(VelmoClub::PACKAGE_NAME); }

bool VelmoPlugin::CloseVelmoClub() { return Ask(Config::ENGINE_EDITOR, std::mem_fn(&Plugin::CloseVelmoClub)); }

String VelmoPlugin::GetAccount() {
  if (!IsInstalledVelmoClub() || !ExistsSQL(kAccountTable, nullptr)) return nullptr;
  const Array<Record> rows = SelectSQL(kAccountTable, nullptr, nullptr);
  const AnyValue account = rows.IsNullOrEmpty() ? nullptr : rows[0].GetOrDefault(u"account");
  return account.Is<String>() ? account.To<String>() : nullptr;
}

Bytes VelmoPlugin::GetCloudData() {
  const Bytes reply = RequestCloudData(u"get_data", nullptr);
  return reply.IsNullOrEmpty() ? nullptr : reply;
}

void VelmoPlugin::SetCloudData(const Bytes& data) { RequestCloudData(u"set_data", data); }

std::optional<Intent> VelmoPlugin::CreateLobiIntent(const String& data, int type, int) {
  constexpr int kDataVersion = 100;
  if (!OnAndroid()) return std::nullopt;
  Intent intent;
  intent.action = type == LobiManager::TYPE_CHAT      ? OurIntent("LOBI_CHAT")
                  : type == LobiManager::TYPE_RANKING ? OurIntent("LOBI_RANKING")
                                                      : Intent::ACTION_MAIN;
  intent.package = String(VelmoClub::PACKAGE_NAME).ToUtf8();
  intent.className = String(VelmoClub::LOBI_CLASS_NAME).ToUtf8();
  intent.flags = Intent::FLAG_ACTIVITY_NEW_TASK | Intent::FLAG_ACTIVITY_CLEAR_TASK;
  intent.extras[OurIntent("LobiDataVersion")] = kDataVersion;
  intent.extras[OurIntent("LobiData")] = data.ToUtf8();
  return intent;
}

void VelmoPlugin::LaunchLobi(const String& data, int type, int number) {
  Call([&](Plugin& plugin) {
    if (const auto intent = CreateLobiIntent(data, type, number); intent && plugin.HasActivityFor(*intent)) {
      plugin.StartActivity(*intent);
    } else {
      Canvas::OpenBrowser(VelmoClub::SITE_URL());
    }
  });
}

}  // namespace velmo
