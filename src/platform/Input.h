#pragma once

#include <array>
#include <bitset>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/InputEvent.h"
#include "platform/PointerTrail.h"

namespace velmo {

/// Screen pixels from the BOTTOM left corner: y grows upwards.
struct ScreenPoint {
  float x = 0;
  float y = 0;
};

/// A finger as of this frame. It stays in the list during the frame in which it ends.
struct Touch {
  /// The lowest number that was free when the finger came down.
  int fingerId = 0;
  ScreenPoint position;
  ScreenPoint deltaPosition;
  /// Seconds since the previous sample.
  float deltaTime = 0;
  TouchPhase phase = TouchPhase::Began;
  /// Its places since it came down, from the top left, event by event.
  PointerTrail trail;
};

/// The state of keyboard, mouse, fingers and pad, frozen for one frame. Main thread only.
///
/// A button or finger changes at most once a frame and later events wait for the next one, so code that polls sees
/// even a click that was shorter than a frame, and at the place where it happened.
class Input {
 public:
  static constexpr std::string_view kWheelAxis = "Mouse ScrollWheel";
  /// The value of the wheel axis for one notch. What scrolls counts notches, but the zoom takes the axis as it is: this
  /// much changes the scale of a zoomed view by about a tenth, a step that the eye can tell.
  static constexpr float kWheelStep = 0.25f;

  /// The game's input. It is idle while an overlay takes the input.
  static Input& Current();

  // Keys and buttons: held, pressed in this frame, released in this frame.
  bool GetKey(KeyCode key) const;
  bool GetKeyDown(KeyCode key) const;
  bool GetKeyUp(KeyCode key) const;
  /// Some key, mouse button or pad button is held.
  bool AnyKey() const { return held_.any(); }

  // The mouse. Button 0 is the left one, 1 the right one.
  bool GetMouseButton(int button) const { return GetKey(KeyCode::MouseLeft + button); }
  bool GetMouseButtonDown(int button) const { return GetKeyDown(KeyCode::MouseLeft + button); }
  bool GetMouseButtonUp(int button) const { return GetKeyUp(KeyCode::MouseLeft + button); }
  ScreenPoint MousePosition() const { return mouse_; }
  /// When the mouse last moved, and when one of its buttons last went down or up, as of this frame: the window's own
  /// times of those events, in Clock::MonotonicMillis, or 0 when the window did not note them.
  int64_t MouseMovedMillis() const { return mouseMovedMillis_; }
  int64_t MouseButtonMillis() const { return mouseButtonMillis_; }
  /// How the desktop counted the latest press of a mouse button: 1 alone, 2 the second of a double click, and so on.
  int MouseClicks() const { return mouseClicks_; }
  /// The mouse's places since its last press, from the top left, event by event.
  const PointerTrail& MouseTrail() const { return mouseTrail_; }
  float Wheel() const { return wheel_; }

  // Fingers.
  const std::vector<Touch>& Touches() const { return touches_; }
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  /// A finger came down, moved or left in this frame.
  bool TouchesChanged() const;
  bool IsMultiTouchEnabled() const { return multiTouchEnabled_; }
  void SetMultiTouchEnabled(bool enabled) { multiTouchEnabled_ = enabled; }

  /// The wheel or a pad axis, by the name that a phone gives it; 0 for an unknown name.
  float GetAxis(std::string_view name) const;

  // Text, which arrives only between Window::StartTextInput and StopTextInput. LineEditor applies it.
  const std::vector<TextInput>& TextEdits() const { return textEdits_; }
  std::u16string TypedText() const;
  const std::u16string& Composition() const { return composition_; }

  // For the frame loop.
  void Queue(InputEvent event);
  void BeginFrame(int screenHeight, float deltaSeconds);
  /// Lets go of everything: the next frame sees the buttons released and the fingers cancelled.
  void ReleaseAll();

 private:
  using KeySet = std::bitset<kKeyCodeCount>;

  void AgeTouches(float deltaSeconds);
  // Each returns false when the event has to wait for the next frame.
  bool Apply(const ButtonInput& event);
  bool Apply(const MouseMoveInput& event);
  bool Apply(const WheelInput& event);
  bool Apply(const FingerInput& event);
  bool Apply(const PadAxisInput& event);
  bool Apply(const TextInput& event);
  bool Apply(const CompositionInput& event);
  void AddFinger(int64_t finger, ScreenPoint position, int64_t atMillis);
  ScreenPoint FromTopLeft(float x, float y) const { return {x, static_cast<float>(screenHeight_) - y}; }

  std::deque<InputEvent> queue_;
  int screenHeight_ = 0;
  float deltaSeconds_ = 0;
  KeySet held_;
  KeySet changed_;
  ScreenPoint mouse_;
  int64_t mouseMovedMillis_ = 0;
  int64_t mouseButtonMillis_ = 0;
  int mouseClicks_ = 1;
  PointerTrail mouseTrail_;
  float wheel_ = 0;
  std::vector<Touch> touches_;
  /// The window's name for each entry of `touches_`.
  std::vector<int64_t> fingers_;
  bool multiTouchEnabled_ = true;
  std::array<float, kPadAxisCount> axes_{};
  std::vector<TextInput> textEdits_;
  std::u16string composition_;
};

}  // namespace velmo
