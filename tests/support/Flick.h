#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/app/TouchEvent.h"
#include "platform/PointerTrail.h"

namespace velmo {

// A mouse flick along x as the window reports it to the region that the press went down on: a step of the hand every
// 10 ms, then the release a while after the last. Each dispatch of the frames sends what the hand did since the last
// one: one drag step of all its moves, stamped with the time of the last, and then the release, or that the hand is
// still down, at the time of the dispatch and with the time of its last move. Each event carries the hand's speed as
// the canvas reckons it from the window's events up to the dispatch's last one.
class Flick {
 public:
  static constexpr int kMoves = 8;
  static constexpr int64_t kMoveEveryMs = 10, kDownAtMs = 1000;

  Flick(int step, int framesPerSecond, int64_t restMs)
      : step_(step), framesPerSecond_(framesPerSecond), restMs_(restMs) {}

  // Each flick that the tests play with this step: at 30, 15 and 60 frames a second, and at 8, whose first frame after
  // the press holds the whole flick, let go 0, 10 and 20 ms after the last move, which glides on, and let go after the
  // hand held still for 200 ms, which does not.
  static void ForEach(int step, const std::function<void(const Flick&, bool glides, const std::string& what)>& test) {
    for (const int framesPerSecond : {30, 15, 60, 8}) {
      const std::string pace = std::to_string(framesPerSecond) + " fps, ";
      for (const int64_t restMs : {0, 10, 20}) {
        test(Flick(step, framesPerSecond, restMs), true,
             pace + "released " + std::to_string(restMs) + " ms after the last move");
      }
      test(Flick(step, framesPerSecond, 200), false, pace + "rested 200 ms");
    }
  }

  int FramesPerSecond() const { return framesPerSecond_; }

  // `send` hears each event, and `frame` runs after each dispatch while the hand is down.
  void Play(const std::function<void(TouchEvent&)>& send, const std::function<void()>& frame = [] {}) const {
    const auto moveAt = [](int move) { return kDownAtMs + kMoveEveryMs * (move + 1); };
    PointerTrail hand;
    PointerTrail::Speed speed;
    const auto event = [&](int type, int moved, int dx, int64_t at) {
      TouchEvent e(type, nullptr);
      e.x = moved * step_;
      e.dx = dx;
      e.time = at;
      e.moveTime = moved > 0 ? moveAt(moved - 1) : kDownAtMs;
      e.handSpeedX = speed.x;
      send(e);
    };
    const int64_t releaseAt = moveAt(kMoves - 1) + restMs_;

    hand.Add(0, 0, kDownAtMs);
    event(TouchEvent::TYPE_DOWN, 0, 0, kDownAtMs);
    frame();
    int sent = 0;
    for (int64_t dispatch = 1;; ++dispatch) {
      const int64_t now = kDownAtMs + dispatch * 1000 / framesPerSecond_;
      int moved = sent;
      for (; moved < kMoves && moveAt(moved) <= now; ++moved)
        hand.Add(static_cast<float>((moved + 1) * step_), 0, moveAt(moved));
      if (moved > sent) {
        speed = hand.LatestSpeed();
        event(TouchEvent::TYPE_GRID_DRAG, moved, (moved - sent) * step_, moveAt(moved - 1));
      }
      sent = moved;
      if (releaseAt <= now) break;
      event(TouchEvent::TYPE_ON, sent, 0, now);
      frame();
    }
    hand.Add(static_cast<float>(kMoves * step_), 0, releaseAt);
    speed = hand.LatestSpeed();
    event(TouchEvent::TYPE_UP, kMoves, 0, releaseAt);
  }

 private:
  int step_;
  int framesPerSecond_;
  int64_t restMs_;
};

}  // namespace velmo
