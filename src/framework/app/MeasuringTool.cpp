/*
 * Lets a developer lay, reshape and remove measuring rectangles with the mouse, and draws them
 * with their place and size. Update turns the mouse into surface units and starts, continues or
 * ends an edit, while Draw only reads the result. Both find handles through GetSelectPaintPoint,
 * so the handle that lights up is the one a press would grab. An edit lasts while
 * currentPaintRect_ holds an index.
 */
#include "framework/app/MeasuringTool.h"

#include <algorithm>

#include "framework/app/IApplication.h"
#include "framework/app/SurfaceBase.h"
#include "framework/graphics/Graphics.h"

namespace velmo {
namespace {

enum { kTopLeft, kTopRight, kBottomRight, kBottomLeft };
constexpr float kReach = 6;
constexpr int kFontSize = 6;
constexpr int kHandleColor = Graphics::GetColorOfRGB(255, 150, 255);
constexpr int kLabelGround = Graphics::GetColorOfRGB(0, 0, 0, 150);

bool IsShiftHeld() {
  const Input& input = Input::Current();
  return !Config::JOYSTICK_ENABLE && (input.GetKey(KeyCode::LeftShift) || input.GetKey(KeyCode::RightShift));
}

PointF MouseOn(const SurfaceBase& surface) {
  const ScreenPoint mouse = Input::Current().MousePosition();
  // The mouse's y counts up from the window's bottom and the surface's counts down from its top,
  // hence the subtraction. In a window 720 high, with the surface at 0 and a ratio of 200, a mouse
  // y of 700 gives 10.
  return {(mouse.x - surface.x_) * 100 / surface.scaleRatio_,
          (Window::Current().Height() - mouse.y - surface.y_) * 100 / surface.scaleRatio_};
}

PointF KeptWithin(const SurfaceBase& surface, const PointF& point) {
  const auto limit = [&](float value, int pixels) {
    return std::max(0.0f, std::min(value, pixels * 100 / surface.scaleRatio_));
  };
  return {limit(point.X, surface.width_), limit(point.Y, surface.height_)};
}

void DrawLabel(Graphics& g, const String& text, int x, int y) {
  g.FillRect(x, y, g.StringWidth(text), kFontSize, kLabelGround);
  g.DrawString(text, x, y, Graphics::kTopLeft, Graphics::WHITE);
}

}  // namespace

std::array<int, 4> MeasuringTool::GetPaintRect(const Corners& points) {
  // The small addition keeps a coordinate that falls just short of a whole number from losing a
  // unit: 9.95 gives 10.
  const auto whole = [](float value) { return ToInt(value + 0.1f); };
  // The corners may lie in either order, so the size never comes out negative. The braces matter:
  // they make std::minmax return values, where two plain arguments would leave references to dead
  // temporaries.
  const auto [left, right] = std::minmax({whole(points[0].X), whole(points[1].X)});
  const auto [top, bottom] = std::minmax({whole(points[0].Y), whole(points[1].Y)});
  return {left, top, right - left, bottom - top};
}

std::array<Point, 4> MeasuringTool::GetPaintHandlePoint(const Corners& points) {
  const auto [x, y, width, height] = GetPaintRect(points);
  // The handles sit on the outline just outside the measured area: 30 by 40 at (10, 20) has them
  // at (9, 19), (40, 19), (40, 60) and (9, 60).
  return {Point(x - 1, y - 1), Point(x + width, y - 1), Point(x + width, y + height), Point(x - 1, y + height)};
}

std::optional<MeasuringTool::Handle> MeasuringTool::GetSelectPaintPoint(float x, float y) const {
  std::optional<Handle> nearest;
  float least = kReach * kReach;
  for (int rect = 0; rect < paintRects_.Count(); ++rect) {
    const auto handles = GetPaintHandlePoint(paintRects_[rect]);
    for (int handle = kTopLeft; handle <= kBottomLeft; ++handle) {
      const float distance = PointF(handles[handle].X - x, handles[handle].Y - y).Length2();
      // Distances are compared squared. A tie goes to the later handle, and so to the rectangle
      // drawn on top.
      if (distance > least) continue;
      least = distance;
      nearest = Handle{rect, handle};
    }
  }
  return nearest;
}

void MeasuringTool::Update(const SurfaceBase* surface) {
  // Letting go of Shift ends a drag, but the rectangles stay.
  if (!surface || !IsShiftHeld() || !IApplication::IsPaintModeEnable()) {
    currentPaintRect_ = kNone;
    return;
  }
  const Input& input = Input::Current();
  const PointF mouse = MouseOn(*surface);
  const PointF inside = KeptWithin(*surface, mouse);
  if (input.GetMouseButtonDown(0)) {
    if (const auto handle = GetSelectPaintPoint(mouse.X, mouse.Y)) return Grab(*handle);
    // A new rectangle starts with both corners under the mouse, and corner 1 follows it from the
    // next frame on.
    paintRects_.Add({inside, inside});
    currentPaintRect_ = paintRects_.Count() - 1;
    currentPaintPoint_ = 1;
  } else if (input.GetMouseButtonDown(1)) {
    RemoveCurrent();
  } else if (input.GetMouseButton(0) && currentPaintRect_ != kNone) {
    paintRects_[currentPaintRect_][currentPaintPoint_] = inside;
  } else {
    currentPaintRect_ = kNone;
  }
}

// The grabbed corner moves and the opposite one stays.
void MeasuringTool::Grab(const Handle& handle) {
  Corners& corners = paintRects_[handle.rectIndex];
  const auto [x, y, width, height] = GetPaintRect(corners);
  const int corner = handle.handleIndex;
  // The corners are stored anew along the diagonal through the grabbed handle, the left one first,
  // so a right-hand handle is always corner 1. Grabbing the top right of 30 by 40 at (10, 20)
  // stores (10, 60) and (40, 20), and the second moves.
  const bool falling = corner == kTopLeft || corner == kBottomRight;
  corners = {Point(x, falling ? y : y + height), Point(x + width, falling ? y + height : y)};
  currentPaintRect_ = handle.rectIndex;
  currentPaintPoint_ = corner == kTopRight || corner == kBottomRight ? 1 : 0;
}

void MeasuringTool::RemoveCurrent() {
  if (!paintRects_.IsEmpty())
    paintRects_.RemoveAt(currentPaintRect_ == kNone ? paintRects_.Count() - 1 : currentPaintRect_);
  // Removal shifts the later indices, so the edit ends here even if the left button is still down.
  currentPaintRect_ = currentPaintPoint_ = kNone;
}

bool MeasuringTool::IsShown() const {
  return Config::DEBUG && !paintRects_.IsEmpty() && IApplication::IsPaintModeEnable();
}

void MeasuringTool::Draw(Graphics& g, SurfaceBase& surface) const {
  const PointF mouse = MouseOn(surface);
  const std::optional<Handle> hovered = GetSelectPaintPoint(mouse.X, mouse.Y);
  g.PushFont(kFontSize);
  const ScopeGuard restore([&] { g.PopFont(); });
  for (int rect = 0; rect < paintRects_.Count(); ++rect) {
    const auto [x, y, width, height] = GetPaintRect(paintRects_[rect]);
    g.DrawRect(x - 1, y - 1, width + 1, height + 1, Graphics::RED);
    if (currentPaintRect_ == kNone && IsShiftHeld()) {
      const auto handles = GetPaintHandlePoint(paintRects_[rect]);
      for (int handle = kTopLeft; handle <= kBottomLeft; ++handle) {
        const bool lit = hovered && hovered->rectIndex == rect && hovered->handleIndex == handle;
        // Half a unit outwards centres the 2 by 2 square on the handle's unit cell.
        g.FillRect(handles[handle].X - 0.5f, handles[handle].Y - 0.5f, 2, 2, lit ? Graphics::WHITE : kHandleColor);
      }
    }
    // The place stands above the rectangle and the size below its right end, both held inside the
    // surface's top and bottom.
    DrawLabel(g, Concat(x, u',', y), x, std::max(y - 1 - kFontSize, 0));
    const String size = Concat(width, u'x', height);
    DrawLabel(g, size, x + width - g.StringWidth(size), std::min(y + height + 1, surface.GetGameHeight() - kFontSize));
  }
}

}  // namespace velmo
