#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ranges>
#include <set>
#include <string>
#include <vector>

#include "R/Uisozai.h"
#include "framework/base/ScopeGuard.h"
#include "framework/graphics/DrawnBoxObserver.h"
#include "framework/text/Font.h"
#include "framework/text/WideKana.h"
#include "park/state/AppData.h"
#include "park/util/Format.h"
#include "platform/Fonts.h"
#include "playtest/Player.h"
#include "playtest/SamplePark.h"
#include "support/TempPlayerFolder.h"

namespace merrow {
namespace {

// The rows of device pixels that a drawn text's letters cover, from the typeface's own glyphs at the size drawn.
struct Ink {
  float top = 0, bottom = 0;
};

Ink InkOf(const DrawnBox& text) {
  const Typeface& typeface = *velmo::Font::GetDefaultGUIFont();
  const int size = static_cast<int>(std::lround(text.box.Height()));
  const float baseline = std::round(text.box.top) + static_cast<float>(typeface.Metrics(size).ascent);
  std::optional<Ink> ink;
  const std::u16string_view words = text.name.View();
  for (size_t index = 0; index < words.size();) {
    const GlyphBitmap glyph = typeface.Rasterize(NextCharacter(words, index), size);
    if (glyph.height == 0) continue;
    const float top = baseline - static_cast<float>(glyph.top), bottom = top + static_cast<float>(glyph.height);
    ink = ink ? Ink{std::min(ink->top, top), std::max(ink->bottom, bottom)} : Ink{top, bottom};
  }
  return ink.value_or(Ink{baseline, baseline});
}

// The colour that a picture shows at the window pixel whose top left corner is (x, y), if it covers that pixel.
std::optional<uint32_t> ColourAt(const DrawnBox& picture, float x, float y) {
  const RectangleF& box = picture.box;
  const RectangleF& source = picture.source;
  if (!picture.image || x < box.left || x >= box.right || y < box.top || y >= box.bottom) return std::nullopt;
  const int u = static_cast<int>(std::floor(source.left + (x + 0.5f - box.left) / box.Width() * source.Width()));
  const int v = static_cast<int>(std::floor(source.top + (y + 0.5f - box.top) / box.Height() * source.Height()));
  const Image& image = *picture.image;
  if (u < 0 || v < 0 || u >= image.GetWidth() || v >= image.GetHeight()) return std::nullopt;
  return static_cast<uint32_t>(image.GetARGBPixel(u, v));
}

// One drawing of the status board: its texts, in the window that clips them, and the bar's pictures drawn before and
// after them.
struct BoardFrame {
  std::vector<DrawnBox> texts;
  std::vector<DrawnBox> under, over;
  std::vector<DrawnBox> icons;  // The rows' icons, in the window's clip.
};

BoardFrame DrawBoard(Player& player, const std::vector<String>& captions) {
  const String strip = R::Uisozai::ImgStatusBar()->GetFullName();
  BoardFrame board;
  std::optional<RectangleF> window;
  drawnBoxObserver = [&](const DrawnBox& drawn) {
    if (drawn.kind == DrawnBox::Kind::Text) {
      if (!window && drawn.clip && std::ranges::find(captions, drawn.name) != captions.end()) window = drawn.clip;
      if (window && drawn.clip == window) board.texts.push_back(drawn);
    }
    if (drawn.kind == DrawnBox::Kind::Picture && drawn.name == strip)
      (board.texts.empty() ? board.under : board.over).push_back(drawn);
    if (drawn.kind == DrawnBox::Kind::Picture && window && drawn.clip == window) board.icons.push_back(drawn);
  };
  const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
  player.Frames(1);
  return board;
}

// The board of park figures turns its rows in a window of one plain face, which clips them: were a letter cut at the
// window's rim, no band of the window's frame lies inside the clip for half a letter to show on. A caption's letters,
// its descenders too, keep a clear pixel from its figure's digits in every frame of a turn; a row at rest stands whole
// in the window, its caption as large as the other rows' are; and the window never stands empty, nor so faint that it
// reads as empty. So in English and in Japanese, lying on its side and standing: mid-slide "Guests today" showed as a
// strip of half letters on the shaded rows of the window's top, its "y" a tick over the figure under it, and later
// the window stood blank for a fifth of a second of every turn, its rows faded away.
TEST(StatusBoardTest, RowsSlideCleanlyThroughTheWindowAndKeepTheirCaptionsOffTheirFigures) {
  constexpr int kFramesOfACycle = 280;
  constexpr float kWindowHeight = 18;  // in the game's pixels
  const struct {
    std::string language;
    PixelSize size;
    bool grown;  // With figures of four digits.
  } cases[] = {
      {"en", {1280, 800}, false},
      {"ja", {720, 1280}, false},
      {"en", {720, 1280}, true},
      {"ja", {1280, 800}, true},
  };
  for (const auto& [language, size, grown] : cases) {
    {
      const std::string where = language + " " + std::to_string(size.width) + "x" + std::to_string(size.height) +
                                (grown ? ", grown" : "");
      TempPlayerFolder folder;
      Player player{{.launch = {.dataDir = folder.Path(), .language = language}}};
      player.NewPark();
      if (grown) {
        GrowSamplePark();
        player.Until(10);
        player.Settle();
        ASSERT_GE(AppData::GetInstance().GetPopularity(), 1000) << where;
      }
      player.Resize(size);
      player.Frames(5);
      // In Japanese the guests' caption is drawn in full-width katakana where that fits its room.
      const std::vector<String> captions{LT(u"全体人気"), LT(u"本日のｹﾞｽﾄ"), WidenKana(LT(u"本日のｹﾞｽﾄ")),
                                         LT(u"滞在数")};
      const auto isCaption = [&](const DrawnBox& text) { return std::ranges::find(captions, text.name) != captions.end(); };
      // The board's slide eases into its rest and stands a pixel or two short of it for some frames: it rests once it
      // has stood still longer than that.
      constexpr int kStillFrames = 8;
      std::vector<DrawnBox> before;
      int stillFor = 0;
      int rests = 0, cuts = 0;
      std::set<std::string> shownCaptions;
      std::vector<std::pair<String, float>> captionHeights;
      for (int frame = 0; frame < kFramesOfACycle; ++frame) {
        const BoardFrame board = DrawBoard(player, captions);
        ASSERT_FALSE(board.texts.empty()) << where;
        const RectangleF& window = *board.texts.front().clip;
        const float pixel = window.Height() / kWindowHeight;
        const auto colourUnder = [&](float x, float y) {
          std::optional<uint32_t> colour;
          for (const DrawnBox& picture : board.under)
            if (const std::optional<uint32_t> shown = ColourAt(picture, x, y); shown && *shown >> 24 == 0xFF) colour = shown;
          return colour;
        };
        const auto coveredOver = [&](float x, float y) {
          return std::ranges::any_of(board.over, [&](const DrawnBox& picture) {
            const std::optional<uint32_t> shown = ColourAt(picture, x, y);
            return shown && *shown >> 24 != 0;
          });
        };
        const std::optional<uint32_t> face =
            colourUnder((window.left + window.right) / 2, (window.top + window.bottom) / 2);
        ASSERT_TRUE(face) << where;
        const auto same = [](const std::vector<DrawnBox>& one, const std::vector<DrawnBox>& other) {
          return std::ranges::equal(one, other, [](const DrawnBox& a, const DrawnBox& b) {
            return a.name == b.name && a.box.top == b.box.top && a.box.left == b.box.left;
          });
        };
        stillFor = same(board.texts, before) ? stillFor + 1 : 0;
        before = board.texts;
        const bool still = stillFor >= kStillFrames;
        rests += still;
        for (const DrawnBox& text : board.texts) {
          const Ink ink = InkOf(text);
          if (ink.bottom <= window.top || ink.top >= window.bottom) continue;
          const std::string what = where + " at frame " + std::to_string(frame) + ": \"" + text.name.ToUtf8() + "\"";
          // Its columns: both ends and the middle.
          const float columns[] = {text.box.left + 1, (text.box.left + text.box.right) / 2, text.box.right - 1};
          for (const float x : columns) {
            // Where the clip cuts a letter, the letter's last row inside stands on the window's plain face, and the
            // row outside is the rim; nothing of the bar is laid over the letters.
            const auto cutCleanly = [&](float inside, float outside, const char* edge) {
              ++cuts;
              EXPECT_EQ(colourUnder(x, inside), face) << what << " is cut at the window's " << edge
                                                      << " on a band of its frame";
              EXPECT_NE(colourUnder(x, outside), face) << what << ": the window's " << edge << " is not its rim";
              EXPECT_FALSE(coveredOver(x, inside)) << what << " is drawn over at the window's " << edge;
            };
            if (ink.top < window.top) cutCleanly(window.top, window.top - 1, "top");
            if (ink.bottom > window.bottom) cutCleanly(window.bottom - 1, window.bottom, "foot");
            if (!still) continue;
            EXPECT_GE(ink.top, window.top) << what;
            EXPECT_LE(ink.bottom, window.bottom) << what;
            for (float y = std::max(ink.top, window.top); y < std::min(ink.bottom, window.bottom); ++y)
              EXPECT_FALSE(coveredOver(x, y)) << what << " has its row " << y << " drawn over at rest";
          }
          if (still && isCaption(text)) captionHeights.emplace_back(text.name, text.box.Height());
        }
        // A caption and a figure whose columns meet keep a clear pixel between their letters' rows, whole or cut:
        // a descender left over the digits as the rest of its caption slides out reads as a mark on the figure.
        for (const DrawnBox& caption : board.texts) {
          if (!isCaption(caption)) continue;
          for (const DrawnBox& figure : board.texts) {
            if (isCaption(figure) || caption.box.right <= figure.box.left || figure.box.right <= caption.box.left)
              continue;
            const Ink captionInk = InkOf(caption), figureInk = InkOf(figure);
            const bool clear = captionInk.bottom + pixel <= figureInk.top || figureInk.bottom + pixel <= captionInk.top;
            EXPECT_TRUE(clear) << where << " at frame " << frame << ": \"" << caption.name.ToUtf8() << "\" ("
                               << captionInk.top << " to " << captionInk.bottom << ") comes within a pixel of \""
                               << figure.name.ToUtf8() << "\" (" << figureInk.top << " to " << figureInk.bottom << ")";
          }
        }
        // Some letter always shows in the window, at least half as strong as at rest.
        constexpr int kFaintest = 255 / 2 + 1;  // The most of the face that a letter shown lets through.
        const bool shows = std::ranges::any_of(board.texts, [&](const DrawnBox& text) {
          const Ink ink = InkOf(text);
          return std::max(ink.top, window.top) < std::min(ink.bottom, window.bottom) && text.showsUnder <= kFaintest;
        });
        EXPECT_TRUE(shows) << where << " at frame " << frame << ": the board's window stands empty";
        if (!board.texts.empty() && isCaption(board.texts.front())) shownCaptions.insert(board.texts.front().name.ToUtf8());
        if (HasFailure()) return;
      }
      EXPECT_GT(rests, kFramesOfACycle / 2) << where;
      ASSERT_FALSE(captionHeights.empty()) << where;
      for (const auto& [caption, height] : captionHeights) {
        EXPECT_EQ(height, captionHeights.front().second)
            << where << ": \"" << caption.ToUtf8() << "\" is drawn at a size of its own";
      }
      EXPECT_EQ(cuts, 0) << where << ": the window's rim cut letters";
      EXPECT_GE(shownCaptions.size(), 2u) << where << ": the board turned";
    }
  }
}

// The board rolls its rows frame by frame through a grown park, whose popularity differs from its guest counts. In
// any frame whatever the window shows of a caption and of a figure belongs to one row, the figure being that row's
// count (two counts that happen to be equal may stand for either), and a caption never shows without its figure: the
// two roll as one. So in English and in Japanese, lying on its side and standing: mid-slide the in-park count stood
// over the caption "Popularity", and for most of a slide the coming row showed its caption with no figure, which came
// only once the row stood still.
TEST(StatusBoardTest, EachFrameShowsACaptionOnlyWithItsOwnFigure) {
  constexpr int kFramesOfACycle = 3 * 180 + 20;
  const struct {
    std::string language;
    PixelSize size;
  } cases[] = {{"en", {1280, 800}}, {"ja", {720, 1280}}, {"en", {720, 1280}}, {"ja", {1280, 800}}};
  for (const auto& [language, size] : cases) {
    const std::string where = language + " " + std::to_string(size.width) + "x" + std::to_string(size.height);
    TempPlayerFolder folder;
    Player player{{.launch = {.dataDir = folder.Path(), .language = language}}};
    player.NewPark();
    GrowSamplePark();
    player.Until(10);
    player.Settle();
    player.Resize(size);
    player.Frames(5);
    enum Row { kPopularity, kGuestsToday, kInPark, kRows };
    const std::vector<std::pair<String, Row>> captions{{LT(u"全体人気"), kPopularity},
                                                        {LT(u"本日のｹﾞｽﾄ"), kGuestsToday},
                                                        {WidenKana(LT(u"本日のｹﾞｽﾄ")), kGuestsToday},
                                                        {LT(u"滞在数"), kInPark}};
    std::vector<String> captionWords;
    for (const auto& [words, row] : captions) captionWords.push_back(words);
    const auto digitsOf = [](const String& words) {
      std::string digits;
      for (const char c : words.ToUtf8())
        if (c >= '0' && c <= '9') digits += c;
      return digits;
    };
    int slidingFrames = 0;
    for (int frame = 0; frame < kFramesOfACycle; ++frame) {
      const BoardFrame board = DrawBoard(player, captionWords);
      const AppData& park = AppData::GetInstance();
      const std::string counts[kRows] = {std::to_string(park.GetShownPopularity()),
                                         std::to_string(park.GetDailyCustomersNum()),
                                         std::to_string(park.GetCurrentCustomersNum())};
      ASSERT_NE(counts[kPopularity], counts[kGuestsToday]) << where;
      ASSERT_NE(counts[kPopularity], counts[kInPark]) << where;
      ASSERT_FALSE(board.texts.empty()) << where;
      const RectangleF& window = *board.texts.front().clip;
      // What shows, with the rows that it may belong to.
      std::vector<std::pair<std::string, std::vector<Row>>> seen;
      bool turning = false, captionShown = false, figureShown = false;
      for (const DrawnBox& text : board.texts) {
        const Ink ink = InkOf(text);
        if (ink.bottom <= window.top || ink.top >= window.bottom) continue;
        const std::string what = "\"" + text.name.ToUtf8() + "\"";
        const auto caption = std::ranges::find(captions, text.name, &std::pair<String, Row>::first);
        if (caption != captions.end()) {
          seen.push_back({what, {caption->second}});
          turning = turning || text.showsUnder > 0;
          captionShown = true;
          continue;
        }
        std::vector<Row> rows;
        for (int row = 0; row < kRows; ++row)
          if (counts[row] == digitsOf(text.name)) rows.push_back(Row(row));
        ASSERT_FALSE(rows.empty()) << where << " at frame " << frame << ": " << what << " is no row's figure";
        seen.push_back({what, rows});
        figureShown = true;
      }
      slidingFrames += turning;
      const bool oneRow = std::ranges::any_of(std::views::iota(0, int(kRows)), [&](int row) {
        return std::ranges::all_of(seen, [&](const auto& shown) { return std::ranges::count(shown.second, row) > 0; });
      });
      std::string shown;
      for (const auto& [what, rows] : seen) shown += " " + what;
      EXPECT_TRUE(oneRow) << where << " at frame " << frame << ": the window shows" << shown << ", of different rows";
      EXPECT_TRUE(figureShown || !captionShown) << where << " at frame " << frame << ": the window shows" << shown
                                                << " with no figure";
      if (HasFailure()) return;
    }
    EXPECT_GT(slidingFrames, 0) << where << ": the board turned";
  }
}

// The window's rim cuts nothing of a turning row, its caption, figure or icon: the box never shows a piece broken off at
// its edge, a caption with its top gone, an icon cut in half, digits without their feet. At rest every piece is drawn
// whole and opaque, and in a turn no piece is let fainter than three quarters opaque. So in English and in Japanese,
// lying on its side and standing: the coming row stood a pixel or two low, half faded, for most of a third of a second
// of every turn, its figure cut by the window's foot; and later a row caught mid-turn, dimmed to half, read as a
// greyed, disabled box.
TEST(StatusBoardTest, TheRimCutsNothingOfATurningRow) {
  constexpr int kFramesOfACycle = 3 * 180 + 20;
  // The most of the window's face that a piece of a turning row lets through.
  constexpr int kFaintestTurn = 255 / 4 + 1;
  const struct {
    std::string language;
    PixelSize size;
  } cases[] = {{"en", {1280, 800}}, {"ja", {720, 1280}}};
  for (const auto& [language, size] : cases) {
    const std::string where = language + " " + std::to_string(size.width) + "x" + std::to_string(size.height);
    TempPlayerFolder folder;
    Player player{{.launch = {.dataDir = folder.Path(), .language = language}}};
    player.NewPark();
    player.Resize(size);
    player.Frames(5);
    const std::vector<String> captions{LT(u"全体人気"), LT(u"本日のｹﾞｽﾄ"), WidenKana(LT(u"本日のｹﾞｽﾄ")),
                                       LT(u"滞在数")};
    int turningFrames = 0, wholePieces = 0;
    for (int frame = 0; frame < kFramesOfACycle; ++frame) {
      const BoardFrame board = DrawBoard(player, captions);
      ASSERT_FALSE(board.texts.empty()) << where;
      const RectangleF& window = *board.texts.front().clip;
      bool turning = false;
      const auto check = [&](const DrawnBox& piece, float top, float bottom, const std::string& what) {
        if (bottom <= top || piece.showsUnder >= 255) return;
        EXPECT_LE(piece.showsUnder, kFaintestTurn) << where << " at frame " << frame << ": " << what
                                                   << " is greyed as the board turns";
        EXPECT_GE(top, window.top) << where << " at frame " << frame << ": " << what << " loses its top to the rim";
        EXPECT_LE(bottom, window.bottom) << where << " at frame " << frame << ": " << what
                                         << " loses its foot to the rim";
        turning = turning || piece.showsUnder > 0;
        wholePieces += piece.showsUnder == 0;
      };
      for (const DrawnBox& text : board.texts) {
        const Ink ink = InkOf(text);
        check(text, ink.top, ink.bottom, "\"" + text.name.ToUtf8() + "\"");
      }
      for (const DrawnBox& icon : board.icons) check(icon, icon.box.top, icon.box.bottom, "the icon " + icon.name.ToUtf8());
      turningFrames += turning;
      if (HasFailure()) return;
    }
    EXPECT_GT(turningFrames, 0) << where << ": the board turned";
    EXPECT_GT(wholePieces, kFramesOfACycle) << where << ": the rows at rest are drawn whole and opaque";
  }
}

}  // namespace
}  // namespace merrow
