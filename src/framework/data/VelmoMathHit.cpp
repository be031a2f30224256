/*
 * Decides whether points, circles, rectangles and segments meet, and where lines cross. The public
 * overloads mostly unpack their arguments for a few helpers in the unnamed namespace, so a change
 * to a helper reaches several shapes at once. Vector3D arguments become PointF first, and points
 * found for them return through OnGround with y set to 0. Segments are tested in two ways:
 * Crossing computes a point and rejects parallel segments, while CheckHitLinePlane only answers
 * yes or no and accepts overlapping ones.
 */
#include "framework/base/Exception.h"
#include "framework/data/VelmoMath.h"

namespace velmo {
namespace {

template <class T>
bool StrictlyInside(T x, T y, T left, T top, T width, T height) {
  // With left 10 and width 5, the integers 11 to 14 are inside. A width or height of 0 holds
  // nothing.
  return left < x && x < left + width && top < y && y < top + height;
}

template <class T>
bool SpansTouch(T start1, T length1, T start2, T length2) {
  // Both ends count: 0 to 10 and 10 to 15 touch, as 10 >= 10 and 15 >= 0.
  return start1 + length1 >= start2 && start2 + length2 >= start1;
}

bool WithinDistance(const PointF& a, const PointF& b, float distance) {
  // Comparing squares avoids a root. It also makes a negative distance act like a positive one.
  return (b - a).Length2() <= distance * distance;
}

Vector3D OnGround(const PointF& p) { return {p.X, 0, p.Y}; }

// How far along `u` the segment from `start` enters the circle.
std::optional<float> EntryTime(const PointF& start, const PointF& u, const PointF& centre, float radius) {
  // A segment without length would make the divisor 2 * p zero.
  if (u.X == 0 && u.Y == 0) return std::nullopt;
  const PointF d = start - centre;
  // Points at distance `radius` from the centre satisfy p * t * t + q * t + s = 0, where t is the
  // fraction of `u` covered.
  const float p = u.Dot(u);
  const float q = 2 * u.Dot(d);
  const float s = d.Dot(d) - radius * radius;
  const float discriminant = q * q - 4 * p * s;
  if (discriminant < 0) return std::nullopt;
  // The smaller root is the way in. From (0, 0) along (10, 0) to a circle at (5, 0) of radius 2, p
  // is 100, q is -100 and s is 21, so t is (100 - 40) / 200 = 0.3. A start inside the circle makes
  // this root negative, and a segment that stops short makes it exceed 1.
  const float t = (-q - FastMath::Sqrt(discriminant)) / (2 * p);
  if (t < 0 || t > 1) return std::nullopt;
  return t;
}

// A segment that is parallel to the other axis gives its coordinate exactly.
template <class T>
float CrossingCoordinate(T a, T b, T c, T d, float s) {
  if (c == d) return static_cast<float>(c);
  if (a == b) return static_cast<float>(a);
  // `s` is the fraction along a-b, not c-d, so the way is measured from a.
  return static_cast<float>(a) + s * static_cast<float>(b - a);
}

template <class P>
std::optional<PointF> Crossing(const P& a, const P& b, const P& c, const P& d) {
  const P u = b - a;
  const P v = d - c;
  // Zero when the segments are parallel or one has no length; both fractions below divide by it.
  const auto den = static_cast<float>(u.Cross(v));
  if (den == 0) return std::nullopt;
  // Solves a + u * alongAb = c + v * alongCd; the cross product with `u` removes alongAb, and the
  // one with `v` removes alongCd. For (0, 0)-(4, 4) and (0, 4)-(4, 0) both fractions are 0.5, and
  // the crossing is (2, 2).
  const float alongCd = static_cast<float>((c - a).Cross(u)) / den;
  if (alongCd > 1 || alongCd < 0) return std::nullopt;
  const float alongAb = static_cast<float>((c - a).Cross(v)) / den;
  if (alongAb < 0 || alongAb > 1) return std::nullopt;
  return PointF(CrossingCoordinate(a.X, b.X, c.X, d.X, alongAb), CrossingCoordinate(a.Y, b.Y, c.Y, d.Y, alongAb));
}

template <class P>
bool ReportCrossing(const P& a, const P& b, const P& c, const P& d, std::span<typename P::Number> cross) {
  const std::optional<PointF> crossing = Crossing(a, b, c, d);
  // On a miss `cross` keeps what it held.
  if (!crossing) return false;
  if (cross.size() > 2) throw ArgumentException();
  // Converted to P first, so that integer callers receive integers. An empty span copies nothing,
  // which suits callers who only want the answer.
  std::copy_n(P(*crossing).Numbers().begin(), cross.size(), cross.begin());
  return true;
}

bool RangesApart(float a1, float a2, float b1, float b2) {
  // Only the a range is put in order. The b ends are each compared with it, so they may come
  // either way round.
  const float high = a1 >= a2 ? a1 : a2;
  const float low = a1 >= a2 ? a2 : a1;
  return (high < b1 && high < b2) || (low > b1 && low > b2);
}

// The bounding boxes touch.
bool CheckLineCrossRough(const PointF& a1, const PointF& a2, const PointF& b1, const PointF& b2) {
  // The side test cannot do without this: for (0, 0)-(1, 0) and (2, 0)-(3, 0), all on one line,
  // every side is 0 and only the boxes tell the segments apart.
  return !RangesApart(a1.X, a2.X, b1.X, b2.X) && !RangesApart(a1.Y, a2.Y, b1.Y, b2.Y);
}

bool BothOnOneSide(const PointF& line1, const PointF& line2, const PointF& p, const PointF& q) {
  const PointF d = line1 - line2;
  // Zero on the line, with opposite signs on its two sides.
  const auto side = [&](const PointF& point) { return d.Y * (line1.X - point.X) + d.X * (point.Y - line1.Y); };
  // A point on the line makes the product 0, so touching does not count as being on one side.
  return side(p) * side(q) > 0;
}

// Each segment straddles or touches the other's line.
bool CheckLineCrossLeftRight(const PointF& a1, const PointF& a2, const PointF& b1, const PointF& b2) {
  return !BothOnOneSide(a1, a2, b1, b2) && !BothOnOneSide(b1, b2, a1, a2);
}

template <class Corner>
bool ConvexContains(std::span<const Corner> corners, const PointF& point) {
  const auto sideOfEdge = [&](size_t i) {
    const PointF from = point - PointF(corners[i]);
    const PointF to = point - PointF(corners[(i + 1) % corners.size()]);
    // The sign tells on which side of the edge from corner i to the next the point lies; the
    // modulo closes the polygon.
    return from.Cross(to - from);
  };
  // Must come before the first sideOfEdge call, which would read a corner and take a remainder by
  // zero. No corners means no edge to be outside of.
  if (corners.empty()) return true;
  const float first = sideOfEdge(0);
  for (size_t i = 1; i < corners.size(); ++i) {
    const float side = sideOfEdge(i);
    // The first edge sets the expected sign, so corners may run either way round. In the square
    // (0, 0), (4, 0), (4, 4), (0, 4), the point (5, 1) gets opposite signs from the first two
    // edges and is outside. If `first` is 0, any other sign fails, which is why the first edge is
    // left out.
    if ((first >= 0 && side < 0) || (first <= 0 && side > 0)) return false;
  }
  return true;
}

}  // namespace

bool VelmoMath::CheckHitPointRect(int x, int y, int rcx, int rcy, int rcw, int rch) {
  return StrictlyInside(x, y, rcx, rcy, rcw, rch);
}

bool VelmoMath::CheckHitPointRect(float x, float y, float rcx, float rcy, float rcw, float rch) {
  return StrictlyInside(x, y, rcx, rcy, rcw, rch);
}

bool VelmoMath::CheckHitPointRect(const Point& p, const Rect& rc) {
  return StrictlyInside(p.X, p.Y, rc.X, rc.Y, rc.Width, rc.Height);
}

bool VelmoMath::CheckHitPointRect(const PointF& p, const RectF& rc) {
  return StrictlyInside(p.X, p.Y, rc.X, rc.Y, rc.Width, rc.Height);
}

bool VelmoMath::CheckHitPointCircle(const Vector3D& pos1, const Vector3D& pos2, float r) {
  return WithinDistance(PointF(pos1), PointF(pos2), r);
}

bool VelmoMath::CheckHitPointCircle(const PointF& p, const CircleF& circle) {
  return WithinDistance(p, circle.Position, circle.Radius);
}

bool VelmoMath::CheckHitPointBox(const Vector3D& point, const Vector3D& min, const Vector3D& max) {
  return CheckHitPointBox(PointF(point), PointF(min), PointF(max));
}

bool VelmoMath::CheckHitPointBox(const PointF& point, const PointF& min, const PointF& max) {
  // The height H counts here too. `min` and `max` are not put in order, so a swapped pair on any
  // axis contains nothing.
  return min.X <= point.X && point.X <= max.X && min.Y <= point.Y && point.Y <= max.Y && min.H <= point.H &&
         point.H <= max.H;
}

bool VelmoMath::CheckHitPointTriangle(const Vector3D& p, const Vector3D& v1, const Vector3D& v2, const Vector3D& v3) {
  return CheckHitPointTriangle(PointF(p), PointF(v1), PointF(v2), PointF(v3));
}

bool VelmoMath::CheckHitPointTriangle(const PointF& p, const PointF& v1, const PointF& v2, const PointF& v3) {
  const float ab = (v1 - p).Cross(v2 - p);
  const float bc = (v2 - p).Cross(v3 - p);
  const float ca = (v3 - p).Cross(v1 - p);
  // Inside, the point sees all three edges turn the same way. Accepting both signs allows either
  // corner order, and a zero, for a point on an edge's line, fits both.
  return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

bool VelmoMath::IsContainPoint(std::span<const Vector3D> v, float x, float z) { return ConvexContains(v, {x, z}); }

bool VelmoMath::IsContainPoint(std::span<const PointF> v, float x, float z) { return ConvexContains(v, {x, z}); }

bool VelmoMath::CheckHitCircle(const Vector3D& pos1, float rad1, const Vector3D& pos2, float rad2) {
  // Two circles touch when one centre lies within the summed radii of the other: radii 2 and 3
  // reach exactly 5 apart.
  return CheckHitPointCircle(pos1, pos2, rad1 + rad2);
}

bool VelmoMath::CheckHitCircle(const CircleF& c1, const CircleF& c2) {
  return WithinDistance(c1.Position, c2.Position, c1.Radius + c2.Radius);
}

bool VelmoMath::CheckHitRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
  // Rectangles are apart as soon as one axis separates them, so both must touch.
  return SpansTouch(x1, w1, x2, w2) && SpansTouch(y1, h1, y2, h2);
}

bool VelmoMath::CheckHitRect(float x1, float y1, float w1, float h1, float x2, float y2, float w2, float h2) {
  return SpansTouch(x1, w1, x2, w2) && SpansTouch(y1, h1, y2, h2);
}

bool VelmoMath::CheckHitRect(const Array<int>& rect1, const Array<int>& rect2) {
  return CheckHitRect(rect1[0], rect1[1], rect1[2], rect1[3], rect2[0], rect2[1], rect2[2], rect2[3]);
}

bool VelmoMath::CheckHitRect(const RectF& rect1, const RectF& rect2) {
  return CheckHitRect(rect1.X, rect1.Y, rect1.Width, rect1.Height, rect2.X, rect2.Y, rect2.Width, rect2.Height);
}

bool VelmoMath::CheckHitLineCircle(const Vector3D& pos1, const Vector3D& vec1, const Vector3D& pos2, float r,
                                   Vector3D* cross) {
  // `vec1` is the movement from `pos1`, not an end point; the overload below takes the end point
  // and subtracts.
  const std::optional<float> t = EntryTime(PointF(pos1), PointF(vec1), PointF(pos2), r);
  if (t && cross) *cross = OnGround(PointF(pos1) + PointF(vec1) * *t);
  return t.has_value();
}

Hit VelmoMath::CheckHitLineCircle(const PointF& p1, const PointF& p2, const CircleF& circle) {
  const std::optional<float> t = EntryTime(p1, p2 - p1, circle.Position, circle.Radius);
  return t ? Hit(p1 + (p2 - p1) * *t, *t) : Hit(false);
}

bool VelmoMath::CheckHitLine(int ax, int ay, int bx, int by, int cx, int cy, int dx, int dy, std::span<int> cross) {
  return ReportCrossing<Point>({ax, ay}, {bx, by}, {cx, cy}, {dx, dy}, cross);
}

bool VelmoMath::CheckHitLine(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy,
                             std::span<float> cross) {
  return ReportCrossing<PointF>({ax, ay}, {bx, by}, {cx, cy}, {dx, dy}, cross);
}

Hit VelmoMath::CheckHitLine(const PointF& a, const PointF& b, const PointF& c, const PointF& d) {
  const std::optional<PointF> crossing = Crossing(a, b, c, d);
  // Crossing fills in X and Y only, so the height is taken from `a`. The last argument is a fixed
  // 1, not the fraction along a-b.
  return crossing ? Hit(crossing->X, crossing->Y, a.H, 1) : Hit(false);
}

bool VelmoMath::CheckHitLineRect(const Vector3D& p1, const Vector3D& p2, float rcx, float rcy, float rcw, float rch) {
  return CheckHitLineRect(PointF(p1), PointF(p2), rcx, rcy, rcw, rch);
}

bool VelmoMath::CheckHitLineRect(const PointF& p1, const PointF& p2, float rcx, float rcy, float rcw, float rch) {
  const RectF rect(rcx, rcy, rcw, rch);
  // A segment wholly inside meets no edge, such as (2, 2)-(3, 3) in a 10 x 10 rectangle at the
  // origin, so the ends are tested first. An end on the border is left to the edge tests, which
  // count touching.
  if (CheckHitPointRect(p1, rect) || CheckHitPointRect(p2, rect)) return true;
  const PointF topLeft(rcx, rcy);
  const PointF topRight(rect.Right(), rcy);
  const PointF bottomLeft(rcx, rect.Bottom());
  const PointF bottomRight(rect.Right(), rect.Bottom());
  return CheckHitLinePlane(p1, p2, topLeft, topRight) || CheckHitLinePlane(p1, p2, bottomLeft, bottomRight) ||
         CheckHitLinePlane(p1, p2, topLeft, bottomLeft) || CheckHitLinePlane(p1, p2, topRight, bottomRight);
}

bool VelmoMath::CheckHitLinePlane(const Vector3D& a1, const Vector3D& a2, const Vector3D& b1, const Vector3D& b2) {
  return CheckHitLinePlane(PointF(a1), PointF(a2), PointF(b1), PointF(b2));
}

bool VelmoMath::CheckHitLinePlane(const PointF& a1, const PointF& a2, const PointF& b1, const PointF& b2) {
  // Both tests are needed: boxes can overlap although the segments miss each other.
  return CheckLineCrossRough(a1, a2, b1, b2) && CheckLineCrossLeftRight(a1, a2, b1, b2);
}

bool VelmoMath::CheckHitLinePlane(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y, float b2x,
                                  float b2y) {
  return CheckHitLinePlane(PointF(a1x, a1y), PointF(a2x, a2y), PointF(b1x, b1y), PointF(b2x, b2y));
}

std::optional<Vector3D> VelmoMath::GetCrossPlane(const Vector3D& a1, const Vector3D& a2, const Vector3D& p) {
  const Hit foot = GetCrossPlane(PointF(a1), PointF(a2), PointF(p));
  if (!foot) return std::nullopt;
  return OnGround(foot.CrossPoint());
}

Hit VelmoMath::GetCrossPlane(const PointF& a1, const PointF& a2, const PointF& p) {
  const PointF u = a2 - a1;
  // Coinciding points give no direction and would divide by zero; false becomes a Hit that reports
  // a miss.
  if (u.Length2() == 0) return false;
  // The fraction is not limited to 0 to 1, so the foot may lie beyond a1 or a2: for (0, 0), (4, 0)
  // and the point (6, 3) it is 24 / 16 = 1.5, giving (6, 0).
  return Hit(a1 + u * (u.Dot(p - a1) / u.Length2()), 1);
}

Vector3D VelmoMath::GetCrossLine(const Vector3D& v1, const Vector3D& v2, const Vector3D& v3, const Vector3D& v4) {
  return OnGround(GetCrossLine(PointF(v1), PointF(v2), PointF(v3), PointF(v4)));
}

Vector3D VelmoMath::GetCrossLine(float v1x, float v1y, float v2x, float v2y, float v3x, float v3y, float v4x,
                                 float v4y) {
  return OnGround(GetCrossLine(PointF(v1x, v1y), PointF(v2x, v2y), PointF(v3x, v3y), PointF(v4x, v4y)));
}

PointF VelmoMath::GetCrossLine(const PointF& v1, const PointF& v2, const PointF& v3, const PointF& v4) {
  // The line a*x + b*y + c = 0 through two points.
  const auto lineThrough = [](const PointF& p, const PointF& q) {
    const float a = q.Y - p.Y;
    const float b = p.X - q.X;
    // The last term is chosen so that p satisfies the equation.
    return std::array{a, b, -a * p.X - b * p.Y};
  };
  const auto [a1, b1, c1] = lineThrough(v1, v2);
  const auto [a2, b2, c2] = lineThrough(v3, v4);
  // Zero for parallel lines; the division then yields infinities or NaN instead of throwing.
  const float den = b1 * a2 - a1 * b2;
  // Cramer's rule. The lines through (0, 0), (4, 4) and through (0, 4), (4, 0) give (4, -4, 0) and
  // (-4, -4, 16), so den is 32 and the point is (64 / 32, 64 / 32) = (2, 2).
  return PointF((c1 * b2 - b1 * c2) / den, (a1 * c2 - c1 * a2) / den);
}

}  // namespace velmo
