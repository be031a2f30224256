/*
 * Turns SDL events into the game's own window events. TranslateSdlEvent switches on the event type
 * and hands keys, fingers and pads to helpers, which look codes up in constant tables and append
 * to the caller's list. One SDL event may add nothing, or two entries whose order matters. Mouse
 * and finger positions are scaled to screen units on the way. No state is kept here between calls;
 * open controllers are held by SDL itself.
 */
#include "platform/SdlEvents.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/Encoding.h"

namespace velmo {
namespace {

using Events = std::vector<WindowEvent>;

/// Sticks rest a little off centre.
constexpr float kStickDeadZone = 0.2f;

// The keys that the ranges in ToKeyCode leave out. Keypad 0 is here because SDL numbers it after
// keypad 9, not before keypad 1. The back key acts as Escape.
constexpr std::pair<SDL_Keycode, KeyCode> kNamedKeys[] = {
    {SDLK_KP_0, KeyCode::Keypad0},
    {SDLK_KP_PERIOD, KeyCode::KeypadPeriod},
    {SDLK_KP_DIVIDE, KeyCode::KeypadDivide},
    {SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply},
    {SDLK_KP_MINUS, KeyCode::KeypadMinus},
    {SDLK_KP_PLUS, KeyCode::KeypadPlus},
    {SDLK_KP_ENTER, KeyCode::KeypadEnter},
    {SDLK_KP_EQUALS, KeyCode::KeypadEquals},
    {SDLK_UP, KeyCode::Up},
    {SDLK_DOWN, KeyCode::Down},
    {SDLK_RIGHT, KeyCode::Right},
    {SDLK_LEFT, KeyCode::Left},
    {SDLK_INSERT, KeyCode::Insert},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RALT, KeyCode::RightAlt},
    {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_LGUI, KeyCode::LeftSystem},
    {SDLK_AC_BACK, KeyCode::Escape},
};

// Keys that edit text while text input is on. The arrows, Home and End are in kNamedKeys too, so
// one press gives both an edit and a button.
constexpr std::pair<SDL_Keycode, TextInput::Kind> kEditingKeys[] = {
    {SDLK_BACKSPACE, TextInput::Kind::Backspace}, {SDLK_DELETE, TextInput::Kind::Delete},
    {SDLK_LEFT, TextInput::Kind::Left},           {SDLK_RIGHT, TextInput::Kind::Right},
    {SDLK_HOME, TextInput::Kind::Home},           {SDLK_END, TextInput::Kind::End},
};

constexpr std::pair<int, KeyCode> kMouseButtons[] = {
    {SDL_BUTTON_LEFT, KeyCode::MouseLeft},
    {SDL_BUTTON_RIGHT, KeyCode::MouseRight},
    {SDL_BUTTON_MIDDLE, KeyCode::MouseMiddle},
    {SDL_BUTTON_X1, KeyCode::Escape},
};

// Y stands before X, so the pad numbers do not follow SDL's order of A, B, X, Y.
constexpr std::pair<int, KeyCode> kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, KeyCode::PadButton0},
    {SDL_CONTROLLER_BUTTON_B, KeyCode::PadButton1},
    {SDL_CONTROLLER_BUTTON_Y, KeyCode::PadButton2},
    {SDL_CONTROLLER_BUTTON_X, KeyCode::PadButton3},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, KeyCode::PadButton4},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, KeyCode::PadButton5},
};

// The D-pad is reported as two axes rather than four buttons. Each entry holds the value while
// pressed; up is -1, as on SDL's sticks.
constexpr std::pair<int, PadAxisInput> kDpadButtons[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, {PadAxis::DpadX, -1}},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {PadAxis::DpadX, 1}},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, {PadAxis::DpadY, -1}},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {PadAxis::DpadY, 1}},
};

constexpr std::pair<int, PadAxis> kPadAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, PadAxis::LeftX},
    {SDL_CONTROLLER_AXIS_LEFTY, PadAxis::LeftY},
    {SDL_CONTROLLER_AXIS_RIGHTX, PadAxis::RightX},
    {SDL_CONTROLLER_AXIS_RIGHTY, PadAxis::RightY},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, PadAxis::LeftTrigger},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, PadAxis::RightTrigger},
};

// Maximized and shown windows count as restored, since each of them ends a minimized or hidden
// state. Other window events have no entry and are dropped.
constexpr std::pair<int, WindowChange> kWindowChanges[] = {
    {SDL_WINDOWEVENT_FOCUS_GAINED, WindowChange::FocusGained}, {SDL_WINDOWEVENT_FOCUS_LOST, WindowChange::FocusLost},
    {SDL_WINDOWEVENT_MINIMIZED, WindowChange::Minimized},      {SDL_WINDOWEVENT_RESTORED, WindowChange::Restored},
    {SDL_WINDOWEVENT_MAXIMIZED, WindowChange::Restored},       {SDL_WINDOWEVENT_SHOWN, WindowChange::Restored},
};

// A linear search that gives the first match, or nothing for a key that is not in the table.
template <class Value, size_t N>
std::optional<Value> Lookup(const std::pair<int, Value> (&table)[N], int key) {
  for (const auto& [entry, value] : table) {
    if (entry == key) return value;
  }
  return std::nullopt;
}

std::u16string FromUtf8(std::string_view text) {
  return Encoding::Decode({reinterpret_cast<const uint8_t*>(text.data()), text.size()}, "UTF-8").value_or(u"");
}

// Takes ownership of a string that SDL allocated: it is copied into the result and then freed with
// SDL's own allocator. Null gives an empty text.
std::u16string TakeSdlText(char* text) {
  std::u16string result = FromUtf8(text ? text : "");
  SDL_free(text);
  return result;
}

// SDL's codes up to Delete (127) are ASCII values and are cast as they stand, so KeyCode must keep
// the same numbers there: 'a' stays 97. The keypad and function keys are offset within their runs,
// so keypad 5 becomes Keypad1 + 4. A key found nowhere gives None.
KeyCode ToKeyCode(SDL_Keycode key) {
  if (key > 0 && key <= SDLK_DELETE) return static_cast<KeyCode>(key);
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return KeyCode::Keypad1 + (key - SDLK_KP_1);
  if (key >= SDLK_F1 && key <= SDLK_F12) return KeyCode::F1 + (key - SDLK_F1);
  return Lookup(kNamedKeys, key).value_or(KeyCode::None);
}

// KMOD_CTRL and KMOD_SHIFT each cover the left and right key, so either one will do.
bool IsPaste(const SDL_Keysym& key) {
  return (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT)) ||
         key.sym == SDLK_PASTE;
}

bool IsSelectAll(const SDL_Keysym& key) { return key.sym == SDLK_a && (key.mod & KMOD_CTRL); }

void TranslateKey(const SDL_KeyboardEvent& event, bool textInput, Events& out) {
  const bool down = event.state == SDL_PRESSED;
  // Edits are made on the press, and on its repeats too, so that a held Backspace goes on
  // deleting. Typed characters do not come this way but as SDL_TEXTINPUT.
  if (down && textInput) {
    if (IsPaste(event.keysym)) {
      out.emplace_back(TextInput{TextInput::Kind::Insert, TakeSdlText(SDL_GetClipboardText())});
    } else if (IsSelectAll(event.keysym)) {
      out.emplace_back(TextInput{TextInput::Kind::SelectAll});
    } else if (const auto kind = Lookup(kEditingKeys, event.keysym.sym)) {
      out.emplace_back(TextInput{*kind});
    }
  }
  // A held key is one press to the game, so repeats add no button. This runs with text input on as
  // well, after the edit.
  if (!event.repeat) out.emplace_back(ButtonInput{ToKeyCode(event.keysym.sym), down});
}

// Scales from mouse units to screen units: with a window 800 wide and a screen 1600 wide, x = 100
// becomes 200.
MouseMoveInput MouseAt(int x, int y, const SdlEventSpace& space) {
  return {static_cast<float>(x * space.screen.width / space.window.width),
          static_cast<float>(y * space.screen.height / space.window.height), space.atMillis};
}

// SDL gives finger positions as fractions of the window, so 0.5 on a screen 1600 wide becomes 800.
FingerInput Finger(const SDL_TouchFingerEvent& event, TouchPhase phase, const SdlEventSpace& space) {
  return {event.fingerId, phase, event.x * static_cast<float>(space.screen.width),
          event.y * static_cast<float>(space.screen.height), space.atMillis};
}

void TranslateFinger(const SDL_TouchFingerEvent& event, TouchPhase phase, const SdlEventSpace& space, Events& out) {
  // Fingers on a laptop's touchpad move the mouse; they are not on the screen.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  out.emplace_back(Finger(event, phase, space));
}

void TranslatePadButton(const SDL_ControllerButtonEvent& event, Events& out) {
  const bool down = event.state == SDL_PRESSED;
  if (const auto key = Lookup(kPadButtons, event.button)) out.emplace_back(ButtonInput{*key, down});
  // A release puts the axis back to 0, whichever direction was pressed.
  if (const auto push = Lookup(kDpadButtons, event.button)) {
    out.emplace_back(PadAxisInput{push->axis, down ? push->value : 0});
  }
}

void TranslatePadAxis(const SDL_ControllerAxisEvent& event, Events& out) {
  const auto axis = Lookup(kPadAxes, event.axis);
  if (!axis) return;
  // SDL's range is -32768 to 32767, so dividing by 32767 takes the lowest value just past -1; fmax
  // brings it back.
  const float value = std::fmax(-1.0f, static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX);
  // Values inside the dead zone become 0 and the others are not rescaled: 6553 gives 0, while 6554
  // gives about 0.2. The triggers go through the same test.
  out.emplace_back(PadAxisInput{*axis, std::fabs(value) < kStickDeadZone ? 0 : value});
}

}  // namespace

void TranslateSdlEvent(const SDL_Event& event, const SdlEventSpace& space, Events& out) {
  switch (event.type) {
    case SDL_QUIT:
      out.emplace_back(WindowChange::CloseRequested);
      break;
    case SDL_WINDOWEVENT:
      if (const auto change = Lookup(kWindowChanges, event.window.event)) out.emplace_back(*change);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      TranslateKey(event.key, space.textInput, out);
      break;
    case SDL_TEXTINPUT:
      // This text lies inside the event itself, so it is not freed.
      out.emplace_back(TextInput{TextInput::Kind::Insert, FromUtf8(event.text.text)});
      break;
    case SDL_TEXTEDITING:
      out.emplace_back(CompositionInput{FromUtf8(event.edit.text)});
      break;
    case SDL_TEXTEDITING_EXT:
      // The long form of a composition carries text that SDL allocated for the receiver, so it has
      // to be freed here.
      out.emplace_back(CompositionInput{TakeSdlText(event.editExt.text)});
      break;
    case SDL_MOUSEMOTION:
      out.emplace_back(MouseAt(event.motion.x, event.motion.y, space));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (const auto key = Lookup(kMouseButtons, event.button.button)) {
        // The position goes first, so that the game has the pointer in place when it handles the
        // button.
        out.emplace_back(MouseAt(event.button.x, event.button.y, space));
        out.emplace_back(ButtonInput{*key, event.button.state == SDL_PRESSED, space.atMillis, event.button.clicks});
      }
      break;
    case SDL_MOUSEWHEEL:
      out.emplace_back(WheelInput{static_cast<float>(event.wheel.y)});
      break;
    case SDL_FINGERDOWN:
      TranslateFinger(event.tfinger, TouchPhase::Began, space, out);
      break;
    case SDL_FINGERMOTION:
      TranslateFinger(event.tfinger, TouchPhase::Moved, space, out);
      break;
    case SDL_FINGERUP:
      TranslateFinger(event.tfinger, TouchPhase::Ended, space, out);
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // For an added device, `which` is a device index; for a removed one it is an instance id,
      // hence the lookup before closing. A pad must be open for SDL to send its button and axis
      // events.
      SDL_GameControllerOpen(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      TranslatePadButton(event.cbutton, out);
      break;
    case SDL_CONTROLLERAXISMOTION:
      TranslatePadAxis(event.caxis, out);
      break;
    default:
      break;
  }
}

}  // namespace velmo
