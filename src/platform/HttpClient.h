#pragma once

#include <chrono>
#include <functional>
#include <memory>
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
    /// A body is data unless it holds form fields.
    bool form = false;
  };

  /// A request that goes on by itself on a thread of its own, so that starting and asking it never blocks.
  class Transfer {
   public:
    virtual ~Transfer() = default;
    /// The request has ended: answered, failed or cancelled.
    virtual bool IsDone() const = 0;
    /// Once done: the failure, or nothing when the body is there.
    virtual std::optional<std::string> Error() const = 0;
    /// Once done without an error.
    virtual const std::string& Body() const = 0;
    /// From any thread; it is done soon after.
    virtual void Cancel() = 0;
  };

  /// Dropping the last reference cancels the request and waits the moment its thread needs to stop.
  static std::shared_ptr<Transfer> Start(Request request);

  /// The body of a successful answer. Anything else is a std::runtime_error, whose text is "timeout" after a time-out.
  static std::string Send(const Request& request);

  /// Posts the fields, URL-encoded, and returns the body of a successful answer. Nothing after an error or a time-out.
  static std::optional<std::string> PostForm(const std::string& url, const FormFields& fields,
                                             std::chrono::milliseconds timeout);
};

}  // namespace velmo
