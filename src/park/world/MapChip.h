#pragma once

#include "framework/data/Location.h"
#include "framework/data/Rect.h"
#include "framework/data/Size.h"
#include "park/util/Merrow.h"

namespace merrow {

// The geometry of the isometric grid. View positions have x to the right, y downwards and h above the ground.
class MapChip {
 public:
  MapChip() = delete;

  // A cell's diamond, and the view offset of one step along a cell axis (x, y) and of one height level (h).
  static constexpr velmo::Size Size{48, 24};
  static constexpr Point Step{24, 12, 24};
  static constexpr Point HalfStep{12, 6, 12};

  // The top corner of a cell's diamond, and its centre.
  static constexpr PointF ToIsometricView(const Location& cell) {
    return Point(Step.X * (cell.Xi - cell.Yi), Step.Y * (cell.Xi + cell.Yi), Step.H * cell.Hi);
  }
  static constexpr PointF ToIsometricViewCenter(const Location& cell) {
    const PointF corner = ToIsometricView(cell);
    return {corner.X, corner.Y + Step.Y, corner.H};
  }
  static constexpr PointF ToIsometricViewCenter(int x, int y) { return ToIsometricViewCenter(Location(x, y)); }
  // A piece of the view about `point` in which all of a block of cells shows: twice the farthest that the block's
  // diamond reaches from the point along each axis.
  static velmo::Size ToIsometricExtentAbout(const PointF& point, const Rect& cells);

  // The cell under a position, at height 0 and not checked against the map. It truncates, so what lies up to one cell
  // before the first row or column counts as in it.
  static constexpr Location ToCellLocation(const PointF& position) {
    const float across = position.X / Step.X;
    const float down = position.Y / Step.Y;
    return {ToCellNumber((across + down) * 0.5f), ToCellNumber((down - across) * 0.5f)};
  }
  static constexpr PointF ToSnappedIsometricView(const PointF& position) {
    return ToIsometricView(ToCellLocation(position));
  }
  static constexpr PointF ToSnappedIsometricViewCenter(const PointF& position) {
    return ToIsometricViewCenter(ToCellLocation(position));
  }

  // To and from the ground plan. They are not inverse: ToTopView gives 48 units a column and 24 a row, while
  // ToIsometricView takes 24 for both.
  static constexpr PointF ToTopView(const PointF& view) {
    return {2 * view.Y + view.X, view.Y - 0.5f * view.X, view.H};
  }
  static constexpr PointF ToIsometricView(const PointF& top) { return {top.X - top.Y, (top.X + top.Y) * 0.5f, top.H}; }

  // Drawing depth: the larger is drawn in front.
  static constexpr float CalcDepth(const Location& cell) {
    return static_cast<float>((cell.Xi + cell.Yi) * kDepthPerDiagonal + cell.Hi * kDepthPerLevel + kBaseDepth);
  }
  static float CalcDepth(const PointF& position, const Location& cell);
  static float CalcDepth(const PointF& position) { return CalcDepth(position, ToCellLocation(position)); }

 private:
  static constexpr int kDepthPerDiagonal = 14;
  static constexpr int kDepthPerLevel = 10;
  static constexpr int kDepthAcrossCell = 10;
  static constexpr int kBaseDepth = 2;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static constexpr int ToCellNumber(float value) { return value == kInfinity ? INT32_MIN : ToInt(value); }
};

}  // namespace merrow
