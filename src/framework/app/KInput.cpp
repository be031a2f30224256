/*
 * Samples the frame's input in a fixed order: the key and wheel flags first, then the wheel and
 * the pad, which are passed on to the canvas, and last the position of the first finger. Two
 * tables drive the pad scan, one of buttons and one of stick axes, and a hit in either makes the
 * pad the current device. The key queries keep no state here and ask the current input directly.
 */
#include "framework/app/KInput.h"

#include <algorithm>

#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"

namespace velmo {
namespace {

using C = Canvas;

constexpr int kPadButtons[] = {
    C::JOYSTICK_INDEX_Up, C::JOYSTICK_INDEX_Right, C::JOYSTICK_INDEX_Down, C::JOYSTICK_INDEX_Left, C::JOYSTICK_INDEX_A,
    C::JOYSTICK_INDEX_B,  C::JOYSTICK_INDEX_X,     C::JOYSTICK_INDEX_Y,    C::JOYSTICK_INDEX_L,    C::JOYSTICK_INDEX_R,
    C::JOYSTICK_INDEX_ZL, C::JOYSTICK_INDEX_ZR,    C::JOYSTICK_INDEX_Plus, C::JOYSTICK_INDEX_Minus};
// One index stands for each axis, and a value on either side of zero counts.
constexpr int kPadAxes[] = {C::JOYSTICK_INDEX_StickLLeft, C::JOYSTICK_INDEX_StickLUp, C::JOYSTICK_INDEX_StickRLeft,
                            C::JOYSTICK_INDEX_StickRUp};

bool IsPadActive(const Canvas& canvas) {
  return std::ranges::any_of(kPadButtons, [&](int index) { return canvas.GetJoystickButton(index, true); }) ||
         std::ranges::any_of(kPadAxes, [&](int index) { return canvas.GetJoystickAxis(index) != 0; });
}

}  // namespace

void KInput::Update() {
  const Input& input = Input::Current();
  anyKey = input.AnyKey();
  anyKeyboard = false;
  wheel = input.GetAxis(Input::kWheelAxis);
  // At zero the counter stays put and the flag is left alone. A wait of 3 keeps the flag through
  // two updates and clears it in the third.
  if (mouseWheelMoveWait > 0 && --mouseWheelMoveWait == 0) mouseWheelMove = false;

  Canvas& canvas = Canvas::GetInstance();
  canvas.RouteWheel(wheel);
  anyJoystick = IsPadActive(canvas);
  if (anyJoystick) canvas.SetCurrentInputDevice(Canvas::InputDevices::Joystick);
  if (canvas.IsFingerTouch() && input.TouchCount() > 0) {
    const ScreenPoint finger = input.Touches().front().position;
    const float y = finger.y - IApplication::StatusBarTouchShift();
    // The height is flipped: with a window 800 high, a shift of 20 and a finger at 100, y is 80
    // and the canvas gets 720.
    canvas.NotePointingDevice(Canvas::InputDevices::Touch, finger.x,
                              static_cast<float>(Window::Current().Height()) - y);
  }
}

bool KInput::GetKey(KeyCode key) { return Input::Current().GetKey(key); }

bool KInput::GetKeyDown(KeyCode key) { return Input::Current().GetKeyDown(key); }

bool KInput::GetKeyUp(KeyCode key) { return Input::Current().GetKeyUp(key); }

}  // namespace velmo
