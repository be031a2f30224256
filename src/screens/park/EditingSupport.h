#pragma once

#include <cstdint>

#include "framework/base/Ref.h"
#include "framework/data/Location.h"
#include "framework/data/Point.h"
#include "framework/data/Rect.h"
#include "park/util/Merrow.h"

namespace velmo {
class Graphics;
class Seb;
}

// What the states and screens that change the park share.
namespace merrow {

class Camera;
class ChipData;
class GameForm;

// The on-map buttons, from the cursor's cell on the screen.
inline constexpr int kButtonSpread = 21, kButtonsBelow = 24, kPriceBelow = 61;

// 0 and 1 by turns, half a second each, for what blinks or bobs.
constexpr int BlinkPhase(int loopCounter) { return loopCounter / 15 % 2; }

// The picture of what is about to be placed blinks, but from the frame in which it appears or moves: a glance at a
// piece just put down, turned or carried never finds it gone. The blink counts updates, and when the frames come too
// slowly for it, it never hides the piece for longer than its hidden half lasts at full speed: an update count that
// crawls would otherwise keep the piece out of sight for seconds.
class PlacingBlink {
 public:
  // The hidden half at full speed, 15 updates at 30 a second, and some leeway for the clock that paces the frames.
  static constexpr int64_t kHiddenHalfMillis = 15 * 1000 / 30, kLeewayMillis = 50;

  // Shows the piece again from the frame counted by `loopCounter`, drawn at `nowMillis` on the pacing clock.
  void Restart(int loopCounter, int64_t nowMillis) {
    since_ = loopCounter;
    shownAtMillis_ = nowMillis;
    isOn_ = true;
  }
  // Once a frame, before it is drawn: whether the piece shows in it. A hidden half that has outlasted its time starts
  // the blink again, so that the piece then shows for a whole half as well.
  void Decide(int loopCounter, int64_t nowMillis) {
    if (nowMillis - shownAtMillis_ > kHiddenHalfMillis + kLeewayMillis) return Restart(loopCounter, nowMillis);
    isOn_ = BlinkPhase(loopCounter - since_) == 0;
    if (isOn_) shownAtMillis_ = nowMillis;
  }
  bool IsOn() const { return isOn_; }

 private:
  int since_ = 0;
  int64_t shownAtMillis_ = 0;
  bool isOn_ = true;
};

// Each returns to the main state. Going back also reopens a build list that was put aside, and closing forgets it.
void GoBackToBuildList(GameForm& form);
void CloseEditing(GameForm& form);

// The frames of the price balloon, by where it hangs from its button.
enum class PriceBalloon { Above, Below };
struct BalloonInterior {
  Point center;
  int height;
};
// A balloon as wide as its art, or wider where the price in it needs: its ends and tail keep their look. The area is
// from the point that it hangs from.
BalloonInterior DrawPriceBalloon(Graphics& g, PriceBalloon balloon, int x, int y, int price);
Rect PriceBalloonArea(PriceBalloon balloon, int price);
// The screen line from which a row of on-map buttons hangs, its lowest part `depth` under it: the cursor's, or higher,
// so that the row ends above `floor`, the top of what covers the bottom of the screen.
int RowBelowCursor(int cursorY, int depth, int floor);
// The depth of the build row: its buttons `kButtonsBelow` and the price balloon `kPriceBelow` under the line.
int BuildRowDepth();
// How far on-map buttons that reach from `left` to `right` on the screen move sideways to lie whole between the
// screen lines `from` and `to`: not at all when they do. Buttons wider than that keep their left end in sight.
int ShiftIntoView(int left, int right, int from, int to);
// The chip's sheet, null when there is none. A seasonal pack has its base's sheets.
Ref<Seb> FindSheet(const ChipData& chip);
// What a chip pictured on a cell covers on the screen: the cell's diamond and the frame of its sheet standing on the
// cell's middle.
Rect PieceOnScreen(const Camera& camera, const ChipData& chip, const Location& cell, int frame);
// Centred on the point, and red when the park cannot pay it.
void DrawPrice(Graphics& g, int price, const Point& center);

}  // namespace merrow
