#pragma once

namespace merrow {

// A marker on a screen's timeline: `MyFrameEvent(60).Named(Fixed)`, `MyFrameEvent(99).Stop()`.
class MyFrameEvent {
 public:
  // As a name: the event is not reported. As a target: there is no jump.
  static constexpr int kNoEvent = 0xFFFF;
  static constexpr int kNoSound = -1;

  explicit constexpr MyFrameEvent(int frame) : frameId_(frame) {}

  // The id by which the event is reported to OnTimeLineEvent and found by GotoTimeLineFrame.
  constexpr MyFrameEvent& Named(int eventId) {
    eventId_ = eventId;
    return *this;
  }
  constexpr MyFrameEvent& Stop() {
    isStop_ = true;
    return *this;
  }
  // Pauses the timeline for some updates. A stop overrules it.
  constexpr MyFrameEvent& Wait(int frames) {
    isWait_ = true;
    waitFrame_ = frames;
    return *this;
  }
  constexpr MyFrameEvent& Goto(int eventId) {
    gotoEventId_ = eventId;
    return *this;
  }
  // Closes the screen.
  constexpr MyFrameEvent& End() {
    isEnd_ = true;
    return *this;
  }
  template <class SoundId>
  constexpr MyFrameEvent& Sound(SoundId sound) {
    seId_ = static_cast<int>(sound);
    return *this;
  }
  template <class SoundId>
  constexpr MyFrameEvent& Jingle(SoundId jingle) {
    isJingle_ = true;
    return Sound(jingle);
  }

  int frameId_;
  int eventId_ = kNoEvent;
  int gotoEventId_ = kNoEvent;
  bool isStop_ = false;
  bool isEnd_ = false;
  bool isWait_ = false;
  int waitFrame_ = 1;
  int seId_ = kNoSound;
  bool isJingle_ = false;
};

}  // namespace merrow
