#pragma once

#include <array>

#include "framework/base/Vocabulary.h"

namespace velmo {

class FormBase;
class UIComponent;

// The key state of one input focus. The canvas writes the work fields as input arrives, and DecideKeyState commits them
// once a frame. A `key` is a mask of the canvas's KEY_ bits, of which any one will do. Main thread only.
class Keypad : public Object {
 public:
  // The frames remembered. Longer intervals are cut to what fits.
  static constexpr int KEYBUFFER_SIZE = 60;

  Keypad() = default;
  explicit Keypad(FormBase& form);
  explicit Keypad(UIComponent& component);

  void DecideKeyState();
  // Forgets the keys and their history, but not the back key.
  void ClearKeyBuffer();
  // The keys held now have done their work: from this moment they count as up, for the press, the hold and the repeat
  // alike, until they are let go. The back key that came with them is spent as well.
  void SetAsideHeldKeys();
  // These keys count as up from this moment until they are let go.
  void SetAside(int keys) { keysSetAside_ |= keys; }

  int GetKeyState() const { return keyState_; }
  // The keys held at this moment, before they are committed.
  int GetKeypadState() const { return keyStateWork_; }
  bool CheckKeyState(int key) const { return (keyState_ & key) != 0; }
  // Newly pressed. Only the first asker hears of it; GetKeyPulse leaves every key but KEY_BACK for the next.
  bool CheckKeyPulse(int key);
  bool GetKeyPulse(int key);
  // At the press, and in every frame once the key has been held alone for `interval` frames.
  bool CheckKeyRepeat(int key, int interval) const;
  // Pressed again within `interval` frames, with no other key between.
  bool CheckKeyDouble(int key, int interval) const;
  // Down in this frame and in the one before: a repeat of a press, not a press.
  bool CheckKeyHeldOver(int key) const;

  bool GetJoystickPress(int index) const;
  bool GetJoystickDown(int index) const;

  // While set, a held key repeats in every frame, as the steps of the mouse wheel must.
  static bool InvalidKeyRepeat() { return invalidKeyRepeat_; }
  static void SetInvalidKeyRepeat(bool invalid) { invalidKeyRepeat_ = invalid; }

  String ToString() const;

  int keyStateWork_ = 0;
  int keyEventState_ = 0;    // Pressed since the last decision, even if released again.
  int keyPulseInvalid_ = 0;  // Presses that are not to pulse.
  bool keyBackWork_ = false;
  bool physicalInputWork_ = false;
  int keyPulse_ = 0;
  bool physicalInput_ = false;  // The frame's keys came from a real key or pad.

 private:
  // The keys of an earlier decision; 0 is the latest.
  int FramesAgo(int frames) const;
  int BufferIndex(int framesAgo) const;

  static inline bool invalidKeyRepeat_ = false;

  WeakRef<FormBase> form_;
  WeakRef<UIComponent> component_;
  std::array<int, KEYBUFFER_SIZE> keyBuffer_{};
  int keyBufIndex_ = 0;
  int keyState_ = 0;
  bool keyBack_ = false;
  int keysSetAside_ = 0;
};

}  // namespace velmo
