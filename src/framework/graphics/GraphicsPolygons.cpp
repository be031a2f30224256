/*
 * Draws indexed triangles, with or without a texture, and builds repeated images and image arcs
 * out of them. DrawPolygons() is the common path: it checks the indices, moves the origin to a
 * pivot, has PreparePolygon() fill points_, texCoords_ and colors_, and then emits the triangles
 * once per render pass. Those three members are shared by all polygon draws and hold only the
 * latest one. An arc is a fan around the image's centre, whose rim comes from casting rays at the
 * edges of the box.
 */
#include <algorithm>
#include <cmath>

#include "framework/base/Log.h"
#include "framework/base/Profiler.h"
#include "framework/data/Config.h"
#include "framework/data/FastMath.h"
#include "framework/data/VelmoMath.h"
#include "framework/graphics/GraphicsInternal.h"

namespace velmo {
namespace {

using Xy = Graphics::Point;

// Degrees; a smaller sweep draws nothing.
constexpr float kLeastSweep = 0.1f;
// Keeps rounding in the sum from making opaque colours count as slightly transparent.
constexpr float kOpaqueMeanAlpha = 0.999f;

// Takes the least x and the least y separately, so (0, 5) and (4, 1) give (0, 1), which is no
// vertex. The length must be a multiple of three.
Xy SmallestCorner(std::span<const float> verticies) {
  if (verticies.empty()) return {};
  Xy corner{verticies[0], verticies[1]};
  for (size_t i = 0; i < verticies.size(); i += 3) {
    corner = {std::min(corner[0], verticies[i]), std::min(corner[1], verticies[i + 1])};
  }
  return corner;
}

float MeanAlpha(std::span<const Color> colors) {
  float sum = 0;
  for (const Color& color : colors) sum += color.a;
  const float mean = sum / static_cast<float>(colors.size());
  return mean >= kOpaqueMeanAlpha ? 1 : mean;
}

// A point on the rim of an image arc.
struct ArcPoint {
  // x and y lie on the drawn box, u and v at the matching place in the image, in pixels.
  float x, y;
  float u, v;
  float angle = 0;  // From the arc's start.
};

Xy Centre(const RectangleF& box) { return {(box.left + box.right) / 2, (box.top + box.bottom) / 2}; }

// Where the line from `from` along `direction` meets the side or, failing `sideways`, the top or bottom that it faces.
Xy CrossEdge(const RectangleF& box, const Xy& from, const Xy& direction, bool sideways) {
  // y grows downwards, so a negative direction faces the left or the top.
  const float x = direction[0] < 0 ? box.left : box.right;
  const float y = direction[1] < 0 ? box.top : box.bottom;
  const RectangleF edge = sideways ? RectangleF{x, box.top, x, box.bottom} : RectangleF{box.left, y, box.right, y};
  const PointF cross =
      VelmoMath::GetCrossLine(PointF(from[0], from[1]), PointF(from[0] + direction[0], from[1] + direction[1]),
                              PointF(edge.left, edge.top), PointF(edge.right, edge.bottom));
  return {cross.X, cross.Y};
}

// The sine is negated because y grows downwards, so 90 degrees points up. The sides are tried
// first: in a box 100 wide and 50 high, a ray at 45 degrees meets the right side 50 above the
// centre, outside the box, and so ends on the top edge, 25 to the right. The half-pixel margin
// keeps rays through a corner from missing both edges by rounding.
std::optional<ArcPoint> CastRay(const RectangleF& quad, const RectangleF& source, float angle) {
  const Xy direction{FastMath::Cos(angle), -FastMath::Sin(angle)};
  const Xy sourceCentre{Centre(source)[0] - 0.01f, Centre(source)[1] - 0.01f};
  for (const bool sideways : {true, false}) {
    // Such a ray runs parallel to the edge and never meets it.
    if (direction[sideways ? 0 : 1] == 0) continue;
    const auto [x, y] = CrossEdge(quad, Centre(quad), direction, sideways);
    if (!VelmoMath::CheckHitPointRect(x, y, quad.left - 0.5f, quad.top - 0.5f, quad.Width() + 1, quad.Height() + 1)) {
      continue;
    }
    const auto [u, v] = CrossEdge(source, sourceCentre, direction, sideways);
    return ArcPoint{x, y, u, v};
  }
  return std::nullopt;
}

// The start point, the corners that the sweep passes, and the end point; empty when a ray finds no edge.
std::vector<ArcPoint> ArcRim(const RectangleF& quad, const RectangleF& source, float start, float sweep) {
  const std::optional<ArcPoint> first = CastRay(quad, source, start);
  const std::optional<ArcPoint> last = CastRay(quad, source, start + sweep);
  if (!first || !last) return {};

  const Xy centre = Centre(quad);
  const auto bearing = [&](const ArcPoint& p) { return VelmoMath::VecToAngle(p.x - centre[0], p.y - centre[1]); };
  const float end = bearing(*last) - bearing(*first);
  std::vector<ArcPoint> rim{*first};
  for (ArcPoint corner : {ArcPoint{quad.left, quad.top, source.left, source.top},
                          ArcPoint{quad.right, quad.top, source.right, source.top},
                          ArcPoint{quad.right, quad.bottom, source.right, source.bottom},
                          ArcPoint{quad.left, quad.bottom, source.left, source.bottom}}) {
    const float angle = bearing(corner) - bearing(*first);
    // end is negative when the sweep passes the point where bearings wrap. From 300 to 60 it is
    // -240: a corner at 45 has -255 and is kept, with 105 as its sorting angle, while one at 135
    // has -165 and is left out.
    const bool outside = end > 0 ? angle < 0 || angle > end : angle < 0 && angle > end;
    corner.angle = angle < 0 ? angle + 360 : angle;
    if (!outside) rim.push_back(corner);
  }
  // The start point has angle 0 and stands first, and the stable sort keeps it there. The end
  // point is added afterwards because its own angle is never set.
  std::ranges::stable_sort(rim, {}, &ArcPoint::angle);
  rim.push_back(*last);
  return rim;
}

}  // namespace

// Changes the caller's verticies in place when the origin moves to the pivot. An incomplete vertex
// at the end is dropped, and an index beyond the rest is rejected before anything is drawn.
void Graphics::DrawPolygons(Borrowed<Image> image, std::span<float> verticies, std::span<const float> texCoords,
                            std::span<const int> colors, std::span<const int> indicies, std::optional<Point> pivot) {
  const auto sample = Profiler::BeginSample(u"DrawPolygons");
  verticies = verticies.first(verticies.size() / 3 * 3);
  for (const int index : indicies) CheckIndex(index, static_cast<int>(verticies.size() / 3));

  if (!pivot) {
    const Point corner = SmallestCorner(verticies);
    // Half of imageExpand_ leads back to the corner of a shape that was grown by that much on each
    // side, as in DrawImageArc().
    pivot = {corner[0] + imageExpand_ / 2, corner[1] + imageExpand_ / 2};
  }
  Point moved = *pivot;
  // Has to come before PreparePolygon(), which maps through the changed matrix. It sets moved to
  // zero if it takes over the position, so with a pivot of (30, 40) the vertex (50, 40) becomes
  // (20, 0); otherwise the shift below is zero.
  const RenderMatrixScope placed(*this, moved[0], moved[1]);
  for (size_t i = 0; i < verticies.size(); i += 3) {
    verticies[i] += moved[0] - (*pivot)[0];
    verticies[i + 1] += moved[1] - (*pivot)[1];
  }

  if (image) image->CheckUse();
  Image* const texture = image ? &TextureImageOf(*image) : nullptr;
  const bool textured = image && !texCoords.empty();
  const ImageQueueScope queued(*this, textured ? image.Get() : nullptr);
  UpdateGLClip();
  PreparePolygon(image.Get(), texture, verticies, textured ? texCoords : std::span<const float>(), colors);

  for (RenderPass& pass : GetRenderPass(texture, colors_)) {
    const std::span<const Color> shaded = image ? pass.Begin() : pass.BeginShape();
    // Ends the pass even if emitting throws.
    const ScopeGuard endPass([&] { pass.End(); });
    EmitTriangles(MaterialFor(pass, texture, MeanAlpha(shaded), shaded), shaded, indicies, false);
    if (Log::IsLoggingDrawCall && IsRenderGUIMode()) Log::AddLogDrawCall(image.Get(), 1);
  }

  if (textured) {
    CountPolygon(*image, *texture->GetImage(), indicies);
  } else if (Config::COUNT_ENABLE) {
    ++Config::drawShapeCount_;
  }
}

// Fills points_, texCoords_ and colors_.
void Graphics::PreparePolygon(Image* image, Image* texture, std::span<const float> verticies,
                              std::span<const float> texCoords, std::span<const int> colors) {
  const int count = static_cast<int>(verticies.size() / 3);
  points_.clear();
  for (size_t i = 0; i < verticies.size(); i += 3)
    points_.push_back({verticies[i], verticies[i + 1], verticies[i + 2]});
  GetTransPointGL(points_);

  colors_.assign(count, image ? Color::White() : ArgbToColor(color_));
  if (!colors.empty()) {
    // Surplus colours are ignored, but fewer than one per vertex are rejected.
    CheckRange(0, count, static_cast<int>(colors.size()));
    std::ranges::transform(colors.first(count), colors_.begin(), ArgbToColor);
  }

  // Cleared before the early returns, so that an untextured draw does not keep the coordinates of
  // the previous one.
  texCoords_.clear();
  if (!image) return;
  const Texture& pixels = Require(texture->GetImage());
  if (texCoords.empty()) return;
  CheckRange(0, 2 * count, static_cast<int>(texCoords.size()));
  const int offsetX = image->IsInAtlas() ? image->atlasRegion_->X : 0;
  const int offsetY = image->IsInAtlas() ? image->atlasRegion_->Y : 0;
  // Pixel positions become fractions of the texture, with v counted from the bottom. For an atlas
  // region at (100, 50) in a 200 by 200 texture, (20, 10) becomes 120 / 200 = 0.6 and (200 - 60) /
  // 200 = 0.7.
  for (int i = 0; i < count; ++i) {
    texCoords_.push_back({(texCoords[2 * i] + offsetX) / pixels.Width(),
                          (pixels.Height() - (texCoords[2 * i + 1] + offsetY)) / pixels.Height()});
  }
}

// Needs the texCoords_ of the current draw. With counting off the area stays 0, but
// CountImageDraw() still runs for its effect on the image's expiry.
void Graphics::CountPolygon(Image& image, const Texture& texture, std::span<const int> indicies) const {
  int area = 0;
  for (size_t i = 0; Config::COUNT_ENABLE && i + 2 < indicies.size(); i += 3) {
    const auto u = [&](size_t corner) { return texCoords_[indicies[i + corner]][0] * texture.Width(); };
    const auto v = [&](size_t corner) { return texCoords_[indicies[i + corner]][1] * texture.Height(); };
    area += ToInt(VelmoMath::GetTriangleArea(u(0), v(0), u(1), v(1), u(2), v(2)));
  }
  CountImageDraw(image, area);
}

void Graphics::DrawImageRepeat(Borrowed<Image> image, float /*x*/, float /*y*/, int sx, int sy, int width, int height) {
  if (!CheckDrawable(image)) return;
  image->CheckUse();
  // Lets coordinates run past the edge: a texture 32 pixels wide drawn at width 100 from sx = 0
  // repeats 3.125 times.
  image->SetWrapMode(true);
  const float w = width, h = height, u = sx, v = sy;
  // Not constant, since DrawPolygons() may move the vertices.
  float verticies[] = {0, 0, 0, w, 0, 0, w, h, 0, 0, h, 0};
  const float texCoords[] = {u, v, u + w, v, u + w, v + h, u, v + h};
  static constexpr int kIndicies[] = {0, 1, 2, 0, 2, 3};
  DrawPolygons(image, verticies, texCoords, {}, kIndicies);
}

void Graphics::DrawImageArc(Borrowed<Image> image, float x, float y, float startAngle, float arcAngle) {
  if (!CheckDrawable(image)) return;
  image->CheckUse();
  DrawImageArc(image, x, y, 0, 0, image->width_, image->height_, startAngle, arcAngle);
}

void Graphics::DrawImageArc(Borrowed<Image> image, float x, float y, int sx, int sy, int width, int height,
                            float startAngle, float arcAngle) {
  if (!CheckDrawable(image)) return;
  image->CheckUse();
  const float sweep = std::min(std::abs(arcAngle), 360.0f);
  if (sweep < kLeastSweep) return;
  // A negative arc is drawn forwards from its other end: start 30 with arc -90 becomes start 300
  // with sweep 90.
  float start = std::fmod(arcAngle < 0 ? startAngle + arcAngle : startAngle, 360.0f);
  if (start < 0) start += 360;

  const float grow = imageExpand_ / 2;
  const float u = sx, v = sy;
  const RectangleF quad{x - grow, y - grow, x + width + grow, y + height + grow};
  const RectangleF source{u, v, u + width, v + height};
  // A full turn ends where it starts, which leaves no corner outside.
  const std::vector<ArcPoint> rim = ArcRim(quad, source, start, std::fmod(sweep, 360.0f));
  if (rim.empty()) return;

  std::vector<float> verticies{Centre(quad)[0], Centre(quad)[1], 0};
  std::vector<float> texCoords{Centre(source)[0], Centre(source)[1]};
  std::vector<int> indicies;
  // Vertex 0 is the centre, so i is also the index of the current rim point. From the second point
  // on, each closes a triangle with the one before it.
  for (int i = 0; const ArcPoint& point : rim) {
    verticies.insert(verticies.end(), {point.x, point.y, 0});
    texCoords.insert(texCoords.end(), {point.u, point.v});
    if (++i >= 2) indicies.insert(indicies.end(), {0, i - 1, i});
  }
  // The pivot is given because the smallest corner of a partial arc depends on its angles.
  DrawPolygons(image, verticies, texCoords, {}, indicies, Point{x, y});
}

}  // namespace velmo
