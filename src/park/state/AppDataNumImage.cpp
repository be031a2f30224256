#include "R/Com.h"
#include "framework/graphics/FigureObserver.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/graphics/Seb.h"
#include "park/state/AppData.h"
#include "park/state/NumberFont.h"
#include "park/util/Format.h"
#include "park/util/ResourceManagerExtension.h"

namespace merrow {
namespace {

// Two sheets have their own spacing. Only the number counts, whichever the pack.
constexpr int kBlueSheet = R::Com::SEB_NUM_BLUE;
constexpr int kSmallSheet = R::Com::SEB_NUM_S_02;
constexpr int kBluePointSaving = 6;

enum class GlyphStyle { Scaled, ScaledOwnPicture, Unscaled, Picture, Layers };

struct GlyphLook {
  GlyphStyle style;
  int offsetX;
  int extraAdvance = 0;  // Beyond the cell's width.
  int offsetY = 0;
};

GlyphLook LookOf(char16_t ch, int sebId, int cellWidth, bool showsMinus) {
  using enum GlyphStyle;
  constexpr GlyphLook kDigit{Scaled, -1};
  switch (ch) {
    case u'x':
    case u'×':
      return {Picture, 1, 1};
    case u':': {
      const int lead = sebId == kBlueSheet ? 2 : sebId == kSmallSheet ? 0 : 1;
      const int width = sebId == kSmallSheet ? 3 : 6;
      return {Layers, lead - 1, lead + width - cellWidth};
    }
    case u'.':
      return {Unscaled, 5, 0, 5};
    case u'万':
      return {Layers, -1};
    case u'+':
      return {Picture, -1};
    case u'-':
      return showsMinus ? GlyphLook{Layers, -1} : kDigit;
    case u'/':
      return {ScaledOwnPicture, 0};
    case u'¥':  // The sign that our English puts before the number in place of the "円" after it.
    case u'$':
      return {Picture, 0};
    case u'円':
    case u'G':
      if (LT(u"円").View().starts_with(ch)) return {Picture, 0};
      return ch == u'G' ? GlyphLook{Unscaled, 0} : kDigit;
    case u'人':
      return {Layers, 0, 1};
    case u'位':
      return {Unscaled, 0, 2};
    case u'%':
      return {Unscaled, -1, 2};
    case u'点':
    case u'倍':
      return {Unscaled, -1};
    case u'億':
      return {Unscaled, 0, 1};
    case u'～':
    case u'~':
      return {Unscaled, 1};
    default:
      return kDigit;
  }
}

// Commas take no cell. They are reckoned from the length: one to every four characters of the number itself, which
// leaves out the units and the money sign.
int CountCells(const String& text) {
  const int length = text.Length();
  if (!text.Contains(u',')) return length;
  const int nonDigits = text[0] == u'-' ? 1
                                        : text.Contains(u'万') + text.Contains(u'億') + text.Contains(u'人') +
                                              text.Contains(u'円') + text.Contains(u'¥') + text.Contains(u'$');
  const int longHeadCount = text.Contains(u'人') && length == 10;
  return length - (length - nonDigits) / 4 + longHeadCount;
}

int AlignedStart(int x, int width, int anchor) {
  if (anchor & Graphics::ANCHOR_CENTER) return x - width / 2;
  return anchor & Graphics::ANCHOR_RIGHT ? x - width : x;
}

// Draws the glyphs of one line of one number sheet.
struct GlyphPainter {
  void Draw(GlyphStyle style, int frame, int x, int offsetY = 0) const {
    using Sheets = ResourceManagerExtension;
    const int y = top + offsetY;
    switch (style) {
      case GlyphStyle::Scaled:
        return Sheets::DrawScaledSeb(res, g, x, y, sebId, frame, layer, scale, imgId, Graphics::kTopLeft);
      case GlyphStyle::ScaledOwnPicture:
        return Sheets::DrawScaledSeb(res, g, x, y, sebId, frame, scale);
      case GlyphStyle::Unscaled:
        return res.DrawSeb(g, x, y, sebId, frame, layer);
      case GlyphStyle::Picture:
        Sheets::DrawSebImg(res, g, x, y, sebId, frame, imgId, layer);
        return;
      case GlyphStyle::Layers:
        return AppData::DrawSebScaleLine(g, x, y, *res.seb[sebId], frame, layer, scale);
    }
  }

  // They go over the digits, between the cells.
  void DrawCommas(const String& text, int left, int step, int pointStep) const {
    int pen = left - 2;
    for (int i = 0; i < text.Length(); ++i) {
      if (text[i] == u',') {
        const bool tight = i <= 1 && i == text.IndexOf(u',') && text.Contains(u'万');
        Draw(GlyphStyle::Scaled, NumberFont::kComma, pen - (tight ? 2 : 1));
      } else if (NumberFont::FrameOf(text[i])) {
        pen += text[i] == u'.' ? pointStep : step;
      }
    }
  }

  Graphics& g;
  ResourceManager& res;
  int sebId, imgId, layer, scale, top;
};

Sprite CellOf(int res, int seb) { return R::PackageSheet(res, seb)->GetSprite(0, 0); }

// A sheet with a point of its own draws it in the digits' colour and only as wide as its picture. On any other sheet
// the point is the comma's picture, lowered, in a whole cell.
struct DecimalPoint {
  DecimalPoint(Seb& sheet, int cellWidth, int scale)
      : own(NumberFont::HasOwnPoint(sheet)),
        width(own ? sheet.GetSprite(NumberFont::kPoint, 0).W() * scale / 100 : cellWidth),
        look(own ? GlyphLook{GlyphStyle::Scaled, -1, width - cellWidth} : GlyphLook{}) {}

  const bool own;
  const int width;
  const GlyphLook look;
};

}  // namespace

int AppData::DrawNumImage(Graphics& g, ResourceManager& res, const String& value, int sebId, int imgId, int dx, int dy,
                          int padding, int anchor, int lineNo, int addWidth, int sign, int scale) {
  const Sprite cell = res.seb[sebId]->GetSprite(0, 0);
  const String text = sign == NO && value.StartsWith(u"-") ? value.Substring(1) : value;
  const int cellWidth = (cell.W() + addWidth) * scale / 100;
  const int step = cellWidth + padding;
  const DecimalPoint point(*res.seb[sebId], cellWidth, scale);
  const int narrowing = static_cast<int>(std::ranges::count(text, u'.')) * (cellWidth - point.width);
  const int width = CountCells(text) * step - padding + text.Contains(u'万') - narrowing;
  const int alignedWidth = sebId == kBlueSheet && text.Contains(u'.') ? width - kBluePointSaving : width;
  const int height = cell.H() * scale / 100;
  const int top = dy - (anchor & Graphics::ANCHOR_MIDDLE ? height / 2 : anchor & Graphics::ANCHOR_BOTTOM ? height : 0);

  const GlyphPainter painter{g, res, sebId, imgId, lineNo, scale, top};
  int pen = AlignedStart(dx, alignedWidth, anchor);
  if (figureObserver) figureObserver(text, g.GetTransPoint(static_cast<float>(pen), static_cast<float>(top)));
  for (const char16_t ch : text) {
    const std::optional<int> frame = NumberFont::FrameOf(ch);
    if (!frame || ch == u',') continue;
    const bool ownPoint = ch == u'.' && point.own;
    const GlyphLook look = ownPoint ? point.look : LookOf(ch, sebId, cellWidth, sign == YES);
    painter.Draw(look.style, ownPoint ? NumberFont::kPoint : *frame, pen + look.offsetX, look.offsetY);
    pen += step + look.extraAdvance;
  }

  if (!text.Contains(u',')) return alignedWidth;
  painter.DrawCommas(text, AlignedStart(dx, width, anchor), step, point.width + padding);
  return width;
}

int AppData::GetNumImageWidth(const String& value, int res, int seb, int scale, int padding) {
  const auto cells = value.Length() - std::ranges::count(value, u',');
  return ToInt(static_cast<float>(scale) / 100 * static_cast<float>(cells) *
               static_cast<float>(padding + CellOf(res, seb).W()));
}

int AppData::GetNumImageHeight(int res, int seb, int scale) { return scale * CellOf(res, seb).H() / 100; }

}  // namespace merrow
