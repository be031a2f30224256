/*
 * Checks on a single column of pixels how code colours turn into the final ones.
 */
#include <gtest/gtest.h>

#include "framework/text/GraphicsFontPainter.h"

namespace velmo {
namespace {

TEST(GraphicsFontPainterTest, CodeColoursBecomeAGradientWithAnOutlineAndAShadow) {
  constexpr Color kBlue{0, 0, 1, 1}, kRed{1, 0, 0, 1}, kBlack{0, 0, 0, 1};
  constexpr Color kTop{1, 1, 0, 1}, kBottom{0, 1, 0, 1}, kOutline{0, 1, 1, 1}, kShadow{1, 0, 1, 1};
  const GraphicsFont::Data data(u"file", u"I", 12, 0, Array<Color>{kTop, kBottom}, nullptr, kShadow,
                                Array<Color>{kOutline});
  const PixelGrid column{1, 8, {kBlue, kBlack, kRed, kRed, kBlack, kBlue, kBlue, kBlue}};

  const PixelGrid painted = GraphicsFontPainter::Convert(data, column);

  // The gradient steps by row over height, 0/2 and 1/2, so the second row is halfway and kBottom
  // itself does not appear. The outer blue rows are trimmed.
  EXPECT_EQ(List<Color>::From(painted.pixels),
            (List<Color>{kOutline, kTop, {0.5f, 1, 0, 1}, kOutline, kShadow, kShadow}));
}

}  // namespace
}  // namespace velmo
