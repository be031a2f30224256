/*
 * Places and draws the park's boxes, texts, gauges and tiled pictures, and measures numbers drawn
 * as pictures. Most routines narrow down to a few: plain fills to the one-colour FillBox,
 * translucent ones to FillFaded, tiles to DrawRepeatImageW, and bordered boxes to Shape. The state
 * they share lives in Graphics: its colour, font, origin and render mode carry over from one call
 * to the next, so the order of calls matters. View sizes and touch regions go through the current
 * ParkHost.
 */
#include "R/Com.h"
#include "framework/data/RectF.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/text/TextLayout.h"
#include "framework/text/WideKana.h"
#include "park/state/NumberFont.h"
#include "park/state/ParkHost.h"
#include "park/util/Lib.h"
#include "park/util/ResourceManagerExtension.h"
#include "park/util/Shape.h"

namespace merrow {

namespace {

constexpr int kOpaque = 255;
// Stands for both width and height when a text has no box to fit.
constexpr int kNoBox = -1;

void FillFaded(Graphics& g, int x, int y, int w, int h, int color, int alpha) {
  // The guard resets the mode on every way out, an exception included. It sets the normal mode,
  // not the caller's, so a fade begun with SetAlpha has to be set again after a translucent fill.
  ScopeGuard restore([&] { g.SetRenderMode(); });
  g.SetRenderMode(Graphics::OP_ADD, alpha);
  Lib::FillBox(g, x, y, w, h, color);
}

int GaugeBarWidth(int width, int ratio) {
  // Works in hundredths of a pixel, so that a small ratio can be told from none. At width 50,
  // ratio 1 gives 50 hundredths and is raised to 1 pixel, ratio 45 gives 22, and ratio 120 gives
  // 60, cut to 50.
  const int hundredths = width * ratio;
  return std::min(hundredths < 100 && ratio >= 1 ? 1 : hundredths / 100, width);
}

// Answers the whole picture behind the sprite; the sprite's own cut-out within it plays no part in
// the tiling.
Image& FirstImageOf(Seb& seb) { return Require(seb.GetImage(seb.GetSprite(0, 0).TexId())); }

int CommonFrameWidth(int sebId, int frame) { return R::Com::Seb()[sebId]->GetSprite(frame, 0).W(); }

}  // namespace

// --- Placement

Point Lib::GetAnchorPos(int objW, int objH, int offX, int offY, int areaW, int areaH, int anchor) {
  int x = 0;
  int y = 0;
  // Centring comes first and the edges afterwards, so an edge overrides the centre on its own
  // axis. An object of 40 x 20 in an area of 200 x 100 with ANCHOR_CENTER and ANCHOR_TOP lands at
  // (80, 0). Bottom wins over top and right over left, and an axis without an anchor stays at 0.
  if (anchor & (Graphics::ANCHOR_CENTER | ANCHOR_WIDTH_CENTER)) x = (areaW - objW) / 2;
  if (anchor & (Graphics::ANCHOR_CENTER | ANCHOR_HEIGHT_CENTER)) y = (areaH - objH) / 2;
  if (anchor & Graphics::ANCHOR_TOP) y = 0;
  if (anchor & Graphics::ANCHOR_BOTTOM) y = areaH - objH;
  if (anchor & Graphics::ANCHOR_LEFT) x = 0;
  if (anchor & Graphics::ANCHOR_RIGHT) x = areaW - objW;
  return Point(x + offX, y + offY);
}

Point Lib::GetAnchorPos(int objW, int objH) {
  const ParkHost& host = ParkHost::Current();
  const int top = host.TopBarHeight();
  // The bar's height is both the offset and taken off the area. In a view 320 high with a bar of
  // 20, an object 60 high gets y = 20 + (300 - 60) / 2 = 140.
  return GetAnchorPos(objW, objH, 0, top, host.ParkViewSize().Width, host.ParkViewSize().Height - top,
                      Graphics::ANCHOR_CENTER);
}

void Lib::SetOffsetPos(Graphics& g, int x, int y) { g.SetOrigin(x, y); }

void Lib::SetCenterOrigin(Graphics& g) {
  constexpr int kSide = 240;
  const ParkHost& host = ParkHost::Current();
  g.SetOrigin((host.ParkViewSize().Width - kSide) / 2, (host.ParkViewSize().Height - kSide) / 2);
}

void Lib::AddOriginY(Graphics& g, int offset) { g.SetOrigin(g.GetOriginX(), g.GetOriginY() + offset); }

std::optional<Rect> Lib::ClipArea(Graphics& g, int x, int y, int w, int h) {
  // The clip is in pixels and the scale is a percentage, while the rectangle is relative to the
  // origin. At scale 200 a clip edge at 100 becomes 50, and with an origin of 10 it becomes 40.
  const auto logical = [scale = ToInt(g.GetScale())](int pixels) { return DivideOrZero(pixels * 100, scale); };
  const auto [left, top, width, height] = g.GetClip();
  return ClipArea(logical(left) - g.GetOriginX(), logical(top) - g.GetOriginY(), logical(width), logical(height), x, y,
                  w, h);
}

std::optional<Rect> Lib::ClipArea(int clipX, int clipY, int clipW, int clipH, int x, int y, int w, int h) {
  const int left = std::max(x, clipX);
  const int top = std::max(y, clipY);
  // The nearer right and bottom edges, less the corner. For a clip from 0 to 100, x = 90 and w =
  // 30 leave a width of 10. Rectangles that only touch give 0 and separate ones a negative size,
  // and both end as no area.
  const Rect area(left, top, std::min(x + w, clipX + clipW) - left, std::min(y + h, clipY + clipH) - top);
  if (area.Width < 1 || area.Height < 1) return std::nullopt;
  return area;
}

// --- Text

namespace {

// How wide a text is at the context's font, to fit a box's katakana to it.
std::function<float(const String&)> WidthIn(Graphics& g) {
  // Holds the context by reference and measures with the font current at the time of the call, so
  // it must not outlive the context, and the font has to be chosen first.
  return [&g](const String& words) { return g.StringWidthF(words); };
}

}  // namespace

void Lib::DrawString2(Graphics& g, const String& str, int x, int y, int anchor, int lineSpace) {
  DrawString2(g, str, x, y, kNoBox, kNoBox, anchor, lineSpace);
}

void Lib::DrawString2(Graphics& g, const String& str, int x, int y, int w, int h, int anchor, int lineSpace, int bold) {
  // The bold rim is markup, so the katakana are widened to the box before it is added.
  const String wide = WideKanaWhereItFits(str, static_cast<float>(w), WidthIn(g));
  // Only the lowest bit counts: 1 and 3 add the rim, 2 does not.
  const String text = bold & 1 ? Concat(u"<bo=303030>", wide, u"</bo>") : wide;
  TextLayout::Draw(g, text, x, y, w, h, g.GetColor(), lineSpace, anchor, false);
}

void Lib::DrawStringBold(Graphics& g, const Font& font, const String& text, int x, int y, int color) {
  g.PushFont(font);
  ScopeGuard restore([&] { g.PopFont(); });
  g.DrawStringBold(text, x, y, color);
}

int Lib::StringWidth(Graphics& g, const String& str) { return g.GetFont()->StringWidth(str); }

void Lib::SetFontSize(Graphics* g, Font* font, int size) {
  // A size of 0 is accepted. The font object itself is resized, so whoever else uses the same one
  // sees the new size.
  if (!g || !font || size < 0) return;
  font->SetSize(size);
  g->SetFont(font);
}

int Lib::GetStringLength(const String& s) {
  // Counts two for each UTF-16 unit and takes one back for each simple character: "Aあ" is 4 - 1 =
  // 3. A surrogate pair counts as four.
  return 2 * s.Length() - static_cast<int>(std::count_if(s.begin(), s.end(), IsSimpleChara));
}

String Lib::NumToPic(int64_t value, const String& picHeader) {
  StringBuilder markup;
  // Works on the decimal text, one picture for each character: 42 with the header n becomes n_4
  // and n_2.
  for (const char16_t digit : Concat(value)) markup.Append(Concat(u"<pic=", picHeader, u'_', digit, u'>'));
  return markup.ToString();
}

void Lib::DrawTextBox(Graphics& g, const String& text, int color, int x, int y, int w, int h, const Colors& colors) {
  constexpr int kLineSpace = 2;
  FillBox(g, x, y, w, h, colors);
  // Set after the box, because filling can change the current colour and DrawString2 takes its
  // colour from there.
  g.SetColor(color);
  DrawString2(g, text, x, y, w, h, Graphics::kCentered, kLineSpace);
}

void Lib::DrawTextBox2(Graphics& g, const String& text, int color, int x, int y, int w, int h, const Colors& colors) {
  FillBox(g, x, y, w, h, colors);
  g.DrawString2(WideKanaWhereItFits(text, static_cast<float>(w), WidthIn(g)), x + w / 2, y + h / 2, Graphics::kCentered,
                color);
}

void Lib::DrawButtonBox(Graphics& g, const String& str, int x, int y, int w, int h, int fontColor, int buttonId,
                        const Colors& colors) {
  constexpr int kButtonRegion = 39;
  constexpr int kButtonValueType = 0x110000;
  FillBox(g, x, y, w, h, colors);
  g.DrawString(WideKanaWhereItFits(str, static_cast<float>(w), WidthIn(g)), x + w / 2, y + h / 2, Graphics::kCentered,
               fontColor);
  // Each call registers the touch region anew, with the rectangle just drawn. The type bits are
  // merged into the id, so 5 becomes 0x110005; an id must not use those bits itself.
  ParkHost::Current().AddTouch(g, kButtonRegion, Rect(x, y, w, h), buttonId | kButtonValueType, nullptr);
}

// --- Colours and translucent fills

int Lib::GetColorOfRGB(int r, int g, int b, int a) { return Graphics::GetColorOfRGB(r, g, b, a); }

int Lib::AddColor(int color, int addR, int addG, int addB) {
  const Graphics::ARGB base = Graphics::GetColorElements(color);
  // No alpha is passed on, so the result is opaque whatever the alpha of `color` was.
  return GetColorOfRGB(base.R + addR, base.G + addG, base.B + addB);
}

void Lib::FillRectAlpha(Graphics& g, int x, int y, int w, int h, int color, int alpha) {
  FillFaded(g, x, y, w, h, color, std::min(alpha, kOpaque));
}

void Lib::FillAlpha(Graphics& g, int color, int x, int y, int w, int h, int alpha) {
  // The OR fills the top byte: 0x40102030 becomes 0xFF102030, so that `alpha` alone decides the
  // fade.
  FillFaded(g, x, y, w, h, color | BLACK, alpha);
}

void Lib::DrawScreenFilter(Graphics& g, int color, int alpha) {
  const ParkHost& host = ParkHost::Current();
  const int w = host.ParkViewSize().Width + 1;
  const int h = host.ParkViewSize().Height + 1;
  // The filter has to cover the view wherever the caller has moved the origin, which the guard
  // then brings back.
  g.PushOrigin(0, 0);
  ScopeGuard restore([&] { g.PopOrigin(); });
  // At full alpha no blending is needed. This path leaves the render mode as it finds it, while
  // the faded one resets it.
  if (alpha == kOpaque) return FillBox(g, 0, 0, w, h, color);
  FillFaded(g, 0, 0, w, h, color, alpha);
}

void Lib::SetAlpha(Graphics& g, int alpha) {
  // With 0 or less an earlier fade stays in force; ClearAlpha is what ends one.
  if (alpha > 0) g.SetRenderMode(Graphics::OP_ADD, std::min(alpha, kOpaque));
}

void Lib::SetHalfDarkAlpha(Graphics& g) { g.SetRenderMode(Graphics::OP_REPL, kHalfAlpha, 0); }

void Lib::ClearAlpha(Graphics& g) { g.SetRenderMode(); }

// --- Boxes, gradients and gauges

void Lib::FillBox(Graphics& g, int x, int y, int w, int h, int bgColor) {
  // The colour stays set afterwards, so a caller that goes on drawing must choose its own again.
  g.SetColor(bgColor);
  g.FillRect(x, y, w, h);
}

void Lib::FillBox2(Graphics& g, int x, int y, int w, int h, int borderColor, int bgColor) {
  RectBox(g, x, y, w, h, {borderColor});
  FillBox(g, x + 1, y + 1, w - 2, h - 2, bgColor);
}

void Lib::FillBox3(Graphics& g, int x, int y, int w, int h, int border1, int border2, int bgColor) {
  // Each border takes a pixel from every side: a box of 10 x 10 leaves 8 x 8 for the second border
  // and 6 x 6 for the fill.
  RectBox(g, x, y, w, h, {border1});
  FillBox2(g, x + 1, y + 1, w - 2, h - 2, border2, bgColor);
}

void Lib::FillBox(Graphics& g, int x, int y, int w, int h, const Colors& colors) {
  Shape::DrawBox(g, x, y, w, h, colors);
}

void Lib::RectBox(Graphics& g, int x, int y, int w, int h, const Colors& colors) {
  Shape::DrawRect(g, x, y, w, h, colors);
}

void Lib::DrawShadowRect2(Graphics& g, int x, int y, int w, int h, int borderColor, int shadowColor) {
  // The shadow goes first at full size. The border, one pixel smaller from the same corner, then
  // covers it except along the right and bottom edges.
  RectBox(g, x, y, w, h, {shadowColor});
  RectBox(g, x, y, w - 1, h - 1, {borderColor});
}

void Lib::FillGradationRectV(Graphics& g, int x, int y, int w, int h, int startColor, int endColor, int step) {
  // Boxes that are used up by their borders arrive here with no size, for instance a
  // DrawGradationBox 4 wide.
  if (w <= 0 || h <= 0) return;
  const int filled = Shape::FillBands(g, x, y, w, h, startColor, endColor, step);
  // Relies on FillBands leaving the last band's colour current, so nothing may set a colour
  // between these two lines. With h = 11 and bands of 2, ten rows are filled there and the
  // eleventh here.
  FillBox(g, x, y + filled, w, h - filled, filled > 0 ? g.GetColor() : BLACK);
}

void Lib::DrawGradationBox(Graphics& g, int x, int y, int w, int h, int border1, int border2, int start, int end,
                           int step) {
  RectBox(g, x, y, w, h, {border1, border2});
  FillGradationRectV(g, x + 2, y + 2, w - 4, h - 4, start, end, step);
}

void Lib::FillGradationRect2(Graphics& g, int x, int y, int w, int h, int color1, int start, int end) {
  RectBox(g, x, y, w, h, {color1});
  FillGradationRectV(g, x + 1, y + 1, w - 2, h - 2, start, end, /*step=*/2);
}

void Lib::FillGradationRect3(Graphics& g, int x, int y, int w, int h, int color1, int color2, int start, int end) {
  DrawGradationBox(g, x, y, w, h, color1, color2, start, end, /*step=*/2);
}

void Lib::DrawGauge(Graphics& g, int x, int y, int width, int height, int ratio, int barColor1, int barColor2,
                    int flag) {
  constexpr int kBorderColor = Graphics::GetColorOfRGB(60, 60, 60);
  constexpr int kTroughColor = Graphics::GetColorOfRGB(43, 15, 9);
  const int border = flag & GAUGE_FLAG_BORDER ? 1 : 0;
  if (border) RectBox(g, x, y, width, height, {kBorderColor});
  const Rect inside(x + border, y + border, width - 2 * border, height - 2 * border);
  // The trough is painted over the whole inside first, and the bars then cover its left part, so
  // what is missing from the gauge shows as trough.
  FillBox(g, inside.X, inside.Y, inside.Width, inside.Height, kTroughColor);
  // The ratio applies to the inside width: a bordered gauge 42 wide at 50 percent gets bars of 20.
  // The two rows are drawn whatever the height, so it takes a height of at least 4 with a border,
  // or 2 without, to hold them.
  DrawGauge(g, inside.X, inside.Y, inside.Width, 1, ratio, barColor1);
  DrawGauge(g, inside.X, inside.Y + 1, inside.Width, 1, ratio, barColor2);
}

void Lib::DrawGauge(Graphics& g, int x, int y, int width, int height, int ratio, int color) {
  FillBox(g, x, y, GaugeBarWidth(width, ratio), height, color);
}

// --- Sheets, tiles and number pictures

void Lib::DrawSebLine(Graphics& g, ResourceManager& res, int x, int y, int seb, int lineNo) {
  res.seb[seb]->Draw(g, x, y, res.img, lineNo);
}

void Lib::DrawSebLine(Graphics& g, ResourceManager& res, int x, int y, int seb, int frame, int lineNo) {
  res.seb[seb]->DrawFrame(g, x, y, res.img, frame, lineNo);
}

void Lib::DrawRepeatImageW(Graphics& g, Image& img, int x, int y, int width, int sy, int space,
                           std::optional<int> maxHeight) {
  const int step = img.Width() + space;
  // A step of 0 or less would never reach the end, as with an empty picture or a negative `space`
  // that cancels its width. For a picture 16 wide, `space` 4 and width 50, tiles start at 0, 20
  // and 40, and the last is cut to 10.
  for (int done = 0; step > 0 && done < width; done += step) {
    g.DrawImage(img, x + done, y, 0, sy, std::min(width - done, img.Width()), maxHeight.value_or(img.Height()));
  }
}

void Lib::DrawRepeatImage(Graphics& g, Image& img, int x, int y, int width, int height) {
  // Rows are not cut: a picture 16 high over a height of 20 is drawn at 0 and 16 and reaches down
  // to 32. The height test keeps an empty picture from looping for ever.
  for (int done = 0; img.Height() > 0 && done < height; done += img.Height()) {
    DrawRepeatImageW(g, img, x, y + done, width, 0, 0);
  }
}

void Lib::DrawRepeatSebW(Graphics& g, Seb& seb, int x, int y, int width, int sy, int anchor, int space) {
  // Only the bottom anchor has an effect here; y then means the lower edge.
  if (anchor & Graphics::ANCHOR_BOTTOM) y -= seb.GetSprite(0, 0).H();
  DrawRepeatImageW(g, FirstImageOf(seb), x, y, width, sy, space);
}

void Lib::DrawRepeatSebAnchorW(Graphics& g, Seb& seb, int x, int y, int width, int anchor, int space) {
  DrawRepeatSebW(g, seb, x, y, width, 0, anchor, space);
}

void Lib::DrawRepeatSeb(Graphics& g, Seb& seb, int x, int y, int width, int height) {
  DrawRepeatImage(g, FirstImageOf(seb), x, y, width, height);
}

void Lib::DrawWide(Graphics& g, ResourceManager& res, int seb, int x, int y, int width, int anchor) {
  Seb& sheet = *res.seb[seb];
  const Sprite left = sheet.GetSprite(0, 0);
  const Sprite middle = sheet.GetSprite(1, 0);
  const Sprite right = sheet.GetSprite(2, 0);
  // The caps are never cut. With caps of 8 each, a width of 50 leaves 34 for the middle, while a
  // width of 10 leaves 0 and the bar comes out 16 wide. The anchor below therefore goes by
  // `total`, not by `width`.
  const int stretch = std::max(0, width - left.W() - right.W());
  const int total = left.W() + stretch + right.W();
  x -= anchor & Graphics::ANCHOR_CENTER ? total / 2 : anchor & Graphics::ANCHOR_RIGHT ? total : 0;

  // Moves x on past each piece, so the calls must run from left to right.
  const auto drawNext = [&](const Sprite& piece, int w) {
    g.DrawImage(res.img[piece.TexId()], x + piece.X(), y + piece.Y(), piece.U(), piece.V(), w, piece.H());
    x += w;
  };
  drawNext(left, left.W());
  // A stretch of 34 with a middle piece of 10 is drawn as 10, 10, 10 and 4. A middle without width
  // is skipped, as `rest` would never shrink.
  for (int rest = stretch; middle.W() > 0 && rest > 0; rest -= middle.W()) drawNext(middle, std::min(middle.W(), rest));
  drawNext(right, right.W());
}

int Lib::GetNumImageWidth(const String& value, int seb, int gap) {
  int width = gap;
  for (const char16_t ch : value) {
    // Commas take no room and a point takes gap + 1; anything else, signs included, is as wide as
    // 0. With digits of 8 and a gap of 2, "1,234.5" is 2 + 32 + 3 + 8 = 45.
    if (ch != u',') width += ch == u'.' ? gap + 1 : CommonFrameWidth(seb, 0);
  }
  return width;
}

int Lib::GetNumImageWidth(char16_t ch, int sebId) {
  constexpr int kSlashFrame = 16, kPercentFrame = 23;
  switch (ch) {
    case u',':
      return 0;
    case u'+':
      return CommonFrameWidth(sebId, NumberFont::kPlus);
    case u'/':
      return CommonFrameWidth(sebId, kSlashFrame);
    case u'%':
      return CommonFrameWidth(sebId, kPercentFrame);
    default:
      // The frames 0 to 9 are the digits themselves. A character without a case of its own, such
      // as a point or a minus, is measured as 0.
      return CommonFrameWidth(sebId, ch >= u'0' && ch <= u'9' ? ch - u'0' : 0);
  }
}

int Lib::MeasureNumImageWidth(const String& value, int sebId) {
  int width = 0;
  for (const char16_t ch : value) width += GetNumImageWidth(ch, sebId);
  return width;
}

}  // namespace merrow
