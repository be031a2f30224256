/*
 * Answers whether a key is held, pulsed, repeated or doubled, lets callers inject keys, and holds
 * back input while a guard is up. Most queries pass the guard and then Route, which sends a pad
 * code to the pad and other keys to the current keypad. Injection writes into the focus keypad and
 * tells the surfaces at once. The guards lift themselves while being asked, so a query can change
 * state. Soft labels are kept twice, as set and as shown, and the search for a soft key reads the
 * shown ones.
 */
#include "framework/app/ActionReplay.h"
#include "framework/app/Canvas.h"
#include "framework/app/FormBase.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/app/KInput.h"
#include "framework/app/Keypad.h"
#include "framework/app/SurfaceBase.h"
#include "framework/app/SurfaceManagerBase.h"
#include "framework/base/JSystem.h"
#include "framework/base/StringEx.h"

namespace velmo {
namespace {

// All bits of -1 are set, so the injection methods must turn it away before they merge a key into
// a mask, or every key would go down at once.
constexpr int kNoKey = -1;
// A guard that ends further ahead than this comes from a clock that was set back.
constexpr int64_t kLongestGuardMillis = 10000;
constexpr int kPadGuardFrames = 2;

// The first row whose bits are all in the key wins, so a mask of A and B together resolves to A
// alone.
constexpr std::pair<int, int> KEY_TO_JOYSTICK[] = {
    {Canvas::KEY_A, Canvas::JOYSTICK_INDEX_A},
    {Canvas::KEY_B, Canvas::JOYSTICK_INDEX_B},
    {Canvas::KEY_X, Canvas::JOYSTICK_INDEX_X},
    {Canvas::KEY_Y, Canvas::JOYSTICK_INDEX_Y},
    {Canvas::KEY_L, Canvas::JOYSTICK_INDEX_L},
    {Canvas::KEY_R, Canvas::JOYSTICK_INDEX_R},
    {Canvas::KEY_ZL, Canvas::JOYSTICK_INDEX_ZL},
    {Canvas::KEY_ZR, Canvas::JOYSTICK_INDEX_ZR},
    {Canvas::KEY_PLUS, Canvas::JOYSTICK_INDEX_Plus},
    {Canvas::KEY_MINUS, Canvas::JOYSTICK_INDEX_Minus},
    {Canvas::KEY_LEFT, Canvas::JOYSTICK_INDEX_Left},
    {Canvas::KEY_UP, Canvas::JOYSTICK_INDEX_Up},
    {Canvas::KEY_RIGHT, Canvas::JOYSTICK_INDEX_Right},
    {Canvas::KEY_DOWN, Canvas::JOYSTICK_INDEX_Down},
    {Canvas::KEY_LSTICK_LEFT, Canvas::JOYSTICK_INDEX_StickLLeft},
    {Canvas::KEY_LSTICK_UP, Canvas::JOYSTICK_INDEX_StickLUp},
    {Canvas::KEY_LSTICK_RIGHT, Canvas::JOYSTICK_INDEX_StickLRight},
    {Canvas::KEY_LSTICK_DOWN, Canvas::JOYSTICK_INDEX_StickLDown},
    {Canvas::KEY_RSTICK_LEFT, Canvas::JOYSTICK_INDEX_StickRLeft},
    {Canvas::KEY_RSTICK_UP, Canvas::JOYSTICK_INDEX_StickRUp},
    {Canvas::KEY_RSTICK_RIGHT, Canvas::JOYSTICK_INDEX_StickRRight},
    {Canvas::KEY_RSTICK_DOWN, Canvas::JOYSTICK_INDEX_StickRDown},
};

// A trigger is asked of the keypad, first as the soft key that it stands for. Other pad codes go to the pad.
template <class AskKeypad, class AskPad>
bool Route(int key, AskKeypad askKeypad, AskPad askPad) {
  if (key == Canvas::KEY_ZL || key == Canvas::KEY_ZR) {
    // The trigger's own code is asked only if the soft key says no.
    return askKeypad(key == Canvas::KEY_ZL ? Canvas::KEY_SOFT3 : Canvas::KEY_SOFT4) || askKeypad(key);
  }
  const int index = Canvas::GetJoystickIndex(key);
  return index != -1 ? askPad(index) : askKeypad(key);
}

String Lower(const String& label) { return label.IsNull() ? label : StringEx::ToLowerCase(label); }

// Labels are stored in lower case, so "Back" and "BACK" make one entry. Removal and FindSoftKey
// lower their side too and depend on this.
void AddOnce(List<String>& labels, const String& label) {
  if (!labels.Contains(Lower(label))) labels.Add(Lower(label));
}

}  // namespace

// --- Queries

int Canvas::GetJoystickIndex(int key) {
  if ((key & KEY_GAMEPAD) == 0) return -1;
  for (const auto& [code, index] : KEY_TO_JOYSTICK) {
    if ((key & code) == code) return index;
  }
  return -1;
}

// The count goes up before the guard is checked, so refused queries for up and down are counted as
// well. CheckKeyState does not come through here and adds nothing.
bool Canvas::AdmitQuery(int key) {
  if (key == KEY_UP || key == KEY_DOWN) ++checkUpDownKeyCount_;
  return !CheckInputGuard();
}

bool Canvas::CheckKeyState(KeyMask key) {
  if (CheckInputGuard()) return false;
  if (key == KEY_SELECT && keyStateSelectToAButton_ && GetJoystickPress(GetJoystickKeyOK())) return true;
  return Route(
      key, [&](int mask) { return CurrentKeypad().CheckKeyState(mask); },
      [&](int index) { return GetJoystickPress(index); });
}

bool Canvas::CheckKeyPulse(KeyMask key) {
  if (!AdmitQuery(key)) return false;
  // On the pad a pulse is the release of the button, not its press.
  return Route(
      key, [&](int mask) { return CurrentKeypad().CheckKeyPulse(mask); },
      [&](int index) { return GetJoystickUp(index); });
}

bool Canvas::GetKeyPulse(KeyMask key) { return AdmitQuery(key) && CurrentKeypad().GetKeyPulse(key); }

bool Canvas::CheckKeyRepeat(KeyMask key, int interval) {
  if (!AdmitQuery(key)) return false;
  // The interval reaches the keypad only. The pad repeats at the pace that
  // updateJoystickStateBegin gives its down flag.
  return Route(
      key, [&](int mask) { return CurrentKeypad().CheckKeyRepeat(mask, interval); },
      [&](int index) { return GetJoystickDown(index); });
}

bool Canvas::CheckKeyHeldOver(KeyMask key) {
  return AdmitQuery(key) &&
         Route(
             key, [&](int mask) { return CurrentKeypad().CheckKeyHeldOver(mask); }, [](int) { return false; });
}

bool Canvas::CheckKeyDouble(KeyMask key, int interval) {
  return AdmitQuery(key) && CurrentKeypad().CheckKeyDouble(key, interval);
}

int Canvas::GetKeyState() { return CurrentKeypad().GetKeyState(); }

int Canvas::GetKeypadState() { return CurrentKeypad().GetKeypadState(); }

bool Canvas::CheckPhysicalKey() { return CurrentKeypad().physicalInput_; }

bool Canvas::IsAnyInput() const {
  // During a replay the live devices are ignored and only the replayed input counts.
  const bool live = KInput::anyKey || KInput::anyJoystick || Input::Current().TouchCount() > 0;
  return (live && ActionReplay::mode_ != ActionReplay::Modes::Play) || isReplayInput_;
}

// --- Injection

Keypad& Canvas::InjectionKeypad() {
  Keypad& keypad = GetFocusKeypad();
  keypad.physicalInputWork_ = beginPhysicalInput_;
  return keypad;
}

void Canvas::PassClickToSurfaces(int key) {
  if (!surfaceManager_) return;
  surfaceManager_->OnKeyDown(key);
  surfaceManager_->OnKeyUp(key);
}

void Canvas::KeyDown(KeyMask key, bool pulse) {
  if (key == kNoKey) return;
  Keypad& keypad = InjectionKeypad();
  keypad.keyStateWork_ |= key;
  keypad.keyEventState_ |= key;
  // A press without a pulse marks its bit as invalid, and a later press with one clears the mark
  // again.
  keypad.keyPulseInvalid_ = pulse ? keypad.keyPulseInvalid_ & ~key : keypad.keyPulseInvalid_ | key;
  if (surfaceManager_) surfaceManager_->OnKeyDown(key);
}

void Canvas::KeyUp(KeyMask key) {
  if (key == kNoKey) return;
  // Only the held bit goes. The event bit that KeyDown set stays, so a press and release in quick
  // succession still leave a trace.
  InjectionKeypad().keyStateWork_ &= ~key;
  if (surfaceManager_) surfaceManager_->OnKeyUp(key);
}

void Canvas::KeyClick(KeyMask key) {
  if (key == kNoKey) return;
  InjectionKeypad().keyEventState_ |= key;
  PassClickToSurfaces(key);
}

void Canvas::KeyClickImmediate(KeyMask key) {
  if (key == kNoKey) return;
  Keypad& keypad = GetFocusKeypad();
  // This writes the keypad's current pulse and physical flag instead of the work fields that
  // KeyClick uses, so the click can be seen without waiting for them to be taken over.
  keypad.keyPulse_ |= key;
  keypad.physicalInput_ = beginPhysicalInput_;
  PassClickToSurfaces(key);
}

void Canvas::ClearKeyBuffer() {
  IApplication::RunOnUiThread([this] {
    CurrentKeypad().ClearKeyBuffer();
    if (surfaceManager_) {
      for (const Ref<SurfaceBase>& surface : surfaceManager_->GetSurfaceList()) {
        surface->ClearTouchEvent();
        surface->touch_ = false;
      }
    }
    IgnoreTouchesUntilLifted();
  });
}

// Setting aside twice is the same as once, so a keypad that is more than one of these may be met again.
void Canvas::SetAsideHeldKeys() {
  for (Keypad* keypad : {keypad_.Get(), &GetFocusKeypad(), &CurrentKeypad()}) keypad->SetAsideHeldKeys();
  // The pad is read directly rather than through a keypad, so its buttons are set aside here, with a release that
  // came in this frame.
  for (PadInput& input : pad_) {
    // The mark stays until updateJoystickStateBegin finds the button up, so the rest of a long
    // hold, and its release, go unreported.
    input.setAside = input.setAside || input.heldFrames > 0 || input.up;
    input.down = input.up = false;
  }
}

// --- Guards

void Canvas::SetInputGuard(int64_t millis) { inputGuardTime_ = JSystem::CurrentTimeMillis() + millis; }

void Canvas::SetInputGuard(FormBase& form, bool guard) {
  // Removing first keeps a form in the list at most once, however often it is guarded.
  inputGuardForms_.Remove(&form);
  if (guard) inputGuardForms_.Add(&form);
}

bool Canvas::CheckInputGuard() {
  if (inputGuardAnyKey_ && KInput::anyKey) return true;
  inputGuardAnyKey_ = false;

  if (inputGuardTime_ != 0) {
    // A guard of 500 ms set at 1000 ends at 1500: at 1200 there are 300 left and input is refused,
    // at 1500 none are left and the guard is cleared. If the clock jumps back an hour, the rest
    // exceeds the limit and the guard is dropped. A guard must therefore not be set for longer
    // than kLongestGuardMillis.
    const int64_t left = inputGuardTime_ - JSystem::CurrentTimeMillis();
    if (left > 0 && left <= kLongestGuardMillis) return true;
    inputGuardTime_ = 0;
  }

  if (inputGuardForms_.IsEmpty()) return false;
  // Forms that are gone or finishing are dropped here. Those that remain block input only while
  // they are on top.
  inputGuardForms_.RemoveAll(
      [](const WeakRef<FormBase>& form) { return !form || form->formProcMode_ == FormManagerBase::MODE_FINISH; });
  return inputGuardForms_.Contains(TopForm());
}

bool Canvas::CheckJoystickGuard() {
  if (inputGuardJoystick_) {
    if (KInput::anyJoystick) return true;
    inputGuardJoystick_ = false;
    inputGuardJoystickAppFrame_ = IApplication::TotalFrames();
  }
  // If the pad is let go in frame 100, frames 100 and 101 are still guarded and 102 is free, so
  // the release itself triggers nothing.
  return IApplication::TotalFrames() - inputGuardJoystickAppFrame_ < kPadGuardFrames;
}

// --- Soft keys

void Canvas::SetSoftLabel(const String& sk1, const String& sk2, const String& sk3, const String& sk4) {
  IApplication::RunOnUiThread([&] { softLabel_ = {sk1, sk2, sk3, sk4}; });
}

void Canvas::SetSoftLabel(int type, const String& label) {
  CheckIndex(type, std::ssize(softLabel_));
  softLabel_[type] = label;
  // This shows all the labels, including those that the overload with four labels has set but not
  // yet shown.
  UpdateSoftLabel();
}

void Canvas::UpdateSoftLabel() { showSoftLabel_ = softLabel_; }

const String& Canvas::GetSoftLabel(int id) const {
  CheckIndex(id, std::ssize(showSoftLabel_));
  return showSoftLabel_[id];
}

void Canvas::RegistBackSoftLabel(const String& label) { AddOnce(backSoftLabels_, label); }

void Canvas::RegistMenuSoftLabel(const String& label) { AddOnce(menuSoftLabels_, label); }

void Canvas::UnregistBackSoftLabel(const String& label) { backSoftLabels_.Remove(Lower(label)); }

void Canvas::UnregistMenuSoftLabel(const String& label) { menuSoftLabels_.Remove(Lower(label)); }

// The order of registration outranks the slot: with "back" registered before "close" and the slots
// showing "Close", "Back", the result is slot 1, KEY_SOFT1 << 1. The soft keys must be consecutive
// bits, and softKeyCount must not exceed the number of slots.
int Canvas::FindSoftKey(const List<String>& labels, int softKeyCount) const {
  for (const String& label : labels) {
    for (int slot = 0; slot < softKeyCount; ++slot) {
      if (Lower(showSoftLabel_[slot]) == label) return KEY_SOFT1 << slot;
    }
  }
  return kNoKey;
}

}  // namespace velmo
