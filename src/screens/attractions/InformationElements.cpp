#include "screens/attractions/InformationElements.h"

#include "R/Window.h"
#include "screens/attractions/InformationScreen.h"
#include "ui/forms/FormUtil.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

constexpr int kTabsWidth = 112;

Element Tab(int tab, Key::ID key, const String& caption) {
  return NineSlice(Pack::WINDOW, [tab] { return InformationScreen::TabImage(tab); })
      .Size(55, 18)
      .Button(key)
      .TouchMargin(0, 10)
      .NoFocus()
      .Children({Label(caption).Centered().Font(10).TextAlign(Center)});
}

// On a screen lying on its side the status bar holds the top right corner, which tabs centred over the window reach at
// the usual widths. There they stand over the window's left, clear of its rounded corner.
int TabsOffsetX() {
  constexpr int kCornerInset = 8;
  return FormUtil::IsPortrait() ? 0 : kCornerInset - (kScreenWindowWidth - kTabsWidth) / 2;
}

}  // namespace

Element InformationTabs() {
  return Group()
      .Size(kTabsWidth, 18)
      .Align(TopCenter)
      .OffsetX([] { return TabsOffsetX(); })
      .OffsetY(-22)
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

}  // namespace merrow
