#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "framework/base/String.h"

namespace velmo {

// The base of every failure that the game can recover from: `catch (const Exception&)` is the catch-all. Thread abort
// does not derive from it, so never write `catch (...)` without rethrowing.
class Exception : public std::exception {
 public:
  explicit Exception(String message = u"", std::exception_ptr inner = nullptr);

  const String& Message() const { return message_; }
  // The cause, or null.
  const std::exception_ptr& InnerException() const { return inner_; }
  // The class name without its namespace.
  String ClassName() const;
  // Class name, message and causes.
  virtual String ToString() const;
  const char* what() const noexcept override { return utf8_.c_str(); }

 private:
  String message_;
  std::exception_ptr inner_;
  std::string utf8_;
};

// Declares an exception class that adds nothing to its base but its kind.
#define VELMO_EXCEPTION(Name, Base) \
  class Name : public Base {        \
   public:                          \
    using Base::Base;               \
  }

VELMO_EXCEPTION(NullReferenceException, Exception);
VELMO_EXCEPTION(IndexOutOfRangeException, Exception);
VELMO_EXCEPTION(KeyNotFoundException, Exception);
VELMO_EXCEPTION(InvalidCastException, Exception);
VELMO_EXCEPTION(InvalidOperationException, Exception);
VELMO_EXCEPTION(NotSupportedException, Exception);
VELMO_EXCEPTION(ArgumentException, Exception);
VELMO_EXCEPTION(ArgumentNullException, ArgumentException);
VELMO_EXCEPTION(ArgumentOutOfRangeException, ArgumentException);
VELMO_EXCEPTION(FormatException, Exception);
VELMO_EXCEPTION(OverflowException, Exception);
VELMO_EXCEPTION(DivideByZeroException, Exception);
VELMO_EXCEPTION(IOException, Exception);
VELMO_EXCEPTION(FileNotFoundException, IOException);
VELMO_EXCEPTION(EndOfStreamException, IOException);

// Runs a call into the platform layer, turning its standard exceptions into a `Failure`.
template <class Failure = Exception, class Call>
decltype(auto) CallPlatform(Call&& call) {
  try {
    return std::forward<Call>(call)();
  } catch (const Exception&) {
    throw;
  } catch (const std::exception& error) {
    throw Failure(String::FromUtf8(error.what()));
  }
}

// Where a failure that was caught and survived, but should not have happened, is made known. `where` names the catcher.
// By default it is written to the standard error stream; tests and the playtest tool install a handler that fails.
void ReportSwallowed(const char* where, const std::exception& error);

using SwallowedHandler = std::function<void(const char* where, const std::exception& error)>;
// Returns the previous handler. An empty one restores the default.
SwallowedHandler SetSwallowedHandler(SwallowedHandler handler);

}  // namespace velmo
