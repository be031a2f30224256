#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/text/Font.h"
#include "framework/text/LineBreaks.h"
#include "park/tables/Data.h"
#include "park/tables/MailData.h"
#include "park/tables/TalkData.h"
#include "playtest/Player.h"
#include "screens/hud/SubFormTalkSub.h"
#include "support/JapaneseBreaks.h"
#include "support/TempPlayerFolder.h"
#include "ui/forms/FormManager.h"
#include "ui/widgets/MyTextLayout.h"

namespace merrow {
namespace {

// The font of the talk window's message, and its box's width, as the talk screen declares them.
constexpr int kMessageFont = 12;
constexpr float kMessageWidth = 204;
// The window grows open for a few frames before its page is typed.
constexpr int kOpeningFrames = 6;

std::set<int> LetterTalkIds() {
  std::set<int> ids;
  for (const MailData& mail : Data::Mail) {
    if (mail.type == MailType::Guest) ids.insert(mail.contentId);
  }
  return ids;
}

// The lines of a laid-out page as they are read, an inline picture or button standing as one mark.
std::vector<std::u16string> Rows(const MyTextLayout& layout) {
  std::vector<std::u16string> rows;
  float y = -1;
  for (const TextBlock& block : layout.Blocks()) {
    if (block.text_.IsEmpty() && !block.IsItem()) continue;
    if (rows.empty() || block.y_ != y) rows.emplace_back();
    y = block.y_;
    rows.back() += block.IsItem() ? std::u16string(1, kItem) : std::u16string(block.text_.View());
  }
  return rows;
}

// Every Japanese page of every talk, read in the talk window itself on a wide and on a tall window, with the game's
// own fonts and scale: no line breaks where it reads badly, begins with a mark that may not begin a line, or ends
// with an opening bracket. The game's letters are not all square (ー, …, digits), so a page can break elsewhere in
// the window than a layout of it with square letters does (言ってしまいまし|たわ。).
TEST(TalkLineBreaksTest, EveryJapanesePageBreaksWhereItReadsWellInTheTalkWindow) {
  TempPlayerFolder folder;
  Player player{{.launch = {.dataDir = folder.Path(), .language = "ja"}}};
  player.NewPark();
  player.Settle();
  Font font;
  font.SetSize(kMessageFont);
  const auto width = [&](std::u16string_view text) { return font.PlainWidth(text); };
  const std::set<int> letters = LetterTalkIds();
  std::vector<std::string> bad;
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
    player.Resize(size);
    player.Frames(2);
    for (TalkData& talk : Data::Talk) {
      if (!talk.text || letters.contains(talk.id)) continue;
      const Array<String> pages = talk.text;
      for (int page = 0; page < pages.Length(); ++page) {
        // Each page alone, as the window shows it once the pages before it are read.
        const ScopedValue onePage(talk.text, Array<String>{pages[page]});
        const Ref<SubFormTalkSub> window = New<SubFormTalkSub>(talk.id);
        FormManager::GetInstance().Push(window);
        player.Frames(kOpeningFrames);
        MyTextLayout& message = window->TextOf(SubFormTalk::kMessageUid);
        message.Flush();
        player.Frames(1);
        const std::vector<std::u16string> rows = Rows(message);
        for (size_t i = 1; i < rows.size(); ++i) {
          const std::u16string& before = rows[i - 1];
          const std::u16string& after = rows[i];
          std::string why = BadBreak(before, after, kMessageWidth, width);
          if (why.empty() && MayNotBeginALine(after.front())) why = "begins a line with a mark";
          if (why.empty() && MayNotEndALine(before.back())) why = "ends a line with an opening bracket";
          if (why.empty()) continue;
          bad.push_back(std::to_string(size.width) + " wide, talk " + std::to_string(talk.id) + " page " +
                        std::to_string(page + 1) + ": " + String(before).ToUtf8() + " | " + String(after).ToUtf8() +
                        ": " + why);
        }
        FormManager::GetInstance().RemoveForm(*window);
        player.Frames(2);
      }
    }
  }
  std::string all;
  for (const std::string& line : bad) all += line + "\n";
  EXPECT_TRUE(bad.empty()) << all;
}

}  // namespace
}  // namespace merrow
