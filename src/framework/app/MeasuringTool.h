#pragma once

#include <array>

#include "framework/base/Vocabulary.h"
#include "framework/data/Point.h"

namespace velmo {

class Graphics;
class SurfaceBase;

// A developer's ruler: in paint mode, dragging with Shift held lays rectangles over the game that show their place and
// size. A corner can be dragged again, and the right button removes one. Everything is in the surface's local units.
class MeasuringTool {
 public:
  // Two opposite corners.
  using Corners = std::array<PointF, 2>;
  // Handles are numbered clockwise from the top left.
  struct Handle {
    int rectIndex;
    int handleIndex;
  };

  // x, y, width and height.
  static std::array<int, 4> GetPaintRect(const Corners& points);
  static std::array<Point, 4> GetPaintHandlePoint(const Corners& points);
  // The nearest handle within reach.
  std::optional<Handle> GetSelectPaintPoint(float x, float y) const;

  // Once a frame; `surface` may be null.
  void Update(const SurfaceBase* surface);
  bool IsShown() const;
  void Draw(Graphics& g, SurfaceBase& surface) const;

  const List<Corners>& Rects() const { return paintRects_; }

 private:
  static constexpr int kNone = -1;

  void Grab(const Handle& handle);
  void RemoveCurrent();

  List<Corners> paintRects_;
  // The rectangle being edited, and which of its corners moves.
  int currentPaintRect_ = kNone;
  int currentPaintPoint_ = kNone;
};

}  // namespace velmo
