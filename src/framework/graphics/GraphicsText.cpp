/*
 * Draws strings and laid-out text, either on the screen or as tasks queued for an image. A plain
 * string is translated first, then goes to the text layout if it has markup or spaced lines;
 * otherwise its anchor is resolved and it becomes a label, a font texture or a queued task.
 * Outlined and shadowed text is the same drawing repeated at small offsets in the edge colour,
 * with the real text on top. The methods share the current font, colour and GUI style, and change
 * them through scopes that restore them, so a scope has to enclose the drawing it is meant for.
 */
#include <algorithm>
#include <cmath>

#include "framework/app/IApplication.h"
#include "framework/base/DisplayMetrics.h"
#include "framework/base/Log.h"
#include "framework/base/Profiler.h"
#include "framework/data/Config.h"
#include "framework/graphics/DrawnBoxObserver.h"
#include "framework/graphics/GlyphCache.h"
#include "framework/graphics/GraphicsInternal.h"
#include "framework/graphics/Offscreen.h"
#include "framework/text/Font.h"
#include "framework/text/Language.h"
#include "framework/text/TextFormat.h"
#include "framework/text/TextLayout.h"

namespace velmo {
namespace {

using Offsets = std::span<const std::array<int, 2>>;

constexpr std::array<int, 2> kAllRound[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
constexpr std::array<int, 2> kDownAndRight[] = {{1, 0}, {0, 1}, {1, 1}};
// The last entry is no shift at all, so each ring also puts a copy exactly where the final text
// will cover it.
constexpr std::array<int, 2> kUpAndLeft[] = {{0, -1}, {-1, 0}, {0, 0}};

constexpr int kVerticalAnchors = Graphics::ANCHOR_TOP | Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_BOTTOM;
// With either of these bits the given y is not the top of the text, so y has to be moved up by
// half a size or a whole one.
constexpr int kBelowTop = Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_BOTTOM;
constexpr int kLeastFontSize = 3;
// Above this many outline widths to the inch, one ring fewer looks the same.
constexpr float kFineOutlinesPerInch = 150;

String OrNull(const String& text) { return text.IsNull() ? u"null" : text; }

bool HasMarkup(const String& text) { return Graphics::PeekAutoTextLayout() && text.Contains(u'<'); }

// An empty string passes, as there is no character to fail the test.
bool IsPrintableAscii(const String& text) {
  return std::ranges::all_of(text, [](char16_t unit) { return unit >= u' ' && unit <= u'~'; });
}

// The layout gets a vertical anchor even if the caller gave none. Callers go on testing their own
// anchor, so the added bit does not move y.
int LayoutAnchor(int anchor) { return anchor & kVerticalAnchors ? anchor : anchor | Graphics::ANCHOR_MIDDLE; }

// A negative width means that the box extends to the left: x 100 with width -40 becomes x 60 with
// width 40.
void NormalizeBox(float& x, float& width) {
  x += std::min(width, 0.0f);
  width = std::abs(width);
}

struct Fit {
  int size;
  // Empty if the font started at the least size or below, because then nothing was measured.
  std::optional<float> width;  // At the last size that was measured.
};

// Lowers the size until the text fits. The least size is taken without measuring.
Fit ShrinkToFit(const Font& font, const String& text, float width) {
  Font trial(font);
  Fit fit{font.usedSize_};
  // From size 12 this measures 12, 11 and so on down to 4. If 4 is still too wide the result is
  // size 3, together with the width measured at 4. The copy of the font takes the changes, so the
  // caller's font keeps its size.
  for (; fit.size > kLeastFontSize; --fit.size) {
    if (fit.size != font.usedSize_) trial.SetSize(fit.size, false);
    fit.width = trial.StringWidth(text);
    if (*fit.width <= width) break;
  }
  return fit;
}

// Calls `draw(dx, dy)` for each copy that makes up an outline or a shadow.
template <class Draw>
void DrawRings(int rings, Offsets offsets, Draw draw) {
  // The rings are spread evenly up to the full outline width: a width of 2 in 2 rings gives
  // distances 1 and 2. Zero rings draw nothing.
  for (int ring = 1; ring <= rings; ++ring) {
    const float distance = Graphics::outlineWidth_ * ring / rings;
    for (const auto& [across, down] : offsets) draw(distance * across, distance * down);
  }
}

int OutlineRings() {
  // With 320 dots to the inch, a scale ratio of 200 and an outline width of 1 this is 320 * 100 /
  // 200 / 1 = 160, above the limit, so no ring is added. A width of 2 gives 80 and one ring more.
  const float perInch = DisplayMetrics::DensityDPI() * 100 / IApplication::GetScaleRatio() / Graphics::outlineWidth_;
  return std::max(1, Graphics::outlineQuality_ + (perInch > kFineOutlinesPerInch ? 0 : 1));
}

}  // namespace

// Applies a format's size and position, or else the smaller size of translated text, until the scope ends.
class Graphics::TextScope {
 public:
  // Position and anchor are references, so the caller's own variables are adjusted and must be
  // passed before they are used for drawing. A format that names a font size also rules out the
  // localised size, even in Japanese, where the rest of the format is not applied.
  TextScope(Graphics& g, Format lf, float& x, float& y, int& anchor) : font_(*g.font_) {
    const bool formatHasFont = lf && lf->font_ != TextFormat::kNone;
    if (lf && !Language::Japanese()) {
      if (formatHasFont && lf->font_ != font_.size_) Resize(lf->font_);
      x = lf->GetX(x);
      y = lf->GetY(y);
      anchor = lf->GetAnchor(anchor);
    }
    if (formatHasFont || !font_.IsNeedLocalizeScale()) return;
    const int before = font_.usedSize_;
    Resize(font_.GetLocalizeScale());
    // Text anchored at the top is lowered by half of what it lost, which keeps it centred on its
    // line: from 20 to 16 it moves down by 2. Other anchors are worked out later from the new
    // size.
    if (!(anchor & kBelowTop)) y += (before - font_.usedSize_) * 0.5f;
    // The lock lasts as long as the scope, and so covers nested calls that open a TextScope of
    // their own, as the copies in DrawEdgedString do.
    Font::LockLocalizeSetting();
    locked_ = true;
  }
  TextScope(const TextScope&) = delete;
  ~TextScope() {
    if (locked_) Font::UnlockLocalizeSetting();
    if (savedSize_) font_.SetSize(*savedSize_, true);
  }

 private:
  void Resize(int size) {
    // A scope resizes once at most, because the constructor returns before the second call when
    // the format has a font. The saved size is therefore the one from before the scope.
    savedSize_ = font_.size_;
    font_.SetSize(size, true);
  }

  // This is the font that was current at the start. It is not owned here and has to outlive the
  // scope, since the destructor may write to it.
  Font& font_;
  std::optional<int> savedSize_;
  bool locked_ = false;
};

void Graphics::DrawString(Format lf, const String& str, float x, float y, int anchor) {
  // Translation comes before the tests below, as the translated text may contain markup or line
  // breaks that the original lacks.
  const String text = Language::InternalTranslateEnable() ? Language::TranslateText(OrNull(str), true) : OrNull(str);
  // This leaves before the TextScope is opened, so the format is handed on unapplied and does not
  // take effect twice.
  if (HasMarkup(text) || (lineSpacing_ != 0 && text.Contains(u'\n'))) return DrawString2(lf, text, x, y, anchor);

  const TextScope formatted(*this, lf, x, y, anchor);
  const RenderMatrixScope placed(*this, x, y);
  const auto sample = Profiler::BeginSample(u"DrawString");
  if (isGUI_) {
    DrawScreenString(text, x, y, anchor);
  } else if (render_) {
    QueueTextTask(text, x, y, anchor);
  }
}

// Turns an anchored point into the top left corner. Text 80 wide at size 20, anchored centre and
// bottom at (100, 50), starts at (60, 30).
Graphics::Point Graphics::AnchorString(const String& text, float x, float y, int anchor) {
  if (anchor & (ANCHOR_CENTER | ANCHOR_RIGHT)) x -= font_->StringWidthF(text) * (anchor & ANCHOR_CENTER ? 0.5f : 1);
  const int size = font_->usedSize_;
  if (anchor & kBelowTop) {
    y -= size * (anchor & ANCHOR_MIDDLE ? 0.5f : 1);
  } else if (fontScaleOffsetEnable_) {
    // Centres the text in the height it would have without the font scale: size 24 at scale 80
    // stands for 30, so it moves down by (30 - 24) / 2 = 3.
    y += (DivideOrZero(size * 100, font_->fontScale_) - size) / 2;
  }
  return {x, y};
}

// Glyphs keep their shape, so under an uneven scale they take the smaller one and are centred in the height.
Graphics::GlyphScale Graphics::FitToDevice(const Font& font) const {
  // One glyph cell is sent through the current transform to see how far it stretches. If it
  // becomes twice as wide and three times as high, the glyph scale is 2 and the height scale 3.
  const RectangleF box = GetTransRectGUI(0, 0, font.GetWidth(), font.usedSize_);
  const float down = box.Height() / font.usedSize_;
  return {std::min(box.Width() / font.GetWidth(), down), down};
}

void Graphics::DrawScreenString(const String& text, float anchorX, float anchorY, int anchor) {
  auto [x, y] = AnchorString(text, anchorX, anchorY, anchor);
  const int size = font_->usedSize_;
  const float width = font_->PlainWidth(text.View());
  if (textObserver_) textObserver_(text, GetTransPoint(x + width / 2, y + size / 2.0f));
  TellDrawnBox(*this, DrawnBox::Kind::Text, text, x, y, width, static_cast<float>(size));
  const GlyphScale scale = FitToDevice(*font_);
  // Typeface and style are taken over only while the flag is down, and this raises it. Until it is
  // cleared, later strings keep the typeface already in the style.
  if (!std::exchange(fontKeep_, true)) {
    guiStyle_.font = font_->GetFont();
    guiStyle_.fontStyle = font_->GetFontStyle();
  }
  guiStyle_.fontSize = ToInt(scale.glyph * size + 0.001f);
  y += scale.CenteringShift(size);

  Color color = guiStyle_.textColor;
  // A ratio of 51 is a fifth: adding takes it from the alpha, replacing from the three colour
  // parts. The style's own colour returns when the method ends.
  const float ratio = std::min(renderSrcRatio_, 255) / 255.0f;
  if (renderOperator_ == OP_ADD) color.a *= ratio;
  if (renderOperator_ == OP_REPL) color = {color.r * ratio, color.g * ratio, color.b * ratio, color.a};
  const ScopedValue shaded(guiStyle_.textColor, color);

  // The converted text is used for drawing only. The width and the observers above have worked
  // with the original characters, and LabelBox needs both forms.
  const String drawn = Language::UnicodeToChanakya(text);
  if (Config::COUNT_ENABLE) ++Config::drawStringCount_;
  if (guiStyle_.fontSize < 1) return;
  if (font_->useFontTexture_) return DrawFontTexture(drawn, x, y, scale.glyph);

  const Box box = LabelBox(text, drawn, x, y, scale.height * size);
  // In this mode the label is put on a list with its clip region and logging flag, and is not
  // drawn here.
  if (glRender_) return glTextList_.push_back({box, drawn, guiStyle_, clipRegion_, Log::IsLoggingDrawCall});
  DrawLabel(box, drawn, guiStyle_);
  if (Log::IsLoggingDrawCall) Log::AddLogDrawCall(u"* DrawString", 1);
}

// A label's box is twice as high as its text, and is raised when the style centres the text in it.
Graphics::Box Graphics::LabelBox(const String& text, const String& drawn, float x, float y, float height) const {
  auto [left, top] = GetTransPointGUI(x, y);
  if (guiStyle_.alignment == GuiStyle::Alignment::MiddleLeft) {
    // With height 20 and y 100 the box runs from 90 to 130, so its middle, 110, is also the middle
    // of the text.
    top -= height / 2;
    if (Language::CheckHindi() && !IsPrintableAscii(text)) {
      const int excess = GlyphCache::Height(drawn.View(), guiStyle_) -
                         GlyphCache::Height(Language::ExtractAlphabet(text).View(), guiStyle_);
      // Half of the height that the drawn text has beyond its alphabetic part is added: 30 against
      // 24 lowers the label by 3.
      top += std::nearbyint(excess / 2.0f);
    }
  }
  return {left, top, 1, 2 * height};
}

// The position is relative to the clip region. Glyphs land on whole device pixels, which keeps them crisp.
void Graphics::DrawLabel(const Box& position, const String& text, const GuiStyle& style) {
  auto [left, top, width, height] = position;
  // Undoes the raising in LabelBox: a box from 90 to 130 with font size 20 starts its glyphs at 90
  // + (40 - 20) / 2 = 100.
  if (style.alignment == GuiStyle::Alignment::MiddleLeft) top += (height - style.fontSize) / 2;
  const int x = clipRegion_.left + ToInt(std::floor(left + 0.5f));
  const int y = clipRegion_.top + ToInt(std::floor(top + 0.5f));
  DrawInGuiGroup([&] { GlyphCache::GetInstance().Draw(text.View(), style, x, height_ - y); });
}

void Graphics::DrawFontTexture(const String& text, float x, float y, float scale) {
  const Ref<Image> image = FontTextureBold_ ? GetFontTextureBold(text) : GetFontTexture(text);
  if (!image) return;
  PushRenderMode();
  const ScopeGuard pop([this] { PopRenderMode(); });
  // Partly transparent text needs a blending mode of its own. The guard above has to be in place
  // by then, so that the caller's mode comes back.
  if (const int alpha = ToInt(guiStyle_.textColor.a * 255); alpha < 255) SetRenderMode(OP_ADD, alpha, 255 - alpha);
  // The bold texture has a border as wide as the outline, so it starts that much further up and
  // left to keep the letters in place.
  const float margin = FontTextureBold_ ? outlineWidth_ : 0;
  // The texture was made in device pixels. Dividing by the scale returns to drawing units: 64
  // pixels at scale 2 are drawn 32 wide.
  DrawScaledImage(image, x - margin, y - margin, image->Width() / scale, image->Height() / scale, 0, 0, image->Width(),
                  image->Height());
}

void Graphics::QueueTextTask(const String& text, float x, float y, int anchor) {
  const Ref<Font> font = GetFont();
  const GlyphScale scale = FitToDevice(*font);
  font->SetSize(ToInt(scale.glyph * font->usedSize_), false);
  y += scale.CenteringShift(font->usedSize_);
  // Task positions are in the pixels of the target image, so x 10 becomes 20 in an offscreen of
  // density 2.
  const int density = offscreen_ ? offscreen_->UseDensity() : 1;
  render_->AddTextRenderTask({text, density * x, density * y, anchor, color_, font});
}

void Graphics::DrawString(Format lf, const String& str, float x, float y, int anchor, int color) {
  const ColorScope colored(*this, color);
  DrawString(lf, str, x, y, anchor);
}

void Graphics::DrawString(Format lf, int64_t value, float x, float y, int anchor) {
  DrawString(lf, Concat(value), x, y, anchor);
}

void Graphics::DrawString(const String& str, float x, float y, int anchor) { DrawString(Format(), str, x, y, anchor); }

void Graphics::DrawString(const String& str, float x, float y, int anchor, int color) {
  DrawString(Format(), str, x, y, anchor, color);
}

void Graphics::DrawString(int64_t value, float x, float y, int anchor) { DrawString(Format(), value, x, y, anchor); }

void Graphics::DrawChars(const Array<char16_t>& data, float x, float y, int off, int len) {
  const std::span<const char16_t> units = data.Span(off, len);
  DrawString(String(std::u16string_view(units.data(), units.size())), x, y);
}

void Graphics::DrawString2(Format lf, const String& str, float x, float y, int anchor) {
  // The layout takes the current colour as an argument, which is why the overload with a colour
  // has to set it before calling this one.
  TextLayout::Draw(lf.Get(), *this, OrNull(str), x, y, color_, anchor, false);
}

void Graphics::DrawString2(Format lf, const String& str, float x, float y, int anchor, int color) {
  const ColorScope colored(*this, color);
  DrawString2(lf, str, x, y, anchor);
}

void Graphics::DrawString2(const String& str, float x, float y, int anchor) {
  DrawString2(Format(), str, x, y, anchor);
}

void Graphics::DrawString2(const String& str, float x, float y, int anchor, int color) {
  DrawString2(Format(), str, x, y, anchor, color);
}

void Graphics::DrawEdgedString(TextEdge edge, bool markup, Format lf, String str, float x, float y, int color,
                               int anchor) {
  str = OrNull(str);
  if (!markup) {
    // Text without markup is translated before the tags are looked for, so tags that come with the
    // translation are handled as well.
    str = Language::TranslateText(str, true);
    markup = HasMarkup(str);
  }
  const TextScope formatted(*this, lf, x, y, anchor);
  const auto draw = [&](const String& text, float dx, float dy) {
    markup ? DrawString2(text, x + dx, y + dy, anchor) : DrawString(text, x + dx, y + dy, anchor);
  };

  {
    const ColorScope colored(*this, color);
    // Without its colour tags, a copy is drawn wholly in the edge colour. The tags return in the
    // final draw.
    const String plain = markup ? TextLayout::RemoveColorTag(str) : str;
    const auto drawCopy = [&](float dx, float dy) { draw(plain, dx, dy); };
    if (font_->useFontTexture_) {
      // With font textures one bold picture takes the place of the rings.
      const ScopedValue bold(FontTextureBold_, true);
      drawCopy(0, 0);
    } else if (edge == TextEdge::Shadow) {
      DrawRings(outlineQuality_ + 1, kDownAndRight, drawCopy);
    } else {
      // Buttons inside the markup are hidden for the copies, so they come from the final draw
      // alone.
      TextLayout::SetButtonVisible(false);
      const ScopeGuard showButtons([] { TextLayout::SetButtonVisible(true); });
      // A ring is eight copies, so two rings and the text itself make 17 draws.
      DrawRings(markup ? outlineQuality_ + 1 : OutlineRings(), kAllRound, drawCopy);
    }
  }
  // The colour scope has closed by now, so this uses the caller's colour and covers the copies. It
  // must stay last.
  draw(str, 0, 0);
}

void Graphics::DrawStringBold(Format lf, const String& str, float x, float y, int color, int anchor) {
  DrawEdgedString(TextEdge::Outline, false, lf, str, x, y, color, anchor);
}

void Graphics::DrawStringBold(const String& str, float x, float y, int color, int anchor) {
  DrawStringBold(Format(), str, x, y, color, anchor);
}

void Graphics::DrawStringBold2(Format lf, const String& str, float x, float y, int color, int anchor) {
  DrawEdgedString(TextEdge::Outline, true, lf, str, x, y, color, anchor);
}

void Graphics::DrawStringBold2(const String& str, float x, float y, int color, int anchor) {
  DrawStringBold2(Format(), str, x, y, color, anchor);
}

void Graphics::DrawStringShadow(Format lf, const String& str, float x, float y, int color, int anchor) {
  DrawEdgedString(TextEdge::Shadow, false, lf, str, x, y, color, anchor);
}

void Graphics::DrawStringShadow(const String& str, float x, float y, int color, int anchor) {
  DrawStringShadow(Format(), str, x, y, color, anchor);
}

void Graphics::DrawStringShadow2(Format lf, const String& str, float x, float y, int color, int anchor) {
  DrawEdgedString(TextEdge::Shadow, true, lf, str, x, y, color, anchor);
}

void Graphics::DrawStringShadow2(const String& str, float x, float y, int color, int anchor) {
  DrawStringShadow2(Format(), str, x, y, color, anchor);
}

float Graphics::DrawText(Format lf, const String& str, float x, float y, float width, int anchor) {
  int layoutAnchor = LayoutAnchor(anchor);
  NormalizeBox(x, width);
  const TextScope formatted(*this, lf, x, y, layoutAnchor);
  const String text = OrNull(str);

  int lineHeight = font_->usedSize_;
  if (anchor & kBelowTop) {
    // Text too wide for the box will be drawn smaller, and y has to fit that size. If 20 shrinks
    // to 16, a middle anchor moves y up by 8 rather than 10.
    if (font_->StringWidth(text) > width) lineHeight = ShrinkToFit(*font_, text, width).size;
    const bool middle = anchor & ANCHOR_MIDDLE;
    y -= lineHeight * (middle ? 0.5f : 1);
    // The move is done, so the bit is dropped; otherwise the layout would apply the anchor again.
    layoutAnchor &= ~(middle ? ANCHOR_MIDDLE : ANCHOR_BOTTOM);
  }
  return TextLayout::Draw(*this, text, x, y, width, lineHeight, color_, lineSpacing_, layoutAnchor, false).Width;
}

float Graphics::DrawText(const String& str, float x, float y, float width, int anchor) {
  return DrawText(Format(), str, x, y, width, anchor);
}

float Graphics::DrawEdgedText(TextEdge edge, Format lf, const String& str, float x, float y, float width, int color,
                              int anchor) {
  int layoutAnchor = LayoutAnchor(anchor);
  const TextScope formatted(*this, lf, x, y, layoutAnchor);
  const int size = font_->usedSize_;
  // Half of the size is a whole number here: 15 moves the text up by 7.
  if (anchor & kBelowTop) y -= anchor & ANCHOR_MIDDLE ? size / 2 : size;
  const auto draw = [&](float dx, float dy, int argb) {
    return TextLayout::Draw(*this, OrNull(str), x + dx, y + dy, width, size, argb, lineSpacing_, layoutAnchor, false);
  };

  // The text colour is read before the rings and handed to the layout explicitly, since the rings
  // pass the edge colour in the same place.
  const int textColor = color_;
  {
    // Pictographs are left out of the ring copies. The guard puts back the earlier setting, which
    // may have been off already.
    const ScopeGuard restore([shown = TextLayout::IsPictographVisible()] { TextLayout::SetPictographVisible(shown); });
    TextLayout::SetPictographVisible(false);
    DrawRings(outlineQuality_ + 1, edge == TextEdge::Outline ? Offsets(kAllRound) : Offsets(kUpAndLeft),
              [&](float dx, float dy) { draw(dx, dy, color); });
  }
  return draw(0, 0, textColor).Width;
}

float Graphics::DrawTextBold(Format lf, const String& str, float x, float y, float width, int color, int anchor) {
  return DrawEdgedText(TextEdge::Outline, lf, str, x, y, width, color, anchor);
}

float Graphics::DrawTextBold(const String& str, float x, float y, float width, int color, int anchor) {
  return DrawTextBold(Format(), str, x, y, width, color, anchor);
}

float Graphics::DrawTextShadow(Format lf, const String& str, float x, float y, float width, int color, int anchor) {
  NormalizeBox(x, width);
  return DrawEdgedText(TextEdge::Shadow, lf, str, x, y, width, color, anchor);
}

float Graphics::DrawTextShadow(const String& str, float x, float y, float width, int color, int anchor) {
  return DrawTextShadow(Format(), str, x, y, width, color, anchor);
}

float Graphics::TextWidth(Format lf, const String& str, float width) {
  // TextScope needs a position and an anchor to adjust. These are dummies, as just the font size
  // matters for a width.
  float x = 0, y = 0;
  int anchor = kTopLeft;
  const TextScope formatted(*this, lf, x, y, anchor);
  const float natural = font_->StringWidthF(OrNull(str));
  // The sign of the limit is ignored. Text that fits keeps its natural width, which also serves
  // when the font is too small to be shrunk and nothing was measured.
  return std::abs(width) < natural ? ShrinkToFit(*font_, OrNull(str), std::abs(width)).width.value_or(natural)
                                   : natural;
}

int Graphics::StringWidth(Format lf, const String& text) { return font_->StringWidth(lf.Get(), text); }

float Graphics::StringWidthF(Format lf, const String& text) { return font_->StringWidthF(lf.Get(), text); }

}  // namespace velmo
