#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "framework/base/Vocabulary.h"

namespace velmo {

// A form post that runs beside the frames. IApplication::DoProcOnSrv starts one.
class ServerRequest : public Object {
 public:
  static constexpr float TIMEOUT_SEC = 10;

  // `onAnswer` is called from Step, and only for a post that succeeded in time.
  ServerRequest(String url, Array<String> keys, std::function<void(const String&)> onAnswer);

  // Once a frame, on the main thread. False once the request is over.
  bool Step();

 protected:
  void Construct() override;

 private:
  void Post();
  bool CheckTimeOut() const;

  const String url_;
  const Array<String> keys_;
  std::function<void(const String&)> onAnswer_;
  int64_t startNanos_;
  // Null after a failure. It belongs to the worker until `done_` is set.
  String answer_;
  std::atomic<bool> done_ = false;
  bool over_ = false;
};

}  // namespace velmo
