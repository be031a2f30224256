/*
 * Checks the geometry and search code on figures small enough to work out by hand: hit tests,
 * angles, circles of a triangle, transforms, curves, path search and the grid map of objects.
 * Results that come out exact are compared exactly, others through IsNear or a float comparison.
 * Several cases lie right on a border, because the functions differ in which edges they count.
 */
#include <gmock/gmock.h>

#include "framework/base/VelmoException.h"
#include "framework/data/BspMap.h"
#include "framework/data/Dir.h"
#include "framework/data/Graph.h"
#include "framework/data/PassFinder.h"
#include "framework/data/Transform.h"
#include "framework/data/VelmoMath.h"

namespace velmo {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

auto IsNear(std::array<float, 3> expected) { return Pointwise(FloatNear(1e-4f), expected); }

// TransVector writes its result back into its arguments, so the by-value parameters serve as the
// working copy.
std::array<float, 3> Apply(const Transform& transform, float x, float y, float z) {
  transform.TransVector(x, y, z);
  return {x, y, z};
}

TEST(VelmoMath, EachHitTestHasItsOwnBoundaryRule) {
  // A point on the left edge is outside, whereas two rectangles that merely touch at x = 10 do
  // hit.
  EXPECT_FALSE(VelmoMath::CheckHitPointRect(0, 5, 0, 0, 10, 10));
  EXPECT_TRUE(VelmoMath::CheckHitPointRect(1, 5, 0, 0, 10, 10));
  EXPECT_TRUE(VelmoMath::CheckHitRect(0, 0, 10, 10, 10, 0, 5, 5));
  EXPECT_FALSE(VelmoMath::CheckHitRect(0, 0, 10, 10, 11, 0, 5, 5));
  // Height is ignored: 3 and 4 give a distance of exactly 5, and a point on the rim counts.
  EXPECT_TRUE(VelmoMath::CheckHitPointCircle(Vector3D(3, 99, 4), Vector3D(), 5));
  EXPECT_TRUE(VelmoMath::CheckHitPointTriangle(PointF(1, 0), {0, 0}, {2, 0}, {0, 2}));
  EXPECT_FALSE(VelmoMath::CheckHitPointTriangle(PointF(2, 2), {0, 0}, {2, 0}, {0, 2}));
  const PointF square[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  EXPECT_TRUE(VelmoMath::IsContainPoint(square, 2, 4));
  EXPECT_FALSE(VelmoMath::IsContainPoint(square, 2, 0));
  EXPECT_FALSE(VelmoMath::IsContainPoint(square, 5, 2));
}

TEST(VelmoMath, SegmentsCross) {
  int cross[2];
  EXPECT_TRUE(VelmoMath::CheckHitLine(0, 0, 5, 5, 0, 5, 5, 0, cross));
  EXPECT_THAT(cross, ElementsAre(2, 2));
  // Meeting at an end point counts. The z of 7 is that of the first point and is not interpolated,
  // which would give 0 here.
  EXPECT_EQ(VelmoMath::CheckHitLine({0, 0, 7}, {10, 0}, {10, 0}, {10, 5}).CrossPoint(), PointF(10, 0, 7));
  EXPECT_FALSE(VelmoMath::CheckHitLine({0, 0}, {10, 0}, {5, 0}, {15, 0}));
  EXPECT_TRUE(VelmoMath::CheckHitLinePlane(0, 0, 10, 0, 5, 0, 15, 0));
  EXPECT_FALSE(VelmoMath::CheckHitLinePlane(0, 0, 10, 0, 11, 0, 15, 0));
  EXPECT_TRUE(VelmoMath::CheckHitLineRect(PointF(-5, 5), PointF(15, 5), 0, 0, 10, 10));
  // The bounding boxes overlap, but the line passes outside the corner at 0, 0, so comparing boxes
  // is not enough.
  EXPECT_FALSE(VelmoMath::CheckHitLineRect(PointF(-5, 2), PointF(2, -5), 0, 0, 10, 10));

  const CircleF circle(0, 0, 0, 5);
  // The line covers 20 in x and meets the rim after 5, hence the time 0.25 and a z of 0.25 * 4 =
  // 1.
  const Hit entry = VelmoMath::CheckHitLineCircle({-10, 0, 0}, {10, 0, 4}, circle);
  EXPECT_EQ(entry.CrossPoint(), PointF(-5, 0, 1));
  EXPECT_EQ(entry.DeltaTime(), 0.25f);
  EXPECT_FALSE(VelmoMath::CheckHitLineCircle({0, 0}, {10, 0}, circle));
  EXPECT_EQ(VelmoMath::GetCrossPlane(Vector3D(), Vector3D(10, 5, 0), Vector3D(3, 0, 7)), Vector3D(3, 0, 0));
  EXPECT_EQ(VelmoMath::GetCrossLine(0, 0, 1, 2, 3, 0, 3, 1), Vector3D(3, 0, 6));
}

TEST(VelmoMath, AnglesAndTriangleCircles) {
  // Angles run from +z towards +x and stay below 360. With x = -0.0 an arctangent gives -180,
  // which must still come out as 180.
  const float kCompass[][3] = {{0, 1, 0}, {1, 0, 90}, {-0.0f, -1, 180}, {-1, 0, 270}, {-1, -1, 225}, {0, 0, 0}};
  for (const auto& [x, z, angle] : kCompass) EXPECT_FLOAT_EQ(VelmoMath::VecToAngle(x, z), angle);
  EXPECT_FLOAT_EQ(VelmoMath::VecToAngle(2, 0, 0, 3), 90);
  EXPECT_FLOAT_EQ(VelmoMath::VecToAngle(1, 0, 0, -1), 270);
  EXPECT_EQ(VelmoMath::GetDifferenceAngle(350, 10), 20);
  EXPECT_THAT(VelmoMath::GetInscribedCircle(0, 0, 4, 0, 0, 3), IsNear({1, 1, 1}));
  EXPECT_THAT(VelmoMath::GetCircumscribedCircle(0, 0, 4, 0, 0, 3), IsNear({2, 1.5f, 2.5f}));
  EXPECT_THAT(VelmoMath::GetEscribedCircle(0, 0, 4, 0, 0, 3), IsNear({3, -3, 3}));
  EXPECT_TRUE(std::isnan(VelmoMath::GetArrivalAngle(10, 9.8f, 20)));
  EXPECT_THROW(FastMath::Asin(1.5f), ArithmeticException);
}

TEST(VelmoMath, RootsLinesAndSorting) {
  // Small values round to the nearest root, so 15 gives 4. For INT64_MAX the root is rounded down,
  // because the square of 3037000500 no longer fits.
  const int64_t kRoots[][2] = {{0, 0}, {3, 2}, {15, 4}, {16, 4}, {17, 4}, {99, 10}, {INT64_MAX, 3037000499}};
  for (const auto& [n, root] : kRoots) EXPECT_EQ(VelmoMath::Sqrt(n), root) << n;
  for (const float n : {27.0f, -8.0f, -2.0f, 3e38f}) EXPECT_FLOAT_EQ(VelmoMath::Cbrt(n), std::cbrt(n));
  EXPECT_EQ(VelmoMath::GetLine(0, 0, 4, 2), (List<Point>{{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}));
  EXPECT_EQ(VelmoMath::GetLine(0, 0, 1, -3), (List<Point>{{0, 0}, {0, -1}, {1, -2}, {1, -3}}));

  const Array<Array<int>> rows = {{0, 3}, {1, 1}, {2, 2}, {3, 1}};
  // The argument itself ends up sorted by column 1, smallest first. The returned array still has
  // the 0 of the old first row at its head, so the sorted order must be read from the argument.
  EXPECT_EQ(VelmoMath::QSort(rows, 1, false)[0][0], 0);
  EXPECT_THAT((std::array{rows[0][1], rows[1][1], rows[2][1], rows[3][1]}), ElementsAre(1, 1, 2, 3));
}

TEST(Transform, AppliesTheLastOperationFirst) {
  Transform t;
  t.Translate(1, 2, 3);
  t.Scale(2, 2, 2);
  t.Rotate(0, 0, 2, 90);
  // Rotation takes 1, 0, 1 to 0, 1, 1, scaling makes it 0, 2, 2 and the translation gives 1, 4, 5.
  // The axis of length 2 must be normalised first.
  EXPECT_THAT(Apply(t, 1, 0, 1), IsNear({1, 4, 5}));
  EXPECT_THROW(t.Rotate(0, 0, 0, 30), ArgumentException);
  EXPECT_THROW(t.Rotate(0, 0, 0, 0), ArithmeticException);
  t.Invert();
  EXPECT_THAT(Apply(t, 1, 4, 5), IsNear({1, 0, 1}));

  t.SetIdentity();
  t.RotateQuat(0, 0, 1, 1);
  EXPECT_THAT(Apply(t, 1, 0, 0), IsNear({0, 1, 0}));
  Vector3D up(0, 2, 0);
  t.LookAt({0, 0, -10}, {}, up);
  EXPECT_THAT(VelmoMath::TransPoint(0, 5, 0, t, 91), IsNear({120, 60, 10}));
}

TEST(Graph, Curves) {
  const int kEasings[][5] = {// v0, v1, frame of 10, edging, value
                             {0, 100, -1, 0, 0},    {0, 100, 10, 0, 100}, {0, 100, 5, 100, 81},
                             {0, 100, 5, -100, 18}, {100, 0, 5, 0, 50},   {0, 100, 9, 300, 100}};
  for (const auto& [v0, v1, frame, edging, value] : kEasings)
    EXPECT_EQ(Graph::Easing(v0, v1, 10, frame, edging), value);
  EXPECT_EQ(Graph::Easing(0, 1.0f, 10, 5, 0), 0.5f);
  EXPECT_EQ(Graph::Easing(0, int64_t{1} << 40, 10, 5, 0), int64_t{1} << 39);
  EXPECT_THAT(Graph::Bezier(0, 0, 4096, 4096, 8192, 0, 2048), ElementsAre(4096, 2048));
  EXPECT_THAT(Graph::BezierF(0, 0, 1, 1, 2, 0, 2048), ElementsAre(1, 0.5f));
  // The steps shrink, 40 and then 30, and a frame past the end answers 90, not the target 100.
  const int kLerps[][2] = {{0, 0}, {1, 40}, {2, 70}, {9, 90}};
  for (const auto& [frame, value] : kLerps) EXPECT_EQ(Graph::Lerp(0, 100, 4, frame), value);
}

TEST(PassFinder, ChargesForTurnsAndAvoidsWalls) {
  PassFinder finder;
  EXPECT_THROW(finder.Search(0, 0, 1, 1, -1), Exception);
  finder.Init({{0, 0, 0, 0}, {0, -1, -1, -1}, {0, 0, -1, 0}});
  int cost = 0;
  EXPECT_EQ(finder.Search(0, 0, 3, 0, Dir::DOWN, &cost).Length(), 4);
  EXPECT_EQ(cost, 3);
  EXPECT_THAT(finder.Search(1, 0, Rect(1, 2, 3, 1), -1, &cost),
              ElementsAre(Location(1, 0), Location(0, 0), Location(0, 1), Location(0, 2), Location(1, 2)));
  EXPECT_EQ(cost, 4);
  // The target cell is free but walled in, which gives a null path and a cost of -1 instead of an
  // exception.
  EXPECT_TRUE(finder.Search(0, 0, 3, 2, -1, &cost).IsNull());
  EXPECT_EQ(cost, -1);
  EXPECT_THROW(finder.Search(0, 0, 4, 0, -1), IndexOutOfRangeException);
}

struct Stall : Object, IBspObject {
  explicit Stall(RectF area) : area(area) {}
  std::optional<RectF> GetBspRect() const override { return area; }
  Ref<BspKey> GetBspKey() const override { return key; }
  void SetBspKey(Ref<BspKey> value) override { key = value; }

  RectF area;
  Ref<BspKey> key;
};

TEST(BspMap, FindsEachObjectOnceWhereverItMoves) {
  BspMap<Stall> map(10, 10);
  const Ref<Stall> wide = New<Stall>(RectF(5, 5, 10, 10));
  const Ref<Stall> west = New<Stall>(RectF(-25, -5, 10, 10));
  map.Add(wide);
  map.Update(west);
  // The area runs from -25 to -15 and from -5 to 5. Cells are found by rounding down, so they are
  // -3 to -2 and -1 to 0; rounding towards zero would misplace them.
  EXPECT_EQ(west->key->contents_->range_, (BspRange{-3, -1, -2, 0}));
  EXPECT_THAT(map.GetRange(-1e9f, -1e9f, 2e9f, 2e9f), ElementsAre(west, wide));

  // Moving the area does not tell the map; the object is filed under its new cells by Update.
  wide->area.X += 10;
  map.Update(wide);
  // The query ends at 10, where the next cell begins, and does not reach into that cell, which now
  // holds the object.
  EXPECT_TRUE(map.GetRange(0, 0, 10, 20).IsEmpty());
  // The answer goes by cells: the object starts at y = 5, below this small query, but shares a
  // cell with it.
  EXPECT_THAT(map.GetRange(20, 0, 1, 1), ElementsAre(wide));
  map.Remove(wide);
  EXPECT_TRUE(map.GetRange(0, 0, 99, 99).IsEmpty());
  map.Update(wide);
  EXPECT_EQ(map.Count(), 2);
}

}  // namespace
}  // namespace velmo
