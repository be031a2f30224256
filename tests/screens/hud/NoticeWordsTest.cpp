#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "R/Uisozai.h"
#include "framework/base/ScopeGuard.h"
#include "framework/graphics/DrawnBoxObserver.h"
#include "framework/text/TextLayout.h"
#include "park/state/AppData.h"
#include "park/systems/PopupSystem.h"
#include "park/tables/DialogData.h"
#include "park/util/Format.h"
#include "park/world/World.h"
#include "playtest/Player.h"
#include "support/TempPlayerFolder.h"

namespace merrow {
namespace {

// Where a notice's words begin on its plate and how far they may run, in the plate's own pixels.
constexpr float kWordsLeft = 44, kWordsSpan = 136;
// A morning's upkeep and wages of a park far larger than any that the game has seen, and a large gift of tickets.
constexpr int64_t kLargeUpkeep = 99'999'999;
constexpr int kManyTickets = 99;

struct Wording {
  std::string what;
  std::function<String()> text;
  // Words built around a figure may be fitted to the plate; fixed words must fit it as they stand.
  bool builtFromFigure;
};

const std::vector<Wording>& Wordings() {
  static const std::vector<Wording> wordings = {
      {"a wish", [] { return DialogData::Get(DialogData::PopupNewWish); }, false},
      {"a review", [] { return DialogData::Get(DialogData::PopupSNSReview); }, false},
      {"a reviewer on the way", [] { return DialogData::Get(DialogData::PopupSNSReviewNotice); }, false},
      {"new stock", [] { return DialogData::Get(DialogData::PopupGoodsStock); }, false},
      {"a VIP", [] { return LT(u"VIP が到着しました"); }, false},
      {"the upkeep", [] { return LT(u"維持費が<0>ひかれました", YEN(kLargeUpkeep)); }, true},
      {"tickets", [] { return LT(u"招待チケットを<0>枚手に入れました", kManyTickets); }, true},
  };
  return wordings;
}

// The newest notice's plate and the pieces of its words drawn on it, in window pixels, as the next frame draws them.
struct DrawnNotice {
  std::optional<RectangleF> plate;
  std::vector<DrawnBox> words;
};

DrawnNotice DrawNewestNotice(Player& player, const String& words) {
  const String plateName = R::Uisozai::ImgPopup00()->GetFullName();
  std::vector<RectangleF> plates;
  std::vector<DrawnBox> texts;
  drawnBoxObserver = [&](const DrawnBox& drawn) {
    if (drawn.kind == DrawnBox::Kind::Picture && drawn.name == plateName) plates.push_back(drawn.box);
    if (drawn.kind == DrawnBox::Kind::Text) texts.push_back(drawn);
  };
  const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
  player.Frames(1);
  DrawnNotice notice;
  // The newest stands on top.
  const auto top = std::ranges::min_element(plates, {}, &RectangleF::top);
  if (top == plates.end()) return notice;
  notice.plate = *top;
  for (const DrawnBox& text : texts) {
    const float middle = (text.box.top + text.box.bottom) / 2;
    const bool startsOnIt = text.box.left >= top->left && text.box.left < top->right;
    if (middle > top->top && middle < top->bottom && startsOnIt && words.Contains(text.name))
      notice.words.push_back(text);
  }
  return notice;
}

// Each notice's words stand whole on its plate once they have been typed, in English and in Japanese: fixed words at
// the size of a one-word notice, and words built around a figure fitted into the plate's span.
TEST(NoticeWordsTest, EveryNoticeReadsWholeOnItsPlate) {
  for (const std::string language : {"en", "ja"}) {
    TempPlayerFolder folder;
    Player player{{.launch = {.dataDir = folder.Path(), .language = language}}};
    player.NewPark();
    player.Resize({1280, 800});
    player.Frames(5);
    const int fullSize = PopupSystem::Popup::CreateTextLayout(u"OK")->GetRenderingFontSize();
    const PopupSystem& notices = AppData::GetInstance().GetWorld().GetSystem<PopupSystem>();
    for (const Wording& wording : Wordings()) {
      const std::string what = language + ", " + wording.what;
      const String text = wording.text();
      PopupSystem::AddPopup(text);
      const PopupSystem::Popup* newest = &notices.Popups().Last();
      player.WaitUntil(what + " to be typed", [&] {
        newest = &notices.Popups().Last();
        return newest->State == PopupSystem::PopupState::Waiting && newest->TextLayout->IsEnd();
      });
      if (!wording.builtFromFigure) {
        EXPECT_EQ(newest->TextLayout->GetRenderingFontSize(), fullSize) << what << ": shrunk to fit";
      }

      const DrawnNotice drawn = DrawNewestNotice(player, text);
      ASSERT_TRUE(drawn.plate) << what;
      ASSERT_FALSE(drawn.words.empty()) << what;
      const float unit = drawn.plate->Width() / static_cast<float>(PopupSystem::GetPopupWidth());
      const float spanLeft = drawn.plate->left + kWordsLeft * unit, spanRight = spanLeft + kWordsSpan * unit;
      for (const DrawnBox& words : drawn.words) {
        EXPECT_GE(words.box.left, spanLeft - unit) << what << ": " << words.name.ToUtf8();
        EXPECT_LE(words.box.right, spanRight + unit) << what << ": " << words.name.ToUtf8() << " runs past the plate";
        if (words.clip) {
          EXPECT_LE(words.clip->left, words.box.left) << what << ": " << words.name.ToUtf8() << " cut at its start";
          EXPECT_GE(words.clip->right, words.box.right) << what << ": " << words.name.ToUtf8() << " cut at its end";
        }
      }
    }
  }
}

}  // namespace
}  // namespace merrow
