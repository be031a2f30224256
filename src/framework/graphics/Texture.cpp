#include "framework/graphics/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "framework/base/Exception.h"
#include "framework/base/JThread.h"
#include "framework/base/Numeric.h"
#include "framework/graphics/Image.h"
#include "platform/Gpu.h"
#include "platform/ImageCodec.h"
#include "platform/MappedMemory.h"
#include "platform/Platform.h"

namespace velmo {
namespace {

static_assert(sizeof(GpuColor) == Bitmap::kBytesPerPixel);

constexpr uint8_t kFull = 255;

// Pixels are let go when a page is drawn for the first time or goes unseen, which is also when the renderer's blocks
// around it come and go and leave holes in the main heap; the allocator is asked to give them back once this many bytes
// have been let go, which an atlas page of 2048 x 1024 is alone. A page is counted at its size in colours whatever it
// held, as indices too: the holes come with its draw.
constexpr int64_t kReturnAfterBytes = 8 << 20;

void CountDropped(size_t bytes) {
  static std::atomic<int64_t> dropped = 0;
  if ((dropped += static_cast<int64_t>(bytes)) < kReturnAfterBytes) return;
  dropped = 0;
  Platform::ReturnFreedMemory();
}

std::atomic<int64_t> redecodes = 0;
std::atomic<int64_t> redecodesInPlace = 0;

int Address(int coordinate, int size, bool repeat) {
  return repeat ? (coordinate % size + size) % size : std::clamp(coordinate, 0, size - 1);
}

}  // namespace

// Pixels decoded again from a file on a helper thread, which holds it until it has ended.
class Texture::Decoding : public Object {
 public:
  Decoding(std::function<Bytes()> file, ImageFormat format, int width, int height, ColorWork work)
      : file_(std::move(file)), format_(format), width_(width), height_(height), work_(std::move(work)) {}

  void Start() {
    thread_ = New<JThread>([self = Ref<Decoding>(this)] { self->Run(); });
    thread_->Start();
  }
  bool IsDone() const { return done_.load(std::memory_order_acquire); }
  // Waits for the end; empty when the decoding failed.
  std::optional<DecodedFile> TakeDecoded() {
    thread_->Join();
    if (!decoded_) return std::nullopt;
    return std::move(result_);
  }

 private:
  void Run() {
    try {
      result_ = Texture::DecodeAgain(file_(), format_, width_, height_, work_);
      decoded_ = true;
      ++redecodes;
    } catch (const std::exception&) {
      // Decoded again at the draw, which reports what went wrong.
    }
    done_.store(true, std::memory_order_release);
  }

  const std::function<Bytes()> file_;
  const ImageFormat format_;
  const int width_;
  const int height_;
  const ColorWork work_;
  Ref<JThread> thread_;
  DecodedFile result_;
  bool decoded_ = false;
  std::atomic<bool> done_ = false;
};

void* Texture::AllocatePixels(size_t bytes) {
  return bytes >= kPixelsMappedApartFrom ? MapMemory(bytes) : std::allocator<std::byte>().allocate(bytes);
}

void Texture::FreePixels(void* pixels, size_t bytes) noexcept {
  if (bytes >= kPixelsMappedApartFrom) {
    UnmapMemory(pixels, bytes);
  } else {
    std::allocator<std::byte>().deallocate(static_cast<std::byte*>(pixels), bytes);
  }
}

Texture::Texture(int width, int height, ImageFormat format, ImageFilter filter, Kind kind)
    : format_(format), filter_(filter), kind_(kind) {
  Resize(width, height);
}

void Texture::RequireSize(int width, int height) {
  if (width < 1 || height < 1 || width > ImageCodec::kMaxSide || height > ImageCodec::kMaxSide) {
    throw ArgumentException(Concat(u"A texture cannot be ", width, u" x ", height));
  }
}

void Texture::Resize(int width, int height) {
  RequireSize(width, height);
  ForgetAhead();
  file_ = nullptr;
  colors_ = nullptr;
  dropped_ = false;
  IndexStore().swap(indices_);
  if (!IsRenderTarget()) pixels_.assign(static_cast<size_t>(width) * height, Stored({}));
  width_ = width;
  height_ = height;
  gpu_ = nullptr;
  written_ = due_ = {};
}

void Texture::LoadImage(const Bytes& file) {
  RequirePicture();
  DecodedFile decoded = Decode(file, format_, {.count = indicesAllowed_});
  ForgetAhead();
  width_ = decoded.width;
  height_ = decoded.height;
  colors_ = nullptr;
  TakeDecoded(std::move(decoded));
  gpu_ = nullptr;
  written_ = due_ = {};
  file_ = [file] { return file; };
}

void Texture::LoadImageLater(int width, int height, std::function<Bytes()> read) {
  RequirePicture();
  RequireSize(width, height);
  ForgetAhead();
  PixelStore().swap(pixels_);
  IndexStore().swap(indices_);
  colors_ = nullptr;
  width_ = width;
  height_ = height;
  gpu_ = nullptr;
  written_ = due_ = {};
  dropped_ = true;
  file_ = std::move(read);
}

void Texture::ReadFileAgainWith(std::function<Bytes()> read) {
  if (file_) file_ = std::move(read);
}

// The decoder writes straight into the pixels, which are not cleared before. A shortage of memory stays a
// std::bad_alloc, so that the caller can cope with it and try again; any other failure is a damaged file.
Texture::DecodedFile Texture::DecodePixels(const Bytes& file, ImageFormat format) {
  DecodedFile decoded;
  try {
    ImageCodec::DecodeInto(file.Span(), [&](int width, int height) {
      RequireSize(width, height);
      decoded.width = width;
      decoded.height = height;
      decoded.pixels.resize(static_cast<size_t>(width) * height);
      return std::span(reinterpret_cast<uint8_t*>(decoded.pixels.data()), decoded.pixels.size() * sizeof(GpuColor));
    });
  } catch (const Exception&) {
    throw;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& error) {
    throw FormatException(String::FromUtf8(error.what()));
  }
  if (!Image::IsAlphaFormat(format)) {
    for (GpuColor& pixel : decoded.pixels) pixel.a = kFull;
  }
  decoded.clearOrOpaque =
      std::ranges::all_of(decoded.pixels, [](GpuColor pixel) { return pixel.a == 0 || pixel.a == kFull; });
  return decoded;
}

Texture::DecodedFile Texture::Decode(const Bytes& file, ImageFormat format, const ColorWork& work) {
  DecodedFile decoded = DecodePixels(file, format);
  if (work.index) {
    // The indices stand in for the pixels, at a quarter or half of their memory, until a read wants colours. Of a
    // picture of more colours than indices can name, those written over the pixels before that was known have spoilt
    // them, and the file is decoded once more: no page of the game has so many.
    if (!Index(decoded, work)) decoded = DecodePixels(file, format);
  } else if (work.count && !work.known) {
    if (std::optional<ColorPalette> colors = ColorPalette::Count(decoded.pixels)) {
      decoded.colors = std::make_shared<const ColorPalette>(std::move(*colors));
    }
  }
  return decoded;
}

// The indices are written over the pixels' own memory, as each pixel is read, and then copied into room of their own
// size: a decoding holds no more than its pixels but for that copy.
bool Texture::Index(DecodedFile& decoded, const ColorWork& work) {
  const std::span<uint8_t> pixelBytes(reinterpret_cast<uint8_t*>(decoded.pixels.data()),
                                      decoded.pixels.size() * sizeof(GpuColor));
  std::shared_ptr<const ColorPalette> colors = work.known;
  // As IndexesOnGpu decides: a picture of hard edges whose indices would take two bytes keeps its colours.
  const auto keepsColors = [&] { return work.fewerBitsAllowed && decoded.clearOrOpaque && colors->IndexBytes() > 1; };
  if (colors && keepsColors()) {
    decoded.colors = std::move(colors);
    return true;
  }
  if (colors) {
    try {
      colors->ToIndices(decoded.pixels, pixelBytes);
    } catch (const std::invalid_argument&) {
      throw FormatException(u"A picture now decodes to a colour that it did not hold");
    }
  } else {
    std::optional<ColorPalette> counted =
        ColorPalette::CountAndIndex(decoded.pixels, [&](size_t bytes) { return pixelBytes.first(bytes); });
    // Too many colours: the indices written so far have spoilt the pixels, which are decoded again.
    if (!counted) return false;
    colors = std::make_shared<const ColorPalette>(std::move(*counted));
    if (keepsColors()) {
      // The colours come back from the indices written over them, on this thread rather than at the draw.
      const size_t bytes = decoded.pixels.size() * static_cast<size_t>(colors->IndexBytes());
      const std::vector<uint8_t> indices(pixelBytes.begin(), pixelBytes.begin() + static_cast<ptrdiff_t>(bytes));
      colors->ToColors(indices, decoded.pixels);
      decoded.colors = std::move(colors);
      return true;
    }
  }
  const size_t bytes = decoded.pixels.size() * static_cast<size_t>(colors->IndexBytes());
  decoded.indices.resize(bytes);
  std::copy_n(pixelBytes.begin(), bytes, decoded.indices.begin());
  PixelStore().swap(decoded.pixels);
  decoded.colors = std::move(colors);
  return true;
}

Texture::DecodedFile Texture::DecodeAgain(const Bytes& file, ImageFormat format, int width, int height,
                                          const ColorWork& work) {
  DecodedFile decoded = Decode(file, format, work);
  if (decoded.width != width || decoded.height != height) {
    throw FormatException(
        Concat(u"A picture of ", width, u" x ", height, u" now decodes to ", decoded.width, u" x ", decoded.height));
  }
  return decoded;
}

void Texture::TakeDecoded(DecodedFile&& decoded) const {
  pixels_ = std::move(decoded.pixels);
  indices_ = std::move(decoded.indices);
  clearOrOpaque_ = decoded.clearOrOpaque;
  // The file stays as it was, so colours counted at an earlier decoding still hold.
  if (decoded.colors) colors_ = std::move(decoded.colors);
  dropped_ = false;
}

Texture::ColorWork Texture::ColorWorkFor(bool forGpu) const {
  return {.count = indicesAllowed_ && !colors_,
          .index = forGpu && WantsIndices(),
          .fewerBitsAllowed = fewerBitsAllowed_,
          .known = colors_};
}

void Texture::RestoreDecoded(bool forGpu) const {
  if (!dropped_) return;
  if (decoding_ && TakeDecodedAhead()) return;
  TakeDecoded(DecodeAgain(file_(), format_, width_, height_, ColorWorkFor(forGpu)));
  ++redecodes;
  ++redecodesInPlace;
}

void Texture::RestorePixels() const {
  RestoreDecoded(false);
  if (!pixels_.empty() || indices_.empty()) return;
  pixels_.resize(static_cast<size_t>(width_) * height_);
  colors_->ToColors(indices_, pixels_);
}

void Texture::BringBack() { RestoreDecoded(true); }

bool Texture::HasDecodedAhead() const { return decoding_ && decoding_->IsDone(); }

bool Texture::TakeDecodedAhead() const {
  std::optional<DecodedFile> decoded = std::exchange(decoding_, nullptr)->TakeDecoded();
  if (!decoded) {
    aheadFailed_ = true;
    return false;
  }
  TakeDecoded(std::move(*decoded));
  return true;
}

void Texture::ForgetAhead() {
  decoding_ = nullptr;
  staged_ = nullptr;
  stagedRows_ = 0;
  aheadFailed_ = false;
}

void Texture::KeepPixels() {
  RestorePixels();
  // What is written may bring colours that the indices cannot name.
  IndexStore().swap(indices_);
  file_ = nullptr;
  colors_ = nullptr;
  // What is written may be translucent, which a copy in fewer bits cannot hold, or of a new colour, which a copy of
  // indices cannot: the copy is made again whole.
  if (gpu_ && !FitsGpuCopy(*gpu_)) gpu_ = nullptr;
  // Without the file no more rows are sent ahead, so a copy half sent would only hold up the pages that come back
  // after it; the draw makes it whole.
  ForgetAhead();
}

void Texture::DropPixels() {
  const size_t bytes = static_cast<size_t>(width_) * height_ * sizeof(GpuColor);
  PixelStore().swap(pixels_);
  IndexStore().swap(indices_);
  dropped_ = true;
  CountDropped(bytes);
}

bool Texture::LetCopiesGo() {
  if (!file_) return false;
  ForgetAhead();
  gpu_ = nullptr;
  if (!dropped_) DropPixels();
  return true;
}

void Texture::LetPixelsGo() {
  if (file_ && !dropped_ && due_.IsEmpty() && IsOnGpu() && !IsComingBackAhead()) DropPixels();
}

Bytes Texture::EncodeToPNG() const {
  const auto* bytes = reinterpret_cast<const uint8_t*>(Pixels().data());
  const Bitmap bitmap{width_, height_, {bytes, bytes + Pixels().size_bytes()}};
  return Bytes::From(CallPlatform([&] { return ImageCodec::EncodePng(bitmap); }));
}

void Texture::SetFilter(ImageFilter filter) {
  filter_ = filter;
  ApplySampling();
}

void Texture::SetRepeat(bool repeat) {
  repeat_ = repeat;
  ApplySampling();
}

void Texture::ApplySampling() {
  // A copy of indices is sampled at the nearest texel alone; smoothed, the picture is drawn from its colours.
  if (staged_ && !FitsGpuCopy(*staged_)) ForgetAhead();
  if (gpu_ && !FitsGpuCopy(*gpu_)) gpu_ = nullptr;
  if (!gpu_) return;
  const bool smooth = filter_ == ImageFilter::Bilinear || filter_ == ImageFilter::Trilinear;
  gpu_->SetFilter(smooth ? GpuFilter::Linear : GpuFilter::Nearest);
  gpu_->SetWrap(repeat_ ? GpuWrap::Repeat : GpuWrap::Clamp);
}

const std::shared_ptr<GpuTexture>& Texture::Handle() {
  Gpu& gpu = Gpu::Current();
  used_ = true;
  if (!IsOnGpu() && staged_ && gpu.Owns(*staged_)) CompleteStaged();
  if (!gpu_ || !gpu.Owns(*gpu_)) {
    RestoreDecoded(true);
    gpu_ = CallPlatform([&] { return IsRenderTarget() ? gpu.CreateTarget(width_, height_) : MakeGpuCopy(true); });
    ApplySampling();
    // Nothing has been written since the file was decoded, so the pixels can be made again.
    if (file_) DropPixels();
  } else if (!due_.IsEmpty()) {
    gpu.UpdateTexture(*gpu_, due_, GetPixels(due_));
  }
  due_ = {};
  return gpu_;
}

GpuTexelFormat Texture::ColorFormat() const {
  const bool fewerBits = fewerBitsAllowed_ && file_ && clearOrOpaque_ && !IsRenderTarget();
  return fewerBits ? GpuTexelFormat::Rgb5A1 : GpuTexelFormat::Rgba8;
}

GpuTexelFormat Texture::GpuFormat() const { return IndexableOnGpu() ? GpuTexelFormat::Rgba8 : ColorFormat(); }

bool Texture::WantsIndices() const {
  const bool nearest = filter_ != ImageFilter::Bilinear && filter_ != ImageFilter::Trilinear;
  return indicesAllowed_ && file_ && nearest && !IsRenderTarget();
}

bool Texture::IndexableOnGpu() const { return WantsIndices() && colors_; }

bool Texture::IndexesOnGpu() const { return IndexableOnGpu() && colors_->IndexBytes() < GpuTexelBytes(ColorFormat()); }

bool Texture::FitsGpuCopy(const GpuTexture& copy) const {
  return copy.Format() == GpuFormat() && copy.IsIndexed() == IndexesOnGpu();
}

std::shared_ptr<GpuTexture> Texture::MakeGpuCopy(bool filled) const {
  Gpu& gpu = Gpu::Current();
  if (!IndexesOnGpu()) {
    if (filled) RestorePixels();
    return filled ? gpu.CreateTexture(width_, height_, pixels_, GpuFormat())
                  : gpu.CreateUnfilledTexture(width_, height_, GpuFormat());
  }
  std::shared_ptr<GpuTexture> copy = gpu.CreateIndexedTexture(width_, height_, colors_->Colors());
  if (filled) UploadRows(*copy, 0, height_);
  return copy;
}

bool Texture::IsOnGpu() const { return gpu_ && Gpu::Current().Owns(*gpu_); }

void Texture::DecodeAhead() {
  if (!dropped_ || decoding_ || aheadFailed_) return;
  // A helper counts the colours at little cost beside the decoding, so that the picture may go to the GPU as indices
  // into them; they are counted once, as the file stays as it was, and the indices written in the same pass.
  decoding_ = New<Decoding>(file_, format_, width_, height_,
                            ColorWork{.count = !colors_,
                                      .index = WantsIndices(),
                                      .fewerBitsAllowed = fewerBitsAllowed_,
                                      .known = colors_});
  decoding_->Start();
}

bool Texture::UploadAhead(int64_t& budget) {
  if (IsOnGpu()) return true;
  if (IsRenderTarget() || !file_ || budget <= 0) return false;
  if (decoding_ && !(decoding_->IsDone() && TakeDecodedAhead())) return false;
  if (dropped_) return false;
  Gpu& gpu = Gpu::Current();
  if (!staged_ || !gpu.Owns(*staged_)) {
    staged_ = CallPlatform([&] { return MakeGpuCopy(false); });
    stagedRows_ = 0;
    // A software renderer makes and clears the texture's memory here, the dearest step of the upload: it has the
    // frame's budget to itself, and the rows follow from the next frame on.
    budget = 0;
    return false;
  }
  const int rows = static_cast<int>(std::clamp<int64_t>(budget / width_, 1, height_ - stagedRows_));
  UploadRows(*staged_, stagedRows_, rows);
  stagedRows_ += rows;
  budget -= int64_t{rows} * width_;
  if (stagedRows_ == height_) CompleteStaged();
  return IsOnGpu();
}

int64_t Texture::RedecodeCount() { return redecodes; }

int64_t Texture::RedecodeInPlaceCount() { return redecodesInPlace; }

// A copy of indices takes the rows of the indices that the decoding wrote; pixels decoded before the indices were
// wanted are turned into them as they are sent.
void Texture::UploadRows(GpuTexture& texture, int firstRow, int rows) const {
  const GpuRect area{0, firstRow, width_, rows};
  const size_t first = static_cast<size_t>(firstRow) * width_;
  const size_t count = static_cast<size_t>(rows) * width_;
  if (!texture.IsIndexed()) {
    RestorePixels();
    const std::span<const GpuColor> band = std::span(pixels_).subspan(first, count);
    CallPlatform([&] { Gpu::Current().UpdateTexture(texture, area, band); });
    return;
  }
  RestoreDecoded(true);
  const auto bytes = static_cast<size_t>(colors_->IndexBytes());
  if (!indices_.empty()) {
    const std::span<const uint8_t> band = std::span(indices_).subspan(first * bytes, count * bytes);
    CallPlatform([&] { Gpu::Current().UpdateIndices(texture, area, band); });
    return;
  }
  std::vector<uint8_t> indices(count * bytes);
  colors_->ToIndices(std::span(pixels_).subspan(first, count), indices);
  CallPlatform([&] { Gpu::Current().UpdateIndices(texture, area, indices); });
}

void Texture::CompleteStaged() {
  UploadRows(*staged_, stagedRows_, height_ - stagedRows_);
  gpu_ = std::exchange(staged_, nullptr);
  stagedRows_ = 0;
  ApplySampling();
  if (file_) DropPixels();
}

void Texture::Apply() { due_ = due_.Union(std::exchange(written_, {})); }

std::span<const GpuColor> Texture::Pixels() const {
  RequirePicture();
  RestorePixels();
  return pixels_;
}

GpuColor Texture::GetPixel(int x, int y) const {
  RequirePicture();
  RestoreDecoded(false);
  const size_t at = static_cast<size_t>(Address(y, height_, repeat_)) * width_ + Address(x, width_, repeat_);
  if (!pixels_.empty()) return pixels_[at];
  GpuColor pixel;
  const auto bytes = static_cast<size_t>(colors_->IndexBytes());
  colors_->ToColors(std::span(indices_).subspan(at * bytes, bytes), std::span(&pixel, 1));
  return pixel;
}

void Texture::SetPixel(int x, int y, GpuColor color) { Fill({x, y, 1, 1}, color); }

Color Texture::GetPixelBilinear(float u, float v) const {
  const float x = u * width_;
  const float y = v * height_;
  const int left = ToInt(std::floor(x));
  const int bottom = ToInt(std::floor(y));
  const auto row = [&](int at) {
    return Lerp(ToColor(GetPixel(left, at)), ToColor(GetPixel(left + 1, at)), x - std::floor(x));
  };
  return Lerp(row(bottom), row(bottom + 1), y - std::floor(y));
}

std::vector<GpuColor> Texture::GetPixels(const GpuRect& area) const {
  RequireInside(area);
  RestoreDecoded(false);
  std::vector<GpuColor> block(static_cast<size_t>(area.width) * area.height);
  for (int y = 0; y < area.height; ++y) {
    const size_t from = static_cast<size_t>(area.y + y) * width_ + area.x;
    const std::span<GpuColor> row = std::span(block).subspan(static_cast<size_t>(y) * area.width, area.width);
    if (!pixels_.empty()) {
      std::copy_n(pixels_.begin() + static_cast<ptrdiff_t>(from), area.width, row.begin());
    } else {
      // A part of a picture held as indices is read from them, leaving the rest as it is.
      const auto bytes = static_cast<size_t>(colors_->IndexBytes());
      colors_->ToColors(std::span(indices_).subspan(from * bytes, row.size() * bytes), row);
    }
  }
  return block;
}

void Texture::SetPixels(const GpuRect& area, std::span<const GpuColor> pixels) {
  RequireInside(area);
  CheckRange(0, area.width * area.height, static_cast<int>(pixels.size()));
  KeepPixels();
  for (int y = 0; y < area.height; ++y) {
    std::ranges::transform(pixels.subspan(y * area.width, area.width), pixels_.begin() + (area.y + y) * width_ + area.x,
                           [this](GpuColor pixel) { return Stored(pixel); });
  }
  written_ = written_.Union(area);
}

void Texture::Fill(const GpuRect& area, GpuColor color) {
  RequirePicture();
  const auto cut = [](int64_t edge, int size) { return static_cast<int>(std::clamp<int64_t>(edge, 0, size)); };
  const int left = cut(area.x, width_);
  const int bottom = cut(area.y, height_);
  const GpuRect inside{left, bottom, cut(int64_t{area.x} + area.width, width_) - left,
                       cut(int64_t{area.y} + area.height, height_) - bottom};
  if (inside.IsEmpty()) return;
  KeepPixels();
  for (int y = bottom; y < bottom + inside.height; ++y) {
    std::fill_n(pixels_.begin() + y * width_ + left, inside.width, Stored(color));
  }
  written_ = written_.Union(inside);
}

Color Texture::ToColor(GpuColor pixel) {
  constexpr float kScale = kFull;
  return {pixel.r / kScale, pixel.g / kScale, pixel.b / kScale, pixel.a / kScale};
}

GpuColor Texture::ToPixel(const Color& color) {
  const auto channel = [](float value) {
    return static_cast<uint8_t>(std::clamp<int>(ToInt(value * kFull + 0.5f), 0, kFull));
  };
  return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

Color Texture::Lerp(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

GpuColor Texture::Stored(GpuColor color) const {
  if (!Image::IsAlphaFormat(format_)) color.a = kFull;
  return color;
}

void Texture::RequirePicture() const {
  if (IsRenderTarget()) throw InvalidOperationException(u"Texture2D 以外を引数に呼び出されました");
}

void Texture::RequireInside(const GpuRect& area) const {
  RequirePicture();
  CheckRange(area.x, area.width, width_);
  CheckRange(area.y, area.height, height_);
}

}  // namespace velmo
