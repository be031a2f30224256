#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "R/Com.h"
#include "R/Ev.h"
#include "R/FormEditor.h"
#include "R/Game.h"
#include "R/Icon.h"
#include "R/Num.h"
#include "R/Uisozai.h"
#include "R/Window.h"
#include "Rows.h"
#include "framework/base/ScopeGuard.h"
#include "framework/data/Rect.h"
#include "framework/graphics/DrawnBoxObserver.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Seb.h"
#include "park/state/ParkHost.h"
#include "park/state/StatusBarBand.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/DataQuerySystem.h"
#include "park/tables/FacilityData.h"
#include "park/tables/PriceRangeData.h"
#include "park/util/Format.h"
#include "platform/HeadlessWindow.h"
#include "screens/build/BuildGuidePage.h"
#include "screens/events/SubFormEventSub.h"
#include "screens/hud/SubFormBottomBarSub.h"
#include "screens/hud/SubFormMenu.h"
#include "support/Overlap.h"
#include "support/ScreenFixture.h"
#include "support/TempPlayerFolder.h"
#include "support/TextClearance.h"
#include "support/VisibleRect.h"
#include "ui/forms/SubFormEx.h"
#include "ui/forms/UIFormManager.h"
#include "ui/layout/ElementNode.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

Rect Union(const Rect& a, const Rect& b) {
  const int left = std::min(a.X, b.X), top = std::min(a.Y, b.Y);
  return {left, top, std::max(a.Right(), b.Right()) - left, std::max(a.Bottom(), b.Bottom()) - top};
}

// The face of one colour through (x, y) in a picture, within `bounds`: as far as that colour runs along the point's row
// and down its column, both ways.
Rect FaceThrough(const Image& picture, int x, int y, const Rect& bounds) {
  const auto colour = picture.GetARGBPixel(x, y);
  const auto isFace = [&](int column, int row) {
    return column >= bounds.X && row >= bounds.Y && column < bounds.Right() && row < bounds.Bottom() &&
           picture.GetARGBPixel(column, row) == colour;
  };
  int left = x, right = x + 1, top = y, bottom = y + 1;
  while (isFace(left - 1, y)) --left;
  while (isFace(right, y)) ++right;
  while (isFace(x, top - 1)) --top;
  while (isFace(x, bottom)) ++bottom;
  return {left, top, right - left, bottom - top};
}

Rect WholeOf(const Image& picture) { return {0, 0, picture.GetWidth(), picture.GetHeight()}; }

Rect Moved(const Rect& r, int x, int y) { return {r.X + x, r.Y + y, r.Width, r.Height}; }

bool Contains(const Rect& outer, const Rect& inner) {
  return outer.X <= inner.X && outer.Y <= inner.Y && inner.Right() <= outer.Right() && inner.Bottom() <= outer.Bottom();
}

std::string Described(const Rect& r) {
  return "(" + std::to_string(r.X) + ", " + std::to_string(r.Y) + ") " + std::to_string(r.Width) + " x " +
         std::to_string(r.Height);
}

std::string Described(const RectangleF& r) {
  const auto at = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
  return "(" + at(r.left) + ", " + at(r.top) + ") to (" + at(r.right) + ", " + at(r.bottom) + ")";
}

RectangleF Joined(const RectangleF& a, const RectangleF& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// The part of a box inside a clip.
RectangleF Clipped(const RectangleF& r, const RectangleF& clip) {
  return {std::max(r.left, clip.left), std::max(r.top, clip.top), std::min(r.right, clip.right),
          std::min(r.bottom, clip.bottom)};
}

bool Inside(const RectangleF& outer, const RectangleF& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

class PicturesInTheirFramesTest : public ScreenFixture {};

// A figure or a mark laid in a framed panel stands on the panel's face, clear of the lines of its frame: the places are
// those of the layouts, the faces those of the panels' pictures.
TEST_F(PicturesInTheirFramesTest, FiguresAndMarksStandInsideTheFramesAroundThem) {
  struct Case {
    const char* what;
    std::function<Rect()> shown;  // In the panel, as the layout places it.
    Rect face;                    // The panel's inside its frame lines.
  };
  const auto sheetFrames = [](const Ref<Seb>& sheet, const Ref<Image>& picture, int x, int y) {
    Rect all = VisibleRect(*sheet, *picture, 0);
    for (int frame = 1; frame < sheet->GetMaxFrame(); ++frame) all = Union(all, VisibleRect(*sheet, *picture, frame));
    return Rect{all.X + x, all.Y + y, all.Width, all.Height};
  };
  // A page of the manual is a 208 x 200 panel with a one-pixel outline, whose picture leaves its right column clear;
  // the girl walks at (177, 166) in it, and keeps a pixel clear of the outline, which her balloon's own outline would
  // otherwise seem to run into.
  constexpr Rect kManualPage{2, 2, 203, 196};
  // A goods slot is 38 x 38 at (5, 5) in its 48 x 48 cell, inside two rings of frame; the mark lies at (6, 5).
  const Rect slot = VisibleRect(*R::Window::ShopGoodsBg(), *R::Window::ImgShopGoodsBg(), 0);
  constexpr int kSlotRings = 2;
  const Rect slotFace{slot.X + kSlotRings, slot.Y + kSlotRings, slot.Width - 2 * kSlotRings,
                      slot.Height - 2 * kSlotRings};
  // The saving notice is a 205 x 54 panel with a one-pixel outline; the researcher's portrait is drawn from (0, 32).
  constexpr Rect kSavePanel{1, 1, 203, 52};

  // The feed button writes its count of new posts on a white plate of 16 x 9 at (10, 10): on the telephone's screen.
  // The screen is the run of the colour found just inside the plate's top left corner, followed out from both of the
  // plate's ends, clear of the heart in the screen's middle. The button's pictures, 36 pixels square, lie side by side
  // in one strip, the idle one first.
  constexpr Rect kCountPlate{10, 10, 16, 9};
  constexpr int kFeedButtonWidth = 36;
  const Image& feedButtons = *R::Uisozai::ImgReviewButton();
  const Rect feedScreen =
      FaceThrough(feedButtons, kCountPlate.X + 1, kCountPlate.Y + 1, {0, 0, kFeedButtonWidth, feedButtons.GetHeight()});
  // The news window's red title bar runs from (12, 8) to (224, 26) with corners of radius 3, and the title's box
  // begins at x 35; its lamp blinks at the window's corner, in the bar's left end between the two.
  constexpr int kTitleBarLeft = 12, kCornerRadius = 3, kTitleLeft = 35;
  constexpr Rect kNewsLampRoom{kTitleBarLeft + kCornerRadius, 8, kTitleLeft - kTitleBarLeft - kCornerRadius, 18};
  // The name fields are boxes in three rings of frame: the new park's 148 x 31, its pencil waiting at (129, -2), and
  // the name editor's 169 x 32, its pencil at (150, -2).
  constexpr int kFieldRings = 3;
  const auto fieldFace = [](int width, int height) {
    return Rect{kFieldRings, kFieldRings, width - 2 * kFieldRings, height - 2 * kFieldRings};
  };
  const Rect pencil = WholeVisibleRect(*R::Icon::ImgIco32x32Pencil());
  // The manual's window is its picture stretched to 216 wide, whose frame keeps its width at the corners; the cross
  // stands in the title bar's right end, the bar being the colour just left of it, on a row above the bar's studs.
  constexpr int kManualWidth = 216, kTitleBarRow = 6;
  const Image& manualWindow = *R::Window::ImgWindowNineSlice00();
  const Image& cross = *R::FormEditor::ImgCancelButton();
  const int stretch = kManualWidth - manualWindow.GetWidth();
  const int crossLeft = kManualWidth - SubFormEx::kCancelButtonInset - cross.GetWidth();
  Rect titleBar = FaceThrough(manualWindow, crossLeft - 2 - stretch, kTitleBarRow, WholeOf(manualWindow));
  titleBar.Width += stretch;
  // The night's summary names each tally in a 79 x 16 box framed in one line, and lays the tally's icon from the box's
  // second column, as high as the box.
  constexpr Rect kTallyBoxFace{1, 1, 77, 14};

  for (const Case& c : {
           Case{"the feed button's count", [&] { return kCountPlate; }, feedScreen},
           Case{"the manual's girl",
                [&] { return sheetFrames(R::Com::LoadingChara(), R::Com::ImgLoadingChara(), 177, 166); }, kManualPage},
           Case{"a goods slot's affinity mark",
                [&] { return sheetFrames(R::Icon::Ico16x16GoodsCom(), R::Icon::ImgIco16x16GoodsCom(), 6, 5); },
                slotFace},
           Case{"the news window's lamp", [&] { return sheetFrames(R::Ev::NewsAnim0(), R::Ev::ImgNewsAnim00(), 0, 0); },
                kNewsLampRoom},
           Case{"the saving notice's portrait",
                [] {
                  const Rect portrait = WholeVisibleRect(*R::Window::ImgReportChara());
                  return Rect{portrait.X, portrait.Y + 32, portrait.Width, portrait.Height};
                },
                kSavePanel},
           Case{"the new park's pencil", [&] { return Moved(pencil, 129, -2); }, fieldFace(148, 31)},
           Case{"the name editor's pencil", [&] { return Moved(pencil, 150, -2); }, fieldFace(169, 32)},
           Case{"the manual's cross",
                [&] { return Moved(WholeVisibleRect(cross), crossLeft, SubFormEx::kCancelButtonInset); }, titleBar},
           Case{"the summary's feelings",
                [&] { return sheetFrames(R::Icon::Ico16x16Emotion(), R::Icon::ImgIco16x16Emotion(), 1, 0); },
                kTallyBoxFace},
           Case{"the summary's reasons for leaving",
                [&] { return sheetFrames(R::Icon::Ico16x16ReturnReason(), R::Icon::ImgIco16x16Emotion(), 1, 0); },
                kTallyBoxFace},
       }) {
    const Rect shown = c.shown();
    EXPECT_TRUE(Within(c.face, shown)) << c.what << " shows " << Described(shown) << " on a face of "
                                       << Described(c.face);
  }
}

// A points row of the season's report is 18 high, its figure's 10-high cell in the middle from column 21; a record
// puts the badge's slip, the sheet's second frame, over the figure from 6 rows above its cell. The slip keeps a clear
// row between itself and the figure's rim.
TEST_F(PicturesInTheirFramesTest, ARecordsSlipStandsClearAboveItsFigure) {
  constexpr int kRowHeight = 18, kFigureHeight = 10, kFigureX = 21, kSlipFrame = 1, kSlipHeight = 6;
  constexpr int kFigureCellTop = (kRowHeight - kFigureHeight) / 2;
  const Ref<Seb>& digits = R::Num::Num8x10();
  Rect digitInk = VisibleRect(*digits, *R::Num::ImgNum8x10W(), 0);
  for (int digit = 1; digit <= 9; ++digit)
    digitInk = Union(digitInk, VisibleRect(*digits, *R::Num::ImgNum8x10W(), digit));
  const int figureTop = kFigureCellTop + digitInk.Y;
  const Rect slip = Moved(VisibleRect(*R::Com::NewRecord(), *R::Com::ImgNewRecordSlip(), kSlipFrame), kFigureX,
                          kFigureCellTop - kSlipHeight);
  EXPECT_LT(slip.Bottom(), figureTop) << "the slip shows " << Described(slip) << " over a figure from row "
                                      << figureTop;
}

// The news picture's guests walk along its foot, on rows down to five below the first, into the picture and out of it
// again: cut at its sides as they come and go, but whole above its foot on every row.
TEST_F(PicturesInTheirFramesTest, TheNewsGuestsWalkWholeAboveThePicturesFoot) {
  constexpr float kPictureWidth = 78, kPictureHeight = 58;
  constexpr int kWatchedFrames = 900;  // Four walks or more of each guest, on rows of their own.
  const float scale = static_cast<float>(HeadlessWindow::kDefaultSize.width) /
                      static_cast<float>(GameView::GetInstance().GetGameWidth());
  const auto isPicture = [&](const RectangleF& clip) {
    return std::abs((clip.right - clip.left) / scale - kPictureWidth) < 1 &&
           std::abs((clip.bottom - clip.top) / scale - kPictureHeight) < 1;
  };
  Open(String(u"News"));
  int walkers = 0;
  velmo::drawnBoxObserver = [&](const velmo::DrawnBox& drawn) {
    if (!drawn.clip || !isPicture(*drawn.clip)) return;
    const std::optional<RectangleF> shown = ShownBox(drawn);
    // The studio behind them fills the picture.
    const bool isBackdrop = shown && shown->right - shown->left >= drawn.clip->right - drawn.clip->left;
    if (!shown || isBackdrop || !Overlap(*shown, *drawn.clip)) return;
    ++walkers;
    EXPECT_LE(shown->bottom, drawn.clip->bottom + 0.5F)
        << drawn.name.ToUtf8() << " loses its lowest " << (shown->bottom - drawn.clip->bottom) / scale
        << " rows to the picture's foot";
  };
  const ScopeGuard stopWatching([] { velmo::drawnBoxObserver = nullptr; });
  player_.Frames(kWatchedFrames);
  EXPECT_GT(walkers, 0);
}

// The placing guide writes Place in white over its marked picture, centred on a point of it; the picture gives the word
// a button there, and the word's line, in either language, stands on the button's face.
TEST_F(PicturesInTheirFramesTest, TheGuidesPlaceStandsOnItsButton) {
  constexpr int kFontSize = 10;
  constexpr Point kWord = SubFormBuildGuide3::kPlaceWord;
  const Image& picture = *R::Ev::ImgEvGuid02A();
  const Rect face = FaceThrough(picture, kWord.X, kWord.Y, WholeOf(picture));
  const Ref<Graphics> g = Image::CreateImage(1, 1)->GetGraphics();
  g->PushFont(kFontSize);
  for (const String& word : {LT(u"設置"), String(u"設置")}) {
    const int width = g->StringWidth(word);
    const Rect line{kWord.X - width / 2, kWord.Y - kFontSize / 2, width, kFontSize};
    EXPECT_TRUE(Within(face, line)) << word.ToUtf8() << " takes " << Described(line) << " over a face of "
                                    << Described(face);
  }
}

// The button under Place stands on the open lawn, a little clear of everything in the garden: where it and a rim of
// two pixels round it lie, the picture without the mark shows only the lawn's own colours, grass and flowers, which the
// empty lawn at its top right holds. Over the windmill's door the word read as a sign on the mill.
TEST_F(PicturesInTheirFramesTest, TheGuidesPlaceStandsClearOfTheGarden) {
  constexpr int kRim = 2;
  constexpr Rect kLawn{125, 2, 65, 44};
  constexpr Point kWord = SubFormBuildGuide3::kPlaceWord;
  const Image& marked = *R::Ev::ImgEvGuid02A();
  const Image& plain = *R::Ev::ImgEvGuid02B();
  const Rect button = FaceThrough(marked, kWord.X, kWord.Y, WholeOf(marked));
  std::set<int> lawn;
  for (int y = kLawn.Y; y < kLawn.Bottom(); ++y) {
    for (int x = kLawn.X; x < kLawn.Right(); ++x) lawn.insert(plain.GetARGBPixel(x, y));
  }
  int covered = 0;
  for (int y = button.Y - kRim; y < button.Bottom() + kRim; ++y) {
    for (int x = button.X - kRim; x < button.Right() + kRim; ++x) covered += !lawn.contains(plain.GetARGBPixel(x, y));
  }
  EXPECT_EQ(covered, 0) << "Place's button at " << Described(button) << " covers " << covered
                        << " pixels of the garden";
}

// The stall guide's "Click a path tile" balloon stands inside the guide's picture, clear of its frame's sides, in
// both languages and at both shapes of window. The tip of its tail stops two rows of the lawn above the two lines of
// the frame's foot: it poked through them, and then, ending on them, still seemed to run into the frame.
TEST(GuidePictureTest, TheStallGuidesBalloonStandsInsideThePicture) {
  constexpr int kOpeningFrames = 20, kFrameLines = 2, kLawnUnderTail = 2;
  const auto joined = [](const std::optional<RectangleF>& all, const RectangleF& box) {
    return all ? RectangleF{std::min(all->left, box.left), std::min(all->top, box.top), std::max(all->right, box.right),
                            std::max(all->bottom, box.bottom)}
               : box;
  };
  std::optional<RectangleF> balloon, ink, frame;
  const auto watch = [&](const DrawnBox& drawn) {
    if (drawn.kind != DrawnBox::Kind::Picture) return;
    // A balloon is a nine-slice of the form editor's pack, with its tail from the pack's other nine-slice.
    const bool isBalloon = drawn.name == R::FormEditor::ImgNineSlice00()->GetFullName() ||
                           drawn.name == R::FormEditor::ImgNineSlice()->GetFullName();
    if (drawn.name == R::Ev::ImgEvGuid02B()->GetFullName()) frame = drawn.box;
    if (!isBalloon) return;
    balloon = joined(balloon, drawn.box);
    if (const std::optional<RectangleF> shown = ShownBox(drawn)) ink = joined(ink, *shown);
  };
  const auto check = [&](PixelSize) {
    ASSERT_TRUE(frame && balloon && ink);
    // The picture shows down to its frame's foot, and is clear below.
    const int shownRows = WholeVisibleRect(*R::Ev::ImgEvGuid02B()).Bottom();
    // The picture's frame is a line one of its pixels wide at each side.
    const float line = frame->Width() / static_cast<float>(R::Ev::ImgEvGuid02B()->GetWidth());
    EXPECT_GE(balloon->left, frame->left + line) << "the balloon sticks out past the picture's left side";
    EXPECT_LE(balloon->right, frame->right - line) << "the balloon sticks out past its right side";
    EXPECT_GE(balloon->top, frame->top + line);
    constexpr float kRounding = 0.5f;
    const float frameFoot = frame->top + static_cast<float>(shownRows - kFrameLines) * line;
    EXPECT_LE(ink->bottom, frameFoot - kLawnUnderTail * line + kRounding)
        << "the tail ends at " << ink->bottom << ", the frame's foot begins at " << frameFoot;
    balloon.reset();
    ink.reset();
    frame.reset();
  };
  WatchScreenInBothLanguagesAndShapes(u"BuildGuide3", kOpeningFrames, watch, check);
}

// The main menu's cross stands outside its window's frame, beside it on a screen lying on its side and above it on a
// standing one, and on the screen: standing, under the status bar's counters, for which a short screen lowers the
// window.
TEST_F(PicturesInTheirFramesTest, TheMenusCrossStandsClearOfTheWindowsFrame) {
  constexpr int kWindowWidth = 232, kWindowHeight = 218;
  const Image& cross = *R::FormEditor::ImgCancelButton();
  for (const PixelSize size :
       {PixelSize{1280, 800}, PixelSize{1000, 640}, PixelSize{800, 1280}, PixelSize{500, 800}, PixelSize{720, 1000}}) {
    player_.Resize(size);
    player_.Frames(2);
    GameView& view = GameView::GetInstance();
    const SubFormMenu::CancelPlace place = SubFormMenu::CancelButtonPlace();
    ASSERT_TRUE(place.clearOfFrame) << size.width << " x " << size.height;
    // From the window's top left corner, as the window draws it.
    const Rect drawn{kWindowWidth + place.x - SubFormEx::kCancelButtonInset - cross.GetWidth(),
                     place.y + SubFormEx::kCancelButtonInset, cross.GetWidth(), cross.GetHeight()};
    const bool apart = drawn.X >= kWindowWidth || drawn.Bottom() <= 0;
    EXPECT_TRUE(apart) << size.width << " x " << size.height << ": " << Described(drawn);
    // The window is centred, and lowered under the status bar.
    const int left = (view.GetGameWidth() - kWindowWidth) / 2;
    const int top = (view.GetGameHeight() - kWindowHeight) / 2 + SubFormMenu::WindowShiftY();
    EXPECT_LE(left + drawn.Right(), view.GetGameWidth()) << size.width << " x " << size.height;
    EXPECT_GE(top + drawn.Y, 0) << size.width << " x " << size.height;
    if (size.height > size.width) {
      ASSERT_GT(StatusBarBand::Bottom(), 0) << "no status bar";
      EXPECT_GE(top + drawn.Y, StatusBarBand::Bottom()) << size.width << " x " << size.height << ": over the counters";
    }
  }
}

// The screens' window stands whole inside the game's window with a little of the scene beside it, lying on its side
// and standing up: standing, its frame met both sides of the window, which reads as cut.
TEST_F(PicturesInTheirFramesTest, TheScreensWindowKeepsOffTheSidesOfTheGamesWindow) {
  constexpr float kLeastGap = 1;
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}}) {
    player_.CloseAll();
    player_.Resize(size);
    player_.Frames(2);
    Open(New<SubFormEventSub>(Rows::EventMessage::kGetPoint, String(u"<pic=point1>\t10"), std::function([] {})));
    int seen = 0;
    velmo::drawnBoxObserver = [&](const velmo::DrawnBox& drawn) {
      if (drawn.name.IsNullOrEmpty() || !drawn.name.StartsWith(u"window_base")) return;
      const std::optional<RectangleF> shown = ShownBox(drawn);
      if (!shown) return;
      ++seen;
      EXPECT_TRUE(shown->left >= kLeastGap && shown->right <= static_cast<float>(size.width) - kLeastGap)
          << size.width << " x " << size.height << ": the window shows from " << shown->left << " to " << shown->right;
    };
    const ScopeGuard stopWatching([] { velmo::drawnBoxObserver = nullptr; });
    player_.Frames(1);
    EXPECT_GT(seen, 0) << size.width << " x " << size.height;
  }
}

// The bars that stand at the screen's foot, their lowest rows below it, close their frames on the screen: the rows
// that their pictures show end, where the layouts draw them, above the bottom edge. The night's closing bar stands
// alone on a dark backdrop, where a frame on the last row reads as cut off: it keeps a clear row beneath it, also where
// the window's height is not a whole number of the screen's pixels and the last row is only partly shown.
TEST_F(PicturesInTheirFramesTest, BarsAtTheScreensFootCloseTheirFramesOnIt) {
  struct Case {
    const char* what;
    ImgId picture;
    const Ref<Image>& (*image)();
    std::function<void()> show, hide;
    int clearRows = 0;  // Left bare between the frame and the bottom edge.
  };
  const Case cases[] = {
      {"the build bar", R::Game::IMG_BUILD_INFO_BAR_00, R::Game::ImgBuildInfoBar00,
       [this] {
         UIFormManager::AddFrontForm<SubFormBottomBarSub>();
         player_.Frames(SubFormBottomBarSub::FIXED_SPAN + 2);
       },
       [] { UIFormManager::RemoveAllForms<SubFormBottomBarSub>(); }},
      {"the night's closing bar", R::Window::IMG_AGGREGATE_BAR, R::Window::ImgAggregateBar,
       [this] { Open(String(u"Aggregate")); },
       [this] {
         player_.CloseAll();
         AwaitScreen();
       },
       1},
  };
  for (const Case& c : cases) {
    const Rect shown = WholeVisibleRect(*c.image());
    for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}, PixelSize{800, 500}}) {
      player_.Resize(size);
      player_.Frames(2);
      std::optional<int> foot;  // Of the picture's shown rows, on the screen.
      ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm&, int) {
        if (node.bounds && node.pack.At(kNoRow) == c.picture.pack && node.image.At(kNoRow) == c.picture.index)
          foot = node.bounds->y + shown.Bottom();
      };
      const ScopeGuard stopWatching([] { ElementNode::drawObserver_ = nullptr; });
      c.show();
      const ScopeGuard hide(c.hide);
      ASSERT_TRUE(foot) << c.what << " at " << size.width << " x " << size.height;
      EXPECT_LE(*foot, GameView::GetInstance().GetGameHeight() - c.clearRows)
          << c.what << " at " << size.width << " x " << size.height << " closes its frame on row " << *foot - 1
          << ", short of " << c.clearRows << " clear rows above the screen's foot";
    }
  }
}

// The company page lays its five rank stars in a row at these lefts, lit or not: each star's ink ends a column short
// of the next star's, so that the five read as five.
TEST_F(PicturesInTheirFramesTest, TheCompanyPagesRankStarsStandApart) {
  constexpr int kStarLefts[] = {16, 29, 42, 54, 66};
  const Ref<Seb>& stars = R::Icon::Ico32x32A();
  const Image& picture = *R::Icon::ImgIco32x32StarA();
  for (int frame = 0; frame < stars->GetMaxFrame(); ++frame) {
    const Rect ink = VisibleRect(*stars, picture, frame);
    for (std::size_t star = 1; star < std::size(kStarLefts); ++star) {
      const Rect left = Moved(ink, kStarLefts[star - 1], 0), right = Moved(ink, kStarLefts[star], 0);
      EXPECT_LT(left.Right(), right.X) << "frame " << frame << ": star " << star << " shows " << Described(left)
                                       << " beside " << Described(right);
    }
  }
}

// The rank-up's new star lands in the place of the next earned star and stays beside them, so each of its frames shows
// an earned star's ink. On the rank-up goals page the row of stars, 32 high, stands 4 rows above the middle of the
// 40-high plate picture: every star keeps a clear row of the plate's face above and below it.
TEST_F(PicturesInTheirFramesTest, RankStarsMatchTheNewStarAndSitInsideTheGoalsPlate) {
  const Rect earned = VisibleRect(*R::Icon::Ico32x32A(), *R::Icon::ImgIco32x32StarA(), 0);
  const Ref<Seb>& newStar = R::Icon::Ico32x32StarB();
  for (int frame = 0; frame < newStar->GetMaxFrame(); ++frame) {
    EXPECT_EQ(Described(VisibleRect(*newStar, *R::Icon::ImgIco32x32StarB(), frame)), Described(earned))
        << "frame " << frame;
  }

  constexpr int kRowHeight = 32, kRowRaise = 4;
  const Image& plate = *R::Window::ImgRankupStarBg();
  const int rowTop = (plate.GetHeight() - kRowHeight) / 2 - kRowRaise;
  const Rect stars = Moved(earned, 0, rowTop);
  const Rect face = FaceThrough(plate, plate.GetWidth() / 2, stars.Y + stars.Height / 2, WholeOf(plate));
  EXPECT_LT(face.Y, stars.Y) << Described(stars) << " on the face " << Described(face);
  EXPECT_GT(face.Bottom(), stars.Bottom()) << Described(stars) << " on the face " << Described(face);
}

// When a research brings no new star, the research ticket and its count stand at the foot of the result's window: the
// ticket below the panel above it and inside the window, and every row of its count inside the window, none cut by its
// edge, on a screen lying on its side or standing.
TEST_F(PicturesInTheirFramesTest, TheResearchTicketAndItsCountStandWholeInsideTheResultWindow) {
  const Rect ticketInk = WholeVisibleRect(*R::Icon::ImgIco24x24Res00());
  // The count hangs on a point, the middle of its 8 x 10 cells; its rows are those that the ten digits and the times
  // sign, the sheet's first frames, fill.
  constexpr int kDigitHeight = 10, kTimesFrame = 10;
  const Ref<Seb>& digits = R::Num::Num8x10();
  Rect digitInk = VisibleRect(*digits, *R::Num::ImgNum8x10W(), 0);
  for (int frame = 1; frame <= kTimesFrame; ++frame)
    digitInk = Union(digitInk, VisibleRect(*digits, *R::Num::ImgNum8x10W(), frame));

  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}}) {
    player_.Resize(size);
    player_.Frames(2);
    std::optional<Rect> windowBox, panel, ticketBox, ticket, count;
    const auto is = [](const ElementNode& node, ImgId picture) {
      return node.pack.At(kNoRow) == picture.pack && node.image.At(kNoRow) == picture.index;
    };
    const auto boxOf = [](const ElementNode& node) {
      return Rect{node.bounds->GetX(), node.bounds->GetY(), node.bounds->GetWidth(), node.bounds->GetHeight()};
    };
    ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm&, int) {
      if (!node.bounds) return;
      const Rect drawn = boxOf(node);
      // The window is the ticket's parent, and the panel the ticket's sibling.
      const auto isTicket = [&](const Element& child) { return is(child.Node(), R::Icon::IMG_ICO24X24_RES_00); };
      if (std::any_of(node.children.begin(), node.children.end(), isTicket)) {
        windowBox = drawn;
        for (const Element& child : node.children)
          if (is(child.Node(), R::Window::IMG_NINE_SLICE_00) && child.Node().bounds) panel = boxOf(child.Node());
      }
      if (is(node, R::Icon::IMG_ICO24X24_RES_00)) ticketBox = drawn;
      if (is(node, R::Icon::IMG_ICO24X24_RES_00))
        ticket = Rect{drawn.X + ticketInk.X, drawn.Y + ticketInk.Y, ticketInk.Width, ticketInk.Height};
      if (is(node, R::Num::IMG_NUM_8X10_W))
        count = Rect{drawn.X, drawn.Y - kDigitHeight / 2 + digitInk.Y, drawn.Width, digitInk.Height};
    };
    const ScopeGuard stopWatching([] { ElementNode::drawObserver_ = nullptr; });
    Open(String(u"GetPower"));
    const ScopeGuard closeAll([this] { player_.CloseAll(); });
    player_.Frames(2);
    ASSERT_TRUE(windowBox && panel && ticketBox && ticket && count) << size.width << " x " << size.height;
    // The failure look puts the 24 x 24 ticket at (144, 163) from the window's corner.
    constexpr int kTicketX = 144, kTicketY = 163, kTicketSize = 24;
    EXPECT_EQ(ticketBox->X - windowBox->X, kTicketX) << size.width << " x " << size.height;
    EXPECT_EQ(ticketBox->Y - windowBox->Y, kTicketY) << size.width << " x " << size.height;
    EXPECT_EQ(ticketBox->Width, kTicketSize);
    EXPECT_EQ(ticketBox->Height, kTicketSize);
    EXPECT_GE(ticket->Y, panel->Bottom()) << size.width << " x " << size.height << ": the ticket shows "
                                          << Described(*ticket) << " under a panel of " << Described(*panel);
    EXPECT_TRUE(Contains(*windowBox, *ticket)) << size.width << " x " << size.height << ": the ticket shows "
                                               << Described(*ticket) << " in a window of " << Described(*windowBox);
    EXPECT_TRUE(Contains(*windowBox, *count)) << size.width << " x " << size.height << ": its count shows "
                                              << Described(*count) << " in a window of " << Described(*windowBox);
  }
}

// The gate's price climbs the tiers of the price ladder as the park's facilities grow in number, and each new record
// shows the admission ticket with the change from the fee stored before, which may be that of any lower tier, or none
// at first. The widest change that the gate can reach in the player's language, and the first one, stand on the
// ticket's board, clear of its cheering steward in both of his poses, in either language and either way up; he stands
// on the board too.
TEST(AdmissionTicketTest, EveryFeeChangeStandsOnTheBoardClearOfTheSteward) {
  constexpr int kRankingFont = 11;  // The fee line's own size: the changes are ranked by their width in it.
  constexpr int kBothPoses = 25;    // The steward changes his pose every 10 frames.
  constexpr int kNoticeFrames = 60;
  constexpr float kLeastGap = 2;  // Pixels of the game's screen between the figures and his hair.
  // The board is the dark face that the fee line lies on, round its middle.
  constexpr int kFeeLineMiddle = 32;

  for (const char* language : {"en", "ja"}) {
    TempPlayerFolder folder;
    Player player{{.launch = {.dataDir = folder.Path(), .language = language}}};
    player.NewPark();
    player.Settle();
    const Image& ticket = *R::Uisozai::ImgTicketBg();
    const Rect board = FaceThrough(ticket, ticket.GetWidth() / 2, kFeeLineMiddle, WholeOf(ticket));
    const String ticketName = ticket.GetFullName();
    const String steward = R::Ev::ImgGetChara00()->GetFullName();

    // Every change that a new record can show: to a tier's fee from none or from a lower tier's.
    const int rate = Require(DataQuerySystem::GetChipDataByType(ChipType::TicketOffice)).GetFacilityData()->priceRate;
    std::vector<int> fees{0};
    for (const PriceRangeData& tier : Data::PriceRange) fees.push_back(tier.price * rate / 100);
    const Ref<Graphics> g = Image::CreateImage(1, 1)->GetGraphics();
    g->PushFont(kRankingFont);
    const auto line = [](int from, int to) { return LT(u"<0> → <1>", Concat(YEN(from), u"\t", YEN(to))); };
    std::pair<int, int> widest{fees[0], fees[1]};
    for (std::size_t to = 1; to < fees.size(); ++to)
      for (std::size_t from = 0; from < to; ++from)
        if (g->StringWidth(line(fees[from], fees[to])) > g->StringWidth(line(widest.first, widest.second)))
          widest = {fees[from], fees[to]};

    for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
      player.Resize(size);
      player.Frames(2);
      for (const auto& [from, to] : {std::pair{fees[0], fees[1]}, widest}) {
        const std::string shown = line(from, to).ToUtf8();
        SCOPED_TRACE(std::string(language) + " " + std::to_string(size.width) + " x " + std::to_string(size.height) +
                     ": " + shown);
        ParkHost::Current().ShowEntranceFeeRise(from, to);
        std::optional<RectangleF> ticketBox, feeLine, figure;
        int frames = 0;
        drawnBoxObserver = [&](const DrawnBox& drawn) {
          if (drawn.kind == DrawnBox::Kind::Picture && drawn.name == ticketName) ticketBox = drawn.box;
          if (drawn.kind == DrawnBox::Kind::Text && drawn.name.ToUtf8() == shown)
            feeLine = feeLine ? Joined(*feeLine, drawn.box) : drawn.box;
          if (drawn.kind != DrawnBox::Kind::Picture || drawn.name != steward) return;
          if (const std::optional<RectangleF> ink = ShownBox(drawn))
            figure = drawn.clip ? Clipped(*ink, *drawn.clip) : *ink;
        };
        const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
        for (; frames < kBothPoses; ++frames) {
          ticketBox = feeLine = figure = std::nullopt;
          player.Frames(1);
          ASSERT_TRUE(ticketBox && feeLine && figure) << "frame " << frames << " does not draw the whole ticket";
          const float scale = (ticketBox->right - ticketBox->left) / static_cast<float>(ticket.GetWidth());
          const RectangleF face{ticketBox->left + static_cast<float>(board.X) * scale,
                                ticketBox->top + static_cast<float>(board.Y) * scale,
                                ticketBox->left + static_cast<float>(board.Right()) * scale,
                                ticketBox->top + static_cast<float>(board.Bottom()) * scale};
          EXPECT_TRUE(Inside(face, *feeLine))
              << "frame " << frames << ": the fees " << Described(*feeLine) << " run off the board " << Described(face);
          EXPECT_TRUE(Inside(face, *figure)) << "frame " << frames << ": the steward " << Described(*figure)
                                             << " stands off the board " << Described(face);
          // What is drawn lands on whole pixels of the window, so a gap may come out a fraction of one short.
          EXPECT_GE(Apart(*feeLine, *figure), std::floor(kLeastGap * scale))
              << "frame " << frames << ": the fees " << Described(*feeLine) << " beside the steward "
              << Described(*figure);
        }
        // The notice has its two seconds before the next is shown.
        player.Frames(kNoticeFrames - kBothPoses);
      }
    }
  }
}

}  // namespace
}  // namespace merrow
