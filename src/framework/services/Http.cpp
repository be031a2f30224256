/*
 * Gives requesting threads an HttpObject through a table that tableLock guards, and answers
 * questions about errors from that table. Connect marks an entry as running, lets its object do
 * the blocking work without the lock, and puts the entry first again when it ends. The getters
 * copy an entry out and then ask its object, so they too hold the lock only for the lookup.
 */
#include "framework/services/Http.h"

#include "framework/app/IApplication.h"
#include "framework/services/VelmoPlugin.h"
#include "platform/Settings.h"

namespace velmo {
namespace {

using HttpThread = Http::HttpThread;

std::mutex tableLock;
List<HttpThread> table;  // Most recently used first.

// The caller must hold tableLock.
int IndexOfCaller() {
  return table.FindIndex([](const HttpThread& entry) { return entry.thread == std::this_thread::get_id(); });
}

template <class Getter, class Value>
Value AskLast(Getter getter, Value none) {
  const std::optional<HttpThread> entry = Http::GetHttp();
  return entry ? std::invoke(getter, *entry->http) : none;
}

}  // namespace

Ref<HttpObject> Http::MakeHttp() {
  const std::lock_guard lock(tableLock);
  int index = IndexOfCaller();
  if (index > 0) {
    table.Insert(0, table.TakeAt(index));
  } else if (index < 0) {
    table.Insert(0, {std::this_thread::get_id(), nullptr, false});
    if (table.Count() > kMostThreads) {
      const int idle = [] {
        for (int i = table.Count() - 1; i >= 0; --i) {
          if (!table[i].connect) return i;
        }
        return -1;
      }();
      if (idle >= 0) table.RemoveAt(idle);
    }
  }
  HttpThread& entry = table[0];
  // A new object for each request means that the errors of the thread's previous one are gone from
  // here on.
  entry.http = New<HttpObject>(IsRetryEnable);
  entry.connect = true;
  return entry.http;
}

Array<Bytes> Http::Connect(const String& url, const Bytes& send, bool check, bool split) {
  const Ref<HttpObject> http = MakeHttp();
  // Runs on a return and on a throw alike. The entry is looked up by its object, so one that has
  // been given another object since is left alone. Moving it to the front keeps idle entries in
  // order of finishing: if A starts before B but ends after it, A comes first.
  const ScopeGuard finished([&] {
    const std::lock_guard lock(tableLock);
    const int index = table.FindIndex([&](const HttpThread& entry) { return entry.http == http; });
    if (index < 0) return;
    HttpThread entry = table.TakeAt(index);
    entry.connect = false;
    table.Insert(0, std::move(entry));
  });
  if (Config::DEBUG && IApplication::CheckUiThread()) {
    VelmoPlugin::ShowToast(Concat(u"UIスレッドで通信が行われました。\niOS版ではフリーズします。\n", url), 0);
  }
  return http->Connect(url, send, check, split);
}

void Http::Interrupt() {
  const std::lock_guard lock(tableLock);
  // The objects take their own locks inside tableLock here, so HttpObject must not call into this
  // table while it holds one of them.
  for (const HttpThread& entry : table) {
    if (!entry.connect) continue;
    try {
      entry.http->Interrupt();
    } catch (const Exception&) {
      // The others are still interrupted.
    }
  }
}

std::optional<HttpThread> Http::GetHttp() {
  const std::lock_guard lock(tableLock);
  if (table.IsEmpty()) return std::nullopt;
  int index = IndexOfCaller();
  // The first idle entry is the one that finished last. When all are running the index stays -1,
  // and the front entry is used.
  if (index < 0) index = table.FindIndex([](const HttpThread& entry) { return !entry.connect; });
  return table[std::max(index, 0)];
}

int Http::CountThreads() {
  const std::lock_guard lock(tableLock);
  return table.Count();
}

void Http::ForgetFinished() {
  const std::lock_guard lock(tableLock);
  table.RemoveAll([](const HttpThread& entry) { return !entry.connect; });
}

int Http::GetErrorCode() { return AskLast(&HttpObject::GetErrorCode, HttpObject::HTTP_OK); }
String Http::GetErrorText() { return AskLast(&HttpObject::GetErrorText, String(u"")); }
String Http::GetErrorText2() { return AskLast(&HttpObject::GetErrorText2, String(u"")); }
String Http::GetErrorUrl() { return AskLast(&HttpObject::GetErrorUrl, String(u"")); }
int Http::PopErrorCode() { return AskLast(&HttpObject::PopErrorCode, HttpObject::HTTP_OK); }
String Http::PopErrorText() { return AskLast(&HttpObject::PopErrorText, String(u"")); }
String Http::PopErrorUrl() { return AskLast(&HttpObject::PopErrorUrl, String(u"")); }

std::vector<std::pair<String, String>> Http::HTTP_TO_HTTPS() {
  const std::vector<std::string> hosts = Settings::Current()->Texts("service.http_to_https");
  std::vector<std::pair<String, String>> pairs;
  // Texts are taken in twos, and an odd last one is ignored: five give two pairs.
  for (size_t i = 0; i + 1 < hosts.size(); i += 2) {
    pairs.emplace_back(String::FromUtf8(hosts[i]), String::FromUtf8(hosts[i + 1]));
  }
  return pairs;
}

String Http::GetHttpsUrl(const String& url) {
  if (!Config::HTTPS) return url;
  String secure = url;
  for (const auto& [older, newer] : HTTP_TO_HTTPS()) secure = secure.Replace(older, newer);
  return secure.Replace(u"http://", u"https://");
}

}  // namespace velmo
