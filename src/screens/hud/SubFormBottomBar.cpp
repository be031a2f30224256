#include "screens/hud/SubFormBottomBar.h"

#include <algorithm>

#include "R/Com.h"
#include "R/Ev.h"
#include "R/Game.h"
#include "ui/forms/FormManager.h"
#include "ui/layout/Elements.h"
#include "ui/surfaces/SoftKeyRoom.h"
#include "ui/widgets/View.h"

namespace merrow {

using namespace layout;

namespace {

constexpr int kPriceInset = 6;  // From the bar's right end.
constexpr int kSoftKeyGap = 2;
// The bar's balloon speaks for the figure peeking up at its left, from a little above her head: its tail ends clear of
// her hair rather than on it.
constexpr int kBalloonLeft = 20, kBalloonFoot = -14;

// On a narrow screen the right soft key would reach over the end of the centred bar, so the bar moves left just far
// enough to clear it, never past the screen's left edge. The build states show no left soft key.
int ShiftForSoftKey(int barWidth) {
  return std::clamp(ReachUnderRightSoftKey(barWidth) + kSoftKeyGap, 0, std::max(0, (View::Width() - barWidth) / 2));
}

}  // namespace

Layout SubFormBottomBar::Declare() {
  const auto isUncovered = [this] { return formMan_.GetTopForm() == formMan_.GetCurrentForm(); };
  const auto peeking = [](int x, Element figure) {
    return Clip().Align(TopCenter).Offset(x, -kFiguresRise).Size(59, 41).Children({figure.Size(30, 28)});
  };
  return Layout().Overlay().Children({
      Picture(R::Game::IMG_BUILD_INFO_BAR_00)
          .Size(kBarWidth, kBarHeight)
          .Align(BottomCenter)
          .OffsetX([] { return -ShiftForSoftKey(kBarWidth); })
          .OffsetY(&baseY_)
          .ShownIf(isUncovered)
          .Children({
              Text(&explain_).Align(TopCenter).OffsetY(10).Size(147, 12).TextAlign(TopCenter),
              Text(&name_).Offset(7, 24).Size(81, 9).Font(10),
              peeking(63, Sprite(R::Ev::SEB_GET_CHARA00).Offset(29, 48)),
              Speech(&balloonText_)
                  .Offset(kBalloonLeft, kBalloonFoot)
                  .Font(9)
                  .Color(12, 69, 251)
                  .TextAlign(BottomLeft)
                  .ShownIf(&isBalloonVisible_),
              Text([this] { return YEN(buildCost_); })
                  .Align(TopRight)
                  .OffsetX(-kPriceInset)
                  .OffsetY(24)
                  .Size(63, 9)
                  .Font(10)
                  .Color(&buildCostColor_)
                  .TextAlign(TopRight),
              peeking(-59, Sprite(R::Com::SEB_CHARA_JUMP).Align(BottomCenter).Offset(15, 36)),
              Box({Rgb(0, 61, 141)}).Alpha(201).Align(BottomCenter).OffsetY(33).Size(393, 33),
          }),
  });
}

}  // namespace merrow
