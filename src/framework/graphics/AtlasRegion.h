#pragma once

#include <vector>

#include "framework/base/Ref.h"
#include "platform/GpuTypes.h"

namespace velmo {

class Image;
class ImageAtlas;

// A picture's place in an atlas, y downwards. Without a picture it is a place kept for a hint, or a free space.
class AtlasRegion : public Object {
 public:
  bool IsValid() const { return Valid; }
  // Takes the region from its picture and from its atlas.
  void Dispose();

  WeakRef<ImageAtlas> Atlas;
  WeakRef<velmo::Image> Image;
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  std::vector<GpuColor> Pixels;  // the picture's pixels while it is being moved, bottom-up
  bool Valid = false;            // the pixels are in the atlas at X, Y
  bool Hint = false;             // the place was settled by the hint
  int AlphaType = -1;
};

}  // namespace velmo
