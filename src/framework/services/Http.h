#pragma once

#include "framework/services/HttpObject.h"

namespace velmo {

// The transport of the web services. Each calling thread gets an HttpObject of its own. A thread that has made no
// request, as a screen's has not, reads the errors of the request that finished last.
class Http {
 public:
  static inline std::atomic<bool> IsRetryEnable = false;

  // These block, and throw when the request fails. See HttpObject.
  static Array<Bytes> Connect(const String& url, const Bytes& send, bool check, bool split);
  static Bytes Connect(const String& url, const Bytes& send, bool check) { return Connect(url, send, check, false)[0]; }
  // Every running request.
  static void Interrupt();

  // Null before the first request.
  static Ref<HttpObject> GetHttp();
  static int GetErrorCode();
  static String GetErrorText();
  static String GetErrorText2();
  static String GetErrorUrl();
  static int PopErrorCode();
  static String PopErrorText();
  static String PopErrorUrl();

  // With Config::HTTPS, the secure form of an address.
  static String GetHttpsUrl(const String& url);
};

}  // namespace velmo
