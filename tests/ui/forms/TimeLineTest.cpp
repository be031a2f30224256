/*
 * Drives a form's timeline and checks which event ids the screen is told of, which frame it stands
 * on and whether it still plays. OpenWith swaps in the events and the length and goes back to
 * frame 0; a test then lets the player run frames or sets the frame itself.
 */
#include <gtest/gtest.h>

#include "support/WidgetFixture.h"
#include "ui/forms/SubFormEx.h"

namespace merrow {
namespace {

// A screen with nothing on it but its timeline, which notes the events that it is told of.
class TimeLineScreen : public SubFormEx {
 public:
  void OnTimeLineEvent(int eventId) override { told.Add(eventId); }
  List<int> told;
};

class TimeLineTest : public WidgetFixture {
 protected:
  Ref<TimeLineScreen> OpenWith(List<MyFrameEvent> events, int frames) {
    const Ref<TimeLineScreen> screen = Open<TimeLineScreen>();
    screen->isPlayTimeLine_ = false;
    screen->listFrameEvents_ = std::move(events);
    screen->maxTimeLineFrameNum_ = frames;
    screen->SetCurrentTimeLineFrame(0, /*isPlay=*/false);
    // Setting frame 0 can itself tell of an event there, so the list is emptied after it, not
    // before.
    screen->told.Clear();
    return screen;
  }
};

TEST_F(TimeLineTest, AStepOfOneLoopsAndAFasterStepRunsEveryFrameItPasses) {
  const Ref<TimeLineScreen> looping = OpenWith({MyFrameEvent(0).Named(7)}, 2);
  looping->PlayTimeLine();
  List<int> frames;
  for (int i = 0; i < 4; ++i) {
    player.Frames(1);
    frames.Add(looping->currentTimeLineFrameId_);
  }
  // A length of 2 has the frames 0 and 1, so four steps from 0 come back to frame 0 twice and tell
  // its event 7 twice.
  EXPECT_EQ(frames, (List<int>{1, 0, 1, 0}));
  EXPECT_EQ(looping->told, (List<int>{7, 7}));
  looping->Close();
  player.Frames(20);

  const Ref<TimeLineScreen> fast = OpenWith(
      {MyFrameEvent(1).Named(1), MyFrameEvent(2).Named(2), MyFrameEvent(2).Named(9), MyFrameEvent(3).Named(3),
       MyFrameEvent(4).Named(4).Stop()},
      30);
  fast->TimeLineFramePlusValue = 4;
  fast->PlayTimeLine();
  // One player frame goes from 0 through 1, 2 and 3 to 4, where the stop ends the playing.
  player.Frames(1);
  EXPECT_EQ(fast->told, (List<int>{1, 2, 3, 4}));  // Of two events on one frame only the first runs.
  EXPECT_EQ(fast->currentTimeLineFrameId_, 4);
  EXPECT_FALSE(fast->isPlayTimeLine_);
}

TEST_F(TimeLineTest, SettingAFrameReportsItsNameTwiceAndAnEndIsNotAJump) {
  const Ref<TimeLineScreen> screen =
      OpenWith({MyFrameEvent(3).Named(5), MyFrameEvent(6).Named(6).End().Goto(5)}, 30);
  // A frame of -1 tells nothing and does not start the playing, although isPlay is true.
  screen->SetCurrentTimeLineFrame(-1, /*isPlay=*/true);
  EXPECT_TRUE(screen->told.IsEmpty());
  EXPECT_FALSE(screen->isPlayTimeLine_);
  screen->SetCurrentTimeLineFrame(3, /*isPlay=*/false);
  EXPECT_EQ(screen->told, (List<int>{5, 5}));

  screen->told.Clear();
  // Going to a frame tells its name once, where setting it told it twice. The end on frame 6
  // outweighs its Goto(5): the frame stays 6 and the screen finishes.
  screen->GotoTimeLineFrame(6);
  EXPECT_EQ(screen->told, (List<int>{6}));
  EXPECT_EQ(screen->currentTimeLineFrameId_, 6);
  player.Frames(20);
  EXPECT_TRUE(screen->IsFinished());
}

}  // namespace
}  // namespace merrow
