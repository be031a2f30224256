#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Rows.h"
#include "park/state/AppData.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/MailData.h"
#include "park/tables/TalkData.h"
#include "playtest/Player.h"
#include "support/TempPlayerFolder.h"
#include "ui/widgets/MyTextLayout.h"

namespace merrow {
namespace {

// The talk window's message box, in logical pixels, as the talk screen declares it.
constexpr float kMessageWidth = 204, kMessageHeight = 78;
constexpr int kMessageFont = 12, kMessageLineSpace = 6;

// A guest's letter is a talk too, read in the letter's own window rather than the talk window.
std::set<int> LetterTalkIds() {
  std::set<int> ids;
  for (const MailData& mail : Data::Mail) {
    if (mail.type == MailType::Guest) ids.insert(mail.contentId);
  }
  return ids;
}

// The words stand whole in the message box, at its size.
void ExpectFits(const String& words, const std::string& where) {
  MyTextLayout layout;
  layout.SetFontSize(kMessageFont);
  layout.SetLineSpace(kMessageLineSpace);
  layout.SetSize(kMessageWidth, kMessageHeight);
  layout.SetText(words);
  const std::string what = where + ": " + words.ToUtf8();
  EXPECT_EQ(layout.GetRenderingFontSize(), kMessageFont) << what << " is shrunk to fit";
  EXPECT_FALSE(layout.overArea_) << what << " runs past the box";
}

// Every page of every talk stands whole in the talk window's message box, in English and in Japanese, on a wide and
// on a tall window: English is not shrunk to fit it, and no line of either runs past its foot.
TEST(TalkWordsTest, EveryPageOfEveryTalkFitsTheTalkWindow) {
  for (const std::string language : {"en", "ja"}) {
    for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}}) {
      TempPlayerFolder folder;
      Player player{{.launch = {.dataDir = folder.Path(), .language = language}}};
      player.NewPark();
      player.Resize(size);
      player.Frames(2);
      const std::set<int> letters = LetterTalkIds();
      for (const TalkData& talk : Data::Talk) {
        if (!talk.text || letters.contains(talk.id)) continue;
        for (int page = 0; page < talk.text.Length(); ++page) {
          const String words = AppData::GetInstance().Replace(talk.text[page]).Replace(u"<r>", talk.word);
          ExpectFits(words, language + " at " + std::to_string(size.width) + " wide, talk " + std::to_string(talk.id) +
                                " page " + std::to_string(page + 1));
        }
      }
    }
  }
}

// The talks that name a ride on a track or a guest's kind fit the window with every name that they can be given, as a
// sentence puts it ("the Little Princess").
TEST(TalkWordsTest, ThePagesThatNameARideOrAGuestFitWithEachName) {
  for (const std::string language : {"en", "ja"}) {
    TempPlayerFolder folder;
    Player player{{.launch = {.dataDir = folder.Path(), .language = language}}};
    player.NewPark();
    player.Frames(2);
    const auto expectFitsWith = [&](int talkId, const String& name) {
      const TalkData& talk = Data::Talk[talkId];
      for (const String& page : talk.text) {
        ExpectFits(AppData::GetInstance().Replace(page, name), language + ", talk " + std::to_string(talkId));
      }
    };
    int rides = 0, kinds = 0;
    for (const FacilityData& facility : Data::Facility) {
      if (!Data::Chip[facility.chipDataId].IsCourse()) continue;
      expectFitsWith(Rows::Talk::kEventCourseFoundRun_1, facility.Name());
      ++rides;
    }
    for (const CharaData& chara : Data::Chara) {
      if (!chara.IsGuestKind() || chara.name.IsNullOrEmpty()) continue;
      expectFitsWith(Rows::Talk::kEventExplainWishRun_1, chara.NameInSentence());
      ++kinds;
    }
    EXPECT_GT(rides, 0);
    EXPECT_GT(kinds, 0);
  }
}

}  // namespace
}  // namespace merrow
