#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace velmo {

// Pixels in memory: red, green, blue and straight alpha, one byte each, the bottom row first as the GPU wants them.
struct Bitmap {
  static constexpr int kBytesPerPixel = 4;

  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

// Turns picture files into pixels and back. Usable from any thread; failures are std::runtime_error.
class ImageCodec {
 public:
  // A header that announces a longer side is taken for damage, before anything is allocated.
  static constexpr int kMaxSide = 8192;

  // Given the size of the picture, room for its pixels, laid out as in a Bitmap, which the decoder writes whole.
  using Destination = std::function<std::span<uint8_t>(int width, int height)>;

  // Reads PNG, GIF (its first frame) and JPEG.
  static Bitmap Decode(std::span<const uint8_t> file);
  // The same, straight into memory of the caller's, which is asked for once the size is known and is not cleared.
  static void DecodeInto(std::span<const uint8_t> file, const Destination& destination);
  static std::vector<uint8_t> EncodePng(const Bitmap& bitmap);
};

}  // namespace velmo
