#pragma once

#include "park/util/Merrow.h"

namespace velmo {
class Graphics;
}

namespace merrow {

// Text with an edge or a shadow. The forms that end in 2 lay out markup.
struct GraphicsExtension {
  static constexpr int kDefaultColor = -1;

  // `color` is that of the edge, which lies all round, or below and to the right. The text has the current colour.
  static void DrawStringBoldLite(Graphics& g, const String& str, int x, int y, int color, int anchor);
  static void DrawStringBoldLite2(Graphics& g, const String& str, int x, int y, int color, int anchor);
  static void DrawStringBoldFast(Graphics& g, const String& str, int x, int y, int color, int anchor);
  static void DrawStringBoldFast2(Graphics& g, const String& str, int x, int y, int color, int anchor);

  // `color` is that of the text, by default the current one, and stays in force. The default shadow is light grey.
  static void DrawStringShadow(Graphics& g, const String& str, int x, int y, int color, int anchor,
                               int shadowColor = kDefaultColor);
  static void DrawStringShadow2(Graphics& g, const String& str, int x, int y, int color, int anchor,
                                int shadowColor = kDefaultColor);
};

}  // namespace merrow
