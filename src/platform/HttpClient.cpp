#include "platform/HttpClient.h"

#include <curl/curl.h>

#include <memory>
#include <stdexcept>

namespace velmo {
namespace {

// No service answers with more; a reply that does is cut off as an error.
constexpr size_t kLargestReply = 64 << 20;

size_t Receive(char* data, size_t, size_t size, void* reply) {
  auto& text = *static_cast<std::string*>(reply);
  if (text.size() + size > kLargestReply) return 0;
  text.append(data, size);
  return size;
}

int CheckCancelled(void* request, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto& isCancelled = static_cast<const HttpClient::Request*>(request)->isCancelled;
  return isCancelled && isCancelled();
}

std::string Escape(const std::string& text) {
  const std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return escaped ? escaped.get() : "";
}

}  // namespace

std::string HttpClient::Send(const Request& request) {
  if (!request.url.starts_with("http://") && !request.url.starts_with("https://")) {
    throw std::runtime_error("not a web address");
  }
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (started != CURLE_OK || !curl) throw std::runtime_error("no HTTP client");

  std::string reply;
  char problem[CURL_ERROR_SIZE] = "";
  const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(curl.get(), option, value); };
  set(CURLOPT_URL, request.url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, 8L);
  set(CURLOPT_FAILONERROR, 1L);
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
  set(CURLOPT_ERRORBUFFER, problem);
  set(CURLOPT_WRITEFUNCTION, Receive);
  set(CURLOPT_WRITEDATA, &reply);
  set(CURLOPT_NOPROGRESS, 0L);
  set(CURLOPT_XFERINFOFUNCTION, CheckCancelled);
  set(CURLOPT_XFERINFODATA, &request);
  if (request.body) {
    set(CURLOPT_POSTFIELDS, request.body->data());
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
  }

  const CURLcode result = curl_easy_perform(curl.get());
  if (result == CURLE_OPERATION_TIMEDOUT) throw std::runtime_error("timeout");
  if (result != CURLE_OK) throw std::runtime_error(*problem ? problem : curl_easy_strerror(result));
  return reply;
}

std::optional<std::string> HttpClient::PostForm(const std::string& url, const FormFields& fields,
                                                std::chrono::milliseconds timeout) {
  std::string body;
  for (const auto& [name, value] : fields) body += (body.empty() ? "" : "&") + Escape(name) + "=" + Escape(value);
  try {
    return Send({url, body, timeout});
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

}  // namespace velmo
