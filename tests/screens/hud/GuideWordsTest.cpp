#include <gtest/gtest.h>

#include <algorithm>

#include "Rows.h"
#include "park/tables/BalloonData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/TalkData.h"
#include "playtest/Player.h"
#include "screens/build/SubFormInfraListSub.h"
#include "support/TempPlayerFolder.h"

namespace merrow {
namespace {

// Words that players read against what the screens showed them at that moment, each with the fact that it must agree
// with: a guest's balloon is still up as the guest steps back onto a path, the crew's words stand over one free worker
// or several, Gus speaks while the job list offers Develop Land alone, the clock runs between two talks, and the ×
// on a stall counts what is held, as the × on Finish does. The NEW on a card blinks and goes only once its kind is
// placed, while a tab's NEW! stands still over a tab that holds such a card: the words on the card's NEW name the
// tab's too, or a tab that keeps its NEW! over cards caught between two blinks seems to say the opposite.
TEST(GuideWordsTest, TheWordsAgreeWithWhatTheScreensShowThen) {
  TempPlayerFolder folder;
  Player player{{.launch = {.dataDir = folder.Path(), .language = "en"}}};
  player.NewPark();
  player.Settle();
  const List<SubFormInfraListSub::Item> jobs = SubFormInfraListSub::GetList();
  ASSERT_EQ(jobs.Count(), 1);
  ASSERT_EQ(jobs[0].area, nullptr) << "a new park offers more than Develop Land";

  struct Case {
    const char* what;
    String text;
    std::u16string_view says;
    bool saysIt;
  };
  const Array<String>& clock = Data::Talk[Rows::Talk::kEventTutorialBuildRun_1].text;
  const Array<String>& firstRide = Data::Talk[Rows::Talk::kEventFirstRideRun_1].text;
  const String* const newMarkPage =
      std::ranges::find_if(firstRide, [](const String& page) { return page.Contains(u"NEW"); });
  ASSERT_NE(newMarkPage, firstRide.end()) << "the guide no longer says what the NEW on a card marks";
  const String& newMark = *newMarkPage;
  const Case cases[] = {
      {"the balloon of a guest walking on the grass", Data::Balloon[Rows::Balloon::kWalkOnGround_2].text, u"grass",
       true},
      {"the crew over one free worker or several", DialogData::Get(DialogData::ConstructionExplain, 0), u"A worker is",
       false},
      {"Gus, while Develop Land is the one job", Data::Talk[Rows::Talk::kEventConstruction_1stRun_1].text[0],
       u"or build ways in", false},
      {"Gus, of the ways in", Data::Talk[Rows::Talk::kEventConstruction_1stRun_1].text[0], u"as the park grows", true},
      {"the clock, which runs between talks", clock[clock.Length() - 1], u"between talks", true},
      {"the × on a stall", Data::Talk[Rows::Talk::kEventFirstRideRun_1].text[3], u"how many we hold", true},
      {"the NEW on a card", newMark, u"not yet placed", true},
      {"the NEW on a card, of the tabs", newMark, u"NEW! on its tab", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.text.View().find(c.says) != std::u16string_view::npos, c.saysIt) << c.what << ": " << c.text.ToUtf8();
  }
}

}  // namespace
}  // namespace merrow
