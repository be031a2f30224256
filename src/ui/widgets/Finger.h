#pragma once

#include <span>

#include "park/util/Merrow.h"
#include "ui/widgets/EditorRect.h"

namespace velmo {
class Graphics;
}

namespace merrow {

// The bobbing hand that points at what has the focus.
class Finger {
 public:
  enum class FINGER_POS { AUTO, LEFT, RIGHT };  // AUTO is left unless that is off the screen.

  static constexpr int FRAME_NUM = 16;

  void Update() { animCounter_ = (animCounter_ + 1) % FRAME_NUM; }
  void Reset() { animCounter_ = 0; }
  // How far it stands off what it points at, at most.
  static constexpr int Reach() { return kReach; }
  // How much room it takes beside what it points at, from that thing's edge to the far end of the hand.
  static int Room();
  // How far its bob carries it in: all its reach but the gap that it keeps from what it points at.
  static constexpr int Travel() { return kReach - kGap; }
  // How far it has moved in, 0 to Reach().
  int Bob() const;

  // At (X, Y), or beside a rectangle. Where what else stands beside it leaves the hand less room than its width, the
  // hand moves in over the rectangle's own edge until it stands clear of them.
  void Draw(Graphics& g) const { PointAt(g, {X, Y, 0, 0}); }
  void PointAt(Graphics& g, const editor::Rect& target, std::span<const editor::Rect> neighbours = {}) const;
  // Where the hand covers when it points at a rectangle, as PointAt draws it now.
  editor::Rect Box(const editor::Rect& target, std::span<const editor::Rect> neighbours = {}) const;

  FINGER_POS FingerPos = FINGER_POS::LEFT;
  int X = 0;
  int Y = 0;
  bool IsVisible = false;

 private:
  static constexpr int kReach = 4;
  // How far it stands off at least: at the end of its bob it stops short of what it points at, so that its tip never
  // meets a button's rim.
  static constexpr int kGap = 1;

  bool StandsLeftOf(const editor::Rect& target, int handWidth) const;
  // How far the hand must move in over the target to stand clear of the neighbours on its side, at most its width and
  // reach, so that the hand never passes the target's edge.
  static int Inset(const editor::Rect& hand, const editor::Rect& target, bool left,
                   std::span<const editor::Rect> neighbours);

  int animCounter_ = 0;
};

}  // namespace merrow
