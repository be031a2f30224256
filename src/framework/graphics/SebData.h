#pragma once

#include <cstdint>

#include "framework/base/List.h"
#include "framework/data/Rect.h"
#include "framework/graphics/Sprite.h"

namespace velmo {

// The contents of a ".seb" file. It never changes, so sheets and threads share it.
struct SebData {
  // What a layer shows from one frame on.
  struct Key {
    int16_t frame = 0;
    int16_t tex = 0;
    int16_t x = 0;
    int16_t y = 0;
    int16_t u = 0;
    int16_t v = 0;
    int16_t w = 0;
    int16_t h = 0;
    int color = 0;
    uint8_t blend = 0;
    bool reverseU = false;
    bool reverseV = false;
  };

  // Throws for data that is cut short or makes no sense.
  explicit SebData(const Bytes& file);

  // A key as it stands, or a frame between two keys with the earlier one's picture. Empty outside the layer's keys.
  Sprite Lookup(int frame, int layer, bool mirrorX, bool mirrorY) const;

  int frameCount = 0;
  List<List<Key>> layers;  // each in ascending frame order
  List<Rect> frameBounds;
  Rect bounds;             // of all frames
  List<Rect> pixelBounds;  // for the first frames; the file need not have any

 private:
  void MeasureFrames();
};

// Where a span lands when it is mirrored about 0. An odd length is rounded down first.
constexpr int MirrorSpan(int start, int length) { return -(length / 2) * 2 - start; }

// The smallest rectangle around both.
Rect Enclose(const Rect& a, const Rect& b);

}  // namespace velmo
