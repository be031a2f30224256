#pragma once

#include <thread>
#include <utility>

#include "framework/services/HttpObject.h"

namespace velmo {

// The transport of the web services. Each calling thread gets an HttpObject of its own. A thread that has made no
// request, as a screen's has not, reads the errors of the request that finished last.
class Http {
 public:
  static constexpr int HTTP_OK = HttpObject::HTTP_OK;
  static constexpr int HTTP_NOMYMENU = HttpObject::HTTP_NOMYMENU;
  static constexpr int HTTP_NG = HttpObject::HTTP_NG;
  static constexpr int HTTP_PERMISSION = HttpObject::HTTP_PERMISSION;
  // No more entries are kept, unless every one of them is requesting.
  static constexpr int kMostThreads = 20;

  // The entry of one requesting thread.
  struct HttpThread {
    std::thread::id thread;
    Ref<HttpObject> http;
    bool connect = false;  // A request of this entry is running.
  };

  static inline std::atomic<bool> IsRetryEnable = false;

  // These block, and throw when the request fails. See HttpObject.
  static Array<Bytes> Connect(const String& url, const Bytes& send, bool check, bool split);
  static Bytes Connect(const String& url, const Bytes& send, bool check) { return Connect(url, send, check, false)[0]; }
  // Every running request, from any thread.
  static void Interrupt();

  // The entry whose errors the getters report; none before the first request.
  static std::optional<HttpThread> GetHttp();
  static int GetErrorCode();
  static String GetErrorText();
  static String GetErrorText2();
  static String GetErrorUrl();
  static int PopErrorCode();
  static String PopErrorText();
  static String PopErrorUrl();
  // How many threads have an entry.
  static int CountThreads();
  // Drops the entries of finished requests, so that the next game reads no failure of this one's.
  static void ForgetFinished();

  // Older hosts, each with the host that serves it over https, from the settings.
  static std::vector<std::pair<String, String>> HTTP_TO_HTTPS();
  // With Config::HTTPS, the secure form of an address.
  static String GetHttpsUrl(const String& url);

 private:
  // The calling thread's entry, first in the table, with a new HttpObject that is marked as requesting.
  static Ref<HttpObject> MakeHttp();
};

}  // namespace velmo
