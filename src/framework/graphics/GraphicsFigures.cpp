/*
 * Turns rectangles, lines, arcs and triangles into points and indices and sends them to a mesh or
 * straight to the GPU. The drawing methods hand DrawFigure a build callback, which fills points_
 * with transformed corners, and indices_ where no fixed table fits, and answers a Figure.
 * EmitFigure then repeats the shape for the passes of GetRenderPass, and EmitTriangles picks the
 * batched or the direct route. The point, index and vertex buffers are shared scratch space, so
 * their contents last for one figure.
 */
#include <algorithm>
#include <cmath>

#include "framework/app/Canvas.h"
#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/data/FastMath.h"
#include "framework/data/VelmoMath.h"
#include "framework/graphics/DrawnBoxObserver.h"
#include "framework/graphics/GraphicsInternal.h"
#include "framework/graphics/MeshManager.h"

namespace velmo {
namespace {

constexpr int kTriangle[] = {0, 1, 2};
// Corners run clockwise on screen from the top left, and the two triangles share the diagonal from
// 0 to 2.
constexpr int kQuad[] = {0, 1, 2, 0, 2, 3};
// Points 4 to 6 are the triangle that LineJoint adds behind the line's own four.
constexpr int kQuadAndJoint[] = {0, 1, 2, 0, 2, 3, 4, 5, 6};
// The top, right, bottom and left bands between an outer and an inner rectangle.
constexpr int kFrame[] = {0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7};

constexpr float kFillArcStep = 8;
constexpr int kMostArcSteps = 1 << 14;
// A whole ellipse is drawn in steps of one angle: a group of them for each stretch of its box's perimeter, and two
// groups more.
constexpr int kArcStepsPerGroup = 8;
constexpr int kOutlinePerArcStepGroup = 50;
constexpr float kShortestLine = 0.00001f;

// Calls `visit(cos, sin)` at the start of an arc, at the multiples of `step` along it, and at its end.
template <class Visit>
void WalkArc(float startAngle, float arcAngle, float step, Visit visit) {
  // Sweeps are cut to one full turn, and a negative one is walked from its far end, so the angle
  // below rises: start 30 with arc -90 becomes -60 to 30.
  const float arc = std::clamp(arcAngle, -360.0f, 360.0f);
  float start = std::fmod(startAngle, 360.0f);
  if (start < 0) start += 360;
  if (arc < 0) start += arc;
  const float end = start + std::abs(arc);

  float next = step + step * std::trunc((start + step) / step);
  if (next < start) next += step;
  for (float angle = start;; next += step) {
    visit(FastMath::Cos(angle), FastMath::Sin(angle));
    // Negated so that a NaN angle ends the walk too. A zero arc stops here after a single visit.
    if (!(angle < end)) break;
    // The min makes the last visit land exactly on the end, so a full turn closes on its first
    // point.
    angle = std::min(next, end);
  }
}

}  // namespace

// How to join up points_.
struct Graphics::Figure {
  String name;
  // A view, not a copy: it has to point to one of the tables above or to indices_, which outlive
  // the draw.
  std::span<const int> indices;
  // Reads the indices in pairs as line segments instead of in threes as triangles.
  bool lines = false;
};

void Graphics::AddPoint(float x, float y) {
  const Point mapped = GetTransPointGL(x, y);
  points_.push_back({mapped[0], mapped[1]});
}

void Graphics::AddRectangle(float x, float y, float width, float height, bool transform) {
  const Quad quad = GetTransRectGL(x, y, width, height, transform);
  points_.insert(points_.end(), quad.begin(), quad.end());
}

// `build(x, y)` gets the figure's position as the local matrices leave it, adds the points and answers the Figure.
template <class Build>
void Graphics::DrawFigure(float x, float y, Build build) {
  const RenderMatrixScope placed(*this, x, y);
  // Comes before the buffers are cleared, because for an offscreen it can draw the clip rectangle
  // through the same points_.
  UpdateGLClip();
  points_.clear();
  indices_.clear();
  EmitFigure(build(x, y), guiStyle_.textColor);
  if (Config::COUNT_ENABLE) ++Config::drawShapeCount_;
}

void Graphics::EmitFigure(const Figure& figure, const Color& color) {
  texCoords_.clear();
  for (RenderPass& pass : GetRenderPass(nullptr, color)) {
    const std::span<const Color> colors = pass.BeginShape();
    const ScopeGuard endPass([&] { pass.End(); });
    EmitTriangles(MaterialFor(pass, nullptr, colors[0].a), colors, figure.indices, figure.lines);
    if (Log::IsLoggingDrawCall && IsRenderGUIMode()) Log::AddLogDrawCall(Concat(u"* ", figure.name), 1);
  }
}

// Sends points_ and texCoords_, if any, with one colour for all or one each.
void Graphics::EmitTriangles(Material& material, std::span<const Color> colors, std::span<const int> indicies,
                             bool lines) {
  // With more than one colour there must be at least as many colours as points.
  const auto colorAt = [&](size_t i) { return colors[colors.size() == 1 ? 0 : i]; };
  const auto texCoordAt = [&](size_t i) { return texCoords_.empty() ? Point() : texCoords_[i]; };

  // The batched route adds to a mesh that is rendered at a later flush; it takes triangles and
  // ignores `lines`, which is why DrawArc asks for lines in GUI mode alone.
  if (!IsRenderGUIMode()) {
    MeshBuilder& builder = GetMeshManager().GetMeshBuilder(material);
    builder.ReadyAddition();
    for (size_t i = 0; i < points_.size(); ++i) {
      builder.AddVertex(points_[i], texCoordAt(i)[0], texCoordAt(i)[1], colorAt(i));
    }
    builder.AddIndicies(indicies);
    return;
  }

  const std::optional<GpuDrawState> state = material.SetPass(0);
  if (!state) return;
  const auto addVertex = [&](size_t i) {
    gpuVertices_.push_back({points_[i].x, points_[i].y, 0, texCoordAt(i)[0], texCoordAt(i)[1], ToGpuColor(colorAt(i))});
  };
  gpuVertices_.clear();
  if (lines) {
    for (const int index : indicies) addVertex(index);
    Gpu::Current().DrawLines(*state, gpuVertices_);
  } else {
    for (size_t i = 0; i < points_.size(); ++i) addVertex(i);
    gpuIndices_.assign(indicies.begin(), indicies.end());
    Gpu::Current().DrawTriangles(*state, gpuVertices_, gpuIndices_);
  }
}

void Graphics::FillRect(float x, float y, float width, float height) {
  DrawFigure(x, y, [&](float left, float top) {
    AddRectangle(left, top, width, height);
    if (isGUI_) TellDrawnBox(*this, DrawnBox::Kind::Fill, String(), left, top, width, height);
    return Figure{u"FillRect", kQuad};
  });
}

void Graphics::FillRect(float x, float y, float width, float height, int color) {
  const ColorScope colored(*this, color);
  FillRect(x, y, width, height);
}

void Graphics::FillRectPoint(float left, float top, float right, float bottom) {
  FillRectPoint(left, top, right, bottom, color_);
}

void Graphics::FillRectPoint(float left, float top, float right, float bottom, int color) {
  // The right and bottom edges lie just outside: 10 to 30 fills a width of 20.
  FillRect(left, top, right - left, bottom - top, color);
}

void Graphics::ClearRect(float x, float y, float width, float height) {
  FillRect(x, y, width, height, Canvas::GetInstance().GetBackColor());
}

void Graphics::FillClipRect(float x, float y, float width, float height) {
  FillStencilRect(x, y, width, height, u"FillClipRect");
}

void Graphics::FillStencilRect(float x, float y, float width, float height, const String& drawName) {
  points_.clear();
  // StartStencil passes clipRegion_, which is in device pixels already, so the transform is left
  // out.
  AddRectangle(x, y, width, height, false);
  EmitFigure({drawName, kQuad}, Color::White());
}

void Graphics::DrawRect(float x, float y, float width, float height) {
  DrawFigure(x, y, [&](float left, float top) {
    // The frame includes the far edges: a width of 10 gives an outer box of 11 and an inner one of
    // 9, so the ring is 1 thick.
    AddRectangle(left, top, width + 1, height + 1);
    AddRectangle(left + 1, top + 1, width - 1, height - 1);
    return Figure{u"DrawRect", kFrame};
  });
}

void Graphics::DrawRect(float x, float y, float width, float height, int color) {
  const ColorScope colored(*this, color);
  DrawRect(x, y, width, height);
}

void Graphics::DrawRect2(float x, float y, float width, float height) { DrawRect2(x, y, width, height, color_); }

void Graphics::DrawRect2(float x, float y, float width, float height, int color) {
  // Takes off the pixel that DrawRect adds, so the frame stays within width and height.
  DrawRect(x, y, width - 1, height - 1, color);
}

void Graphics::DrawRectPoint(float left, float top, float right, float bottom) {
  DrawRectPoint(left, top, right, bottom, color_);
}

void Graphics::DrawRectPoint(float left, float top, float right, float bottom, int color) {
  DrawRect2(left, top, right - left, bottom - top, color);
}

void Graphics::DrawLine(float x1, float y1, float x2, float y2, float lineWidth) {
  const float dx = x2 - x1;
  const float dy = y2 - y1;
  // Both ends count: 0 to 10 fills 11 pixels. A line graph skips this shortcut, because the next
  // joint needs the edges computed below.
  if (lineWidth == 1 && !beginLineGraph_ && (dx == 0 || dy == 0)) {
    return FillRect(std::min(x1, x2), std::min(y1, y2), std::abs(dx) + 1, std::abs(dy) + 1);
  }

  const float length = std::sqrt(dx * dx + dy * dy);
  // A line without length has no direction; its zero normal collapses the quad instead of dividing
  // by zero.
  const Point normal = length > kShortestLine ? Point{dy / length, -dx / length} : Point{};
  const auto edgeAt = [&](float distance) {
    const Point offset{normal[0] * distance, normal[1] * distance};
    return LineEdge{{x1 + offset[0], y1 + offset[1]}, {x2 + offset[0], y2 + offset[1]}};
  };
  // An odd width puts the spare pixel on one side: for 3, half is 1 and the edges lie at -1 and 2.
  const float half = std::trunc(lineWidth / 2);
  const LinePoints line{{x2, y2}, {edgeAt(-half), edgeAt(lineWidth - half)}};

  DrawFigure(x1, y1, [&](float x, float y) {
    // The difference between x and x1 is the shift the local matrices gave the first point, and
    // the other points take it as well.
    const auto add = [&](const Point& p) { AddPoint(p[0] + (x - x1), p[1] + (y - y1)); };
    for (const Point& p : {line.edges[0].start, line.edges[0].end, line.edges[1].end, line.edges[1].start}) add(p);
    const auto joint = LineJoint({x1, y1}, line);
    if (!joint) return Figure{u"DrawLine", kQuad};
    std::ranges::for_each(*joint, add);
    return Figure{u"DrawLine", kQuadAndJoint};
  });
  // Kept in the caller's coordinates, so LineJoint can compare it with the next call's start.
  lastLinePoints_ = line;
}

// The triangle that fills the outside of the bend. The edges cross on its inside.
std::optional<std::array<Graphics::Point, 3>> Graphics::LineJoint(const Point& start, const LinePoints& line) const {
  // The comparison is exact, so a graph must pass the same floats for a line's end and the next
  // one's start.
  if (!IsRenderGUIMode() || !beginLineGraph_ || !lastLinePoints_ || lastLinePoints_->end != start) return std::nullopt;
  for (const int inside : {0, 1}) {
    const LineEdge& edge = line.edges[inside];
    const LineEdge& last = lastLinePoints_->edges[inside];
    if (Point cross; VelmoMath::CheckHitLine(edge.start[0], edge.start[1], edge.end[0], edge.end[1], last.start[0],
                                             last.start[1], last.end[0], last.end[1], cross)) {
      // Width 4 from (0, 0) to (10, 0) and on to (10, 10): the edges with index 0 cross at (8, 2),
      // so the outside is filled by (8, 2), (12, 0) and (10, -2).
      return std::array{cross, line.edges[1 - inside].start, lastLinePoints_->edges[1 - inside].end};
    }
  }
  return std::nullopt;
}

void Graphics::DrawLine(float x1, float y1, float x2, float y2, float lineWidth, int color) {
  const ColorScope colored(*this, color);
  DrawLine(x1, y1, x2, y2, lineWidth);
}

void Graphics::DrawArc(float x, float y, float width, float height, float startAngle, float arcAngle, float lineWidth) {
  // A 100 by 100 box has a perimeter of 400: 400 / 50 + 1 is 9 groups, and 9 * 8 + 8 gives 80
  // steps of 4.5 degrees.
  const float groups = (width + height) * 2 / kOutlinePerArcStepGroup + 1;
  const int steps = std::clamp(ToInt(groups * kArcStepsPerGroup + kArcStepsPerGroup), 1, kMostArcSteps);
  const bool hairline = lineWidth == 0 && IsRenderGUIMode();
  const float rx = width / 2;
  const float ry = height / 2;
  DrawFigure(x, y, [&](float left, float top) {
    WalkArc(startAngle, arcAngle, 360.0f / steps, [&](float cos, float sin) {
      const int inner = static_cast<int>(points_.size());
      AddPoint(left + rx + (rx - lineWidth) * cos, top + ry - (ry - lineWidth) * sin);
      // On screen y runs downwards, so subtracting the sine makes angles go anticlockwise from the
      // right.
      AddPoint(left + rx + rx * cos, top + ry - ry * sin);
      if (inner == 0) return;
      const int last = inner - 2;
      if (hairline) {
        indices_.insert(indices_.end(), {last, inner, inner + 1, last + 1});
      } else {
        indices_.insert(indices_.end(), {last, last + 1, inner + 1, last, inner + 1, inner});
      }
    });
    // The view of indices_ is taken after the walk, when the vector no longer grows.
    return Figure{u"DrawArc", indices_, hairline};
  });
}

void Graphics::DrawArc2(float x, float y, float width, float height, float startAngle, float arcAngle) {
  DrawArc(x, y, width - 1, height - 1, startAngle, arcAngle, 1);
}

void Graphics::FillArc(float x, float y, float width, float height, float startAngle, float arcAngle) {
  const float rx = width / 2;
  const float ry = height / 2;
  DrawFigure(x, y, [&](float left, float top) {
    AddPoint(left + rx, top + ry);
    WalkArc(startAngle, arcAngle, kFillArcStep, [&](float cos, float sin) {
      const int added = static_cast<int>(points_.size());
      AddPoint(left + rx + rx * cos, top + ry - ry * sin);
      // The centre is point 0, so a first triangle needs two rim points: the second arrives with
      // added at 2 and gives 0, 1, 2.
      if (added >= 2) indices_.insert(indices_.end(), {0, added - 1, added});
    });
    return Figure{u"FillArc", indices_};
  });
}

void Graphics::FillArc(float x, float y, float width, float height, float startAngle, float arcAngle, int color) {
  const ColorScope colored(*this, color);
  FillArc(x, y, width, height, startAngle, arcAngle);
}

void Graphics::FillRoundRect(float x, float y, float width, float height, float r) {
  // The seven parts touch without overlapping, so a translucent colour is not laid on twice. The
  // radius may be at most half the shorter side: width 100 and r 10 give strips of 10, 80 and 10.
  const float d = 2 * r;
  FillArc(x, y, d, d, 90, 90);
  FillArc(x + width - d, y, d, d, 0, 90);
  FillArc(x + width - d, y + height - d, d, d, 270, 90);
  FillArc(x, y + height - d, d, d, 180, 90);
  FillRect(x, y + r, r, height - d);
  FillRect(x + r, y, width - d, height);
  FillRect(x + width - r, y + r, r, height - d);
}

void Graphics::FillRoundRect(float x, float y, float width, float height, float r, int color) {
  const ColorScope colored(*this, color);
  FillRoundRect(x, y, width, height, r);
}

void Graphics::FillTriangle(float x1, float y1, float x2, float y2, float x3, float y3) {
  DrawFigure(x1, y1, [&](float x, float y) {
    AddPoint(x, y);
    AddPoint(x2 + (x - x1), y2 + (y - y1));
    AddPoint(x3 + (x - x1), y3 + (y - y1));
    return Figure{u"FillTriangle", kTriangle};
  });
}

void Graphics::FillTriangle(float x1, float y1, float x2, float y2, float x3, float y3, int color) {
  const ColorScope colored(*this, color);
  FillTriangle(x1, y1, x2, y2, x3, y3);
}

}  // namespace velmo
