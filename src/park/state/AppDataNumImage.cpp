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

constexpr GlyphLook kDigitLook{GlyphStyle::Scaled, -1};

GlyphLook LookOf(char16_t ch, int sebId, int cellWidth, bool showsMinus) {
  using enum GlyphStyle;
  constexpr GlyphLook kDigit = kDigitLook;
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

// A sheet with a comma of its own gives it a narrow room between the digits, as the screens' figures do. On any other
// sheet a comma takes no cell and is drawn over the join of two digits.
struct OwnComma {
  OwnComma(Seb& sheet, int scale)
      : own(NumberFont::HasOwnComma(sheet)),
        picture(own ? sheet.GetSprite(NumberFont::kComma, 0) : Sprite()),
        room(own ? NumberFont::CommaRoom(picture) * scale / 100 : 0),
        place(own ? Scaled(NumberFont::CommaPlace(picture, sheet.GetSprite(0, 0).H()), scale) : Point()) {}

  static Point Scaled(const Point& unscaled, int scale) { return {unscaled.X * scale / 100, unscaled.Y * scale / 100}; }

  const bool own;
  const Sprite picture;
  const int room;
  const Point place;
};

// How a number text lies along its line: its cells and their step, its narrow marks and its width.
struct FigureLine {
  FigureLine(ResourceManager& res, const String& text, int sebId, int padding, int addWidth, int scale)
      : cellWidth((res.seb[sebId]->GetSprite(0, 0).W() + addWidth) * scale / 100),
        step(cellWidth + padding),
        point(*res.seb[sebId], cellWidth, scale),
        comma(*res.seb[sebId], scale),
        commaAdvance(comma.own ? comma.room - padding : 0),
        width(CountCells(text) * step - padding + text.Contains(u'万') -
              static_cast<int>(std::ranges::count(text, u'.')) * (cellWidth - point.width) +
              static_cast<int>(std::ranges::count(text, u',')) * commaAdvance),
        alignedWidth(sebId == kBlueSheet && text.Contains(u'.') ? width - kBluePointSaving : width) {}

  const int cellWidth, step;
  const DecimalPoint point;
  const OwnComma comma;
  const int commaAdvance;  // Past the gap after the digit before it.
  const int width, alignedWidth;
};

String ShownText(const String& value, int sign) {
  return sign == AppData::NO && value.StartsWith(u"-") ? value.Substring(1) : value;
}

}  // namespace

int AppData::DrawNumImage(Graphics& g, ResourceManager& res, const String& value, int sebId, int imgId, int dx, int dy,
                          int padding, int anchor, int lineNo, int addWidth, int sign, int scale) {
  const Sprite cell = res.seb[sebId]->GetSprite(0, 0);
  const String text = ShownText(value, sign);
  const FigureLine line(res, text, sebId, padding, addWidth, scale);
  const auto& [cellWidth, step, point, comma, commaAdvance, width, alignedWidth] = line;
  const int height = cell.H() * scale / 100;
  const int top = dy - (anchor & Graphics::ANCHOR_MIDDLE ? height / 2 : anchor & Graphics::ANCHOR_BOTTOM ? height : 0);

  const GlyphPainter painter{g, res, sebId, imgId, lineNo, scale, top};
  int pen = AlignedStart(dx, alignedWidth, anchor);
  if (figureObserver) figureObserver(text, g.GetTransPoint(static_cast<float>(pen), static_cast<float>(top)));
  for (const char16_t ch : text) {
    if (ch == u',' && comma.own) {
      // Its room starts where the digit before it ends, and the digits stand a pixel left of their cells.
      const int digitEnd = pen - padding + kDigitLook.offsetX;
      painter.Draw(GlyphStyle::Scaled, NumberFont::kComma, digitEnd + comma.place.X, comma.place.Y);
      pen += commaAdvance;
      continue;
    }
    const std::optional<int> frame = NumberFont::FrameOf(ch);
    if (!frame || ch == u',') continue;
    const bool ownPoint = ch == u'.' && point.own;
    const GlyphLook look = ownPoint ? point.look : LookOf(ch, sebId, cellWidth, sign == YES);
    painter.Draw(look.style, ownPoint ? NumberFont::kPoint : *frame, pen + look.offsetX, look.offsetY);
    pen += step + look.extraAdvance;
  }

  if (!text.Contains(u',')) return alignedWidth;
  if (comma.own) return width;
  painter.DrawCommas(text, AlignedStart(dx, width, anchor), step, point.width + padding);
  return width;
}

int AppData::MeasureNumImage(ResourceManager& res, const String& value, int sebId, int padding, int sign, int scale) {
  const String text = ShownText(value, sign);
  const FigureLine line(res, text, sebId, padding, /*addWidth=*/0, scale);
  return text.Contains(u',') ? line.width : line.alignedWidth;
}

int AppData::GetNumImageWidth(const String& value, int res, int seb, int scale, int padding) {
  const auto cells = value.Length() - std::ranges::count(value, u',');
  return ToInt(static_cast<float>(scale) / 100 * static_cast<float>(cells) *
               static_cast<float>(padding + CellOf(res, seb).W()));
}

int AppData::GetNumImageHeight(int res, int seb, int scale) { return scale * CellOf(res, seb).H() / 100; }

}  // namespace merrow
