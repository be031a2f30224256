#pragma once

#include <algorithm>
#include <climits>
#include <vector>

#include "framework/data/Rect.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Seb.h"

namespace merrow {

// The bounds of the pixels that a frame of a sheet cut from one picture shows, from the sheet's point. The park
// screen's bars leave much of their frames clear, so a frame's own bounds say little about where they end.
inline Rect VisibleRect(Seb& sheet, const Image& picture, int frame) {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (const Sprite& layer : sheet.GetSprites(frame)) {
    if (!layer || layer.TexId() == Sprite::TEXID_NONE) continue;
    for (int y = 0; y < layer.H(); ++y) {
      for (int x = 0; x < layer.W(); ++x) {
        const unsigned argb = static_cast<unsigned>(picture.GetARGBPixel(layer.U() + x, layer.V() + y));
        if (argb >> 24 == 0) continue;
        left = std::min(left, layer.X() + x), right = std::max(right, layer.X() + x + 1);
        top = std::min(top, layer.Y() + y), bottom = std::max(bottom, layer.Y() + y + 1);
      }
    }
  }
  if (left > right) return {};
  return {left, top, right - left, bottom - top};
}

// The bounds of the pixels that a whole picture shows.
inline Rect WholeVisibleRect(const Image& picture) {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (int y = 0; y < picture.GetHeight(); ++y) {
    for (int x = 0; x < picture.GetWidth(); ++x) {
      if (static_cast<unsigned>(picture.GetARGBPixel(x, y)) >> 24 == 0) continue;
      left = std::min(left, x), right = std::max(right, x + 1), top = std::min(top, y),
      bottom = std::max(bottom, y + 1);
    }
  }
  return left > right ? Rect{} : Rect{left, top, right - left, bottom - top};
}

inline bool Within(const Rect& outer, const Rect& inner) {
  return inner.X >= outer.X && inner.Y >= outer.Y && inner.Right() <= outer.Right() && inner.Bottom() <= outer.Bottom();
}

// For each column of a frame's visible bounds, from their left, whether any pixel of it shows.
inline std::vector<bool> ShownColumns(Seb& sheet, const Image& picture, int frame) {
  const Rect bounds = VisibleRect(sheet, picture, frame);
  std::vector<bool> shown(static_cast<size_t>(std::max(bounds.Width, 0)));
  for (const Sprite& layer : sheet.GetSprites(frame)) {
    if (!layer || layer.TexId() == Sprite::TEXID_NONE) continue;
    for (int y = 0; y < layer.H(); ++y) {
      for (int x = 0; x < layer.W(); ++x) {
        if (static_cast<unsigned>(picture.GetARGBPixel(layer.U() + x, layer.V() + y)) >> 24 != 0)
          shown[static_cast<size_t>(layer.X() + x - bounds.X)] = true;
      }
    }
  }
  return shown;
}

// How many pixels of one column of a frame show, the column counted from the sheet's point.
inline int ShownInColumn(Seb& sheet, const Image& picture, int frame, int column) {
  int count = 0;
  for (const Sprite& layer : sheet.GetSprites(frame)) {
    if (!layer || layer.TexId() == Sprite::TEXID_NONE) continue;
    const int x = column - layer.X();
    if (x < 0 || x >= layer.W()) continue;
    for (int y = 0; y < layer.H(); ++y)
      count += static_cast<unsigned>(picture.GetARGBPixel(layer.U() + x, layer.V() + y)) >> 24 != 0 ? 1 : 0;
  }
  return count;
}

}  // namespace merrow
