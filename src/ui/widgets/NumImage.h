#pragma once

#include <cstdint>
#include <functional>

#include "framework/graphics/Graphics.h"
#include "park/state/NumberFont.h"
#include "park/util/Merrow.h"

namespace velmo {
class ResourceManager;
}

namespace merrow {

// Draws numbers with pictures of characters. Digits are frames 0 to 9, "/" is frame 10, and a letter is its place in
// the alphabet, which is how a sheet's unit marks are reached.
class NumImage {
 public:
  // It takes designated initialisers, in this order.
  struct Style {
    int anchor = Graphics::kTopLeft;
    int padding = 0;
    float scale = 1;
    int imageId = -1;  // A picture in place of the sheet's own.
    int lineNo = 0;
    int w = -1;  // The cell size; -1 is that of the first character.
    int h = -1;
    Array<int> plusYs;                      // A shift for each character.
    Array<bool> isVisibleChars;             // Hides single characters.
    int decimalPoint = NumberFont::kPoint;  // The sheet's own point, or the comma where it has none.
    int commaPoint = 14;
    int minusPoint = 11;
    bool isShowUnit = false;
  };

  // The picture that follows a number, by the picture of its digits.
  static inline Dictionary<int, int> DictUnitId;

  // In cells of equal width; answers how many.
  static int Draw(Graphics& g, ResourceManager& rm, int seb, int64_t value, float x, float y, const Style& style,
                  const String& header = u"", const String& footer = u"");
  // Each character as wide as its frame, and each comma in a narrow room of its own; answers the width.
  static int Draw(Graphics& g, ResourceManager& rm, int seb, const String& value, float x, float y, const Style& style);
  // How wide that draws it, unrounded.
  static float Width(ResourceManager& rm, int seb, const String& value, const Style& style);
  // From one picture cut into `splitNum` cells; answers the width.
  static int DrawImage(Graphics& g, ResourceManager& rm, int imageId, int splitNum, const String& value, float x,
                       float y, const Style& style);
};

}  // namespace merrow
