#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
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

// Whether a picture shows an opaque pixel at the window pixel whose top left corner is (x, y).
bool IsOpaqueAt(const DrawnBox& picture, float x, float y) {
  const RectangleF& box = picture.box;
  const RectangleF& source = picture.source;
  if (!picture.image || x < box.left || x >= box.right || y < box.top || y >= box.bottom) return false;
  const int u = static_cast<int>(std::floor(source.left + (x + 0.5f - box.left) / box.Width() * source.Width()));
  const int v = static_cast<int>(std::floor(source.top + (y + 0.5f - box.top) / box.Height() * source.Height()));
  const Image& image = *picture.image;
  if (u < 0 || v < 0 || u >= image.GetWidth() || v >= image.GetHeight()) return false;
  return static_cast<unsigned>(image.GetARGBPixel(u, v)) >> 24 == 0xFF;
}

// One drawing of the status board: its texts, in the window that clips them, and the bar's pictures drawn after them.
struct BoardFrame {
  std::vector<DrawnBox> texts;
  std::vector<DrawnBox> over;
};

BoardFrame DrawBoard(Player& player, const std::vector<String>& captions) {
  const String strip = R::Uisozai::ImgStatusBar()->GetFullName();
  std::vector<DrawnBox> texts, pictures;
  std::optional<RectangleF> window;
  drawnBoxObserver = [&](const DrawnBox& drawn) {
    if (drawn.kind == DrawnBox::Kind::Text) {
      if (!window && drawn.clip && std::ranges::find(captions, drawn.name) != captions.end()) window = drawn.clip;
      if (window && drawn.clip == window) texts.push_back(drawn);
    }
    if (window && !texts.empty() && drawn.kind == DrawnBox::Kind::Picture && drawn.name == strip)
      pictures.push_back(drawn);
  };
  const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
  player.Frames(1);
  return {texts, pictures};
}

// The board of park figures rolls its rows up under the bevel of its window: wherever a letter runs past the window's
// top or foot, the bevel drawn over the rows covers that edge, so that no letter shows cut off against the face. A row
// at rest stands whole on the face, none of its letters under the bevel, and its caption is as large as the other
// rows' are, and the window never stands empty. So in English and in Japanese, lying on its side and standing: "In
// park" stood larger than "Popularity", the foot of each figure lay under the bevel's shading, as if cut by the box's
// edge, and mid-slide the window showed nothing for frames on end.
TEST(StatusBoardTest, RowsRollUnderTheBevelAndRestWholeOnTheFace) {
  constexpr int kFramesOfACycle = 280;
  const struct {
    std::string language;
    PixelSize size;
    bool grown;  // With figures of four digits, whose thousands' comma and unit reach under the caption.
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
      // The board's slide eases into its rest and stands a pixel or two short of it for some frames: it rests once it
      // has stood still longer than that.
      constexpr int kStillFrames = 8;
      std::vector<DrawnBox> before;
      int stillFor = 0;
      int rests = 0, cuts = 0;
      std::vector<std::pair<String, float>> captionHeights;
      for (int frame = 0; frame < kFramesOfACycle; ++frame) {
        const BoardFrame board = DrawBoard(player, captions);
        ASSERT_FALSE(board.texts.empty()) << where;
        const auto under = [&](float x, float y) {
          return std::ranges::any_of(board.over, [&](const DrawnBox& picture) { return IsOpaqueAt(picture, x, y); });
        };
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
          const RectangleF& window = *text.clip;
          const Ink ink = InkOf(text);
          if (ink.bottom <= window.top || ink.top >= window.bottom) continue;
          const std::string what = where + " at frame " + std::to_string(frame) + ": \"" + text.name.ToUtf8() + "\"";
          // Its columns: both ends and the middle.
          const float columns[] = {text.box.left + 1, (text.box.left + text.box.right) / 2, text.box.right - 1};
          for (const float x : columns) {
            if (ink.top < window.top) {
              ++cuts;
              EXPECT_TRUE(under(x, window.top)) << what << " is cut by the window's top, in the open";
            }
            if (ink.bottom > window.bottom) {
              ++cuts;
              EXPECT_TRUE(under(x, window.bottom - 1)) << what << " is cut by the window's foot, in the open";
            }
            if (!still) continue;
            EXPECT_GE(ink.top, window.top) << what;
            EXPECT_LE(ink.bottom, window.bottom) << what;
            for (float y = std::max(ink.top, window.top); y < std::min(ink.bottom, window.bottom); ++y)
              EXPECT_FALSE(under(x, y)) << what << " has its row " << y << " under the bevel at rest";
          }
          if (still && std::ranges::find(captions, text.name) != captions.end())
            captionHeights.emplace_back(text.name, text.box.Height());
        }
        // At rest a row's caption and figure keep apart: their letters' rows or their columns do not meet.
        for (size_t a = 0; still && a < board.texts.size(); ++a) {
          for (size_t b = a + 1; b < board.texts.size(); ++b) {
            const DrawnBox &one = board.texts[a], &other = board.texts[b];
            const Ink oneInk = InkOf(one), otherInk = InkOf(other);
            const bool apart = oneInk.bottom <= otherInk.top || otherInk.bottom <= oneInk.top ||
                               one.box.right <= other.box.left || other.box.right <= one.box.left;
            EXPECT_TRUE(apart) << where << " at frame " << frame << ": \"" << one.name.ToUtf8() << "\" (" << oneInk.top
                               << " to " << oneInk.bottom << ") meets \"" << other.name.ToUtf8() << "\" ("
                               << otherInk.top << " to " << otherInk.bottom << ")";
          }
        }
        // Rows stand one under another, as the board's twenty-pixel steps show them: in a slide the foot of one row
        // leaves as the top of the next comes in, and some letter always shows on the window's open face. Rows that
        // stood a whole window apart left it empty for frames in the middle of each slide.
        const bool shows = std::ranges::any_of(board.texts, [&](const DrawnBox& text) {
          const Ink ink = InkOf(text);
          const float x = (text.box.left + text.box.right) / 2;
          for (float y = std::max(ink.top, text.clip->top); y < std::min(ink.bottom, text.clip->bottom); ++y)
            if (!under(x, y)) return true;
          return false;
        });
        EXPECT_TRUE(shows) << where << " at frame " << frame << ": the board's window stands empty";
        if (HasFailure()) return;
      }
      EXPECT_GT(rests, kFramesOfACycle / 2) << where;
      ASSERT_FALSE(captionHeights.empty()) << where;
      for (const auto& [caption, height] : captionHeights) {
        EXPECT_EQ(height, captionHeights.front().second)
            << where << ": \"" << caption.ToUtf8() << "\" is drawn at a size of its own";
      }
      EXPECT_GT(cuts, 0) << where << ": the board rolled";
    }
  }
}

}  // namespace
}  // namespace merrow
