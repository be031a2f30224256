/*
 * Builds the texts of exceptions, raises the common ones for the inline checks, and reports
 * failures that were caught and survived. ToString and ReportSwallowed share Describe, which calls
 * ToString on nested exceptions, so a chain of causes unfolds by recursion.
 */
#include "framework/base/Exception.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <typeinfo>

#include "framework/base/JObject.h"

namespace velmo {
namespace {

// A fault in drawing repeats every frame; after this many reports the terminal has heard enough.
constexpr int kMostPrintedReports = 100;

std::mutex handlerLock;
SwallowedHandler swallowedHandler;

String Describe(const std::exception& error) {
  const auto* ours = dynamic_cast<const Exception*>(&error);
  return ours ? ours->ToString() : String::FromUtf8(error.what());
}

}  // namespace

// The members are initialized in the order of their declaration, so utf8_ is made from the
// finished message_. The parameter has been moved from by then.
Exception::Exception(String message, std::exception_ptr inner)
    : message_(std::move(message)), inner_(std::move(inner)), utf8_(message_.ToUtf8()) {}

String Exception::ClassName() const { return SimpleClassName(typeid(*this)); }

String Exception::ToString() const {
  String text = message_.IsNullOrEmpty() ? ClassName() : Concat(ClassName(), u": ", message_);
  try {
    // An exception_ptr cannot be looked into directly, so the cause is thrown again and caught to
    // read its text.
    if (inner_) std::rethrow_exception(inner_);
  } catch (const std::exception& cause) {
    // A platform failure that is kept as the cause of one of ours with the same message has been told already.
    const String described = Describe(cause);
    if (described != message_) text = Concat(text, u" ---> ", described);
  }
  return text;
}

void ReportSwallowed(const char* where, const std::exception& error) {
  std::unique_lock lock(handlerLock);
  const SwallowedHandler handler = swallowedHandler;
  // The handler runs on a copy and outside the lock, so it may itself report or install another
  // handler without deadlock.
  lock.unlock();
  if (handler) return handler(where, error);

  static std::atomic<int> printed = 0;
  // The limit is shared by all callers, whatever `where` says, and applies only while no handler
  // is installed.
  if (printed.load() >= kMostPrintedReports) return;
  ++printed;
  std::fprintf(stderr, "[%s] %s\n", where, Describe(error).ToUtf8().c_str());
}

SwallowedHandler SetSwallowedHandler(SwallowedHandler handler) {
  std::lock_guard lock(handlerLock);
  return std::exchange(swallowedHandler, std::move(handler));
}

void ThrowNullReference() { throw NullReferenceException(u"A null value was used"); }
void ThrowIndexOutOfRange(int64_t index, int64_t length) {
  throw IndexOutOfRangeException(Concat(u"Index ", index, u" is outside a length of ", length));
}
void ThrowNegativeSize(int64_t size) { throw OverflowException(Concat(size, u" is not a possible size")); }
void ThrowKeyNotFound() { throw KeyNotFoundException(u"The key is not present"); }
void ThrowDuplicateKey() { throw ArgumentException(u"The key is already present"); }
void ThrowInvalidCast() { throw InvalidCastException(u"The object is of another class"); }
void ThrowDivideByZero() { throw DivideByZeroException(u"Division by zero"); }

}  // namespace velmo
