#pragma once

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
  // How far it has moved in, 0 to Reach().
  int Bob() const;

  // At (X, Y), or beside a rectangle.
  void Draw(Graphics& g) const { PointAt(g, {X, Y, 0, 0}); }
  void PointAt(Graphics& g, const editor::Rect& target) const;

  FINGER_POS FingerPos = FINGER_POS::LEFT;
  int X = 0;
  int Y = 0;
  bool IsVisible = false;

 private:
  static constexpr int kReach = 4;
  // How far it stands off at least: at the end of its bob it stops short of what it points at, so that its tip never
  // meets a button's rim.
  static constexpr int kGap = 1;

  bool IsLeftOf(const editor::Rect& target, int handWidth) const;
  // Where the hand's picture lies when it points at the target now.
  editor::Rect HandAt(const editor::Rect& target) const;

  int animCounter_ = 0;
};

}  // namespace merrow
