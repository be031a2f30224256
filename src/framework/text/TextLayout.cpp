/*
 * Holds a layout's text and settings and drives its rebuilding. SetText replaces words,
 * translates, isolates page breaks, rewinds the typewriter and rebuilds; the rebuild lays out
 * blocks, shrinks the font until they fit, then counts units and places readings. Text height and
 * font size are read back from the blocks that the last rebuild left.
 */
#include "framework/text/TextLayout.h"

#include <algorithm>

#include "framework/app/IApplication.h"
#include "framework/base/ScopeGuard.h"
#include "framework/data/Config.h"
#include "framework/graphics/Graphics.h"
#include "framework/text/Language.h"
#include "framework/text/TextMetrics.h"

namespace velmo {
namespace {

constexpr int kDefaultSpeed = 1000;

int HashOf(const String& text) { return static_cast<int>(std::hash<String>()(text)); }

// Puts every form feed on a line of its own.
String IsolateFormFeeds(const String& text) {
  if (!text.Contains(u'<') || !text.ToLowerAscii().Contains(u"<ff>")) return text;
  List<String> pages = List<String>::From(text.Replace(u"<FF>", u"<ff>").Split(u"<ff>"));
  // Empty pages go, so doubled, leading and trailing page breaks vanish. "a<ff>b" ends up as
  // "a<br><ff><br>b".
  pages.RemoveAll([](const String& page) { return page.IsEmpty(); });
  for (int i = 0; i < pages.Count(); ++i) {
    const String page = pages[i].ToLowerAscii();
    if (i > 0 && !page.StartsWith(u"<br>") && !page.StartsWith(u"\n")) pages[i] = u"<br>" + pages[i];
    if (i + 1 < pages.Count() && !page.EndsWith(u"<br>") && !page.EndsWith(u"\n")) pages[i] += u"<br>";
  }
  return String::Join(u"<ff>", pages);
}

}  // namespace

TextLayout::TextLayout() : TextLayout(!Language::Japanese(), true) {}

TextLayout::TextLayout(bool autoScale, bool localizeFontEnable)
    : autoScale_(autoScale), localizeFontEnable_(localizeFontEnable) {
  Init();
}

void TextLayout::Init() {
  font_ = Font();
  color_ = Graphics::BLACK;
  text_ = u"";
  textHashCode_ = HashOf(text_);
  beginTime_ = timeOffset_ = pos_ = 0;
  width_ = height_ = kUnbounded;
  speed_ = kDefaultSpeed;
  anchor_ = Graphics::kTopLeft;
  textWidth_ = 0;
  format_ = false;
  multiLine_ = true;
  lineSpace_ = Graphics::GetLineSpace();
  scaleRatio_ = IApplication::GetScaleRatio();
}

void TextLayout::Dispose() {
  textBlocks_.Clear();
  font_.Dispose();
  text_ = u"";
}

void TextLayout::SetSize(float w, float h) {
  width_ = w;
  height_ = h;
}

void TextLayout::SetFontSize(int size) {
  // A newly set size carries the pack's scale again, so the next SetText on a multi-line layout
  // has to take it out once more.
  adjustFontSize_ = false;
  font_.SetSize(size);
}

void TextLayout::SetFont(const Font& font) {
  adjustFontSize_ = false;
  font_ = Font(font);
}

void TextLayout::SetTextCheckSize(int size) {
  if (Config::DEBUG) textCheckSize_ = size;
}

void TextLayout::SetText(const String& text) {
  const String replaced = Replace(text.IsNull() ? String(u"") : text);
  // The hash belongs to the replaced text, before translation.
  SetText(replaced, HashOf(replaced));
}

void TextLayout::SetText(const String& text, int hashCode) {
  text_ = IsolateFormFeeds(Language::TranslateConsoleText(text).value_or(text));
  textHashCode_ = hashCode;
  beginTime_ = timeOffset_ = pos_ = 0;
  if (!adjustFontSize_ && multiLine_) {
    font_ = WithoutPackScale(font_);
    adjustFontSize_ = true;
  }
  Rebuild();
}

// A text that can wrap needs no help from the language pack's scale.
Font TextLayout::WithoutPackScale(Font font) {
  const int scale = Font::RequestedScale();
  // The scale is divided out twice: at 150 a used size of 18 becomes 12, then 8. At 100 the size
  // stays as it is.
  font.SetSize(Divide(Divide(font.usedSize_ * 100, scale) * 100, scale), false);
  return font;
}

Font TextLayout::LocalizedFont(Font font) const {
  if (localizeFontEnable_ && font.IsNeedLocalizeScale()) font.SetSize(font.GetLocalizeScale());
  return font;
}

void TextLayout::Rebuild() {
  requestFontSize_ = -1;
  BuildBlocks();

  // Only the blocks keep a shrunk size; the next text starts from the full one.
  const ScopeGuard restoreFont([this, unshrunk = Font(font_)] { font_ = unshrunk; });
  // An unbounded height of -1 skips shrinking, even for a single line that is too wide.
  if (autoScale_ && height_ > 0) ShrinkToFit();
  // Units and readings wait until here because shrinking builds the blocks anew.
  length_ = 0;
  for (const TextBlock& block : textBlocks_) length_ += block.Units();
  BuildRubies();
}

void TextLayout::ShrinkToFit() {
  const auto height = [this] { return static_cast<float>(GetHeight()); };
  // Wrapped text is judged by height with one pixel to spare: in a box of 30, a height of 31
  // passes and 32 shrinks. A single line is judged by width, if that has a limit.
  const auto overflows = [&] { return multiLine_ ? height_ + 1 < height() : width_ > 0 && width_ < textWidth_; };
  // Under a font scale above 100 the used size exceeds the one set, so stepping down from it alone would never end.
  for (int size = font_.usedSize_; size > 1 && overflows();) {
    size = std::max(std::min(size, font_.usedSize_) - 1, 1);
    font_.SetSize(size, false);
    BuildBlocks();
  }
  // The loop ends at size 1 even if the text still overflows, so the box grows to hold it.
  if (multiLine_) height_ = std::max(height_, height());
}

void TextLayout::AdjustSize() {
  const int step = GetLineStep();
  // The last line needs no space below it, hence the added lineSpace_. A height of 50 with lines
  // of 12 and a space of 4 gives 54 / 16, so 3 lines and a new height of 48 - 4 = 44.
  const int lines = ToInt((height_ + static_cast<float>(lineSpace_)) / static_cast<float>(step));
  height_ = static_cast<float>(step * lines - lineSpace_);
}

int TextLayout::GetTextWidth() const { return CoveredPixels(textWidth_); }

int TextLayout::GetRenderingWidth() const { return ToInt(width_); }

int TextLayout::GetRenderingHeight() const { return ToInt(height_); }

int TextLayout::GetRenderingFontSize() const { return textBlocks_.IsEmpty() ? -1 : textBlocks_[0].font_.usedSize_; }

int TextLayout::GetHeight() const {
  float bottom = 0;
  for (const TextBlock& block : textBlocks_) {
    if (!block.text_.IsEmpty()) bottom = std::max(bottom, block.y_ + static_cast<float>(block.font_.usedSize_));
  }
  return CoveredPixels(bottom);
}

int TextLayout::GetLineHeight() const {
  if (!textBlocks_.IsEmpty()) return GetRenderingFontSize();
  // With no blocks to ask, the scaling steps are worked through on a copy, so font_ and its flag
  // stay untouched.
  Font font = LocalizedFont(!adjustFontSize_ && multiLine_ ? WithoutPackScale(font_) : font_);
  font.AdjustFontSize(scaleRatio_);
  return font.usedSize_;
}

}  // namespace velmo
