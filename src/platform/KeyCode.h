#pragma once

namespace velmo {

/// A key of the keyboard, a mouse button or a pad button. A key that types a character has that character's code.
enum class KeyCode : int {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Hash = 35,
  Asterisk = 42,
  Plus = 43,
  Minus = 45,
  // clang-format off
  Digit0 = 48, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Colon = 58,
  Equals = 61,
  Caret = 94,
  A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Delete = 127,
  Keypad0 = 256, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
  KeypadPeriod = 266, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter, KeypadEquals,
  Up = 273, Down, Right, Left,
  Insert = 277, Home, End, PageUp, PageDown,
  F1 = 282, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  RightShift = 303, LeftShift, RightControl, LeftControl, RightAlt, LeftAlt,
  LeftSystem = 311,
  MouseLeft = 323, MouseRight, MouseMiddle,
  PadButton0 = 330, PadButton1, PadButton2, PadButton3, PadButton4, PadButton5,
  // clang-format on
};

constexpr int kPadButtonCount = 20;
constexpr int kKeyCodeCount = static_cast<int>(KeyCode::PadButton0) + kPadButtonCount;

/// The key `steps` places after `first` in a run such as the digits or the pad buttons.
constexpr KeyCode operator+(KeyCode first, int steps) { return static_cast<KeyCode>(static_cast<int>(first) + steps); }

}  // namespace velmo
