#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>

#include "framework/app/KeyConstants.h"
#include "framework/app/Keypad.h"
#include "framework/base/Vocabulary.h"
#include "platform/KeyCode.h"

namespace velmo {

class AdMobView;
class Font;
class FormBase;
class Graphics;
class IApplication;
class KeyEvent;
class Keypad;
class MeshManager;
class MotionEvent;
class SurfaceManagerBase;
struct Touch;

// The one screen object. It opens and closes paint passes, and is the hub of all input: it turns the keyboard and the
// pad into phone keys, and fingers, mouse and wheel into motion events for the surfaces. Main thread only, unless a
// member says more.
class Canvas : public KeyConstants {
 public:
  enum class InputDevices { Unknown, Touch, Keyboard, Mouse, Joystick };

  // Which pad button of the developer's desktop pad stands in for each phone key, as a number in text; null for none.
  struct EditorPad {
    static bool GetKey(const String& name);
    static bool GetKeyDown(const String& name);
    static bool GetKeyUp(const String& name);
    // Reads lines of the form `Up=13`, whose buttons count from 1.
    void Parse(const String& text);
    String ButtonFor(KeyCode representative) const;

    String Up, Right, Down, Left, A, B, L, R, Mode;
    std::array<String, 10> Num;
  };

  static constexpr int OP_REPL = 0, OP_ADD = 1, OP_SUB = 2;
  static constexpr int TIMER_EXPIRED_EVENT = 0, RESUME_VM_EVENT = 1, KEY_RELEASED_EVENT = 2, KEY_PRESSED_EVENT = 3;
  static constexpr int CONTROLLER_TYPE_JOYSTICK = 0, CONTROLLER_TYPE_REMOTECONTROLLER = 1,
                       CONTROLLER_TYPE_SCREENCURSOR = 2, CONTROLLER_TYPE_MAX = 3;
  static constexpr int JOYSTICK_BUTTON_OFF = 0, JOYSTICK_BUTTON_SWITCH = 1, JOYSTICK_BUTTON_PS4 = 2,
                       JOYSTICK_BUTTON_XBOX = 3, JOYSTICK_BUTTON_MAX = 4;
  // What the wheel does, and along which axis it scrolls. A surface answers 0 when it has no preference. While a list
  // scrolls by the wheel itself, the wheel is its alone: it presses no arrow and zooms nothing.
  static constexpr int kWheelScrolls = 1, kWheelZooms = 2, kWheelScrollsList = 3;
  static constexpr int kWheelVertical = 1;

  // Made on first use.
  static Canvas& GetInstance();
  static Canvas* TryGetInstance();
  // Drops the canvas with all its state. The application does so when it is destroyed.
  static void DestroyInstance();
  ~Canvas();

  // --- Painting

  // Begins a pass on `g`, or on the screen when it is null; `meshId` -1 means every mesh manager. Returns the context
  // to draw with, or null when the screen is already being painted.
  Graphics* BeginPaint(Graphics* g, int meshId);
  Graphics* BeginPaint() { return BeginPaint(graphics_, -1); }
  void EndPaint(Graphics* g, int meshId);
  void EndPaint() { EndPaint(graphics_, -1); }
  // A whole pass on the screen, which is closed however `drawing` ends. Nothing while another is open.
  void PaintScreen(const std::function<void(Graphics&)>& drawing);
  // The same as BeginPaint and EndPaint, for changing static meshes that are already built.
  Graphics* BeginAlterStaticRender(Graphics* g, int meshId);
  void EndAlterStaticRender(Graphics* g, int meshId);
  // The screen's context during its pass, else null.
  Graphics* GetGraphicsInstance() const { return graphics_; }

  // --- The screen

  void SetBackground(int color) { background_ = color; }
  void SetBackColor(int color) { background_ = color; }
  int GetBackColor() const { return background_; }
  int GetWidth() const;
  int GetHeight() const;
  int GetWidth2() const { return GetWidth(); }
  int GetHeight2() const { return GetHeight(); }
  // Makes the height follow from the width, and lets it go again.
  void SetAspectRatio(int width, int height);
  void SetAspectRatio() { aspectRatio_ = kNaN; }
  int GetStatusBarHeight() const;
  bool IsGetStatusBarHeight() const { return true; }
  int GetStatusBarPosition() const;
  bool IsGetStatusBarPosition() const { return false; }
  bool IsFullscreen() const;
  void Fullscreen(bool enable);
  // The window is never multisampled.
  bool IsLinearFilterEnable() const { return false; }
  void SetSurfaceManager(Ref<SurfaceManagerBase> manager);
  SurfaceManagerBase* GetSurfaceManager() const;

  // A phone's screen needed these; a window has nothing to do for them.
  void SetLinearFilterEnable(bool) {}
  void SetDisplayCurrent(IApplication&) {}
  void Paint(Object*) {}
  void LockAndUnlock() {}
  void Update() {}
  void RemoveView() {}
  static void BackLight(bool) {}
  int GetSyncMillSecound(int /*framerate*/) const { return 0; }

  // Debug overlays. -1 takes the default position.
  void DrawStringBG(Graphics& g, const String& text, int x, int y, int fontSize, int textColor, int bgColor,
                    int anchor);
  void DrawDebugInfo(Graphics& g, int dx, int dy);
  void DrawDebugForm(Graphics& g);

  // --- The frame's key decision

  // Reads keyboard, pad, mouse and wheel, and commits the keys that this frame's queries see. From any thread.
  void DecideKeyState();
  // The KEYID_ of a physical key, or -1.
  int GetKeyID(KeyCode code) const;
  // One physical key transition, for `keypad` or the canvas's own. False when the key is ignored on this device.
  bool OnKeyDown(KeyCode code, const KeyEvent& evt, Keypad* keypad = nullptr);
  bool OnKeyUp(KeyCode code, const KeyEvent& evt, Keypad* keypad = nullptr);
  // The keypad that receives keys: that of the foremost modal component, else the canvas's own.
  Keypad& GetFocusKeypad();
  // The keypad that queries read. A modal component sets its own for the length of its update; null is the canvas's.
  Keypad& CurrentKeypad();
  void SetCurrentKeypad(Keypad* keypad) { currentKeypad_ = keypad; }
  InputDevices GetCurrentInputDevice() const { return lastInputDevice_; }
  // Takes effect at the next decision.
  void SetCurrentInputDevice(InputDevices device) { lastInputDeviceWork_ = device; }
  // For input at a screen point: `device` inside the game view; outside, the keyboard unless a device is known.
  void NotePointingDevice(InputDevices device, float x, float y);
  bool IsPointingDevice() const;
  bool HasKeyboard() const { return pressKeyboardCount_ > 0; }
  void SetDisableKeyBits(int keyBits) { disableKeyBits_ = keyBits; }
  void BeginPhysicalInput() { beginPhysicalInput_ = true; }
  void EndPhysicalInput() { beginPhysicalInput_ = false; }

  // --- Key queries; all false while the input is guarded

  bool CheckKeyState(KeyMask key);
  // Newly pressed. Only the first asker hears of it; GetKeyPulse leaves it for the next.
  bool CheckKeyPulse(KeyMask key);
  bool GetKeyPulse(KeyMask key);
  // Intervals are frames.
  bool CheckKeyRepeat(KeyMask key, int interval);
  bool CheckKeyRepeat(KeyMask key) { return CheckKeyRepeat(key, defaultKeyRepeatInterval_); }
  bool CheckKeyDouble(KeyMask key, int interval);
  bool CheckKeyDouble(KeyMask key) { return CheckKeyDouble(key, defaultKeyDoubleInterval_); }
  // Held since the frame before, so that what it does now is a repeat. A pad button is reported once, at its release.
  bool CheckKeyHeldOver(KeyMask key);

  // Unguarded: the committed keys, the keys not yet committed, and whether they came from a real key.
  int GetKeyState();
  int GetKeypadState();
  bool CheckPhysicalKey();
  bool IsAnyInput() const;
  // The pad input behind a pad code, or -1.
  static int GetJoystickIndex(int key);
  void SetKeyRepeatInterval(int frames) { defaultKeyRepeatInterval_ = frames; }
  int GetKeyRepeatInterval() const { return defaultKeyRepeatInterval_; }
  void SetKeyDoubleInterval(int frames) { defaultKeyDoubleInterval_ = frames; }
  int GetKeyDoubleInterval() const { return defaultKeyDoubleInterval_; }

  // --- Pressing keys for the player; seen after the next decision. -1 is ignored.

  void KeyDown(KeyMask key, bool pulse = true);
  void KeyUp(KeyMask key);
  void KeyClick(KeyMask key);
  // Seen at once, until the next decision.
  void KeyClickImmediate(KeyMask key);
  // Forgets keys and touches under way, so that a press meant for one screen does not reach the next. From any thread.
  void ClearKeyBuffer();
  // The press under way that a clear forgot was aimed at what lies under a screen that has stepped aside for it: it
  // goes on, and its release reaches the surfaces as a click's does. Main thread.
  void ResumeForgottenPress();
  // Another form has come to the top: the keys and pad buttons held now belong to the one that had them, and reach the
  // new one only once pressed anew. Main thread.
  void SetAsideHeldKeys();

  // --- Input guards

  void SetInputGuard(int64_t millis);
  // While the form is on top.
  void SetInputGuard(FormBase& form, bool guard);
  // Until every key, or every pad button, is up.
  void SetInputGuardKey() { inputGuardAnyKey_ = true; }
  void SetInputGuardJoystick() { inputGuardJoystick_ = true; }
  bool CheckInputGuard();
  bool CheckJoystickGuard();

  // --- Soft keys. A null label differs from an empty one.

  // Shown from the next UpdateSoftLabel on. From any thread.
  void SetSoftLabel(const String& sk1, const String& sk2, const String& sk3 = nullptr, const String& sk4 = nullptr);
  // Shown at once.
  void SetSoftLabel(int type, const String& label);
  void UpdateSoftLabel();
  const String& GetSoftLabel(int id) const;
  const String& GetSoftLabelL() const { return GetSoftLabel(SOFT_KEY_1); }
  const String& GetSoftLabelR() const { return GetSoftLabel(SOFT_KEY_2); }
  // Labels whose soft key the back key, or the menu key, presses.
  void RegistBackSoftLabel(const String& label);
  void RegistMenuSoftLabel(const String& label);
  void UnregistBackSoftLabel(const String& label);
  void UnregistMenuSoftLabel(const String& label);
  // KEY_SOFT1, KEY_SOFT2 or -1.
  int GetShowBackSoftKey() const { return FindSoftKey(backSoftLabels_, 2); }
  int GetShowMenuSoftKey() const { return FindSoftKey(menuSoftLabels_, 2); }

  // --- Fingers, mouse and wheel

  // Sends this frame's touches to the surfaces.
  void OnInputUpdate();
  bool OnTouchEvent(const MotionEvent& evt);
  bool OnTrackballEvent(const MotionEvent& evt);
  bool CheckInGameView(float x, float y) const;
  int GetMouseWheelMode() const;
  // Where the wheel goes, decided once a frame before the forms hear of it from what the last frame drew (see
  // RouteWheel). A list on top that scrolls by the wheel says so in each frame that draws it; the notches that come
  // while it shows wait for it until it takes them, and reach nothing else. A window on top that opens says so in each
  // frame until it shows what is in it, and the wheel waits meanwhile, for a list there or, without one, for the
  // screen.
  void RouteWheel(float turned);
  void TakeWheelForList() { wheelTakenByList_ = true; }
  // Also a turn that this frame gave the screen waits, unless the screen has heard of it already.
  void HoldWheel();
  // The whole notches that wait for the list, which has them all; positive is away from the player.
  int TakeListWheelNotches();
  bool IsFingerTouch() const;
  void InitTouchEffect() { touchEffects_.Clear(); }
  void AddTouchEffect(float x, float y);
  void DrawTouchEffect(Graphics& g);
  void CaptureStart() { cpatureStart_ = true; }
  bool IsTimeSkip() const { return false; }
  int64_t GetTimeSkipBeginTime() const { return timeSkipBeginTime_; }
  bool IsMessageSkip() const { return false; }
  bool IsGameSkip() const;

  // --- The pad, by JOYSTICK_INDEX_

  static bool IsJoystickEnable();
  void InitJoystick();
  void resetJoystickState() { pad_ = {}; }
  void updateJoystickStateEnded();
  void updateJoystickStateBegin();
  // The device's own state, whether pads are enabled or not.
  bool GetJoystickButton(int index, bool ignoreKeyCode = false) const;
  float GetJoystickAxis(int index) const;
  // Held; pressed or repeating; released.
  bool GetJoystickPress(int index);
  bool GetJoystickDown(int index);
  bool GetJoystickUp(int index);
  int GetJoystickPressCount(int index) const;
  bool GetJoystickHoldDown(int index, int frames);
  // `asobi` asks for a dead zone.
  float GetJoystickAnalog(int index, bool asobi) const;
  bool GetJoystickAnalogPress(int index, bool asobi);
  // The left stick's x, y and length; nothing inside the dead zone.
  std::optional<std::array<float, 3>> GetJoystickPointer(bool enableAsobi) const;
  void SetJoystickAsobi(float asobi) { joystickPointerAsobi_ = asobi; }
  bool InvalidJoystick() const { return invalidJoystick_; }
  void SetInvalidJoystick(bool invalid) { invalidJoystick_ = invalid; }
  void SetJoystickKeyReverse(bool reverse) { joystickKeyReverse_ = reverse; }
  int GetJoystickKeyOK() const { return joystickKeyReverse_ ? JOYSTICK_INDEX_B : JOYSTICK_INDEX_A; }
  int GetJoystickKeyCancel() const { return joystickKeyReverse_ ? JOYSTICK_INDEX_A : JOYSTICK_INDEX_B; }
  // The keys that the two triggers press.
  void SetJoystickKeyCode(KeyCode zl, KeyCode zr);
  KeyCode GetJoystick2Keycode(int index) const;

  // --- Controller modes and the screen cursor

  bool IsJoystick() const { return controllerType_ == CONTROLLER_TYPE_JOYSTICK; }
  bool IsRemocon() const { return controllerType_ == CONTROLLER_TYPE_REMOTECONTROLLER; }
  bool IsScreenCursor() const { return controllerType_ == CONTROLLER_TYPE_SCREENCURSOR; }
  bool IsPointingMode() const { return !IsJoystick(); }
  bool IsJcMouse() const { return false; }
  void ChangeControllerType();
  void SetControllerType(int controllerType);
  void InitScreenCursor();
  void SetScreenPointer(float x, float y);
  void SetScreenCursor(float x, float y);
  void JumpScreenCursor(float x, float y);
  // Nothing in pad mode.
  std::optional<std::array<float, 2>> GetScreenCursor() const;
  void DrawScreenCursor(Graphics& g);

  // --- Button hints, which screens register while they draw

  void SetJoystickButtonDraw(int button, int x, int y, int registerID, int scale);
  void ResetJoystickButtonDraw();
  void RaiseJoystickButtonDraw();
  void DrawJoystickButtons(Graphics& g);
  void ChangeJoystickButtonType() { joystickButtonType_ = (joystickButtonType_ + 1) % JOYSTICK_BUTTON_MAX; }
  int GetJoystickButtonType() const { return joystickButtonType_; }
  void SetSteamOffsetEnable(bool enable) { steamOffsetEnable_ = enable; }
  bool IsSteamOffsetEnable() const { return steamOffsetEnable_; }

  // --- Device services; from any thread

  // Opens a web address, with the language added. False when that failed or it is not an http or https address.
  static bool OpenBrowser(const String& url);
  static bool JumpReview();
  static bool JumpStore(int64_t) { return false; }
  static bool JumpStore(const String&) { return false; }
  static bool JumpStoreTolvane() { return false; }
  static void VersionUp(const String&) {}
  String ImeOnBlock(const String& text, int displayMode, int inputMode);
  static void Vibrator(bool flag);
  static void Vibrator(int64_t millis);
  static void Vibrator(int millis) { Vibrator(int64_t{millis}); }
  static void Vibrator(const Array<int64_t>& pattern);
  // Creates or removes the banner to match the configuration; true when it set about either.
  bool UpdateAdMobView();
  const Ref<AdMobView>& GetAdMobView() const { return admobView_; }
  void RemoveAdMobView();

  // The frame in which a browser was last opened.
  static inline int lastOpenBrowserFrame_ = -1;

 private:
  // The frame loop's pad shortcuts and its end of the three-finger cancel.
  friend class IApplication;

  // Physical keys that count as one; the first stands for the row.
  struct KeyRow {
    List<KeyCode> codes;
    bool pressed = false;
  };
  struct TouchRecord;
  struct MouseSample;
  struct FingerState {
    float x = 0;
    float y = 0;
  };
  struct TouchEffect {
    int x;
    int y;
    int frame;
  };
  // Two made-up fingers on one line, through which wheel and keys zoom.
  struct Pinch {
    float firstX;
    float secondX;
    float y;
  };
  struct PadInput {
    int heldFrames = 0;
    bool down = false;
    bool up = false;
    // Held when another form came to the top: out of play, its release included, until it is let go.
    bool setAside = false;
  };
  struct ButtonHint {
    int button;
    int registerId;
    bool shown;
    int x;
    int y;
    int life;
    int scale;
  };

  Canvas();
  void Init();
  static FormBase* TopForm();

  Graphics* TakeContext(Graphics* g);
  Graphics* StartPass(Graphics& g, int meshId);
  void FinishPass(Graphics& g, int meshId, void (MeshManager::*end)());
  static void ProbeDepth();

  void BuildKeyTable();
  void DecideKeys();
  void ReleaseStaleLocks();
  bool ScanRow(const KeyRow& row, bool wheelScrolls);
  bool IsKeyOutOfPlay(KeyCode code) const;
  bool IsKeyHeld(KeyCode code);
  bool IsPressedByWheel(KeyCode code);
  bool IsWheelVertical(bool shiftedWithControl) const;
  void UpdateRow(KeyRow& row, bool pressed, Keypad& keypad);
  bool IsSwallowedByScreen(KeyCode code) const;
  bool IsIgnoredOnPhone(KeyCode code) const;
  int EnabledKeyID(KeyCode code) const;
  void PressBackOrMenu(KeyCode code);

  bool AdmitQuery(int key);
  Keypad& InjectionKeypad();
  void PassClickToSurfaces(int key);
  int FindSoftKey(const List<String>& labels, int softKeyCount) const;

  TouchRecord RecordTouch(const Touch& touch);
  void SendTouches(int action, const List<TouchRecord>& records);
  void SendTouchChanges(List<TouchRecord> down, const List<TouchRecord>& moved, const List<TouchRecord>& cancelled,
                        List<TouchRecord> up);
  void CancelAllTouches();
  void IgnoreTouchesUntilLifted();
  void UpdateMouse();
  MouseSample SampleMouse();
  void ApplyEditorTools(MouseSample& mouse);
  void TrackMousePress(const MouseSample& mouse);
  bool IsFollowOnPress() const;
  static List<WeakRef<FormBase>> FormsNow();
  static bool IsClosedToReveal(const List<WeakRef<FormBase>>& formsAtPress);
  bool IsFollowOnKeyPress(int id);
  void ZoomByWheel(float wheel);
  float ZoomValue() const;
  void UpdateZoom();
  void StepZoom(const Pinch& start, float step);
  void EndIdleZoom();
  void AbandonZoom();
  void SendPinch(int action, int fingers);

  bool IsPadUsable();
  bool IsPressedByPad(KeyCode representative);
  void UpdatePadPointer();
  void PressAssignedPadKeys();
  void LoadEditorPad();

  void ChangeAdMobView(void (Canvas::*change)(), bool wait);
  void CreateAdMobView();

  Ref<Graphics> graphicsBuffer_;
  Graphics* graphics_ = nullptr;
  int background_ = 0;
  Ref<Font> defaultFont_;
  Ref<SurfaceManagerBase> surfaceManager_;
  // Height x 100 / width, or NaN.
  float aspectRatio_ = kNaN;

  List<KeyRow> keyRows_;
  Ref<Keypad> keypad_;
  Keypad* currentKeypad_ = nullptr;
  int disableKeyBits_ = 0;
  bool beginPhysicalInput_ = false;
  int pressKeyboardCount_ = 0;
  bool hasKeyboard_ = false;
  // Queries for up or down since the last decision. They show that the screen scrolls vertically.
  int checkUpDownKeyCount_ = 0;
  // Once the wheel has scrolled a form sideways it keeps doing so.
  bool verticalWheelScrollLock_ = false;
  // Said in the last drawing, and taken over for this frame's input.
  bool wheelTakenByList_ = false;
  bool wheelHeld_ = false;
  bool wheelOnList_ = false;
  // The wheel in units of its axis. A turn that comes while no list shows waits a frame, since a list may show in that
  // frame; one that waits for a list goes when the list goes. What finds no list zooms or presses the arrows.
  float wheelAwaitingList_ = 0;
  float wheelForList_ = 0;
  float wheelForScreen_ = 0;
  bool wheelHeardByScreen_ = false;
  WeakRef<FormBase> verticalWheelScrollDialog_;
  // Translation asks about it on any thread.
  std::atomic<InputDevices> lastInputDevice_ = InputDevices::Unknown;
  InputDevices lastInputDeviceWork_ = InputDevices::Unknown;

  int defaultKeyRepeatInterval_ = 10;
  int defaultKeyDoubleInterval_ = 4;
  bool keyStateSelectToAButton_ = false;
  int64_t inputGuardTime_ = 0;
  bool inputGuardAnyKey_ = false;
  bool inputGuardJoystick_ = false;
  int inputGuardJoystickAppFrame_ = 0;
  List<WeakRef<FormBase>> inputGuardForms_;
  std::array<String, 4> softLabel_{u"", u"", nullptr, nullptr};
  std::array<String, 4> showSoftLabel_ = softLabel_;
  List<String> backSoftLabels_;
  List<String> menuSoftLabels_;

  Dictionary<int, FingerState> onTouchPointer_;
  bool invalidTouch_ = false;
  bool touchCancel_ = false;
  // Where the mouse press in progress was last reported.
  std::optional<FingerState> mousePress_;
  // The mouse press that the last clear forgot, while the button stays down.
  std::optional<FingerState> forgottenMousePress_;
  // The forms as they stood, bottom first, when the last press that reached them went down.
  List<WeakRef<FormBase>> formsAtLastPress_;
  // The press under way follows on one that closed the screen it was on, and presses nothing.
  bool followOnPress_ = false;
  // A key pressed again within this time of its last press is one of a quick series, as a desktop counts a double
  // click.
  static constexpr int64_t kKeySeriesMillis = 500;
  // Escape and Backspace both press Back, and quick presses of the two make one series, apart from any key's.
  static constexpr int kBackSeries = KEYID_B_BACK + 1;
  // The latest key press of a series, the forms as they stood, bottom first, at the series' first press, and whether
  // that press went back a step on the screen on top, letting go of what it showed.
  struct KeySeries {
    int id = -1;
    int64_t lastMillis = 0;
    List<WeakRef<FormBase>> forms;
    bool steppedBack = false;
  };
  KeySeries keySeries_;
  bool onMouseRight_ = false;
  std::optional<Pinch> onMousePinch_;
  int64_t onMousePinchTime_ = 0;
  bool isReplayInput_ = false;
  bool cpatureStart_ = false;
  int64_t timeSkipBeginTime_ = 0;
  List<TouchEffect> touchEffects_;

  std::array<PadInput, JOYSTICK_INDEX_MAX> pad_;
  bool invalidJoystick_ = false;
  bool hasJoystick_ = false;
  bool joystickSkip_ = false;
  WeakRef<FormBase> pressedXButtonForm_;
  WeakRef<FormBase> pressedYButtonForm_;
  KeyCode assignedKeyCodeZL_ = KeyCode::Keypad0;
  KeyCode assignedKeyCodeZR_ = KeyCode::Keypad4;
  bool joystickKeyReverse_ = false;
  std::array<float, 3> joystickPointer_{};
  float joystickPointerAsobi_ = 0;
  int controllerType_ = CONTROLLER_TYPE_JOYSTICK;
  int joystickButtonType_ = JOYSTICK_BUTTON_SWITCH;
  bool hintsSupported_ = false;
  List<ButtonHint> joystickButtonDraw_;
  bool steamOffsetEnable_ = true;
  std::array<float, 2> screenPointer_{};
  std::array<float, 2> screenCursor_{};
  int screenCursorResumptionFrame_ = 0;
  int screenCursorDrawFrame_ = 0;
  EditorPad editorPad_;
  bool bootFirstDebug_ = false;

  Ref<AdMobView> admobView_;
  // These two are read by workers: a banner exists, and a change to it is queued.
  std::atomic<bool> hasAdMobView_ = false;
  std::atomic<bool> updateAdMobViewRun_ = false;
};

}  // namespace velmo
