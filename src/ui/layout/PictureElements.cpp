// Pictures, nine-slices, tiles, sprites, numbers and gauges: everything drawn from a pack.
#include <cmath>

#include "framework/base/JLong.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/graphics/Seb.h"
#include "park/state/Res.h"
#include "ui/layout/ElementNode.h"
#include "ui/layout/Elements.h"
#include "ui/layout/LayoutForm.h"
#include "ui/widgets/ButtonEffect.h"
#include "ui/widgets/EditorShape.h"
#include "ui/widgets/Gauge.h"
#include "ui/widgets/NumImage.h"
#include "ui/widgets/SebImage.h"

namespace merrow {
namespace {

using layout::GaugeOptions;
using layout::LayerOptions;
using layout::NumberOptions;
using layout::TileOptions;

// The base of what is drawn from a single picture. Subclasses replace Paint and share the lookup,
// the source rectangle and the flash.
class PictureElement : public ElementNode {
 public:
  PictureElement(Pack from, Bound<int> imageId) {
    pack = from;
    image = std::move(imageId);
    ink = Ink::Darken;
  }

 protected:
  // Null for the id -1.
  Ref<Image> ImageOf(const Look& look) const {
    return look.image < 0 ? nullptr : Res::GetImage({pack.At(look.row), look.image});
  }

  // A width or height of -1 stands for that of the picture: a source of {0, 0, -1, 16} in a
  // picture of 64 x 32 gives 64 x 16.
  static editor::Rect SourceOf(const Look& look, const Image& picture) {
    editor::Rect cut = look.source;
    if (cut.width == -1) cut.width = picture.GetWidth();
    if (cut.height == -1) cut.height = picture.GetHeight();
    return cut;
  }

  editor::Rect NaturalSize(const Look& look) const override {
    const Ref<Image> picture = ImageOf(look);
    return picture ? SourceOf(look, *picture) : editor::Rect();
  }

  void Paint(Graphics& g, const Look& look) override {
    const Ref<Image> picture = ImageOf(look);
    if (!picture) return;
    const editor::Rect cut = SourceOf(look, *picture);
    // An unscaled picture ignores the size of the element and is drawn as large as its source.
    const int w = unscaled ? cut.width : look.width, h = unscaled ? cut.height : look.height;
    // Graphics flips about half the source size, so a stretched picture has to be moved back.
    const int backX = look.flip & Graphics::FLIP_HORIZONTAL ? w - cut.width : 0;
    // A source 20 high, flipped and drawn 50 high, is moved down by 30. Without stretching the
    // difference is 0 and nothing moves.
    const int backY = look.flip & Graphics::FLIP_VERTICAL ? h - cut.height : 0;
    // The flip mode belongs to the shared Graphics, so it is put back on leaving, or later drawing
    // would be flipped too.
    ScopedValue flipped(g.flipmode_, look.flip);
    g.DrawScaledImage(picture, look.x + backX, look.y + backY, w, h, cut.x, cut.y, cut.width, cut.height);
  }

  void RegisterFlash(const Look& look, const editor::Rect& onScreen, int touchValue) override {
    const Ref<Image> picture = ImageOf(look);
    if (!picture) return;
    // The picture, the cut and the answer of IsNineSlice are copied now, so the stored function
    // does not need this element when it runs.
    Form().SetButtonFlash(touchValue, [=, cut = SourceOf(look, *picture), sliced = IsNineSlice()] {
      sliced ? MyEffect::AddNineSliceEffect(picture, cut, onScreen) : MyEffect::AddButtonEffect(picture, cut, onScreen);
    });
  }

  virtual bool IsNineSlice() const { return false; }
};

class NineSliceElement : public PictureElement {
 public:
  using PictureElement::PictureElement;

  // Known only once a whole picture has been drawn and the element has bounds; otherwise the
  // answer is -1. It rests on the last Paint, so a new picture counts from its draw on.
  int RightOutline() const override {
    return wholePicture_ && bounds ? WholeNineSliceRightOutline(*wholePicture_, bounds->width) : -1;
  }

 private:
  void Paint(Graphics& g, const Look& look) override {
    const Ref<Image> picture = ImageOf(look);
    wholePicture_ = look.source.width == -1 ? picture : nullptr;
    editor::Shape::DrawNineSlice(g, picture, look.x, look.y, look.width, look.height, look.source);
  }
  bool IsNineSlice() const override { return true; }

  Ref<Image> wholePicture_;  // What it drew last, when that was a whole picture.
};

// Fills its box with copies of one picture, which drift a little further with each draw.
class TilesElement : public PictureElement {
 public:
  TilesElement(Pack from, Bound<int> imageId, TileOptions options)
      : PictureElement(from, std::move(imageId)), options_(std::move(options)), phase_(options_.start) {}

 private:
  void Paint(Graphics& g, const Look& look) override {
    const Ref<Image> tile = ImageOf(look);
    // A scale of 0 would make the tiles 0 wide, and the remainder and the divisions below need a
    // width above 0.
    if (!tile || look.scale <= 0) return;
    const int sourceWidth = tile->GetWidth(), sourceHeight = tile->GetHeight();
    const float w = sourceWidth * look.scale / 100.0f, h = sourceHeight * look.scale / 100.0f;
    // The drift is subtracted, so a positive one moves the tiles left and up. The remainder keeps
    // the sign of its dividend, so the phase lies between minus one tile and plus one tile and
    // does not grow with time.
    phase_ = {std::fmod(phase_.X - options_.drift.X, w), std::fmod(phase_.Y - options_.drift.Y, h)};
    // The two extra columns and the start at -1 cover the box for either sign of the phase. In a
    // box 100 wide with tiles of 32 the columns run from -1 to 4: at phase 31 column -1 starts at
    // -1, and at phase -31 column 4 ends at 129.
    const int columns = ToInt(look.width / w) + 2, rows = ToInt(look.height / h) + 2;

    g.ClipRect(look.x, look.y, look.width, look.height, /*push=*/true);
    g.BeginFill();
    ScopeGuard end([&] {
      g.EndFill();
      g.PopClip();
    });
    for (int row = -1; row < rows; ++row) {
      for (int column = -1; column < columns; ++column) {
        // The function is also asked about row and column -1, which the two totals do not count.
        if (options_.isTileShown && !options_.isTileShown(column, row, columns, rows)) continue;
        g.DrawScaledImage(tile, look.x + phase_.X + column * w, look.y + phase_.Y + row * h, w, h, 0, 0, sourceWidth,
                          sourceHeight);
      }
    }
  }

  TileOptions options_;
  PointF phase_;
};

// Plays an animation sheet. Update moves the running frame on, and Paint draws the frame that the
// look gives.
class SpriteElement : public ElementNode {
 public:
  SpriteElement(Bound<Pack> from, Bound<int> sebId, LayerOptions layers = {}) : layers_(std::move(layers)) {
    pack = std::move(from);
    sheet = std::move(sebId);
    ink = Ink::Blend;
  }

  void Update() override {
    // A stepEvery of 3 moves on at every third count of the form, and 0 or less stands still. A
    // negative loopLimit repeats without end.
    if (stepEvery <= 0 || Form().loopCounterEx_ % stepEvery != 0 || (loopLimit >= 0 && loopNum >= loopLimit)) return;
    // A sheet that differs from row to row has no one length; drawing wraps the frame.
    const Seb* seb = drawn_ ? drawn_.Get() : sheet.IsVariable() ? nullptr : SheetOf(kNoRow, sheet.At(kNoRow)).Get();
    runningFrame = NextCount(runningFrame);
    // While the length is unknown the frame just counts on, with no loop counted.
    if (!seb || runningFrame < seb->GetMaxFrame()) return;
    // A sheet of 10 frames goes back to 0 as the count reaches 10. With a loopLimit of 1 it then
    // rests on frame 0, not on its last one.
    runningFrame = 0;
    ++loopNum;
  }

 private:
  Ref<Seb> SheetOf(int row, int sebId) const { return sebId < 0 ? nullptr : Res::GetSeb({pack.At(row), sebId}); }

  bool RotatesAboutCorner() const override { return true; }

  void Paint(Graphics& g, const Look& look) override {
    const Ref<Seb> seb = SheetOf(look.row, look.sheet);
    if (!seb) return;
    // Remembered for Update, which needs the length of the sheet. Inside a list one element draws
    // many rows, whose sheets may differ, so none is kept.
    if (look.row == kNoRow) drawn_ = seb;
    ResourceManager& source = *Res::GetResManager(pack.At(look.row));
    SebStyle style{
        .imgId = look.image, .layer = layer.At(look.row), .scale = look.scale / 100.0f, .flipMode = look.flip};
    // Images given for the layers come first, then swapLayer, which replaces the layer of the
    // style; with neither, the sheet is drawn as it is.
    if (layers_.images) {
      SebImage::Draw(source, g, look.x, look.y, look.sheet, look.frame, layers_.images(look.row),
                     layers_.shown ? layers_.shown(look.row) : nullptr, style);
    } else if (swapLayer != -1) {
      style.layer = swapLayer;
      SebImage::Draw(source, g, look.x, look.y, look.sheet, look.frame, style);
    } else {
      editor::ResourceManagerExtension::DrawSebImg(source, g, look.x, look.y, look.sheet, look.frame, style);
    }
  }

  // The region starts where the sheet's first picture does.
  editor::Rect TouchRect(Graphics& g, const Look& look) const override {
    editor::Rect rect = ElementNode::TouchRect(g, look);
    const Ref<Seb> seb = SheetOf(look.row, look.sheet);
    const velmo::Sprite first = seb ? seb->GetSprite(0, 0) : nullptr;
    if (!first) return rect;
    // A size of 0 is taken from the first picture. If that is 16 x 16 at (-8, -8), a region of 0 x
    // 0 at (100, 50) becomes 16 x 16 at (92, 42), while a given width of 40 stays 40.
    return {rect.x + first.X(), rect.y + first.Y(), rect.width != 0 ? rect.width : first.W(),
            rect.height != 0 ? rect.height : first.H()};
  }

  void RegisterFlash(const Look& look, const editor::Rect& onScreen, int touchValue) override {
    const Ref<Seb> seb = SheetOf(look.row, look.sheet);
    if (!seb) return;
    // The frame is fixed at this moment, so the flash shows what was on screen: frame 12 of a
    // sheet of 10 is frame 2, and a negative one is frame 0.
    const int shownFrame = Remainder(std::max(0, look.frame), seb->GetMaxFrame());
    // The function holds copies of the sheet and the look, so it can run after this draw is over.
    Form().SetButtonFlash(touchValue, [=] {
      MyEffect::AddButtonEffect(*seb, shownFrame, 0, onScreen.x, onScreen.y, look.scale, look.flip, look.image);
    });
  }

  LayerOptions layers_;
  Ref<Seb> drawn_;
};

// Draws a text with the digits of a sheet, or of a picture that is divided into cells.
class NumberElement : public ElementNode {
 public:
  // With cells, `index` is a picture; without, a sheet.
  NumberElement(Pack from, int index, int cells, Bound<String> text, NumberOptions options)
      : index_(index), cells_(cells), text_(std::move(text)), options_(options) {
    pack = from;
    ink = Ink::Blend;
    textAlign = TopRight;
  }

 private:
  // The position is an anchor point, from which the text is laid out by textAlign, at first the
  // top right.
  bool IsPoint() const override { return true; }

  void Paint(Graphics& g, const Look& look) override {
    const String text = text_.At(look.row);
    if (text.IsNullOrEmpty()) return;
    ResourceManager& digits = *Res::GetResManager(pack.At(look.row));
    const NumImage::Style style{.anchor = textAlign,
                                .padding = options_.padding,
                                .scale = look.scale / 100.0f,
                                .imageId = look.image,
                                .lineNo = options_.line,
                                .decimalPoint = options_.decimalFrame,
                                .commaPoint = options_.commaFrame,
                                .minusPoint = options_.minusFrame};
    if (cells_ > 0) {
      // An image id in the look replaces the picture given at construction, and -1 keeps that one.
      NumImage::DrawImage(g, digits, look.image != -1 ? look.image : index_, cells_, text, look.x, look.y, style);
    } else if (options_.fixedPitch) {
      // This way goes through a number, so the text has to be a whole number here; the other two
      // ways pass it on as it is.
      NumImage::Draw(g, digits, index_, JLong::ParseLong(text), look.x, look.y, style);
    } else {
      NumImage::Draw(g, digits, index_, text, look.x, look.y, style);
    }
  }

  int index_;
  int cells_;
  Bound<String> text_;
  NumberOptions options_;
};

// Draws a bar filled up to a bound value, from a picture that holds the strips of all its kinds.
class GaugeElement : public PictureElement {
 public:
  GaugeElement(ImgId picture, Bound<float> value, GaugeOptions options)
      : PictureElement(picture.pack, picture.index),
        value_(std::move(value)),
        options_(std::move(options)),
        gauge_(options_.vertical, options_.kinds, options_.loops) {
    gauge_.MarginSize = options_.margin;
    gauge_.SetAlignLeft(options_.alignLeft);
  }

 private:
  editor::Rect NaturalSize(const Look& look) const override {
    editor::Rect size = PictureElement::NaturalSize(look);
    (options_.vertical ? size.width : size.height) /= options_.kinds + 1;
    return size;
  }

  void Paint(Graphics& g, const Look& look) override {
    // One Gauge serves all rows of a list, so whatever may differ between rows is set anew before
    // each draw. A value left out here would carry over from the row drawn before.
    gauge_.SetImage(ImageOf(look));
    gauge_.SetValue(value_.At(look.row));
    gauge_.SetDefValue(options_.difference.At(look.row));
    gauge_.KindId = options_.kind.At(look.row);
    gauge_.KindIdDefference = options_.differenceKind.At(look.row);
    gauge_.SetWidth(look.width);
    gauge_.SetHeight(look.height);
    gauge_.SetAlpha(look.alpha);
    gauge_.SetPos(Pos::Truncated(look.x, look.y));
    gauge_.Draw(g);
  }

  Bound<float> value_;
  GaugeOptions options_;
  Gauge gauge_;
};

}  // namespace

namespace layout {

Element Picture(ImgId picture) { return Picture(picture.pack, picture.index); }
Element Picture(Pack pack, Bound<int> imageId) { return Element(New<PictureElement>(pack, std::move(imageId))); }

Element NineSlice(ImgId picture) { return NineSlice(picture.pack, picture.index); }
// Works as Picture does, but the box is filled by stretching the slices rather than the whole
// picture.
Element NineSlice(Pack pack, Bound<int> imageId) { return Element(New<NineSliceElement>(pack, std::move(imageId))); }

Element Tiles(ImgId picture, TileOptions options) { return Tiles(picture.pack, picture.index, std::move(options)); }
Element Tiles(Pack pack, Bound<int> imageId, TileOptions options) {
  return Element(New<TilesElement>(pack, std::move(imageId), std::move(options)));
}

Element Sprite(SebId sheet) { return Sprite(sheet.pack, sheet.index); }
// Empty layer options leave the images function unset, so Paint takes one of its other two ways.
Element Sprite(Bound<Pack> pack, Bound<int> sebId) { return LayeredSprite(std::move(pack), std::move(sebId), {}); }
Element LayeredSprite(Bound<Pack> pack, Bound<int> sebId, LayerOptions options) {
  return Element(New<SpriteElement>(std::move(pack), std::move(sebId), std::move(options)));
}

Element Number(SebId sheet, Bound<String> text, NumberOptions options) {
  // The 0 cells mark the index as that of a sheet.
  return Element(New<NumberElement>(sheet.pack, sheet.index, 0, std::move(text), options));
}
// The number of cells must be above 0, or the index of the strip would be taken for a sheet's.
Element Number(ImgId strip, int cells, Bound<String> text, NumberOptions options) {
  return Element(New<NumberElement>(strip.pack, strip.index, cells, std::move(text), options));
}

// The bindings for the value, the difference and the kinds are asked at each draw, so the bar
// follows them without a rebuild.
Element GaugeBar(ImgId picture, Bound<float> value, GaugeOptions options) {
  return Element(New<GaugeElement>(picture, std::move(value), std::move(options)));
}

}  // namespace layout
}  // namespace merrow
