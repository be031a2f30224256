/*
 * Hand-made frames of drawn boxes go through FindOverlaps, and its findings are compared as lines
 * of text. Small builders make the boxes, and Found runs the finder against one window. The order
 * of a frame's list is the drawing order, so a later box lies over an earlier one. Whole lists are
 * compared, so an extra finding fails a test just as a missing one does.
 */
#include <gtest/gtest.h>

#include "framework/data/Rect.h"
#include "framework/graphics/Image.h"
#include "playtest/Overlaps.h"

namespace merrow {
namespace {

// A RectangleF is left, top, right and bottom, unlike Rect with its width and height: the panel's
// clip runs from 100 to 300 across and from 100 to 200 down.
const RectangleF kWindow{0, 0, 400, 300};
const RectangleF kPanelClip{100, 100, 300, 200};

DrawnBox Text(const char16_t* text, RectangleF box, std::optional<RectangleF> clip = std::nullopt) {
  return {DrawnBox::Kind::Text, String(text), box, clip};
}
DrawnBox Picture(const char16_t* name, RectangleF box) {
  return {DrawnBox::Kind::Picture, String(name), box, std::nullopt};
}
DrawnBox Fill(RectangleF box) { return {DrawnBox::Kind::Fill, String(), box, std::nullopt}; }

std::vector<std::string> Found(const std::vector<DrawnBox>& now, const std::vector<DrawnBox>& before) {
  std::vector<std::string> lines;
  for (const DrawnOverlap& overlap : FindOverlaps(now, before, kWindow)) lines.push_back(overlap.ToString());
  return lines;
}
// A frame that stands still: the frame before drew the same.
std::vector<std::string> Found(const std::vector<DrawnBox>& frame) { return Found(frame, frame); }

TEST(OverlapsTest, TwoTextsThatShareTheirLettersMeet) {
  // The two share 60 to 70 across and 14 to 26 down, 10 by 12 pixels. The line gives the text
  // drawn first, then the one over it.
  EXPECT_EQ(Found({Text(u"Money", {10, 10, 70, 26}), Text(u"Popularity", {60, 14, 150, 30})}),
            std::vector<std::string>{R"(text over text "Money" 10,10,70,26 "Popularity" 60,14,150,30)"});
}

// What shares no more than the space about the letters, what moves, what a screen over it hides, and the copies that
// outline a text are not what a player sees drawn over each other.
TEST(OverlapsTest, WhatOnlySeemsToMeetIsLeftOut) {
  const DrawnBox money = Text(u"Money", {10, 10, 70, 26});
  // Against Money, "Day 1" shares no width when touching, one pixel (69 to 70) when rounded, and 3
  // pixels of height (23 to 26) on the line below. The panel is drawn between the two texts, so it
  // covers the first. Row 9 starts at 200, where its clip ends, so none of it shows.
  const struct {
    const char* what;
    std::vector<DrawnBox> frame;
  } cases[] = {
      {"touching", {money, Text(u"Day 1", {70, 10, 120, 26})}},
      {"a pixel of rounding", {money, Text(u"Day 1", {69, 10, 120, 26})}},
      {"line below, sharing the space above its letters", {money, Text(u"Day 1", {10, 23, 60, 39})}},
      {"outline copies", {Text(u"Money", {9, 9, 69, 25}), Text(u"Money", {11, 11, 71, 27}), money}},
      {"under a panel", {money, Picture(u"window/PANEL", {0, 0, 200, 100}), Text(u"Day 1", {40, 12, 90, 28})}},
      {"under a dimmed layer", {money, Text(u"Day 1", {40, 12, 90, 28}), Fill({0, 0, 400, 300})}},
      {"a clip hides it", {Text(u"Row 9", {120, 200, 180, 216}, kPanelClip), Text(u"OK", {130, 205, 160, 221})}},
  };
  for (const auto& [what, frame] : cases) EXPECT_EQ(Found(frame), std::vector<std::string>{}) << what;

  // Standing still, these would meet from 40 to 70 across. The second has come 4 pixels left since
  // the frame before, and that alone leaves them out.
  const std::vector<DrawnBox> sliding{money, Text(u"Day 1", {40, 12, 90, 28})};
  const std::vector<DrawnBox> before{money, Text(u"Day 1", {44, 12, 94, 28})};
  EXPECT_EQ(Found(sliding, before), std::vector<std::string>{}) << "sliding";
}

TEST(OverlapsTest, ABadgeOverATextMeetsItButNotItsOwnCount) {
  // The first badge covers Mail's right end, 130 to 140 across and 40 to 46 down. The second is
  // drawn before the 3 that it holds, so it hides nothing. The mail icon covers 4 pixels of Mail
  // too, but its name is not a badge's.
  const std::vector<DrawnBox> frame{Text(u"Mail", {100, 40, 140, 56}),
                                    Picture(u"new_b8e0c837d6.png", {130, 36, 150, 46}),
                                    Picture(u"new_b8e0c837d6.png", {20, 36, 40, 56}), Text(u"3", {26, 40, 34, 52}),
                                    Picture(u"ico16x16_mail_a689d43c12.png", {60, 40, 104, 56})};
  EXPECT_EQ(Found(frame),
            std::vector<std::string>{R"(badge over text "Mail" 100,40,140,56 "new_b8e0c837d6.png" 130,36,150,46)"});
  for (const char16_t* badge :
       {u"new_b8e0c837d6.png", u"num_10x10_w_3bfe6ff969.png", u"NEW", u"new_record_slip_0a1b2c3d4e.png"})
    EXPECT_TRUE(IsBadge(String(badge))) << String(badge).ToUtf8();
  // One of these names also begins with "new", so a check of those three letters alone would take
  // it for a badge.
  for (const char16_t* picture : {u"ico16x16_newspaper_4d8f9aefe0.png", u"news_popup_dbb7c0c08a.png"})
    EXPECT_FALSE(IsBadge(String(picture))) << String(picture).ToUtf8();
}

// A picture of `width` by `height` pixels, clear but for an opaque rectangle.
Ref<const Image> Pixels(int width, int height, const Rect& opaque) {
  const Ref<Image> image = Image::CreateImage(width, height, Image::Format::ARGB32);
  image->Clear(0, 0, width, height, 0);
  // Alpha is the top byte: the 0 above leaves a pixel clear, and FF here makes it opaque.
  image->Clear(opaque.X, opaque.Y, opaque.Width, opaque.Height, static_cast<int>(0xFF3060C0u));
  return image;
}

// `source` is in the image's pixels and `box` in the window's, so their sizes give the scale. A
// source whose left is greater than its right is drawn mirrored.
DrawnBox Drawn(const char16_t* name, const Ref<const Image>& image, RectangleF source, RectangleF box) {
  return {DrawnBox::Kind::Picture, String(name), box, std::nullopt, image, source};
}

TEST(OverlapsTest, ABadgeHidesOnlyThePixelsOfAPictureUnderIt) {
  // A sheet of two icons of 16 by 16 pixels: the left one clear, the right one a square with a clear margin of 2,
  // drawn at twice its size. Its square shows from 104 to 128 across and down.
  const Ref<const Image> sheet = Pixels(32, 16, {18, 2, 12, 12});
  const RectangleF shownIcon{16, 0, 32, 16}, clearIcon{0, 0, 16, 16};
  const RectangleF iconBox{100, 100, 132, 132};
  const Ref<const Image> badge = Pixels(10, 6, {0, 0, 10, 6});
  const RectangleF wholeBadge{0, 0, 10, 6};
  const Ref<const Image> plate = Pixels(20, 20, {0, 0, 20, 20});
  const DrawnBox icon = Drawn(u"ico_ride", sheet, shownIcon, iconBox);
  // The badge meets the icon's square from 124 to 128 across and 104 to 108 down, 4 by 4 pixels of
  // the window.
  const DrawnBox onTheCorner = Drawn(u"new_b8e0c837d6.png", badge, wholeBadge, {124, 96, 144, 108});
  const std::string hidden = R"(badge over picture "ico_ride" 100,100,132,132 "new_b8e0c837d6.png" 124,96,144,108)";
  // The badge over the margin ends at 104, where the square begins. Digits that run together are
  // reported as one badge: 114 to 134 and 130 to 150 become 114 to 150. A record badge that meets
  // both digits of a count is reported once, with the first digit's box.
  const struct {
    const char* what;
    std::vector<DrawnBox> frame;
    std::string found;
  } cases[] = {
      {"on the icon's corner", {icon, onTheCorner}, hidden},
      {"on the icon's corner, mirrored", {Drawn(u"ico_ride", sheet, {32, 0, 16, 16}, iconBox), onTheCorner}, hidden},
      {"over its clear margin", {icon, Drawn(u"new_b8e0c837d6.png", badge, wholeBadge, {126, 92, 146, 104})}, ""},
      {"over the clear icon of the sheet", {Drawn(u"ico_ride", sheet, clearIcon, iconBox), onTheCorner}, ""},
      {"drawn under the icon", {onTheCorner, icon}, ""},
      {"a count on its plate",
       {Drawn(u"plate", plate, {0, 0, 20, 20}, {200, 100, 240, 140}),
        Drawn(u"num_10x10_w_3bfe6ff969.png", badge, wholeBadge, {210, 110, 230, 122})},
       ""},
      {"a count of two digits on the icon's corner",
       {icon, Drawn(u"num_10x10_w_3bfe6ff969.png", badge, wholeBadge, {114, 96, 134, 108}),
        Drawn(u"num_10x10_w_3bfe6ff969.png", badge, wholeBadge, {130, 96, 150, 108})},
       R"(badge over picture "ico_ride" 100,100,132,132 "num_10x10_w_3bfe6ff969.png" 114,96,150,108)"},
      {"a digit over the one before",
       {Drawn(u"num_10x10_w_3bfe6ff969.png", badge, wholeBadge, {210, 110, 230, 122}),
        Drawn(u"num_10x10_w_3bfe6ff969.png", badge, wholeBadge, {226, 110, 246, 122})},
       ""},
      {"the record badge over a count",
       {Drawn(u"num_8x10_1d2c3b4a5e.png", badge, wholeBadge, {210, 110, 230, 122}),
        Drawn(u"num_8x10_1d2c3b4a5e.png", badge, wholeBadge, {230, 110, 250, 122}),
        Drawn(u"new_record_5e4a3b2c1d.png", badge, wholeBadge, {222, 104, 262, 128})},
       R"(badge over picture "num_8x10_1d2c3b4a5e.png" 210,110,230,122 "new_record_5e4a3b2c1d.png" 222,104,262,128)"},
      {"under a dimmed layer", {icon, onTheCorner, Fill({0, 0, 400, 300})}, ""},
  };
  for (const auto& [what, frame, found] : cases)
    EXPECT_EQ(Found(frame), found.empty() ? std::vector<std::string>{} : std::vector<std::string>{found}) << what;
}

TEST(OverlapsTest, ATextCutAtTheSideOfItsClipOrTheWindowIsCut) {
  // The clip ends at 300 and the window at 400, so the cut texts lose 30 pixels at their right. A
  // clip equal to the window is reported as the window. The list's row loses its lowest 6 pixels,
  // which is no finding.
  const struct {
    DrawnBox text;
    std::string found;
  } cases[] = {
      {Text(u"Fireworks", {250, 120, 330, 136}, kPanelClip),
       R"(cut by its clip "Fireworks" 250,120,330,136 100,100,300,200)"},
      {Text(u"Fireworks", {350, 20, 430, 36}), R"(outside the window "Fireworks" 350,20,430,36 0,0,400,300)"},
      {Text(u"Fireworks", {350, 20, 430, 36}, RectangleF{0, 0, 400, 300}),
       R"(outside the window "Fireworks" 350,20,430,36 0,0,400,300)"},
      // A list's row half scrolled out at its bottom.
      {Text(u"Fireworks", {120, 190, 200, 206}, kPanelClip), ""},
  };
  for (const auto& [text, found] : cases) {
    EXPECT_EQ(Found({text}), found.empty() ? std::vector<std::string>{} : std::vector<std::string>{found})
        << text.name.ToUtf8();
  }
}

}  // namespace
}  // namespace merrow
