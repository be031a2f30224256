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
  // The board's window in the main strip: one plain face inside a light rim, which clips the rows.
  static constexpr int kBoardLeft = 25, kBoardTop = 5, kBoardWidth = 47, kBoardHeight = 18;
  // A row is this high, and the next stands right under it. As the board slides, the window hands over from the leaving
  // row to the coming one half way through: the leaving row rises a pixel and dims a little until then, and the coming
  // row shows in its place, dimmed as much, and brightens as the board settles. So the window always shows one whole
  // row, its icon, caption and figure together, never cut at the rim and never faded away.
  static constexpr int kBoardRowHeight = 20, kBoardRowPitch = kBoardRowHeight;
  static constexpr Key::ID kBoardKey = Key::ID::_1;
  // The rows' captions, each with the largest size that it is drawn at.
  struct Caption {
    const char16_t* words;
    int font;
  };
  static constexpr std::array<Caption, 3> kCaptions{{{u"全体人気", 8}, {u"本日のｹﾞｽﾄ", 7}, {u"滞在数", 8}}};
  // The room of a caption beside its icon. A long caption is squeezed to leave a pixel on each side, so that it
  // touches neither the icon nor the board's edge.
  static constexpr int kCaptionLeft = 12, kCaptionWidth = 35, kCaptionMargin = 1;
  static constexpr int kCaptionRoom = kCaptionWidth - 2 * kCaptionMargin;
  // A row's caption stands a pixel under the window's top, and its figure on a line that ends at the window's foot,
  // where the digits' own room under their baseline keeps them off the rim. The caption is drawn no higher than the
  // room between, so its descenders stay clear of the digits at rest and all through the slide, as the two move
  // together.
  static constexpr int kFigureFont = 9, kFigureFoot = kBoardHeight;
  static constexpr int kCaptionTop = 1, kCaptionLineHeight = kFigureFoot - kFigureFont - kCaptionTop;
  // Where a row's top stands from the window's top, as the board now lies.
  int RowTop(int row) const { return boardY_ + row * kBoardRowPitch; }
  // Whether the row is the one that the window shows: the one that stands within half a row of its rest. The window
  // turns to the coming row once the board has slid this far.
  static constexpr int kHandOverAt = kBoardRowPitch / 2;
  bool RowShown(int row) const;
  // Where the shown row is drawn: the leaving one rises as far as this, which leaves its caption whole under the rim,
  // and the coming one stands in its place, since the digits and the Japanese counter word reach the window's foot.
  static constexpr int kRowLift = 1;
  int RowDrawnTop(int row) const;
  // How opaque the shown row is: whole at rest, and as dim as this at the hand-over. Three quarters marks the turn
  // without greying the box: dimmed to half, a row caught mid-turn read as a disabled box, its white words grey.
  static constexpr int kHandOverAlpha = kOpaque * 3 / 4;
  int RowAlpha(int row) const;
  // The one size that the captions are drawn at in the game's language, so that no row's words stand larger than
  // another's: the largest, up to each caption's own and to the room above the figure, at which all of them fit
  // beside their icons, a Japanese caption's half-width katakana in full width.
  static int CaptionFont(Graphics& g);

  Layout Declare() override;

  String money_;
  int moneyColor_ = kBlack;
  std::array<int, 4> points_{};
  int popularity_ = 0;
  int dailyCustomerNum_ = 0;
  int currentCustomerNum_ = 0;
  int boardY_ = 0;
  int captionFont_ = kCaptions[0].font;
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
