/*
 * Pairs an action with a key code; both are set at construction and can only be read afterwards.
 */
#pragma once

#include "platform/KeyCode.h"

namespace velmo {

// One transition of a physical key.
class KeyEvent {
 public:
  static constexpr int ACTION_DOWN = 0;
  static constexpr int ACTION_UP = 1;
  static constexpr KeyCode KEYCODE_HOME = KeyCode::Home;
  // The back key is the one that the platform reports as Escape.
  static constexpr KeyCode KEYCODE_BACK = KeyCode::Escape;
  static constexpr KeyCode KEYCODE_FOCUS = KeyCode::LeftSystem;

  KeyEvent(int action, KeyCode keyCode) : action_(action), keyCode_(keyCode) {}

  int GetAction() const { return action_; }
  KeyCode GetKeyCode() const { return keyCode_; }
  // Repeats are not counted here: the answer is 0 for every event.
  int GetRepeatCount() const { return 0; }

 private:
  int action_;
  KeyCode keyCode_;
};

}  // namespace velmo
