#include "framework/services/NotifyManager.h"

#include "framework/app/IApplication.h"
#include "framework/base/JLocale.h"
#include "framework/base/JThread.h"
#include "framework/base/Log.h"
#include "framework/base/Regex.h"
#include "framework/base/URLEncoder.h"
#include "framework/data/Config.h"
#include "framework/data/EnginePrefs.h"
#include "framework/data/StringUtil.h"
#include "framework/services/Http.h"
#include "framework/services/VelmoBase.h"
#include "framework/services/VelmoPlugin.h"
#include "framework/text/Language.h"

namespace velmo {
namespace {

constexpr String NOTIFY_DATA_PREFS = u"_notification_data";
constexpr String kPushTokenPrefs = u"@GCM_ID";
constexpr int kLocalLevel = 0, kPushLevel = 1;

// A level token of the caller's own, at the start of the field or after white space.
bool HasLevel(const String& customField) {
  static const Regex kLevelToken(u"(^|\\s)@level\\s");
  return kLevelToken.IsMatch(customField);
}

String WithLevel(const String& customField, int level) {
  return HasLevel(customField) ? customField : Concat(u"@level ", level, u" ", customField);
}

String MultilineField(int id, const String& customField) { return Concat(u"@id ", id, u" @multiline on ", customField); }

void RegisterPushToken() {
  const String token = VelmoPlugin::GetGCMRegistrationId();
  if (token.IsNullOrEmpty()) return;
  const JLocale& locale = JLocale::GetDefault();
  const String country = locale.GetCountry().IsEmpty() ? Language::GetLanguageCode() : locale.GetCountry();
  const String lang = locale.GetLanguage().IsEmpty() ? Language::GetLanguageCode() : locale.GetLanguage();
  const bool postMark = Config::POST_MARK;
  const ScopeGuard restoreMark([postMark] { Config::POST_MARK = postMark; });
  try {
    const auto value = [](const String& text) { return URLEncoder::Encode(text, u"UTF-8"); };
    const String body = Concat(u"fcm=", value(token), u"&adid=", value(IApplication::GetCurrentApp().GetAdvertisingId()),
                               u"&country=", value(country), u"&pkg=", value(IApplication::GetPackageName()), u"&pid=",
                               value(Concat(Config::PID)), u"&lang=", value(lang));
    Config::POST_MARK = false;
    Http::Connect(Config::VELMO_NOTIFICATION_SERVER + u"notification.php", Bytes::From(body.ToUtf8()), false);
    EnginePrefs::SetString(kPushTokenPrefs, token);
    EnginePrefs::Save();
  } catch (const Exception& error) {
    Log::Info(error);
  }
}

bool IsPlaying() {
  const VelmoBase* service = VelmoBase::TryGetInstance();
  return service && service->GetGameState();
}

}  // namespace

NotifyManager::NotifyManager()
    : values_(
          List<String>::From(StringUtil::Split(EnginePrefs::GetString(NOTIFY_DATA_PREFS), u"\n", false, true, false))),
      filterLevel_(static_cast<FilterLevel>(VelmoPlugin::GetNotificationFilter())) {
  instance_ = this;
}

NotifyManager::~NotifyManager() {
  if (instance_ == this) instance_ = nullptr;
}

void NotifyManager::DoNotify() {
  if (!IsPlaying()) return;
  VelmoPlugin::CancelNotifications(false, true);
  OnNotify();
}

void NotifyManager::DoCancel() { VelmoPlugin::CancelNotifications(true, IsPlaying()); }

void NotifyManager::SendString(int id, int64_t delay, const String& text, String customField) {
  customField = WithLevel(customField, kLocalLevel);
  VelmoPlugin::SendNotification(delay, text, Concat(u"@id ", id, u" ", customField));
}

void NotifyManager::SendText(int id, int64_t delay, const String& text, const String& customField) {
  SendString(0, delay, text, MultilineField(id, customField));
}

void NotifyManager::SendPushString(int id, const String& friendId, const String& text, String customField) {
  customField = WithLevel(customField, kPushLevel);
  VelmoBase* service = VelmoBase::TryGetInstance();
  if (!service) return;
  const String message = Concat(u"@id ", id, u"@text ", text, u" ", customField);
  service->ConnectNotificationSend(friendId, message, id == -1 ? String() : Concat(id));
}

void NotifyManager::SendPushText(int id, const String& friendId, const String& text, const String& customField) {
  SendPushString(kPushId, friendId, text, MultilineField(id, customField));
}

void NotifyManager::UpdateValues() {
  if (!VelmoBase::TryGetInstance()) return;
  try {
    const Array<String> arrived = VelmoPlugin::GetNotificationData();
    if (arrived.IsNullOrEmpty()) return;
    values_.AddRange(arrived);
    SaveValues();
    VelmoPlugin::RemoveNotificationData();
    OnReceiveValue();
  } catch (const Exception& error) {
    Log::Info(error);
  }
}

void NotifyManager::RemoveValues(const Array<int>& indicies) {
  // Highest first, so the rest keep their places and their order.
  for (int i = values_.Count() - 1; i >= 0; --i) {
    if (indicies.Contains(i)) values_.RemoveAt(i);
  }
  SaveValues();
}

void NotifyManager::ClearValues() {
  values_.Clear();
  SaveValues();
}

void NotifyManager::SetFilterLevel(FilterLevel level) {
  filterLevel_ = level;
  VelmoPlugin::SetNotificationFilter(Ordinal(level));
}

void NotifyManager::SaveValues() const {
  try {
    EnginePrefs::SetString(NOTIFY_DATA_PREFS, String::Join(u"\n", values_));
  } catch (const Exception& error) {
    Log::Info(error);
  }
}

void NotifyManager::RegistFcmToken() { New<JThread>(RegisterPushToken)->Start(); }

}  // namespace velmo
