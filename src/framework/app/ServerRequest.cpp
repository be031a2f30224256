/*
 * Posts a form on a worker thread while the main thread asks once a frame whether it has ended.
 * Post writes the answer and then raises done_, and Step reads the answer only after it has seen
 * done_, so that flag hands the string from one thread to the other. Whichever Step sees first,
 * the finished post or the time-out, ends the request for good.
 */
#include "framework/app/ServerRequest.h"

#include <chrono>

#include "framework/base/JThread.h"
#include "framework/base/Log.h"
#include "framework/services/Http.h"
#include "platform/Clock.h"
#include "platform/HttpClient.h"

namespace velmo {
namespace {

constexpr std::chrono::seconds kTimeout{static_cast<int>(ServerRequest::TIMEOUT_SEC)};

}  // namespace

ServerRequest::ServerRequest(String url, Array<String> keys, std::function<void(const String&)> onAnswer)
    : url_(Http::GetHttpsUrl(url)),
      keys_(keys.Clone()),
      onAnswer_(std::move(onAnswer)),
      startNanos_(Clock::Current().MonotonicNanos()) {}

void ServerRequest::Construct() {
  // Without a host the address is a bare page name, which must not be taken for a host's.
  if (!url_.Contains(u"://")) {
    // The answer stays null, so the first Step ends the request without calling back.
    done_ = true;
    return;
  }
  // The captured Ref keeps the request alive until the post returns, even if its owner has let go
  // of it.
  New<JThread>([self = Ref(this)] { self->Post(); })->Start();
}

void ServerRequest::Post() {
  // Runs on every way out, so a failed post ends the request too.
  const ScopeGuard finish([this] { done_ = true; });
  HttpClient::FormFields fields;
  for (const String& key : keys_) fields.emplace_back("keyword" + std::to_string(fields.size() + 1), key.ToUtf8());
  if (const auto body = HttpClient::PostForm(url_.ToUtf8(), fields, kTimeout)) answer_ = String::FromUtf8(*body);
}

bool ServerRequest::Step() {
  if (over_) return false;
  if (done_) {
    over_ = true;
    if (!answer_.IsNull()) onAnswer_(answer_);
  } else if (CheckTimeOut()) {
    over_ = true;
    Log::Info(u"TimeOut");
  }
  return !over_;
}

bool ServerRequest::CheckTimeOut() const {
  return std::chrono::nanoseconds(Clock::Current().MonotonicNanos() - startNanos_) >= kTimeout;
}

}  // namespace velmo
