/*
 * Runs HTTP requests through libcurl, either on the caller's thread or on one of their own. Both
 * ways set up their handle in Prepare and word their errors in Failure; PostForm is a layer over
 * the blocking Send. A handle only points at its request, reply and error buffer, so these must
 * stay in place for as long as it lives.
 */
#include "platform/HttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace velmo {
namespace {

// No service answers with more; a reply that does is cut off as an error.
constexpr size_t kLargestReply = 64 << 20;

// The element size curl passes is always 1, so the third argument is the byte count. Returning
// less than that makes curl stop with CURLE_WRITE_ERROR, which Failure words as "reply too large".
// A reply of exactly 67108864 bytes still passes.
size_t Receive(char* data, size_t, size_t size, void* reply) {
  auto& text = *static_cast<std::string*>(reply);
  if (text.size() + size > kLargestReply) return 0;
  text.append(data, size);
  return size;
}

// A result other than 0 makes curl abort the transfer. A request without a callback counts as not
// cancelled.
int CheckCancelled(void* request, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto& isCancelled = static_cast<const HttpClient::Request*>(request)->isCancelled;
  return isCancelled && isCancelled();
}

std::string Escape(const std::string& text) {
  const std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return escaped ? escaped.get() : "";
}

// Made once and kept for every request, as a handle only points at its headers.
const curl_slist* ContentType(bool form) {
  static curl_slist* const data = curl_slist_append(nullptr, "Content-Type: application/octet-stream");
  static curl_slist* const fields = curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
  return form ? fields : data;
}

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

// A handle for the request that writes its body into `reply` and its failure into `problem`.
Easy Prepare(const HttpClient::Request& request, std::string& reply, char* problem) {
  if (!request.url.starts_with("http://") && !request.url.starts_with("https://")) {
    throw std::runtime_error("not a web address");
  }
  // Runs once, even when several threads arrive together; the result is kept, so a failed start is
  // reported to later requests as well.
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  Easy curl(curl_easy_init(), curl_easy_cleanup);
  if (started != CURLE_OK || !curl) throw std::runtime_error("no HTTP client");

  // curl_easy_setopt is variadic and converts nothing: the value must already have the type the
  // option expects, hence the 1L and the casts to long and curl_off_t. FAILONERROR turns statuses
  // from 400 up into errors, and NOSIGNAL keeps time-outs from using signals, which do not go with
  // threads.
  const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(curl.get(), option, value); };
  set(CURLOPT_URL, request.url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, 8L);
  set(CURLOPT_FAILONERROR, 1L);
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
  set(CURLOPT_ERRORBUFFER, problem);
  set(CURLOPT_SSL_VERIFYPEER, 1L);
  set(CURLOPT_SSL_VERIFYHOST, 2L);
  // A reply that announces more than the limit is refused before any of it is read.
  set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kLargestReply));
  set(CURLOPT_WRITEFUNCTION, Receive);
  set(CURLOPT_WRITEDATA, &reply);
  set(CURLOPT_NOPROGRESS, 0L);
  set(CURLOPT_XFERINFOFUNCTION, CheckCancelled);
  set(CURLOPT_XFERINFODATA, &request);
  // curl does not copy the body. Its size is given apart, because data may contain zero bytes; an
  // empty body still makes a POST.
  if (request.body) {
    set(CURLOPT_POSTFIELDS, request.body->data());
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
    set(CURLOPT_HTTPHEADER, ContentType(request.form));
  }
  return curl;
}

std::string Failure(CURLcode result, const char* problem) {
  if (result == CURLE_OPERATION_TIMEDOUT) return "timeout";
  if (result == CURLE_WRITE_ERROR || result == CURLE_FILESIZE_EXCEEDED) return "reply too large";
  return *problem ? problem : curl_easy_strerror(result);
}

// Runs one request on a thread of its own, through a multi handle that a cancel can wake at once.
class ThreadTransfer final : public HttpClient::Transfer {
 public:
  // The request must be in its final place before Prepare, which stores its address. The new
  // callback joins the caller's own with Cancel. The thread starts last, when all it uses is set
  // up.
  explicit ThreadTransfer(HttpClient::Request request) : request_(std::move(request)) {
    request_.isCancelled = [this, outer = std::move(request_.isCancelled)] {
      return cancelled_ || (outer && outer());
    };
    easy_ = Prepare(request_, reply_, problem_);
    multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("no HTTP client");
    curl_multi_add_handle(multi_, easy_.get());
    thread_ = std::thread([this] { Run(); });
  }

  // The thread must have ended before the handles are taken apart. The easy handle leaves the
  // multi handle first and is itself freed later, with the members.
  ~ThreadTransfer() override {
    Cancel();
    thread_.join();
    curl_multi_remove_handle(multi_, easy_.get());
    curl_multi_cleanup(multi_);
  }

  bool IsDone() const override { return done_; }
  // Nothing is also the answer while the request still runs, so it means success only once IsDone
  // is true.
  std::optional<std::string> Error() const override {
    const std::lock_guard lock(lock_);
    return error_;
  }
  // Read without a lock: the thread appends to the reply until it sets done_, so ask only after
  // IsDone.
  const std::string& Body() const override { return reply_; }
  // The flag is set before the wake-up, so that the woken thread finds it.
  void Cancel() override {
    cancelled_ = true;
    curl_multi_wakeup(multi_);
  }

 private:
  // The longest wait before the caller's own isCancelled is asked again, since nothing wakes the
  // poll for that one.
  static constexpr int kWaitMillis = 100;

  void Run() {
    int running = 1;
    CURLMcode state = CURLM_OK;
    while (running > 0 && state == CURLM_OK && !request_.isCancelled()) {
      state = curl_multi_perform(multi_, &running);
      if (running > 0 && state == CURLM_OK) state = curl_multi_poll(multi_, nullptr, 0, kWaitMillis, nullptr);
    }
    std::optional<std::string> error;
    // Asked first, so a cancel wins even over a reply that has just arrived whole.
    if (request_.isCancelled()) {
      error = "cancelled";
    } else if (state != CURLM_OK) {
      error = curl_multi_strerror(state);
    } else {
      int left = 0;
      CURLcode result = CURLE_OK;
      while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg == CURLMSG_DONE) result = message->data.result;
      }
      if (result != CURLE_OK) error = Failure(result, problem_);
    }
    {
      const std::lock_guard lock(lock_);
      error_ = std::move(error);
    }
    // Set last: whoever sees it true may read the reply and the error.
    done_ = true;
  }

  HttpClient::Request request_;
  std::string reply_;
  char problem_[CURL_ERROR_SIZE] = "";
  // Declared after the request, the reply and the error buffer, so it is destroyed before what it
  // points at.
  Easy easy_{nullptr, curl_easy_cleanup};
  CURLM* multi_ = nullptr;
  std::thread thread_;
  std::atomic<bool> cancelled_ = false;
  std::atomic<bool> done_ = false;
  mutable std::mutex lock_;
  std::optional<std::string> error_;
};

}  // namespace

std::shared_ptr<HttpClient::Transfer> HttpClient::Start(Request request) {
  return std::make_shared<ThreadTransfer>(std::move(request));
}

std::string HttpClient::Send(const Request& request) {
  std::string reply;
  char problem[CURL_ERROR_SIZE] = "";
  const Easy curl = Prepare(request, reply, problem);
  const CURLcode result = curl_easy_perform(curl.get());
  if (result != CURLE_OK) throw std::runtime_error(Failure(result, problem));
  return reply;
}

std::optional<std::string> HttpClient::PostForm(const std::string& url, const FormFields& fields,
                                                std::chrono::milliseconds timeout) {
  std::string body;
  // Fields {"a", "1"} and {"b", "x y"} become "a=1&b=x%20y". The "&" is left out only before the
  // first field, as even an empty pair adds a "=".
  for (const auto& [name, value] : fields) body += (body.empty() ? "" : "&") + Escape(name) + "=" + Escape(value);
  try {
    return Send({url, body, timeout, nullptr, true});
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

}  // namespace velmo
