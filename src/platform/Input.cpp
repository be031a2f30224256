/*
 * Turns queued window events into input state that holds still for a frame. BeginFrame clears what
 * belongs to the last frame, then applies events from the front of the queue until one refuses
 * because it would hide a change already made in this frame. That event and those behind it wait
 * for the next frame, so order is kept and a quick tap is still seen. Events count positions from
 * the top left, while the state counts from the bottom left.
 */
#include "platform/Input.h"

#include <algorithm>
#include <utility>

#include "platform/Clock.h"

namespace velmo {
namespace {

// Phones report a pad's axes under names that were meant for other ones.
constexpr std::pair<std::string_view, PadAxis> kAxisNames[] = {
    {"leftstick1horizontal", PadAxis::LeftX},
    {"leftstick1vertical", PadAxis::LeftY},
    {"joystick1_right_trigger", PadAxis::RightX},
    {"rightstick1horizontal", PadAxis::RightY},
    {"rightstick1vertical", PadAxis::DpadX},
    {"dpad1_horizontal", PadAxis::DpadY},
    {"axis12", PadAxis::RightTrigger},
    {"axis13", PadAxis::LeftTrigger},
};

size_t IndexOf(KeyCode key) { return static_cast<size_t>(key); }

// Guards the indexing of the key sets below; None and codes out of range read as not held.
bool IsKnown(KeyCode key) { return key != KeyCode::None && IndexOf(key) < kKeyCodeCount; }

bool HasLeft(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

bool IsMouseButton(KeyCode key) { return key == KeyCode::MouseLeft || key == KeyCode::MouseRight; }

// The window's time of an event, or now when it did not note one.
int64_t HeardAt(int64_t atMillis) { return atMillis != 0 ? atMillis : Clock::Current().MonotonicMillis(); }

}  // namespace

Input& Input::Current() {
  static Input input;
  return input;
}

bool Input::GetKey(KeyCode key) const { return IsKnown(key) && held_[IndexOf(key)]; }

// A key changes at most once a frame, so held and changed together mean pressed in this frame, and
// changed alone means released.
bool Input::GetKeyDown(KeyCode key) const { return GetKey(key) && changed_[IndexOf(key)]; }

bool Input::GetKeyUp(KeyCode key) const { return IsKnown(key) && !held_[IndexOf(key)] && changed_[IndexOf(key)]; }

bool Input::TouchesChanged() const {
  return std::ranges::any_of(touches_, [](const Touch& touch) { return touch.phase != TouchPhase::Stationary; });
}

// An unknown name reads as 0. By the table, "joystick1_right_trigger" gives RightX.
float Input::GetAxis(std::string_view name) const {
  if (name == kWheelAxis) return wheel_;
  for (const auto& [axisName, axis] : kAxisNames) {
    if (axisName == name) return axes_[static_cast<size_t>(axis)];
  }
  return 0;
}

std::u16string Input::TypedText() const {
  std::u16string typed;
  for (const TextInput& edit : textEdits_) typed += edit.text;
  return typed;
}

void Input::Queue(InputEvent event) { queue_.push_back(std::move(event)); }

void Input::BeginFrame(int screenHeight, float deltaSeconds) {
  // The mouse stays where it is, seen from the top, when the window is resized.
  mouse_.y += static_cast<float>(screenHeight - screenHeight_);
  // When the height goes from 600 to 800, a mouse at 500 moves to 700, still 100 below the top.
  // The new height must be in place before events are applied, as they are converted with it.
  screenHeight_ = screenHeight;
  deltaSeconds_ = deltaSeconds;
  changed_.reset();
  wheel_ = 0;
  textEdits_.clear();
  AgeTouches(deltaSeconds);
  // Apply returns true when an event is dealt with, even if it was ignored, and false to keep it
  // in front for the next frame.
  while (!queue_.empty() && std::visit([this](const auto& event) { return Apply(event); }, queue_.front())) {
    queue_.pop_front();
  }
}

// Drops what is waiting and queues releases instead, so that keys and touches end in the following
// frame in the usual way, seen by those who watch for it. The axes and the composition are cleared
// at once.
void Input::ReleaseAll() {
  queue_.clear();
  for (size_t key = 0; key < held_.size(); ++key) {
    if (held_[key]) Queue(ButtonInput{static_cast<KeyCode>(key), false});
  }
  for (size_t i = 0; i < touches_.size(); ++i) {
    const ScreenPoint at = touches_[i].position;
    // Turned back to a distance from the top, because Apply will flip it again.
    Queue(FingerInput{fingers_[i], TouchPhase::Canceled, at.x, static_cast<float>(screenHeight_) - at.y});
  }
  axes_ = {};
  composition_.clear();
}

// An ended touch stays for the one frame that reports it. Going backwards keeps the indices still
// to come valid, and both lists lose the same index because they run in parallel.
void Input::AgeTouches(float deltaSeconds) {
  for (auto i = std::ssize(touches_) - 1; i >= 0; --i) {
    Touch& touch = touches_[static_cast<size_t>(i)];
    if (HasLeft(touch)) {
      touches_.erase(touches_.begin() + i);
      fingers_.erase(fingers_.begin() + i);
    } else {
      touch.phase = TouchPhase::Stationary;
      touch.deltaPosition = {};
      touch.deltaTime = deltaSeconds;
    }
  }
}

bool Input::Apply(const ButtonInput& event) {
  // Repeated presses and releases of keys that are not held are used up without effect.
  if (!IsKnown(event.key) || GetKey(event.key) == event.down) return true;
  const size_t key = IndexOf(event.key);
  // With a press and release in one frame, the press counts now and the release in the next.
  if (changed_[key]) return false;
  if (IsMouseButton(event.key)) {
    // A new press begins a new trail, so that the way the hand came to it is not taken for its drag.
    if (event.down && !GetMouseButton(0) && !GetMouseButton(1)) mouseTrail_.Clear();
    mouseButtonMillis_ = event.atMillis;
    if (event.down) mouseClicks_ = event.clicks;
    // The trail counts from the top, unlike mouse_, so the height is flipped back.
    mouseTrail_.Add(mouse_.x, static_cast<float>(screenHeight_) - mouse_.y, HeardAt(event.atMillis));
  }
  changed_[key] = true;
  held_[key] = event.down;
  return true;
}

bool Input::Apply(const MouseMoveInput& event) {
  // A move after a click waits, so the frame that shows the click still has the mouse where it
  // happened.
  if (changed_[IndexOf(KeyCode::MouseLeft)] || changed_[IndexOf(KeyCode::MouseRight)]) return false;
  mouse_ = FromTopLeft(event.x, event.y);
  mouseMovedMillis_ = event.atMillis;
  mouseTrail_.Add(event.x, event.y, HeardAt(event.atMillis));
  return true;
}

bool Input::Apply(const WheelInput& event) {
  wheel_ += event.notches * kWheelStep;
  return true;
}

bool Input::Apply(const FingerInput& event) {
  const ScreenPoint position = FromTopLeft(event.x, event.y);
  const int64_t at = HeardAt(event.atMillis);
  const auto known = std::ranges::find(fingers_, event.finger);
  if (known == fingers_.end()) {
    // A finger that was never added, for example with multi-touch off, has its later events
    // ignored until it begins anew.
    if (event.phase == TouchPhase::Began) AddFinger(event.finger, position, at);
    return true;
  }
  Touch& touch = touches_[static_cast<size_t>(known - fingers_.begin())];
  // The first and last phases must each last a frame. A move and the lift after it may share one,
  // which then reports the lift with the move's delta.
  if (touch.phase == TouchPhase::Began || HasLeft(touch)) return false;
  // Deltas add up over the frame: from 100 to 110 and on to 125 gives 10 + 15 = 25. They must be
  // taken before the position is replaced.
  touch.deltaPosition.x += position.x - touch.position.x;
  touch.deltaPosition.y += position.y - touch.position.y;
  touch.position = position;
  touch.phase = event.phase == TouchPhase::Began ? TouchPhase::Moved : event.phase;
  touch.trail.Add(event.x, event.y, at);
  return true;
}

void Input::AddFinger(int64_t finger, ScreenPoint position, int64_t atMillis) {
  if (!multiTouchEnabled_ && !touches_.empty()) return;
  // The smallest free id: with 0 and 2 in use, it is 1. A touch that has just ended keeps its id
  // until the next frame.
  int id = 0;
  while (std::ranges::find(touches_, id, &Touch::fingerId) != touches_.end()) ++id;
  // Listed by id, so that the two fingers of a pinch keep their places.
  const auto place = std::ranges::lower_bound(touches_, id, {}, &Touch::fingerId);
  // Inserted first, since inserting into touches_ makes `place` invalid. Both lists get the same
  // index.
  fingers_.insert(fingers_.begin() + (place - touches_.begin()), finger);
  Touch& touch = *touches_.insert(place, Touch{id, position, {}, deltaSeconds_, TouchPhase::Began});
  touch.trail.Add(position.x, static_cast<float>(screenHeight_) - position.y, atMillis);
}

// Unlike the wheel, an axis keeps its value until another event changes it.
bool Input::Apply(const PadAxisInput& event) {
  axes_[static_cast<size_t>(event.axis)] = event.value;
  return true;
}

bool Input::Apply(const TextInput& event) {
  textEdits_.push_back(event);
  // Inserted text takes the place of the unfinished composition; other kinds of edit leave it
  // alone.
  if (event.kind == TextInput::Kind::Insert) composition_.clear();
  return true;
}

bool Input::Apply(const CompositionInput& event) {
  composition_ = event.text;
  return true;
}

}  // namespace velmo
