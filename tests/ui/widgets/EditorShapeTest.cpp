#include "support/GpuFixture.h"
#include "ui/widgets/EditorShape.h"

namespace merrow {
namespace {

using EditorShapeTest = GpuFixture;

// A box smaller than a nine-slice's two ends together still shows each of its four edges: a guest card 40 high, cut
// from a window of 120 whose ends are 40 each, showed only the window's bottom, sides running up to the card's top.
TEST_F(EditorShapeTest, ANineSliceSmallerThanItsEndsKeepsEveryEdge) {
  // Ends of four pixels each way, with edges two wide: yellow on the left, white on the right, red along the top and
  // blue along the bottom.
  const Rows edge = {"YYRRRRRRRRWW", "YYRRRRRRRRWW"}, body = {"YYGGGGGGGGWW"}, foot = {"YYBBBBBBBBWW", "YYBBBBBBBBWW"};
  Rows rows = edge;
  rows.insert(rows.end(), 8, body.front());
  rows.insert(rows.end(), foot.begin(), foot.end());
  const Ref<Image> picture = MakeImage(rows);
  const struct {
    int width, height;
    Rows drawn;
  } cases[] = {
      {12, 4, {"YYRRRRRRRRWW", "YYRRRRRRRRWW", "YYBBBBBBBBWW", "YYBBBBBBBBWW"}},
      {12, 6, {"YYRRRRRRRRWW", "YYRRRRRRRRWW", "YYGGGGGGGGWW", "YYGGGGGGGGWW", "YYBBBBBBBBWW", "YYBBBBBBBBWW"}},
      {4, 4, {"YYWW", "YYWW", "YYWW", "YYWW"}},
      {6, 9, {"YYRRWW", "YYRRWW", "YYGGWW", "YYGGWW", "YYGGWW", "YYGGWW", "YYGGWW", "YYBBWW", "YYBBWW"}},
  };
  for (const auto& [width, height, drawn] : cases) {
    NewFrame();
    editor::Shape::DrawNineSlice(*g, picture, 0, 0, static_cast<float>(width), static_cast<float>(height),
                                 editor::Rect{0, 0, 12, 12});
    EXPECT_EQ(Picture(0, 0, width, height), drawn) << width << " x " << height;
  }
}

}  // namespace
}  // namespace merrow
