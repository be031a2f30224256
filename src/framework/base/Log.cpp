/*
 * Formats texts and failures into log lines, sends them to the device's debug output and a single
 * listener, and keeps a persistent log in the preferences. The Info and Error overloads build on
 * the same formatting helpers, and Error also tells the listener, whatever Config::PRINT says.
 * Write, by contrast, stores its text first and then passes it to Info.
 */
#include "framework/base/Log.h"

#include <atomic>
#include <mutex>

#include "framework/base/JObject.h"
#include "framework/data/Config.h"
#include "platform/Device.h"
#include "platform/Preferences.h"

namespace velmo {
namespace {

std::atomic<LogListener*> errorListener = nullptr;
// Makes reading, appending and storing the persistent log one step.
std::mutex persistentLogLock;

void TellListener(const String& text) {
  // The pointer is loaded once, so a SetListener(nullptr) on another thread cannot make it null
  // between the test and the call.
  if (LogListener* listener = errorListener) listener->OnRecvLog(text);
}

String WithoutEnding(const String& name, const String& ending) {
  return name.EndsWith(ending) ? name.Substring(0, name.Length() - ending.Length()) : name;
}

}  // namespace

void Log::Print(const String& text) {
  if (Config::PRINT) DebugLog(text);
}

void Log::DebugLog(const String& text) {
  if (!text.IsNull()) Device::Current().WriteDebug(text.ToUtf8());
}

void Log::DebugLog(const std::exception& t) {
  if (Config::PRINT) DebugLog(Describe(t));
}

String Log::Info(const String& text, const std::exception* t) {
  const String line = GetThrowableLog(text, t);
  Print(line);
  // The line holds only the short class name, so the full description follows as a second output.
  if (t) DebugLog(*t);
  return line.IsNull() ? u"" : line;
}

String Log::Info(const std::exception& t) {
  DebugLog(t);
  return u"";
}

String Log::Error(const String& text, const std::exception* t) {
  const String line = Info(text, t);
  // Built again instead of passing `line`, in which a null text has already become an empty one.
  TellListener(GetThrowableLog(text, t));
  return line;
}

String Log::Error(const std::exception& t) {
  DebugLog(t);
  TellListener(Describe(t));
  return u"";
}

void Log::SetListener(LogListener* listener) { errorListener = listener; }

String Log::GetThrowableLog(const String& text, const std::exception* t) {
  if (!t) return text;
  return text.IsNull() ? GetThrowableName(t) : Concat(GetThrowableName(t), u':', text);
}

String Log::GetThrowableName(const std::exception* t) {
  if (!t) return u"";
  // "Exception" goes first, then "Error": ParseErrorException becomes Parse, while a name ending
  // in ExceptionError loses only "Error".
  return WithoutEnding(WithoutEnding(SimpleClassName(typeid(*t)), u"Exception"), u"Error");
}

String Log::Describe(const std::exception& t) {
  // The program's own exceptions have a text form; others are described by class name and what().
  const auto* ours = dynamic_cast<const Exception*>(&t);
  return ours ? ours->ToString() : Concat(SimpleClassName(typeid(t)), u": ", t.what());
}

String Log::Describe(const std::exception_ptr& t) {
  try {
    // Rethrowing is the only standard way to reach the object behind an exception_ptr.
    if (t) std::rethrow_exception(t);
  } catch (const std::exception& error) {
    return Describe(error);
  }
  return u"";
}

void Log::Write(const String& text) {
  if (text.IsNull()) return;
  CallPlatform<IOException>([&] {
    std::lock_guard lock(persistentLogLock);
    Preferences& preferences = Preferences::Current();
    // The whole log is rewritten with each entry. A line break is added only where the text lacks
    // one, so "a" and then "b\n" are stored as "a\nb\n".
    preferences.SetString(PREF_LOG,
                          preferences.GetString(PREF_LOG) + text.ToUtf8() + (text.EndsWith(u"\n") ? "" : "\n"));
    preferences.Save();
  });
  // Runs after the lock is released, and only if storing did not throw.
  Info(text);
}

String Log::Read() {
  return String::FromUtf8(CallPlatform<IOException>([] { return Preferences::Current().GetString(PREF_LOG); }));
}

void Log::Delete() {
  CallPlatform<IOException>([] {
    // The same lock as in Write, so that an append under way cannot bring back the deleted text.
    std::lock_guard lock(persistentLogLock);
    Preferences::Current().DeleteKey(PREF_LOG);
    Preferences::Current().Save();
  });
}

}  // namespace velmo
