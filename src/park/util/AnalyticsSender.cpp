#include "park/util/AnalyticsSender.h"

#include <random>

#include "framework/app/IApplication.h"
#include "framework/base/ClockTime.h"
#include "framework/base/JRandom.h"
#include "framework/base/JThread.h"
#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/data/PlayerPrefs.h"
#include "framework/services/AnalyticsTracker.h"
#include "framework/services/Http.h"

namespace merrow {

namespace {

// Preferences are touched on the main thread only.
void WithPreferences(const String& failureText, const std::function<void()>& action) {
  try {
    IApplication::RunOnUiThread(action);
  } catch (const Exception& error) {
    Log::Info(failureText, error);
  }
}

bool IsUnreserved(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

}  // namespace

void AnalyticsSender::OnReceiveReferrer(const String& referrer) {
  const String text = referrer.IsNullOrEmpty() ? u"no_referrer" : referrer;
  New<JThread>([text] {
    if (!SendReferrer(text)) SaveInstallReferrer(text);
  })->Start();
}

bool AnalyticsSender::RetrySendInstallReferrer() {
  const String referrer = LoadInstallReferrer();
  if (referrer.IsNullOrEmpty()) return true;
  if (!SendReferrer(referrer)) return false;
  DeleteInstallReferrer();
  return true;
}

void AnalyticsSender::RetrySendInstallReferrerAsync(std::function<void(bool)> callback) {
  New<JThread>([callback = std::move(callback)] {
    const bool sent = RetrySendInstallReferrer();
    if (callback) callback(sent);
  })->Start();
}

bool AnalyticsSender::SendReferrer(const String& referrer) {
  if (referrer.IsNull()) Log::Info(u"AnalyticsSender.SendReferrer: referrer is null.");
  const String id = Config::GetSetting("analytics.referrer_tracking_id");
  if (id.IsEmpty()) return false;
  const String path = Concat(u"/", IApplication::GetPackageName(), u"/referrer/", referrer);
  return SendData(HitType::PageView, id, {MakeQuery(u"&dp", Encode(path))});
}

void AnalyticsSender::SaveInstallReferrer(const String& referrer) {
  WithPreferences(u"AnalyticsSender.SaveInstallReferrer: リファラの保存に失敗しました。", [&] {
    PlayerPrefs::SetString(INSTALL_REFERRER_KEY, referrer);
    PlayerPrefs::Save();
  });
}

String AnalyticsSender::LoadInstallReferrer() {
  String referrer;
  WithPreferences(u"AnalyticsSender.LoadInstallReferrer: リファラの読み込みに失敗しました。",
                  [&] { referrer = PlayerPrefs::GetString(INSTALL_REFERRER_KEY); });
  return referrer;
}

void AnalyticsSender::DeleteInstallReferrer() {
  WithPreferences(nullptr, [] {
    PlayerPrefs::DeleteKey(INSTALL_REFERRER_KEY);
    PlayerPrefs::Save();
  });
}

bool AnalyticsSender::SendData(HitType hitType, const String& id, const Array<String>& param) {
  if (Config::GetHost("analytics").IsEmpty()) return false;
  try {
    Http::Connect(MakeRequest(hitType, id, param), Bytes(), false);
    return true;
  } catch (const Exception& error) {
    Log::Info(u"AnalyticsSender.SendData: データの送信に失敗しました。", error);
    return false;
  }
}

String AnalyticsSender::MakeRequest(HitType hitType, const String& id, const Array<String>& param) {
  constexpr int kProtocolVersion = 1;
  const int cacheBuster = JRandom(ClockTime::GetTime()).NextInt();
  return Concat(Config::GetHost("analytics"), u"collect?", MakeQuery(u"&v", kProtocolVersion), MakeQuery(u"&tid", id),
                MakeQuery(u"&cid", MakeClientId()), MakeQuery(u"&t", HIT_TYPES[Ordinal(hitType)]),
                MakeQuery(u"&dl", Encode(Config::GetHost("android_portal"))), MakeQuery(u"&an", GetApplicationName()),
                param ? String::Join(u"", param) : String(), MakeQuery(u"&z", cacheBuster));
}

String AnalyticsSender::MakeQuery(const String& query, const String& param) {
  return param.IsNull() ? u"" : Concat(query, u"=", param);
}

String AnalyticsSender::Encode(const String& url) {
  constexpr char kHex[] = "0123456789ABCDEF";
  StringBuilder text;
  for (const char c : url.ToUtf8()) {
    if (IsUnreserved(c)) {
      text.Append(c);
    } else {
      text.Append(u'%').Append(kHex[c >> 4 & 15]).Append(kHex[c & 15]);
    }
  }
  return text.ToString();
}

String AnalyticsSender::MakeClientId() {
  // A version 4 UUID. It must differ between machines, so no seed decides it.
  std::random_device entropy;
  std::string id = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& c : id) {
    if (c == 'x') c = "0123456789abcdef"[entropy() % 16];
    if (c == 'y') c = "89ab"[entropy() % 4];
  }
  return String::FromUtf8(id);
}

String AnalyticsSender::GetApplicationName() {
  const String package = IApplication::GetPackageName();
  return package.Substring(package.LastIndexOf(u'.') + 1);
}

String analytics::AnalyticsTracker::PROPERTY_ID() { return Config::GetSetting("analytics.page_view_tracking_id"); }

void analytics::AnalyticsTracker::TrackPageViewId(bool packageName, const String& id, const Array<String>& p) {
  velmo::AnalyticsTracker::TrackPageView(packageName, id, {String::Join(u"/", p)});
}

}  // namespace merrow
