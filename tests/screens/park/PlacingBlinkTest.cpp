// The blink of a piece being placed, decided in drawn frames that come as a real window makes them.
#include "screens/park/EditingSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace merrow {
namespace {

struct Frames {
  const char* what;
  double millis;  // Between drawn frames.
  int updates;    // Run before each of them.
};

struct Seen {
  int64_t at;
  bool on;
};

// The frames of the first seconds after the piece was picked, from the one in which it appeared.
std::vector<Seen> Blink(const Frames& frames, double seconds) {
  constexpr int64_t kPicked = 87'886'912;  // The pacing clock runs from the machine's start.
  PlacingBlink blink;
  int loop = 1;
  blink.Restart(loop, kPicked);
  std::vector<Seen> seen{{kPicked, blink.IsOn()}};
  for (int frame = 1; frame * frames.millis < seconds * 1000; ++frame) {
    loop += frames.updates;
    const int64_t now = kPicked + std::llround(frame * frames.millis);
    blink.Decide(loop, now);
    seen.push_back({now, blink.IsOn()});
  }
  return seen;
}

// Measured in a real window on a loaded machine: one update to each drawn frame, 60 to 150 ms apart. The piece showed
// for a second and more after each click and was then hidden just when the player looked.
const Frames kPatterns[] = {
    {"full speed", 1000.0 / 30, 1},
    {"a busy machine", 100, 1},
    {"frames made up for", 1000.0 / 15, 2},
    {"a crawling machine", 250, 1},
    {"a frame a second", 1000, 1},
    // Frames a little under the whole blink apart each fall in its hidden half for a long while.
    {"frames in step with the blink", 999, 1},
};

// Whatever the frames, the piece shows at once and then blinks half a second shown and half a second hidden, as it does
// at full speed: neither half lasts longer than that and a frame, and it is in sight about half the time.
TEST(PlacingBlinkTest, ShowsAtOnceAndThenKeepsTheHalvesOfTheBlinkAtFullSpeedHoweverTheFramesCome) {
  for (const Frames& frames : kPatterns) {
    SCOPED_TRACE(frames.what);
    const std::vector<Seen> seen = Blink(frames, 4);
    ASSERT_TRUE(seen.front().on) << "not shown as it was picked";
    const int64_t kHalf = PlacingBlink::kHalfMillis;
    const int64_t longest = kHalf + std::llround(frames.millis);
    int64_t shownFrom = seen.front().at, lastShown = seen.front().at, shown = 0;
    for (size_t i = 1; i < seen.size(); ++i) {
      if (seen[i - 1].on) shown += seen[i].at - seen[i - 1].at;
      if (!seen[i].on) {
        EXPECT_LE(seen[i].at - lastShown, longest) << "hidden since " << lastShown;
      } else if (!seen[i - 1].on) {
        shownFrom = seen[i].at;
      }
      // Frames as far apart as a half may each show it.
      if (seen[i - 1].on && !seen[i].on && frames.millis < kHalf) {
        EXPECT_LE(seen[i].at - shownFrom, longest) << "shown from " << shownFrom;
      }
      if (seen[i].on) lastShown = seen[i].at;
    }
    const int64_t total = seen.back().at - seen.front().at;
    if (frames.millis < kHalf) {
      EXPECT_NEAR(static_cast<double>(shown) / static_cast<double>(total), 0.5, 0.1) << "shown " << shown << " ms";
    }
  }
}

// At full speed the blink is the count of updates itself, 15 shown and 15 hidden, as a stepped clock draws it.
TEST(PlacingBlinkTest, AtFullSpeedShowsFifteenUpdatesAndHidesFifteen) {
  const std::vector<Seen> seen = Blink(kPatterns[0], 3);
  for (size_t frame = 0; frame < seen.size(); ++frame) {
    EXPECT_EQ(seen[frame].on, frame / PlacingBlink::kHalfUpdates % 2 == 0) << "frame " << frame;
  }
}

// A player looks a moment after a click and again later. On a busy machine the piece is where the full-speed blink has
// it: hidden at 0.7 s and 1.7 s, in sight at 1.1 s and 2.2 s, and not shown for a second and a half and then hidden.
TEST(PlacingBlinkTest, APlayersLooksAfterAClickSeeThePieceWhereTheFullSpeedBlinkShowsIt) {
  const std::vector<Seen> seen = Blink(kPatterns[1], 3);
  const auto onAt = [&](int64_t millis) {
    bool on = true;
    for (const Seen& frame : seen) {
      if (frame.at - seen.front().at <= millis) on = frame.on;
    }
    return on;
  };
  EXPECT_FALSE(onAt(700));
  EXPECT_TRUE(onAt(1100));
  EXPECT_FALSE(onAt(1700));
  EXPECT_TRUE(onAt(2200));
}

}  // namespace
}  // namespace merrow
