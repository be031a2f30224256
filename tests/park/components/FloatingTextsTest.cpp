#include "park/components/FloatingTexts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace merrow {
namespace {

using Box = FloatingTexts::Box;

Box At(float left, float top, float width, float height, int age) {
  return {{left, top, left + width, top + height}, age};
}

// Balloons 21 high and money 10 high, as the park draws them, each given with how long it has been shown.
TEST(FloatingTextsTest, TheLongestShownKeepsItsPlaceAndEachNewerOneRisesClearOfThoseBelow) {
  constexpr float kLeading = FloatingTexts::kLeading;
  struct Case {
    const char* what;
    std::vector<Box> boxes;
    std::vector<float> lifts;
  };
  const Case cases[] = {
      {"apart", {At(0, 0, 40, 21, 5), At(50, 0, 40, 21, 1)}, {0, 0}},
      {"touching edges", {At(0, 0, 40, 21, 5), At(40, 0, 40, 21, 1)}, {0, 0}},
      {"the newer of two in one place", {At(0, 0, 40, 21, 1), At(0, 0, 40, 21, 9)}, {21 + kLeading, 0}},
      {"half over", {At(0, 0, 40, 21, 9), At(20, 10, 40, 21, 2)}, {0, 31 + kLeading}},
      {"three sales at one stall", {At(0, 0, 30, 10, 6), At(0, 0, 30, 10, 3), At(0, 0, 30, 10, 0)},
       {0, 10 + kLeading, 20 + 2 * kLeading}},
      {"of one age, in the order given", {At(0, 0, 30, 10, 4), At(0, 0, 30, 10, 4)}, {0, 10 + kLeading}},
      {"a leading apart", {At(0, 0, 40, 21, 9), At(0, -21 - kLeading, 40, 21, 5)}, {0, 0}},
      {"closer than a leading", {At(0, 0, 40, 21, 9), At(0, -22, 40, 21, 5)}, {0, kLeading - 1}},
      // Lifted clear of the first, the newest meets the second, which it passes too.
      {"on up",
       {At(0, 0, 40, 21, 9), At(30, -21 - kLeading, 40, 21, 5), At(10, 5, 40, 21, 1)},
       {0, 0, 5 + 2 * (21 + kLeading)}},
      {"a balloon over money", {At(0, 0, 30, 10, 20), At(-5, 2, 40, 21, 3)}, {0, 23 + kLeading}},
  };
  for (const Case& test : cases) {
    std::vector<float> lifts;
    for (const FloatingTexts::Shift& shift : FloatingTexts::Stagger(test.boxes)) {
      EXPECT_EQ(shift.right, 0) << test.what;
      lifts.push_back(shift.lift);
    }
    EXPECT_EQ(lifts, test.lifts) << test.what;
  }
}

// A label of money or words lifted in the drawing before rises on from there: money 10 high, in a view 0 to 400 wide
// and 0 to 300 high with a strip along its top right.
TEST(FloatingTextsTest, ALabelRisesOnFromTheLiftThatItKeeps) {
  using Shift = FloatingTexts::Shift;
  constexpr float kGap = FloatingTexts::kGap, kLeading = FloatingTexts::kLeading;
  const RectangleF view{0, 0, 400, 300};
  const std::vector<RectangleF> bands{{180, 0, 400, 27}};
  constexpr float kBarEndRoom = FloatingTexts::kBarEndRoom;
  const auto kept = [](Box box, float lift) {
    box.keptLift = lift;
    return box;
  };
  const auto label = [](Box box) {
    box.isLabel = true;
    return box;
  };
  struct Case {
    const char* what;
    std::vector<Box> boxes;
    std::vector<Shift> shifts;
  };
  const Case cases[] = {
      {"alone, as high as it kept", {kept(At(60, 100, 30, 10, 9), 8)}, {{0, 8}}},
      // Lifted over an earlier sale that has risen since, it stays above and does not come down to it.
      {"higher than it needs over the earlier",
       {At(60, 100, 30, 10, 20), kept(At(60, 100, 30, 10, 9), 20)},
       {{0, 0}, {0, 20}}},
      {"lower than it needs, on up over the earlier",
       {At(60, 100, 30, 10, 20), kept(At(60, 100, 30, 10, 9), 5)},
       {{0, 0}, {0, 10 + kLeading}}},
      {"moved down below a bar, keeping nothing", {kept(At(300, 10, 30, 10, 9), 8)}, {{0, -(27 + kGap - 10)}}},
      // Money keeps more room from a bar above it than a balloon does.
      {"money moved down below a bar", {label(At(300, 10, 30, 10, 9))}, {{0, -(27 + kGap + kBarEndRoom - 10)}}},
      {"as high as it kept would leave the screen: down within the top", {kept(At(60, 20, 30, 10, 9), 30)}, {{0, 0}}},
  };
  for (const Case& test : cases) EXPECT_EQ(FloatingTexts::Stagger(test.boxes, bands, view), test.shifts) << test.what;
}

// Money 30 x 10 that meets a side button 40 square at (100, 100), as a sale under the park's side menu does, keeps a
// figure's width (8 map pixels) and a pixel from the button on whichever side it leaves by: under it, the guests' dark
// hair filled half as much between the button's foot and the figures and joined them. Zoomed out to half size, the
// leading doubles, and so does the room, which keeps its width on the screen.
TEST(FloatingTextsTest, MoneyKeepsAFiguresWidthFromABarOnEverySideAtEveryZoom) {
  using Shift = FloatingTexts::Shift;
  constexpr float kLeading = FloatingTexts::kLeading, kRoom = 8 + 1;
  const RectangleF view{0, 0, 400, 300};
  const std::vector<RectangleF> button{{100, 100, 140, 140}};
  const auto sale = [](float left, float top) {
    Box box = At(left, top, 30, 10, 5);
    box.isLabel = true;
    return box;
  };
  struct Case {
    const char* what;
    Box box;
    float leading;
    Shift shift;
  };
  const Case cases[] = {
      {"over its foot, below", sale(105, 135), kLeading, {0, -(140 + kRoom - 135)}},
      {"over its top, above", sale(105, 95), kLeading, {0, 105 - (100 - kRoom)}},
      {"over its right side, to the right", sale(135, 120), kLeading, {140 + kRoom - 135, 0}},
      {"over its left side, to the left", sale(75, 120), kLeading, {-(105 - (100 - kRoom)), 0}},
      {"over its foot, zoomed out", sale(105, 135), 2 * kLeading, {0, -(140 + 2 * kRoom - 1 - 135)}},
      {"over its right side, zoomed out", sale(135, 120), 2 * kLeading, {140 + 2 * kRoom - 1 - 135, 0}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(FloatingTexts::Stagger({test.box}, button, view, {}, test.leading), std::vector{test.shift})
        << test.what;
  }
}

// Two sales 10 high side by side, as at a ride's gate and a stall beside it: money or words keep a figure's width from
// others at their side, and the newer rises over the older where they come nearer, as over one under it; a balloon
// beside money keeps no such room.
TEST(FloatingTextsTest, MoneyBesideOtherMoneyKeepsAFiguresWidthOrRisesOverIt) {
  constexpr float kLeading = FloatingTexts::kLeading, kRoom = FloatingTexts::kLabelSideRoom;
  const auto label = [](Box box) {
    box.isLabel = true;
    return box;
  };
  struct Case {
    const char* what;
    std::vector<Box> boxes;
    std::vector<float> lifts;
  };
  const Case cases[] = {
      {"touching", {label(At(0, 0, 32, 10, 9)), label(At(32, 0, 32, 10, 2))}, {0, 10 + kLeading}},
      {"a pixel short of the room, on the left",
       {label(At(0, 0, 32, 10, 9)), label(At(-32 - kRoom + 1, 4, 32, 10, 2))},
       {0, 14 + kLeading}},
      {"a figure's width apart", {label(At(0, 0, 32, 10, 9)), label(At(32 + kRoom, 0, 32, 10, 2))}, {0, 0}},
      {"beside, but a leading above", {label(At(0, 0, 32, 10, 9)), label(At(32, -10 - kLeading, 32, 10, 2))}, {0, 0}},
      {"a balloon touching money", {label(At(0, 0, 32, 10, 9)), At(32, 0, 40, 21, 2)}, {0, 0}},
      {"money touching a balloon", {At(0, 0, 40, 21, 9), label(At(40, 0, 32, 10, 2))}, {0, 0}},
  };
  for (const Case& test : cases) {
    std::vector<float> lifts;
    for (const FloatingTexts::Shift& shift : FloatingTexts::Stagger(test.boxes)) {
      EXPECT_EQ(shift.right, 0) << test.what;
      lifts.push_back(shift.lift);
    }
    EXPECT_EQ(lifts, test.lifts) << test.what;
  }
}

// Money 10 high keeps half a figure's height of clear space from another figure over or under it and from a guest's
// need ("zz") under it, and a balloon keeps as much from a need: in a view 0 to 400 wide and 0 to 300 high with a
// strip along its top right. Fewer pixels read as touching over a crowd's dark hair and outlines. (From a bar it keeps
// a figure's width, below.)
TEST(FloatingTextsTest, MoneyAndBalloonsStandHalfAFigureClearOfFiguresBarsAndNeeds) {
  constexpr float kHalfAFigure = 5;
  const RectangleF view{0, 0, 400, 300};
  const RectangleF strip{180, 0, 400, 27};
  const RectangleF need{60, 150, 76, 166};
  const auto label = [](Box box) {
    box.isLabel = true;
    return box;
  };
  // The clear space between two boxes one over the other.
  const auto spaceBetween = [](const RectangleF& a, const RectangleF& b) {
    return std::max(b.top - a.bottom, a.top - b.bottom);
  };
  const auto moved = [](const Box& box, const FloatingTexts::Shift& shift) {
    return RectangleF{box.area.left + shift.right, box.area.top - shift.lift, box.area.right + shift.right,
                      box.area.bottom - shift.lift};
  };
  struct Case {
    const char* what;
    std::vector<Box> boxes;
    // What the last box keeps its space from.
    RectangleF from;
  };
  const Case cases[] = {
      {"two sales at one stall", {label(At(60, 100, 30, 10, 9)), label(At(60, 100, 30, 10, 2))}, {60, 100, 90, 110}},
      {"a sale a pixel under another",
       {label(At(60, 100, 30, 10, 9)), label(At(60, 111, 30, 10, 2))},
       {60, 100, 90, 110}},
      {"money on a need", {label(At(55, 145, 30, 10, 9))}, need},
      {"money a pixel over a need", {label(At(55, 139, 30, 10, 9))}, need},
      {"a balloon a pixel over a need", {At(50, 128, 40, 21, 9)}, need},
  };
  for (const Case& test : cases) {
    const std::vector<FloatingTexts::Shift> shifts = FloatingTexts::Stagger(test.boxes, {strip}, view, {need});
    const RectangleF last = moved(test.boxes.back(), shifts.back());
    EXPECT_GE(spaceBetween(last, test.from), kHalfAFigure) << test.what;
    EXPECT_LE(spaceBetween(last, test.from), kHalfAFigure + 1) << test.what << ": moved further than it needs";
  }
  // Brought in from a side of the view, money keeps four pixels from it: drawn from a whole pixel, it may come one or
  // two nearer, and its outline at a pixel from the window's edge reads as cut by it.
  constexpr float kFromTheSide = 4;
  for (const Box& sale : {label(At(380, 150, 30, 10, 9)), label(At(-10, 150, 30, 10, 9))}) {
    const RectangleF drawn = moved(sale, FloatingTexts::Stagger({sale}, {strip}, view).front());
    EXPECT_EQ(std::min(drawn.left - view.left, view.right - drawn.right), kFromTheSide) << sale.area.left;
  }
}

// The faces and needs over guests, 16 wide, in their order of choice, and a building's badge that stands among them.
TEST(FloatingTextsTest, AThoughtThatWouldCoverOneKeptBeforeItOrABadgeIsLeftOut) {
  const auto at = [](float left, float top) { return RectangleF{left, top, left + 16, top + 16}; };
  struct Case {
    const char* what;
    std::vector<RectangleF> thoughts;
    std::vector<RectangleF> badges;
    std::vector<bool> shown;
  };
  const Case cases[] = {
      {"apart", {at(0, 0), at(20, 0)}, {}, {true, true}},
      {"touching edges", {at(0, 0), at(16, 0), at(0, 16)}, {}, {true, true, true}},
      {"meeting by a pixel", {at(0, 0), at(15, 0)}, {}, {true, true}},
      {"by more", {at(0, 0), at(14.5f, 0)}, {}, {true, false}},
      {"three in a crowd", {at(0, 0), at(8, 4), at(4, 8)}, {}, {true, false, false}},
      // The one left out keeps no place: the third meets only it.
      {"past one left out", {at(0, 0), at(10, 0), at(20, 0)}, {}, {true, false, true}},
      {"on a badge", {at(0, 0), at(30, 0)}, {at(25, 5)}, {true, false}},
      {"the badge first", {at(0, 0)}, {at(0, 0)}, {false}},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(FloatingTexts::Thin(test.thoughts, test.badges), test.shown) << test.what;
  }
}

// The bars over the map, in a view 0 to 400 wide and 0 to 300 high: a strip along the top right, a column at the left
// edge below it, and a row of buttons at the bottom.
TEST(FloatingTextsTest, OneThatMeetsABarMovesOutPastItsNearestEdgeWithinTheView) {
  using Shift = FloatingTexts::Shift;
  constexpr float kGap = FloatingTexts::kGap, kLeading = FloatingTexts::kLeading;
  constexpr float kSideRoom = FloatingTexts::kSideRoom;
  const RectangleF view{0, 0, 400, 300};
  const std::vector<RectangleF> bands{{180, 0, 400, 27}, {0, 70, 46, 250}, {100, 250, 300, 300}};
  struct Case {
    const char* what;
    std::vector<Box> boxes;
    std::vector<Shift> shifts;
  };
  const Case cases[] = {
      {"clear of every bar, where it stands", {At(60, 40, 40, 21, 3)}, {{0, 0}}},
      {"touching a bar's edge", {At(46, 80, 40, 10, 3)}, {{0, 0}}},
      {"under the top strip, down below it", {At(300, 10, 30, 10, 3)}, {{0, -(27 + kGap - 10)}}},
      {"over the column, right of it", {At(20, 150, 40, 10, 3)}, {{46 + kGap - 20, 0}}},
      // Left of the column would be off the screen, though shorter.
      {"at the screen's edge, never off it", {At(-10, 150, 14, 10, 3)}, {{46 + kGap + 10, 0}}},
      {"on the buttons, up above them", {At(150, 260, 40, 21, 3)}, {{0, 281 - 250 + kGap}}},
      // Both move below the strip, and there the newer one goes on down below the older.
      {"two under the strip",
       {At(300, 10, 30, 10, 9), At(300, 12, 30, 10, 1)},
       {{0, -(27 + kGap - 10)}, {0, -(27 + kGap - 12) - (10 + kLeading)}}},
      // Risen clear of the older one just below the strip, the newer would pass the strip and the top of the screen:
      // it goes down below the older one instead.
      {"never up past the top", {At(200, 28, 30, 10, 9), At(200, 28, 30, 10, 1)}, {{0, 0}, {0, -(10 + kLeading)}}},
      {"partly above the screen, down within it", {At(60, -8, 40, 21, 3)}, {{0, -8}}},
      {"wholly above the screen, where it stands", {At(60, -30, 40, 21, 3)}, {{0, 0}}},
      {"two partly above the screen",
       {At(60, -8, 40, 21, 9), At(60, -8, 40, 21, 1)},
       {{0, -8}, {0, -(8 + 21 + kLeading)}}},
      {"partly past the right side, in within it", {At(380, 150, 40, 10, 3)}, {{-20 - kSideRoom, 0}}},
      {"partly past the left side, in within it", {At(-12, 40, 40, 21, 3)}, {{12 + kSideRoom, 0}}},
      // The drawing rounds its place to a whole pixel, so one at the very side would lose its outline's column.
      {"touching the left side, in a little way", {At(0, 40, 40, 21, 3)}, {{kSideRoom, 0}}},
      {"a pixel from the right side, in to leave the room", {At(359, 40, 40, 21, 3)}, {{-(kSideRoom - 1), 0}}},
      {"wholly past the right side, where it stands", {At(410, 150, 40, 10, 3)}, {{0, 0}}},
      // Brought in past the left side, it meets the column and moves on right of it.
      {"partly past the left side over the column", {At(-30, 150, 40, 10, 3)}, {{46 + kGap + 30, 0}}},
      // Two sales at a stall cut by the right side: both come in, and the newer rises above the older.
      {"two partly past the right side",
       {At(390, 150, 30, 10, 9), At(390, 150, 30, 10, 1)},
       {{-20 - kSideRoom, 0}, {-20 - kSideRoom, 10 + kLeading}}},
  };
  for (const Case& test : cases) EXPECT_EQ(FloatingTexts::Stagger(test.boxes, bands, view), test.shifts) << test.what;
}

// Sales 10 high at one spot under a side button, in a view 0 to 400 wide and 0 to 300 high: a newer one that would rise
// over the older into the button goes down below them instead, and one that meets a bar that way too, the telephone
// under them, waits out of the drawing and keeps no place.
TEST(FloatingTextsTest, MoneyThatWouldClimbIntoAButtonGoesBelowTheStackOrWaits) {
  using Shift = FloatingTexts::Shift;
  constexpr float kLeading = FloatingTexts::kLeading;
  const RectangleF view{0, 0, 400, 300};
  const RectangleF button{340, 120, 400, 184}, telephone{330, 240, 400, 272};
  const auto sale = [](int age) {
    Box box = At(320, 200, 32, 10, age);
    box.isLabel = true;
    return box;
  };
  struct Case {
    const char* what;
    std::vector<RectangleF> bands;
    std::vector<Box> boxes;
    std::vector<Shift> shifts;
    std::vector<bool> waiting;
  };
  const Case cases[] = {
      {"room below", {button}, {sale(20), sale(1)}, {{0, 0}, {0, -(10 + kLeading)}}, {false, false}},
      {"the telephone below",
       {button, telephone},
       {sale(20), sale(10), sale(1)},
       {{0, 0}, {0, -(10 + kLeading)}, {0, 0}},
       {false, false, true}},
  };
  for (const Case& test : cases) {
    std::vector<bool> waiting;
    EXPECT_EQ(FloatingTexts::Stagger(test.boxes, test.bands, view, {}, kLeading, &waiting), test.shifts) << test.what;
    EXPECT_EQ(waiting, test.waiting) << test.what;
  }
}

// A guest's balloon 40 wide points at its guest below its middle, in the view of the test above: it comes in from a
// side only while its guest is on the screen, as one over the grass at the edge with its guest out of sight reads as
// said by nobody.
TEST(FloatingTextsTest, ABalloonComesInFromASideOnlyWithItsGuest) {
  using Shift = FloatingTexts::Shift;
  constexpr float kSideRoom = FloatingTexts::kSideRoom;
  const RectangleF view{0, 0, 400, 300};
  const auto balloon = [](Box box) {
    box.isBalloon = true;
    return box;
  };
  struct Case {
    const char* what;
    Box box;
    Shift shift;
  };
  const Case cases[] = {
      {"its guest on the screen at the left", balloon(At(-12, 40, 40, 21, 3)), {12 + kSideRoom, 0}},
      {"its guest on the left side itself", balloon(At(-20, 40, 40, 21, 3)), {20 + kSideRoom, 0}},
      {"its guest past the left side", balloon(At(-30, 40, 40, 21, 3)), {0, 0}},
      {"its guest on the screen at the right", balloon(At(370, 40, 40, 21, 3)), {-10 - kSideRoom, 0}},
      {"its guest past the right side", balloon(At(390, 40, 40, 21, 3)), {0, 0}},
      // Money and words have no tail, and come in whole.
      {"any other box, partly past the left side", At(-30, 40, 40, 21, 3), {30 + kSideRoom, 0}},
  };
  for (const Case& test : cases)
    EXPECT_EQ(FloatingTexts::Stagger({test.box}, {}, view), std::vector{test.shift}) << test.what;
}

// Guests' balloons 40 wide and 21 high, in a view 0 to 400 wide and 0 to 300 high: a picked cell's name over its row of
// buttons low in the view, and a side button at the right. A balloon stands by its guest, under the middle of its foot,
// or waits out of the drawing: it does not stand over another guest's balloon, which it would stand a balloon's height
// over its own guest to clear, nor where the bars would carry it far from its guest.
TEST(FloatingTextsTest, ABalloonStandsByItsGuestOrWaits) {
  using Shift = FloatingTexts::Shift;
  constexpr float kGap = FloatingTexts::kGap, kLeading = FloatingTexts::kLeading;
  constexpr float kBarSideRoom = FloatingTexts::kBarSideRoom;
  const RectangleF view{0, 0, 400, 300};
  const RectangleF name{140, 230, 220, 246}, buttons{150, 250, 210, 295}, sideButton{360, 100, 400, 164};
  const std::vector<RectangleF> bands{name, buttons, sideButton};
  const auto balloon = [](Box box) {
    box.isBalloon = box.keepsToItsSpeaker = true;
    return box;
  };
  const auto label = [](Box box) {
    box.isLabel = true;
    return box;
  };
  struct Case {
    const char* what;
    std::vector<Box> boxes;
    std::vector<Shift> shifts;
    std::vector<bool> waiting;
  };
  const Case cases[] = {
      {"alone, where it stands", {balloon(At(60, 40, 40, 21, 3))}, {{0, 0}}, {false}},
      {"two apart",
       {balloon(At(60, 40, 40, 21, 9)), balloon(At(110, 40, 40, 21, 3))},
       {{0, 0}, {0, 0}},
       {false, false}},
      {"a leading apart, one over the other",
       {balloon(At(60, 40, 40, 21, 9)), balloon(At(60, 40 + 21 + kLeading, 40, 21, 3))},
       {{0, 0}, {0, 0}},
       {false, false}},
      // Risen over the first, the second would cover the heads of the guests behind the first.
      {"the newer of two in one place",
       {balloon(At(60, 40, 40, 21, 9)), balloon(At(60, 40, 40, 21, 3))},
       {{0, 0}, {0, 0}},
       {false, true}},
      {"the newer of two, half over the older",
       {balloon(At(60, 40, 40, 21, 9)), balloon(At(80, 50, 40, 21, 3))},
       {{0, 0}, {0, 0}},
       {false, true}},
      {"a pixel under the older",
       {balloon(At(60, 40, 40, 21, 9)), balloon(At(60, 40 + 21 + 1, 40, 21, 3))},
       {{0, 0}, {0, 0}},
       {false, true}},
      // Over a sale's money it still rises, a leading clear, within its reach.
      {"over money",
       {label(At(60, 50, 30, 10, 20)), balloon(At(55, 52, 40, 21, 3))},
       {{0, 0}, {0, 52 + 21 - 50 + kLeading}},
       {false, false}},
      // Under the buttons, up past them and the name would be 47 over its guest.
      {"under a picked cell's buttons", {balloon(At(165, 255, 40, 21, 3))}, {{0, 0}}, {true}},
      // Beside the side button, moved out a figure's width from it, its frame still over its guest.
      {"at the side button's edge",
       {balloon(At(330, 140, 40, 21, 3))},
       {{-(370 - (360 - kBarSideRoom) + kGap), 0}},
       {false}},
  };
  for (const Case& test : cases) {
    std::vector<bool> waiting;
    EXPECT_EQ(FloatingTexts::Stagger(test.boxes, bands, view, {}, kLeading, &waiting), test.shifts) << test.what;
    EXPECT_EQ(waiting, test.waiting) << test.what;
  }
}

}  // namespace
}  // namespace merrow
