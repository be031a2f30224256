#pragma once

#include <atomic>
#include <mutex>

#include "framework/base/Vocabulary.h"

namespace velmo {

// Makes one blocking request at a time and remembers how the last one failed. The error members and Interrupt may be
// used from any thread.
class HttpObject : public Object {
 public:
  static constexpr int HTTP_OK = 0;
  static constexpr int HTTP_NOMYMENU = -1;
  static constexpr int HTTP_NG = -98;  // A failure with no code of its own.
  static constexpr int HTTP_PERMISSION = -99;

  // With `retryEnable`, the player is asked whether to try again when the network fails.
  explicit HttpObject(bool retryEnable) : IsRetryEnable(retryEnable) {}

  // A GET when `send` is null, else a POST. With `check` the reply must begin with "OK"; with `split` the rest is a row
  // of parts that each begin with their length.
  Array<Bytes> Connect(const String& url, const Bytes& send, bool check, bool split);
  Bytes Connect(const String& url, const Bytes& send, bool check) { return Connect(url, send, check, false)[0]; }
  void Interrupt();
  bool IsConnect() const { return connecting_; }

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

  bool IsRetryEnable;

 private:
  struct Failure {
    int code = HTTP_OK;
    String text, reply, url;
  };

  Array<Bytes> _connect(String url, const Bytes& send, bool check, bool split);
  std::string Transfer(const String& url, const Bytes& send);
  std::string_view CheckHeader(std::string_view reply);
  Failure LastFailure() const;

  mutable std::mutex failureLock_;
  Failure failure_;
  bool askRetry_ = false;
  std::atomic<bool> connecting_ = false;
  std::atomic<bool> interrupted_ = false;
};

}  // namespace velmo
