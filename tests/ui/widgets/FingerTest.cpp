#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "R/FormEditor.h"
#include "framework/graphics/Image.h"
#include "park/state/Res.h"
#include "support/Contrast.h"
#include "support/WidgetFixture.h"
#include "ui/widgets/Finger.h"

namespace merrow {
namespace {

using POS = Finger::FINGER_POS;

class FingerTest : public WidgetFixture {};

// The finger stands off the side of what it points at; only what stands on that side closer than the finger's width
// moves it in over the target's own edge, just clear of that neighbour. Bob at its start.
TEST_F(FingerTest, StandsBesideItsTargetAndMovesInOnlyForANeighbourInTheWay) {
  const Ref<Image> hand = Res::GetImage(R::FormEditor::IMG_FINGER);
  const int w = hand->GetWidth(), h = hand->GetHeight();
  const editor::Rect target{200, 100, 100, 40};
  const int besideLeft = target.x - w - Finger::Reach(), besideRight = target.x + target.width + Finger::Reach();
  struct Case {
    const char* what;
    POS pos;
    editor::Rect target;
    std::vector<editor::Rect> neighbours;
    int expectedX;
  };
  const Case cases[] = {
      {"alone, to the left", POS::LEFT, target, {}, besideLeft},
      {"alone, to the right", POS::RIGHT, target, {}, besideRight},
      {"a neighbour just clear of it", POS::LEFT, target, {{besideLeft - 50, 100, 50, 40}}, besideLeft},
      {"a neighbour above, out of its way", POS::LEFT, target, {{100, 100 - 40, 98, 40}}, besideLeft},
      {"a panel that holds the target", POS::LEFT, target, {{0, 0, 600, 400}}, besideLeft},
      {"a neighbour on the other side", POS::LEFT, target, {{305, 100, 100, 40}}, besideLeft},
      {"a close neighbour to the left", POS::LEFT, target, {{100, 100, 96, 40}}, 196},
      {"the nearer of two", POS::LEFT, target, {{100, 100, 90, 40}, {150, 110, 47, 10}}, 197},
      {"a close neighbour to the right", POS::RIGHT, target, {{303, 100, 100, 40}}, 303 - w},
      {"at the left edge it turns right", POS::AUTO, {w - 1, 100, 100, 40}, {{w + 101, 100, 50, 40}}, 101},
      {"a neighbour that touches the target", POS::LEFT, target, {{100, 100, 100, 40}}, target.x},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    Finger finger;
    finger.FingerPos = test.pos;
    const editor::Rect box = finger.Box(test.target, test.neighbours);
    EXPECT_EQ(box.x, test.expectedX);
    EXPECT_EQ(box.y, test.target.y + (test.target.height - h) / 2);
    EXPECT_EQ(box.width, w);
    for (const editor::Rect& neighbour : test.neighbours) {
      if (!neighbour.Overlaps(test.target)) {
        EXPECT_FALSE(box.Overlaps(neighbour));
      }
    }
  }
}

// The bob moves it towards the target and back, from where it stands, beside a neighbour too.
TEST_F(FingerTest, BobsTowardsTheTarget) {
  const editor::Rect target{200, 100, 100, 40};
  const std::vector<editor::Rect> neighbour{{100, 100, 96, 40}};
  Finger finger;
  const int rest = finger.Box(target, neighbour).x;
  int farthest = 0;
  for (int frame = 0; frame < Finger::FRAME_NUM; ++frame, finger.Update()) {
    const int in = finger.Box(target, neighbour).x - rest;
    EXPECT_GE(in, 0);
    EXPECT_LE(in, Finger::Travel());
    farthest = std::max(farthest, in);
  }
  EXPECT_EQ(farthest, Finger::Travel());
}

// The hand is white, and it points over anything: pale pictures, white spokes, dark windows. Its white is kept from
// whatever lies behind it by a dark edge at least two pixels deep on every side, in either picture of it.
TEST_F(FingerTest, ItsWhiteKeepsADarkEdgeTwoPixelsDeep) {
  constexpr int kDepth = 2;
  constexpr double kLight = 3;   // Less contrast with white than this is white to the eye, against white.
  constexpr double kDark = 4.5;  // The edge stands out from white by at least this.
  for (const auto id : {R::FormEditor::IMG_FINGER, R::FormEditor::IMG_FINGER_DOWN}) {
    SCOPED_TRACE(id);
    const Ref<Image> hand = Res::GetImage(id);
    const int w = hand->GetWidth(), h = hand->GetHeight();
    const auto clear = [&](int x, int y) {
      return x < 0 || y < 0 || x >= w || y >= h || static_cast<unsigned>(hand->GetARGBPixel(x, y)) >> 24 == 0;
    };
    const auto contrast = [&](int x, int y) { return ContrastRatio(hand->GetRGBPixel(x, y), 0xffffff); };
    int light = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        if (clear(x, y)) continue;
        bool nearTheEdge = false;
        for (int dy = -kDepth; dy <= kDepth; ++dy) {
          for (int dx = -kDepth; dx <= kDepth; ++dx) {
            if (std::abs(dx) + std::abs(dy) <= kDepth && clear(x + dx, y + dy)) nearTheEdge = true;
          }
        }
        if (contrast(x, y) < kLight) ++light;
        if (nearTheEdge) {
          EXPECT_GE(contrast(x, y), kDark) << "at " << x << "," << y;
        }
      }
    }
    EXPECT_GT(light, w * h / 8) << "the hand is no longer white";
  }
}

}  // namespace
}  // namespace merrow
