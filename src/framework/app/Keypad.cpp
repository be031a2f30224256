/*
 * Turns the input gathered since the last decision into one frame's held keys and presses, and
 * records the held keys in a ring buffer. Repeat and double-press checks look back through that
 * buffer, so their intervals are counted in decisions, not in time.
 */
#include "framework/app/Keypad.h"

#include <algorithm>

#include "framework/app/Canvas.h"
#include "framework/app/FormBase.h"
#include "framework/graphics/UIComponent.h"

namespace velmo {

Keypad::Keypad(FormBase& form) : form_(&form) {}

Keypad::Keypad(UIComponent& component) : component_(&component) {}

void Keypad::DecideKeyState() {
  // A key set aside is in play again once it is up; a click of it made meanwhile is a press of its own.
  keysSetAside_ &= keyStateWork_;
  // Events are added after the keys set aside are masked out, so a press and release between two
  // decisions still counts for one frame.
  const int held = (keyStateWork_ & ~keysSetAside_) | std::exchange(keyEventState_, 0);
  keyPulse_ = held & ~keyState_ & ~std::exchange(keyPulseInvalid_, 0);
  keyState_ = held;
  keyBack_ = std::exchange(keyBackWork_, false);
  physicalInput_ = std::exchange(physicalInputWork_, false);
  // These two are held for one decision, even when nothing releases them.
  keyStateWork_ &= ~(Canvas::KEY_SOFT1 | Canvas::KEY_SOFT2);
  keyBuffer_[keyBufIndex_] = held;
  keyBufIndex_ = (keyBufIndex_ + 1) % KEYBUFFER_SIZE;
}

void Keypad::ClearKeyBuffer() {
  keyBuffer_ = {};
  keyBufIndex_ = keyPulse_ = keyEventState_ = keyStateWork_ = keyState_ = 0;
}

void Keypad::SetAsideHeldKeys() {
  keysSetAside_ |= keyState_ | keyStateWork_;
  keyPulse_ = 0;
  keyBack_ = false;
  keyState_ &= ~keysSetAside_;
  // The latest record is rewritten too, or CheckKeyRepeat would go on seeing the keys as held.
  keyBuffer_[BufferIndex(0)] = keyState_;
}

bool Keypad::GetKeyPulse(int key) {
  return key == Canvas::KEY_BACK ? std::exchange(keyBack_, false) : (keyPulse_ & key) != 0;
}

bool Keypad::CheckKeyPulse(int key) {
  const bool pressed = GetKeyPulse(key);
  if (key != Canvas::KEY_BACK) keyPulse_ &= ~key;
  return pressed;
}

// Adding the size keeps the sum from going negative: with keyBufIndex_ at 0, the latest entry is
// at 59.
int Keypad::BufferIndex(int framesAgo) const { return (keyBufIndex_ + KEYBUFFER_SIZE - 1 - framesAgo) % KEYBUFFER_SIZE; }

int Keypad::FramesAgo(int frames) const {
  return keyBuffer_[BufferIndex(frames)];
}

bool Keypad::CheckKeyRepeat(int key, int interval) const {
  if (invalidKeyRepeat_) return CheckKeyState(key);
  if (!(FramesAgo(0) & key)) return false;
  if (!(FramesAgo(1) & key)) return true;
  // With an interval of 3, a key held alone answers in its first frame, is silent for two, and
  // answers again from the fourth.
  for (int age = 2; age <= std::min(interval, KEYBUFFER_SIZE - 1); ++age) {
    if (!(FramesAgo(age) & key) || (FramesAgo(age) & ~key)) return false;
  }
  return true;
}

bool Keypad::CheckKeyHeldOver(int key) const { return (FramesAgo(0) & key) && (FramesAgo(1) & key); }

bool Keypad::CheckKeyDouble(int key, int interval) const {
  if (!(FramesAgo(0) & key) || (FramesAgo(1) & key)) return false;
  // The nearest earlier frame with keys down decides; an interval of 5 searches ages 2 to 6.
  for (int age = 2; age <= std::min(interval, KEYBUFFER_SIZE - 2) + 1; ++age) {
    if (FramesAgo(age) != 0) return !(FramesAgo(age) & ~key);
  }
  return false;
}

bool Keypad::GetJoystickPress(int index) const { return Canvas::GetInstance().GetJoystickPress(index); }

bool Keypad::GetJoystickDown(int index) const { return Canvas::GetInstance().GetJoystickDown(index); }

String Keypad::ToString() const {
  const String owner = form_ ? form_->ToString() : component_ ? component_->Name() : u"default";
  return Concat(u'[', owner, u"] ", keyPulse_);
}

}  // namespace velmo
