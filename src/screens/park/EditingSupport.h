#pragma once

#include <algorithm>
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
class World;

// The on-map buttons, from the cursor's cell on the screen.
inline constexpr int kButtonSpread = 21, kButtonsBelow = 24, kPriceBelow = 61;

// 0 and 1 by turns, half a second each, for what blinks or bobs.
constexpr int BlinkPhase(int loopCounter) { return loopCounter / 15 % 2; }

// The picture of what is about to be placed blinks, but from the frame in which it appears or moves: a glance at a
// piece just put down, turned or carried never finds it gone. The blink counts updates, 15 to each half, and keeps to
// the time that they take at full speed when they come more slowly than that: on a busy machine each drawn frame has
// one update however long it took, and a blink counted in updates alone would show the piece for a second and more and
// then hide it just when the player looks again after a click. Nor is it ever hidden for longer than a half and a
// frame at full speed: frames as far apart as the blink's halves, or its whole, would otherwise keep falling in the
// hidden half.
class PlacingBlink {
 public:
  // A half of the blink, 15 updates at 30 a second, and the time of one of them.
  static constexpr int kHalfUpdates = 15, kUpdatesPerSecond = 30;
  static constexpr int64_t kHalfMillis = int64_t{kHalfUpdates} * 1000 / kUpdatesPerSecond,
                           kUpdateMillis = 1000 / kUpdatesPerSecond;

  // Shows the piece again from the frame counted by `loopCounter`, drawn at `nowMillis` on the pacing clock.
  void Restart(int loopCounter, int64_t nowMillis) {
    since_ = loopCounter;
    startedAtMillis_ = shownAtMillis_ = nowMillis;
    isOn_ = true;
  }
  // Once a frame, before it is drawn: whether the piece shows in it.
  void Decide(int loopCounter, int64_t nowMillis) {
    const int64_t counted = loopCounter - since_;
    const int64_t timed = (nowMillis - startedAtMillis_) * kUpdatesPerSecond / 1000;
    const bool isShownHalf = std::max(counted, timed) / kHalfUpdates % 2 == 0;
    isOn_ = isShownHalf || nowMillis - shownAtMillis_ > kHalfMillis + kUpdateMillis;
    if (isOn_) shownAtMillis_ = nowMillis;
  }
  bool IsOn() const { return isOn_; }

 private:
  int since_ = 0;
  int64_t startedAtMillis_ = 0, shownAtMillis_ = 0;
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
// What the rides, stalls and other facilities already built show of themselves on the screen, in view units, of those
// that reach into `within` and stand within two cells of the cells `own` that the piece being placed is drawn over:
// the pictures of a ride's pieces and of the others, but for what stands on `own` itself. What stands further off in
// front of the piece counts too where the foot of its picture lies below the top of `underRow`: a row of buttons
// hanging there would stand over it, up to its roof however tall, not over the top of something tall behind the row
// such as the gate or a lamp.
List<Rect> FacilityPicturesOnScreen(World& world, const Rect& within, const List<Location>& own,
                                    const Rect& underRow = {});
// The same pictures before they are sorted by a row's screen lines, each with whether it stands beside the piece, for
// weighing rows that hang at different lines against them: all that reach into `within`, but for what stands on `own`.
struct StandingPicture {
  Rect area;
  bool isBeside = false;
};
List<StandingPicture> StandingFacilityPictures(World& world, const Rect& within, const List<Location>& own);
// Those of `standing` that a row reaching from the top of `underRow` down is kept off, as FacilityPicturesOnScreen
// chooses them.
List<Rect> PicturesUnderRow(const List<StandingPicture>& standing, const Rect& underRow);
// How much of the pictures the areas cover together, in square units of the view.
int64_t HiddenArea(const List<Rect>& areas, const List<Rect>& pictures);
// A row of on-map buttons that would hide a facility beside the piece looks sideways for a clear spot this many of its
// own widths past the nearest spot clear of the piece, and no farther, so that it still stands by the piece.
inline constexpr int kRowWidthsOfReach = 2;
// Centred on the point, and red when the park cannot pay it.
void DrawPrice(Graphics& g, int price, const Point& center);

}  // namespace merrow
