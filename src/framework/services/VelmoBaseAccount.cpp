#include "framework/app/IApplication.h"
#include "framework/base/ByteArrayOutputStream.h"
#include "framework/base/ClockTime.h"
#include "framework/base/JInteger.h"
#include "framework/base/JLocale.h"
#include "framework/base/JLong.h"
#include "framework/base/JSystem.h"
#include "framework/base/Log.h"
#include "framework/data/StreamUtil.h"
#include "framework/data/StringUtil.h"
#include "framework/data/Config.h"
#include "framework/services/Http.h"
#include "framework/services/ServiceReply.h"
#include "framework/services/VelmoBase.h"

namespace velmo {
namespace {

constexpr int kClockPrecision = 10;

// The login reply's lines.
enum LoginLine { kLatestVersion, kServerTime, kUserId, kFriendId, kPackageId, kUnused, kArguments, kLeastLines = 5 };

int ArgumentNumber(const String& argument) {
  try {
    if (argument.StartsWith(u"0x")) return JInteger::ParseInt(argument.Substring(2), 16);
    return JInteger::ParseInt(argument);
  } catch (const Exception&) {
    return 0;
  }
}

int IndexOfCounter(const List<VelmoBase::AccessCount>& counters, const String& name) {
  return counters.FindIndex([&](const VelmoBase::AccessCount& counter) { return counter.name == name; });
}

String Country() { return JLocale::GetDefault().GetCountry(); }

}  // namespace

// --- The identity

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

void VelmoBase::SetNetUserId(const String& id) {
  const std::lock_guard lock(identityLock_);
  netUserId_ = id;
}

int VelmoBase::GetUserIdInt() const {
  const String id = GetUserId();
  return id.IsNullOrEmpty() ? -1 : JInteger::ParseInt(id);
}

int VelmoBase::GetFriendIdInt() const {
  const String id = GetFriendId();
  return id.IsNullOrEmpty() ? -1 : JInteger::ParseInt(id);
}

int VelmoBase::GetNetUserIdInt() const {
  const String id = GetNetUserId();
  return id.IsNullOrEmpty() ? -1 : JInteger::ParseInt(id);
}

int VelmoBase::GetArgumentsNum() const {
  const std::lock_guard lock(identityLock_);
  return arguments_.Count();
}

String VelmoBase::GetArgument(int index) const {
  const std::lock_guard lock(identityLock_);
  return index >= 0 && index < arguments_.Count() ? arguments_[index] : String(u"");
}

int VelmoBase::GetArgumentInt(int index) const {
  const std::lock_guard lock(identityLock_);
  return index >= 0 && index < argumentsInt_.Count() ? argumentsInt_[index] : 0;
}

String VelmoBase::Host() const {
  const std::lock_guard lock(identityLock_);
  return host_;
}

// --- The login

bool VelmoBase::ConnectLogin(bool enforce, bool retry) {
  const bool atLoginProcess = processNow_ >= 0 && processNow_ < processList_.Count() &&
                              processList_[processNow_].Name == u"login";
  const auto setLoginTask = [&](int task) {
    if (atLoginProcess) processList_[processNow_].TaskIndex = task;
  };
  if (!OfflineMode) {
    const bool retryBefore = Http::IsRetryEnable.exchange(Http::IsRetryEnable || retry);
    const ScopeGuard restore([&] { Http::IsRetryEnable = retryBefore; });
    Array<String> lines;
    try {
      lines = CgiLogin(GetUserId(), Country(), IApplication::GetPackageName(), u"0", nullptr);
    } catch (const Exception&) {
      const bool passOn = enforce || networkLevel_ == NETLEVEL_HIGH ||
                          (networkLevel_ == NETLEVEL_MIDDLE && !CheckNetwork());
      if (passOn) throw;
      return false;
    }
    SetSystemStartProgress(kLoginProgress);
    setLoginTask(1);
    ReadLogin(lines);
  }
  if (accountType_ == -1) accountType_ = ServiceReply::Debugging() ? 0 : 1;
  Save();
  login_ = true;
  if (!OfflineMode) Connect(nullptr, nullptr, false, true);
  SetSystemStartProgress(kLoggedInProgress);
  setLoginTask(2);
  return true;
}

void VelmoBase::ReadLogin(const Array<String>& lines) {
  if (!lines || lines.Length() < kLeastLines) throw IOException(u"short login reply");
  const int latest = JInteger::ParseInt(lines[kLatestVersion]);
  const int64_t serverTime = JLong::ParseLong(lines[kServerTime]);
  const int package = JInteger::ParseInt(lines[kPackageId]);
  {
    const std::lock_guard lock(identityLock_);
    userId_ = lines[kUserId];
    friendId_ = lines[kFriendId];
    if (lines.Length() > kArguments) {
      arguments_ = List<String>::From(lines[kArguments].Split(u','));
      argumentsInt_.Clear();
      for (const String& argument : arguments_) argumentsInt_.Add(ArgumentNumber(argument));
    }
  }
  latestVersion_ = latest;
  pkgId_ = package;
  ClockTime::SetTime(serverTime, kClockPrecision);
}

Array<String> VelmoBase::CgiLogin(const String& userid, const String& c, const String& pkg, const String& r,
                                  Bytes send) {
  if (OfflineMode) return nullptr;
  String cgi = Concat(u"login.php", MakeQuery(u"userid", userid), MakeQuery(u"c", c), MakeQuery(u"pkg", pkg),
                      MakeQuery(u"r", r));
  OnPreConnection(cgi, send);
  const Bytes reply = HttpConnect(MakeUrl(cgi, send), send, true);
  OnPostConnection(cgi, send, reply);
  return ServiceReply::Lines(reply);
}

bool VelmoBase::ConnectUser(const String& operation_mode, const String& other) {
  if (OfflineMode) return true;
  const int userId = GetUserIdInt();
  if (userId == -1) return false;
  Bytes body;
  try {
    ByteArrayOutputStream stream;
    StreamUtil::WriteInt(stream, userId);
    if (!other.IsNullOrEmpty()) StreamUtil::WriteString(stream, other);
    body = stream.ToByteArray();
  } catch (const Exception& error) {
    Log::Info(error);
    return false;
  }
  try {
    Connect(Concat(u"user_operation.php", MakeQuery(u"pkg", IApplication::GetPackageName()), MakeQuery(u"c", Country()),
                   MakeQuery(u"mode", operation_mode)),
            body, false, true);
  } catch (const Exception& error) {
    Log::Info(error);
    throw;
  }
  return true;
}

// --- Small requests

Array<String> VelmoBase::ConnectGift(const String& pw) {
  if (OfflineMode) return Array<String>::Empty();
  return ServiceReply::Lines(Connect(Concat(u"gift.php", MakeQuery(u"pw", pw))), true);
}

String VelmoBase::CgiTime() {
  if (OfflineMode) return Concat(JSystem::CurrentTimeMillis());
  return ServiceReply::Text(HttpConnect(MakeUrl(u"time.php"), nullptr, true));
}

void VelmoBase::ConnectTime() { ClockTime::SetTime(JLong::ParseLong(CgiTime().Trim()), kClockPrecision); }

String VelmoBase::CgiVersion() {
  if (OfflineMode) return u"100";
  return ServiceReply::Text(HttpConnect(MakeUrl(u"version.php"), nullptr, true));
}

void VelmoBase::ConnectVersion() { latestVersion_ = JInteger::ParseInt(CgiVersion().Trim()); }

Bytes VelmoBase::ConnectRegistScore(const String& m, const String& s, const String& r, const String& all) {
  if (OfflineMode) return nullptr;
  return Connect(Concat(u"regist_score.php", MakeQuery(u"m", m), MakeQuery(u"s", s), MakeQuery(u"r", r),
                        MakeQuery(u"all", all)));
}

Bytes VelmoBase::ConnectGetScore(const String& m) {
  if (OfflineMode) return nullptr;
  return Connect(Concat(u"get_score.php", MakeQuery(u"m", m)));
}

Bytes VelmoBase::ConnectRanking(const String& m, const String& r, const String& p) {
  if (OfflineMode) return nullptr;
  return Connect(Concat(u"ranking.php", MakeQuery(u"m", m), MakeQuery(u"r", r), MakeQuery(u"p", p)));
}

void VelmoBase::ConnectNotificationRegist(const String& gcmId) {
  if (OfflineMode) return;
  HttpConnect(MakeUrl(Concat(u"notification.php", MakeQuery(u"friendid", GetFriendId()), MakeQuery(u"mode", u"regist"),
                             MakeQuery(u"gcmid", gcmId))),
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
  if (save) ServiceReply::IgnoringFailure([&] { Save(); });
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
  if (counters.IsEmpty()) return;
  List<AccessCount> sent = std::exchange(counters, {});
  lock.unlock();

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

}  // namespace velmo
