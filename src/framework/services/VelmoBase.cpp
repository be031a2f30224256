#include "framework/services/VelmoBase.h"

#include "framework/app/IApplication.h"
#include "framework/base/ByteArrayOutputStream.h"
#include "framework/base/ClockTime.h"
#include "framework/base/JInteger.h"
#include "framework/base/JLocale.h"
#include "framework/base/JLong.h"
#include "framework/base/JSystem.h"
#include "framework/base/Log.h"
#include "framework/base/URLEncoder.h"
#include "framework/data/Base64.h"
#include "framework/data/Encrypter.h"
#include "framework/data/MD5.h"
#include "framework/data/StreamUtil.h"
#include "framework/data/StringUtil.h"
#include "framework/services/ConnectObject.h"
#include "framework/services/Http.h"
#include "framework/services/NotifyManager.h"
#include "framework/services/VelmoPlugin.h"
#include "framework/text/Language.h"
#include "platform/Settings.h"

namespace velmo {
namespace {

constexpr int kDefaultLogLevel = 222;
constexpr int kClockPrecision = 10;
constexpr int64_t kMillisPerDay = 86'400'000;

class VelmoDummy : public VelmoBase {
  void Save() override {}
  void SaveAll() override {}
};

Bytes Utf8(const String& text) { return Bytes::From(text.ToUtf8()); }

String TextOf(const Bytes& reply) {
  const String text = String::FromUtf8(std::string(reply.begin(), reply.end()));
  return text.StartsWith(u"\uFEFF") ? text.Substring(1) : text;
}

// Cuts the text at the first mark, and returns what followed it.
String CutOff(String& text, char16_t mark) {
  const int at = text.IndexOf(mark);
  if (at < 0) return u"";
  return std::exchange(text, text.Substring(0, at)).Substring(at + 1);
}

// "friend_get" for "friend/friend_get.php".
String CgiName(const String& cgi) {
  const int end = cgi.Contains(u".php") ? cgi.IndexOf(u".php") : cgi.IndexOf(u".cgi");
  if (end < 0) return cgi;
  const String path = cgi.Substring(0, end);
  return path.Substring(path.LastIndexOf(u'/') + 1);
}

bool NamesProductFolder(const String& cgi) {
  const int product = cgi.IndexOf(u"/gm");
  if (product < 0) return false;
  int end = product + 3;
  while (end < cgi.Length() && cgi[end] >= u'0' && cgi[end] <= u'9') ++end;
  return end > product + 3 && cgi.Substring(end).StartsWith(u"/cgi/");
}

String Scrambled(const String& query) {
  const Bytes bytes = Utf8(query);
  Encrypter::Encode(bytes, Bytes::From(Settings::Current()->Text("service.query_key")));
  const String text = Base64::Encode(bytes);
  return Concat(u"&_1=", URLEncoder::Encode(text), u"&_2=", MD5::GetValue(Utf8(text)));
}

template <class Step>
void IgnoringFailure(Step step) {
  try {
    step();
  } catch (const Exception& error) {
    Log::Info(error);
  }
}

}  // namespace

VelmoBase& VelmoBase::GetInstance() {
  static const Ref<VelmoBase> dummy = New<VelmoDummy>();
  return instance_ ? *instance_ : *dummy;
}

VelmoBase::VelmoBase() = default;

VelmoBase::~VelmoBase() {
  if (instance_ == this) instance_ = nullptr;
}

void VelmoBase::SetGameState(bool playing) {
  if (std::exchange(isPlaying_, playing) == playing) return;
  if (NotifyManager* notifications = NotifyManager::TryGetInstance()) {
    playing ? notifications->DoCancel() : notifications->DoNotify();
  }
}

// --- Addresses

String VelmoBase::MakeQuery(const String& query, const String& param) {
  if (param.IsNullOrEmpty()) return u"";
  return Concat(query.StartsWith(u"&") ? "" : "&", query, query.EndsWith(u"=") ? "" : "=",
                URLEncoder::Encode(param.Replace(u"\b", u"")));
}

String VelmoBase::MakeUrl(const String& cgi, const Bytes& send) {
  return MakeUrl(this, appliVersion_, userId_, host_, cgi, send);
}

String VelmoBase::MakeUrl(VelmoBase* service, int version, const String& userId, const String& host, String cgi,
                          const Bytes& send) {
  const bool absolute = cgi.StartsWith(u"http://") || cgi.StartsWith(u"https://");
  if (!absolute && host.IsNullOrEmpty()) throw IOException(u"no service host");
  const String name = CgiName(cgi), package = IApplication::GetPackageName();

  String query = Concat(u"&", CutOff(cgi, cgi.Contains(u'?') ? u'?' : u'&'));
  const std::pair<String, String> standard[] = {
      {u"pid", Concat(Config::PID)}, {u"ver", Concat(version)}, {u"userid", userId}, {u"pkg", package}};
  for (const auto& [key, value] : standard) {
    if (!query.Contains(Concat(u"&", key, u"="))) query += MakeQuery(key, value);
  }
  cgi = Concat(cgi, u"?", query.Replace(u"&&", u"&").Substring(1));

  String url = cgi;
  if (!absolute) {
    const bool phone =
        Config::APPLI_TYPE == Config::APPLITYPE_ANDROID || Config::APPLI_TYPE == Config::APPLITYPE_IPHONE;
    url =
        NamesProductFolder(cgi) ? host + cgi : Concat(host, phone ? "android" : "", u"/gm", Config::PID, u"/cgi/", cgi);
    if (service) url = service->Proc_changeUrl(url, cgi);
  }

  const String plain = CutOff(url, u'?');
  query = Concat(plain.IsEmpty() ? plain : Scrambled(plain), send ? Concat(u"&_3=", MD5::GetValue(send)) : String(),
                 u"&hl=", Language::Japanese() ? "ja" : "en", u"&log=",
                 service ? service->cgiLogLevel_.GetOrDefault(name, kDefaultLogLevel) : kDefaultLogLevel, u"&pkg=",
                 package);
  return Concat(url, u"?", query.Substring(1));
}

void VelmoBase::SetLogLevel(const String& cgi, int send, int recv, int query) {
  cgiLogLevel_.Set(cgi, (send == -1 ? 2 : send) * 100 + (recv == -1 ? 2 : recv) * 10 + (query == -1 ? 3 : query));
}

// --- Sending

Array<Bytes> VelmoBase::Connect(const String& cgi, const Bytes& send, bool split, bool autoLogin) {
  VelmoBase& service = GetInstance();
  const bool online = autoLogin && !OfflineMode;
  if (online && !service.login_) service.ConnectLogin(false, false);
  const Array<Bytes> parts = service.HttpConnect(service.MakeUrl(cgi, send), send, true, split);
  if (online) service.Connected();
  return parts;
}

Bytes VelmoBase::Connect(const String& cgi, const Bytes& send) { return Connect(cgi, send, false, true)[0]; }

Bytes VelmoBase::SConnect(const String& host, const String& cgi, const Bytes& send) {
  constexpr int kPlainVersion = 100;
  const String address = host.IsNullOrEmpty() || host.StartsWith(u"http") ? host : Concat(u"http://", host);
  return Http::Connect(MakeUrl(nullptr, kPlainVersion, u"", address, cgi, send), send, true);
}

Array<Bytes> VelmoBase::HttpConnect(const String& url, const Bytes& send, bool check, bool split) {
  const Ref<ConnectObject> connection = ConnectionOfCaller();
  return connection ? connection->Connect(url, send, check, split) : Http::Connect(url, send, check, split);
}

Ref<ConnectObject> VelmoBase::ReadyConnection() {
  const std::lock_guard lock(listsLock_);
  connects_.Add(New<ConnectObject>(*this));
  return connects_.Last();
}

Ref<ConnectObject> VelmoBase::ConnectionOfCaller() const {
  const std::lock_guard lock(listsLock_);
  return connects_.Find([](const Ref<ConnectObject>& c) { return c->thread == std::this_thread::get_id(); });
}

void ConnectObject::Dispose() {
  const Ref<ConnectObject> self(this);
  const std::lock_guard lock(base_.listsLock_);
  base_.connects_.Remove(self);
}

void VelmoBase::Connected() {
  IgnoringFailure([&] {
    const NotifyManager* notifications = NotifyManager::TryGetInstance();
    const String token =
        notifications && notifications->IsPushEnable() ? VelmoPlugin::GetGCMRegistrationId() : String();
    if (token.IsNullOrEmpty() || token == gcmId_) return;
    const String query = MakeQuery(u"friendid", friendId_) + MakeQuery(u"mode", u"regist") + MakeQuery(u"gcmid", token);
    HttpConnect(MakeUrl(Concat(u"notification.php", query)), nullptr, true);
    gcmId_ = token;
  });
  IgnoringFailure([&] { ConnectAccessCounter(); });
  IgnoringFailure([&] { ExecuteConnectTask(); });
}

// --- The account

bool VelmoBase::ConnectLogin(bool enforce, bool retry) {
  if (!OfflineMode) {
    const bool retryBefore = Http::IsRetryEnable.exchange(Http::IsRetryEnable || retry);
    const ScopeGuard restore([&] { Http::IsRetryEnable = retryBefore; });
    const String cgi =
        Concat(u"login.php", MakeQuery(u"userid", userId_), MakeQuery(u"c", JLocale::GetDefault().GetCountry()),
               MakeQuery(u"pkg", IApplication::GetPackageName()), MakeQuery(u"r", u"0"));
    Bytes reply;
    try {
      reply = HttpConnect(MakeUrl(cgi), nullptr, true);
    } catch (const Exception&) {
      if (enforce || networkLevel_ == NETLEVEL_HIGH) throw;
      return false;
    }
    ReadLogin(StringUtil::Split(TextOf(reply), u"\n"));
  }
  Save();
  login_ = true;
  if (!OfflineMode) Connected();
  return true;
}

void VelmoBase::ReadLogin(const Array<String>& lines) {
  const int64_t serverTime = JLong::ParseLong(lines[1]);
  pkgId_ = JInteger::ParseInt(lines[4]);
  latestVersion_ = JInteger::ParseInt(lines[0]);
  userId_ = lines[2];
  friendId_ = lines[3];
  if (lines.Length() > 6) arguments_ = StringUtil::Split(lines[6], u",");
  ClockTime::SetTime(serverTime, kClockPrecision);
}

void VelmoBase::ConnectTime() {
  const int64_t time = OfflineMode ? JSystem::CurrentTimeMillis()
                                   : JLong::ParseLong(TextOf(HttpConnect(MakeUrl(u"time.php"), nullptr, true)));
  ClockTime::SetTime(time, kClockPrecision);
}

Array<String> VelmoBase::ConnectGift(const String& pw) {
  if (OfflineMode) return Array<String>::Empty();
  return StringUtil::Split(TextOf(Connect(Concat(u"gift.php", MakeQuery(u"pw", pw)))), u"\n", true);
}

bool VelmoBase::ConnectUser(const String& operation_mode, const String& other) {
  if (OfflineMode) return true;
  if (userId_.IsNullOrEmpty()) return false;
  ByteArrayOutputStream body;
  StreamUtil::WriteInt(body, JInteger::ParseInt(userId_));
  if (!other.IsNullOrEmpty()) StreamUtil::WriteString(body, other);
  Connect(Concat(u"user_operation.php", MakeQuery(u"pkg", IApplication::GetPackageName()),
                 MakeQuery(u"c", JLocale::GetDefault().GetCountry()), MakeQuery(u"mode", operation_mode)),
          body.ToByteArray());
  return true;
}

// --- Push messages and the line-up

void VelmoBase::ConnectNotificationSend(const String& friendId, const String& text, const String& key) {
  if (OfflineMode) return;
  if (const NotifyManager* notify = NotifyManager::TryGetInstance(); notify && !notify->IsPushEnable()) {
    Log::Info(u"プッシュ通知が無効になっています。VelmoBase.SetPushNotification で有効にしてください。");
    return;
  }
  Connect(Concat(u"notification.php", MakeQuery(u"friendid", friendId_), MakeQuery(u"mode", u"send"),
                 MakeQuery(u"to_friendid", friendId), MakeQuery(u"key", key)),
          Utf8(text));
}

String VelmoBase::GetCommonServer() {
  return Config::DEBUG ? Config::GetHost("common_dev") : Config::GetHost("common");
}

Array<Bytes> VelmoBase::ConnectLineupList(const String& time) {
  if (!IsUpdateLineup) return nullptr;
  const Array<Bytes> parts =
      Connect(Concat(GetCommonServer(), u"com/cgi/lineup.php?", MakeQuery(u"mode", u"list").Substring(1),
                     MakeQuery(u"time", time)),
              nullptr, true, false);
  return parts.IsNullOrEmpty() ? nullptr : parts;
}

Array<Bytes> VelmoBase::ConnectLineupImage(const String& files) {
  return Connect(Concat(GetCommonServer(), u"com/cgi/lineup.php?", MakeQuery(u"mode", u"img").Substring(1),
                        MakeQuery(u"files", files)),
                 nullptr, true, false);
}

// --- Counters

void VelmoBase::AccessCounter(int type, const String& name, int64_t up, bool save) {
  {
    const std::lock_guard lock(listsLock_);
    (type == ACCESSCOUNT_COMMON ? accessCounter_ : userCounter_).GetOrAdd(name) += up;
  }
  if (save) IgnoringFailure([&] { Save(); });
}

void VelmoBase::ConnectAccessCounter() {
  if (!login_ || OfflineMode) return;
  SendCounters(accessCounter_, u"counter.php", MakeQuery(u"pkg", IApplication::GetPackageName()));
  SendCounters(userCounter_, u"user_counter.php", u"");
}

void VelmoBase::SendCounters(Counters& counters, const String& cgi, const String& moreQuery) {
  std::unique_lock lock(listsLock_);
  Counters sent = std::exchange(counters, {});
  lock.unlock();
  if (sent.IsEmpty()) return;

  List<String> values;
  for (const auto& [name, value] : sent) values.Add(Concat(name, value >= 0 ? "+" : "", value));
  try {
    HttpConnect(MakeUrl(Concat(cgi, MakeQuery(u"values", String::Join(u",", values)), moreQuery)), nullptr, true);
  } catch (const Exception&) {
    // What was counted meanwhile is kept as well.
    lock.lock();
    for (const auto& [name, value] : counters) sent.GetOrAdd(name) += value;
    counters = std::move(sent);
    throw;
  }
  Save();
}

// --- Requests that can wait

void VelmoBase::ConnectAsync(const String& cgi, const Bytes& send, int count, int day) {
  constexpr int kMost = 100;
  VelmoBase& service = GetInstance();
  ConnectTask task{service.MakeUrl(cgi, send), send ? send.Clone() : send, ClockTime::GetTime(), std::min(count, kMost),
                   std::min(day, kMost)};
  const std::lock_guard lock(service.listsLock_);
  service.connectTaskList_.Add(std::move(task));
}

int VelmoBase::GetAsyncConnectNum() const {
  const std::lock_guard lock(listsLock_);
  return connectTaskList_.Count();
}

void VelmoBase::ExecuteConnectTask() {
  if (!login_) return;
  const std::lock_guard running(taskRunLock_);
  while (GetAsyncConnectNum() > 0) {
    std::unique_lock lock(listsLock_);
    ConnectTask task = connectTaskList_.TakeAt(0);
    lock.unlock();
    ++task.count;
    try {
      HttpConnect(task.url.Contains(u"&userid=") ? task.url : Concat(task.url, u"&userid=", userId_), task.body, true);
    } catch (const Exception&) {
      return KeepIfWorthRetrying(task);
    }
  }
}

void VelmoBase::KeepIfWorthRetrying(const ConnectTask& task) {
  const Ref<ConnectObject> connection = ConnectionOfCaller();
  if ((connection ? connection->GetErrorCode() : Http::GetErrorCode()) == ERROR_MAINTENANCE) return;
  const bool fresh = task.dayMax == -1 || (ClockTime::GetTime() - task.time) / kMillisPerDay < task.dayMax;
  const std::lock_guard lock(listsLock_);
  if (fresh && (task.countMax == -1 || task.count < task.countMax)) connectTaskList_.Add(task);
}

void VelmoBase::ExecuteAsyncConnects() {
  IgnoringFailure([] { GetInstance().ExecuteConnectTask(); });
}

}  // namespace velmo
