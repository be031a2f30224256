#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/Ref.h"
#include "framework/graphics/Color.h"
#include "framework/graphics/ColorPalette.h"
#include "framework/graphics/ImageFormat.h"
#include "platform/GpuTypes.h"

namespace velmo {

// The pixels behind an Image: either a picture, kept in memory and sent to the GPU when it is first drawn, or a render
// target, which lives on the GPU alone. Rows run bottom-up. It belongs to the main thread.
//
// A picture decoded from a file, and not written since, lets its pixels go once the GPU holds them, and decodes them
// again from the same file when they are read, written or wanted by another GPU. The file must not change afterwards.
// Pixels that have been let go can also be brought back ahead of their draw: decoded on a helper thread, and handed
// to the GPU a few rows at a time.
class Texture : public Object {
 public:
  enum class Kind { Picture, RenderTarget };

  // Transparent black, or opaque black in a format without alpha.
  Texture(int width, int height, ImageFormat format, ImageFilter filter, Kind kind = Kind::Picture);

  int Width() const { return width_; }
  int Height() const { return height_; }
  ImageFormat Format() const { return format_; }
  bool IsRenderTarget() const { return kind_ == Kind::RenderTarget; }
  // Every render target has depth and stencil.
  bool HasStencil() const { return IsRenderTarget(); }

  ImageFilter Filter() const { return filter_; }
  void SetFilter(ImageFilter filter);
  void SetRepeat(bool repeat);

  // What to draw with or into. Makes the GPU's copy, or brings it up to date with what has been applied.
  const std::shared_ptr<GpuTexture>& Handle();
  // Lets the GPU keep the copy of a picture decoded from a file, and not written since, at half the memory
  // (GpuTexelFormat::Rgb5A1) when every pixel of the file is fully clear or fully opaque, and it does not go as
  // indices. Its colours are then drawn up to 4 levels of 255 from the file's: for a picture of few colours, far
  // apart, as the atlas pages of the map are. A copy made before this keeps its format.
  void AllowFewerBitsOnGpu() { fewerBitsAllowed_ = true; }
  // Lets the GPU keep the copy of a picture decoded from a file, and not written since, as indices into the file's
  // own colours (Gpu::CreateIndexedTexture) wherever they take fewer bytes a texel than its colours would: a byte
  // for up to 256 colours, two for up to 65,536 with translucent pixels. Drawn at the nearest texel, it draws the
  // file's colours as they are, also where fewer bits would have rounded them. A picture of hard edges and more than
  // 256 colours keeps its colours whole at eight bits a channel: two bytes an index save nothing on fewer bits, and
  // an index costs a second texture read for every pixel drawn. A picture drawn smoothed, or of more colours, keeps
  // its colours. The colours are counted as the file is decoded, on a helper thread ahead of the draw, or once this
  // is allowed, also where it is decoded in place; a decoding for the GPU, ahead or at a draw, writes the indices in
  // the same pass, and the picture then holds them in place of its colours until the GPU has them, making its colours
  // from them only for a read.
  void AllowIndicesOnGpu() { indicesAllowed_ = true; }
  // The format of the GPU's next copy; Rgba8 for one of indices, whose palette holds the colours whole, and for one
  // whose colours were counted for indices but kept.
  GpuTexelFormat GpuFormat() const;
  // Whether the GPU's next copy is of indices.
  bool IndexesOnGpu() const;

  // --- Pixels of a picture. These throw for a render target. Writes show once they are applied.

  void RequirePicture() const;
  // A read outside the texture is clamped or wrapped; a write there is dropped.
  GpuColor GetPixel(int x, int y) const;
  void SetPixel(int x, int y, GpuColor color);
  // u and v run from 0 to 1; at x / width the sample is pixel x alone.
  Color GetPixelBilinear(float u, float v) const;
  // The area must lie inside the texture.
  std::vector<GpuColor> GetPixels(const GpuRect& area) const;
  void SetPixels(const GpuRect& area, std::span<const GpuColor> pixels);
  // Cut to the texture.
  void Fill(const GpuRect& area, GpuColor color);
  std::span<const GpuColor> Pixels() const;
  GpuRect Bounds() const { return {0, 0, width_, height_}; }
  void Apply();

  // Throws for a size that no texture can have.
  static void RequireSize(int width, int height);
  // Starts again blank at another size.
  void Resize(int width, int height);
  // Takes the size and pixels of a picture file; throws FormatException when it is damaged.
  void LoadImage(const Bytes& file);
  // Takes the size of a picture file whose pixels are decoded only when they are first read, written or drawn, or
  // brought back ahead of a draw (DecodeAhead), from the file that `read` gives on whichever thread decodes them: a
  // picture that may not be drawn for a long while. A file that decodes to another size is damaged.
  void LoadImageLater(int width, int height, std::function<Bytes()> read);
  // Keeps no copy of the file that the unwritten pixels were decoded from, but reads it again with `read` whenever
  // they are decoded again, on whichever thread decodes them: for a file that lies on the disc. Nothing for a picture
  // written since.
  void ReadFileAgainWith(std::function<Bytes()> read);
  // False while the pixels are only on the GPU, or nowhere but in the file. Indices held in their place count.
  bool HoldsPixels() const { return !dropped_; }
  // Whether they are held as indices into the file's colours, to go to the GPU so.
  bool HoldsIndices() const { return !dropped_ && !indices_.empty(); }
  // Whether the GPU's copy has been asked for since the last call.
  bool TakeUse() { return std::exchange(used_, false); }
  // Lets the GPU's copy and the pixels go while they can be decoded again from the file; both come back when the
  // picture is next drawn or read. False, with nothing let go, for a picture written since and for a render target.
  bool LetCopiesGo();
  // Lets the pixels go again while the GPU holds its copy whole and they can be decoded again from the file: after a
  // read that brought them back only to look at them. Nothing otherwise.
  void LetPixelsGo();
  Bytes EncodeToPNG() const;

  // --- Bringing let-go copies back ahead of a draw

  // Whether the GPU's copy is whole.
  bool IsOnGpu() const;
  // Starts decoding let-go pixels again on a helper thread, unless that has begun. A read, a write or a draw before it
  // is done waits for it, rather than decoding them a second time.
  void DecodeAhead();
  bool IsDecodingAhead() const { return decoding_ != nullptr; }
  // Whether a decoding ahead has ended, so that a read or a draw takes what it made without waiting.
  bool HasDecodedAhead() const;
  // Brings let-go pixels back now, as a draw would: from a decoding ahead, which it waits for, or decoded here, which
  // throws what a damaged file gives. They come in the form in which the GPU's copy takes them.
  void BringBack();
  // From the start of a decoding ahead until its rows have all been sent (UploadAhead) or a draw has taken them.
  bool IsComingBackAhead() const { return decoding_ != nullptr || staged_ != nullptr; }
  // Hands pixels that are ready to the GPU, whole rows of no more than `budget` pixels a call (at least one row), and
  // takes what it sent from `budget`. The call that makes the GPU's texture sends nothing and spends the whole of
  // `budget`. A draw before the last rows sends the rest at once. Nothing is sent while a decoding ahead runs, or for
  // pixels that cannot be decoded again. True once the GPU holds the whole picture.
  bool UploadAhead(int64_t& budget);
  // How many times pixels that were let go have been decoded again, ahead or at a draw.
  static int64_t RedecodeCount();
  // How many of those were decoded by the read or draw that wanted them, on its own thread, which stood still for it.
  static int64_t RedecodeInPlaceCount();

  static Color ToColor(GpuColor pixel);
  static GpuColor ToPixel(const Color& color);
  // Not clamped.
  static Color Lerp(const Color& a, const Color& b, float t);

 private:
  void RequireInside(const GpuRect& area) const;
  GpuColor Stored(GpuColor color) const;
  void ApplySampling();
  // Pixels of a large picture have a mapping of their own, so that letting them go gives their memory back at once,
  // also when a helper thread that has since ended decoded them into its own heap.
  static constexpr size_t kPixelsMappedApartFrom = size_t{1} << 20;
  static void* AllocatePixels(size_t bytes);
  static void FreePixels(void* pixels, size_t bytes) noexcept;
  // Hands out pixels without clearing them, for memory that a decoder is about to write whole.
  template <class T>
  struct UnclearedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
      using other = UnclearedAllocator<U>;
    };
    UnclearedAllocator() = default;
    template <class U>
    UnclearedAllocator(const UnclearedAllocator<U>&) noexcept {}
    T* allocate(size_t count) { return static_cast<T*>(AllocatePixels(count * sizeof(T))); }
    void deallocate(T* pixels, size_t count) noexcept { FreePixels(pixels, count * sizeof(T)); }
    template <class U>
    void construct(U*) noexcept {}
    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
      std::construct_at(at, std::forward<Args>(args)...);
    }
  };
  using PixelStore = std::vector<GpuColor, UnclearedAllocator<GpuColor>>;
  using IndexStore = std::vector<uint8_t, UnclearedAllocator<uint8_t>>;

  // What a decoding makes of the file's colours besides its pixels.
  struct ColorWork {
    bool count = false;  // count them, if they are not known
    bool index = false;  // and write each pixel's index into them in place of its colour, where they are few enough
    // A picture of hard edges whose indices take two bytes then keeps its colours, which fewer bits would hold in as
    // many (IndexesOnGpu).
    bool fewerBitsAllowed = false;
    std::shared_ptr<const ColorPalette> known;  // counted at an earlier decoding of the file, which stays as it was
  };
  struct DecodedFile {
    int width = 0;
    int height = 0;
    PixelStore pixels;           // empty where the indices stand in for them
    IndexStore indices;          // into `colors`, ColorPalette::IndexBytes() a pixel, when asked for
    bool clearOrOpaque = false;  // every pixel's alpha is 0 or 255
    std::shared_ptr<const ColorPalette> colors;  // when counted, and few enough
  };
  // The file's pixels alone, in the given format; on any thread.
  static DecodedFile DecodePixels(const Bytes& file, ImageFormat format);
  // The file's pixels, in the given format, with their colours as `work` asks; on any thread.
  static DecodedFile Decode(const Bytes& file, ImageFormat format, const ColorWork& work);
  // The pixels of a file decoded before, or taken for later, which must keep its size; on any thread.
  static DecodedFile DecodeAgain(const Bytes& file, ImageFormat format, int width, int height, const ColorWork& work);
  // The pixels' indices into the colours, counted now or known, in place of the pixels; false for too many colours,
  // which leaves the pixels spoilt.
  static bool Index(DecodedFile& decoded, const ColorWork& work);
  // The format of a copy of colours, not indices.
  GpuTexelFormat ColorFormat() const;
  // Whether the GPU's next copy would be of indices once the colours are counted.
  bool WantsIndices() const;
  // What a decoding of the file makes of its colours, for a read or for the GPU.
  ColorWork ColorWorkFor(bool forGpu) const;
  // Whether its colours were counted for indices and it may be drawn from them: one of indices, or of colours whole.
  bool IndexableOnGpu() const;
  // Whether the GPU's copy is in the form that the next one would take.
  bool FitsGpuCopy(const GpuTexture& copy) const;
  // A GPU copy of the pixels, or one to be filled a few rows at a time.
  std::shared_ptr<GpuTexture> MakeGpuCopy(bool filled) const;
  // The pixels of a decoded file become these.
  void TakeDecoded(DecodedFile&& decoded) const;
  // Brings dropped pixels back, as indices where they go to the GPU so and `forGpu`.
  void RestoreDecoded(bool forGpu) const;
  // Brings dropped pixels back, for a read, making the colours from the indices where those stand in for them.
  void RestorePixels() const;
  // Before a write: the pixels are back and stay.
  void KeepPixels();
  // For pixels that can be decoded again from the file.
  void DropPixels();
  // The decoding ahead, once it has ended; false, with the pixels still let go, when it failed.
  bool TakeDecodedAhead() const;
  void ForgetAhead();
  void UploadRows(GpuTexture& texture, int firstRow, int rows) const;
  // The GPU's copy that UploadAhead has filled in part becomes the one to draw with.
  void CompleteStaged();

  class Decoding;

  int width_ = 0;
  int height_ = 0;
  ImageFormat format_;
  ImageFilter filter_;
  Kind kind_;
  bool repeat_ = false;
  mutable PixelStore pixels_;
  mutable IndexStore indices_;  // into colors_, until the GPU's copy of indices is whole
  std::function<Bytes()> file_;   // reads what the unwritten pixels were decoded from
  mutable bool dropped_ = false;  // the pixels are only on the GPU, or only in the file
  bool used_ = false;             // the GPU's copy was asked for
  bool fewerBitsAllowed_ = false;
  bool indicesAllowed_ = false;
  mutable bool clearOrOpaque_ = false;                  // of the file's pixels, once decoded
  mutable std::shared_ptr<const ColorPalette> colors_;  // of the file's pixels, once counted
  std::shared_ptr<GpuTexture> gpu_;
  mutable Ref<Decoding> decoding_;      // the pixels, decoded again on a helper
  std::shared_ptr<GpuTexture> staged_;  // the GPU's next copy, filled from the bottom row up
  int stagedRows_ = 0;
  mutable bool aheadFailed_ = false;  // the next decoding is left to the draw, which reports its failure
  GpuRect written_;                   // changed since the last Apply
  GpuRect due_;                       // applied, but not on the GPU yet
};

}  // namespace velmo
