// Recognising, measuring and recolouring encoded pictures.

#include <algorithm>
#include <bit>

#include "framework/base/ByteArrayInputStream.h"
#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/graphics/Image.h"

namespace velmo {
namespace {

// Recognise tells these apart by their leading bytes alone; Unknown also stands for null data.
enum class FileFormat { Unknown, Gif, Png, Jpeg };

constexpr uint8_t kGifSignature[] = {'G', 'I', 'F'};
constexpr uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr uint8_t kJpegSignature[] = {0xFF, 0xD8};

// The 8 signature bytes are followed by the first chunk's 4-byte length and 4-byte type, so its
// width begins at 8 + 4 + 4 = 16 and its height 4 bytes later.
constexpr int kPngSizeOffset = 16;
constexpr int kJpegBaselineFrame = 0xFFC0;

constexpr int kGifSizeOffset = 6;
constexpr int kGifFlagsOffset = 10;
constexpr int kGifHeaderSize = 13;
constexpr int kGifExtension = 0x21;
constexpr int kGifDescriptor = 0x2C;
constexpr int kGifDescriptorSize = 10;
constexpr int kBytesPerColor = 3;

// The length is tested before the comparison, because first() may not ask for more bytes than the
// span has.
FileFormat Recognise(const Bytes& data) {
  const auto startsWith = [&](std::span<const uint8_t> signature) {
    return data && data.size() >= signature.size() &&
           std::ranges::equal(signature, data.Span().first(signature.size()));
  };
  if (startsWith(kGifSignature)) return FileFormat::Gif;
  if (startsWith(kPngSignature)) return FileFormat::Png;
  return startsWith(kJpegSignature) ? FileFormat::Jpeg : FileFormat::Unknown;
}

int LittleEndian16(const Bytes& data, int at) { return data[at] | data[at + 1] << 8; }
int BigEndian16(const Bytes& data, int at) { return data[at] << 8 | data[at + 1]; }
int BigEndian32(const Bytes& data, int at) { return BigEndian16(data, at) << 16 | BigEndian16(data, at + 2); }

// Walks the segments from just behind the two signature bytes. A segment's length counts itself
// but not its two marker bytes, hence the + 2: a segment at 2 with length 16 puts the next one at
// 20. The loop bound keeps the read up to at + 8 inside the data. The header holds the height
// before the width, so the two are swapped for the result; without a baseline frame it is 0 x 0.
std::array<int, 2> JpegSize(const Bytes& data) {
  constexpr int kFrameHeaderSize = 9;
  for (int at = 2; at + kFrameHeaderSize <= data.Length(); at += BigEndian16(data, at + 2) + 2) {
    if (BigEndian16(data, at) == kJpegBaselineFrame) return {BigEndian16(data, at + 7), BigEndian16(data, at + 5)};
  }
  return {};
}

// The colour table that a GIF flags byte announces at `offset`.
std::optional<std::array<int, 2>> GifColorTable(uint8_t flags, int offset) {
  if (!(flags & 0x80)) return std::nullopt;
  // The low three bits give the size: 0 means 2 entries, 7 means 2 << 7 = 256.
  return std::array{offset, 2 << (flags & 7)};
}

}  // namespace

String Image::GetFileFormat(const Bytes& data) {
  switch (Recognise(data)) {
    case FileFormat::Gif:
      return u"gif";
    case FileFormat::Png:
      return u"png";
    case FileFormat::Jpeg:
      return u"jpg";
    default:
      return nullptr;
  }
}

// Width, then height, taken from the header without decoding; unrecognised data gives 0 x 0.
std::array<int, 2> Image::GetAreaSize(const Bytes& data) {
  switch (Recognise(data)) {
    case FileFormat::Gif:
      return {LittleEndian16(data, kGifSizeOffset), LittleEndian16(data, kGifSizeOffset + 2)};
    case FileFormat::Png:
      return {BigEndian32(data, kPngSizeOffset), BigEndian32(data, kPngSizeOffset + 4)};
    case FileFormat::Jpeg:
      return JpegSize(data);
    default:
      return {};
  }
}

// A GIF pixel is either clear or opaque and a JPEG has no alpha, so the format settles both. A PNG
// may hold any alpha and stays unknown until its pixels are scanned.
int Image::GetAlphaType(const Bytes& data) {
  switch (Recognise(data)) {
    case FileFormat::Gif:
      return ALPHATYPE_ALPHATEST;
    case FileFormat::Jpeg:
      return ALPHATYPE_OPAQUE;
    default:
      return kAlphaTypeUnknown;
  }
}

Ref<Texture> Image::DecodeByteArray(const Bytes& data, Format format, Filter filter) {
  Ref<Texture> texture = New<Texture>(1, 1, format == Format::Default ? DEFAULT_FORMAT : format,
                                      filter == Filter::Default ? DEFAULT_FILTER : filter);
  texture->LoadImage(data);
  return texture;
}

// Drops everything from the first comma and swaps the last extension: "a.b.png,3" becomes
// "a.b.opt".
String Image::GetOptionFile(const String& file) {
  if (file.IsNull()) return nullptr;
  const String name = file.Split(u',')[0];
  const int dot = name.LastIndexOf(u'.');
  return Concat(dot < 0 ? name : name.Substring(0, dot), u".opt");
}

// Gives the table's byte offset and its number of entries. The global table wins; the first
// picture's own table is looked for only without one.
std::optional<std::array<int, 2>> Image::GetPaletteInfo(const Bytes& data) {
  const FileFormat format = Recognise(data);
  if (format == FileFormat::Png && Config::DEBUG) Log::Info(u"getPaletteInfo:PNGは対応していません");
  if (format != FileFormat::Gif) return std::nullopt;
  if (const auto global = GifColorTable(data[kGifFlagsOffset], kGifHeaderSize)) return global;

  int at = kGifHeaderSize;
  while (at + 2 < data.Length() && data[at] == kGifExtension) {
    // Passes the introducer, the label, the size byte and the block itself, then the closing zero:
    // with a 4-byte block, 3 + 4 + 1 = 8 bytes.
    at += 3 + data[at + 2];
    if (at < data.Length() && data[at] == 0) ++at;
  }
  if (at + kGifDescriptorSize > data.Length() || data[at] != kGifDescriptor) return std::nullopt;
  return GifColorTable(data[at + kGifDescriptorSize - 1], at + kGifDescriptorSize);
}

// Offsets and `colors` count colours, not bytes. The copy stops at the shortest of the request,
// the rest of the palette and the rest of the table: 256 colours asked from a 96-byte palette at
// offset 16 leave 32 - 16 = 16, or 48 bytes.
Bytes Image::OverwritePaletteData(Bytes image, const Bytes& palette, int imageOffset, int paletteOffset, int colors) {
  if (!image || !palette) return image;
  const auto table = GetPaletteInfo(image);
  if (!table) return image;
  const auto [offset, entries] = *table;
  const int size =
      kBytesPerColor * std::min({colors, palette.Length() / kBytesPerColor - paletteOffset, entries - imageOffset});
  std::ranges::copy(palette.Span(kBytesPerColor * paletteOffset, size),
                    image.Span(offset + kBytesPerColor * imageOffset, size).begin());
  return image;
}

// 5 becomes 8 and 64 stays 64. Values up to 1 return early, as bit_ceil would turn 0 into 1 and a
// negative value would become huge as unsigned.
int Image::GetPowerOf2Value(int value) {
  return value <= 1 ? value : static_cast<int>(std::bit_ceil(static_cast<unsigned>(value)));
}

// Anything but the two 16-bit formats, Default and RGB24 included, becomes ARGB32.
Image::Format Image::GetRenderTextureFormat(Format format) {
  return format == Format::ARGB4444 || format == Format::RGB565 ? format : Format::ARGB32;
}

// Null data leaves the present table and pictures in place.
void Image::LoadOptimize(const Bytes& data, Array<Ref<Image>> images) {
  if (!data) return;
  ByteArrayInputStream stream(data);
  LoadOptimize(stream, std::move(images));
}

void Image::LoadOptimize(InputStream& stream, Array<Ref<Image>> images) {
  optimize_ = OptimizeTable(stream);
  images_ = std::move(images);
}

std::optional<OptimizeTable::Piece> Image::GetOptimize(int bx, int by, int pass) const {
  return optimize_.GetPiece(bx, by, pass);
}

}  // namespace velmo
