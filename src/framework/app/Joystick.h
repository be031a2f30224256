#pragma once

#include "framework/base/String.h"

namespace velmo {

class Graphics;

// Pad buttons as keys, and the hints that show them beside screen elements. Main thread only, except for IsShown.
class Joystick {
 public:
  // The canvas's pad indexes, and the frames of the glyph sheets.
  enum class Buttons { None = -1, A = 0, B = 1, X = 2, Y = 3, L = 6, R = 7, ZL = 8, ZR = 9 };

  static constexpr char16_t ONCEBUTTON_PREF_KEY[] = u"@ONCE_BUTTONS2";

  Joystick() = delete;

  static bool CheckKeyPulse(Buttons button);
  static bool CheckKeyState(Buttons button);
  static bool CheckKeyRepeat(Buttons button);

  // Hints are drawn only while the player is using a pad. `scaleRatio` is a percentage.
  static bool IsShown();
  static void ShowButton(Graphics& g, Buttons button, float x, float y, int scaleRatio = 100);
  // The canvas draws this one above everything, and fades it out.
  static void ShowFadeButton(Graphics& g, Buttons button, float x, float y, int registerID, int scaleRatio = 100);

  // Hints that disappear for good once they have been seen. `key` tells those of one form apart.
  static void ShowOnceButton(Graphics& g, Buttons button, float x, float y, const String& key, int scaleRatio = 100);
  static void ShowOnceButtonZLZR(Graphics& g, float x, float y, float width, const String& key, int scaleRatio = 100);
  // Once a paint, before the forms draw.
  static void UpdateOnceButtons();
  static void ResetOnceButtons();

  // While set, a button that a hint shows loses its default key on that form.
  static bool AutoDisplayAssign() { return autoDisplayAssign_; }
  static void SetAutoDisplayAssign(bool assign) { autoDisplayAssign_ = assign; }

 private:
  static inline bool autoDisplayAssign_ = false;
};

}  // namespace velmo
