#include "screens/title/Decorations.h"

#include "R/Effect.h"
#include "ui/layout/Elements.h"
#include "ui/widgets/View.h"

namespace merrow {

using namespace layout;

Bound<int> ScreenWide(int spare) {
  return [spare] { return View::Width() + spare; };
}

List<Element> Balloons(std::initializer_list<BalloonPicture> pictures, int scale) {
  List<Element> balloons;
  for (const auto& [imageId, offset] : pictures) {
    balloons.Add(Picture(Pack::EFFECT, imageId).Size(60, 60).Offset(offset.x, offset.y).Scale(scale));
  }
  return balloons;
}

Element Firework() { return Sprite(R::Effect::SEB_HANABI_00); }

}  // namespace merrow
