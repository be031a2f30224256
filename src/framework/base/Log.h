#pragma once

#include <exception>
#include <optional>

#include "framework/base/Dictionary.h"
#include "framework/base/Exception.h"
#include "framework/base/List.h"
#include "framework/base/String.h"

namespace velmo {

class Image;
class Material;

// Receives every error text, whether or not it is printed, on the thread that logged it.
class LogListener {
 public:
  virtual ~LogListener() = default;
  virtual void OnRecvLog(const String& text) = 0;
};

// Debug output, a small log that outlives the run, and two tallies of what a frame draws.
// Only DebugLog of a text prints while Config::PRINT is off. Any text or failure may be absent.
class Log {
 public:
  struct MeshLog {
    String Image;
    float X = 0;
    float Y = 0;
    float Z = 0;
  };

  static constexpr char PREF_LOG[] = "@PREF_LOG";

  Log() = delete;

  // Printing, from any thread. Info and Error answer the text that they built, never null.
  static void Print(const String& text);
  static void Println(const String& text) { Print(text); }
  static void DebugLog(const String& text);
  static void DebugLog(const std::exception& t);
  static String Info(const String& text, const std::exception* t = nullptr);
  static String Info(const String& text, const std::exception& t) { return Info(text, &t); }
  static String Info(const std::exception& t);
  static String Error(const String& text, const std::exception* t = nullptr);
  static String Error(const String& text, const std::exception& t) { return Error(text, &t); }
  static String Error(const std::exception& t);
  // The listener is borrowed until it is replaced; null removes it.
  static void SetListener(LogListener* listener);

  // "IllegalFile:" + text, for an IllegalFileException.
  static String GetThrowableLog(const String& text, const std::exception* t);
  // The class name without its "Exception" and "Error" endings.
  static String GetThrowableName(const std::exception* t);
  // The full text form of any failure; empty for none.
  static String Describe(const std::exception& t);
  static String Describe(const std::exception_ptr& t);

  // The persistent log, one entry a line.
  static void Write(const String& text);
  static String Read();
  static void Delete();

  // The tallies belong to the main thread. Callers test the flag before they add.
  static inline bool IsLoggingDrawCall = false;
  static void StartLogDrawCall();
  static void AddLogDrawCall(const String& name, int count);
  static void AddLogDrawCall(const Image* image, int count);
  static void AddLogDrawCall(const Material* material, int count);
  static Dictionary<String, int>& EndLogDrawCall();

  static inline bool IsLoggingMesh = false;
  static void StartLogMesh();
  static void AddLogMesh(const Image* image, float x, float y, float z);
  static List<MeshLog>& EndLogMesh();
};

}  // namespace velmo
