#pragma once

#include "platform/KeyCode.h"

namespace velmo {

// What kinds of input this frame has seen. Main thread only.
class KInput {
 public:
  KInput() = delete;

  // Samples the devices, and tells the canvas which the player is using. Once a frame, before the forms run.
  static void Update();

  // Held, pressed in this frame, released in this frame.
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);

  static float GetMouseWheel() { return wheel; }
  static bool IsMouseWheelMove() { return mouseWheelMove; }

  static inline bool anyKey = false;  // Mouse and pad buttons count too.
  static inline bool anyJoystick = false;
  static inline bool anyKeyboard = false;  // Set by the canvas as it reads the keys.
  // The wheel counts as moving for this many more frames.
  static inline bool mouseWheelMove = false;
  static inline int mouseWheelMoveWait = 0;

 private:
  static inline float wheel = 0;
};

}  // namespace velmo
