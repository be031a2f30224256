#include "screens/hud/SubFormInformationBar.h"

#include <algorithm>

#include "R/Uisozai.h"
#include "screens/feed/SubFormReviewBar.h"
#include "screens/park/GameForm.h"
#include "ui/forms/FormUtil.h"
#include "ui/layout/Elements.h"
#include "ui/surfaces/GameView.h"

namespace merrow {

using namespace layout;

namespace {

constexpr int kBarHeight = 50;
constexpr int kValueRight = -5;  // inside the right ends of the picture's boxes

// Under the status bar, but no lower than the side menu's top, which on a screen lying on its side begins above the
// bar's usual place.
int BarTop() {
  constexpr int kUnderStatusBar = 41;
  return std::min(kUnderStatusBar, GameForm::SideMenuTop(GameView::GetInstance().GetGameHeight()) - kBarHeight);
}

// At the right edge, except on a portrait screen, where the feed and promotion buttons stand down that edge from the
// bar's top and would hide its figures: there it stands left of them.
int BarOffsetX() {
  constexpr int kGap = 2;
  if (!FormUtil::IsPortrait()) return 0;
  const int width = GameView::GetInstance().GetGameWidth();
  return SubFormReviewBar::PortraitLeft(width) - kGap - width;
}

}  // namespace

Layout SubFormInformationBar::Declare() {
  return Layout().Overlay().Children({
      Sprite(R::Uisozai::SEB_INFORMATION_BAR)
          .Size(120, kBarHeight)
          .Align(TopRight)
          .OffsetX([] { return BarOffsetX(); })
          .OffsetY([] { return BarTop(); })
          .Children({
              Label(&popularity_).Align(TopRight).Offset(kValueRight, 10).Font(10).TextAlign(TopRight),
              Label(u"<0>人", &customersNum_).Align(TopRight).Offset(kValueRight, 30).Font(10).TextAlign(TopRight),
              Label(u"全体人気").Size(40, 10).FitWidth().Offset(26, 10).Font(10).White(),
              Label(u"滞在数").Offset(26, 30).Font(10).White(),
          }),
  });
}

}  // namespace merrow
