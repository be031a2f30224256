#pragma once

#include "ui/layout/Element.h"
#include "ui/widgets/Pos.h"

namespace merrow {

// What several layouts of this family have in common.

// The width of the game screen, and this much more.
Bound<int> ScreenWide(int spare = 1);
// Its height, and this much more.
Bound<int> ScreenHigh(int spare = 0);
// The element as large as the game screen with these to spare, which most of this family's backgrounds take: a pixel
// more in width, none in height.
Element ScreenSized(Element element, int spareWidth = 1, int spareHeight = 0);

// The children of a balloon emitter: one picture for each colour, at its offset from the particle.
struct BalloonPicture {
  int imageId;
  Pos offset;
};
List<Element> Balloons(std::initializer_list<BalloonPicture> pictures, int scale);
// The seven balloons that rise at a ceremony, at one and a half times their size.
List<Element> CeremonyBalloons();

// A firework from the effect pack.
Element Firework();

}  // namespace merrow
