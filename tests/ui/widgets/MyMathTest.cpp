/*
 * Pins down the arithmetic of the widgets' helpers with worked values: positions along a timed
 * move, anchored placement, rectangle hits and byte layout, values scaled by level, and a pulsing
 * alpha. The numbers fix truncation, edges and last frames, so a change of rounding or of a
 * comparison shows up here.
 */
#include <gtest/gtest.h>

#include "framework/base/ByteArrayInputStream.h"
#include "framework/base/ByteArrayOutputStream.h"
#include "framework/graphics/Graphics.h"
#include "support/HexBytes.h"
#include "ui/widgets/MyMath.h"

namespace merrow {
namespace {

TEST(MyMathTest, TheEasedCurveEndsAFrameEarlierThanTheLinearOnes) {
  struct Case {
    int counter, start, end;
    int eased, constant, constSpeed;
  };
  // The eased values fit 3t² - 2t³ with t = counter / 10: at 2 that is 0.12 - 0.016 = 0.104. At 9
  // the curve alone would give 97, but the move is already at its end. Whole-number results drop
  // the fraction: 100 - 10.4 = 89.6 gives 89, and -10.4 gives -10.
  for (const auto [counter, start, end, eased, constant, constSpeed] : {
           Case{0, 0, 100, 0, 0, 0},
           Case{2, 0, 100, 10, 20, 20},  // 0.104 of the way, truncated.
           Case{5, 0, 100, 50, 50, 50},
           Case{9, 0, 100, 100, 90, 90},
           Case{10, 0, 100, 100, 100, 100},
           Case{2, 100, 0, 89, 80, 80},  // Backwards on the same curve.
           Case{2, 0, -100, -10, -20, -20},
           Case{3, 0, 7, 1, 2, 2},
       }) {
    EXPECT_EQ(MyMath::GetPosByCos(10, counter, start, end), eased) << counter << " " << start << " " << end;
    // A float counter and 64-bit ends must agree with the plain int form.
    EXPECT_EQ(MyMath::GetPosByCos(10, static_cast<float>(counter), start, end), eased);
    EXPECT_EQ(MyMath::GetPosByCos(10, counter, int64_t{start}, int64_t{end}), eased);
    EXPECT_EQ(MyMath::GetPosConstant(10, counter, start, end), constant);
    EXPECT_EQ(MyMath::GetPosConstSpeed(10, counter, start, end), constSpeed);
  }
  EXPECT_FLOAT_EQ(MyMath::GetPosByCos(10, 2, 0.0f, 1.0f), 0.104f);
  // Each coordinate is eased by itself, x upwards and y downwards.
  EXPECT_EQ(MyMath::GetPosByCos(10, 2, Pos{0, 100}, Pos{100, 0}), (Pos{10, 89}));
  EXPECT_FLOAT_EQ(MyMath::GetPosConstant(10, 2.5f, 0, 100), 25);
  EXPECT_FLOAT_EQ(MyMath::GetPosConstSpeed(3, 1, 0.0f, 1.0f), 1.0f / 3);

  // Fast at first: half the way after a third of the time.
  EXPECT_FLOAT_EQ(MyMath::GetPosByCosMaxToMinSpeed(12, 4, 0, 100), 50);
  // One frame before the end the move has arrived, and the result is whole even though the end is
  // 99.7.
  EXPECT_FLOAT_EQ(MyMath::GetPosByCosMaxToMinSpeed(12, 11, 0, 99.7f), 99);
}

TEST(MyMathTest, AnchorsCentreAndThenTheEdgeBitsOverrule) {
  struct Case {
    int anchor;
    Pos pos;
  };
  // Centred, x is (101 - 11) / 2 + 5 = 50 and y is (101 - 21) / 2 + 7 = 47. At the far edges they
  // are 90 + 5 = 95 and 80 + 7 = 87. An edge bit replaces the centring on its own axis only.
  for (const auto [anchor, pos] : {
           Case{0, {5, 7}},
           Case{Graphics::ANCHOR_CENTER, {50, 47}},
           Case{Graphics::ANCHOR_CENTER | Graphics::ANCHOR_LEFT, {5, 47}},
           Case{Graphics::ANCHOR_CENTER | Graphics::ANCHOR_BOTTOM, {50, 87}},
           Case{MyMath::ANCHOR_WIDTH_CENTER | Graphics::ANCHOR_BOTTOM, {50, 87}},
           Case{MyMath::ANCHOR_HEIGHT_CENTER | Graphics::ANCHOR_RIGHT, {95, 47}},
           Case{Graphics::ANCHOR_TOP | Graphics::ANCHOR_LEFT, {5, 7}},
       }) {
    // A 11 × 21 box in a 101 × 101 area, moved by (5, 7).
    EXPECT_EQ(MyMath::GetAnchorPos(11, 21, 5, 7, 101, 101, anchor), pos) << anchor;
  }
}

TEST(MyMathTest, RectanglesThatOnlyTouchDoNotHitAndTheTwoPointTestsDifferOnTheEdges) {
  EXPECT_FALSE(MyMath::IsHit(0, 0, 10, 10, 10, 0, 10, 10));
  EXPECT_TRUE(MyMath::IsHit(0, 0, 10, 10, 9, 9, 10, 10));
  // The same rule on one axis: 0 to 10 and 10 to 15 share only an end.
  EXPECT_FALSE(MyMath::IsHit(0, 10, 10, 5));
  EXPECT_TRUE(MyMath::IsHit(editor::Rect{0, 0, 10, 10}, editor::Rect{-5, 9, 6, 6}));

  const editor::Rect box{0, 0, 10, 10};
  struct Case {
    int x, y;
    bool isHit, contains;
  };
  // IsHit leaves out all four edges; Contains takes in the left and top ones, so x = 0 is
  // contained but not hit, and x = 10 is neither.
  for (const auto [x, y, isHit, contains] :
       {Case{0, 5, false, true}, Case{1, 5, true, true}, Case{9, 9, true, true}, Case{10, 5, false, false},
        Case{5, 0, false, true}, Case{-1, 5, false, false}}) {
    EXPECT_EQ(box.IsHit(x, y), isHit) << x << "," << y;
    EXPECT_EQ(box.Contains(x, y), contains) << x << "," << y;
  }
  // Negative sizes: the point test reads the raw fields, the containment the area covered.
  const editor::Rect backwards{10, 10, -10, -10};
  EXPECT_FALSE(backwards.IsHit(5, 5));
  EXPECT_TRUE(backwards.Contains(5, 5));
  EXPECT_EQ((editor::Rect{backwards.GetX(), backwards.GetY(), backwards.GetWidth(), backwards.GetHeight()}),
            (editor::Rect{0, 0, 10, 10}));

  // The anchor is the last pixel inside, not the one past it: 9 - 10 + 1 = 0.
  EXPECT_EQ((editor::Rect{9, 9, 10, 10}.ToUpLeftAnchor()), (editor::Rect{0, 0, 10, 10}));
  EXPECT_EQ((editor::Rect{0, 0, 10, 10}.ToDownRightAnchor()), (editor::Rect{9, 9, 10, 10}));

  ByteArrayOutputStream out;
  editor::Rect{1, -2, 300, 4}.Serialize(out);
  // Four 32-bit numbers, high byte first: x, y, width, height. -2 is FF FF FF FE and 300 is 00 00
  // 01 2C.
  EXPECT_EQ(ToHex(out.ToByteArray()), "00 00 00 01 FF FF FF FE 00 00 01 2C 00 00 00 04");
  ByteArrayInputStream in(out.ToByteArray());
  editor::Rect read;
  read.Deserialize(in);
  EXPECT_EQ(read, (editor::Rect{1, -2, 300, 4}));
}

TEST(MyMathTest, LevelsScaleAValueAndTheAlphaPulsesThenRests) {
  // 10 + 100 × 5 / 10 = 60. The flag stops the level at its maximum; without it level 15 runs on
  // to 160. A maximum level of 0 gives the start value instead of dividing by zero.
  EXPECT_EQ(MyMath::GetParameter(10, 110, 5, 10, true), 60);
  EXPECT_EQ(MyMath::GetParameter(10, 110, 15, 10, true), 110);
  EXPECT_EQ(MyMath::GetParameter(10, 110, 15, 10, false), 160);
  EXPECT_EQ(MyMath::GetParameter(10, 110, 3, 0, false), 10);
  EXPECT_EQ(MyMath::GetParameter(0, 2'000'000'000, 3, 4, false), 1'500'000'000);  // The product needs 64 bits.
  EXPECT_EQ(MyMath::GetParameter(0, 10, 1, 3, false), 3);

  // A cycle is 30 frames of pulse, peaking at 15, then 30 of rest at the lower alpha. Frame 75 is
  // 60 + 15, a peak again.
  EXPECT_EQ(MyMath::GetAutoAlpha(0, 30, 30, 0, 255), 0);
  EXPECT_EQ(MyMath::GetAutoAlpha(15, 30, 30, 0, 255), 255);
  EXPECT_EQ(MyMath::GetAutoAlpha(75, 30, 30, 0, 255), 255);
  EXPECT_EQ(MyMath::GetAutoAlpha(30, 30, 30, 100, 200), 100);
  for (int phase = 31; phase < 60; ++phase) EXPECT_EQ(MyMath::GetAutoAlpha(phase, 30, 30, 0, 255), 0) << phase;
  EXPECT_EQ(MyMath::GetAutoAlpha(15, 30, 0, 0, 255), 255);
  EXPECT_EQ(MyMath::ClampMin(3, 5), 5);
  EXPECT_FLOAT_EQ(MyMath::ClampMin(6.5f, 5.0f), 6.5f);
}

}  // namespace
}  // namespace merrow
