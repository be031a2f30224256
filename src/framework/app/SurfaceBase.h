#pragma once

#include <array>

#include "framework/app/MotionEventRecord.h"
#include "framework/app/TouchEvent.h"
#include "framework/base/Vocabulary.h"
#include "framework/data/Alignment.h"
#include "framework/data/Padding.h"
#include "framework/data/Point.h"
#include "platform/KeyCode.h"

namespace velmo {

class FormBase;
class Graphics;
class KeyEvent;
class MotionEvent;

// A rectangle of the screen with its own scale, into which forms draw and on which they register touch regions.
//
// The regions registered during one paint receive the touches of the next update. An event goes to the handler of its
// region's option; failing that, past the top form's hook to OnTouchEvent. The surface's place and size are screen
// pixels; regions and events are in local units, which are pixels from its corner over its scale. Main thread only.
class SurfaceBase : public Object {
 public:
  using MotionEventRecord = velmo::MotionEventRecord;
  // False drops the event.
  using OnTouchEventDelegate = std::function<bool(TouchEvent& e)>;
  using TouchEvents = List<Ref<TouchEvent>>;

  static constexpr int kAnyType = -1;

  // Where a finger met a region.
  struct TouchPoint {
    int64_t key;
    int id;
    int value;
    float x;
    float y;
    // Follows a grid drag in whole steps.
    float dragBaseX;
    float dragBaseY;
    Ref<TouchComponent> component;
  };

  SurfaceBase();

  // --- What a surface supplies

  virtual void Draw(Graphics& g) = 0;
  virtual void OnTouchEvent(TouchEvent& e) = 0;
  virtual bool IsGameSurface() = 0;
  virtual void RotateClear() = 0;

  virtual void OnKeyDown(int /*key*/) {}
  virtual void OnKeyDown(KeyCode, const KeyEvent&) {}
  virtual void OnKeyUp(KeyCode, const KeyEvent&) {}
  void OnKeyUp(int /*key*/) {}
  // A kWheel... of Canvas, or 0 for no preference. Only the first surface is asked.
  virtual int GetMouseWheelMode() { return 0; }
  virtual int GetMouseWheelOrientation() { return 0; }

  // --- Place, size and scale

  int GetX() const { return x_; }
  int GetY() const { return y_; }
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  float GetScaleRatio() const { return scaleRatio_; }
  void SetX(int x) { x_ = x; }
  void SetY(int y) { y_ = y; }
  void SetWidth(int width) { width_ = width; }
  void SetHeight(int height) { height_ = height; }
  void SetLocation(int x, int y);
  void SetSize(int width, int height);
  void SetScaleRatio(float scale) { scaleRatio_ = scale; }
  // The size in the units being drawn in.
  virtual int GetGameWidth() { return ToGameUnits(width_); }
  virtual int GetGameHeight() { return ToGameUnits(height_); }

  // Pixels added to the y of every finger, so that the touch lies a little above the fingertip.
  int GetTouchOffset() const;
  std::array<int, 2> ScreenTouchToLocal(int x, int y) const;
  std::array<int, 2> LocalTouchToScreen(int x, int y) const;

  // In local units; empty when no cursor is shown.
  Point GetMouseCursor() const;
  // The cursor within a zoomed view whose camera is at (camX, camY): the given one when there is no mouse cursor, and
  // empty while the button is held.
  Point GetMouseCursor(int viewX, int viewY, int cursorX, int cursorY, int camX, int camY, int zoom) const;

  // Whether the surface reaches into a display's cut-out, on which side, and the local margins that keep clear of it.
  bool IsBezelless() const;
  Alignment GetSensorHousing() const;
  Padding GetBezellessSafeArea() const;

  // --- Drawing

  void OnDraw(Graphics& g);
  // Until EndWindow, shrinks the drawing so that a view of this size, or the application's viewport, fits.
  void BeginWindow(Graphics& g);
  void BeginWindow(Graphics& g, int viewWidth, int viewHeight);
  void EndWindow();
  bool IsWindowMode() const { return !windows_.IsEmpty(); }

  // --- Registering regions

  virtual void BeginTouchRegist(Graphics& g);
  virtual void EndTouchRegist(Graphics&) { registTouch_ = false; }
  virtual void SetTouchRegistEnable(bool enable) { registTouch_ = enable; }
  // Registration is also open while an offscreen picture is being drawn.
  bool RegistTouch() const;
  void SetRegistTouch(bool regist) { registTouch_ = regist; }

  virtual bool CanRegistComponent() { return true; }
  virtual bool CanRegistComponent(FormBase&) { return false; }
  virtual bool CanRegistTouch(FormBase&) { return true; }
  // Whether a form below the top one may still register regions.
  virtual bool CanForceRegistTouch(FormBase&) { return false; }
  bool CanForceRegistTouch();

  // Both return null while registration is closed.
  Ref<TouchComponent> AddTouchComponent(int id, int x, int y, int width, int height, int value = 0,
                                        Ref<TouchOption> option = nullptr);
  Ref<TouchComponent> AddTouchComponent(const Ref<TouchComponent>& component);
  void ClearTouchComponent() { components_.Clear(); }
  // A touch on the background of a scroll bar moves the bar there and goes on as a drag of it.
  void SetScrollComponent(int bgId, Array<int> barIds);

  // The searches give the first match, or null.
  int GetComponentLength() const { return components_.Count(); }
  Ref<TouchComponent> GetComponent(int index) const { return components_[index]; }
  Ref<TouchComponent> GetComponent(int id, int value) const;
  Ref<TouchComponent> GetComponentId(int id) const;
  Ref<TouchComponent> GetScrollBarComponent() const;
  Ref<TouchComponent> GetScrollBgComponent() const { return GetComponentId(scrollBgComponent_); }
  bool ExistTouchComponent(const TouchComponent& component) const;

  // The hook sees the events while its form is on top, and goes when the form finishes.
  void RegistTouchEventHook(FormBase& form, OnTouchEventDelegate method);
  void UnregistTouchEventHook(FormBase& form);

  // --- The touch state, for drawing things pressed. By id alone, only regions of the UI component being drawn count.

  bool IsTouch() const { return touch_; }
  bool IsMultiTouchEnable() const { return multiTouchEnable_; }
  const MotionEventRecord& Last() const { return last_; }
  // Whether a finger or the button went down since the last dispatch.
  bool IsPressRecorded() const;
  // On a surface that recorded a press: what came since the last dispatch, and what comes until the next paint has
  // registered its regions, waits for the dispatch after that paint, so that it meets those regions.
  void PutOffRecorded();
  void RecordPutOff();
  // What came since the last dispatch waits for the next paint.
  bool IsPuttingOff() const { return puttingOff_; }
  // The finger is on the region.
  bool CheckTouch(int id, int value) const { return IsPressed(lastTouchList_, id, value); }
  bool CheckTouch(int id) const { return IsPressed(lastTouchList_, id); }
  // It went down there and has not left.
  bool CheckFirstTouch(int id, int value) const { return IsPressed(startTouchList_, id, value); }
  bool CheckFirstTouch(int id) const { return IsPressed(startTouchList_, id); }

  static int SearchTouchKey(const List<TouchPoint>& list, int64_t key);
  static int SearchTouchId(const List<TouchPoint>& list, int id);
  static bool CheckTouchKey(const List<TouchPoint>& list, int64_t key) { return SearchTouchKey(list, key) >= 0; }
  static bool CheckTouchId(const List<TouchPoint>& list, int id) { return SearchTouchId(list, id) >= 0; }

  // --- During delivery: the events still to come, or the first of them, by their region's id, key or flags

  TouchEvents GetTouchEventsId(int id, int type = kAnyType) const;
  TouchEvents GetTouchEventsKey(int64_t key, int type = kAnyType) const;
  TouchEvents GetTouchEventsFlag(int flag, int type = kAnyType) const;
  Ref<TouchEvent> GetTouchEventId(int id, int type = kAnyType) const;
  Ref<TouchEvent> GetTouchEventKey(int64_t key, int type = kAnyType) const;
  Ref<TouchEvent> GetTouchEventFlag(int flag, int type = kAnyType) const;

  // --- Gestures

  // Of the events between two dispatches only the first and the latest count.
  virtual void OnReceiveTouchEvent(const MotionEvent& evt);
  void OnReceiveTrackballEvent(const MotionEvent&) {}
  // Presses the first region with this id at the next dispatch.
  void TouchDown(int componentId);
  // Releases whatever is touched and ignores two dispatches. A surface with "Pad" in its class name carries on.
  void ClearTouchEvent();
  // Forgets whatever is touched, without any event.
  void ClearTouchLists();

  // The steps of a dispatch, in the manager's order. DoEvent answers true to keep the touch from the regions below.
  virtual void DoBegin();
  void ProcessTouchDown();
  virtual bool DoEvent(TouchComponent& c);
  virtual void DoEnd();

  // Valid until the next dispatch.
  Ref<TouchEvent> CreateTouchEvent(int type, Ref<TouchComponent> component = nullptr);
  // Whether a screen point lies in the region.
  bool CheckTouchComponent(const TouchComponent& c, float x, float y) const;
  static bool CheckHitPointRect(int x, int y, int rcx, int rcy, int rcw, int rch) {
    return x >= rcx && x < rcx + rcw && y >= rcy && y < rcy + rch;
  }

  int x_ = 0;
  int y_ = 0;
  int width_ = 0;
  int height_ = 0;
  float scaleRatio_ = 100;  // Percent.
  bool touch_ = false;      // A finger or button was down at the last dispatch.
  // Where the latest raw event was, in local units.
  int lastTouchX = 0;
  int lastTouchY = 0;
  // Drops events up to the next down, leave or cancel.
  bool touchCancelOnce = false;

 protected:
  void OnScrollBg(TouchEvent& e);
  // With MERROW_TRACE_TOUCH set in the environment, the error output tells where each press and release landed, which
  // region took it and what became of its events, with the application's frame and the clock.
  static bool IsTracing();
  void Trace(const String& what) const;

  // In the order of registration; a dispatch sorts them by priority.
  List<Ref<TouchComponent>> components_;
  // The regions on which the gesture went down, and those that the finger was on at the last dispatch.
  List<TouchPoint> startTouchList_;
  List<TouchPoint> lastTouchList_;
  int touchDownComponentId_ = TouchComponent::kNoId;
  // Set while the surface draws.
  Graphics* graphics_ = nullptr;
  // At 320 dots per inch.
  int touchOffset_ = -18;
  bool registTouch_ = false;

 private:
  struct LocalPoint {
    int x = 0;
    int y = 0;
  };
  struct ScaledWindow {
    Ref<Graphics> graphics;
    float scaleBefore;
  };
  struct TouchEventHook {
    WeakRef<FormBase> form_;
    OnTouchEventDelegate method_;
  };

  int ToGameUnits(int pixels) const;
  double Scale() const { return static_cast<double>(scaleRatio_) / 100; }
  LocalPoint ToLocal(double x, double y) const;
  LocalPoint ToLocal(const MotionEventRecord& record) const { return ToLocal(record.GetX(), record.GetY()); }
  const MotionEventRecord& LatestRecord() const { return last_.IsEmpty() ? last2_ : last_; }

  Ref<TouchComponent> TakePooledComponent();
  bool IsPressed(const List<TouchPoint>& list, int id, int value) const;
  bool IsPressed(const List<TouchPoint>& list, int id) const;
  static TouchPoint CreateTouchPoint(TouchComponent& component, LocalPoint at);

  void Record(const MotionEventRecord& record);
  void TraceRaw(const MotionEventRecord& record, const char16_t* fate);
  void TraceUnmet();
  void TrackPinch(const MotionEventRecord& record);
  void CancelIfVanished(List<TouchPoint>& list);

  void AddTask(int type, TouchComponent& c, int dx = 0, int dy = 0);
  void BeginGestureOn(TouchComponent& c, LocalPoint at);
  void AddDownEvents(TouchComponent& c, LocalPoint at);
  void AddMoveEvents(TouchComponent& c, LocalPoint at);
  void AddUpEvents(TouchComponent& c, LocalPoint at);
  void AddDragEvent(TouchComponent& c, TouchPoint& start, LocalPoint at);
  bool AddGridDragEvent(TouchComponent& c, TouchPoint& start, LocalPoint at);
  void InsertPinchEvents(TouchComponent& c, int first);
  bool HoldsPinchStart(const TouchComponent& c) const;
  bool HoldsEveryFinger(const TouchComponent& c, const MotionEventRecord& record) const;
  bool WentDownIn(const TouchComponent& c) const;

  void ReleaseTouchedRegions();
  void CommitGesture();
  void InsertOnEvents(int first);
  void PositionEvents();
  OnTouchEventDelegate TopFormHook();
  void Deliver(TouchEvent& e, const OnTouchEventDelegate& hook);
  const char16_t* DeliverTo(TouchEvent& e, const OnTouchEventDelegate& hook);
  void FinishDispatch();

  List<Ref<TouchComponent>> componentBuffer_;
  Array<int> scrollBarComponents_;
  int scrollBgComponent_ = TouchComponent::kNoId;
  List<ScaledWindow> windows_;
  List<TouchEventHook> touchEventHooks_;

  // The first and the latest raw event since the last dispatch, and the latest before that.
  MotionEventRecord start_;
  MotionEventRecord last_;
  MotionEventRecord last2_;
  MotionEventRecord incoming_;
  // While a dispatch runs, raw events wait in `delay_`; so does a press that comes after the end of a gesture since the
  // last dispatch, with all that follows it (`deferring_`), so that each gesture has a dispatch of its own.
  bool lock_ = false;
  bool deferring_ = false;
  List<MotionEventRecord> delay_;
  // Put off until the next paint; see PutOffRecorded.
  List<MotionEventRecord> putOff_;
  bool puttingOff_ = false;

  // What the regions have built in this dispatch, and what is left to deliver.
  TouchEvents taskBuffer_;
  TouchEvents touchEvents_;
  TouchEvents touchEventBuffer_;
  int touchEventBufferNum_ = 0;
  Ref<TouchComponent> touchDownComponent_;
  bool delayEraseTouchDownComponentId_ = false;
  int invalidTouchFrames_ = 0;
  bool clearTouchEvent_ = false;

  bool multiTouchEnable_;
  // Empty unless two fingers are down.
  std::optional<TouchEvent::PinchPoints> pinchPointer_;
  TouchEvent::PinchPoints pinchStartPoint_{};
  int pinchDistance_ = 0;  // Pixels gained since the last pinch event.
  bool pinchStart_ = false;
};

}  // namespace velmo
