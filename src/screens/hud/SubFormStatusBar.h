#pragma once

#include <array>
#include <optional>

#include "ui/layout/LayoutForm.h"

namespace merrow {

// The strip at the top right of the park: money, a board of park figures, and the four stocks of points.
class SubFormStatusBar : public LayoutForm {
 public:
  // The right edge of the column of point stocks that a landscape screen shows down its left edge.
  static int LandscapePointsRight();
  // The foot of the row of point stocks that a portrait screen shows under the money.
  static constexpr int kPortraitPointsTop = 28, kPortraitPointsHeight = 17;
  static constexpr int kPortraitPointsBottom = kPortraitPointsTop + kPortraitPointsHeight;
  // The main strip's picture ends this far down, and on a screen lying on its side the bar ends there.
  static constexpr int kMainStripBottom = 27;
  // The main strip's frame stands at the top right; its picture, the money and the board, shows from this far into it.
  static constexpr int kMainStripWidth = 220, kMainStripShownLeft = 22;
  // Where the main strip's picture begins on a game view this wide.
  static int MainStripShownLeft(int viewWidth) { return viewWidth - kMainStripWidth + kMainStripShownLeft; }
  static int Bottom(bool portrait) { return portrait ? kPortraitPointsBottom : kMainStripBottom; }
  // What the bar covers of a game view this wide: the main strip, the point stocks and the new-record badge when they
  // show.
  List<Rect> Bands(int viewWidth) const;
  // Where the new-record badge stands, from the main strip's top left, with the room of its bob: clear of every figure
  // and caption of the bar and of the clock. Empty while the pictures are not loaded.
  static std::optional<Rect> BadgeArea(bool portrait);

 protected:
  static constexpr int kBoardRowHeight = 20;
  // The board's window in the main strip.
  static constexpr int kBoardLeft = 25, kBoardWidth = 47;
  static constexpr Key::ID kBoardKey = Key::ID::_1;

  Layout Declare() override;

  String money_;
  int moneyColor_ = kBlack;
  std::array<int, 4> points_{};
  int popularity_ = 0;
  int dailyCustomerNum_ = 0;
  int currentCustomerNum_ = 0;
  int boardY_ = 0;
  bool newRecordVisible_ = false;
  int newRecordX_ = 0;
  int newRecordY_ = 0;
  bool isPortrait_ = false;
  bool landscapePointsVisible_ = true;

 private:
  Element Board();
  // The points' digits, each this far from the one before.
  List<Element> Points(int stepX, int stepY);
};

}  // namespace merrow
