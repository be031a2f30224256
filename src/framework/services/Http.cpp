#include "framework/services/Http.h"

#include <thread>

#include "framework/app/IApplication.h"
#include "framework/services/VelmoPlugin.h"
#include "platform/Settings.h"

namespace velmo {
namespace {

using HttpThread = Http::HttpThread;

std::mutex tableLock;
List<HttpThread> table;  // Most recently used first.

int IndexOfCaller() {
  return table.FindIndex([](const HttpThread& entry) { return entry.thread == std::this_thread::get_id(); });
}

void PutCallerFirst(const Ref<HttpObject>& http, bool connect) {
  const std::lock_guard lock(tableLock);
  if (const int index = IndexOfCaller(); index >= 0) table.RemoveAt(index);
  table.Insert(0, {std::this_thread::get_id(), http, connect});
  for (int i = table.Count() - 1; i > 0 && table.Count() > Http::kMostThreads; --i) {
    if (!table[i].connect) table.RemoveAt(i);
  }
}

template <class Getter, class Value>
Value AskLast(Getter getter, Value none) {
  const std::optional<HttpThread> entry = Http::GetHttp();
  return entry ? std::invoke(getter, *entry->http) : none;
}

}  // namespace

Array<Bytes> Http::Connect(const String& url, const Bytes& send, bool check, bool split) {
  const Ref<HttpObject> http = New<HttpObject>(IsRetryEnable);
  PutCallerFirst(http, true);
  const ScopeGuard finished([&] { PutCallerFirst(http, false); });
  if (Config::DEBUG && IApplication::CheckUiThread()) {
    VelmoPlugin::ShowToast(Concat(u"UIスレッドで通信が行われました。\niOS版ではフリーズします。\n", url), 0);
  }
  return http->Connect(url, send, check, split);
}

void Http::Interrupt() {
  const std::lock_guard lock(tableLock);
  for (const HttpThread& entry : table) {
    if (entry.connect) entry.http->Interrupt();
  }
}

std::optional<HttpThread> Http::GetHttp() {
  const std::lock_guard lock(tableLock);
  if (table.IsEmpty()) return std::nullopt;
  int index = IndexOfCaller();
  if (index < 0) index = table.FindIndex([](const HttpThread& entry) { return !entry.connect; });
  return table[std::max(index, 0)];
}

int Http::GetErrorCode() { return AskLast(&HttpObject::GetErrorCode, HttpObject::HTTP_OK); }
String Http::GetErrorText() { return AskLast(&HttpObject::GetErrorText, String(u"")); }
String Http::GetErrorText2() { return AskLast(&HttpObject::GetErrorText2, String(u"")); }
String Http::GetErrorUrl() { return AskLast(&HttpObject::GetErrorUrl, String(u"")); }
int Http::PopErrorCode() { return AskLast(&HttpObject::PopErrorCode, HttpObject::HTTP_OK); }
String Http::PopErrorText() { return AskLast(&HttpObject::PopErrorText, String(u"")); }
String Http::PopErrorUrl() { return AskLast(&HttpObject::PopErrorUrl, String(u"")); }

String Http::GetHttpsUrl(const String& url) {
  if (!Config::HTTPS) return url;
  String secure = url;
  const std::vector<std::string> hosts = Settings::Current()->Texts("service.http_to_https");
  for (size_t i = 0; i + 1 < hosts.size(); i += 2) {
    secure = secure.Replace(String::FromUtf8(hosts[i]), String::FromUtf8(hosts[i + 1]));
  }
  return secure.Replace(u"http://", u"https://");
}

}  // namespace velmo
