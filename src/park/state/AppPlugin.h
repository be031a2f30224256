#pragma once

#include "park/util/Merrow.h"

namespace merrow {

// The game's own link to the device, beside the framework's plug-in. From any thread: the work is done on the main
// thread, and the caller waits for it.
class AppPlugin {
 public:
  AppPlugin() = delete;

  // With `log`, each request is written to the debug log.
  static void Init(int language, bool log);
  static void Finish();
  // Opens the device's mail composer, if it has one.
  static void LaunchMailer(const String& subject, const String& text);

 private:
  static void Trace(const String& request);

  static inline bool log_ = false;
};

}  // namespace merrow
