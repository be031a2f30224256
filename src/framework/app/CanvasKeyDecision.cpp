#include <climits>
#include <cmath>

#include "framework/app/Canvas.h"
#include "framework/app/FormBase.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/app/KInput.h"
#include "framework/app/KeyEvent.h"
#include "framework/app/Keypad.h"
#include "framework/app/ShellSupport.h"
#include "framework/app/SurfaceBase.h"
#include "framework/app/SurfaceManagerBase.h"
#include "framework/base/JSystem.h"
#include "framework/graphics/UIComponent.h"

namespace velmo {
namespace {

using enum KeyCode;

constexpr int kSoftKeyCount = 4;
// A floating component outranks every layer of the top form.
constexpr int kFloatRank = 1000;

constexpr std::pair<KeyCode, int> kKeyIds[] = {
    {Asterisk, Canvas::KEYID_ASTERISK},  {KeypadMultiply, Canvas::KEYID_ASTERISK},
    {Hash, Canvas::KEYID_POUND},         {KeypadDivide, Canvas::KEYID_POUND},
    {Left, Canvas::KEYID_LEFT},          {Up, Canvas::KEYID_UP},
    {Right, Canvas::KEYID_RIGHT},        {Down, Canvas::KEYID_DOWN},
    {Return, Canvas::KEYID_SELECT},      {Space, Canvas::KEYID_SELECT},
    {KeypadEnter, Canvas::KEYID_SELECT}, {Z, Canvas::KEYID_SOFT3},
    {F11, Canvas::KEYID_SOFT3},          {C, Canvas::KEYID_SOFT4},
    {F12, Canvas::KEYID_SOFT4},
};

bool IsOneOf(KeyCode code, std::initializer_list<KeyCode> codes) { return std::ranges::count(codes, code) > 0; }

bool IsBetween(KeyCode code, KeyCode first, KeyCode last) { return code >= first && code <= last; }

bool IsArrow(KeyCode code) { return IsBetween(code, Up, Left); }

bool ShiftIsSoftKey() { return Config::JOYSTICK_ENABLE || IApplication::IsMetaKeyEnable(); }

// The paint mode needs the shift keys for itself.
bool ControlIsSoftKey() {
  return !Config::JOYSTICK_ENABLE && IApplication::IsPaintModeEnable() && IApplication::IsMetaKeyEnable();
}

bool IsShiftWithControl(KeyCode shift) {
  return KInput::GetKey(shift) && KInput::GetKey(shift == LeftShift ? LeftControl : RightControl);
}

bool IsPanelOpen() { return IApplication::TryGetInstance() && IApplication::GetCurrentApp().IsGUIOpen(); }

}  // namespace

void Canvas::BuildKeyTable() {
  List<List<KeyCode>> VALID_KEYS;
  for (int digit = 0; digit <= 9; ++digit) VALID_KEYS.Add({Keypad0 + digit, Digit0 + digit});
  VALID_KEYS.AddRange(List<List<KeyCode>>{{Asterisk},
                                          {Hash},
                                          {KeypadMultiply},
                                          {KeypadDivide},
                                          {Up, W},
                                          {Right, D},
                                          {Down, S},
                                          {Left, A},
                                          {Escape},
                                          {Home},
                                          {Backspace},
                                          {M},
                                          {F11, Z},
                                          {F12, C}});
  if (ControlIsSoftKey()) {
    VALID_KEYS.AddRange(List<List<KeyCode>>{{LeftControl}, {RightControl}, {KeypadEnter, Space, Z, Return}});
  } else if (ShiftIsSoftKey()) {
    VALID_KEYS.AddRange(List<List<KeyCode>>{{LeftShift}, {RightShift}, {KeypadEnter, Space, Z, Return}});
  } else {
    VALID_KEYS.AddRange(List<List<KeyCode>>{{Z}, {X}, {KeypadEnter, Space, Return}});
  }
  keyRows_.Clear();
  for (const List<KeyCode>& codes : VALID_KEYS) keyRows_.Add({codes});
}

int Canvas::GetKeyID(KeyCode code) const {
  if (IsBetween(code, Keypad0, Keypad9)) return KEYID_0 + Ordinal(code) - Ordinal(Keypad0);
  for (const auto& [key, id] : kKeyIds) {
    if (key == code) return id;
  }
  if (code == Backspace && !Config::USE_FORMEDITOR) return KEYID_B_BACK;
  if (IsOneOf(code, {LeftShift, RightShift}) && ShiftIsSoftKey()) return code == LeftShift ? KEYID_SOFT1 : KEYID_SOFT2;
  if (IsOneOf(code, {LeftControl, RightControl}) && ControlIsSoftKey()) {
    return code == LeftControl ? KEYID_SOFT1 : KEYID_SOFT2;
  }
  return -1;
}

// --- The decision

void Canvas::DecideKeyState() {
  IApplication::RunOnUiThread([this] {
    if (IsJoystickEnable()) {
      updateJoystickStateEnded();
      updateJoystickStateBegin();
    }
    lastInputDevice_ = lastInputDeviceWork_;
    DecideKeys();
    checkUpDownKeyCount_ = 0;
  });
}

void Canvas::DecideKeys() {
  Keypad::SetInvalidKeyRepeat(false);
  isReplayInput_ = false;
  ReleaseStaleLocks();
  const Ref<Keypad> focus(&GetFocusKeypad());
  wheelHeardByScreen_ = true;
  const bool wheelScrolls = GetMouseWheelMode() == kWheelScrolls;
  if (IsPanelOpen() && KInput::GetKey(Escape)) {
    IApplication::GetCurrentApp().CancelGUI_Dialog();
    SetInputGuardKey();
  }

  for (KeyRow& row : keyRows_) {
    const bool byKeyboard = ScanRow(row, wheelScrolls);
    UpdateRow(row, byKeyboard || IsPressedByPad(row.codes.First()), *focus);
  }
  if (Config::ENGINE_EDITOR && Input::Current().GetKeyUp(F6)) ChangeJoystickButtonType();

  if (IsJoystickEnable()) UpdatePadPointer();
  UpdateZoom();
  if (IsJoystickEnable()) PressAssignedPadKeys();
  UpdateMouse();

  CurrentKeypad().DecideKeyState();
  if (KInput::anyKeyboard || KInput::anyJoystick || Input::Current().TouchCount() > 0) {
    IApplication::SetMouseCursor(Point::Null);
  }
}

void Canvas::ReleaseStaleLocks() {
  if (verticalWheelScrollLock_ && (verticalWheelScrollDialog_ != TopForm() || KInput::anyJoystick || KInput::anyKey)) {
    verticalWheelScrollLock_ = false;
    verticalWheelScrollDialog_ = nullptr;
  }
  const Input& input = Input::Current();
  if (input.TouchCount() == 0 && !input.GetMouseButton(0)) invalidTouch_ = false;
}

// A list that has shown takes what the wheel did meanwhile, and nothing else hears of it. Without one, the turn waits a
// frame to see whether a list shows in it, as one does in the frame it opens, or for as long as a window opens, and
// only then goes to the screen.
void Canvas::RouteWheel(float turned) {
  wheelOnList_ = std::exchange(wheelTakenByList_, false);
  const bool held = std::exchange(wheelHeld_, false);
  wheelForScreen_ = 0;
  wheelHeardByScreen_ = false;
  if (wheelOnList_) {
    wheelForList_ += std::exchange(wheelAwaitingList_, 0.0f) + turned;
    return;
  }
  wheelForList_ = 0;
  if (held) {
    wheelAwaitingList_ += turned;
  } else {
    wheelForScreen_ = std::exchange(wheelAwaitingList_, turned);
  }
}

// A screen that comes up as the turn goes to the one it covers has it instead, as soon as it shows.
void Canvas::HoldWheel() {
  wheelHeld_ = true;
  if (!wheelHeardByScreen_) wheelAwaitingList_ += std::exchange(wheelForScreen_, 0.0f);
}

int Canvas::TakeListWheelNotches() {
  const int notches = ToInt(std::round(wheelForList_ / Input::kWheelStep));
  wheelForList_ = 0;
  return notches;
}

bool Canvas::ScanRow(const KeyRow& row, bool wheelScrolls) {
  const bool pressed = row.codes.Any([&](KeyCode code) {
    return !IsKeyOutOfPlay(code) && (IsKeyHeld(code) || (wheelScrolls && IsPressedByWheel(code)));
  });
  const bool byEditorPad = Config::ENGINE_EDITOR && EditorPad::GetKey(editorPad_.ButtonFor(row.codes.First()));
  pressKeyboardCount_ += pressed + byEditorPad;
  return pressed || byEditorPad;
}

bool Canvas::IsKeyOutOfPlay(KeyCode code) const {
  if (IsPanelOpen() && !IsArrow(code) && code != Return) return true;
  return IsScreenCursor() && (IsArrow(code) || IsOneOf(code, {KeypadEnter, Return, W, A, S, D}));
}

bool Canvas::IsKeyHeld(KeyCode code) {
  if (!KInput::GetKey(code)) return joystickSkip_ && code == Digit4;
  KInput::anyKeyboard = true;
  lastInputDeviceWork_ = InputDevices::Keyboard;
  return !(IsOneOf(code, {LeftShift, RightShift}) && IsShiftWithControl(code));
}

bool Canvas::IsPressedByWheel(KeyCode code) {
  const float wheel = wheelForScreen_;
  if (wheel == 0) return false;
  const bool shiftedWithControl = IsShiftWithControl(LeftShift) || IsShiftWithControl(RightShift);
  const bool vertical = IsWheelVertical(shiftedWithControl);
  const KeyCode arrow = vertical ? (wheel < 0 ? Down : Up) : (wheel < 0 ? Right : Left);
  if (code != arrow) return false;
  if (!vertical && !shiftedWithControl) {
    verticalWheelScrollLock_ = true;
    verticalWheelScrollDialog_ = TopForm();
  }
  Keypad::SetInvalidKeyRepeat(true);
  return true;
}

bool Canvas::IsWheelVertical(bool shiftedWithControl) const {
  SurfaceBase* view = FindFirstSurface();
  if (const int preferred = view ? view->GetMouseWheelOrientation() : 0) return preferred == kWheelVertical;
  return checkUpDownKeyCount_ >= 1 && !shiftedWithControl && !verticalWheelScrollLock_;
}

void Canvas::UpdateRow(KeyRow& row, bool pressed, Keypad& keypad) {
  if (std::exchange(row.pressed, pressed) == pressed) return;
  const ScopedValue physical(beginPhysicalInput_, true);
  const KeyCode code = row.codes.First();
  if (pressed) {
    if (code == KeypadEnter) hasKeyboard_ = true;
    OnKeyDown(code, KeyEvent(KeyEvent::ACTION_DOWN, code), &keypad);
  } else {
    OnKeyUp(code, KeyEvent(KeyEvent::ACTION_UP, code), &keypad);
  }
}

// --- One key's transition

// Declared screens have no use for the number keys, which are the developer's shortcuts elsewhere.
bool Canvas::IsSwallowedByScreen(KeyCode code) const {
  const FormBase* top = TopForm();
  if (Config::ENGINE_EDITOR || !top || !top->IsSubFormEx()) return false;
  return IsBetween(code, Digit0, Digit9) || IsBetween(code, Keypad0, Keypad9) ||
         IsOneOf(code, {Hash, Asterisk, KeypadDivide, KeypadMultiply});
}

// Some phones send these codes for buttons of their own.
bool Canvas::IsIgnoredOnPhone(KeyCode code) const {
  return Config::IsAndroidDevice() && !hasKeyboard_ && !hasJoystick_ && IsOneOf(code, {E, Q, F11, F12});
}

int Canvas::EnabledKeyID(KeyCode code) const {
  const int id = GetKeyID(code);
  return id != -1 && (disableKeyBits_ & Bit(id)) == 0 ? id : -1;
}

bool Canvas::OnKeyDown(KeyCode code, const KeyEvent& evt, Keypad* keypad) {
  if (IsSwallowedByScreen(code)) return true;
  if (IsIgnoredOnPhone(code)) return false;
  if (surfaceManager_) surfaceManager_->OnKeyDown(code, evt);
  if (evt.GetRepeatCount() != 0) return true;

  const bool back = IsOneOf(code, {Backspace, Escape});
  const int id = EnabledKeyID(code);
  const int series = back ? kBackSeries : id;
  const bool followOn = series != -1 && IsFollowOnKeyPress(series);
  if (id != -1) {
    Keypad& target = keypad ? *keypad : *keypad_;
    target.keyStateWork_ |= Bit(id);
    target.physicalInputWork_ = beginPhysicalInput_;
    if (followOn) {
      target.SetAside(Bit(id));
    } else if (surfaceManager_) {
      surfaceManager_->OnKeyDown(id);
    }
  }
  if ((back || code == M) && !followOn && !IApplication::IsTermination()) PressBackOrMenu(code);
  return true;
}

// A key pressed again quickly, after its press closed the screen on top or went back a step on it, lands on what the
// first press left, which the hand was not aimed at: Enter pressed twice to read through a talk, the talk gone at the
// first, would choose on the park below, and Escape pressed twice to leave a window, or to let go of a cell chosen on
// the map, would go back from the screen under the window too, or ask to quit over the park. As the second click of a
// double click, it presses nothing, down to its release, and it keeps the series going, so that a key pressed over and
// over reaches what the first press left only once the hand has paused.
bool Canvas::IsFollowOnKeyPress(int id) {
  const int64_t now = JSystem::UptimeMillis();
  const bool inSeries = keySeries_.id == id && now - keySeries_.lastMillis < kKeySeriesMillis;
  keySeries_.lastMillis = now;
  if (inSeries && (keySeries_.steppedBack || IsClosedToReveal(keySeries_.forms))) return true;
  keySeries_ = {.id = id, .lastMillis = now, .forms = FormsNow()};
  return false;
}

void Canvas::PressBackOrMenu(KeyCode code) {
  const bool back = code != M;
  const int softKey = FindSoftKey(back ? backSoftLabels_ : menuSoftLabels_, kSoftKeyCount);
  if (back) GetFocusKeypad().keyBackWork_ = true;
  FormManagerBase* manager = IApplication::FindFormManager();
  if (softKey == KEY_SOFT1 || softKey == KEY_SOFT2) {
    KeyDown(softKey, true);
  } else if (softKey != -1) {
    // A keypad lets go of the first two soft keys by itself, but the others would stay down for good.
    KeyClick(softKey);
  } else if (back && manager && !CheckInputGuard()) {
    keySeries_.steppedBack = manager->ProcessBackKey(code == Escape);
  }
}

bool Canvas::OnKeyUp(KeyCode code, const KeyEvent& evt, Keypad* keypad) {
  if (IsSwallowedByScreen(code)) return true;
  if (IsIgnoredOnPhone(code)) return false;
  if (evt.GetRepeatCount() != 0) return true;
  if (const int id = EnabledKeyID(code); id != -1) {
    (keypad ? *keypad : *keypad_).keyStateWork_ &= ~Bit(id);
    if (surfaceManager_) surfaceManager_->OnKeyUp(id);
  }
  return true;
}

Keypad& Canvas::CurrentKeypad() { return currentKeypad_ ? *currentKeypad_ : *keypad_; }

Keypad& Canvas::GetFocusKeypad() {
  Keypad* focus = keypad_.Get();
  const FormManagerBase* manager = IApplication::FindFormManager();
  if (!manager) return *focus;
  int bestRank = INT_MIN;
  for (const Ref<FormBase>& form : manager->Forms()) {
    const bool top = form == manager->Forms().Last();
    for (const Ref<UIComponent>& component : form->Components()) {
      const bool floating = component->DisplayMode() == ComponentDisplayMode::Float;
      if (!component->Keypad() || !component->Visible() || !component->Enable() || !(top || floating)) continue;
      const int rank = component->Layer() + (floating ? kFloatRank : 0);
      if (rank < bestRank) continue;
      bestRank = rank;
      focus = component->Keypad();
    }
  }
  return *focus;
}

void Canvas::NotePointingDevice(InputDevices device, float x, float y) {
  if (CheckInGameView(x, y)) {
    lastInputDeviceWork_ = device;
  } else if (lastInputDeviceWork_ == InputDevices::Unknown) {
    lastInputDeviceWork_ = InputDevices::Keyboard;
  }
}

bool Canvas::IsPointingDevice() const {
  return lastInputDevice_ == InputDevices::Touch || lastInputDevice_ == InputDevices::Mouse || IsScreenCursor();
}

}  // namespace velmo
