/*
 * Computes line cells, angles, triangle circles, throwing arcs, roots and sorts for VelmoMath,
 * keeping no state between calls. The circle methods build a Triangle and weight its corners by
 * its sides, while QSort works through QuickSort, Pivot and Partition. Some methods change what
 * they are handed: the sorts reorder the caller's array, and TransPoint moves the caller's matrix.
 */
#include "framework/data/Transform.h"
#include "framework/data/VelmoMath.h"

namespace velmo {
namespace {

using Rows = Array<Array<int>>;

// A vector whose squared length is within 0.0001 of 1 comes back unchanged, so the result can be
// slightly off unit length. A zero vector has no direction and turns into NaN.
PointF AsUnitVector(const PointF& v) {
  const float length2 = v.Length2();
  return length2 > 0.9999f && length2 < 1.0001f ? v : v / FastMath::Sqrt(length2);
}

struct Triangle {
  PointF a, b, c;

  float DoubleArea() const { return FastMath::Abs((b - a).Cross(c - a)); }
  // The lengths of the sides opposite a, b and c.
  std::array<float, 3> Sides() const { return {(b - c).Length(), (c - a).Length(), (a - b).Length()}; }
  PointF Weighted(float wa, float wb, float wc) const { return a * wa + b * wb + c * wc; }
};

// The index of the greater of the first two different keys, or -1 when all are equal.
int Pivot(const Rows& a, int i, int j, int target) {
  for (int k = i + 1; k <= j; ++k) {
    // Taking the greater key ensures that some key lies below it, so Partition leaves neither side
    // empty. For 3, 3, 1 the pivot is 3 and the split falls after the 1.
    if (a[k][target] != a[i][target]) return a[i][target] < a[k][target] ? k : i;
  }
  return -1;
}

// Moves the keys below x to the front, and answers where the others start.
int Partition(const Rows& a, int i, int j, int x, int target) {
  int left = i;
  int right = j;
  while (left <= right) {
    while (left <= j && a[left][target] < x) ++left;
    while (right >= i && a[right][target] >= x) --right;
    if (left > right) break;
    std::swap(a[left++], a[right--]);
  }
  return left;
}

void QuickSort(const Rows& a, int i, int j, int target) {
  // Recursion sorts the left part and the next turn sorts the right. An empty range, 0 to -1, also
  // enters the loop and leaves through Pivot's -1.
  while (i != j) {
    const int pivot = Pivot(a, i, j, target);
    if (pivot == -1) return;
    const int split = Partition(a, i, j, a[pivot][target], target);
    QuickSort(a, i, split - 1, target);
    i = split;
  }
}

// The least a >= 1 with a * a >= n, kept low enough for its square to fit.
int64_t RootRoundedUp(int64_t n) {
  constexpr int64_t kLargestRoot = 3037000499;
  if (n < 1) return 1;
  // The floating-point root may be rounded, so the walk starts one below it: for 10 it starts at 2
  // and stops at 4.
  int64_t a = std::clamp<int64_t>(ToLong(std::sqrt(static_cast<double>(n))) - 1, 1, kLargestRoot);
  while (a < kLargestRoot && a * a < n) ++a;
  return a;
}

}  // namespace

int VelmoMath::GetLineSide(float px, float py, float x1, float y1, float x2, float y2) {
  // A cross product whose sign gives the side: for the line (0,0) to (1,0), the point (0,1) gives
  // 1. Swapping the line's ends flips the sign, and a point on the line gives 0.
  const float side = (py - y1) * x2 + (y1 - y2) * px + (y2 - py) * x1;
  return (side > 0) - (side < 0);
}

List<Point> VelmoMath::GetLine(int x1, int y1, int x2, int y2, bool* isXInc) {
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  const Point stepX(x2 < x1 ? -1 : 1, 0);
  const Point stepY(0, y2 < y1 ? -1 : 1);
  const bool alongX = dx >= dy;
  if (isXInc) *isXInc = alongX;

  const int major = alongX ? dx : dy;
  const int minor = alongX ? dy : dx;
  List<Point> cells;
  Point cell(x1, y1);
  // Once error reaches 0 the shorter axis steps too. From (0,0) to (4,2) the cells are (0,0),
  // (1,1), (2,1), (3,2), (4,2): both ends are included, and equal ends give one cell.
  int error = 2 * minor - major;
  for (int step = 0; step <= major; ++step) {
    cells.Add(cell);
    cell += alongX ? stepX : stepY;
    if (error >= 0) {
      cell += alongX ? stepY : stepX;
      error -= 2 * major;
    }
    error += 2 * minor;
  }
  return cells;
}

float VelmoMath::VecToAngle(float x, float z) {
  if (x == 0 && z == 0) return 0;
  if (x == 0 && z < 0) return 180;
  const float angle = FastMath::Atan2(z, x);
  return x < 0 ? std::fmod(angle + 180, 360.0f) : angle;
}

float VelmoMath::VecToAngle(float v1x, float v1y, float v2x, float v2y) {
  const PointF from = AsUnitVector({v1x, v1y});
  const PointF to = AsUnitVector({v2x, v2y});
  const float cosine = from.Dot(to);
  if (std::isnan(cosine)) return kNaN;
  // AsUnitVector lets lengths just over 1 through, so the cosine can pass 1, where the arc cosine
  // is undefined; hence the clamp.
  const float angle = FastMath::Acos(std::clamp(cosine, -1.0f, 1.0f));
  // The arc cosine cannot tell the two turning directions apart, so the cross product's sign picks
  // between angle and 360 - angle.
  return to.Cross(from) > 0 ? 360 - angle : angle;
}

float VelmoMath::GetDifferenceAngle(float angle1, float angle2) {
  const float difference = FastMath::Abs(angle2 - angle1);
  // Goes the short way round, for angles within one turn: from 350 to 10 the plain difference is
  // 340, but 350 becomes -10 and the answer is 20.
  if (difference > 180) return FastMath::Abs(angle2 - (angle2 < angle1 ? angle1 - 360 : angle1 + 360));
  return difference;
}

Vector3D VelmoMath::GetNormalVector(const Vector3D& p1, const Vector3D& p2, const Vector3D& p3) {
  Vector3D normal;
  normal.Cross(p2 - p1, p3 - p1);
  normal.Normalize();
  return normal;
}

std::array<float, 2> VelmoMath::GetNormalVector2D(float x1, float y1, float x2, float y2) {
  const PointF normal = GetNormalVector2D(PointF(x1, y1), PointF(x2, y2));
  return {normal.X, normal.Y};
}

PointF VelmoMath::GetNormalVector2D(const PointF& v1, const PointF& v2) {
  const PointF d = v2 - v1;
  return PointF(d.Y, -d.X).Normalize();
}

float VelmoMath::GetTriangleArea(float ax, float ay, float bx, float by, float cx, float cy) {
  return Triangle{{ax, ay}, {bx, by}, {cx, cy}}.DoubleArea() * 0.5f;
}

std::array<float, 3> VelmoMath::GetInscribedCircle(float ax, float ay, float bx, float by, float cx, float cy) {
  constexpr int kNoSide = -1;
  // A side that matches none of the cases negates no length, which leaves the inscribed circle.
  return GetEscribedCircle(ax, ay, bx, by, cx, cy, kNoSide);
}

std::array<float, 3> VelmoMath::GetEscribedCircle(float ax, float ay, float bx, float by, float cx, float cy,
                                                  int side) {
  const Triangle triangle{{ax, ay}, {bx, by}, {cx, cy}};
  auto [la, lb, lc] = triangle.Sides();
  // Negating one side's length moves the centre outside the triangle, beyond that side. For (0,0),
  // (4,0), (0,3) the lengths are 5, 3, 4: unsigned they give centre (1,1) and radius 1, and side 1
  // gives centre (6,6) and radius 6.
  if (side == 0) lc = -lc;
  if (side == 1) la = -la;
  if (side == 2) lb = -lb;
  const float perimeter = la + lb + lc;
  const PointF centre = triangle.Weighted(la, lb, lc) / perimeter;
  return {centre.X, centre.Y, triangle.DoubleArea() / perimeter};
}

std::array<float, 3> VelmoMath::GetCircumscribedCircle(float ax, float ay, float bx, float by, float cx, float cy) {
  const Triangle triangle{{ax, ay}, {bx, by}, {cx, cy}};
  const auto [la, lb, lc] = triangle.Sides();
  const auto weight = [](float own, float next, float last) {
    return own * own * (next * next + last * last - own * own);
  };
  const float area = triangle.DoubleArea() * 0.5f;
  // The three weights add up to 16 * area * area, so this divides by their sum. For sides 5, 3, 4
  // they are 0, 288 and 288, and 16 * 36 is 576.
  const PointF centre =
      triangle.Weighted(weight(la, lb, lc), weight(lb, lc, la), weight(lc, la, lb)) / (16 * area * area);
  return {centre.X, centre.Y, la * lb * lc / (4 * area)};
}

std::array<float, 3> VelmoMath::TransPoint(float x, float y, float z, Transform& viewMatrix, int viewAngle) {
  constexpr float kHalfScreen = 120;
  const float focalLength = 1 / FastMath::Tan(static_cast<float>(viewAngle / 2)) * kHalfScreen;
  // The translation stays in the caller's matrix after the call. The point itself is then the
  // transformed origin.
  viewMatrix.Translate(x, y, z);
  Vector3D p;
  viewMatrix.TransVector(Vector3D(), p);
  return {p.x_ * focalLength / p.z_ + kHalfScreen, p.y_ * focalLength / p.z_ + kHalfScreen, p.z_};
}

float VelmoMath::GetArrivalAngle(float speed, float gravity, float distance) {
  const float sineOfDouble = gravity * distance / (speed * speed);
  // Distance grows with the sine of twice the angle, and a sine above 1 means the target is out of
  // reach at this speed. Of the two angles that can reach it, this gives the flatter.
  return sineOfDouble > 1 ? kNaN : FastMath::Asin(sineOfDouble) * 0.5f;
}

float VelmoMath::GetArrivalDistance(float speed, float gravity, float angle) {
  return FastMath::Cos(angle) * speed * (FastMath::Sin(angle) * speed) * 2 / gravity;
}

float VelmoMath::GetArrivalSpeed(float gravity, float angle, float distance) {
  return FastMath::Sqrt(distance / (FastMath::Sin(angle * 2) / gravity));
}

int VelmoMath::Pow(int x, int y) {
  int product = 1;
  for (int i = 0; i < y; ++i) product *= x;
  return product;
}

int64_t VelmoMath::Sqrt(int64_t c) {
  constexpr int kNewtonSteps = 10;
  if (c == 0) return 0;
  int64_t a = RootRoundedUp(c);
  // The number of steps affects the result. When c is one below a square, the steps alternate: 8
  // goes 3, 2, 3, 2, and an even count ends on 3, whereas 7 settles on 2.
  for (int step = 0; step < kNewtonSteps; ++step) a = (a + DivideOrZero(c, a)) / 2;
  return a;
}

float VelmoMath::Cbrt(float c) {
  constexpr double kTolerance = 1e-11;
  // Huge roots end up alternating between two doubles that lie further apart than the tolerance.
  constexpr int kMaxSteps = 1000;
  double a = 1;
  for (int step = 0; step < kMaxSteps; ++step) {
    const double previous = std::exchange(a, (a + a + c / (a * a)) / 3);
    // Written as a negation so that a NaN difference, which compares false, also ends the loop.
    if (!(std::abs(a - previous) > kTolerance)) break;
  }
  // For -2 the first step lands on zero, from where there is no way on. The positive root is always reached.
  if (c < 0 && !std::isfinite(a)) return -Cbrt(-c);
  return static_cast<float>(a);
}

void VelmoMath::Sort(const Array<int>& list) {
  const int count = list.Length();
  for (int i = 0; i < count - 1; ++i) {
    for (int j = count - 1; j > i; --j) {
      // Each pass carries the least remaining value down to index i, so everything before i is
      // already in its final place.
      if (list[j - 1] > list[j]) std::swap(list[j - 1], list[j]);
    }
  }
}

Rows VelmoMath::QSort(const Rows& data, int target, bool upOrDown) {
  // This sorts the caller's rows in place, whichever order is asked for. A descending result is a
  // reversed clone, so data itself stays ascending.
  QuickSort(data, 0, data.Length() - 1, target);
  if (upOrDown) return data;
  const Rows reversed = data.Clone();
  std::ranges::reverse(reversed);
  return reversed;
}

}  // namespace velmo
