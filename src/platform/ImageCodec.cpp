/*
 * Converts between picture files and RGBA pixels whose rows run bottom-up. Decoding looks at the
 * file's signature, then goes through libpng or SDL_image; either way the size is checked and the
 * memory requested in Allocate before pixels are written there. Encoding takes a Bitmap back to
 * PNG with the same negative stride.
 */
#include "platform/ImageCodec.h"

#include <SDL2/SDL_image.h>
#include <png.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

namespace velmo {
namespace {

constexpr size_t kPngSignatureSize = 8;

[[noreturn]] void Fail(const char* reason) { throw std::runtime_error(std::string("Unreadable picture: ") + reason); }

// The size is checked before the destination is called, and in 64 bits, so that no large header
// value wraps. The largest picture takes 8192 x 8192 x 4 = 268435456 bytes. A destination can
// refuse by returning a span of another size, such as an empty one.
std::span<uint8_t> Allocate(const ImageCodec::Destination& destination, int64_t width, int64_t height) {
  if (width < 1 || height < 1 || width > ImageCodec::kMaxSide || height > ImageCodec::kMaxSide) Fail("bad size");
  const std::span<uint8_t> pixels = destination(static_cast<int>(width), static_cast<int>(height));
  if (pixels.size() != static_cast<size_t>(width * height * Bitmap::kBytesPerPixel)) Fail("no room for the pixels");
  return pixels;
}

// libpng wants the structure zeroed and its version set. The destructor frees what a begun read
// holds when an exception ends it early.
struct PngImage : png_image {
  PngImage() : png_image() { version = PNG_IMAGE_VERSION; }
  ~PngImage() { png_image_free(this); }
};

// A negative stride tells the PNG library that the rows run bottom-up.
int BottomUpStride(int width) { return -width * Bitmap::kBytesPerPixel; }

void DecodePng(std::span<const uint8_t> file, const ImageCodec::Destination& destination) {
  PngImage png;
  if (!png_image_begin_read_from_memory(&png, file.data(), file.size())) Fail(png.message);
  // Set after the header is read, which fills in the file's own format; libpng then converts to
  // RGBA.
  png.format = PNG_FORMAT_RGBA;
  const std::span<uint8_t> pixels = Allocate(destination, png.width, png.height);
  // For a width of 3 the stride is -12. The pointer passed is still the start of the buffer, and
  // libpng itself begins at the last row.
  const int stride = BottomUpStride(static_cast<int>(png.width));
  if (!png_image_finish_read(&png, nullptr, pixels.data(), stride, nullptr)) Fail(png.message);
}

void DecodeGifOrJpeg(std::span<const uint8_t> file, const ImageCodec::Destination& destination) {
  using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
  // The loaders set themselves up on first use, without a lock of their own.
  static std::mutex mutex;
  // Taken before the stream and the surfaces are made, so they are released while it is still
  // held.
  const std::lock_guard lock(mutex);

  // The stream reads the file's bytes in place, without a copy. The loaders below leave it open,
  // so closing it is left to the pointer.
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
      SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
  if (!stream) Fail("no data");
  const bool gif = IMG_isGIF(stream.get());
  if (!gif && !IMG_isJPG(stream.get())) Fail("unknown format");
  const Surface loaded(gif ? IMG_LoadGIF_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()), SDL_FreeSurface);
  if (!loaded) Fail(SDL_GetError());

  // RGBA32 means the byte order red, green, blue, alpha on any processor.
  const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) Fail(SDL_GetError());
  const std::span<uint8_t> pixels = Allocate(destination, rgba->w, rgba->h);
  const size_t rowSize = static_cast<size_t>(rgba->w) * Bitmap::kBytesPerPixel;
  for (int y = 0; y < rgba->h; ++y) {
    // Of three rows, row 0 goes to place 2. Source rows are pitch bytes apart, which may be more
    // than rowSize, so they are copied one by one.
    std::memcpy(&pixels[(rgba->h - 1 - y) * rowSize],
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch, rowSize);
  }
}

}  // namespace

void ImageCodec::DecodeInto(std::span<const uint8_t> file, const Destination& destination) {
  // The length comes first, as the comparison reads eight bytes. Shorter files go to the other
  // decoder, which rejects what it does not know.
  const bool png = file.size() >= kPngSignatureSize && png_sig_cmp(file.data(), 0, kPngSignatureSize) == 0;
  png ? DecodePng(file, destination) : DecodeGifOrJpeg(file, destination);
}

Bitmap ImageCodec::Decode(std::span<const uint8_t> file) {
  Bitmap bitmap;
  DecodeInto(file, [&](int width, int height) {
    bitmap = {width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * Bitmap::kBytesPerPixel)};
    return std::span<uint8_t>(bitmap.rgba);
  });
  return bitmap;
}

std::vector<uint8_t> ImageCodec::EncodePng(const Bitmap& bitmap) {
  // libpng gets only a pointer and trusts the dimensions, so the buffer must match them exactly.
  if (bitmap.width < 1 || bitmap.height < 1 ||
      bitmap.rgba.size() != static_cast<size_t>(bitmap.width) * bitmap.height * Bitmap::kBytesPerPixel) {
    throw std::runtime_error("Cannot encode a picture without pixels");
  }
  PngImage png;
  png.width = bitmap.width;
  png.height = bitmap.height;
  png.format = PNG_FORMAT_RGBA;
  // An upper bound, so one write is enough. The call replaces it with the bytes really written, to
  // which the file is then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::vector<uint8_t> file(size);
  if (!png_image_write_to_memory(&png, file.data(), &size, 0, bitmap.rgba.data(), BottomUpStride(bitmap.width),
                                 nullptr)) {
    throw std::runtime_error(std::string("Cannot encode the picture: ") + png.message);
  }
  file.resize(size);
  return file;
}

}  // namespace velmo
