/*
 * Gathers draw requests as flat rows of ints and sorts them by depth. Each list keeps its count in
 * use apart from its allocated length, so slots past that count may hold records of earlier
 * frames. A caller of QuickSort must therefore pass a range within the count in use.
 */
#include "park/state/ZSortQueue.h"

#include "framework/graphics/Graphics.h"
#include "framework/graphics/Seb.h"
#include "park/state/NumberFont.h"
#include "park/state/ResourcePackage.h"
#include "park/util/Lib.h"

namespace merrow {
namespace {

constexpr int kGrowth = 128;
constexpr int kCommaOverlap = 2;

// Digits map to their own value, so '7' is frame 7. The character must be a digit or one of the
// four signs; InsertZSortNum takes commas out beforehand.
int GlyphFrame(char16_t ch) {
  const bool isSign = ch == u'%' || ch == u'+' || ch == u'万' || ch == u'人';
  return isSign ? *NumberFont::FrameOf(ch) : ch - u'0';
}

}  // namespace

ZSortQueue::ZSortQueue() {
  for (List<Record>& records : zsortObjects_) records.Resize(kGrowth);
}

void ZSortQueue::InsertZSortObject(int id, int res, int depth, int seb, int frame, int x, int y, int w, int h, int sx,
                                   int sy, int swidth, int sheight, int layer, int alpha, int color, int angle,
                                   int imgRes, int type) {
  List<Record>& records = zsortObjects_[type];
  int& used = zsortObjectSizes_[type];
  // The list grows in steps: the 129th record takes it from 128 slots to 256.
  if (used == records.Count()) records.Resize(used + kGrowth);
  // The values must stand in the order of the Field enum, which is how they are read back.
  records[used++] = {id, res, depth,  seb,     frame, x,     y,     w,     h,
                     sx, sy,  swidth, sheight, layer, alpha, color, angle, imgRes};
}

void ZSortQueue::InsertZSortNum(int id, int res, int depth, int seb, int x, int y, const String& value, int anchor) {
  const int width = Lib::MeasureNumImageWidth(value, seb);
  // With x 100 and a width of 30, the first glyph starts at 85 when centred, at 70 when
  // right-aligned, and otherwise at 100.
  int pen = x;
  if (anchor & Graphics::ANCHOR_CENTER) {
    pen -= width / 2;
  } else if (anchor & Graphics::ANCHOR_RIGHT) {
    pen -= width;
  }

  List<int> commas;
  for (const char16_t ch : value) {
    if (ch == u',') {
      // A comma does not move the pen, so the digits stand as they would without it.
      commas.Add(pen - kCommaOverlap);
      continue;
    }
    InsertZSortObject(id, res, depth, seb, GlyphFrame(ch), pen, y);
    pen += R::PackageSheet(res, seb)->GetSprite(GlyphFrame(ch), 0).W();
  }
  for (const int commaX : commas) InsertZSortObject(id, res, depth, seb, NumberFont::kComma, commaX, y);
}

// Recurses into the front part and loops on the rest. Depths 5, 3, 8 take 5 as pivot and become 3,
// 5, 8 with the rest starting at index 1.
void ZSortQueue::QuickSort(List<Record>& a, int i, int j) {
  while (i < j) {
    const int pivot = Pivot(a, i, j);
    if (pivot == -1) return;
    const int rest = Partition(a, i, j, a[pivot][ZSOP_DEPTH]);
    QuickSort(a, i, rest - 1);
    i = rest;
  }
}

int ZSortQueue::Pivot(const List<Record>& a, int i, int j) {
  for (int k = i + 1; k <= j; ++k) {
    // The deeper one leaves at least one record in front of the split. With the shallower, the
    // front could be empty and QuickSort would never advance.
    if (a[k][ZSOP_DEPTH] != a[i][ZSOP_DEPTH]) return a[k][ZSOP_DEPTH] > a[i][ZSOP_DEPTH] ? k : i;
  }
  return -1;
}

int ZSortQueue::Partition(List<Record>& a, int i, int j, int x) {
  int left = i;
  int right = j;
  while (left <= right) {
    while (left <= j && a[left][ZSOP_DEPTH] < x) ++left;
    while (right >= i && a[right][ZSOP_DEPTH] >= x) --right;
    if (left > right) break;
    std::swap(a[left++], a[right--]);
  }
  return left;
}

}  // namespace merrow
