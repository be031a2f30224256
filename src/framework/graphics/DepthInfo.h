#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "framework/base/Array.h"
#include "framework/base/Ref.h"

namespace velmo {

class Seb;

// A run of a sheet frame's layers that is sorted in depth as one piece.
class DepthInfo : public Object {
 public:
  static constexpr int DLINE_X1 = 0;
  static constexpr int DLINE_Y1 = 1;
  static constexpr int DLINE_X2 = 2;
  static constexpr int DLINE_Y2 = 3;
  static constexpr int DLINE_SIZE = 4;

  explicit DepthInfo(Seb& seb);

  // From a depth-marker layer: one segment for each of its two vectors that is not zero, with y scaled.
  void CreateDepthLines(std::span<const int> sp, int yScale);
  void SetBoundingRect(int left, int top, int width, int height);
  // x, y, width and height, mirrored as the sheet is and then moved by the offset.
  std::array<int, 4> GetBoundingRect(int offsetX, int offsetY) const;
  int GetLast() const { return start + length - 1; }

  WeakRef<Seb> seb_;
  int depth = 0;
  int x = 0;
  int y = 0;
  int scale = 1;
  int start = 0;   // The first layer.
  int length = 0;  // The number of layers.
  bool isDefaultDepth = false;
  int64_t bound = 0;  // x, y, width and height as 16 bits each, from the top down.
  Array<int> depthLines;
};

}  // namespace velmo
