#include "screens/company/SubFormAggregate.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "R/Effect.h"
#include "R/Window.h"
#include "framework/text/Font.h"
#include "ui/layout/ElementNode.h"
#include "ui/layout/Elements.h"
#include "ui/surfaces/SoftKeyRoom.h"
#include "ui/widgets/EditorRandom.h"
#include "ui/widgets/View.h"

namespace merrow {

using namespace layout;

namespace {

constexpr int kBarWidth = 240, kBarHeight = 22;
// The bar's picture leaves its bottom rows clear, below its frame.
constexpr int kBarClearBelow = 2;
// Between the bar's frame and the screen's edges: on a screen about as narrow as the bar, the bar narrows to keep it,
// its rounded ends drawn whole.
constexpr int kBarMargin = 3;
// A tally's figure stands this far below its row's top, so that its outlined digits sit in the middle of the gauge,
// clear of the gauge's rims above and below.
constexpr int kNumberTop = 2;
constexpr int kNumberFontSize = 12;
constexpr int kNumberRim = 1;  // The outline round the figure's digits, on each side.

// A row is an icon and a name on the left and a gauge in its track on the right. The track ends inside the row, so
// that the board's cream shows between it and the board's right rim, as it does at its left.
constexpr int kRowWidth = 209, kRowHeight = 18;
constexpr int kTrackWidth = 130, kTrackHeight = 16;
constexpr int kTrackLeft = kRowWidth - kTrackWidth;
constexpr int kGaugeLeft = kTrackLeft + 1, kGaugeHeight = 14;
// The name is centred in the room between the icon and the box's frame, and keeps a margin as wide from each, so that
// a long reason neither touches the icon nor runs up to the frame. The margin is as narrow as keeps a clear pixel or
// two, so that the longest Japanese names, of seven letters, still stand at the rows' own size: a wider one set every
// name of the reasons' page smaller than the feelings' page, and the longest only are drawn smaller to keep it.
constexpr int kIconLeft = 1, kIconSize = 16;
constexpr int kBoxFrame = 1, kNameMargin = 2;
constexpr int kNameWidth = kTrackLeft - kBoxFrame - (kIconLeft + kIconSize);
// The figures stand at this point of their rows, unless the end of a gauge would cut through one of them.
constexpr int kNumberLeft = 132;
// Between a figure and the end of the gauge, and between a figure and the end of the track.
constexpr int kNumberGap = 2;
constexpr int kSoftKeyGap = 2;
// The key focus's frame breathes out round the row it holds; held in this far from the row's ends, it stays on the
// board's face, clear of its rim, however far it breathes. A row is too low to hold the frame's band and its breath
// above and below its icon and figure, so the frame leaves them whole and is drawn round them.
constexpr Margins kFocusInset{.left = 1, .top = 1, .right = 3, .bottom = 1};

// The board of tallies stands in the middle of the window's cream panel, which the window's picture centres. Its
// picture leaves its right column clear, so the part that shows is a pixel narrower than the board.
constexpr int kBoardWidth = 215, kBoardHeight = 150;
constexpr int kBoardShownWidth = kBoardWidth - 1;
constexpr int kBoardX = (kScreenWindowWidth - kBoardShownWidth) / 2, kBoardY = 50;

int BarWidth() { return std::min(kBarWidth, View::Width() - 2 * kBarMargin); }

// On a narrow screen the Next key in the bottom right corner reaches over the end of the centred bar, which is about
// as wide as the screen; there the bar rises to stand clear above the keys.
int BarOffsetY() {
  if (ReachUnderRightSoftKey(BarWidth()) + kSoftKeyGap <= 0) return kBarClearBelow - kBarMargin;
  return -(GameView::GetInstance().GetSideSoftHeight() + kSoftKeyGap);
}

int NumberWidth(int num) {
  Font font;
  font.SetSize(kNumberFontSize);
  return font.StringWidth(Concat(num)) + 2 * kNumberRim;
}

// Whether the end of a gauge of that width would cut through a figure of that width standing at that point.
bool IsCut(int gaugeWidth, int left, int numberWidth) {
  const int gaugeEnd = kGaugeLeft + gaugeWidth;
  return gaugeEnd > left - kNumberGap && gaugeEnd < left + numberWidth + kNumberGap;
}

}  // namespace

// A figure that the end of its gauge would cut through moves into the gauge, against its end, or past the end where the
// gauge is too short to hold it. It never reaches past its track.
int SubFormAggregate::NumberLeft(int gaugeWidth, int numberWidth) {
  int left = kNumberLeft;
  if (IsCut(gaugeWidth, kNumberLeft, numberWidth)) {
    const int gaugeEnd = kGaugeLeft + gaugeWidth;
    const int inside = gaugeEnd - kNumberGap - numberWidth;
    left = inside >= kGaugeLeft + kNumberGap ? inside : gaugeEnd + kNumberGap;
  }
  return std::min(left, kRowWidth - kNumberGap - numberWidth);
}

// The figures of a page stand in one column and read down it as a table does: at their own point when no gauge's end
// cuts through any of them there, else at the point nearest it where none does, within the tracks. A figure moved on
// its own, into its gauge or past its end, stood apart from the others and seemed to follow a rule of its own.
std::optional<int> SubFormAggregate::ColumnLeft(const List<Tally>& tallies) {
  std::vector<std::pair<int, int>> rows;  // Each row's gauge and figure widths.
  int widest = 0;
  for (const Tally& tally : tallies) {
    rows.emplace_back(tally.gaugeWidth, NumberWidth(tally.num));
    widest = std::max(widest, rows.back().second);
  }
  const int first = kGaugeLeft + kNumberGap, last = kRowWidth - kNumberGap - widest;
  const auto isClear = [&](int left) {
    if (left < first || left > last) return false;
    return std::ranges::none_of(rows, [&](const auto& row) { return IsCut(row.first, left, row.second); });
  };
  for (int away = 0; kNumberLeft + away <= last || kNumberLeft - away >= first; ++away) {
    if (isClear(kNumberLeft + away)) return kNumberLeft + away;
    if (isClear(kNumberLeft - away)) return kNumberLeft - away;
  }
  return std::nullopt;
}

Layout SubFormAggregate::Declare() {
  return Layout()
      .FadeIn(ScreenEffectType::CURTAIN)
      .FadeOut(ScreenEffectType::CURTAIN)
      .SoftKeys(SOFT::NONE, SOFT::NEXT)
      .FirstFocus(kList)
      .Children({
          Tiles(R::Window::IMG_TILE_BG00).FullScreen().Alpha(222),
          Stars(),
          Window({.picture = R::Window::IMG_AGGREGATE_WINDOW})
              .Id(kWindow)
              .Size(kScreenWindowWidth, kScreenWindowHeight)
              .OffsetY(-5)
              .ShownIf(&windowVisible_)
              .Touch(kWindowKey)
              .TouchMargin(40, 40)
              .Children({
                  Text(&title_).Size(181, 10).Centered().OffsetY(-77).Font(10).White().TextAlign(Center),
                  NineSlice(R::Window::IMG_NINE_SLICE_27)
                      .Offset(kBoardX, kBoardY)
                      .Size(kBoardWidth, kBoardHeight)
                      .Children({TallyList().Offset(3, 3)}),
              }),
          NineSlice(R::Window::IMG_AGGREGATE_BAR)
              .Id(kBar)
              .Width([] { return BarWidth(); })
              .Height(kBarHeight)
              .Align(BottomCenter)
              .OffsetY([] { return BarOffsetY(); })
              .Children({
                  Text(u"本日は閉園しました").Size(149, 12).Centered().OffsetY(1).Font(10).White().TextAlign(TopCenter),
              }),
      });
}

// They twinkle faster until the window opens. A star that the window's frame or the bar at the bottom would cut
// through is left out, so that none seems to stand on their edges, and so is one that the screen's edge would cut.
Element SubFormAggregate::Stars() {
  constexpr int kKinds = 3;
  const auto star = [] { return Sprite(R::Effect::SEB_STAR).Size(20, 20); };
  // Where they were drawn last; hidden, they cover nothing. The stars' own layer spans the screen, and a column and a
  // row past it.
  const auto isCut = [this](const editor::Rect& drawn) {
    return std::ranges::any_of(Elements(), [&](const ElementNode* node) {
      if (!node->bounds) return false;
      if (node->uid == kStars) {
        const editor::Rect& screen = *node->bounds;
        return drawn.x < screen.x || drawn.y < screen.y || drawn.x + drawn.width > screen.x + View::Width() ||
               drawn.y + drawn.height > screen.y + View::Height();
      }
      return (node->uid == kWindow || node->uid == kBar) && drawn.Overlaps(*node->bounds);
    });
  };
  return Emitter({.spawn = [](int id) { return Particle(id, {.childId = editor::Random::Get(kKinds), .maxAlpha = 0}); },
                  .hides = isCut,
                  .flurry = {.on = [this] { return !windowVisible_; }, .interval = 3, .limit = 50}})
      .Id(kStars)
      .FullScreen()
      .Children({
          star().Offset(-2, -2).Additive(),
          star().Offset(-13, -6).Image(R::Effect::IMG_STAR_2),
          star().Offset(-6, -18).Image(R::Effect::IMG_STAR_1),
      });
}

Element SubFormAggregate::TallyList() {
  const auto column = [this](auto Tally::*field) { return [this, field](int row) { return tallies_[row].*field; }; };
  const auto numberWidth = [this](int row) { return NumberWidth(tallies_[row].num); };
  const auto numberLeft = [this](int row) {
    if (const std::optional<int> column = ColumnLeft(tallies_)) return *column;
    const Tally& tally = tallies_[row];
    return NumberLeft(tally.gaugeWidth, NumberWidth(tally.num));
  };
  return Rows(ListOf(&tallies_).Cell(kRowWidth, kRowHeight).Visible(1, 8).Bar(5).KeysScroll().Padding(kFocusInset))
      .Id(kList)
      .Children({
          Gradient(Rgb(40, 41, 91), Rgb(86, 100, 167))
              .Size(kTrackWidth, kTrackHeight)
              .Align(TopRight)
              .Children({
                  Picture(Pack::UISOZAI, &gaugeImgId_)
                      .Width(column(&Tally::gaugeWidth))
                      .Height(kGaugeHeight)
                      .Align(MiddleLeft)
                      .OffsetX(kGaugeLeft - kTrackLeft),
              }),
          Box({Rgb(197, 196, 152), Rgb(254, 240, 123)})
              .Size(kTrackLeft, kTrackHeight)
              .Children({
                  Sprite(Pack::ICON, &iconSebId_)
                      .Frame(column(&Tally::iconSebFrame))
                      .Size(kIconSize, kIconSize)
                      .Align(MiddleLeft)
                      .OffsetX(kIconLeft)
                      .KeepsFocusFrameOff(),
                  Text(column(&Tally::name))
                      .Size(kNameWidth, 14)
                      .Align(MiddleRight)
                      .OffsetX(-kBoxFrame)
                      .Font(8)
                      .OneSizeWith(nameSize_, kNameMargin)
                      .Color(72, 72, 72)
                      .TextAlign(Center),
              }),
          Label(column(&Tally::num))
              .OffsetX(numberLeft)
              .OffsetY(kNumberTop)
              .Font(kNumberFontSize)
              .White()
              .Outline(43, 100, 199),
          // Where the figure's outlined digits may show, down to the row's foot, which the key focus leaves whole.
          Group()
              .Width([numberWidth](int row) { return numberWidth(row) + 2 * kNumberRim; })
              .Height(kRowHeight - kNumberTop + kNumberRim)
              .OffsetX([numberLeft](int row) { return numberLeft(row) - kNumberRim; })
              .OffsetY(kNumberTop - kNumberRim)
              .KeepsFocusFrameOff(),
      });
}

}  // namespace merrow
