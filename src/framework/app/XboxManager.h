#pragma once

#include "framework/base/String.h"

namespace velmo {

class Graphics;

// The console's account and controller service, which this build only goes through the motions of.
class XboxManager {
 public:
  XboxManager() = delete;

  // The configuration needs no loading, so there is nothing to prepare.
  static void Create() {}
  static void Initialize() { initialized_ = true; }
  static bool IsInitialized() { return initialized_; }
  static void Update() {}
  static void Finish();
  static bool IsStopped() { return stop_; }

  static void DrawGamerTag(Graphics&, int /*x*/ = 0, int /*y*/ = 0) {}
  // Says that start-up failed, and returns a second after the player has asked to retry. Not on the main thread.
  static void ShowErrorDialog(const String& title, int code);

 private:
  static inline bool initialized_ = false;
  static inline bool stop_ = false;
};

}  // namespace velmo
