#include "screens/hud/SubFormStatusBar.h"

#include <cstdlib>

#include "R/Com.h"
#include "R/Icon.h"
#include "R/Num.h"
#include "R/Uisozai.h"
#include "framework/graphics/Seb.h"
#include "screens/hud/NewRecordBadge.h"
#include "ui/layout/Elements.h"
#include "ui/layout/OneSize.h"

namespace merrow {

using namespace layout;

namespace {

enum BarFrame { kMainStrip, kPortraitPoints, kLandscapePoints };
constexpr int kLandscapePointsX = 0, kLandscapePointsY = 70;
// The row's plates stand where the figures in them have two pixels of face before the rim, as in the landscape column,
// and the last ends four pixels inside the right edge of the narrowest portrait screen, a margin that reads as one:
// at two, the comfort plate seemed to touch the window's edge. The clock and its year still stand well clear of the
// first plate.
constexpr int kPortraitPointsX = 49;
// The landscape column's frame is mostly clear; its picture shows this wide from the frame's left edge.
constexpr int kLandscapePointsShownWidth = 46;

Element Strip(BarFrame frame) { return Sprite(R::Uisozai::SEB_STATUS_BAR).Frame(frame); }

}  // namespace

Layout SubFormStatusBar::Declare() {
  return Layout().Overlay().Children({
      Strip(kMainStrip)
          .Size(kMainStripWidth, 60)
          .Align(TopRight)
          .Children({
              Label(&money_).Align(TopRight).Offset(-7, 8).TextAlign(TopRight).Color(&moneyColor_),
              Sprite(R::Icon::SEB_ICO32X32).Image(R::Icon::IMG_ICO32X32_OKANE).Offset(69, -2),
              Clip()
                  .Offset(kBoardLeft, kBoardTop)
                  .Size(kBoardWidth, kBoardHeight)
                  .Touch(kBoardKey)
                  .NoFocus()
                  .TouchOn(Key::STATE::KEYPRESS)
                  .TouchMargin(4, 4)
                  .Children({
                      Board(),
                  }),
              Sprite(R::Com::SEB_NEW_RECORD)
                  .Size(36, 14)
                  .OffsetX(&newRecordX_)
                  .OffsetY(&newRecordY_)
                  .ShownIf(&newRecordVisible_),
          }),
      Strip(kPortraitPoints).Offset(kPortraitPointsX, kPortraitPointsTop).ShownIf(&isPortrait_).Children(Points(47, 0)),
      Strip(kLandscapePoints)
          .Offset(kLandscapePointsX, kLandscapePointsY)
          .HiddenIf(&isPortrait_)
          .ShownIf(&landscapePointsVisible_)
          .Children(Points(0, 20)),
  });
}

int SubFormStatusBar::LandscapePointsRight() { return kLandscapePointsX + kLandscapePointsShownWidth; }

List<Rect> SubFormStatusBar::Bands(int viewWidth) const {
  List<Rect> bands{Rect(viewWidth - kMainStripWidth, 0, kMainStripWidth, kMainStripBottom)};
  // While another park's packs load, the bar has no pictures and draws nothing of its stocks.
  const Ref<Seb>& sheet = R::Uisozai::StatusBar();
  if (!sheet) return bands;
  const auto strip = [&](BarFrame frame) { return sheet->GetBRect(frame); };
  if (isPortrait_) {
    // The row's frame is mostly clear below the stocks, which show only this high: a band of the whole frame pushed
    // the money and balloons of the park's top third down onto the grass below it.
    const Rect row = strip(kPortraitPoints);
    bands.Add(Rect(kPortraitPointsX + row.X, kPortraitPointsTop + row.Y, row.Width, kPortraitPointsHeight));
  } else if (landscapePointsVisible_) {
    const Rect column = strip(kLandscapePoints);
    bands.Add(Rect(kLandscapePointsX, kLandscapePointsY + column.Y, kLandscapePointsShownWidth, column.Height));
  }
  if (newRecordVisible_) {
    if (const std::optional<Rect> badge = BadgeArea(isPortrait_)) {
      bands.Add(Rect(viewWidth - kMainStripWidth + badge->X, badge->Y, badge->Width, badge->Height));
    }
  }
  return bands;
}

// Lying on its side the screen has room left of the strip, beside the board; standing, the clock is there, and the
// badge hangs under the row of point stocks, below the board.
std::optional<Rect> SubFormStatusBar::BadgeArea(bool portrait) {
  constexpr int kGap = 3, kStripOutline = 2;
  const std::optional<Rect> mark = NewRecordBadge::Picture();
  if (!mark) return std::nullopt;
  const int height = mark->Height + NewRecordBadge::kHighestBob;
  if (portrait) {
    return Rect(kBoardLeft + (kBoardWidth - mark->Width) / 2, kPortraitPointsBottom + kGap, mark->Width, height);
  }
  return Rect(-kStripOutline - kGap - mark->Width, kBoardTop + (kBoardHeight - height) / 2, mark->Width, height);
}

int SubFormStatusBar::CaptionFont(Graphics& g) {
  int size = kCaptionLineHeight;
  for (const Caption& caption : kCaptions) {
    size = OneSize::Fitting(g, LT(String(caption.words)), kCaptionRoom, std::min(size, caption.font));
  }
  return size;
}

bool SubFormStatusBar::RowShown(int row) const {
  const int top = RowTop(row);
  return -kHandOverAt < top && top <= kHandOverAt;
}

int SubFormStatusBar::RowDrawnTop(int row) const {
  const int top = RowTop(row);
  return top < 0 ? -((kRowLift * -top + kHandOverAt / 2) / kHandOverAt) : 0;
}

int SubFormStatusBar::RowAlpha(int row) const {
  const int off = std::min(std::abs(RowTop(row)), kHandOverAt);
  return kOpaque - (kOpaque - kHandOverAlpha) * off / kHandOverAt;
}

// The last row repeats the first, so that the slide past the last page ends on the first without a jump. Its figures
// are plain digits, unlike the money's grouped ones: they fit the narrow rows of the board. Each row's
// icon, caption and figure stand whole in the window at rest, clear of one another, and move together as their row
// is handed over.
Element SubFormStatusBar::Board() {
  static constexpr int kIconSize = 12;
  static constexpr int kIconTop = (kBoardHeight - kIconSize) / 2;
  const auto row = [this](int index, ImgId icon, const Caption& caption, Element figure) {
    return Group()
        .OffsetY([this, index] { return RowDrawnTop(index); })
        .Size(kBoardWidth, kBoardRowHeight)
        .ShownIf([this, index] { return RowShown(index); })
        .Alpha([this, index] { return RowAlpha(index); })
        .PassAlpha()
        .Children({
            Label(String(caption.words))
                .Offset(kCaptionLeft + kCaptionWidth / 2, kCaptionTop)
                .Size(kCaptionRoom, caption.font)
                .FitWidth()
                .Font(&captionFont_)
                .White()
                .TextAlign(TopCenter),
            figure.Align(TopRight)
                .OffsetY(kFigureFoot)
                .Font(kFigureFont)
                .White()
                .TextAlign(BottomRight)
                .ThaiOffsetY(-2),
            Picture(icon).OffsetY(kIconTop).Size(kIconSize, kIconSize).Blend(),
        });
  };
  const auto popularity = [&](int index) {
    return row(index, R::Icon::IMG_ICO12X12_RANKING_HEART, kCaptions[0],
               Label([this] { return Concat(popularity_); }).OffsetX(-3));
  };
  const auto guests = [&](int index, const Caption& caption, const int* count) {
    return row(index, R::Icon::IMG_ICO12X12_RANKING_VISITORS, caption,
               Label(u"<0>人", [count] { return Concat(*count); }).OffsetX(-2));
  };
  return Group().Children({
      popularity(0),
      guests(1, kCaptions[1], &dailyCustomerNum_),
      guests(2, kCaptions[2], &currentCustomerNum_),
      popularity(3),
  });
}

List<Element> SubFormStatusBar::Points(int stepX, int stepY) {
  List<Element> numbers;
  for (const int& stock : points_) {
    const int i = numbers.Count();
    numbers.Add(Number(R::Num::SEB_NUM_8X9, &stock, {.fixedPitch = true}).Offset(43 + i * stepX, 4 + i * stepY));
  }
  return numbers;
}

}  // namespace merrow
