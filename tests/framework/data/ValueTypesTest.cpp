/*
 * Checks the small value types for points, shapes, colours, directions and fixed-point numbers.
 * The cases sit where a type could surprise: null values, rounding, division by zero and the edges
 * of a range. Each value is built in place, so the tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "framework/base/HashSet.h"
#include "framework/base/VelmoException.h"
#include "framework/data/Color.h"
#include "framework/data/Cylinder.h"
#include "framework/data/Dir.h"
#include "framework/data/FixedFloat.h"
#include "framework/data/Padding.h"
#include "framework/data/Rect.h"

namespace velmo {
namespace {

TEST(ValueTypes, EmptinessSurvivesOnlyWhereItShould) {
  const Point emptyWithNumbers(1, 2, 3, true);
  // The operator takes two empty points as equal whatever numbers they carry, while Equals
  // compares the numbers too.
  EXPECT_EQ(emptyWithNumbers, Point::Null);
  EXPECT_FALSE(emptyWithNumbers.Equals(Point::Null));
  EXPECT_NE(Point(), Point::Null);
  EXPECT_EQ(Point::Null + Point(1, 1, 1), Point(1, 1, 1));
  Point stepped = Point::Null;
  EXPECT_TRUE((++stepped).Equals(Point(1, 1, 1, true)));

  EXPECT_FALSE(Location(Point::Null));
  EXPECT_FALSE(Point::Null.Normalize());
  EXPECT_TRUE(Point(PointF::Null));
  EXPECT_FALSE(Rect(RectF::Null));
  EXPECT_FALSE(CylinderF(Cylinder::Null));
  EXPECT_EQ(Circle(Point::Null, 2), Circle(0, 0, 0, 2));
  EXPECT_FALSE(Circle(Point::Null, 2).Equals(Circle(0, 0, 0, 2)));
  // The two zeros compare as equal, so they must have the same hash as well.
  EXPECT_TRUE((HashSet<PointF>{PointF(0, 1)}.Contains(PointF(-0.0f, 1))));
}

TEST(ValueTypes, Arithmetic) {
  EXPECT_EQ(Location(7, -7, 5) / 2, Location(3, -3, 2));
  // Division by zero gives 0. INT32_MIN / -1 has no int result and would be undefined in plain
  // C++, so the type has to catch it.
  EXPECT_EQ(Point(7, 7, INT32_MIN) / Point(2, 0, -1), Point(3, 0, INT32_MIN));
  // The length, 5, comes from the first two numbers only, and the third stays as it is. SetLength
  // below multiplies all three afterwards, so its 2 becomes 20.
  EXPECT_EQ(Point(3, 4, 9).Normalize(), PointF(0.6f, 0.8f, 9));
  EXPECT_EQ(Point(1, 2) + PointF(0.5f, 0), PointF(1.5f, 2));
  PointF p(3, 4, 2);
  p.SetLength(10);
  EXPECT_EQ(p, PointF(6, 8, 20));
  EXPECT_EQ(Point(PointF(1.9f, -1.9f, 2.5f)), Point(1, -1, 2));
  // The second and third numbers change places between the two types.
  EXPECT_EQ(PointF(Vector3D(1, 2, 3)), PointF(1, 3, 2));
  EXPECT_EQ(Rect(1, 2, 3, 4) / 2, Rect(0, 1, 1, 2));
  EXPECT_EQ(Rect(1, 2, 3, 4) * 0.5f, RectF(0.5f, 1, 1.5f, 2));
  EXPECT_EQ(Rect(0, 0, -5, -5).Center(), Point(-2, -2));
  // The near edges belong to the rectangle and the far ones do not.
  EXPECT_TRUE(Rect(0, 0, 10, 10).Contains(0, 9));
  EXPECT_FALSE(Rect(0, 0, 10, 10).Contains(10, 5));
  EXPECT_EQ(Padding(1, 2, 3, 4).Size(), Size(4, 6));
}

TEST(ValueTypes, Texts) {
  EXPECT_EQ(Location(1, -2, 3).ToString(), u"( Xi:1 Yi:-2 Hi:3 )");
  EXPECT_EQ(CylinderF(1, 2, 3, 4, 5.5f).ToString(), u"( X:1 Y:2 H:3 Height:5.5 Radius:4 )");
  EXPECT_EQ(Size::Null.ToString(), u"null");
  type::Color color(300, -5, 128);
  EXPECT_EQ(color.GetArgb(), static_cast<int>(0xFFFF0080));
  // The constructor limits its parts to 0 to 255, but SetA keeps the low eight bits: 300 - 256 =
  // 44.
  color.SetA(300);
  EXPECT_EQ(color.ToString(), u"ARGB(44,255,0,128)");
}

TEST(Dir, FindsDirectionsAlongRowsAndColumnsOnly) {
  EXPECT_EQ(Dir::GetDirect(5, 5, 9, 5, false), Dir::RIGHT);
  // With the last argument true, only the next cell counts, so four cells away gives -1.
  EXPECT_EQ(Dir::GetDirect(5, 5, 9, 5, true), -1);
  EXPECT_EQ(Dir::GetDirect(5, 5, 5, 4, true), Dir::UP);
  EXPECT_EQ(Dir::GetDirect(5, 5, 6, 6, false), -1);
  EXPECT_THROW(Dir::GetCellOffset(Dir::END), IndexOutOfRangeException);
}

TEST(FixedFloat, ConvertsAndCalculatesInHundredths) {
  using F = FixedFloat;
  const std::pair<F, String> kCases[] = {
      {F(1.999f), u"1.99"},
      {F::FromFloat(1.999f), u"2.00"},
      {F(0.53f), u"0.52"},
      {F::FromFloat(-0.53f), u"-0.53"},
      {F(3, -25), u"-3.25"},
      {F(1, 50) * F(1, 50), u"2.25"},
      {F(1) / F(3), u"0.33"},
      {F(1) / 0, u"0.00"},
      {F(1) + -0.5f, u"0.51"},
      {F(1) - int64_t{30000000}, u"-29999999.00"},
      {F::Parse(u"-0.05"), u"-0.05"},
      {F::Parse(u"3.5"), u"3.05"},
      {F::Parse(u"3.123.9"), u"3.23"},
  };
  for (const auto& [number, text] : kCases) EXPECT_EQ(number.ToString(), text);
  EXPECT_EQ(2 / F(0, 50), 4);
  EXPECT_EQ(7 + F(2, 99), 9);
  EXPECT_TRUE(F(2) == 2 && F(2, 50) > 2 && F(2) < 2.5f && F(0, 53) != 0.53f);
  EXPECT_EQ(F(1).CompareTo(kNaN), 0);
  EXPECT_FALSE(F::TryParse(u"1."));

  F number(-3, 25);
  number.SetInteger(2);
  number.SetDecimal(150);
  // SetDecimal adds its hundredths in full, so 2 and 150 make 350.
  EXPECT_EQ(number.Value(), 350);
}

}  // namespace
}  // namespace velmo
