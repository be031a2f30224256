#include "framework/services/panels/PanelPainter.h"

#include <algorithm>
#include <utility>

#include "framework/base/Numeric.h"
#include "framework/graphics/GlyphCache.h"
#include "framework/text/LineBreaks.h"
#include "platform/Input.h"

namespace velmo {

PanelPainter::PanelPainter()
    : screen_(Window::Current().ScreenSize()),
      unit_(std::max(1, std::min(screen_.width / kLeastScreen.width, screen_.height / kLeastScreen.height))),
      typeface_(Fonts::Current().Fallback()) {}

// --- Measuring

bool PanelPainter::IsHit(const PanelBox& box, const ScreenPoint& point) const {
  return box.Contains(point.x / unit_, (screen_.height - point.y) / unit_);
}

float PanelPainter::TextWidth(std::u16string_view text) const {
  return static_cast<float>(typeface_.Measure(text, kFontSize * unit_)) / unit_;
}

// How much of the text goes on its first line: at least one character, and never past a line feed.
size_t PanelPainter::FittingLength(std::u16string_view text, int width) const {
  int pixels = 0;
  size_t lastBreak = 0;
  size_t lastBreakInEnding = 0;  // inside a short ending, for a word and ending that no line holds
  size_t lastGoodBreak = 0;      // where the line reads well when it breaks
  int pixelsAtGoodBreak = 0;
  char16_t twoBefore = 0, before = 0;
  char16_t closingBracket = 0;  // while inside a word between corner brackets
  bool inNumber = false;        // after a digit, or a comma, point or colon between digits
  size_t endingEnd = 0;         // where the short ending after a word ends, while inside it
  size_t verbStart = 0, verbEnd = 0;  // a verb of kana with its polite ending, which no line parts
  for (size_t next = 0; next < text.size();) {
    const size_t index = next;
    const char32_t character = NextCharacter(text, next);
    if (character == U'\n') return index;
    // Wide scripts have no blanks, and may break before any character but one that may not begin a line, one after
    // an opening bracket, one that goes on a katakana or kanji word, on the short ending after such a word, on a
    // number with its counter or on the Latin word before it (Escキー), or one inside a word between corner brackets,
    // which the line before it gives up whole.
    const char16_t c = text[index];
    const char16_t after = next < text.size() ? text[next] : u'\0';
    const bool goesOnNumber = inNumber && (ContinuesNumber(c, after) || IsCounter(c));
    const bool goesOnWord = GoesOnWord(twoBefore, before, c, after) || (IsLatinLetter(before) && OpensWord(c));
    if (index >= endingEnd && (ContinuesKanjiWord(before) || ContinuesKatakanaWord(before))) {
      endingEnd = index + ShortEndingLength(text.substr(index));
      // A verb whose stem is a kanji keeps its kana and ending on it (置きます, 上がります).
      if (endingEnd == index && ContinuesKanjiWord(before))
        endingEnd = index + KanaStemWithEndingLength(text.substr(index));
    }
    if (index >= endingEnd && index >= verbEnd) {
      int verb = VerbWithEndingLength(twoBefore, before, text.substr(index));
      if (verb == 0 && IsHiragana(before)) verb = PoliteEndingLength(text.substr(index));
      if (verb > 0) {
        verbStart = index;
        verbEnd = index + verb;
      }
    }
    const bool inVerb = index > verbStart && index < verbEnd;
    const bool inWord = goesOnWord || closingBracket != 0 || MayNotEndALine(before) || goesOnNumber;
    const bool wide = character >= U'\u3000' && !MayNotBeginALine(c) && !inWord;
    inNumber = IsDigit(c) || (inNumber && ContinuesNumber(c, after)) || (IsSign(c) && OpensNumber(text.substr(index)));
    const bool mayBreak = (character == U' ' && closingBracket == 0) || (wide && index >= endingEnd && !inVerb);
    if (mayBreak) lastBreak = index;
    if (mayBreak && index > 0 && BreaksWell(twoBefore, before, c, after)) {
      lastGoodBreak = index;
      pixelsAtGoodBreak = pixels;
    }
    if (wide && (index < endingEnd || inVerb)) lastBreakInEnding = index;
    if (c == closingBracket) {
      closingBracket = 0;
    } else if (closingBracket == 0) {
      closingBracket = ClosingBracketOf(c);
    }
    twoBefore = std::exchange(before, c);
    pixels += typeface_.Advance(character, kFontSize * unit_);
    if (pixels > width * unit_ && index > 0) {
      // A line at least half full breaks where it reads well, rather than inside the phrase after that.
      if (lastGoodBreak > 0 && 2 * pixelsAtGoodBreak >= width * unit_) return lastGoodBreak;
      return lastBreak > 0 ? lastBreak : lastBreakInEnding > 0 ? lastBreakInEnding : index;
    }
  }
  return text.size();
}

std::vector<std::u16string> PanelPainter::Wrap(std::u16string_view text, int width) const {
  std::vector<std::u16string> lines;
  while (!text.empty()) {
    const size_t length = FittingLength(text, width);
    lines.emplace_back(text.substr(0, length));
    text.remove_prefix(length);
    if (text.starts_with(u' ') || text.starts_with(u'\n')) text.remove_prefix(1);
  }
  return lines;
}

// --- Drawing

GpuRect PanelPainter::ToPixels(const PanelBox& box) const {
  return {box.x * unit_, screen_.height - box.Bottom() * unit_, box.width * unit_, box.height * unit_};
}

void PanelPainter::FillPixels(const GpuRect& area, GpuColor color) const {
  if (area.width <= 0 || area.height <= 0) return;
  const auto corner = [&](int dx, int dy) {
    return GpuVertex{.x = static_cast<float>(area.x + dx), .y = static_cast<float>(area.y + dy), .color = color};
  };
  GpuDrawState state;
  state.pipeline.blend = kGpuAlphaBlend;
  Gpu::Current().DrawQuad(
      state, {corner(0, area.height), corner(area.width, area.height), corner(area.width, 0), corner(0, 0)});
}

void PanelPainter::Dim() const { FillPixels({0, 0, screen_.width, screen_.height}, {0x14, 0x10, 0x1e, 140}); }

void PanelPainter::Fill(const PanelBox& box, GpuColor color) const { FillPixels(ToPixels(box), color); }

// The strips do not overlap, so that a translucent colour stays even.
void PanelPainter::FillRounded(const PanelBox& box, GpuColor color) const {
  constexpr int kRadius = 2;
  for (int row = 0; row < kRadius; ++row) {
    const PanelBox strip = PanelBox{box.x, box.y + row, box.width, 1}.Inset(kRadius - row, 0);
    Fill(strip, color);
    Fill(strip.Moved(0, box.height - 1 - 2 * row), color);
  }
  Fill(box.Inset(0, kRadius), color);
}

void PanelPainter::Plate(const PanelBox& box, const PanelRamp& ramp) const {
  const PanelBox inside = box.Inset(1, 1);
  FillRounded(box, ramp.outline);
  Fill(inside.Inset(0, 1), ramp.face);
  Fill({inside.x + 1, inside.y, inside.width - 2, 1}, ramp.light);
  Fill({inside.x, inside.Bottom() - 2, inside.width, 1}, ramp.shade);
  Fill({inside.x + 1, inside.Bottom() - 1, inside.width - 2, 1}, ramp.shade);
}

void PanelPainter::DrawText(std::u16string_view text, const PanelBox& box, int leftPixel, int pixelSize,
                            GpuColor color) const {
  const GpuRect area = ToPixels(box);
  GuiStyle style;
  style.font = &typeface_;
  style.fontSize = pixelSize;
  style.textColor = {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
  Gpu& gpu = Gpu::Current();
  gpu.SetClip(GpuClip::Scissor(area));
  GlyphCache::GetInstance().Draw(text, style, area.x + leftPixel, area.y + (area.height + pixelSize) / 2);
  gpu.SetClip({});
}

void PanelPainter::Text(std::u16string_view text, const PanelBox& box, float x, GpuColor color) const {
  DrawText(text, box, ToInt(x * unit_), kFontSize * unit_, color);
}

void PanelPainter::CenteredText(std::u16string_view text, const PanelBox& box, GpuColor color) const {
  const int room = box.width * unit_;
  int size = kFontSize * unit_;
  while (size > kFontSize * unit_ / 2 && typeface_.Measure(text, size) > room) --size;
  DrawText(text, box, std::max(0, (room - typeface_.Measure(text, size)) / 2), size, color);
}

}  // namespace velmo
