/*
 * Keeps a label with its size, colour and style, and draws it with the font shrunk to a width
 * limit. The constructors delegate towards the fullest one and then mark what their caller left
 * out, so the flags depend on that order. Setting a value later clears its mark.
 */
#include "framework/text/TextContents.h"

#include "framework/base/ScopeGuard.h"
#include "framework/graphics/Graphics.h"
#include "framework/text/Font.h"
#include "framework/text/TextMetrics.h"

namespace velmo {
namespace {

constexpr int kShadowColor = Graphics::GetColorOfRGB(0, 0, 0, 64);
// Smaller sizes would be read as presets.
constexpr int kSmallestSize = static_cast<int>(Font::HEIGHT.size());

}  // namespace

TextContents::TextContents(const String& text, int color, Styles style, int color2, int size)
    : Text(text), fontSize_(size), color_(color) {
  SetStyle(style);
  // Must follow SetStyle, which overwrites Color2 with the style's own.
  if (color2 != 0) Color2 = color2;
}

TextContents::TextContents(const String& text, int color, Styles style, int color2)
    : TextContents(text, color, style, color2, kBaseFontSize) {
  flag_ |= SizeDefault;
}

TextContents::TextContents(const String& text, int color, int size)
    : TextContents(text, color, Styles::Plain, 0, size) {
  // Set after the delegate has run, since the SetStyle call in there clears this flag.
  flag_ |= StyleDefault;
}

TextContents::TextContents(const String& text, int color) : TextContents(text, color, kBaseFontSize) {
  flag_ |= SizeDefault;
}

TextContents::TextContents(const String& text) : TextContents(text, Graphics::BLACK) { flag_ |= ColorDefault; }

TextContents::TextContents(Graphics& g, const String& label) : TextContents(label, g.GetColor(), g.font_->GetSize()) {}

TextContents::TextContents(Graphics& g, const String& label, Styles style, int color2)
    : TextContents(label, g.GetColor(), style, color2, g.font_->GetSize()) {}

void TextContents::SetFontSize(int size) {
  fontSize_ = size;
  SetIsSizeDefault(false);
}

void TextContents::SetColor(int color) {
  color_ = color;
  SetIsColorDefault(false);
}

TextContents::Styles TextContents::Style() const {
  return IsBold() ? Styles::Bold : IsShadow() ? Styles::Shadow : Styles::Plain;
}

void TextContents::SetStyle(Styles style) {
  SetIsBold(style == Styles::Bold);
  SetIsShadow(style == Styles::Shadow);
  SetIsStyleDefault(false);
  Color2 = IsBold() ? Graphics::BLACK : IsShadow() ? kShadowColor : 0;
}

void TextContents::Draw(Graphics& g, float x, float y, int anchor) const {
  if (Text.IsNull()) return;
  int size = fontSize_;
  // Steps down on a copy of the context's font and stops at the first size that fits.
  // kSmallestSize itself is taken unmeasured, so a long text can still exceed WidthMax.
  for (Font font = *g.font_; WidthMax > 0 && size > kSmallestSize; --size) {
    font.SetSize(size);
    if (font.StringWidth(Text) <= WidthMax) break;
  }
  // Keeps shrunk text in the middle of its original height: from 20 down to 14 it moves 3 lower.
  // Middle and bottom anchors need no such shift.
  if ((anchor & (Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_BOTTOM)) == 0)
    y += static_cast<float>(fontSize_ - size) / 2;

  g.PushFont(size);
  const ScopeGuard popFont([&] { g.PopFont(); });
  if (IsShadow()) {
    g.SetColor(kShadowColor);
    // The three copies lie to the right, diagonally and below, and come first so that the text
    // covers them.
    g.DrawString(Text, x + 1, y, anchor);
    g.DrawString(Text, x + 1, y + 1, anchor);
    g.DrawString(Text, x, y + 1, anchor);
  }
  g.SetColor(color_);
  if (IsBold()) {
    g.DrawStringBold(Text, x, y, Color2, anchor);
  } else {
    g.DrawString(Text, x, y, anchor);
  }
}

}  // namespace velmo
