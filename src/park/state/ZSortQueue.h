#pragma once

#include <array>

#include "park/util/Merrow.h"

namespace merrow {

// Two lists of draw requests, a dynamic and a static one, to be sorted by depth and drawn back to front.
class ZSortQueue {
 public:
  enum ListType { ZSOP_TYPE_DYNAMIC, ZSOP_TYPE_STATIC, ZSOP_TYPE_END };
  enum Field {
    ZSOP_ID,
    ZSOP_RES,
    ZSOP_DEPTH,
    ZSOP_SEB,
    ZSOP_FRAME,
    ZSOP_X,
    ZSOP_Y,
    ZSOP_W,
    ZSOP_H,
    ZSOP_SX,
    ZSOP_SY,
    ZSOP_SW,
    ZSOP_SH,
    ZSOP_LAYER,
    ZSOP_ALPHA,
    ZSOP_COLOR,
    ZSOP_ANGLE,
    ZSOP_IMG_RES,
    ZSOP_END
  };
  using Record = std::array<int, ZSOP_END>;

  ZSortQueue();

  // The records stay allocated, for the next frame to overwrite.
  void ClearZSortObjects() { zsortObjectSizes_.Fill(0); }
  void InsertZSortObject(int id, int res, int depth, int seb, int frame, int x, int y, int w = -1, int h = -1,
                         int sx = -1, int sy = -1, int swidth = -1, int sheight = -1, int layer = 0, int alpha = 255,
                         int color = -1, int angle = 0, int imgRes = -1, int type = ZSOP_TYPE_DYNAMIC);
  // One dynamic record a glyph; the commas come last.
  void InsertZSortNum(int id, int res, int depth, int seb, int x, int y, const String& value, int anchor);

  // Sorts a[i..j] by depth. Not stable.
  static void QuickSort(List<Record>& a, int i, int j);
  // The deeper of the first two different depths, or -1 when all are equal.
  static int Pivot(const List<Record>& a, int i, int j);
  // Moves the depths below x to the front, and answers where the rest begin.
  static int Partition(List<Record>& a, int i, int j, int x);

  // By list type: the records, and how many of them are in use.
  Array<List<Record>> zsortObjects_ = Array<List<Record>>(int{ZSOP_TYPE_END});
  Array<int> zsortObjectSizes_ = Array<int>(int{ZSOP_TYPE_END});
  int depthLayerMax_ = 0;
  int maxDepthLayer_ = 0;
};

}  // namespace merrow
