#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "platform/KeyCode.h"

namespace velmo {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// Sticks and the direction pad run from -1 (left, up) to 1; triggers from 0 to 1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, DpadX, DpadY };
constexpr int kPadAxisCount = 8;

// What a window reports. Positions are screen pixels from the top left corner.

/// A key, a mouse button or a pad button went down or up.
struct ButtonInput {
  KeyCode key;
  bool down;
  /// When the window heard of it, in Clock::MonotonicMillis; 0 when it did not note the time.
  int64_t atMillis = 0;
  /// For a mouse button going down: 1 for a lone click, 2 when the desktop counts it the second of a double click (it
  /// came within the desktop's double-click time and distance of the press before it), and so on.
  int clicks = 1;
};

struct MouseMoveInput {
  float x;
  float y;
  /// As for ButtonInput.
  int64_t atMillis = 0;
};

/// Positive when the wheel turns away from the player.
struct WheelInput {
  float notches;
};

struct FingerInput {
  /// Any number that stays the same while the finger is down.
  int64_t finger;
  TouchPhase phase;
  float x;
  float y;
  /// As for ButtonInput.
  int64_t atMillis = 0;
};

struct PadAxisInput {
  PadAxis axis;
  float value;
};

/// One step of editing a line of text. These repeat while a key is held.
struct TextInput {
  enum class Kind { Insert, Backspace, Delete, Left, Right, Home, End, SelectAll };
  Kind kind;
  /// What was typed, pasted or confirmed in the input method.
  std::u16string text = {};
};

/// The input method's unconfirmed text changed; it is empty when the composition ends.
struct CompositionInput {
  std::u16string text;
};

using InputEvent =
    std::variant<ButtonInput, MouseMoveInput, WheelInput, FingerInput, PadAxisInput, TextInput, CompositionInput>;

}  // namespace velmo
