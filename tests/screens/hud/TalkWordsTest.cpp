#include <gtest/gtest.h>

#include <set>
#include <string>

#include "park/state/AppData.h"
#include "park/tables/Data.h"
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
          MyTextLayout layout;
          layout.SetFontSize(kMessageFont);
          layout.SetLineSpace(kMessageLineSpace);
          layout.SetSize(kMessageWidth, kMessageHeight);
          layout.SetText(words);
          const std::string what = language + " at " + std::to_string(size.width) + " wide, talk " +
                                   std::to_string(talk.id) + " page " + std::to_string(page + 1) + ": " +
                                   words.ToUtf8();
          EXPECT_EQ(layout.GetRenderingFontSize(), kMessageFont) << what << " is shrunk to fit";
          EXPECT_FALSE(layout.overArea_) << what << " runs past the box";
        }
      }
    }
  }
}

}  // namespace
}  // namespace merrow
