#include "screens/build/SubFormBuildSelect.h"

#include <cmath>
#include <numbers>

#include "R/Icon.h"
#include "R/Moji.h"
#include "R/Num.h"
#include "R/Window.h"
#include "ui/layout/Elements.h"

namespace merrow {

using namespace layout;

namespace {

constexpr int kInactiveAlpha = 160;
constexpr int kPlateWidth = 150, kPlateHeight = 55;

// The pointer beside the build button sways towards it and back by this much, and at its nearest its tip keeps this
// gap from the button's right edge, so that it never lies on the button's frame.
constexpr float kPointerSway = 2;
constexpr int kPointerGap = 1;
constexpr int kPointerY = 12;
// The pointer is the sheet's pointing hand, not one of its arrows, which look like the window's page arrows; its
// finger's tip is this many columns into its cell.
constexpr int kPointerFrame = 2;
constexpr int kPointerTip = 5;
// Where the pointer's cell stands in the button, between its sways.
constexpr int kPointerRest = kPlateWidth + kPointerGap + static_cast<int>(kPointerSway) - kPointerTip;

Element InfoPlate() { return Picture(R::Window::IMG_BUILD_COST_BACK).Size(130, 30).Align(TopCenter).OffsetY(24); }

}  // namespace

Layout SubFormBuildSelect::Declare() {
  const auto captionY = [this] { return IsOnTimeLineFrame(NOCOST) ? 0 : -9; };
  const auto fingerX = [this] {
    return kPointerRest + ToInt(kPointerSway * std::sin(0.1f * std::numbers::pi_v<float> * draw_));
  };
  return Layout().States(MAX_ID).Pages().Children({
      Window({.title = &name_, .picture = R::Window::IMG_BUILD_SELECT_WINDOW, .titleY = 20, .arrowsY = 20})
          .Size(205, 179)
          .OffsetY(&windowOffsetY_)
          .Children({
              Plate(kBuild, kBuildKey)
                  .OffsetY(36)
                  .TouchMargin(20, 0)
                  .Children({
                      Text(&buttonTexts_[kBuild]).Size(71, 12).Centered().OffsetY(captionY).TextAlign(Center),
                      InfoPlate().NotOnFrames({NOCOST}).Children({
                          Text(&buildCost_)
                              .Size(100, 11)
                              .Align(TopCenter)
                              .OffsetY(9)
                              .Font(10)
                              .Color(&costColor_)
                              .Outline(29, 73, 153)
                              .TextAlign(TopRight),
                          Picture(R::Icon::IMG_ICO32X32_OKANE).Size(32, 32).Offset(4, -1),
                      }),
                      Sprite(R::Window::SEB_SETTING_BUTTON00)
                          .Frame(kPointerFrame)
                          .OffsetX(fingerX)
                          .OffsetY(kPointerY)
                          .ShownIf(&isActives_[kBuild]),
                  }),
              Plate(kResearch, kResearchKey)
                  .OffsetY(98)
                  .TouchMargin(20, 0, 20, 20)
                  .Children({
                      Text(&buttonTexts_[kResearch]).Size(70, 12).Centered().OffsetY(&textY_).TextAlign(Center),
                      InfoPlate()
                          .ShownIf(&researchInfoVisible_)
                          .Children({
                              Text(&levelupText_)
                                  .Size(90, 12)
                                  .Centered()
                                  .Font(9)
                                  .White()
                                  .Outline(29, 73, 153)
                                  .TextAlign(Center),
                          }),
                      Picture(R::Icon::IMG_ICO32X32_LOCK).Size(32, 32).Centered().ShownIf(&lockVisible_),
                      Sprite(R::Moji::SEB_LEVEL)
                          .Size(14, 10)
                          .Align(TopRight)
                          .Offset(-17, 4)
                          .ShownIf(&levelVisible_)
                          .Children({
                              Number(R::Num::SEB_NUM_8X10, &level_).Align(MiddleRight).TextAlign(MiddleLeft),
                          }),
                  }),
          }),
  });
}

Element SubFormBuildSelect::Plate(ButtonIndex index, Key::ID key) {
  return NineSlice(R::Window::IMG_NINE_SLICE_00)
      .Size(kPlateWidth, kPlateHeight)
      .Align(TopCenter)
      .Button(key)
      .TouchIf(&isActives_[index])
      .Alpha([this, index] { return isActives_[index] ? kOpaque : kInactiveAlpha; });
}

}  // namespace merrow
