/*
 * Plays key states through Keypad frame by frame and checks which presses, repeats and double
 * presses it reports. A test fills the raw work fields, and DecideKeyState turns them into the
 * state of one frame, which the queries then read. Some queries use up a press, so their order
 * matters.
 */
#include <gtest/gtest.h>

#include "framework/app/KeyConstants.h"
#include "framework/app/Keypad.h"

namespace velmo {
namespace {

using K = KeyConstants;

// Plays one frame a letter (d is down, r right, b both) and marks the frames in which the query holds.
template <class Query>
std::string Play(std::string_view frames, Query query) {
  Keypad::SetInvalidKeyRepeat(false);
  Keypad keypad;
  std::string marks;
  for (const char held : frames) {
    keypad.keyStateWork_ =
        (held == 'd' || held == 'b' ? K::KEY_DOWN : 0) | (held == 'r' || held == 'b' ? K::KEY_RIGHT : 0);
    keypad.DecideKeyState();
    marks += query(keypad) ? '!' : '.';
  }
  return marks;
}

TEST(KeypadTest, AKeyRepeatsOnceItHasBeenHeldAlone) {
  const auto repeat = [](int interval) {
    return [=](Keypad& keypad) { return keypad.CheckKeyRepeat(K::KEY_DOWN, interval); };
  };
  EXPECT_EQ(Play("dddddddddddd", repeat(10)), "!.........!!");
  EXPECT_EQ(Play("ddd.d", repeat(1)), "!!!.!");
  // Down repeats from frame 3 and right joins it at frame 4, which ends the repeats by frame 6.
  // Down is alone again from frame 7, so the wait of 3 starts over and ends at frame 10.
  EXPECT_EQ(Play("ddddbbbddddd", repeat(3)), "!..!!!....!!");
  // Frame 69 already repeats despite the interval of 1000, so the wait is capped.
  EXPECT_EQ(Play(std::string(70, 'd'), repeat(1000)).back(), '!');
}

TEST(KeypadTest, ADoublePressNeedsTheSameKeyWithinTheInterval) {
  const auto twice = [](Keypad& keypad) { return keypad.CheckKeyDouble(K::KEY_DOWN, 4); };
  // Four empty frames between the presses are still in time; the five of the next case are too
  // many.
  EXPECT_EQ(Play("d....dd", twice), ".....!.");
  EXPECT_EQ(Play("d.....d", twice), ".......");
  EXPECT_EQ(Play("d.r.d", twice), ".....");
}

TEST(KeypadTest, APressIsReportedToOneAskerAndSoftKeysLetGoByThemselves) {
  Keypad keypad;
  keypad.keyStateWork_ = K::KEY_SOFT1 | K::KEY_SOFT3 | K::KEY_UP;
  keypad.keyPulseInvalid_ = K::KEY_UP;
  keypad.keyEventState_ = K::KEY_SELECT;
  keypad.keyBackWork_ = true;
  keypad.DecideKeyState();
  EXPECT_FALSE(keypad.GetKeyPulse(K::KEY_UP));
  // For SELECT, GetKeyPulse leaves the press in place and CheckKeyPulse takes it; for BACK,
  // GetKeyPulse takes it itself.
  EXPECT_TRUE(keypad.GetKeyPulse(K::KEY_SELECT) && keypad.CheckKeyPulse(K::KEY_SELECT));
  EXPECT_FALSE(keypad.CheckKeyPulse(K::KEY_SELECT));
  EXPECT_TRUE(keypad.GetKeyPulse(K::KEY_BACK));
  EXPECT_FALSE(keypad.GetKeyPulse(K::KEY_BACK));
  keypad.DecideKeyState();
  EXPECT_EQ(keypad.GetKeyState(), K::KEY_SOFT3 | K::KEY_UP);
  EXPECT_FALSE(keypad.GetKeyPulse(K::KEY_SOFT3));
}

}  // namespace
}  // namespace velmo
