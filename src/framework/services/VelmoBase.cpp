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

int IndexOfCounter(const List<VelmoBase::AccessCount>& counters, const String& name) {
  return counters.FindIndex([&](const VelmoBase::AccessCount& counter) { return counter.name == name; });
}

}  // namespace

// Stands in while the game has made no service object, and saves nothing.
class VelmoBase::VelmoDummy : public VelmoBase {
  void Save() override {}
  void SaveAll() override {}
  void OnSaveGameBegin() override {}
  void OnSaveGameEnd() override {}
};

VelmoBase& VelmoBase::GetInstance() {
  static const Ref<VelmoBase> dummy = New<VelmoDummy>();
  return instance_ ? *instance_ : *dummy;
}

VelmoBase::VelmoBase() = default;

VelmoBase::~VelmoBase() {
  if (instance_ == this) instance_ = nullptr;
}

void VelmoBase::SetGameState(bool playing) {
  if (isPlaying_.exchange(playing) == playing) return;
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
  return MakeUrl(this, appliVersion_, GetUserId(), Host(), cgi, send);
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
  if (online) service.Connected(cgi, send, split);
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

Bytes VelmoBase::HttpConnect(const String& url, const Bytes& send, bool check) {
  return HttpConnect(url, send, check, false)[0];
}

Ref<ConnectObject> VelmoBase::ReadyConnection() {
  const std::lock_guard lock(connectsLock_);
  connects_.Add(New<ConnectObject>(*this));
  return connects_.Last();
}

Ref<ConnectObject> VelmoBase::ConnectionOfCaller() const {
  const std::lock_guard lock(connectsLock_);
  return connects_.Find([](const Ref<ConnectObject>& c) { return c->thread == std::this_thread::get_id(); });
}

void ConnectObject::Dispose() {
  const Ref<ConnectObject> self(this);
  const std::lock_guard lock(base_.connectsLock_);
  base_.connects_.Remove(self);
}

void VelmoBase::Update() {}

void VelmoBase::Connected(const String&, const Bytes&, bool) {
  IgnoringFailure([&] {
    const NotifyManager* notifications = NotifyManager::TryGetInstance();
    const String token =
        notifications && notifications->IsPushEnable() ? VelmoPlugin::GetGCMRegistrationId() : String();
    if (token.IsNullOrEmpty() || token == gcmId_) return;
    const String query = MakeQuery(u"friendid", GetFriendId()) + MakeQuery(u"mode", u"regist") + MakeQuery(u"gcmid", token);
    HttpConnect(MakeUrl(Concat(u"notification.php", query)), nullptr, true);
    gcmId_ = token;
  });
  IgnoringFailure([&] { ConnectAccessCounter(); });
  IgnoringFailure([&] { ExecuteConnectTask(); });
}

// --- The account

String VelmoBase::GetUserId() const {
  const std::lock_guard lock(identityLock_);
  return userId_;
}

String VelmoBase::GetFriendId() const {
  const std::lock_guard lock(identityLock_);
  return friendId_;
}

String VelmoBase::GetNetUserId() const {
  const std::lock_guard lock(identityLock_);
  return netUserId_;
}

String VelmoBase::Host() const {
  const std::lock_guard lock(identityLock_);
  return host_;
}

int VelmoBase::GetUserIdInt() const { return CheckUserId() ? JInteger::ParseInt(GetUserId()) : -1; }

bool VelmoBase::ConnectLogin(bool enforce, bool retry) {
  if (!OfflineMode) {
    const bool retryBefore = Http::IsRetryEnable.exchange(Http::IsRetryEnable || retry);
    const ScopeGuard restore([&] { Http::IsRetryEnable = retryBefore; });
    const String cgi =
        Concat(u"login.php", MakeQuery(u"userid", GetUserId()), MakeQuery(u"c", JLocale::GetDefault().GetCountry()),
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
  if (!OfflineMode) Connected(nullptr, nullptr, false);
  return true;
}

void VelmoBase::ReadLogin(const Array<String>& lines) {
  const int64_t serverTime = JLong::ParseLong(lines[1]);
  pkgId_ = JInteger::ParseInt(lines[4]);
  latestVersion_ = JInteger::ParseInt(lines[0]);
  const std::lock_guard lock(identityLock_);
  userId_ = lines[2];
  friendId_ = lines[3];
  if (lines.Length() > 6) arguments_ = List<String>::From(StringUtil::Split(lines[6], u","));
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
  if (!CheckUserId()) return false;
  ByteArrayOutputStream body;
  StreamUtil::WriteInt(body, GetUserIdInt());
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

String VelmoBase::AccessCount::ToString() const { return Concat(name, value >= 0 ? "+" : "", value); }

void VelmoBase::AccessCounter(int type, const String& name, int64_t up, bool save) {
  {
    const std::lock_guard lock(countersLock_);
    List<AccessCount>& counters = type == ACCESSCOUNT_COMMON ? accessCounter_ : userCounter_;
    int index = IndexOfCounter(counters, name);
    if (index < 0) {
      counters.Add({name, 0});
      index = counters.Count() - 1;
    }
    counters[index].value += up;
  }
  if (save) IgnoringFailure([&] { Save(); });
}

List<VelmoBase::AccessCount> VelmoBase::GetAccessCounters(int type) const {
  const std::lock_guard lock(countersLock_);
  return type == ACCESSCOUNT_COMMON ? accessCounter_ : userCounter_;
}

void VelmoBase::ConnectAccessCounter() {
  if (!login_ || OfflineMode) return;
  SendCounters(ACCESSCOUNT_COMMON, u"counter.php", MakeQuery(u"pkg", IApplication::GetPackageName()));
  SendCounters(ACCESSCOUNT_USER, u"user_counter.php", u"");
}

void VelmoBase::SendCounters(int type, const String& cgi, const String& moreQuery) {
  std::unique_lock lock(countersLock_);
  List<AccessCount>& counters = type == ACCESSCOUNT_COMMON ? accessCounter_ : userCounter_;
  List<AccessCount> sent = std::exchange(counters, {});
  lock.unlock();
  if (sent.IsEmpty()) return;

  List<String> values;
  for (const AccessCount& counter : sent) values.Add(counter.ToString());
  try {
    HttpConnect(MakeUrl(Concat(cgi, MakeQuery(u"values", String::Join(u",", values)), moreQuery)), nullptr, true);
  } catch (const Exception& error) {
    if (Config::PRINT) Log::Info(error);
    // Counts made while the request ran are kept as well as the ones it failed to send.
    lock.lock();
    for (const AccessCount& fresh : counters) {
      const int index = IndexOfCounter(sent, fresh.name);
      index >= 0 ? void(sent[index].value += fresh.value) : sent.Add(fresh);
    }
    counters = std::move(sent);
    throw;
  }
  Save();
}

// --- Requests that can wait

void VelmoBase::ConnectAsync(const String& cgi, const Bytes& send, int count, int day) {
  constexpr int kMost = 100;
  VelmoBase& service = GetInstance();
  ConnectTask task{.url_ = service.MakeUrl(cgi, send),
                   .send_ = send ? send.Clone() : send,
                   .time_ = ClockTime::GetTime(),
                   .dayMax_ = std::min(day, kMost),
                   .countMax_ = std::min(count, kMost)};
  const std::lock_guard lock(service.tasksLock_);
  service.connectTaskList_.Add(std::move(task));
}

int VelmoBase::GetAsyncConnectNum() const {
  const std::lock_guard lock(tasksLock_);
  return connectTaskList_.Count();
}

List<VelmoBase::ConnectTask> VelmoBase::GetConnectTasks() const {
  const std::lock_guard lock(tasksLock_);
  return connectTaskList_;
}

void VelmoBase::ExecuteConnectTask() {
  if (!login_) return;
  const std::lock_guard running(ExecuteConnectTask_Lock);
  for (;;) {
    std::unique_lock lock(tasksLock_);
    if (connectTaskList_.IsEmpty()) return;
    ConnectTask task = connectTaskList_.TakeAt(0);
    lock.unlock();
    ++task.count_;
    const String url = task.url_.Contains(u"&userid=") ? task.url_ : Concat(task.url_, u"&userid=", GetUserId());
    try {
      HttpConnect(url, task.send_, true);
    } catch (const Exception&) {
      return KeepIfWorthRetrying(std::move(task));
    }
  }
}

// A task that the service turned away for maintenance is dropped without counting the try.
void VelmoBase::KeepIfWorthRetrying(ConnectTask task) {
  const Ref<ConnectObject> connection = ConnectionOfCaller();
  if ((connection ? connection->GetErrorCode() : Http::GetErrorCode()) == ErrorCode::ERROR_MAINTENANCE) return;
  const bool fresh = task.dayMax_ == -1 || (ClockTime::GetTime() - task.time_) / kMillisPerDay < task.dayMax_;
  const std::lock_guard lock(tasksLock_);
  if (fresh && (task.countMax_ == -1 || task.count_ < task.countMax_)) connectTaskList_.Add(std::move(task));
}

void VelmoBase::ExecuteAsyncConnects() {
  IgnoringFailure([] { GetInstance().ExecuteConnectTask(); });
}

}  // namespace velmo
