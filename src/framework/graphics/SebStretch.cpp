// Covering areas with a sheet's layers: tiles, stretches, bars and windows.

#include <algorithm>
#include <cmath>

#include "framework/base/ScopeGuard.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Seb.h"

namespace velmo {
namespace {

using WrapModes = Seb::WrapModes;

// The parts of a window, from its head.
enum WindowPart { kTopLeft = 0, kTopRight = 2, kLeftEdge = 3, kCenter = 4, kRightEdge = 5, kBottomLeft = 6 };

// Under local matrices, makes everything drawn in a scope turn and scale as one piece.
class LocalSpace {
 public:
  // The references let BeginLocalCoordination change the caller's x and y, so a LocalSpace has to
  // exist before they are used for drawing.
  LocalSpace(Graphics& g, float& x, float& y) : g_(g), begun_(g.BeginLocalCoordination(x, y)) {}
  // A copy would end the same coordination a second time.
  LocalSpace(const LocalSpace&) = delete;
  ~LocalSpace() {
    if (begun_) g_.EndLocalCoordination();
  }

 private:
  Graphics& g_;
  bool begun_;
};

// Paints pieces of a layer. Only pictures and filled rectangles can cover an area.
class TilePainter {
 public:
  // The sprite is held by reference and must outlive the painter, so callers keep it in a local
  // variable rather than passing a temporary.
  TilePainter(const Seb& seb, Graphics& g, const Sprite& sprite)
      : g_(g), sprite_(sprite), image_(sprite.Kind() >= 0 ? seb.GetImage(seb.img(), sprite.TexId()) : nullptr) {}

  // This has to be asked before Paint, which treats whatever is not a picture as a filled
  // rectangle.
  bool CanPaint() const { return sprite_.Kind() >= 0 || sprite_.Kind() == Sprite::TEXID_FRECT; }

  // The source is relative to the layer's own source rectangle.
  void Paint(float x, float y, float width, float height, int u, int v, int sourceWidth, int sourceHeight) const {
    if (sprite_.Kind() >= 0) {
      // The source and target sizes may differ, and the picture is then stretched to the target.
      g_.DrawScaledImage(image_, x, y, width, height, sprite_.U() + u, sprite_.V() + v, sourceWidth, sourceHeight);
    } else {
      // A filled rectangle has no source, so the source arguments are ignored. The colour stays
      // set afterwards.
      g_.SetColor(sprite_.Color() | Graphics::BLACK);
      g_.FillRect(x, y, width, height);
    }
  }

  // The last tile of a row or column is cropped.
  void Tile(float x, float y, int width, int height) const {
    // With a size of 0 the loops below would never advance.
    if (sprite_.W() < 1 || sprite_.H() < 1) return;
    for (int top = 0; top < height; top += sprite_.H()) {
      // With H() 16 and a height of 40, the rows start at 0, 16 and 32, and the last is 8 high.
      const int h = std::min(sprite_.H(), height - top);
      for (int left = 0; left < width; left += sprite_.W()) {
        const int w = std::min(sprite_.W(), width - left);
        // Source and target are the same size, so tiles are cropped but not scaled.
        Paint(x + left, y + top, w, h, 0, 0, w, h);
      }
    }
  }

 private:
  Graphics& g_;
  const Sprite& sprite_;
  Image* image_;
};

// How a layer of `size` covers `total` along one axis.
struct Coverage {
  struct Step {
    // The length drawn on the target.
    float length;
    // How many pixels of the layer are read for that length.
    int source;
  };

  bool IsTiled() const { return mode == WrapModes::Repeat || mode == WrapModes::Clamp; }
  // NaN, infinite and non-positive lengths are refused. A tiled mode also needs a positive size,
  // since steps are cropped to it and Repeat divides by it.
  bool IsPossible() const { return total > 0 && std::isfinite(total) && (size > 0 || !IsTiled()); }
  bool IsClamped() const { return mode == WrapModes::Clamp; }

  // For a layer of 40, Scale always reads the full 40 and draws the total. Ratio reads no more
  // than the total: at 20 it draws 20 pixels from 20, which crops, and at 60 it draws 60 from 40,
  // which stretches.
  Step At(float covered) const {
    const float rest = total - covered;
    const float cropped = std::min<float>(size, rest);
    // The small addition lifts a length that float arithmetic left just under a whole number, such
    // as 19.9995, over it before the conversion.
    return {IsTiled() ? cropped : rest, ToInt((mode == WrapModes::Scale ? size : cropped) + 0.001f)};
  }

  template <class Visit>
  void ForEachStep(Visit visit) const {
    // Repeating 16 over 40 takes ceil(2.5) = 3 steps, the last one 8 long. Clamp also takes a
    // single step, and DrawRectLayer fills what remains.
    const int steps = mode == WrapModes::Repeat ? ToInt(std::ceil(total / size)) : 1;
    for (int i = 0; i < steps; ++i) {
      const float covered = static_cast<float>(i) * size;
      visit(covered, At(covered));
    }
  }

  // DrawRectLayer fills these fields by position, so their order matters.
  float total;
  int size;
  WrapModes mode;
};

float ResolveLength(float asked, int own, WrapModes mode) {
  // Under Ratio the number is a percentage: 150 of a layer 40 wide is 60. A negative number is not
  // taken as a percentage and goes on to the kOwnSize test.
  if (mode == WrapModes::Ratio && asked >= 0) return own * asked / 100;
  return asked == Seb::kOwnSize ? own : asked;
}

// A start cap, a middle and an end cap along one axis. With a thickness, the parts are scaled across to it.
class Bar {
 public:
  enum Axis { kHorizontal, kVertical };

  // Without a thickness, parts keep their own breadth. With one, they are drawn through
  // DrawRectLayer, and kOwnSize is replaced by the middle part's breadth once the bounds are
  // known.
  Bar(Seb& seb, Graphics& g, float x, float y, Axis axis, std::optional<int> thickness = std::nullopt)
      : seb_(seb), g_(g), x_(x), y_(y), space_(g, x_, y_), vertical_(axis == kVertical), thickness_(thickness) {}

  void DrawFrames(int length, int head) {
    const Rect start = seb_.GetBRect(head);
    const Rect end = seb_.GetBRect(head + 2);
    if (thickness_ == Seb::kOwnSize) thickness_ = Breadth(seb_.GetBRect(head + 1));
    // Scaled drawing handles one layer at a time, so scaled caps show layer 0, while unscaled caps
    // show the whole frame.
    const int capLayer = thickness_ ? 0 : Seb::kAllLayers;

    int endAt = length;
    // A start cap that begins below 0 lies outside the bar, and the end cap is then placed at the
    // full length. Otherwise both caps are taken out of the length.
    if (Begin(start) < 0) {
      // If the start cap spans -8 to 2, the end cap begins at -2 and the length is 100, the middle
      // runs from 2 to 98, which is 96 long.
      DrawMiddle(End(start), 0, Begin(end) + length - End(start), head + 1, 0);
    } else {
      // Caps of 10 and 12 in a length of 100 put the end cap at 88 and leave 78 for the middle. In
      // a length of 15 the end cap moves to 10, right after the start cap, so the bar comes out 22
      // long.
      endAt = std::max(length - Extent(end), Extent(start));
      DrawMiddle(Extent(start), 0, endAt - Extent(start), head + 1, 0);
    }
    // The caps are drawn after the middle and cover it where they overlap.
    DrawCap(0, 0, Extent(start), head, capLayer);
    DrawCap(endAt, 0, Extent(end), head + 2, capLayer);
  }

  // Drawing a layer adds its own position, which is taken off here where the part has to line up.
  void DrawLayers(int length, int frame, int head) {
    const Rect start = seb_.GetBRect(frame, head);
    const Rect middle = seb_.GetBRect(frame, head + 1);
    const Rect end = seb_.GetBRect(frame, head + 2);
    if (thickness_ == Seb::kOwnSize) thickness_ = Breadth(middle);

    if (Begin(start) < 0) {
      // The middle gets the full length here, while the caps lie beyond it.
      DrawMiddle(End(start), -Side(middle), length, frame, head + 1);
      DrawCap(0, -Side(start), Extent(start), frame, head);
      // Drawing adds Begin(end) back, so the cap starts exactly at length: with a Begin of 3 and a
      // length of 100 it is asked for at 97 and lands at 100.
      DrawCap(length - Begin(end), -Side(end), Extent(end), frame, head + 2);
      return;
    }
    // With inside caps, the parts of a vertical bar keep their own x.
    const auto across = [&](const Rect& part) { return vertical_ ? 0 : -Side(part); };
    const int endAt = std::max(length - Extent(end), Extent(start));
    if (vertical_ && thickness_) {
      DrawMiddle(End(start), -Side(middle), endAt - Extent(start), frame, head + 1);
    } else {
      // With a start cap of 10 and a middle layer at 4, the request is for 6, and the layer's own
      // 4 brings it to 10.
      DrawMiddle(Extent(start) - Begin(middle), across(middle), endAt - Extent(start), frame, head + 1);
    }
    DrawCap(-Begin(start), across(start), Extent(start), frame, head);
    DrawCap(endAt - Begin(end), across(end), Extent(end), frame, head + 2);
  }

 private:
  // These five helpers read a rectangle along or across the bar, which lets the layout code above
  // serve both directions.
  int Begin(const Rect& r) const { return vertical_ ? r.Y : r.X; }
  int Extent(const Rect& r) const { return vertical_ ? r.Height : r.Width; }
  int End(const Rect& r) const { return Begin(r) + Extent(r); }
  int Side(const Rect& r) const { return vertical_ ? r.X : r.Y; }
  int Breadth(const Rect& r) const { return vertical_ ? r.Width : r.Height; }

  // A pair given along and across the bar, as x and y.
  template <class T>
  std::pair<T, T> Oriented(T along, T across) const {
    // A position 5 along and 7 across is x 5, y 7 in a horizontal bar and x 7, y 5 in a vertical
    // one.
    return vertical_ ? std::pair(across, along) : std::pair(along, across);
  }

  // The thickness is dereferenced without a check, so callers must make sure that it is set. The
  // wrap mode applies along the bar, and the part is always scaled across it.
  void DrawScaled(int along, int across, int length, int frame, int layer, WrapModes wrap) {
    const auto [dx, dy] = Oriented(along, across);
    const auto [width, height] = Oriented(length, *thickness_);
    const auto [horizontalWrap, verticalWrap] = Oriented(wrap, WrapModes::Scale);
    seb_.DrawRectLayer(g_, x_ + dx, y_ + dy, width, height, frame, layer, horizontalWrap, verticalWrap);
  }

  void DrawMiddle(int along, int across, int length, int frame, int layer) {
    // Caps that meet or overlap leave no room for a middle.
    if (length <= 0) return;
    if (thickness_) return DrawScaled(along, across, length, frame, layer, WrapModes::Repeat);
    const auto [dx, dy] = Oriented(along, across);
    const auto [width, height] = Oriented(length, Seb::kOwnSize);
    seb_.DrawRepeatLayer(g_, x_ + dx, y_ + dy, width, height, frame, layer);
  }

  // The length matters only for scaled caps. Unscaled ones are drawn at their own size, and there
  // the layer may also be kAllLayers.
  void DrawCap(int along, int across, int length, int frame, int layer) {
    if (thickness_) return DrawScaled(along, across, length, frame, layer, WrapModes::Scale);
    const auto [dx, dy] = Oriented(along, across);
    seb_.Draw(g_, x_ + dx, y_ + dy, frame, layer);
  }

  Seb& seb_;
  Graphics& g_;
  float x_;
  float y_;
  // This must stay declared after x_ and y_, because members are initialised in declaration order
  // and LocalSpace takes references to those two.
  LocalSpace space_;
  bool vertical_;
  std::optional<int> thickness_;
};

}  // namespace

// --- One layer

void Seb::DrawRatio(Graphics& g, float x, float y, float widthRatio, float heightRatio, int frame) {
  for (int layer = 0; layer < GetLayersNum(); ++layer) DrawRatioLayer(g, x, y, widthRatio, heightRatio, frame, layer);
}

// The ratios are percentages of the layer's size, and the result is tiled rather than stretched.
// For a layer 40 wide, 50 shows its first 20 pixels and 250 gives tiles of 40, 40 and 20.
void Seb::DrawRatioLayer(Graphics& g, float x, float y, float widthRatio, float heightRatio, int frame, int layer) {
  if (widthRatio <= 0 || heightRatio <= 0) return;
  const Sprite sprite = GetSprite(frame, layer);
  const TilePainter painter(*this, g, sprite);
  if (!painter.CanPaint()) return;
  const int width = ToInt(sprite.W() * widthRatio / 100);
  const int height = ToInt(sprite.H() * heightRatio / 100);
  if (!g.CheckLocalMatrix()) return painter.Tile(x + sprite.X(), y + sprite.Y(), width, height);

  // Under a local matrix the layer's own position goes into the matrix, so that it turns and
  // scales too, and x and y are passed on unchanged.
  g.PushMatrix(Matrix::Translate(sprite.X(), sprite.Y()));
  const ScopeGuard pop([&] { g.PopMatrix(); });
  painter.Tile(x, y, width, height);
}

void Seb::DrawRepeat(Graphics& g, float x, float y, int width, int height, int frame) {
  DrawRepeatLayer(g, x, y, width, height, frame, 0);
}

void Seb::DrawRepeatLayer(Graphics& g, float x, float y, int width, int height, int frame, int layer) {
  const Sprite sprite = GetSprite(frame, layer);
  const TilePainter painter(*this, g, sprite);
  if (!painter.CanPaint()) return;
  const LocalSpace space(g, x, y);
  // kOwnSize is resolved for each direction separately, so an edge can keep its width while its
  // height is tiled.
  painter.Tile(x + sprite.X(), y + sprite.Y(), width == kOwnSize ? sprite.W() : width,
               height == kOwnSize ? sprite.H() : height);
}

void Seb::DrawRect(Graphics& g, float x, float y, float width, float height, int frame, WrapModes horizontalWrap,
                   WrapModes verticalWrap) {
  DrawRectLayer(g, x, y, width, height, frame, 0, horizontalWrap, verticalWrap);
}

void Seb::DrawRectLayer(Graphics& g, float x, float y, float width, float height, int frame, int layer,
                        WrapModes horizontalWrap, WrapModes verticalWrap) {
  const Sprite sprite = GetSprite(frame, layer);
  const TilePainter painter(*this, g, sprite);
  if (!painter.CanPaint()) return;
  const Coverage across{ResolveLength(width, sprite.W(), horizontalWrap), sprite.W(), horizontalWrap};
  const Coverage down{ResolveLength(height, sprite.H(), verticalWrap), sprite.H(), verticalWrap};
  // This check has to come before ForEachStep, which divides by the layer's size when repeating.
  if (!across.IsPossible() || !down.IsPossible()) return;

  const LocalSpace space(g, x, y);
  down.ForEachStep([&](float rowAt, const Coverage::Step& row) {
    across.ForEachStep([&](float columnAt, const Coverage::Step& column) {
      const float left = x + columnAt + sprite.X();
      const float top = y + rowAt + sprite.Y();
      painter.Paint(left, top, column.length, row.length, 0, 0, column.source, row.source);

      // Clamping stretches the last column, the last row and the corner pixel over what is left.
      const float restWidth = across.IsClamped() ? across.total - column.length : 0;
      const float restHeight = down.IsClamped() ? down.total - row.length : 0;
      const float right = left + column.length;
      const float bottom = top + row.length;
      const int lastU = ToInt(column.length) - 1;
      const int lastV = ToInt(row.length) - 1;
      // When the other direction repeats, this strip is painted once for each of its steps, so the
      // clamped border follows the tiles.
      if (restWidth > 0) painter.Paint(right, top, restWidth, row.length, lastU, 0, 1, row.source);
      if (restHeight > 0) painter.Paint(left, bottom, column.length, restHeight, 0, lastV, column.source, 1);
      if (restWidth > 0 && restHeight > 0) painter.Paint(right, bottom, restWidth, restHeight, lastU, lastV, 1, 1);
    });
  });
}

// --- Bars

void Seb::DrawHorizontal(Graphics& g, float x, float y, int width, int head) {
  // The temporary Bar lives until the end of the statement, so its LocalSpace stays open while the
  // parts are drawn and is closed straight afterwards.
  Bar(*this, g, x, y, Bar::kHorizontal).DrawFrames(width, head);
}

void Seb::DrawHorizontalRect(Graphics& g, float x, float y, int width, int height, int head) {
  Bar(*this, g, x, y, Bar::kHorizontal, height).DrawFrames(width, head);
}

void Seb::DrawVertical(Graphics& g, float x, float y, int height, int head) {
  Bar(*this, g, x, y, Bar::kVertical).DrawFrames(height, head);
}

void Seb::DrawVerticalRect(Graphics& g, float x, float y, int width, int height, int head) {
  // In a vertical bar the width is the thickness and the height is the length, the reverse of
  // DrawHorizontalRect.
  Bar(*this, g, x, y, Bar::kVertical, width).DrawFrames(height, head);
}

// The cap, middle and end cap are three consecutive layers of one frame, instead of three
// consecutive frames.
void Seb::DrawHorizontalLayer(Graphics& g, float x, float y, int width, int frame, int headLayer) {
  Bar(*this, g, x, y, Bar::kHorizontal).DrawLayers(width, frame, headLayer);
}

void Seb::DrawHorizontalRectLayer(Graphics& g, float x, float y, int width, int height, int frame, int headLayer) {
  Bar(*this, g, x, y, Bar::kHorizontal, height).DrawLayers(width, frame, headLayer);
}

void Seb::DrawVerticalLayer(Graphics& g, float x, float y, int height, int frame, int headLayer) {
  Bar(*this, g, x, y, Bar::kVertical).DrawLayers(height, frame, headLayer);
}

void Seb::DrawVerticalRectLayer(Graphics& g, float x, float y, int width, int height, int frame, int headLayer) {
  Bar(*this, g, x, y, Bar::kVertical, width).DrawLayers(height, frame, headLayer);
}

// --- Windows

void Seb::DrawRect(Graphics& g, float x, float y, int width, int height, int head) {
  // The window takes nine consecutive frames from head, in rows of three. This scope surrounds the
  // separate calls below, so that the window turns and scales as one piece.
  const LocalSpace space(g, x, y);
  const Rect topLeft = GetBRect(head + kTopLeft);
  const Rect topRight = GetBRect(head + kTopRight);
  const Rect bottomLeft = GetBRect(head + kBottomLeft);

  int bottomRowAt = height;
  if (topLeft.X < 0) {
    // With a top corner ending at 2, a bottom corner starting at -2 and a height of 50, the edges
    // are 50 - 2 - 2 = 46 high.
    const int edgeHeight = bottomLeft.Y + height - topLeft.Bottom();
    if (edgeHeight > 0) {
      DrawRepeat(g, x, y + topLeft.Bottom(), kOwnSize, edgeHeight, head + kLeftEdge);
      DrawRepeat(g, x, y, width, height, head + kCenter);
      DrawRepeat(g, x + width, y + topRight.Bottom(), kOwnSize, edgeHeight, head + kRightEdge);
    }
  } else {
    // The window is widened until both corners fit, and the rows below use the widened value too.
    width = std::max(width, topLeft.Width + topRight.Width);
    // With a height of 50, a top corner of 10 and a bottom corner of 12, the bottom row starts at
    // 38. With a height of 15 it starts at 10, directly under the top row.
    bottomRowAt = std::max(height - bottomLeft.Height, topLeft.Height);
    const int innerWidth = width - topLeft.Width - topRight.Width;
    const int innerHeight = bottomRowAt - topLeft.Height;
    if (innerWidth > 0 && innerHeight > 0) {
      DrawRepeat(g, x, y + topLeft.Height, kOwnSize, innerHeight, head + kLeftEdge);
      DrawRepeat(g, x + topLeft.Width, y + topLeft.Height, innerWidth, innerHeight, head + kCenter);
      DrawRepeat(g, x + width - topRight.Width, y + topRight.Height, kOwnSize, innerHeight, head + kRightEdge);
    }
  }
  // The rows are drawn last, over the edges and the centre. DrawHorizontal decides again from the
  // first frame of each row whether its caps lie outside.
  DrawHorizontal(g, x, y, width, head + kTopLeft);
  DrawHorizontal(g, x, y + bottomRowAt, width, head + kBottomLeft);
}

void Seb::DrawRectLayer(Graphics& g, float x, float y, int width, int height, int frame, int headLayer) {
  const LocalSpace space(g, x, y);
  const auto bounds = [&](WindowPart part) { return GetBRect(frame, headLayer + part); };
  // The offsets come on top of the layer's own position, which DrawRepeatLayer adds.
  const auto tile = [&](WindowPart part, int dx, int dy, int w, int h) {
    DrawRepeatLayer(g, x + dx, y + dy, w, h, frame, headLayer + part);
  };
  const Rect topLeft = bounds(kTopLeft);
  const Rect topRight = bounds(kTopRight);

  int topRowAt = 0;
  int bottomRowAt = height;
  if (topLeft.X < 0) {
    // DrawHorizontalLayer takes the corner's own Y off again, so it is put back here: a corner at
    // -8 makes the top row start 8 above y.
    topRowAt = topLeft.Y;
    if (height > 0) {
      tile(kLeftEdge, 0, topLeft.Bottom(), kOwnSize, height);
      tile(kCenter, 0, 0, width, height);
      tile(kRightEdge, width - topRight.X, topRight.Bottom(), kOwnSize, height);
    }
  } else {
    width = std::max(width, topLeft.Width + topRight.Width);
    bottomRowAt = std::max(height - bounds(kBottomLeft).Height, topLeft.Height);
    const int innerWidth = width - topLeft.Width - topRight.Width;
    const int innerHeight = bottomRowAt - topLeft.Height;
    if (innerWidth > 0 && innerHeight > 0) {
      // Offsets of 0 leave the left edge and the centre where the frame places their layers.
      tile(kLeftEdge, 0, 0, kOwnSize, innerHeight);
      tile(kCenter, 0, 0, innerWidth, innerHeight);
      // The edge's own X is taken off because drawing adds it again. With a width of 100, a corner
      // 10 wide and an edge at 54, the offset is 36 and the edge lands at 90.
      tile(kRightEdge, width - bounds(kRightEdge).X - topRight.Width, 0, kOwnSize, innerHeight);
    }
  }
  DrawHorizontalLayer(g, x, y + topRowAt, width, frame, headLayer + kTopLeft);
  DrawHorizontalLayer(g, x, y + bottomRowAt, width, frame, headLayer + kBottomLeft);
}

}  // namespace velmo
