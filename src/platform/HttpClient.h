#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace velmo {

/// Blocking HTTP requests, over http and https only and with certificates checked. Usable from any thread.
class HttpClient {
 public:
  using FormFields = std::vector<std::pair<std::string, std::string>>;

  struct Request {
    std::string url;
    /// With a body it is a POST.
    std::optional<std::string> body;
    std::chrono::milliseconds timeout;
    /// Asked now and then; true ends the request.
    std::function<bool()> isCancelled;
  };

  /// The body of a successful answer. Anything else is a std::runtime_error, whose text is "timeout" after a time-out.
  static std::string Send(const Request& request);

  /// Posts the fields, URL-encoded, and returns the body of a successful answer. Nothing after an error or a time-out.
  static std::optional<std::string> PostForm(const std::string& url, const FormFields& fields,
                                             std::chrono::milliseconds timeout);
};

}  // namespace velmo
