#include "framework/base/ClockTime.h"
#include "framework/data/Config.h"
#include "framework/services/ConnectObject.h"
#include "framework/services/Http.h"
#include "framework/services/NotifyManager.h"
#include "framework/services/ServiceReply.h"
#include "framework/services/VelmoBase.h"
#include "framework/services/VelmoPlugin.h"

namespace velmo {
namespace {

constexpr int64_t kMillisPerDay = 86'400'000;

}  // namespace


Array<Bytes> VelmoBase::Connect(const String& cgi, const Bytes& send, bool split, bool autoLogin) {
  VelmoBase& service = GetInstance();
  const bool online = autoLogin && !OfflineMode;
  if (online && !cgi.IsNull() && !service.login_) service.ConnectLogin(false, false);
  Array<Bytes> parts;
  if (!cgi.IsNull()) parts = service.HttpConnect(service.MakeUrl(cgi, send), send, true, split);
  if (online) service.Connected(cgi, send, split);
  return parts;
}

Bytes VelmoBase::Connect(const String& cgi, const Bytes& send) {
  return ServiceReply::First(Connect(cgi, send, false, true));
}

Array<Bytes> VelmoBase::HttpConnect(const String& url, const Bytes& send, bool check, bool split) {
  if (isStartConnectBatching) {
    if (Array<Bytes> stored = RegistConnectBatching(url, send, check, split)) return stored;
  }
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

void VelmoBase::Connected(const String&, const Bytes&, bool) {
  ServiceReply::IgnoringFailure([&] {
    const NotifyManager* notifications = NotifyManager::TryGetInstance();
    if (!notifications || !notifications->IsPushEnable()) return;
    const String token = VelmoPlugin::GetGCMRegistrationId();
    {
      const std::lock_guard lock(identityLock_);
      if (token.IsNullOrEmpty() || token == gcmId_) return;
    }
    ConnectNotificationRegist(token);
    const std::lock_guard lock(identityLock_);
    gcmId_ = token;
  });
  ServiceReply::IgnoringFailure([&] { ConnectAccessCounter(); });
  ServiceReply::IgnoringFailure([&] { ExecuteConnectTask(); });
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
  ServiceReply::IgnoringFailure([] { GetInstance().ExecuteConnectTask(); });
}

}  // namespace velmo
