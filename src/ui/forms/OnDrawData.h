#pragma once

namespace velmo {
class Graphics;
}

namespace merrow {

// What a screen is told when it draws an element itself.
struct OnDrawData {
  velmo::Graphics& g;
  int x, y;
  int width, height;
  int id = -1;  // The row of a list, or -1.
  // The element's own values, for those that use them.
  int frame = 0;
  int alpha = 255;
  int flipMode = 0;
  float scale = 1;
};

}  // namespace merrow
