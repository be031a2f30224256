/*
 * Finds the one font size that a group of captions shares, by measuring each caption as it is
 * drawn and keeping the smallest result.
 */
#include "ui/layout/OneSize.h"

#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "framework/text/Language.h"
#include "framework/text/WideKana.h"

namespace merrow {

void OneSize::BeginFrame() {
  // Only the first call after a draw gets past this line. A frame in which no member was drawn
  // leaves the settled size as it was.
  if (!std::exchange(drawn_, false)) return;
  settled_ = found_;
  found_ = INT_MAX;
}

int OneSize::SizeFor(Graphics& g, const String& words, int width, int margin, int ownSize) {
  drawn_ = true;
  found_ = std::min(found_, Fitting(g, words, static_cast<float>(width - 2 * margin), ownSize));
  // With an own size of 20, 16 found so far and 14 settled, the caption is drawn at 14.
  return std::min({ownSize, found_, settled_});
}

int OneSize::Fitting(Graphics& g, const String& words, float room, int ownSize) {
  // Only a plain line is widened when it is drawn.
  const bool widens = Language::Japanese() && !words.Contains(u'<') && !words.Contains(u'\n');
  const String drawn = widens ? WidenKana(words) : words;
  int size = ownSize;
  // The loop ends at kSmallest without measuring it, so that size is returned even if the words
  // are too wide.
  for (; size > kSmallest; --size) {
    g.PushFont(size);
    const float width = g.StringWidthF(drawn);
    g.PopFont();
    if (width <= room) break;
  }
  return size;
}

}  // namespace merrow
