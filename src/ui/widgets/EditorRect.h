#pragma once

#include <algorithm>
#include <cstdlib>

namespace velmo {
class InputStream;
class OutputStream;
}  // namespace velmo

namespace merrow::editor {

// The widgets' rectangle. Its width and height may be negative; the getters answer for the area that it then covers.
struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  int GetX() const { return x + std::min(width, 0); }
  int GetY() const { return y + std::min(height, 0); }
  int GetWidth() const { return std::abs(width); }
  int GetHeight() const { return std::abs(height); }

  // Strictly inside: the left and top edges do not count.
  bool IsHit(int px, int py) const { return x < px && px < x + width && y < py && py < y + height; }
  bool Contains(int px, int py) const {
    return px >= GetX() && px < GetX() + GetWidth() && py >= GetY() && py < GetY() + GetHeight();
  }

  // Whether the two share any pixel; touching along an edge is not enough.
  bool Overlaps(const Rect& other) const {
    return GetX() < other.GetX() + other.GetWidth() && other.GetX() < GetX() + GetWidth() &&
           GetY() < other.GetY() + other.GetHeight() && other.GetY() < GetY() + GetHeight();
  }

  // Read (x, y) as the bottom right corner, and back.
  Rect ToUpLeftAnchor() const { return {x - width + 1, y - height + 1, width, height}; }
  Rect ToDownRightAnchor() const { return {x + width - 1, y + height - 1, width, height}; }

  void Serialize(velmo::OutputStream& out) const;
  void Deserialize(velmo::InputStream& in);

  bool operator==(const Rect&) const = default;
};

}  // namespace merrow::editor
