#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "R/Uisozai.h"
#include "framework/base/ScopeGuard.h"
#include "framework/graphics/DrawnBoxObserver.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/text/TextLayout.h"
#include "park/state/AppData.h"
#include "park/state/Res.h"
#include "park/systems/PopupSystem.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/EventCharaData.h"
#include "park/util/Define.h"
#include "park/util/Format.h"
#include "park/world/World.h"
#include "platform/Input.h"
#include "playtest/Player.h"
#include "screens/hud/SubFormDialogSub.h"
#include "support/Overlap.h"
#include "support/TempPlayerFolder.h"
#include "ui/forms/FormManager.h"
#include "ui/surfaces/GameView.h"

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

// The notices' plates, oldest first, and every text, as the next frame draws them, in window pixels.
struct DrawnFrame {
  std::vector<RectangleF> plates;
  std::vector<RectangleF> wholePlates;  // What each shows of itself, before the clip of the view cuts it.
  std::vector<RectangleF> faces;        // What shows of the portraits on the plates, inside their windows.
  std::vector<DrawnBox> texts;
  std::vector<RectangleF> stocks;  // What shows of the pictures of the point stocks.
  // Where in the frame's order of drawing each plate and each stock was drawn.
  std::vector<int> platesDrawn, stocksDrawn;
};

DrawnFrame DrawFrame(Player& player) {
  const String plateName = R::Uisozai::ImgPopup00()->GetFullName();
  const String stocksName = R::Uisozai::ImgStatusBar()->GetFullName();
  const std::array<const ResourceManager*, 2> portraits{AppData::GetResourceManager(R::Res::CHARA).Get(),
                                                        AppData::GetResourceManager(R::Res::COM).Get()};
  DrawnFrame frame;
  int order = 0;
  drawnBoxObserver = [&](const DrawnBox& drawn) {
    ++order;
    if (drawn.kind == DrawnBox::Kind::Picture && drawn.name == plateName) {
      // What shows of it, clipped to where the notices show, as the eye sees it.
      const RectangleF shown = ShownBox(drawn).value_or(drawn.box), clip = drawn.clip.value_or(shown);
      frame.plates.push_back(
          {std::max(shown.left, clip.left), shown.top, std::min(shown.right, clip.right), shown.bottom});
      frame.wholePlates.push_back(shown);
      frame.platesDrawn.push_back(order);
    }
    // The people of the map are drawn before the first plate, and the bars over it after the last portrait.
    const bool onAPlate = !frame.plates.empty() && frame.stocks.empty();
    if (drawn.kind == DrawnBox::Kind::Picture && onAPlate && drawn.image &&
        std::ranges::find(portraits, drawn.image->Resource()) != portraits.end()) {
      const RectangleF shown = ShownBox(drawn).value_or(drawn.box), clip = drawn.clip.value_or(shown);
      const RectangleF face{std::max(shown.left, clip.left), std::max(shown.top, clip.top),
                            std::min(shown.right, clip.right), std::min(shown.bottom, clip.bottom)};
      if (face.right > face.left && face.bottom > face.top) frame.faces.push_back(face);
    }
    if (drawn.kind == DrawnBox::Kind::Text) frame.texts.push_back(drawn);
    if (drawn.kind == DrawnBox::Kind::Picture && drawn.name == stocksName) {
      if (const std::optional<RectangleF> shown = ShownBox(drawn)) {
        frame.stocks.push_back(*shown);
        frame.stocksDrawn.push_back(order);
      }
    }
  };
  const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
  player.Frames(1);
  return frame;
}

// The pieces of `words` drawn across the middle of a plate and showing some of themselves on it.
std::vector<DrawnBox> WordsOn(const RectangleF& plate, const std::vector<DrawnBox>& texts, const String& words) {
  std::vector<DrawnBox> on;
  for (const DrawnBox& text : texts) {
    const float middle = (text.box.top + text.box.bottom) / 2;
    const RectangleF clip = text.clip.value_or(text.box);
    const float left = std::max({text.box.left, clip.left, plate.left});
    const float right = std::min({text.box.right, clip.right, plate.right});
    if (middle > plate.top && middle < plate.bottom && right > left && !text.name.IsEmpty() &&
        words.Contains(text.name))
      on.push_back(text);
  }
  return on;
}

// The newest notice's plate and the pieces of its words drawn on it.
struct DrawnNotice {
  std::optional<RectangleF> plate;
  std::vector<DrawnBox> words;
};

DrawnNotice DrawNewestNotice(Player& player, const String& words) {
  const DrawnFrame frame = DrawFrame(player);
  DrawnNotice notice;
  // The newest stands on top.
  const auto top = std::ranges::min_element(frame.plates, {}, &RectangleF::top);
  if (top == frame.plates.end()) return notice;
  notice.plate = *top;
  for (const DrawnBox& text : WordsOn(*top, frame.texts, words)) {
    if (text.box.left >= top->left && text.box.left < top->right) notice.words.push_back(text);
  }
  return notice;
}

// Runs `body` in English on a wide window and in Japanese on a tall one, each in a new park whose own notices have
// left.
template <class Body>
void InBothRuns(Body body) {
  for (const auto& [language, size] : {std::pair{"en", PixelSize{1280, 800}}, std::pair{"ja", PixelSize{720, 1280}}}) {
    const std::string where =
        std::string(language) + " " + std::to_string(size.width) + "x" + std::to_string(size.height);
    TempPlayerFolder folder;
    Player player{{.launch = {.dataDir = folder.Path(), .language = language}}};
    player.NewPark();
    player.Resize(size);
    player.Frames(5);
    const PopupSystem& system = AppData::GetInstance().GetWorld().GetSystem<PopupSystem>();
    player.WaitUntil("the park's own notices to leave", [&] { return system.Popups().IsEmpty(); });
    body(player, system, size, where);
  }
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
      // From the plate's right end: beside the point column its left end is drawn closer to the words.
      const float unit = 1280.0f / static_cast<float>(GameView::GetInstance().GetGameWidth());
      const float spanLeft =
          drawn.plate->right - (static_cast<float>(PopupSystem::GetPopupWidth()) - kWordsLeft) * unit;
      const float spanRight = spanLeft + kWordsSpan * unit;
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

// Three notices of the widest words come at once, in English and in Japanese, on a wide and on a tall window. They
// slide in one after another, type, rest and slide out, and whenever the place of a plate's words has come into the
// window, words of its own show on it: the words ride on their plate and none reaches that place blank. Resting, typed
// out, each one's words lie whole on their span of the plate and inside the window.
TEST(NoticeWordsTest, StackedNoticesShowTheirWordsWheneverTheirPlatesShowAndRestWhole) {
  constexpr int kNotices = 3;
  for (const std::string language : {"en", "ja"}) {
    for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}}) {
      const std::string where = language + " " + std::to_string(size.width) + "x" + std::to_string(size.height);
      TempPlayerFolder folder;
      Player player{{.launch = {.dataDir = folder.Path(), .language = language}}};
      player.NewPark();
      player.Resize(size);
      player.Frames(5);

      // The widest as drawn: those shrunk to fit first, then by their width.
      std::vector<String> texts;
      for (const Wording& wording : Wordings()) texts.push_back(wording.text());
      const auto measure = [](const String& text) {
        const auto layout = PopupSystem::Popup::CreateTextLayout(text);
        return std::pair{layout->GetRenderingFontSize(), -layout->GetTextWidthF()};
      };
      std::ranges::sort(texts, {}, measure);
      texts.resize(kNotices);
      for (const String& text : texts) PopupSystem::AddPopup(text);

      const PopupSystem& system = AppData::GetInstance().GetWorld().GetSystem<PopupSystem>();
      std::vector<std::string> rested;
      for (int frameCount = 0; !system.Popups().IsEmpty(); ++frameCount) {
        ASSERT_LT(frameCount, 3 * (PopupSystem::ENTERING_FRAME_LENGTH + PopupSystem::WAITING_FRAME_LENGTH +
                                   PopupSystem::EXITING_FRAME_LENGTH))
            << where << ": the notices do not leave";
        const DrawnFrame frame = DrawFrame(player);
        // Those that wait their turn show nothing yet.
        std::vector<const PopupSystem::Popup*> notices;
        for (const PopupSystem::Popup& notice : system.Popups()) {
          if (notice.Position.X > -PopupSystem::GetPopupWidth()) notices.push_back(&notice);
        }
        ASSERT_EQ(frame.plates.size(), notices.size()) << where << " at frame " << frameCount;
        for (size_t i = 0; i < notices.size(); ++i) {
          const PopupSystem::Popup& notice = *notices[i];
          const RectangleF& plate = frame.plates[i];
          const String words = notice.TextLayout->GetText();
          const std::string what = where + " at frame " + std::to_string(frameCount) + ", " + words.ToUtf8();
          const float unit =
              static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
          const std::vector<DrawnBox> on = WordsOn(plate, frame.texts, words);
          const float spanLeft = plate.right - (static_cast<float>(PopupSystem::GetPopupWidth()) - kWordsLeft) * unit;
          const float spanRight = spanLeft + kWordsSpan * unit;
          const bool typing = notice.State == PopupSystem::PopupState::Entering && notice.Frame <= 1;
          if (spanLeft >= 0 && !typing) {
            EXPECT_FALSE(on.empty()) << what << ": a plate without its words";
          }
          if (notice.State != PopupSystem::PopupState::Waiting || !notice.TextLayout->IsEnd()) continue;

          if (std::ranges::find(rested, words.ToUtf8()) == rested.end()) rested.push_back(words.ToUtf8());
          String whole;
          for (const DrawnBox& piece : on) {
            whole = whole + piece.name;
            EXPECT_GE(piece.box.left, std::max(spanLeft - unit, 0.0f)) << what << ": cut at its start";
            EXPECT_LE(piece.box.right, std::min(spanRight + unit, static_cast<float>(size.width)))
                << what << ": runs past its plate or the window";
            if (piece.clip) {
              EXPECT_LE(piece.clip->left, piece.box.left) << what << ": cut at its start";
              EXPECT_GE(piece.clip->right, piece.box.right) << what << ": cut at its end";
            }
          }
          EXPECT_EQ(whole.ToUtf8(), words.ToUtf8()) << what << ": not whole at rest";
        }
      }
      EXPECT_EQ(rested.size(), static_cast<size_t>(kNotices)) << where << ": a notice never rested typed out";
    }
  }
}

// Four notices come at once, three wishes with their guests' faces and the morning's bills with the assistant's, and a
// fifth as the first of them leave, on a wide window in English and on a tall one in Japanese. On the wide one the
// older ones, pushed down, lie level with the point stocks down the left edge. In every frame, as they come in, rest
// and go, each plate, face and word lies whole inside the window and clear of the stocks, and at rest a plate keeps a
// gap from the stocks that reads as one: sliding in from beyond the window's edge, the plates were cut by it and passed
// under the stocks, which stood across the faces and words, and at rest on the tall window a plate's end and the
// assistant's face stayed cut by the edge.
TEST(NoticeWordsTest, NoticesComeAndGoWholeInTheWindowAndClearOfThePointStocks) {
  constexpr float kLeastGap = 4;  // View pixels.
  constexpr int kAtOnce = 4, kGuests = 3;
  InBothRuns([&](Player& player, const PopupSystem& system, PixelSize size, const std::string& where) {
    const float unit = static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
    const auto inTheWindow = [&](const RectangleF& box) {
      return box.left >= -0.5f && box.top >= -0.5f && box.right <= static_cast<float>(size.width) + 0.5f &&
             box.bottom <= static_cast<float>(size.height) + 0.5f;
    };
    const String wish = DialogData::Get(DialogData::PopupNewWish);
    const String bills = LT(u"維持費が<0>ひかれました", YEN(5000));
    int guests = 0;
    for (const CharaData& chara : Data::Chara) {
      if (chara.category != CharaCategory::Customer || chara.res != R::Res::CHARA || guests == kGuests) continue;
      PopupSystem::AddPopup(wish, chara);
      ++guests;
    }
    ASSERT_EQ(guests, kGuests);
    PopupSystem::AddPopup(bills, Data::EventChara[Define::EVENT_CHARA_ID_ASSISTANT]);
    ASSERT_EQ(system.Popups().Count(), kAtOnce);
    bool metTheStocksRows = false, cameLater = false;
    int drawnFaces = 0;
    for (int frameCount = 0; !system.Popups().IsEmpty(); ++frameCount) {
      ASSERT_LT(frameCount, (kAtOnce + 1) * (PopupSystem::ENTERING_FRAME_LENGTH + PopupSystem::WAITING_FRAME_LENGTH +
                                             PopupSystem::EXITING_FRAME_LENGTH))
          << where << ": the notices do not leave";
      if (!cameLater && system.Popups().First().State == PopupSystem::PopupState::Exiting) {
        PopupSystem::AddPopup(wish);
        cameLater = true;
      }
      const DrawnFrame frame = DrawFrame(player);
      ASSERT_FALSE(frame.stocks.empty()) << where << ": no point stocks drawn";
      const std::string when = where + " at frame " + std::to_string(frameCount);
      const auto box = [](const RectangleF& area) {
        return "(" + std::to_string(area.left) + ", " + std::to_string(area.top) + ")-(" + std::to_string(area.right) +
               ", " + std::to_string(area.bottom) + ")";
      };
      std::vector<std::pair<std::string, RectangleF>> pieces;
      for (const RectangleF& plate : frame.wholePlates) pieces.emplace_back("a plate", plate);
      for (const RectangleF& face : frame.faces) pieces.emplace_back("a face", face);
      for (const RectangleF& plate : frame.plates) {
        for (const String& words : {wish, bills}) {
          for (const DrawnBox& text : WordsOn(plate, frame.texts, words))
            pieces.emplace_back("\"" + text.name.ToUtf8() + "\"", text.box);
        }
      }
      drawnFaces += static_cast<int>(frame.faces.size());
      for (const auto& [what, area] : pieces) {
        EXPECT_TRUE(inTheWindow(area)) << when << ": " << what << " at " << box(area) << " cut by the window's edge";
        for (const RectangleF& stock : frame.stocks) {
          EXPECT_FALSE(Overlap(area, stock))
              << when << ": " << what << " at " << box(area) << " meets a stock at " << box(stock);
        }
      }
      for (size_t p = 0; p < frame.plates.size(); ++p) {
        const RectangleF& plate = frame.plates[p];
        const bool resting = std::ranges::any_of(system.Popups(), [&](const PopupSystem::Popup& notice) {
          return notice.State == PopupSystem::PopupState::Waiting &&
                 std::abs(static_cast<float>(PopupSystem::DrawnY(notice.Position.Y)) * unit - plate.top) < 2 * unit;
        });
        for (const RectangleF& stock : frame.stocks) {
          if (plate.bottom <= stock.top || stock.bottom <= plate.top) continue;
          metTheStocksRows = true;
          const float gap = std::max(plate.left - stock.right, stock.left - plate.right) / unit;
          if (resting) {
            EXPECT_GE(gap, kLeastGap - 0.5F)
                << when << ": a plate at " << box(plate) << " against a stock at " << box(stock);
          }
        }
      }
    }
    EXPECT_TRUE(cameLater) << where;
    EXPECT_GT(drawnFaces, 0) << where << ": no face drawn";
    if (size.width > size.height) {
      EXPECT_TRUE(metTheStocksRows) << where << ": no notice came level with a stock";
    }
  });
}

// Wishes that guests make together are announced one after another, each with its guest's face, by one plate at a
// time, in English on a wide window and in Japanese on a tall one; a notice with other words still comes in beside
// the wish that stands. Stacked, the five wishes that a talk let loose at once stood down half the map.
TEST(NoticeWordsTest, WishesThatComeTogetherAreAnnouncedOneAtATime) {
  constexpr int kGuests = 5;
  constexpr int kEachNotice = PopupSystem::SLIDE_DOWN_FRAME_LENGTH + PopupSystem::ENTERING_FRAME_LENGTH +
                              PopupSystem::WAITING_FRAME_LENGTH + PopupSystem::EXITING_FRAME_LENGTH + 2;
  InBothRuns([&](Player& player, const PopupSystem& system, PixelSize size, const std::string& where) {
    const String wish = DialogData::Get(DialogData::PopupNewWish);
    const String bills = LT(u"維持費が<0>ひかれました", YEN(5000));
    std::vector<int> faces;
    for (const CharaData& chara : Data::Chara) {
      if (chara.category != CharaCategory::Customer || chara.res != R::Res::CHARA || std::ssize(faces) == kGuests ||
          std::ranges::find(faces, chara.imgId) != faces.end())
        continue;
      PopupSystem::AddPopup(wish, chara);
      faces.push_back(chara.imgId);
    }
    ASSERT_EQ(std::ssize(faces), kGuests);
    PopupSystem::AddPopup(bills, Data::EventChara[Define::EVENT_CHARA_ID_ASSISTANT]);

    std::vector<int> announced;  // The faces of the wishes that came to rest, in turn.
    int mostPlates = 0;
    for (int frameCount = 0; !system.Popups().IsEmpty(); ++frameCount) {
      ASSERT_LT(frameCount, (kGuests + 1) * kEachNotice) << where << ": the notices do not leave";
      const DrawnFrame frame = DrawFrame(player);
      const auto wishPlates = std::ranges::count_if(
          frame.plates, [&](const RectangleF& plate) { return !WordsOn(plate, frame.texts, wish).empty(); });
      ASSERT_LE(wishPlates, 1) << where << " at frame " << frameCount << ": wishes stacked";
      mostPlates = std::max(mostPlates, static_cast<int>(frame.plates.size()));
      for (const PopupSystem::Popup& notice : system.Popups()) {
        if (notice.State != PopupSystem::PopupState::Waiting || notice.TextLayout->GetText() != wish) continue;
        if (announced.empty() || announced.back() != notice.IconImgId) announced.push_back(notice.IconImgId);
      }
    }
    EXPECT_EQ(announced, faces) << where << ": not every guest's wish came, in turn";
    EXPECT_EQ(mostPlates, 2) << where << ": the bills did not come in beside the wish";
  });
}

// A wish comes with a screen of its own while the player's hand is down on the map: the screen waits for the hand, and
// the park stands still under it meanwhile, as it would under the screen, still drawn. The wish's notice has not yet
// begun to come in, so no frame shows its plate, on a wide window or on a tall one; once the hand is lifted it comes in
// from the edge, inside the window. Drawn before its first step, the plate stood blank and whole at the view's corner,
// above the window's top edge, for as long as the park stood still.
TEST(NoticeWordsTest, ANoticeThatCameAsThePlayerPressedShowsNothingUntilItComesIn) {
  constexpr int kHeldFrames = 10;
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
    const std::string where = std::to_string(size.width) + "x" + std::to_string(size.height);
    TempPlayerFolder folder;
    Player player{{.launch = {.dataDir = folder.Path()}}};
    player.NewPark();
    player.Resize(size);
    player.Frames(5);
    const PopupSystem& system = AppData::GetInstance().GetWorld().GetSystem<PopupSystem>();
    player.WaitUntil("the park's own notices to leave", [&] { return system.Popups().IsEmpty(); });
    Input& input = Input::Current();
    input.Queue(MouseMoveInput{static_cast<float>(size.width) / 2, static_cast<float>(size.height) / 2});
    input.Queue(ButtonInput{KeyCode::MouseLeft, true});
    player.Frames(1);
    PopupSystem::AddPopup(DialogData::Get(DialogData::PopupNewWish));
    FormManager::GetInstance().OpenUnasked(nullptr, New<SubFormDialogSub>(DialogData::Get(DialogData::PopupNewWish)));
    for (int frameCount = 0; frameCount < kHeldFrames; ++frameCount) {
      const DrawnFrame frame = DrawFrame(player);
      ASSERT_TRUE(FormManager::GetInstance().HoldsScreensBack()) << where << ": the screen did not wait for the hand";
      for (const RectangleF& plate : frame.wholePlates) {
        ADD_FAILURE() << where << " at held frame " << frameCount << ": a plate at (" << plate.left << ", " << plate.top
                      << ")-(" << plate.right << ", " << plate.bottom << ") before the notice began to come in";
      }
    }
    input.Queue(ButtonInput{KeyCode::MouseLeft, false});
    player.Settle();
    bool shown = false;
    for (int frameCount = 0; !system.Popups().IsEmpty(); ++frameCount) {
      ASSERT_LT(frameCount, PopupSystem::ENTERING_FRAME_LENGTH + PopupSystem::WAITING_FRAME_LENGTH +
                                PopupSystem::EXITING_FRAME_LENGTH + kHeldFrames)
          << where << ": the notice does not leave";
      for (const RectangleF& plate : DrawFrame(player).wholePlates) {
        shown = true;
        EXPECT_TRUE(plate.left >= 0 && plate.top >= 0 && plate.right <= static_cast<float>(size.width))
            << where << " at frame " << frameCount << ": a plate at (" << plate.left << ", " << plate.top
            << ") cut by the window's edge";
      }
    }
    EXPECT_TRUE(shown) << where << ": the notice never showed";
  }
}

}  // namespace
}  // namespace merrow
