#pragma once

#include <atomic>
#include <exception>
#include <memory>
#include <mutex>
#include <string_view>

#include "framework/base/Vocabulary.h"
#include "platform/HttpClient.h"

namespace velmo {

// Makes one blocking request at a time and remembers how the last one failed. The platform request is made, polled
// every 10 ms and completed on the main thread, and goes on by itself in between; it gives up after the time-out, 60 s
// unless set otherwise. The error members, Interrupt and the time-out may be used from any thread.
class HttpObject : public Object {
 public:
  static constexpr int HTTP_OK = 0;
  static constexpr int HTTP_NOMYMENU = -1;
  static constexpr int HTTP_NG = -98;  // A failure with no code of its own.
  static constexpr int HTTP_PERMISSION = -99;
  static constexpr int64_t kTimeoutMillis = 60'000;
  static constexpr int kPollMillis = 10;
  static constexpr int kRetryPauseMillis = 500;

  // With `retryEnable`, the player is asked whether to try again when the network fails.
  explicit HttpObject(bool retryEnable) : IsRetryEnable(retryEnable) {}

  // A GET when `send` is null, else a POST. With `check` the reply must begin with "OK"; with `split` the rest is a row
  // of parts that each begin with their length.
  Array<Bytes> Connect(const String& url, const Bytes& send, bool check, bool split);
  Bytes Connect(const String& url, const Bytes& send, bool check) { return Connect(url, send, check, false)[0]; }
  void Interrupt();
  bool IsConnect() const;

  int GetErrorCode() const { return LastFailure().code; }
  // For the player.
  String GetErrorText() const;
  // The whole reply of a refused request.
  String GetErrorText2() const { return LastFailure().reply; }
  String GetErrorUrl() const { return LastFailure().url; }
  // These also clear what they answer.
  int PopErrorCode();
  String PopErrorText();
  String PopErrorUrl();

  // Cuts what follows the header into parts, each after its 4-byte length; a length that overruns is an IOException.
  // Without `split` the whole is one part.
  static Array<Bytes> CutIntoParts(std::string_view data, bool split);

  std::atomic<bool> IsRetryEnable;

  // How long, on the game's clock, every request waits for its reply before it gives up; kTimeoutMillis by default.
  static int64_t TimeoutMillis() { return timeoutMillis_; }
  static void SetTimeoutMillis(int64_t millis) { timeoutMillis_ = millis; }

 private:
  struct Failure {
    int code = HTTP_OK;
    String text, reply, url;
  };

  Array<Bytes> _connect(String url, const Bytes& send, bool check, bool split);
  // The main-thread steps.
  void CreateRequest(const std::string& url, const Bytes& body);
  bool Poll(int64_t startMillis);
  Array<Bytes> Complete(bool check, bool split);
  void DisposeRequest();
  std::string_view CheckHeader(std::string_view reply);
  Failure LastFailure() const;

  mutable std::mutex failureLock_;
  Failure failure_;
  std::atomic<bool> askRetry_ = false;
  std::atomic<bool> interrupted_ = false;
  // Held only while a request is in flight; Interrupt may take it from another thread.
  mutable std::mutex requestLock_;
  std::shared_ptr<HttpClient::Transfer> request_;

  static inline std::atomic<int64_t> timeoutMillis_ = kTimeoutMillis;
};

}  // namespace velmo
