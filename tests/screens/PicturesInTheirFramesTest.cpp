#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "R/Com.h"
#include "R/Ev.h"
#include "R/FormEditor.h"
#include "R/Game.h"
#include "R/Icon.h"
#include "R/Num.h"
#include "R/Uisozai.h"
#include "R/Window.h"
#include "framework/base/ScopeGuard.h"
#include "framework/data/Rect.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Seb.h"
#include "screens/hud/SubFormBottomBarSub.h"
#include "screens/hud/SubFormMenu.h"
#include "support/ScreenFixture.h"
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

bool Contains(const Rect& outer, const Rect& inner) {
  return outer.X <= inner.X && outer.Y <= inner.Y && inner.Right() <= outer.Right() && inner.Bottom() <= outer.Bottom();
}

std::string Described(const Rect& r) {
  return "(" + std::to_string(r.X) + ", " + std::to_string(r.Y) + ") " + std::to_string(r.Width) + " x " +
         std::to_string(r.Height);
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
  const auto screenUnder = [](const Image& strip, const Rect& plate) {
    constexpr int kFrameWidth = 36;
    const int row = plate.Y + 1, leftColumn = plate.X + 1, rightColumn = plate.Right() - 2;
    const auto colour = strip.GetARGBPixel(leftColumn, row);
    const auto isScreen = [&](int column, int y) {
      return column >= 0 && y >= 0 && column < kFrameWidth && y < strip.GetHeight() &&
             strip.GetARGBPixel(column, y) == colour;
    };
    int left = leftColumn, right = rightColumn + 1, top = row, bottom = row + 1;
    if (!isScreen(rightColumn, row)) right = leftColumn + 1;
    while (isScreen(left - 1, row)) --left;
    while (isScreen(right, row)) ++right;
    while (isScreen(leftColumn, top - 1)) --top;
    while (isScreen(leftColumn, bottom)) ++bottom;
    return Rect{left, top, right - left, bottom - top};
  };
  const Rect feedScreen = screenUnder(*R::Uisozai::ImgReviewButton(), kCountPlate);
  // The news window's red title bar runs from (12, 8) to (224, 26) with corners of radius 3, and the title's box
  // begins at x 35; its lamp blinks at the window's corner, in the bar's left end between the two.
  constexpr int kTitleBarLeft = 12, kCornerRadius = 3, kTitleLeft = 35;
  constexpr Rect kNewsLampRoom{kTitleBarLeft + kCornerRadius, 8, kTitleLeft - kTitleBarLeft - kCornerRadius, 18};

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
       }) {
    const Rect shown = c.shown();
    EXPECT_TRUE(Within(c.face, shown)) << c.what << " shows " << Described(shown) << " on a face of "
                                       << Described(c.face);
  }
}

// The main menu's cross stands outside its window's frame, beside it on a screen lying on its side and above it on a
// standing one, and on the screen.
TEST_F(PicturesInTheirFramesTest, TheMenusCrossStandsClearOfTheWindowsFrame) {
  constexpr int kWindowWidth = 232, kWindowHeight = 218;
  const Image& cross = *R::FormEditor::ImgCancelButton();
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{1000, 640}, PixelSize{800, 1280}, PixelSize{500, 800}}) {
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
    // The window is centred, and on a screen lying on its side lowered under the status bar.
    const int left = (view.GetGameWidth() - kWindowWidth) / 2, top = (view.GetGameHeight() - kWindowHeight) / 2;
    EXPECT_LE(left + drawn.Right(), view.GetGameWidth()) << size.width << " x " << size.height;
    EXPECT_GE(top + drawn.Y, 0) << size.width << " x " << size.height;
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
    std::optional<Rect> windowBox, panel, ticket, count;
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
      if (is(node, R::Icon::IMG_ICO24X24_RES_00))
        ticket = Rect{drawn.X + ticketInk.X, drawn.Y + ticketInk.Y, ticketInk.Width, ticketInk.Height};
      if (is(node, R::Num::IMG_NUM_8X10_W))
        count = Rect{drawn.X, drawn.Y - kDigitHeight / 2 + digitInk.Y, drawn.Width, digitInk.Height};
    };
    const ScopeGuard stopWatching([] { ElementNode::drawObserver_ = nullptr; });
    Open(String(u"GetPower"));
    const ScopeGuard closeAll([this] { player_.CloseAll(); });
    player_.Frames(2);
    ASSERT_TRUE(windowBox && panel && ticket && count) << size.width << " x " << size.height;
    EXPECT_GE(ticket->Y, panel->Bottom()) << size.width << " x " << size.height << ": the ticket shows "
                                          << Described(*ticket) << " under a panel of " << Described(*panel);
    EXPECT_TRUE(Contains(*windowBox, *ticket)) << size.width << " x " << size.height << ": the ticket shows "
                                                << Described(*ticket) << " in a window of " << Described(*windowBox);
    EXPECT_TRUE(Contains(*windowBox, *count)) << size.width << " x " << size.height << ": its count shows "
                                               << Described(*count) << " in a window of " << Described(*windowBox);
  }
}

}  // namespace
}  // namespace merrow
