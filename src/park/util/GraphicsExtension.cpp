/*
 * Draws text with an edge or a shadow by drawing it several times: first shifted copies in the
 * edge colour, then the text itself on top. The public methods differ only in the offsets, the
 * colours and whether markup is laid out, and all go through EdgedText::Draw, which leaves the
 * text colour set in the Graphics.
 */
#include "park/util/GraphicsExtension.h"

#include "framework/graphics/Graphics.h"
#include "park/state/AppData.h"

namespace merrow {

namespace {

constexpr Point kAllRound[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
// Three copies instead of four, so one draw less for each text.
constexpr Point kBelowRight[] = {{0, 1}, {1, 0}, {1, 1}};
constexpr Point kBelow[] = {{0, 1}};

struct EdgedText {
  // Copies of the text at the offsets, and the text itself over them.
  void Draw(std::span<const Point> offsets, int edgeColor, int textColor) const {
    // The edge must come first, or its copies would cover the text.
    g.SetColor(edgeColor);
    for (const Point& offset : offsets) DrawAt(x + offset.X, y + offset.Y);
    g.SetColor(textColor);
    DrawAt(x, y);
  }

  void DrawShadowed(int color, int shadowColor) const {
    // The current colour is read while the arguments are evaluated, before Draw sets the shadow
    // colour.
    Draw(kBelow, shadowColor == GraphicsExtension::kDefaultColor ? AppData::ColorLightGray : shadowColor,
         color == GraphicsExtension::kDefaultColor ? g.GetColor() : color);
  }

  void DrawAt(int atX, int atY) const {
    markup ? g.DrawString2(str, atX, atY, anchor) : g.DrawString(str, atX, atY, anchor);
  }

  // Both references must outlive the object, which is why it is only used as a temporary within
  // one call.
  Graphics& g;
  const String& str;
  int x;
  int y;
  int anchor;
  bool markup = false;
};

}  // namespace

void GraphicsExtension::DrawStringBoldLite(Graphics& g, const String& str, int x, int y, int color, int anchor) {
  // The current colour is read before Draw changes it, so it is in force again afterwards.
  EdgedText{g, str, x, y, anchor}.Draw(kAllRound, color, g.GetColor());
}

void GraphicsExtension::DrawStringBoldLite2(Graphics& g, const String& str, int x, int y, int color, int anchor) {
  EdgedText{g, str, x, y, anchor, /*markup=*/true}.Draw(kAllRound, color, g.GetColor());
}

void GraphicsExtension::DrawStringBoldFast(Graphics& g, const String& str, int x, int y, int color, int anchor) {
  EdgedText{g, str, x, y, anchor}.Draw(kBelowRight, color, g.GetColor());
}

void GraphicsExtension::DrawStringBoldFast2(Graphics& g, const String& str, int x, int y, int color, int anchor) {
  EdgedText{g, str, x, y, anchor, /*markup=*/true}.Draw(kBelowRight, color, g.GetColor());
}

void GraphicsExtension::DrawStringShadow(Graphics& g, const String& str, int x, int y, int color, int anchor,
                                         int shadowColor) {
  EdgedText{g, str, x, y, anchor}.DrawShadowed(color, shadowColor);
}

void GraphicsExtension::DrawStringShadow2(Graphics& g, const String& str, int x, int y, int color, int anchor,
                                          int shadowColor) {
  EdgedText{g, str, x, y, anchor, /*markup=*/true}.DrawShadowed(color, shadowColor);
}

}  // namespace merrow
