/*
 * Supplies shared building blocks for layouts: sizes that follow the screen, sets of balloon
 * pictures and a firework sprite.
 */
#include "screens/title/Decorations.h"

#include "R/Effect.h"
#include "ui/layout/Elements.h"
#include "ui/widgets/View.h"

namespace merrow {

using namespace layout;

Bound<int> ScreenWide(int spare) {
  // The spare is captured by value, and the view's width is read when the function is called, not
  // when the layout is built.
  return [spare] { return View::Width() + spare; };
}

Bound<int> ScreenHigh(int spare) {
  return [spare] { return View::Height() + spare; };
}

Element ScreenSized(Element element, int spareWidth, int spareHeight) {
  element.Width(ScreenWide(spareWidth)).Height(ScreenHigh(spareHeight));
  return element;
}

List<Element> Balloons(std::initializer_list<BalloonPicture> pictures, int scale) {
  List<Element> balloons;
  for (const auto& [imageId, offset] : pictures) {
    // The scale is a percentage: at 150, a picture of 60 by 60 appears as 90 by 90. The offsets
    // are passed on as given, without scaling here.
    balloons.Add(Picture(Pack::EFFECT, imageId).Size(60, 60).Offset(offset.x, offset.y).Scale(scale));
  }
  return balloons;
}

List<Element> CeremonyBalloons() {
  using Effect = R::Effect;
  return Balloons({{Effect::IMG_BALLOON_5, {-46, -43}},
                   {Effect::IMG_BALLOON_0, {-43, -44}},
                   {Effect::IMG_BALLOON_3, {-45, -48}},
                   {Effect::IMG_BALLOON_6, {-44, -48}},
                   {Effect::IMG_BALLOON_2, {-44, -47}},
                   {Effect::IMG_BALLOON_4, {-46, -46}},
                   {Effect::IMG_BALLOON_1, {-40, -52}}},
                  /*scale=*/150);
}

Element Firework() { return Sprite(R::Effect::SEB_HANABI_00); }

}  // namespace merrow
