/*
 * Builds the small pieces from which the mascot screens compose their layouts. Values that change
 * while a screen is open come in as bound values, functions or pointers, so the elements follow
 * them without being rebuilt.
 */
#include "screens/mascots/MascotElements.h"

#include "R/Chara.h"
#include "R/Gauge.h"
#include "R/Icon.h"
#include "R/Num.h"
#include "R/Window.h"
#include "park/util/Define.h"

namespace merrow {

using namespace layout;

namespace {

// The gauge's picture has a rim of one pixel and five steps of eleven. `overshoot` is in pixels.
float GaugeFill(int level, float overshoot) {
  constexpr int kStep = 11, kLength = 56;
  level = std::min(level, Define::MAX_MASCOT_PARAMETER_VALUE);
  // Level 3 with an overshoot of 0.1 fills 34.1 of 56 pixels, about 0.61. Level 0 gives 0 rather
  // than the rim's one pixel, so an empty gauge shows nothing.
  return level > 0 ? (kStep * level + 1 + overshoot) / kLength : 0;
}

}  // namespace

Element MascotFigure(Bound<int> imageId) {
  return Sprite(R::Chara::SEB_SUBFORM_WAITING_RIGHT).Image(std::move(imageId)).Size(36, 45);
}

Element MascotPlate() { return Box({kMascotPlateBlue, kMascotPaleBlue}); }

Element MascotPortraitFrame() { return Box({Rgb(138, 217, 244), Rgb(248, 248, 248), Rgb(186, 230, 241)}); }

Element MascotPortraitSky() { return Gradient(Rgb(75, 217, 253), Rgb(183, 241, 254), 2); }

Element MascotButton(Key::ID key, Bound<String> caption, int captionY) {
  return Picture(R::Window::IMG_BUTTON_00)
      .Size(94, 24)
      .Button(key)
      .Children({
          Label(std::move(caption)).Centered().OffsetY(captionY).Color(9, 29, 58).TextAlign(Center),
      });
}

Element MascotParamIcon(int param) { return Sprite(R::Icon::SEB_ICO16X16_MASCOT_STATUS).Frame(param).Size(16, 16); }

Element MascotParamGauge(std::function<int()> level, std::function<int()> raisedLevel) {
  // The functions are captured by value because the parameters are gone once the element is
  // returned. The raised level overshoots more than the plain one, so at equal levels the two
  // fills still differ by 0.8 pixel.
  return GaugeBar(R::Gauge::IMG_GAUGE_SKILL, [level] { return GaugeFill(level(), 0.1f); },
                  {.kinds = 2, .difference = [raisedLevel] { return GaugeFill(raisedLevel(), 0.9f); }, .margin = 6})
      .Size(68, 28)
      .Offset(67, -4);
}

Element MascotParamNumber(Bound<String> level, std::function<bool()> isRaised) {
  return Number(R::Num::SEB_NUM_8X10, std::move(level)).Scale(110).Image([isRaised] {
    return isRaised() ? R::Num::IMG_NUM_8X10_Y : R::Num::IMG_NUM_8X10_B;
  });
}

Element MascotBonusMark() { return Picture(R::Gauge::IMG_GAUGE_FAVOUR).Source(51, 32, 13, 13).Size(13, 13); }

// The sheet draws "m" as its plus sign.
Element MascotBonusNumber(const int* bonus) {
  // Reads through the pointer each time the text is asked for, so the int must outlive the
  // element.
  return Number(R::Num::SEB_NUM_10X10, [bonus] { return Concat("m", *bonus); });
}

}  // namespace merrow
