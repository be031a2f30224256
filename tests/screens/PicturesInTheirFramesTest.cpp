#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "R/Com.h"
#include "R/FormEditor.h"
#include "R/Icon.h"
#include "R/Window.h"
#include "framework/data/Rect.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Seb.h"
#include "screens/hud/SubFormMenu.h"
#include "support/ScreenFixture.h"
#include "support/VisibleRect.h"
#include "ui/forms/SubFormEx.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

Rect Union(const Rect& a, const Rect& b) {
  const int left = std::min(a.X, b.X), top = std::min(a.Y, b.Y);
  return {left, top, std::max(a.Right(), b.Right()) - left, std::max(a.Bottom(), b.Bottom()) - top};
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
  // A page of the manual is a 208 x 200 panel with a one-pixel outline; the girl walks at (177, 166) in it.
  constexpr Rect kManualPage{1, 1, 206, 198};
  // A goods slot is 38 x 38 at (5, 5) in its 48 x 48 cell, inside two rings of frame; the mark lies at (6, 5).
  const Rect slot = VisibleRect(*R::Window::ShopGoodsBg(), *R::Window::ImgShopGoodsBg(), 0);
  constexpr int kSlotRings = 2;
  const Rect slotFace{slot.X + kSlotRings, slot.Y + kSlotRings, slot.Width - 2 * kSlotRings,
                      slot.Height - 2 * kSlotRings};
  // The saving notice is a 205 x 54 panel with a one-pixel outline; the researcher's portrait is drawn from (0, 32).
  constexpr Rect kSavePanel{1, 1, 203, 52};

  for (const Case& c : {
           Case{"the manual's girl",
                [&] { return sheetFrames(R::Com::LoadingChara(), R::Com::ImgLoadingChara(), 177, 166); }, kManualPage},
           Case{"a goods slot's affinity mark",
                [&] { return sheetFrames(R::Icon::Ico16x16GoodsCom(), R::Icon::ImgIco16x16GoodsCom(), 6, 5); },
                slotFace},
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

}  // namespace
}  // namespace merrow
