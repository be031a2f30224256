#pragma once

#include <climits>

#include "park/util/Merrow.h"

namespace velmo {
class Graphics;
}  // namespace velmo

namespace merrow {

// The texts and labels of one list of captions, which are drawn at one size: the largest, up to each one's own, at
// which every one of them fits its width, less a margin at each end, in the letters that it is drawn in (a Japanese
// caption's half-width katakana in full width). So no caption of the list stands smaller than another because it is
// longer, and none fills its box to the edges.
//
// Each member finds the size that it needs alone as it is drawn. The size of a frame is the smallest that the members
// drawn so far in it need, and that of the frame before, when all of them were drawn; so from a screen's second frame
// the members stand at one size, which follows the captions as they change and as members are shown or hidden.
class OneSize : public Object {
 public:
  // The smallest size that a caption is drawn at however little room it has.
  static constexpr int kSmallest = 5;

  // Called by each member before each frame's draw: the first of the frame keeps the size that the last one found.
  void BeginFrame();
  // The size at which to draw `words`, `width` wide with `margin` at each end, at most at `ownSize`.
  int SizeFor(Graphics& g, const String& words, int width, int margin, int ownSize);

  // The largest size, up to `ownSize`, at which `words` fit in `room`, as they would be drawn at that size.
  static int Fitting(Graphics& g, const String& words, float room, int ownSize);

 private:
  int settled_ = INT_MAX;
  int found_ = INT_MAX;
  bool drawn_ = false;
};

}  // namespace merrow
