#pragma once

#include <span>
#include <string>
#include <vector>

#include "framework/graphics/DrawnBoxObserver.h"
#include "park/util/Merrow.h"

namespace merrow {

// What a player would see drawn over something else in one frame, found from the frame's draws: texts over texts,
// badges over texts, badges over the pictures that they hide, texts that run out of the window or past the side of
// the clip that holds them.
//
// It reports only what it can tell for sure. A text counts only once it stands still, drawn alike in the frame
// before, so that tickers, sliding panels and lists in motion are left out. Two texts, or a badge and a text, meet
// only where they share more than the slack of their glyphs' boxes, and not where a picture or a fill drawn after the
// first covers all of the place where they meet: a screen over the park hides the park's texts. The copies of an
// outlined text are one text. A badge hides a picture drawn before it only where the pixels that each shows meet, and
// not when the badge lies wholly on the picture, as a count lies on its plate; another badge is part of the same one.
// A list's rows cut at its top and bottom are how a list scrolls, so only a cut at the side of a clip counts.
struct DrawnOverlap {
  enum class Kind { TextOverText, BadgeOverText, BadgeOverPicture, OutsideWindow, CutByClip };
  Kind kind;
  DrawnBox first;   // The one drawn first; for a cut, the text.
  DrawnBox second;  // The one drawn over it; for a cut, the clip or the window, as a box with no name.

  // One line, boxes in whole device pixels: `text over text "Save" 10,20,60,36 "Menu" 50,20,90,36`.
  std::string ToString() const;
};

// The pictures that mark something on a text or an icon: the NEW, GET! and record badges, the news mark, and the
// digits that counts are drawn in.
bool IsBadge(const String& picture);
// The digit pictures that counts are drawn in: badges that a mark can also hide.
bool IsDigits(const String& picture);

// `now` and `before` are the draws of this frame and of the one before, in the order of drawing, outline copies
// included; `window` is the window's rectangle.
std::vector<DrawnOverlap> FindOverlaps(std::span<const DrawnBox> now, std::span<const DrawnBox> before,
                                       const RectangleF& window);

}  // namespace merrow
