#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "framework/base/List.h"
#include "framework/data/Circle.h"
#include "framework/data/Hit.h"
#include "framework/data/Rect.h"

namespace velmo {

class Transform;

/// Plane geometry: hit tests, crossings, angles and measures. Angles are in degrees. The forms on Vector3D work on the
/// ground plane (x, z). Degenerate input gives what the formulas give, infinities included.
class VelmoMath {
 public:
  VelmoMath() = delete;

  static constexpr float PI = 3.1415927f;

  // Point in shape

  /// Strictly inside, unlike Rect::Contains: every edge is outside.
  static bool CheckHitPointRect(int x, int y, int rcx, int rcy, int rcw, int rch);
  static bool CheckHitPointRect(float x, float y, float rcx, float rcy, float rcw, float rch);
  static bool CheckHitPointRect(const Point& p, const Rect& rc);
  static bool CheckHitPointRect(const PointF& p, const RectF& rc);
  /// For circles, boxes and triangles the boundary is inside.
  static bool CheckHitPointCircle(const Vector3D& pos1, const Vector3D& pos2, float r);
  static bool CheckHitPointCircle(const PointF& p, const CircleF& circle);
  static bool CheckHitPointBox(const Vector3D& point, const Vector3D& min, const Vector3D& max);
  static bool CheckHitPointBox(const PointF& point, const PointF& min, const PointF& max);
  static bool CheckHitPointTriangle(const Vector3D& p, const Vector3D& v1, const Vector3D& v2, const Vector3D& v3);
  static bool CheckHitPointTriangle(const PointF& p, const PointF& v1, const PointF& v2, const PointF& v3);
  /// In a convex polygon. Its edges are inside, except the first.
  static bool IsContainPoint(std::span<const Vector3D> v, float x, float z);
  static bool IsContainPoint(std::span<const PointF> v, float x, float z);

  // Shape and shape. Touching counts.

  static bool CheckHitCircle(const Vector3D& pos1, float rad1, const Vector3D& pos2, float rad2);
  static bool CheckHitCircle(const CircleF& c1, const CircleF& c2);
  static bool CheckHitRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2);
  static bool CheckHitRect(float x1, float y1, float w1, float h1, float x2, float y2, float w2, float h2);
  /// Each array is {x, y, w, h}.
  static bool CheckHitRect(const Array<int>& rect1, const Array<int>& rect2);
  static bool CheckHitRect(const RectF& rect1, const RectF& rect2);

  // Segments. Touching counts.

  /// Where the segment enters the circle; one that starts inside does not hit.
  static bool CheckHitLineCircle(const Vector3D& pos1, const Vector3D& vec1, const Vector3D& pos2, float r,
                                 Vector3D* cross = nullptr);
  static Hit CheckHitLineCircle(const PointF& p1, const PointF& p2, const CircleF& circle);
  /// Whether a-b crosses c-d; parallel segments never do. `cross` receives x and y, as far as it reaches.
  static bool CheckHitLine(int ax, int ay, int bx, int by, int cx, int cy, int dx, int dy, std::span<int> cross = {});
  static bool CheckHitLine(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy,
                           std::span<float> cross = {});
  static Hit CheckHitLine(const PointF& a, const PointF& b, const PointF& c, const PointF& d);
  static bool CheckHitLineRect(const Vector3D& p1, const Vector3D& p2, float rcx, float rcy, float rcw, float rch);
  static bool CheckHitLineRect(const PointF& p1, const PointF& p2, float rcx, float rcy, float rcw, float rch);
  /// Whether two segments meet, overlapping ones included.
  static bool CheckHitLinePlane(const Vector3D& a1, const Vector3D& a2, const Vector3D& b1, const Vector3D& b2);
  static bool CheckHitLinePlane(const PointF& a1, const PointF& a2, const PointF& b1, const PointF& b2);
  static bool CheckHitLinePlane(float a1x, float a1y, float a2x, float a2y, float b1x, float b1y, float b2x, float b2y);

  // Endless lines

  /// The foot of the perpendicular from p; none when a1 and a2 coincide.
  static std::optional<Vector3D> GetCrossPlane(const Vector3D& a1, const Vector3D& a2, const Vector3D& p);
  static Hit GetCrossPlane(const PointF& a1, const PointF& a2, const PointF& p);
  /// Where the line v1-v2 crosses the line v3-v4.
  static Vector3D GetCrossLine(const Vector3D& v1, const Vector3D& v2, const Vector3D& v3, const Vector3D& v4);
  static Vector3D GetCrossLine(float v1x, float v1y, float v2x, float v2y, float v3x, float v3y, float v4x, float v4y);
  static PointF GetCrossLine(const PointF& v1, const PointF& v2, const PointF& v3, const PointF& v4);
  /// 1 or -1 for the two sides of the line, 0 on it.
  static int GetLineSide(float px, float py, float x1, float y1, float x2, float y2);
  /// The cells of a straight line, both ends included. `isXInc` tells whether x is the stepping axis.
  static List<Point> GetLine(int x1, int y1, int x2, int y2, bool* isXInc = nullptr);

  // Angles and vectors

  /// The compass direction: 0 along +z, 90 along +x, below 360.
  static float VecToAngle(float x, float z);
  /// From v1 to v2, counter-clockwise when y points up.
  static float VecToAngle(float v1x, float v1y, float v2x, float v2y);
  /// The smaller difference, 0 to 180.
  static float GetDifferenceAngle(float angle1, float angle2);
  /// Of a->b and c->d; of a->b and a->c; of two vectors.
  template <class T>
  static constexpr T DotProduct(T ax, T ay, T bx, T by, T cx, T cy, T dx, T dy) {
    return (bx - ax) * (dx - cx) + (by - ay) * (dy - cy);
  }
  template <class T>
  static constexpr T DotProduct(T ax, T ay, T bx, T by, T cx, T cy) {
    return DotProduct(ax, ay, bx, by, ax, ay, cx, cy);
  }
  static constexpr float DotProduct(float v1x, float v1y, float v2x, float v2y) { return v1x * v2x + v1y * v2y; }
  static constexpr float GetDistanceSq(float x1, float y1, float x2, float y2) {
    return PointF(x2 - x1, y2 - y1).Length2();
  }
  static float GetDistance(float x1, float y1, float x2, float y2) { return PointF(x2 - x1, y2 - y1).Length(); }
  /// Throws for three points on one line.
  static Vector3D GetNormalVector(const Vector3D& p1, const Vector3D& p2, const Vector3D& p3);
  static std::array<float, 2> GetNormalVector2D(float x1, float y1, float x2, float y2);
  static PointF GetNormalVector2D(const PointF& v1, const PointF& v2);

  // Triangles. A circle is {centre x, centre y, radius}.

  static float GetTriangleArea(float ax, float ay, float bx, float by, float cx, float cy);
  static std::array<float, 3> GetInscribedCircle(float ax, float ay, float bx, float by, float cx, float cy);
  static std::array<float, 3> GetCircumscribedCircle(float ax, float ay, float bx, float by, float cx, float cy);
  /// Beyond a-b (side 0), b-c (1) or c-a (2). Any other side gives the inscribed circle.
  static std::array<float, 3> GetEscribedCircle(float ax, float ay, float bx, float by, float cx, float cy,
                                                int side = 0);

  /// Projects a point onto a square of 240 units: {x, y, depth}. The matrix is left translated by the point.
  static std::array<float, 3> TransPoint(float x, float y, float z, Transform& viewMatrix, int viewAngle);

  // Thrown objects

  /// The lower launch angle; NaN when the distance is out of reach.
  static float GetArrivalAngle(float speed, float gravity, float distance);
  static float GetArrivalDistance(float speed, float gravity, float angle);
  static float GetArrivalSpeed(float gravity, float angle, float distance);

  // Numbers

  /// 1 for an exponent below 1.
  static int Pow(int x, int y);
  /// An integer root that rounds one short of a square upwards: 15 gives 4.
  static int64_t Sqrt(int64_t c);
  static float Cbrt(float c);

  static void Sort(const Array<int>& list);
  /// Sorts the rows in place, ascending by their element `target`. Returns them, or with `upOrDown` false a reversed
  /// copy. Not stable.
  static Array<Array<int>> QSort(const Array<Array<int>>& data, int target, bool upOrDown);
};

}  // namespace velmo
