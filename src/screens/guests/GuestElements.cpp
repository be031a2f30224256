/*
 * Builds the small pieces that several guest screens share; each function returns an element by
 * value, which the caller can go on to position or animate.
 */
#include "screens/guests/GuestElements.h"

#include "R/Uisozai.h"

namespace merrow::layout {

Element GuestWindow(Bound<String> title) {
  return ScreenWindow({.title = std::move(title), .arrowMargins = {40, 40, 40, 0}});
}

Element GuestSpeech(const String& text, int thaiBottomMargin) {
  return Speech(text, {.thaiBottomMargin = thaiBottomMargin}).Font(9).Color(12, 69, 251).TextAlign(BottomCenter);
}

Element FanBadge() {
  return Picture(R::Uisozai::IMG_GUEST_FAN)
      .Size(44, 18)
      .Children({
          Label(u"ﾌｧﾝ").Offset(17, 5).Font(8).White().TextAlign(Center),
      });
}

Element PosingGuest(Bound<int> sebId, Bound<int> imgId, int scale) {
  // `sebId` feeds both sprites and so is copied, while `imgId` has a single user and can be moved.
  constexpr int kBody = 0, kExtras = 2;
  return Group().Children({
      Sprite(Pack::CHARA, sebId).Layer(kBody).Image(std::move(imgId)).Scale(scale),
      Sprite(Pack::CHARA, sebId).Layer(kExtras).Scale(scale),
  });
}

}  // namespace merrow::layout
