/*
 * Turns the raw buttons and axes of the pad into state per button and frame, and drives key
 * events, a screen cursor and button hints from it. updateJoystickStateBegin fills pad_, and
 * updateJoystickStateEnded clears the press and release flags, so queries about those belong
 * between the two. Queries that trigger actions also pass IsPadUsable, which applies the guards.
 * The controller type decides whether the left stick feeds the pointer or the screen cursor is
 * shown. The editor's pad stands apart, with button names read from a file.
 */
#include <algorithm>
#include <cmath>

#include "framework/app/Canvas.h"
#include "framework/app/FormBase.h"
#include "framework/app/IApplication.h"
#include "framework/app/KInput.h"
#include "framework/app/KeyEvent.h"
#include "framework/base/JInteger.h"
#include "framework/base/Log.h"
#include "framework/data/Graph.h"
#include "framework/data/StringUtil.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Velmolib.h"
#include "framework/text/Language.h"
#include "platform/Files.h"

namespace velmo {
namespace {

// An axis counts as pushed only beyond this value, so exactly 0.5 is not a push.
constexpr float JOYSTICK_AXIS_ASOBI = 0.5f;
constexpr float kPointerAsobi = 0.1f;
// ChangeControllerType steps through this order, and SetControllerType refuses a type that is not
// listed.
constexpr int CONTROLLER_TABLE[] = {Canvas::CONTROLLER_TYPE_JOYSTICK, Canvas::CONTROLLER_TYPE_SCREENCURSOR};
constexpr float SIDE_LIMIT = 8;
constexpr int SCREENCURSOR_RESUME_MAX = 12;
// A hint fades out over this many releases of its button.
constexpr int JOYSTICK_BUTTON_DRAWLIFE_MAX = 4;
// Hints swell for the last part of each cycle of the cursor's frame counter.
constexpr int kCursorCycleFrames = 192;
// Frames 168 to 191 of the 192 are drawn larger, an eighth of the cycle.
constexpr int kHintSwellFrame = 168;
constexpr float kHintSwell = 1.1f;
constexpr char kEditorPadFile[] = "editor_pad.ini";

constexpr std::pair<int, KeyCode> JOYSTICK_CODE[] = {
    {Canvas::JOYSTICK_INDEX_A, KeyCode::PadButton0}, {Canvas::JOYSTICK_INDEX_B, KeyCode::PadButton1},
    {Canvas::JOYSTICK_INDEX_X, KeyCode::PadButton3}, {Canvas::JOYSTICK_INDEX_Y, KeyCode::PadButton2},
    {Canvas::JOYSTICK_INDEX_L, KeyCode::PadButton4}, {Canvas::JOYSTICK_INDEX_R, KeyCode::PadButton5},
};

struct NamedAxis {
  std::string_view name;
  float sign = 1;
  bool logged = false;
};

struct AxisRow {
  int index;
  NamedAxis device;
  NamedAxis editor;
};

// The axis names do not tell which input they carry, and they differ between device and editor.
// Directions that share an axis differ by sign: with dpad1_horizontal at -0.8 in the editor, Left
// reads 0.8 and is pushed while Right reads -0.8 and is not. Each stick has one row per axis,
// under its Left and Up index, and the sign of the value gives the direction.
constexpr AxisRow kAxisRows[] = {
    {Canvas::JOYSTICK_INDEX_ZL, {"axis13"}, {"joystick1_right_trigger", -1}},
    {Canvas::JOYSTICK_INDEX_ZR, {"axis12"}, {"joystick1_right_trigger"}},
    {Canvas::JOYSTICK_INDEX_Left, {"rightstick1vertical", -1}, {"dpad1_horizontal", -1}},
    {Canvas::JOYSTICK_INDEX_Up, {"dpad1_horizontal", -1, true}, {"dpad1_vertical"}},
    {Canvas::JOYSTICK_INDEX_Right, {"rightstick1vertical"}, {"dpad1_horizontal"}},
    {Canvas::JOYSTICK_INDEX_Down, {"dpad1_horizontal", 1, true}, {"dpad1_vertical", -1}},
    {Canvas::JOYSTICK_INDEX_StickLLeft, {"leftstick1horizontal"}, {"leftstick1horizontal"}},
    {Canvas::JOYSTICK_INDEX_StickLUp, {"leftstick1vertical"}, {"leftstick1vertical"}},
    {Canvas::JOYSTICK_INDEX_StickRLeft, {"joystick1_right_trigger"}, {"rightstick1horizontal"}},
    {Canvas::JOYSTICK_INDEX_StickRUp, {"rightstick1horizontal"}, {"rightstick1vertical"}},
};

// An index past the end wraps round, so JOYSTICK_INDEX_MAX + 2 means 2. A negative one leaves a
// negative remainder, which the check is there to catch.
int Wrapped(int index) {
  CheckIndex(index % Canvas::JOYSTICK_INDEX_MAX, Canvas::JOYSTICK_INDEX_MAX);
  return index % Canvas::JOYSTICK_INDEX_MAX;
}

bool Maps(const FormBase* form, int button, KeyCode key) { return form && form->GetJoystickKeycode(button) == key; }

// Null, empty, non-numeric and out-of-range names all give KeyCode::None, so callers may pass a
// field that was never filled in.
KeyCode EditorPadButton(const String& name) {
  const int number = name.IsNullOrEmpty() ? -1 : JInteger::TryParseInt(name).value_or(-1);
  return number >= 0 && number < kPadButtonCount ? KeyCode::PadButton0 + number : KeyCode::None;
}

template <class Drawing>
void DrawScaledAndFaded(Graphics& g, float scale, int alpha, Drawing drawing) {
  if (scale != 1) g.PushMatrix(Matrix::Scale(scale, scale));
  g.PushRenderMode(Graphics::OP_ADD, alpha, 255 - alpha);
  // The guard undoes the pushes in reverse order, even if the drawing throws. The matrix is popped
  // under the same condition as it was pushed, to keep the stack level.
  const ScopeGuard restore([&] {
    g.PopRenderMode();
    if (scale != 1) g.PopMatrix();
  });
  drawing();
}

}  // namespace

// --- Sampling

bool Canvas::IsJoystickEnable() { return Config::JOYSTICK_ENABLE; }

void Canvas::InitJoystick() {
  joystickPointerAsobi_ = kPointerAsobi;
  joystickPointer_ = {};
  hintsSupported_ = Config::IsConsole() || Language::IsJoystickEmulation();
  joystickButtonDraw_.Clear();
  joystickKeyReverse_ = false;
  joystickButtonType_ = JOYSTICK_BUTTON_SWITCH;
  hasJoystick_ = false;
}

bool Canvas::GetJoystickButton(int index, bool) const {
  for (const auto& [input, code] : JOYSTICK_CODE) {
    if (input == Wrapped(index)) return Input::Current().GetKey(code);
  }
  const bool pushesAxis = index == JOYSTICK_INDEX_ZL || index == JOYSTICK_INDEX_ZR ||
                          (index >= JOYSTICK_INDEX_Left && index <= JOYSTICK_INDEX_Down);
  return pushesAxis && GetJoystickAxis(index) > JOYSTICK_AXIS_ASOBI;
}

float Canvas::GetJoystickAxis(int index) const {
  const auto* row = std::ranges::find(kAxisRows, index, &AxisRow::index);
  // An index without a row, such as StickLRight, reads as 0. Callers take the Left or Up index and
  // look at the sign.
  if (row == std::end(kAxisRows)) return 0;
  const NamedAxis& axis = Config::ENGINE_EDITOR ? row->editor : row->device;
  const float value = Input::Current().GetAxis(axis.name) * axis.sign;
  if (axis.logged && value != 0) Log::Info(Concat(axis.name, u" ", value));
  return value;
}

void Canvas::updateJoystickStateEnded() {
  // The sampling never sets these flags back to false on every path, so without this step a press
  // could linger after its button was let go. The held count and the set-aside mark carry over to
  // the next frame.
  for (PadInput& input : pad_) input.down = input.up = false;
}

void Canvas::updateJoystickStateBegin() {
  for (int index = 0; index < JOYSTICK_INDEX_MAX; ++index) {
    PadInput& input = pad_[index];
    const bool byKeyboard = Config::USE_FORMEDITOR && ((index == JOYSTICK_INDEX_ZR && KInput::GetKey(KeyCode::C)) ||
                                                       (index == JOYSTICK_INDEX_ZL && KInput::GetKey(KeyCode::Z)));
    if (!byKeyboard && !GetJoystickButton(index)) {
      const bool wasSetAside = std::exchange(input.setAside, false);
      // A button held for 3 frames goes from 3 to 0 and reports its release once; in the next
      // frame the count is already 0. A button that was set aside ends its hold silently, and its
      // next press counts as usual.
      input.up = std::exchange(input.heldFrames, 0) > 0 && !wasSetAside;
      continue;
    }
    // The count is tested before it is raised. With a repeat interval of 10, down is set in the
    // first held frame and then in every frame from the eleventh on.
    if (!input.setAside && (input.heldFrames == 0 || input.heldFrames >= defaultKeyRepeatInterval_)) input.down = true;
    // The form is noted at the press so that IsPressedByPad can ignore a release that arrives on
    // another form.
    if (input.heldFrames == 0 && index == JOYSTICK_INDEX_X) pressedXButtonForm_ = TopForm();
    if (input.heldFrames == 0 && index == JOYSTICK_INDEX_Y) pressedYButtonForm_ = TopForm();
    ++input.heldFrames;
    hasJoystick_ = true;
  }
}

// --- Queries

bool Canvas::IsPadUsable() {
  // The guards come last and are skipped once an earlier test fails. As they lift only when asked,
  // the pad's own guard is not lifted from here while the input guard holds.
  return IsJoystickEnable() && !invalidJoystick_ && !CheckInputGuard() && !CheckJoystickGuard();
}

bool Canvas::GetJoystickPress(int index) {
  const PadInput& input = pad_[Wrapped(index)];
  return IsPadUsable() && input.heldFrames > 0 && !input.setAside;
}

bool Canvas::GetJoystickDown(int index) { return IsPadUsable() && pad_[Wrapped(index)].down; }

bool Canvas::GetJoystickUp(int index) { return IsPadUsable() && pad_[Wrapped(index)].up; }

int Canvas::GetJoystickPressCount(int index) const {
  const PadInput& input = pad_[Wrapped(index)];
  // No guard applies here, so the count keeps rising behind one. GetJoystickHoldDown adds the
  // guards itself.
  return IsJoystickEnable() && !input.setAside ? input.heldFrames : 0;
}

bool Canvas::GetJoystickHoldDown(int index, int frames) {
  if (!IsPadUsable()) return false;
  const int count = GetJoystickPressCount(index);
  if (count >= 1) Log::Info(Concat(u"GetJoystickHoldDown(", index, u")    ", count, u"/", frames));
  // With frames at 30 this turns true in the 30th held frame and stays true until the release. A
  // value of 0 is met even by a button that is not held.
  return count >= frames;
}

float Canvas::GetJoystickAnalog(int index, bool asobi) const {
  const float value = IsJoystickEnable() ? GetJoystickAxis(index) : 0;
  // With asobi, 0.4 becomes 0 while 0.5 passes unchanged; the value is cut off, not rescaled.
  return asobi && std::fabs(value) < JOYSTICK_AXIS_ASOBI ? 0 : value;
}

bool Canvas::GetJoystickAnalogPress(int index, bool asobi) {
  return IsPadUsable() && GetJoystickAnalog(index, asobi) != 0;
}

std::optional<std::array<float, 3>> Canvas::GetJoystickPointer(bool enableAsobi) const {
  // The third element is the length of the tilt, so the dead zone is round rather than square.
  if (enableAsobi && joystickPointer_[2] < joystickPointerAsobi_) return std::nullopt;
  return joystickPointer_;
}

void Canvas::SetJoystickKeyCode(KeyCode zl, KeyCode zr) {
  assignedKeyCodeZL_ = zl;
  assignedKeyCodeZR_ = zr;
}

KeyCode Canvas::GetJoystick2Keycode(int index) const {
  if (index == JOYSTICK_INDEX_ZL) return assignedKeyCodeZL_;
  return index == JOYSTICK_INDEX_ZR ? assignedKeyCodeZR_ : KeyCode::None;
}

// --- The pad in the key decision

// Buttons act on their release. X and Y do so only on the form on which they were pressed.
bool Canvas::IsPressedByPad(KeyCode representative) {
  if (!IsJoystickEnable()) return false;
  const FormBase* top = TopForm();
  // The top form must map the button to the key as well, so a form can switch a button off by
  // mapping it to something else.
  const auto releasedA = [&] {
    return GetJoystickUp(JOYSTICK_INDEX_A) && Maps(top, FormBase::JOYIDX_A, KeyCode::KeypadEnter);
  };
  const auto releasedB = [&] {
    return GetJoystickUp(JOYSTICK_INDEX_B) && Maps(top, FormBase::JOYIDX_B, KeyCode::Backspace);
  };
  // Directions are the exception to acting on release: they hold for as long as the stick or the
  // d-pad is pushed. Up has the sign -1, so a stick value of -0.8 becomes 0.8 and passes the
  // threshold.
  const auto pushed = [&](int stickAxis, float sign, int dpad) {
    return IsJoystick() && (GetJoystickAxis(stickAxis) * sign > JOYSTICK_AXIS_ASOBI || GetJoystickPress(dpad));
  };
  switch (representative) {
    case KeyCode::Backspace:
      return joystickKeyReverse_ ? releasedA() : releasedB();
    case KeyCode::M:
      return !IsRemocon() && GetJoystickUp(JOYSTICK_INDEX_X) && Maps(top, FormBase::JOYIDX_X, KeyCode::M) &&
             pressedXButtonForm_ == top;
    case KeyCode::KeypadEnter: {
      const bool releasedY = GetJoystickUp(JOYSTICK_INDEX_Y) && Maps(top, FormBase::JOYIDX_Y, KeyCode::KeypadEnter) &&
                             pressedYButtonForm_ == top;
      // Confirming needs the joystick mode, whereas going back works in either mode. The reversed
      // setting swaps A and B for both, but Y always confirms where the form maps it so.
      return IsJoystick() && ((joystickKeyReverse_ ? releasedB() : releasedA()) || releasedY);
    }
    case KeyCode::Up:
      return pushed(JOYSTICK_INDEX_StickLUp, -1, JOYSTICK_INDEX_Up);
    case KeyCode::Down:
      return pushed(JOYSTICK_INDEX_StickLUp, 1, JOYSTICK_INDEX_Down);
    case KeyCode::Right:
      return pushed(JOYSTICK_INDEX_StickLLeft, 1, JOYSTICK_INDEX_Right);
    case KeyCode::Left:
      return pushed(JOYSTICK_INDEX_StickLLeft, -1, JOYSTICK_INDEX_Left);
    case KeyCode::F11:
      return GetJoystickUp(JOYSTICK_INDEX_ZL);
    case KeyCode::F12:
      return GetJoystickUp(JOYSTICK_INDEX_ZR);
    case KeyCode::RightShift:
      return GetJoystickUp(JOYSTICK_INDEX_R);
    case KeyCode::LeftShift:
      return GetJoystickUp(JOYSTICK_INDEX_L);
    default:
      return false;
  }
}

void Canvas::UpdatePadPointer() {
  if (!IsJoystick()) return;
  const float x = GetJoystickAxis(JOYSTICK_INDEX_StickLLeft);
  const float y = GetJoystickAxis(JOYSTICK_INDEX_StickLUp);
  // A tilt of 0.3 and 0.4 has the length 0.5, which GetJoystickPointer compares with its dead
  // zone.
  joystickPointer_ = {x, y, std::hypot(x, y)};
}

void Canvas::PressAssignedPadKeys() {
  if (GetJoystickUp(JOYSTICK_INDEX_Minus)) {
    if (bootFirstDebug_) Config::SHOW_FPS = Config::DEBUG = !Config::DEBUG;
    if (Config::DEBUG) RaiseJoystickButtonDraw();
  }
  // Keys sent from here count as physical input for as long as this scope lasts, because the
  // keypad takes the flag over at injection.
  const ScopedValue physical(beginPhysicalInput_, true);
  for (int index = 0; index < JOYSTICK_INDEX_MAX; ++index) {
    const KeyCode code = GetJoystick2Keycode(index);
    // The down flag repeats during a long hold, so an assigned key gets further down events before
    // its single up event.
    if (code != KeyCode::None && GetJoystickDown(index)) OnKeyDown(code, KeyEvent(KeyEvent::ACTION_DOWN, code));
    if (!GetJoystickUp(index)) continue;
    if (code != KeyCode::None) OnKeyUp(code, KeyEvent(KeyEvent::ACTION_UP, code));
    for (ButtonHint& hint : joystickButtonDraw_) {
      // Only hints on display wear out, so a player who has not seen a hint yet does not use it
      // up.
      if (hint.shown && hint.button == index) hint.life = std::max(0, hint.life - 1);
    }
  }
}

// --- Controller modes and the screen cursor

void Canvas::ChangeControllerType() {
  // From the last entry, position 1, the sum is 2 and wraps to 0. A type that is not in the table
  // is found at the end, 2, and so leads to position 1.
  const auto next = std::ranges::find(CONTROLLER_TABLE, controllerType_) - CONTROLLER_TABLE + 1;
  SetControllerType(CONTROLLER_TABLE[next % std::ssize(CONTROLLER_TABLE)]);
}

void Canvas::SetControllerType(int controllerType) {
  if (std::ranges::count(CONTROLLER_TABLE, controllerType) == 0) return;
  controllerType_ = controllerType;
  // A tilt from the previous mode must not carry over, as UpdatePadPointer refreshes the pointer
  // in joystick mode only.
  joystickPointer_ = {};
}

void Canvas::InitScreenCursor() {
  screenPointer_ = screenCursor_ = {};
  screenCursorResumptionFrame_ = screenCursorDrawFrame_ = 0;
}

void Canvas::SetScreenPointer(float x, float y) {
  // The pointer keeps the raw position, while the cursor is held inside the margin.
  screenPointer_ = {x, y};
  SetScreenCursor(x, y);
}

void Canvas::SetScreenCursor(float x, float y) {
  // On a canvas 1280 wide, x stays between 8 and 1272.
  const auto inside = [](float value, int size) { return std::min(std::max(value, SIDE_LIMIT), size - SIDE_LIMIT); };
  screenCursor_ = {inside(x, GetWidth()), inside(y, GetHeight())};
}

void Canvas::JumpScreenCursor(float x, float y) {
  SetScreenCursor(x, y);
  screenCursorResumptionFrame_ = SCREENCURSOR_RESUME_MAX;
}

std::optional<std::array<float, 2>> Canvas::GetScreenCursor() const {
  if (IsJoystick()) return std::nullopt;
  return screenCursor_;
}

void Canvas::DrawScreenCursor(Graphics& g) {
  constexpr int kEchoScale = 12;
  constexpr int kEchoAlpha = 160;
  constexpr int kEchoEdging = -80;
  // The counter moves on before the early return because DrawJoystickButtons times its swelling by
  // it, even when no cursor is drawn.
  screenCursorDrawFrame_ = (screenCursorDrawFrame_ + 1) % kCursorCycleFrames;
  if (!IsJoystickEnable() || IsJoystick()) return;

  const bool pressed =
      GetJoystickPress(GetJoystickKeyOK()) ||
      (GetJoystickPress(JOYSTICK_INDEX_Y) && Maps(TopForm(), FormBase::JOYIDX_Y, KeyCode::KeypadEnter));
  constexpr int kCursorLayer = 1;  // The other layers are the help panel's.
  const auto draw = [&] {
    Velmolib::ScreenCursor().Draw(g, screenCursor_[0], screenCursor_[1], pressed ? 1 : 0, kCursorLayer);
  };
  draw();
  if (screenCursorResumptionFrame_ <= 0) return;
  // The echo runs from 12 down to 1, one step per draw, and then stops until the next jump.
  const int echo = screenCursorResumptionFrame_--;
  DrawScaledAndFaded(g, Graph::Easing(1.0f, kEchoScale, SCREENCURSOR_RESUME_MAX, echo, kEchoEdging),
                     Graph::Easing(0, kEchoAlpha, SCREENCURSOR_RESUME_MAX, echo, kEchoEdging), draw);
}

// --- Button hints

void Canvas::SetJoystickButtonDraw(int button, int x, int y, int registerID, int scale) {
  if (!hintsSupported_) return;
  for (ButtonHint& hint : joystickButtonDraw_) {
    // Button and register ID together identify a hint. A known one only gets its new position and
    // is shown again; it keeps its scale and its remaining life, so setting it every frame does
    // not undo the fading.
    if (hint.button != button || hint.registerId != registerID) continue;
    hint.shown = true;
    hint.x = x;
    hint.y = y;
    return;
  }
  joystickButtonDraw_.Add({button, registerID, true, x, y, JOYSTICK_BUTTON_DRAWLIFE_MAX, scale});
  if (FormBase* top = TopForm()) top->SetAutoCancelJoystick(button);
}

void Canvas::ResetJoystickButtonDraw() {
  // Hints are hidden rather than removed, so that their worn life survives until they are set
  // again.
  for (ButtonHint& hint : joystickButtonDraw_) hint.shown = false;
}

void Canvas::RaiseJoystickButtonDraw() {
  for (ButtonHint& hint : joystickButtonDraw_) hint.life = JOYSTICK_BUTTON_DRAWLIFE_MAX;
}

void Canvas::DrawJoystickButtons(Graphics& g) {
  // The scale is in percent: 100 draws at 1, or at 1.1 while swollen.
  const float swell = screenCursorDrawFrame_ >= kHintSwellFrame ? kHintSwell : 1;
  for (const ButtonHint& hint : joystickButtonDraw_) {
    if (!hint.shown || hint.life <= 0) continue;
    DrawScaledAndFaded(g, swell * hint.scale / 100, Graph::Easing(0, 255, JOYSTICK_BUTTON_DRAWLIFE_MAX, hint.life, 0),
                       [&] { Velmolib::DrawButtons(g, hint.x, hint.y, hint.button, 0, true); });
  }
}

// --- The editor's pad

void Canvas::LoadEditorPad() {
  const auto text = CallPlatform<IOException>([] { return Files::ReadText(Files::DataFolder() / kEditorPadFile); });
  // If the file cannot be read, the fields stay as they are.
  if (text) editorPad_.Parse(String::FromUtf8(*text));
}

bool Canvas::EditorPad::GetKey(const String& name) { return Input::Current().GetKey(EditorPadButton(name)); }

bool Canvas::EditorPad::GetKeyDown(const String& name) { return Input::Current().GetKeyDown(EditorPadButton(name)); }

bool Canvas::EditorPad::GetKeyUp(const String& name) { return Input::Current().GetKeyUp(EditorPadButton(name)); }

void Canvas::EditorPad::Parse(const String& text) {
  Dictionary<String, String*> fields{{u"Up", &Up}, {u"Right", &Right}, {u"Down", &Down}, {u"Left", &Left}, {u"A", &A},
                                     {u"B", &B},   {u"L", &L},         {u"R", &R},       {u"Mode", &Mode}};
  for (size_t digit = 0; digit < Num.size(); ++digit) fields.Add(Concat(u"Num", digit), &Num[digit]);
  for (const String& line : text.Split(u'\n')) {
    const Array<String> parts = StringUtil::Split(line, u"=");
    if (parts.Length() < 2 || parts[1].IsEmpty() || !fields.ContainsKey(parts[0])) continue;
    // The file counts buttons from 1 and the fields from 0, so "A=3" stores "2", which is
    // PadButton2. A 0 leaves the field unchanged. Text that is not a number is stored as it stands
    // and later resolves to no button.
    const std::optional<int> number = JInteger::TryParseInt(parts[1]);
    if (number != 0) *fields[parts[0]] = number ? Concat(*number - 1) : parts[1];
  }
}

String Canvas::EditorPad::ButtonFor(KeyCode representative) const {
  if (representative >= KeyCode::Keypad0 && representative <= KeyCode::Keypad9) {
    return Num[Ordinal(representative) - Ordinal(KeyCode::Keypad0)];
  }
  // Several keys share a field: Z, left shift and left control all stand for L.
  static constexpr std::pair<KeyCode, String EditorPad::*> kFields[] = {
      {KeyCode::Backspace, &EditorPad::B},   {KeyCode::KeypadEnter, &EditorPad::A},
      {KeyCode::Up, &EditorPad::Up},         {KeyCode::Right, &EditorPad::Right},
      {KeyCode::Down, &EditorPad::Down},     {KeyCode::Left, &EditorPad::Left},
      {KeyCode::Z, &EditorPad::L},           {KeyCode::X, &EditorPad::R},
      {KeyCode::LeftShift, &EditorPad::L},   {KeyCode::RightShift, &EditorPad::R},
      {KeyCode::LeftControl, &EditorPad::L}, {KeyCode::RightControl, &EditorPad::R},
  };
  for (const auto& [code, field] : kFields) {
    if (code == representative) return this->*field;
  }
  // A null name is a valid answer here, since EditorPadButton turns it into KeyCode::None.
  return nullptr;
}

}  // namespace velmo
