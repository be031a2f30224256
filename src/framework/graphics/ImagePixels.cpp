// Reading, writing and resizing a picture's pixels.

#include <algorithm>
#include <cmath>
#include <thread>

#include "framework/app/IApplication.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/ImageAtlas.h"

namespace velmo {
namespace {

// Alpha up to this counts as clear: it is below 0.01.
constexpr uint8_t kClearAlphaMax = 2;
// Drops the alpha, so that colours can be compared without it.
constexpr int kRgbMask = 0xFFFFFF;

GpuColor FromArgb(int argb) {
  const Graphics::ARGB c = Graphics::GetColorElements(argb);
  return {static_cast<uint8_t>(c.R), static_cast<uint8_t>(c.G), static_cast<uint8_t>(c.B), static_cast<uint8_t>(c.A)};
}
// The alpha bits of opaque black are merged in, so whatever alpha the caller's number carried, the
// pixel is opaque.
GpuColor FromRgb(int rgb) { return FromArgb(rgb | Graphics::BLACK); }
int ToArgb(GpuColor pixel) { return Graphics::GetColorOfRGB(pixel.r, pixel.g, pixel.b, pixel.a); }
int ToRgb(GpuColor pixel) { return ToArgb(pixel) | Graphics::BLACK; }

// A top-down rectangle in the texture's own, bottom-up, rows.
GpuRect ToNative(const Texture& texture, int x, int y, int w, int h) { return {x, texture.Height() - y - h, w, h}; }

// One translucent pixel outweighs any number of clear ones: alphas 0 and 255 give ALPHATEST, 128
// and 255 give OPATRANS, 0 and 128 give TRANSPARENT. Alpha 2 still counts as clear, 3 as
// translucent. No pixels at all give OPAQUE.
int ScanAlphaType(std::span<const GpuColor> pixels) {
  bool clear = false;
  bool translucent = false;
  bool opaque = false;
  for (const GpuColor& pixel : pixels)
    (pixel.a <= kClearAlphaMax ? clear : pixel.a < 255 ? translucent : opaque) = true;
  if (translucent) return opaque ? Image::ALPHATYPE_OPATRANS : Image::ALPHATYPE_TRANSPARENT;
  return clear ? Image::ALPHATYPE_ALPHATEST : Image::ALPHATYPE_OPAQUE;
}

// Scales a texture's pixels, a band of rows for each processor.
class ThreadedScale {
 public:
  ThreadedScale(const Texture& source, int width, int height, bool bilinear)
      : source_(source), width_(width), height_(height), bilinear_(bilinear) {
    // Ratio reads bilinear_, so it is called here, after the initialiser list has set it.
    ratioX_ = Ratio(source.Width(), width);
    ratioY_ = Ratio(source.Height(), height);
    // A picture that has let its pixels go decodes them again at the first read, which must not happen on several
    // threads at once; once they are back, the bands only read them.
    source.Pixels();
  }

  std::vector<GpuColor> Run() const {
    std::vector<GpuColor> result(static_cast<size_t>(width_) * height_);
    // hardware_concurrency may return 0, and more slices than rows would leave empty bands; the
    // clamp rules out both, but needs height_ to be at least 1.
    const int slices = std::clamp<int>(std::thread::hardware_concurrency(), 1, height_);
    const int rows = height_ / slices;
    std::vector<std::jthread> workers;
    for (int i = 0; i < slices - 1; ++i) workers.emplace_back([&, i] { ScaleRows(i * rows, (i + 1) * rows, result); });
    // The calling thread takes the last band together with the rows that the division left over:
    // 100 rows in 8 slices give 12 each, so seven workers cover 0 to 83 and this call 84 to 99.
    ScaleRows((slices - 1) * rows, height_, result);
    // Clearing joins the threads. Without it `result` could be moved out to the caller while
    // workers still write to it, as locals are destroyed only after the return value is made.
    workers.clear();
    return result;
  }

 private:
  // Source pixels per target pixel. Blending also reads the next column and row, so it spreads
  // over from - 1: 100 to 50 gives 1.98, and the last sample, 49 * 1.98 = 97.02, reads 97 and 98.
  // Point sampling gives 2 and reads 98.
  float Ratio(int from, int to) const {
    return bilinear_ ? 1 / (static_cast<float>(to) / (from - 1)) : static_cast<float>(from) / to;
  }

  // Each band writes only its own rows of the shared result, so no lock is needed.
  void ScaleRows(int first, int end, std::span<GpuColor> result) const {
    for (int y = first; y < end; ++y) {
      for (int x = 0; x < width_; ++x) result[y * width_ + x] = Sample(ratioX_ * x, ratioY_ * y);
    }
  }

  // The part of x and y beyond the whole pixel is the weight of the next column and row: 97.02
  // takes 0.02 of column 98.
  GpuColor Sample(float x, float y) const {
    const int column = ToInt(x);
    const int row = ToInt(y);
    if (!bilinear_) return source_.GetPixel(column, row);
    const auto blendRow = [&](int at) {
      return Texture::Lerp(Texture::ToColor(source_.GetPixel(column, at)),
                           Texture::ToColor(source_.GetPixel(column + 1, at)), x - column);
    };
    return Texture::ToPixel(Texture::Lerp(blendRow(row), blendRow(row + 1), y - row));
  }

  const Texture& source_;
  int width_;
  int height_;
  bool bilinear_;
  float ratioX_;
  float ratioY_;
};

}  // namespace

// Where the pixels are read from, and the top-down corner of the picture in that texture. Readers
// go through here and so follow a picture into its atlas, while edits reach image_ alone. The
// texture may be null, which callers test.
Image::PixelSource Image::Source() const {
  if (IsInAtlas()) return {atlasRegion_->Atlas->imgAtlas_->GetImage(), atlasRegion_->X, atlasRegion_->Y};
  return {image_.Get(), 0, 0};
}

// Runs the edit on the main thread, and not at all without a texture of its own; the test is made
// there too, just before the edit. Callers capture their locals by reference, so the edit must be
// over when this returns.
void Image::EditTexture(const std::function<void(Texture&)>& edit) {
  IApplication::RunOnUiThread([&] {
    if (image_) edit(*image_);
  });
}

void Image::SetFilterMode(Filter filter) {
  EditTexture([&](Texture& texture) { texture.SetFilter(filter); });
}

void Image::SetWrapMode(bool repeat) {
  EditTexture([&](Texture& texture) { texture.SetRepeat(repeat); });
}

void Image::Apply() { EditTexture(&Texture::Apply); }

// --- Single pixels

Color Image::GetPixel(int x, int y) const {
  const auto [texture, left, top] = Source();
  // Callers count rows from the top, the texture from the bottom: in a texture 256 high, y = 0 of
  // a picture at top 10 is row 256 - 1 - 10 = 245. Without a texture the answer is white.
  return texture ? Texture::ToColor(texture->GetPixel(left + x, texture->Height() - 1 - top - y)) : Color::White();
}

int Image::GetARGBPixel(int x, int y) const { return Graphics::ColorToArgb(GetPixel(x, y)); }

int Image::GetRGBPixel(int x, int y) const { return Graphics::ColorToRgb(GetPixel(x, y)); }

// Takes pixel coordinates, from the top, and turns them into the fractions of the whole texture
// that its own sampler expects.
Color Image::GetPixelBilinear(float x, float y) const {
  const auto [texture, left, top] = Source();
  if (!texture) return Color::White();
  return texture->GetPixelBilinear((left + x) / texture->Width(),
                                   (texture->Height() - 1 - (top + y)) / texture->Height());
}

int Image::GetARGBPixelBilinear(float x, float y) const { return Graphics::ColorToArgb(GetPixelBilinear(x, y)); }

int Image::GetRGBPixelBilinear(float x, float y) const { return Graphics::ColorToRgb(GetPixelBilinear(x, y)); }

void Image::SetPixel(int x, int y, const Color& color) { SetARGBPixel(x, y, ToArgb(Texture::ToPixel(color))); }

// Fills a 1 x 1 rectangle, which includes an Apply for every pixel; for many pixels the array
// forms apply just once.
void Image::SetARGBPixel(int x, int y, int argb) { Clear(x, y, 1, 1, argb); }

void Image::SetRGBPixel(int x, int y, int rgb) { SetARGBPixel(x, y, rgb | Graphics::BLACK); }

// --- Rectangles

template <class T, class Convert>
Array<T> Image::ReadRect(int x, int y, int w, int h, Array<T> pixels, int off, Convert convert) const {
  IApplication::RunOnUiThread([&] {
    // Without a texture the caller's array comes back as it was, null included.
    if (!Source().texture) return;
    const std::vector<GpuColor> native = GetNativePixels(x, y, w, h);
    // A new array also has room for the `off` entries in front, so the pixels start at `off`
    // whether or not the caller brought the array.
    if (!pixels) pixels = Array<T>(off + w * h);
    const std::span<T> out = pixels.Span(off, w * h);
    for (int row = 0; row < h; ++row) {
      // Native rows run from the bottom up, so they are taken in reverse: with h = 3, output row 0
      // comes from native row 2.
      std::ranges::transform(std::span(native).subspan((h - 1 - row) * w, w), out.begin() + row * w, convert);
    }
  });
  return pixels;
}

template <class T, class Convert>
void Image::WriteRect(int x, int y, int w, int h, const Array<T>& pixels, int off, Convert convert) {
  EditTexture([&](Texture& texture) {
    // The rectangle is checked against the texture before any input is read or any pixel changed.
    CheckRange(x, w, texture.Width());
    CheckRange(y, h, texture.Height());
    const std::span<T> in = pixels.Span(off, w * h);
    std::vector<GpuColor> native(in.size());
    for (int row = 0; row < h; ++row) {
      std::ranges::transform(in.subspan(row * w, w), native.begin() + (h - 1 - row) * w, convert);
    }
    texture.SetPixels(ToNative(texture, x, y, w, h), native);
    // One Apply for the whole rectangle, after its last row is in place.
    texture.Apply();
  });
}

Array<Color> Image::GetPixels(int x, int y, int w, int h, Array<Color> pixels, int off) const {
  return ReadRect(x, y, w, h, std::move(pixels), off, Texture::ToColor);
}

Array<int> Image::GetARGBPixels(int x, int y, int w, int h, Array<int> pixels, int off) const {
  return ReadRect(x, y, w, h, std::move(pixels), off, ToArgb);
}

Array<int> Image::GetRGBPixels(int x, int y, int w, int h, Array<int> pixels, int off) const {
  return ReadRect(x, y, w, h, std::move(pixels), off, ToRgb);
}

void Image::SetPixels(int x, int y, int w, int h, const Array<Color>& pixels, int off) {
  WriteRect(x, y, w, h, pixels, off, Texture::ToPixel);
}

void Image::SetARGBPixels(int x, int y, int w, int h, const Array<int>& pixels, int off) {
  WriteRect(x, y, w, h, pixels, off, FromArgb);
}

void Image::SetRGBPixels(int x, int y, int w, int h, const Array<int>& pixels, int off) {
  WriteRect(x, y, w, h, pixels, off, FromRgb);
}

// Rows come bottom-up, as SetNativePixels takes them, though x and y count from the top left.
// Empty without a texture.
std::vector<GpuColor> Image::GetNativePixels(int x, int y, int w, int h) const {
  return IApplication::RunOnUiThread([&] {
    const auto [texture, left, top] = Source();
    return texture ? texture->GetPixels(ToNative(*texture, left + x, top + y, w, h)) : std::vector<GpuColor>();
  });
}

// Does not call Apply, unlike WriteRect, so that several rectangles can be written before a single
// one.
void Image::SetNativePixels(int x, int y, int w, int h, std::span<const GpuColor> pixels) {
  EditTexture([&](Texture& texture) { texture.SetPixels(ToNative(texture, x, y, w, h), pixels); });
}

void Image::Clear(int color) { Clear(0, 0, width_, height_, color); }

void Image::Clear(int x, int y, int w, int h, int color) {
  if (!image_) return;
  image_->Fill(ToNative(*image_, x, y, w, h), FromArgb(color));
  image_->Apply();
}

void Image::EraseColor(int color) {
  // Covers the texture's own size, whereas Clear(int) covers width_ x height_.
  EditTexture([&](Texture& texture) { Clear(0, 0, texture.Width(), texture.Height(), color); });
}

void Image::EraseColor(int r, int g, int b, int a) { EraseColor(Graphics::GetColorOfRGB(r, g, b, a)); }

// --- Transparency

int Image::FindAlphaType() {
  // An overall alpha other than full decides without a look at the pixels: at 0 all are clear,
  // otherwise they are blended.
  if (alpha_ != kOpaque) return alpha_ == 0 ? ALPHATYPE_ALPHATEST : ALPHATYPE_TRANSPARENT;
  return IApplication::RunOnUiThread([&] {
    // Nothing is stored without pixels to look at, or a lazy picture would stay opaque once it is loaded.
    if (!image_ || image_->IsRenderTarget()) return ALPHATYPE_OPAQUE;
    // The result is also kept in alphaType_, which SetAlpha and SetTransparentEnabled go by.
    return alphaType_ = ScanAlphaType(image_->Pixels());
  });
}

// The value is noted even when there is no texture to change.
void Image::SetAlpha(int alpha) {
  alpha_ = alpha;
  EditTexture([&](Texture& texture) {
    // Another call may have set a newer alpha before this edit got its turn; the newer one wins
    // and this one is dropped.
    if (alpha_ != alpha) return;
    std::vector<GpuColor> pixels = texture.GetPixels(texture.Bounds());
    // Replaces each pixel's alpha instead of scaling it, so earlier differences between pixels are
    // lost. The clamp comes before the narrowing, which would otherwise wrap a value such as 300
    // to 44.
    for (GpuColor& pixel : pixels) pixel.a = static_cast<uint8_t>(std::clamp(alpha, 0, kOpaque));
    texture.SetPixels(texture.Bounds(), pixels);
    texture.Apply();
    if (alpha == kOpaque) {
      alphaType_ = kAlphaTypeUnknown;
    } else if (alphaType_ == ALPHATYPE_OPAQUE || alphaType_ == ALPHATYPE_ALPHATEST) {
      // Neither of these two types stands for partial alpha; the ones that do are kept.
      alphaType_ = ALPHATYPE_TRANSPARENT;
    }
  });
}

void Image::SetTransparentEnabled(bool enabled) {
  if (!image_) return;
  // A format without alpha reads as opaque throughout, so only the transparent colour has to change.
  const Array<int> pixels = GetARGBPixels(0, 0, width_, height_);
  // The pixels had to be read before this point, since the new texture starts without them. It
  // keeps the old filter.
  if (IsAlphaFormat(image_->Format()) != enabled) {
    format_ = enabled ? Format::ARGB32 : Format::RGB24;
    image_ = New<Texture>(width_, height_, format_, image_->Filter());
  }
  if (!enabled) {
    SetRGBPixels(0, 0, width_, height_, pixels);
    alphaType_ = ALPHATYPE_OPAQUE;
    return;
  }
  for (int& pixel : pixels) {
    // Clears the alpha and keeps the colour: with 0xFF00FF as the transparent colour, 0xFFFF00FF
    // becomes 0x00FF00FF.
    if ((pixel & kRgbMask) == (transparentColor_ & kRgbMask)) pixel &= kRgbMask;
  }
  SetARGBPixels(0, 0, width_, height_, pixels);
  if (alphaType_ == ALPHATYPE_OPAQUE) alphaType_ = ALPHATYPE_ALPHATEST;
}

// --- Resizing

void Image::Resize(float percent) { Resize(ToInt(width_ * percent / 100), ToInt(height_ * percent / 100)); }

void Image::Resize(int w, int h) { Resize(w, h, 0, 0, width_, height_); }

// Scales the source rectangle to w x h into a new texture. A picture in an atlas is refused before
// anything changes, as its pixels share a texture with others.
void Image::Resize(int w, int h, int srcX, int srcY, int srcW, int srcH) {
  if (atlasRegion_) throw InvalidOperationException(u"アトラス化されています");
  EditTexture([&](Texture& old) {
    Ref<Texture> resized = New<Texture>(w, h, old.Format(), old.Filter());
    std::vector<GpuColor> block;
    block.reserve(static_cast<size_t>(w) * h);
    for (int row = 0; row < h; ++row) {
      // The block is filled bottom-up, so row 0 samples the lower edge of the source: 100 rows to
      // 50 give (100 - 100 * 50 / 50) / 100 = 0 for row 0 and 0.98 for row 49. The inner division
      // is in whole pixels.
      const float v = static_cast<float>(old.Height() - srcY - srcH * (h - row) / h) / old.Height();
      for (int column = 0; column < w; ++column) {
        const float u = static_cast<float>(srcX + column * srcW / w) / old.Width();
        block.push_back(Texture::ToPixel(old.GetPixelBilinear(u, v)));
      }
    }
    resized->SetPixels(resized->Bounds(), block);
    resized->Apply();

    // `old` is the texture that image_ holds, so its size must be read before image_ is replaced
    // below. Shrinking counts as negative growth: 100 x 100 to 50 x 50 is -7500.
    const int growth = w * h - old.Width() * old.Height();
    CountSourcePixels(growth);
    CountCreatedArea(growth);
    image_ = std::move(resized);
    width_ = w;
    height_ = h;
  });
}

// Changes the texture in place, so that whoever holds it sees the new size. Any filter but Point
// blends. Source and result are both in the texture's own rows, so nothing is flipped.
void Image::Resize(Texture& texture, int newWidth, int newHeight, Filter filter) {
  texture.RequirePicture();
  Texture::RequireSize(newWidth, newHeight);
  const std::vector<GpuColor> pixels = ThreadedScale(texture, newWidth, newHeight, filter != Filter::Point).Run();
  // Only now, since the scaling above reads the old pixels at the old size.
  texture.Resize(newWidth, newHeight);
  texture.SetPixels(texture.Bounds(), pixels);
  texture.Apply();
}

}  // namespace velmo
