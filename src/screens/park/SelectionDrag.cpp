#include "screens/park/SelectionDrag.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ranges>

#include "park/components/FloatingTexts.h"
#include "park/world/Camera.h"
#include "park/world/MapChip.h"

namespace merrow {

void SelectionDrag::OnTouch(int type, const TouchEvent& e, const std::function<Rect()>& selectedCells) {
  if (type == TouchEvent::TYPE_DOWN) {
    const Point touch(e.x, e.y);
    const Location cell = MapChip::ToCellLocation(touch);
    OnDown(touch, selectedCells().Contains(cell.Xi, cell.Yi));
  } else if (type == TouchEvent::TYPE_LEAVE || type == TouchEvent::TYPE_CANCEL) {
    OnRelease();
  }
}

void SelectionDrag::OnDown(const Point& touch, bool isOnSelection) {
  if (!isOnSelection) return camera_.SetClickEnabled(false);
  camera_.SetSwipeEnabled(false);
  touchBuildDrag_ = true;
  buildDragOffset_ = camera_.Cursor() - touch;
  // The camera's cursor goes to the touch next, so the selection stands where the cursor is now.
  corner_ = ViewCorner();
  standing_ = followed_ = camera_.Cursor() - corner_;
}

void SelectionDrag::OnRelease() {
  if (touchBuildDrag_) camera_.SetCursor(Held(), false);
  touchBuildDrag_ = false;
  buildDragOffset_ = {};
}

Point SelectionDrag::Offset() const { return Held() - camera_.Cursor(); }

Location SelectionDrag::CursorLocation() const { return MapChip::ToCellLocation(Held()); }

Point SelectionDrag::Held() const {
  const Point hand = camera_.Cursor() + buildDragOffset_;
  if (!touchBuildDrag_ || !carried_) return hand;
  const Point corner = ViewCorner();
  // The view stepping on carries the selection along with it, from where it stood on the map, as far as it stays in
  // sight on the cells that it comes to.
  if (corner != corner_) {
    standing_ = Walk(standing_ + corner_ - corner, standing_);
    corner_ = corner;
  }
  const Point handInView = hand - corner;
  if (handInView != followed_) {
    standing_ = Follow(standing_, handInView, handInView - followed_);
    followed_ = handInView;
  }
  return standing_ + corner;
}

Point SelectionDrag::ViewCorner() const {
  const PointF corner = camera_.Position();
  return {ToInt(corner.X), ToInt(corner.Y)};
}

// A selection stopped short of the hand at a bar's edge slides along it: the rest of the way on each axis by itself.
Point SelectionDrag::Follow(const Point& from, const Point& hand, const Point& handMove) const {
  const auto towards = [](int at, int handAt, int moved) {
    const bool against = (moved > 0 && handAt < at) || (moved < 0 && handAt > at);
    return against ? at : handAt;
  };
  const Point to(towards(from.X, hand.X, handMove.X), towards(from.Y, hand.Y, handMove.Y));
  const Point straight = Walk(from, to);
  const Point across = Walk(straight, {to.X, straight.Y});
  return Walk(across, {across.X, to.Y});
}

// Between two sample points the selection moves less than a cell, so no cell is stepped over. The cells that a straight
// way crosses zigzag about it, so a way that leads on in sight may pass one cell that does not: within a cell's reach
// the walk looks past it.
Point SelectionDrag::Walk(const Point& from, const Point& to) const {
  constexpr int kStep = MapChip::HalfStep.Y / 2;                  // Map pixels.
  constexpr int kLookPast = 2 * MapChip::Step.X / kStep;          // Steps: a cell across.
  constexpr float kSameDepth = 0.01f;                             // Map pixels: what the sums' rounding may differ by.
  const Point way = to - from;
  const int steps = (std::max(std::abs(way.X), std::abs(way.Y)) + kStep - 1) / kStep;
  if (steps == 0) return from;
  const auto sample = [&](int step) { return from + Point(way.X * step / steps, way.Y * step / steps); };
  int reached = 0;
  float depth = DepthOutOfSight(from);
  for (int step = 1; step <= steps && step - reached <= kLookPast; ++step) {
    const float nextDepth = DepthOutOfSight(sample(step));
    if (nextDepth > depth + kSameDepth) continue;
    reached = step;
    depth = nextDepth;
  }
  return sample(reached);
}

namespace {

// How far the convex outline would have to move to be clear of the rectangle, in map pixels; zero where they share no
// area. They are apart when some axis parts them: one of the rectangle's two, or the normal of one of the outline's
// sides; the shortest way out lies along the axis on which they overlap least.
float Overlap(const SelectionDrag::Outline& outline, const RectangleF& box) {
  const std::array<PointF, 4> corners{PointF(box.left, box.top), PointF(box.right, box.top),
                                      PointF(box.right, box.bottom), PointF(box.left, box.bottom)};
  const auto overlapAlong = [&](const PointF& axis) {
    const auto span = [&](const std::array<PointF, 4>& points) {
      const auto along = [&](const PointF& p) { return p.Dot(axis); };
      const auto [least, most] = std::ranges::minmax(points, {}, along);
      return std::pair(along(least), along(most));
    };
    const auto [outlineFrom, outlineTo] = span(outline);
    const auto [boxFrom, boxTo] = span(corners);
    return std::max(0.0f, std::min(outlineTo - boxFrom, boxTo - outlineFrom)) / axis.Length();
  };
  float least = std::min(overlapAlong({1, 0}), overlapAlong({0, 1}));
  for (size_t i = 0; i < outline.size() && least > 0; ++i) {
    const PointF side = outline[(i + 1) % outline.size()] - outline[i];
    if (side != PointF()) least = std::min(least, overlapAlong({-side.Y, side.X}));
  }
  return least;
}

// How far past the view's edges the outline's corners stand, in map pixels, all added up.
float PastEdges(const SelectionDrag::Outline& outline, const RectangleF& view) {
  float past = 0;
  for (const PointF& corner : outline) {
    past += std::max({0.0f, view.left - corner.X, corner.X - view.right});
    past += std::max({0.0f, view.top - corner.Y, corner.Y - view.bottom});
  }
  return past;
}

}  // namespace

float SelectionDrag::DepthOutOfSight(const Point& at) const {
  const RectangleF view = FloatingTexts::ViewOnMap(camera_);
  const auto bands = FloatingTexts::BandsOnMap(camera_);
  const Outline outline = carried_(MapChip::ToCellLocation(at + ViewCorner()));
  float depth = PastEdges(outline, view);
  for (const RectangleF& band : bands) depth += Overlap(outline, band);
  return depth;
}

// A cell's diamond has its top corner at the cell's own point; the outline's other corners are those of the cells past
// its right and bottom edges.
SelectionDrag::Outline SelectionDrag::CellsOnMap(const Rect& cells) {
  return {MapChip::ToIsometricView(Location(cells.X, cells.Y)),
          MapChip::ToIsometricView(Location(cells.X + cells.Width, cells.Y)),
          MapChip::ToIsometricView(Location(cells.X + cells.Width, cells.Y + cells.Height)),
          MapChip::ToIsometricView(Location(cells.X, cells.Y + cells.Height))};
}

SelectionDrag::Outline SelectionDrag::BoxOnMap(const RectangleF& box) {
  return {PointF(box.left, box.top), PointF(box.right, box.top), PointF(box.right, box.bottom),
          PointF(box.left, box.bottom)};
}

}  // namespace merrow
