#include "screens/attractions/InformationElements.h"

#include <algorithm>

#include "R/Moji.h"
#include "R/Num.h"
#include "R/Uisozai.h"
#include "R/Window.h"
#include "framework/graphics/Seb.h"
#include "screens/attractions/InformationScreen.h"
#include "ui/layout/Elements.h"
#include "ui/surfaces/GameView.h"

namespace merrow {

using namespace layout;

namespace {

constexpr int kTabsWidth = 112, kTabsRise = 22;

Element Tab(int tab, Key::ID key, const String& caption) {
  return NineSlice(Pack::WINDOW, [tab] { return InformationScreen::TabImage(tab); })
      .Size(55, 18)
      .Button(key)
      .TouchMargin(0, 10)
      .NoFocus()
      .Children({Label(caption).Centered().Font(10).TextAlign(Center)});
}

// Tabs centred over the window reach under the status bar's strip at the top right on a screen lying on its side, at
// the usual widths. There they move left until they clear it, though not onto the clock at the top left. The strip
// stands right-aligned in its 220-pixel place.
int TabsOffsetX() {
  constexpr int kStatusBarPlaceWidth = 220, kGap = 2;
  GameView& view = GameView::GetInstance();
  const int width = view.GetGameWidth(), height = view.GetGameHeight();
  const Rect strip = R::Uisozai::StatusBar()->GetPixelRect(0);
  const int stripLeft = width - kStatusBarPlaceWidth + strip.X, stripBottom = strip.Y + strip.Height;
  const int tabsTop = (height - kScreenWindowHeight) / 2 + InformationScreen::WindowOffsetY() - kTabsRise;
  const int tabsLeft = (width - kTabsWidth) / 2;
  const int overlap = tabsLeft + kTabsWidth + kGap - stripLeft;
  if (tabsTop >= stripBottom || overlap <= 0) return 0;
  const Rect clock = R::Uisozai::TimeBar()->GetPixelRect(0);
  return -std::clamp(tabsLeft - (clock.X + clock.Width + kGap), 0, overlap);
}

}  // namespace

Element InformationPanel() {
  return NineSlice(R::Window::IMG_NINE_SLICE_00).Size(227, 139).Align(TopCenter).OffsetY(50);
}

Element InformationTabs() {
  return Group()
      .Size(kTabsWidth, 18)
      .Align(TopCenter)
      .OffsetX([] { return TabsOffsetX(); })
      .OffsetY(-kTabsRise)
      .Children({
          Tab(InformationScreen::kDetailTab, InformationScreen::kDetailTabKey, u"詳細").Align(MiddleRight),
          Tab(InformationScreen::kTopTab, InformationScreen::kTopTabKey, u"トップ"),
      });
}

Element ClosedPlate() {
  return NineSlice(R::Window::IMG_NINE_SLICE_30)
      .Size(90, 20)
      .Offset(140, 29)
      .Children({Text(u"準備中").Size(81, 14).Centered().White().TextAlign(Center)});
}

Element RowCaption(const Ref<OneSize>& size, Bound<String> text, int end, int top) {
  // Its line's middle, on which the label stands.
  constexpr int kLineHeight = 12;
  return Label(std::move(text))
      .Width(end - kRowCaptionLeft)
      .Offset(kRowCaptionLeft, top + kLineHeight / 2)
      .OneSizeWith(size)
      .Color(kInk)
      .TextAlign(MiddleLeft);
}

Element LevelBadge(const int* level) {
  constexpr int kLettersWidth = 14, kDigitsWidth = 16, kHeight = 10;
  // The figure follows the letters: right-aligned at the far end of the plate, it stood apart from them on the frame.
  // The badge lies on the picture's top right corner, two figures included, and not over its frame.
  return Group()
      .Offset(57, 3)
      .Size(kLettersWidth + kDigitsWidth, kHeight)
      .Children({
          Sprite(R::Moji::SEB_LEVEL).Size(kLettersWidth, kHeight),
          Number(R::Num::SEB_NUM_8X10, level).Image(R::Num::IMG_NUM_8X10_Y).OffsetX(kLettersWidth).TextAlign(TopLeft),
      });
}

}  // namespace merrow
