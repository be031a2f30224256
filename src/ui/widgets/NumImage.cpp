/*
 * Turns text into picture frames and places them in a row, either in equal cells, by the width of
 * each frame, or from a single strip of pictures. Each drawing method reports its text to the
 * observer, builds a Line that settles anchor and scale, and then moves the line's x along
 * character by character. For proportional text the whole width is measured first, because the
 * anchor shift depends on it.
 */
#include "ui/widgets/NumImage.h"

#include <cmath>

#include "framework/graphics/FigureObserver.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/graphics/Seb.h"
#include "park/state/NumberFont.h"

namespace merrow {
namespace {

constexpr int kSlashFrame = 10;

// A digit gives its value and a small letter its place from 0, so '7' is frame 7 and 'c' is frame
// 2. Other characters are not checked here; DrawFrame skips a frame number outside the sheet.
int FrameOf(char16_t c, const NumImage::Style& style) {
  switch (c) {
    case u'/':
      return kSlashFrame;
    case u',':
      return style.commaPoint;
    case u'-':
      return style.minusPoint;
    case u'.':
      return style.decimalPoint;
    case u'$':
      return NumberFont::kDollar;
    default:
      return c >= u'a' ? c - u'a' : c - u'0';
  }
}

// A point drawn from a sheet that has none of its own is the comma's picture.
int PointFrameOf(const Seb& seb, const NumImage::Style& style) {
  if (style.decimalPoint != NumberFont::kPoint) return style.decimalPoint;
  return NumberFont::PointFrameOf(seb, style.commaPoint);
}

// Commas take no cell of their own: "1,234" has 4.
int CellsOf(const String& text) { return text.Length() - static_cast<int>(std::count(text.begin(), text.end(), u',')); }

// How far a small mark reaches back under the character before it.
int Tuck(int width, int gap) { return width + gap + width / 4; }

// A row of characters being drawn: it is anchored, and scales each character about its own point.
class Line {
 public:
  // `narrowCells` of the cells hold a mark only `narrowWidth` wide.
  Line(Graphics& g, float x, float y, int cells, int cellWidth, int cellHeight, const NumImage::Style& style,
       int narrowCells = 0, int narrowWidth = 0)
      : Line(g, x, y, cellWidth, cellHeight, style, [&](int cw) {
          // There is no padding after the last cell: 3 cells of 10 with padding 2 are 34 wide.
          return cells * (cw + style.padding) - style.padding - narrowCells * (cw - narrowWidth);
        }) {}
  // `width` wide, on the screen: the line's scaled width, unrounded.
  Line(Graphics& g, float x, float y, float width, int cellWidth, int cellHeight, const NumImage::Style& style)
      : Line(g, x, y, cellWidth, cellHeight, style, [width](int) { return ToInt(std::round(width)); }) {}
  ~Line() {
    // Undoes the constructor's push under the same condition, so all characters must be drawn
    // while the Line is alive.
    if (style_.scale != 1) g_.PopMatrix();
  }

  bool IsVisible(int index) const { return !style_.isVisibleChars || style_.isVisibleChars[index]; }
  float YOf(int index) const { return y + (style_.plusYs ? style_.plusYs[index] : 0); }

  // The callers advance x themselves; both already include the anchor shift.
  float x, y;
  // Members are initialised in the order of declaration, and the width is measured from cw, so cw
  // has to stay in front of width.
  const int cw, ch, width;

 private:
  template <class MeasureWidth>
  Line(Graphics& g, float x, float y, int cellWidth, int cellHeight, const NumImage::Style& style,
       MeasureWidth measureWidth)
      : x(x),
        y(y),
        cw(ToInt((style.w == -1 ? cellWidth : style.w) * style.scale)),
        ch(ToInt((style.h == -1 ? cellHeight : style.h) * style.scale)),
        width(measureWidth(cw)),
        g_(g),
        style_(style) {
    const auto [left, top] = Graphics::GetAnchorPosition(0, 0, width, ch, style.anchor);
    // The parameters hide the members of the same name, hence the explicit this.
    this->x += left;
    this->y += top;
    if (style.scale != 1) g.PushMatrix(Matrix::Scale(style.scale, style.scale));
  }

  Graphics& g_;
  // Only a reference, so the style must outlive the line.
  const NumImage::Style& style_;
};

void DrawFrame(Graphics& g, ResourceManager& rm, Seb& seb, int frame, float x, float y, int line, int imageId) {
  // The range check comes first, so the sheet is never asked for a frame it does not have.
  const Sprite sprite = frame >= 0 && frame < seb.GetMaxFrame() ? seb.GetSprite(frame, line) : Sprite();
  if (sprite.Kind() < 0) return;
  if (imageId == -1) return seb.DrawFrame(g, x, y, rm.img, frame, line);
  // Replaces the sheet's picture for this one call; the sheet itself stays as it is.
  const Seb::ImageMap swapped{{sprite.TexId(), rm.img[imageId]}};
  seb.DrawFrame(g, x, y, rm.img, &swapped, frame, line);
}

void Observe(Graphics& g, const String& value, float x, float y) {
  if (figureObserver) figureObserver(value, g.GetTransPoint(x, y));
}

}  // namespace

int NumImage::Draw(Graphics& g, ResourceManager& rm, int sebId, int64_t value, float x, float y, const Style& style,
                   const String& header, const String& footer) {
  Seb& seb = *rm.seb[sebId];
  const Sprite base = seb.GetSprite(0, 0);
  const String text = Concat(header, value, footer);
  Observe(g, text, x, y);
  // With a header of 1 character, the value 250 and a footer of 2, the number covers indexes 1 to
  // 3 and numberEnd is 4.
  const int numberEnd = text.Length() - footer.Length();
  Line line(g, x, y, text.Length(), base.W(), base.H(), style);
  // The advance sits in the loop header so that blank and hidden characters still take up their
  // cell.
  for (int i = 0; i < text.Length(); ++i, line.x += line.cw + style.padding) {
    if (text[i] == u' ' || !line.IsVisible(i)) continue;
    const bool inNumber = i >= header.Length() && i < numberEnd;
    // Header and footer characters are frame numbers counted from '0', so ':' means frame 10, and
    // they keep the sheet's own picture.
    DrawFrame(g, rm, seb, inNumber ? FrameOf(text[i], style) : text[i] - u'0', line.x, line.YOf(i), style.lineNo,
              inNumber ? style.imageId : -1);
  }
  const int* unit = style.isShowUnit ? DictUnitId.Find(style.imageId != -1 ? style.imageId : base.TexId()) : nullptr;
  if (unit) g.DrawImage(rm.img[*unit], line.x, line.y);
  return text.Length();
}

namespace {

// How a line of characters, each as wide as its frame, is laid out.
struct Proportional {
  Proportional(Seb& seb, const String& value, const NumImage::Style& style)
      : base(seb.GetSprite(0, 0)), pointFrame(PointFrameOf(seb, style)), scale(style.scale) {
    const bool ownPoint = pointFrame == NumberFont::kPoint;
    const int points = ownPoint ? static_cast<int>(std::count(value.begin(), value.end(), u'.')) : 0;
    const int pointWidth = ownPoint ? seb.GetSprite(NumberFont::kPoint, 0).W() : 0;
    const float cell = Scaled(style.w == -1 ? base.W() : style.w);
    const int cells = CellsOf(value);
    const int commas = value.Length() - cells;
    ownComma = commas > 0 && NumberFont::HasOwnComma(seb, style.commaPoint);
    comma = ownComma ? seb.GetSprite(style.commaPoint, 0) : Sprite();
    // The comma's room replaces the padding after the digit before it, so that padding is taken
    // off again. For "1,234" with cells of 10, padding 2 and a room of 4, the advance is 2 and the
    // width 4 * 12 - 2 + 2 = 48.
    commaAdvance = ownComma ? Scaled(NumberFont::CommaRoom(comma)) - style.padding : cell + style.padding;
    width =
        cells * (cell + style.padding) - style.padding - points * (cell - Scaled(pointWidth)) + commas * commaAdvance;
  }

  // Scaled, a character advances by its frame's scaled width as it is, not rounded down to whole pixels: the line is
  // then the unscaled line made smaller or larger as a whole, and neither the characters nor the commas tucked between
  // them run into each other.
  float Scaled(int unscaled) const { return static_cast<float>(unscaled) * scale; }

  Sprite base;
  int pointFrame;
  float scale;
  bool ownComma = false;
  Sprite comma;
  float commaAdvance = 0;
  float width = 0;
};

}  // namespace

float NumImage::Width(ResourceManager& rm, int sebId, const String& value, const Style& style) {
  return Proportional(*rm.seb[sebId], value, style).width;
}

int NumImage::Draw(Graphics& g, ResourceManager& rm, int sebId, const String& value, float x, float y,
                   const Style& style) {
  Observe(g, value, x, y);
  Seb& seb = *rm.seb[sebId];
  const Proportional layout(seb, value, style);
  const Sprite& base = layout.base;
  const Sprite& comma = layout.comma;
  Line line(g, x, y, layout.width, base.W(), base.H(), style);
  for (int i = 0; i < value.Length(); ++i) {
    const char16_t c = value[i];
    const int frame = c == u'.' ? layout.pointFrame : FrameOf(c, style);
    if (c == u',' && layout.ownComma) {
      // Its room starts where the digit before it ends.
      const Point place = NumberFont::CommaPlace(comma, base.H());
      const float left = line.x - style.padding + layout.Scaled(place.X);
      const float top = line.y + layout.Scaled(place.Y);
      if (line.IsVisible(i)) DrawFrame(g, rm, seb, style.commaPoint, left, top, style.lineNo, style.imageId);
      line.x += layout.commaAdvance;
      continue;
    }
    // A character that is not drawn still advances by the width of frame 0.
    if (c == u' ' || !line.IsVisible(i) || frame < 0 || frame >= seb.GetMaxFrame()) {
      line.x += layout.Scaled(base.W()) + style.padding;
      continue;
    }
    const int frameWidth = seb.GetSprite(frame, 0).W();
    const bool commaAsPoint = c == u'.' && frame != NumberFont::kPoint;
    // Only a comma standing in for a point is pulled left: a frame 8 wide without padding has a
    // tuck of 10, and a quarter of that, in whole numbers, is 2 before scaling.
    const float offset = c == u'/' ? 1 : commaAsPoint ? -layout.Scaled(Tuck(frameWidth, style.padding) / 4) : 0;
    DrawFrame(g, rm, seb, frame, line.x + offset, line.YOf(i), style.lineNo, style.imageId);
    line.x += layout.Scaled(frameWidth) + style.padding;
  }
  return line.width;
}

int NumImage::DrawImage(Graphics& g, ResourceManager& rm, int imageId, int splitNum, const String& value, float x,
                        float y, const Style& style) {
  Observe(g, value, x, y);
  Image& strip = *rm.img[imageId];
  const int w = style.w == -1 ? DivideOrZero(strip.GetWidth(), splitNum) : style.w;
  const int h = style.h == -1 ? strip.GetHeight() : style.h;
  Line line(g, x, y, CellsOf(value), w, h, style);
  // A comma is held back until the next character has been drawn, so that it lies on top of both
  // neighbours.
  std::optional<float> commaX;
  for (const char16_t c : value) {
    if (c == u',') {
      // A cell of 10 without padding has a tuck of 12, so the comma starts 6 before the next
      // character.
      commaX = line.x - Tuck(line.cw, style.padding) / 2;
      continue;
    }
    // A space or a point leaves its cell empty, and a waiting comma goes on waiting.
    if (c != u' ' && c != u'.') {
      g.DrawImage(strip, line.x + (c == u'/' ? 1 : 0), line.y, FrameOf(c, style) * w, 0, w, h);
      if (commaX) g.DrawImage(strip, *commaX, line.y + line.ch / 4, style.commaPoint * w, 0, w, h);
      commaX.reset();
    }
    line.x += line.cw + style.padding;
  }
  return line.width;
}

}  // namespace merrow
