#include <gtest/gtest.h>

#include <string>

#include "Rows.h"
#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/tables/EventData.h"
#include "playtest/Player.h"
#include "playtest/SamplePark.h"
#include "screens/park/GameForm.h"
#include "support/TempPlayerFolder.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/SubForm.h"

namespace merrow {
namespace {

// The park behind a talk is one picture for the talk's whole length: blurred behind one that blurs it, from its first
// frame on, and sharp behind one that does not. The picture is drawn again under a screen as guests' money floats go,
// as the map glides on and as a screen comes up or goes by its curtain, and each such picture is as the first was.
// The inventor's talk has a picture of his idea between its two windows: the park stays blurred from the first window,
// under the picture, to the last, where it came up sharp around the picture, as if the game had broken.
class TalkBackdropTest : public testing::Test {
 public:
  TalkBackdropTest() {
    player_.NewPark();
    GrowSamplePark();
    player_.Settle();
  }

  // Plays the event through, reading each page once it has stood a while, and tells each screen over the park under
  // which the park's picture did not match what the screen asks for.
  std::string PlayAndWatchTheBackdrop(int eventId) {
    AppData::GetInstance().ExecDelayEvent(Data::Event[eventId].execScript, 0);
    player_.WaitUntil("the event's first screen", [&] { return !player_.IsInPark(); });
    std::string mismatches;
    constexpr int kReadAfter = 40;
    for (int frame = 0; !player_.IsInPark(); ++frame) {
      player_.Frames(1);
      const Ref<SubForm> top = As<SubForm>(FormManager::GetInstance().GetTopForm());
      if (!top) continue;
      if (top->BlursThePark() != GameForm::GetInstance().IsPictureBlurred()) {
        const std::string name = player_.TopFormName();
        if (mismatches.find(name) == std::string::npos) mismatches += " " + name;
      }
      if (player_.TopFormName() == "SubFormTalkSub" && frame % kReadAfter == kReadAfter - 1) player_.Key("enter");
      if (frame > kMostFrames) throw std::runtime_error("the event's screens did not close");
    }
    return mismatches;
  }
  static constexpr int kMostFrames = 3000;

  // Plays the event through and gathers the first words of each talk page under which the park was blurred.
  std::string PagesOverABlurredPark(int eventId) {
    AppData::GetInstance().ExecDelayEvent(Data::Event[eventId].execScript, 0);
    player_.WaitUntil("the event's first screen", [&] { return !player_.IsInPark(); });
    std::string blurred;
    constexpr int kReadAfter = 40;
    for (int frame = 0; !player_.IsInPark(); ++frame) {
      player_.Frames(1);
      if (frame > kMostFrames) throw std::runtime_error("the event's screens did not close");
      if (frame % kReadAfter != kReadAfter - 1) continue;
      // A gift's message after the talk is answered as the player would.
      if (player_.TopFormName() != "SubFormTalkSub") {
        player_.Key("enter");
        continue;
      }
      if (GameForm::GetInstance().IsPictureBlurred()) blurred += " [" + FirstWordsOnScreen() + "]";
      player_.Key("enter");
    }
    return blurred;
  }

  // The texts drawn this frame, joined, cut short.
  std::string FirstWordsOnScreen() const {
    std::string words;
    for (const Player::DrawnText& text : player_.Texts()) words += text.text.ToUtf8() + " ";
    return words.substr(0, 80);
  }

 protected:
  TempPlayerFolder folder_;
  Player player_{{.launch = {.dataDir = folder_.Path(), .language = "en"}, .size = {1280, 800}}};
};

TEST_F(TalkBackdropTest, TheParkStaysBlurredBehindTheInventorsTalkAndThePictureBetweenItsWindows) {
  EXPECT_EQ(PlayAndWatchTheBackdrop(Rows::Event::kMeetTheInventor), "")
      << "the park's picture differed from what the screen asks for under those named";
}

TEST_F(TalkBackdropTest, TheParkStaysSharpBehindATalkThatLeavesItSharp) {
  EXPECT_EQ(PlayAndWatchTheBackdrop(Rows::Event::kNoMoneyNoBlur), "")
      << "the park's picture differed from what the screen asks for under those named";
}

// Words about something on the map, the stall's red sign or the ride's way in that a look has just brought into view,
// are said over the park as it stands, not over its blurred picture, where the player could not see what was meant.
TEST_F(TalkBackdropTest, TalksAboutWhatIsOnTheMapLeaveTheParkSharp) {
  for (const int eventId : {Rows::Event::kFirstSellOut, Rows::Event::kFirstRide, Rows::Event::kFirstStall,
                            Rows::Event::kFirstZone, Rows::Event::kMeetTheForeman, Rows::Event::kFirstPoints}) {
    EXPECT_EQ(PagesOverABlurredPark(eventId), "") << "the park was blurred under these pages of event " << eventId;
  }
}

}  // namespace
}  // namespace merrow
