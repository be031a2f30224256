/*
 * Draws one placed block of a laid-out text and measures it for the typewriter. Draw works out the
 * block's offset, switches text conversion off while it runs and hands over to the picture, button
 * or text path; the text path then adds emphasis dots or readings above the line. Positions travel
 * in a Placement, which keeps the offset apart from the text's origin, because the offset may
 * already be in force as a matrix.
 */
#include "framework/text/TextBlock.h"

#include <algorithm>

#include "framework/base/ScopeGuard.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Velmolib.h"
#include "framework/text/InlinePicture.h"
#include "framework/text/Language.h"
#include "framework/text/Markup.h"
#include "framework/text/ScopedMatrix.h"
#include "framework/text/TextLayout.h"
#include "framework/text/TextMetrics.h"

namespace velmo {
namespace {

// Pad glyphs are drawn at four times the base size.
constexpr float kButtonScale = 0.25f;

Font Scaled(Font font, int percent) {
  font.SetSize(font.size_ * percent / 100);
  return font;
}

float WholeWidth(const Font& font, const String& text) {
  return static_cast<float>(ToWholeInt(font.PlainWidth(text.View())));
}

// Small marks sit in the middle of the space between two lines.
float RiseAboveLine(const Font& small, int lineSpace) {
  // A mark of size 4 in a space of 10 rises 4 + 3 = 7, which leaves 3 free on both sides. Without
  // line space it stands right on the line.
  return static_cast<float>(small.usedSize_) +
         (lineSpace != 0 ? static_cast<float>(lineSpace - small.usedSize_) / 2 : 0);
}

}  // namespace

int TextBlock::Draw(const TextLayout& parent, Graphics& g, float x, float y, float boxY, float boxH, int len) const {
  if (len == 0) return 0;
  const bool transformed = g.CheckLocalMatrix();
  const ScopedMatrix moved(g, transformed ? std::optional(Matrix::Translate(x_, y_)) : std::nullopt);
  // Under a local matrix the translation above carries x_ and y_, so the offset is 0 here; using
  // both would move the block twice.
  const Placement at{transformed ? 0 : x_, transformed ? 0 : y_, x, y, boxY, boxH};

  // The text was translated and converted as a whole.
  Language::SetUnicodeToChanakyaEnable(false);
  Language::SetInternalTranslateEnable(false);
  // Runs on each way out, so a draw call that throws does not leave conversion off for later
  // texts.
  const ScopeGuard restore([] {
    Language::SetUnicodeToChanakyaEnable(true);
    Language::SetInternalTranslateEnable(true);
  });

  const int units = std::min(len, Units());
  if (isPictograph_) {
    DrawPicture(parent, g, at);
  } else if (isButton_) {
    DrawButton(g, at);
  } else {
    DrawText(parent, g, at, units);
  }
  // Hidden blocks report their units too, so blinking or scrolling does not disturb the
  // typewriter's count.
  return units;
}

void TextBlock::DrawPicture(const TextLayout& parent, Graphics& g, const Placement& at) const {
  const std::optional<InlinePicture> picture = InlinePicture::Find(pictographParam_);
  if (!picture || !TextLayout::IsPictographVisible()) return;
  const int frame = picture->FrameAt(parent.DrawCount());
  const InlinePicture::Span span = picture->VerticalSpan(frame, font_.usedSize_);
  // The test takes y_ itself rather than offsetY, which is 0 under a matrix.
  if (at.Hides(at.y + y_ + span.top, at.y + y_ + span.bottom)) return;
  picture->Draw(g, frame, at.offsetX + at.x, at.offsetY + at.y, font_.usedSize_);
}

void TextBlock::DrawButton(Graphics& g, const Placement& at) const {
  if (!TextLayout::IsButtonVisible()) return;
  // A parameter that is absent or not a number counts as 0.
  const auto number = [this](int index) {
    return index < pictographParam_.Length() ? markup::TryParseDecimal(pictographParam_[index]).value_or(0) : 0;
  };
  const auto size = static_cast<float>(font_.usedSize_);
  const float grow = size / kBaseFontSize;
  const ScopedMatrix centered(g, Matrix::Translate(size / 2 + 1, size / 2));
  const ScopedMatrix reduced(g, Matrix::Scale(kButtonScale, kButtonScale));
  const ScopedMatrix sized(g, grow != 1 ? std::optional(Matrix::Scale(grow, grow)) : std::nullopt);
  // A button named in a text is not a hint about the current form.
  const ScopedValue noAutoCancel(Velmolib::AutoCancelJoystick, false);
  Velmolib::DrawButtons(g, ToInt(at.offsetX + at.x), ToInt(at.offsetY + at.y), number(0), number(1), true, true);
}

void TextBlock::DrawText(const TextLayout& parent, Graphics& g, const Placement& at, int units) const {
  const float top = y_ + at.y;
  // With a blink_ of 3, counts 0 to 2 show the text and counts from 3 on hide it.
  if ((blink_ >= 1 && blinkCnt_ >= blink_) || at.Hides(top, top + static_cast<float>(font_.usedSize_))) return;

  const float x = at.offsetX + at.x;
  const float y = at.offsetY + at.y;
  const String shown = units < text_.Length() ? text_.Substring(0, units) : text_;
  g.SetColor(color_);
  // A border would show through translucent text.
  if (isBold_ && Graphics::GetColorElements(color_).A == 255) {
    DrawStringBold(g, font_, shown, x, y, borderColor_);
  } else {
    font_.Draw(g, shown, x, y);
  }

  // Dots take precedence over readings, but just in Japanese; in other languages an emphasised
  // block still gets its readings.
  if (isEmphasis_ && Language::Japanese()) {
    DrawEmphasis(g, shown, x, y, parent.GetLineSpace());
  } else if (!textRubies_.IsEmpty()) {
    DrawRubies(g, shown, at, parent.GetLineSpace());
  }
}

void TextBlock::DrawStringBold(Graphics& g, const Font& font, const String& text, float x, float y, int color) {
  // The guard below is declared after this copy, so the font is popped before the copy is
  // destroyed.
  Font pushed = font;
  g.PushFont(pushed);
  const ScopeGuard popFont([&] { g.PopFont(); });
  g.DrawStringBold(text, x, y, color);
}

void TextBlock::DrawEmphasis(Graphics& g, const String& shown, float x, float y, int lineSpace) const {
  const String dot = u"・";
  const Font small = Scaled(font_, TextLayout::GetEmphasisFontScale());
  const float dotY = y - RiseAboveLine(small, lineSpace) + 1;
  const float dotWidth = small.PlainWidth(dot.View());
  for (int i = 0; i < shown.Length(); ++i) {
    const float width = WholeWidth(font_, shown.Substring(i, 1));
    // Centres the dot: over a character 12 wide at x 100, a dot 8 wide goes to 100 + 6 - 4 = 102.
    small.Draw(g, dot, x + width / 2 - dotWidth / 2, dotY);
    x += width;
  }
}

void TextBlock::DrawRubies(Graphics& g, const String& shown, const Placement& at, int lineSpace) const {
  const Font small = Scaled(font_, TextLayout::GetRubyFontScale());
  const bool whole = shown.Length() == text_.Length();
  const float shownRight = x_ + WholeWidth(font_, shown);
  // Readings are placed in the layout's space; under a matrix the block's offset is in force already.
  const float originX = at.x + at.offsetX - x_;
  const float originY = at.y + at.offsetY - y_ - RiseAboveLine(small, lineSpace) + 0.25f;
  for (const TextRuby& ruby : textRubies_) {
    const float left = ruby.x_ - WholeWidth(small, ruby.text_) / 2;
    // While the text is being revealed, a reading waits until the shown part reaches past its left
    // edge. One centred at 30 and 8 wide starts at 26, so with x_ at 0 a shown width of 24 is too
    // little. Once the text is whole, all readings appear, even one that starts beyond its end.
    if (whole || left < shownRight) small.Draw(g, ruby.text_, originX + left, originY + ruby.y_);
  }
}

TextBlock::Extent TextBlock::StringWidth(int len) const {
  if (isButton_) return {1, kBaseFontSize};
  if (len <= 0) return {0, 0};
  if (isPictograph_) return {1, PictureWidth()};
  const int units = std::min(len, text_.Length());
  return {units, ToWholeInt(font_.PlainWidth(text_.View().substr(0, units)))};
}

int TextBlock::PictureWidth() const {
  const std::optional<InlinePicture> picture = InlinePicture::Find(pictographParam_);
  // A picture that is unknown or switched off takes no width, in step with DrawPicture, which then
  // draws nothing.
  return picture && TextLayout::IsPictographVisible() ? picture->SpriteWidth() : 0;
}

}  // namespace velmo
