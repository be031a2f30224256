/*
 * Plays random input from a fixed seed and checks how the run reports a quit and a swallowed
 * exception.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "platform/Platform.h"
#include "playtest/Monkey.h"
#include "support/TempPlayerFolder.h"

namespace merrow {
namespace {

using testing::HasSubstr;

class RandomPlayTest : public testing::Test {
 protected:
  // Declared before the player, which takes its path: the folder is made first and removed last.
  TempPlayerFolder folder_;
  Player player_{{.launch = {.dataDir = folder_.Path(), .language = "en"}, .seed = 5}};
  std::ostringstream out_;
};

TEST_F(RandomPlayTest, AGameThatQuitsStartsAgainAndTheCountGoesOn) {
  player_.WaitForForm("Title");
  // Asked for before the first event, so the run itself meets the quit and counts 1 restart within
  // its 40 events.
  Platform::Current().RequestQuit();
  PlayMonkey(player_, 40, out_);
  EXPECT_THAT(out_.str(), HasSubstr("monkey: 40 events"));
  EXPECT_THAT(out_.str(), HasSubstr(", 1 restarts, seed 5"));
  EXPECT_FALSE(player_.HasFailed());
  EXPECT_FALSE(player_.TopFormName().empty());
}

TEST_F(RandomPlayTest, ASwallowedExceptionNamesTheSeedAndTheEvent) {
  player_.WaitForForm("Title");
  // Reported before any event is played, so the failure names event 1.
  ReportSwallowed("a test", std::runtime_error("lost"));
  try {
    PlayMonkey(player_, 40, out_);
    FAIL() << "played on";
  } catch (const PlaytestFailure& failure) {
    EXPECT_THAT(failure.what(), HasSubstr("monkey seed 5, event 1: a test swallowed: lost"));
  }
}

}  // namespace
}  // namespace merrow
