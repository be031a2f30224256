#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "framework/base/Array.h"
#include "framework/base/List.h"
#include "framework/base/Ref.h"
#include "framework/base/String.h"
#include "framework/graphics/AtlasRegion.h"
#include "framework/graphics/Color.h"
#include "framework/graphics/ImageFormat.h"
#include "framework/graphics/OptimizeTable.h"
#include "framework/graphics/Texture.h"

namespace velmo {

class Balloon;
class Font;
class Graphics;
class InputStream;
class Offscreen;
class ResourceManager;
class SurfaceBase;
class TouchComponent;

// A picture: a texture, plus whatever is needed to make that texture again. A lazy picture is decoded when it is first
// drawn and may be unloaded when it has not been drawn for a while. One that lies in an atlas has no texture of its
// own.
//
// Coordinates run from the top left. Texture work is handed to the main thread and waited for, except for the
// single-pixel calls and Clear, which belong to the main thread.
class Image : public Object {
 public:
  using Format = ImageFormat;
  using Filter = ImageFilter;
  // How a picture fared when it was put into an atlas.
  enum class Result { Success, Failure, Over };
  using CreateAsyncMethod = std::function<Ref<Image>()>;

  static constexpr Format DEFAULT_FORMAT = Format::ARGB32;
  static constexpr Filter DEFAULT_FILTER = Filter::Point;

  static constexpr int kAlphaTypeUnknown = -1;
  static constexpr int ALPHATYPE_OPAQUE = 0;
  static constexpr int ALPHATYPE_ALPHATEST = 1;    // every pixel is clear or opaque
  static constexpr int ALPHATYPE_TRANSPARENT = 2;  // no pixel is opaque
  static constexpr int ALPHATYPE_OPATRANS = 3;     // opaque and translucent pixels

  static constexpr int kNoAtlas = -1;

  // Entries of an OptimizeTable::Piece and of an OptimizeTable::SheetKey.
  enum { OPT_REF, OPT_X, OPT_Y, OPT_SRCX, OPT_SRCY, OPT_SRCW, OPT_SRCH, OPT_END };
  enum { OPTSEB_U, OPTSEB_V, OPTSEB_W, OPTSEB_H, OPTSEB_END };

  // What was drawn into an offscreen picture but is replayed on the screen whenever the picture is drawn.
  struct TextRenderTask {
    String Text;
    float X = 0;
    float Y = 0;
    int Anchor = 0;
    int Color = 0;
    Ref<velmo::Font> Font;
  };
  struct BalloonRenderTask {
    // Keeps a copy of the balloon.
    BalloonRenderTask(const velmo::Balloon& balloon, float x, float y, velmo::Offscreen* offscreen);

    Ref<velmo::Balloon> Balloon;
    float X;
    float Y;
    WeakRef<velmo::Offscreen> Offscreen;
  };
  struct TouchTask {
    // Converts the component's rectangle to device pixels.
    TouchTask(SurfaceBase& surface, TouchComponent& component);

    WeakRef<SurfaceBase> Surface;
    Ref<TouchComponent> Component;
  };

  // --- Making and ending

  Image();
  explicit Image(Ref<Texture> texture);
  // A created picture with these opaque pixels.
  Image(const Array<int>& rgb, int width, int height, Format format = Format::Default, Filter filter = Filter::Default);
  // Lazy pictures: from encoded bytes, from a packaged file, and from a file of the pack in a record.
  explicit Image(Bytes src, Format format = Format::Default, Filter filter = Filter::Default);
  explicit Image(String file, Format format = Format::Default, Filter filter = Filter::Default);
  Image(String file, String paletteFile, Format format, Filter filter);
  Image(int rsId, int rcId, String file, String paletteFile, Format format, Filter filter);
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;
  ~Image() override;

  // A blank picture to draw into. Its default format is RGB24.
  static Ref<Image> CreateImage(int width, int height, Format format = Format::Default,
                                Filter filter = Filter::Default);
  // Decoded at once; a damaged file throws.
  static Ref<Image> Load(const Bytes& data, Format format = Format::Default, Filter filter = Filter::Default);
  static Ref<Image> Load(InputStream& stream, Format format = Format::Default, Filter filter = Filter::Default);
  static Ref<Image> Load(const String& path, Format format = Format::Default, Filter filter = Filter::Default);
  // Load for each file, decoded side by side on helper threads; the pictures come in the files' order. The first
  // damaged file in that order throws. With `readAgain`, the pictures keep no copy of their files but read file `i`
  // again with `readAgain(i)`, on any thread, whenever they decode their pixels again. A file for which `decodeNow`
  // answers false is not decoded here: its picture takes the size from the file's header and decodes its pixels when
  // they are first wanted (Texture::LoadImageLater).
  static List<Ref<Image>> LoadAll(const List<Bytes>& files, const std::function<Bytes(int)>& readAgain = {},
                                  const std::function<bool(int)>& decodeNow = {});

  // A picture file to decode, and how.
  struct Encoded {
    Bytes data;
    Format format = Format::Default;
    Filter filter = Filter::Default;
  };
  // The pixels that decoding one file gave, or why it gave none.
  struct Decoded {
    Ref<Texture> texture;
    std::exception_ptr failure;
  };
  // Decodes the files side by side on helper threads, from any thread, without making pictures of them yet.
  static std::vector<Decoded> DecodeAll(std::span<const Encoded> files);
  // Load of a file that DecodeAll has decoded; `data` is that file. Throws what decoding it threw.
  static Ref<Image> Load(Decoded decoded, const Bytes& data);
  // An empty picture that later takes on the one `method` makes, in a frame that has time to spare.
  static Ref<Image> CreateAsyncImage(CreateAsyncMethod method);

  void Dispose();
  bool IsDisposed() const { return isDisposed_; }
  // Every picture that has not been disposed.
  static List<Ref<Image>> All();

  // --- Loading on demand and expiry

  void Use();
  void Unuse();
  // Use, for drawing code: a failure is only logged.
  void CheckUse() {
    if (!image_ && !IsInAtlas()) TryUse();
  }
  void Release();
  // `validateFrames` is how long the picture may go undrawn; -1 takes the global count.
  void SetExpiration(bool yes, int validateFrames = -1);
  bool IsExpiration() const { return !lockExpiration_; }
  // Once a frame, after drawing.
  static void UnuseExpirationImages();
  // 0 or less means no limit.
  static void SetSourceImageMaxCount(int count);
  static void SetSourceImageMaxPixels(int pixels);
  static void SetSourceImageValidateFrames(int frames);
  static void SetCopeOutOfMemoryEnable(bool enable);
  static void CopeOutOfMemory(int tryCount, const std::exception& error);

  // --- Properties

  int Width() const { return width_; }
  int Height() const { return height_; }
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  // The logical size of a picture that is stored at another resolution.
  void SetStandardResolution(int width, int height);

  const String& GetName() const { return name_; }
  void SetName(String name) { name_ = std::move(name); }
  // With the pack's folder in front.
  String GetFullName() const;
  String ToString() const;
  ResourceManager* Resource() const;
  void SetResource(ResourceManager* resource);

  // Null while the picture has no texture. GetTexture2D throws for a render target.
  Texture* GetImage() const { return image_.Get(); }
  Texture* GetTexture2D() const;
  Ref<Graphics> GetGraphics();
  void SetFilterMode(Filter filter);
  void SetWrapMode(bool repeat);

  // --- Transparency

  int Alpha() const { return alpha_; }
  int GetAlpha() const { return alpha_; }
  // Overwrites the alpha of every pixel.
  void SetAlpha(int alpha);
  int GetAlphaType() { return alpha_ == kOpaque && alphaType_ != kAlphaTypeUnknown ? alphaType_ : FindAlphaType(); }
  void SetAlphaType(int type) { alphaType_ = type; }
  int TransparentColor() const { return transparentColor_; }
  int GetTransparentColor() const { return transparentColor_; }
  void SetTransparentColor(int color) { transparentColor_ = color; }
  // Makes the pixels of the transparent colour clear, or the whole picture opaque.
  void SetTransparentEnabled(bool enabled);

  // --- Pixels. Reads follow the picture into its atlas; writes need a texture of its own.

  // Opaque white without a texture.
  Color GetPixel(int x, int y) const;
  int GetARGBPixel(int x, int y) const;
  int GetRGBPixel(int x, int y) const;
  Color GetPixelBilinear(float x, float y) const;
  int GetARGBPixelBilinear(float x, float y) const;
  int GetRGBPixelBilinear(float x, float y) const;
  void SetPixel(int x, int y, const Color& color);
  void SetARGBPixel(int x, int y, int argb);
  void SetRGBPixel(int x, int y, int rgb);

  // Top-down rows from index `off` of `pixels`, which is made when null. Without a texture it comes back untouched.
  Array<Color> GetPixels(int x, int y, int w, int h, Array<Color> pixels = nullptr, int off = 0) const;
  Array<int> GetARGBPixels(int x, int y, int w, int h, Array<int> pixels = nullptr, int off = 0) const;
  Array<int> GetRGBPixels(int x, int y, int w, int h, Array<int> pixels = nullptr, int off = 0) const;
  void SetPixels(int x, int y, int w, int h, const Array<Color>& pixels, int off = 0);
  void SetARGBPixels(int x, int y, int w, int h, const Array<int>& pixels, int off = 0);
  void SetRGBPixels(int x, int y, int w, int h, const Array<int>& pixels, int off = 0);

  // As the texture stores them, bottom-up; none without a texture. What is set shows after Apply.
  std::vector<GpuColor> GetNativePixels(int x, int y, int w, int h) const;
  void SetNativePixels(int x, int y, int w, int h, std::span<const GpuColor> pixels);
  void Apply();

  void Clear(int color);
  void Clear(int x, int y, int w, int h, int color);
  void EraseColor(int color);
  void EraseColor(int r, int g, int b, int a);

  // --- Resizing. A picture must leave its atlas first.

  void Resize(float percent);
  void Resize(int w, int h);
  void Resize(int w, int h, int srcX, int srcY, int srcW, int srcH);
  static void Resize(Texture& texture, int newWidth, int newHeight, Filter filter);

  // --- Atlases

  int ImageAtlasId() const { return imageAtlasId_; }
  // kNoAtlas gives the picture its own texture back.
  Result SetImageAtlasId(int id);
  bool IsInAtlas() const { return atlasRegion_ && atlasRegion_->Valid; }

  // --- Pictures made of pieces

  // Null data is ignored. `images` are the pictures that the pieces refer to.
  void LoadOptimize(const Bytes& data, Array<Ref<Image>> images);
  void LoadOptimize(InputStream& stream, Array<Ref<Image>> images);
  bool HasOptimize() const { return optimize_.Passes() != 0; }
  const OptimizeTable& Optimize() const { return optimize_; }
  std::optional<OptimizeTable::Piece> GetOptimize(int bx, int by, int pass) const;
  OptimizeTable::SheetKey GetOptimizeSeb(int index) const { return optimize_.SheetKeys()[index]; }

  // --- Tasks

  void AddTextRenderTask(TextRenderTask task);
  void AddBalloonRenderTask(BalloonRenderTask task);
  void AddTouchTask(TouchTask task);
  bool IsRenderBalloon() const { return isRenderBalloon_; }
  void SetIsRenderBalloon(bool render) { isRenderBalloon_ = render; }

  // --- Picture files

  // "png", "gif", "jpg" or null.
  static String GetFileFormat(const Bytes& data);
  // Width and height from the header; zeros when it gives none.
  static std::array<int, 2> GetAreaSize(const Bytes& data);
  static int GetAlphaType(const Bytes& data);
  static Ref<Texture> DecodeByteArray(const Bytes& data, Format format, Filter filter);
  // The ".opt" file that goes with a picture file or list entry.
  static String GetOptionFile(const String& file);
  // Byte offset and number of entries of a GIF's colour table.
  static std::optional<std::array<int, 2>> GetPaletteInfo(const Bytes& data);
  // Copies RGB triples over a GIF's colour table, in place, and returns `image`. Offsets count colours.
  static Bytes OverwritePaletteData(Bytes image, const Bytes& palette, int imageOffset = 0, int paletteOffset = 0,
                                    int colors = INT32_MAX);

  static int GetPowerOf2Value(int value);
  static bool IsAlphaFormat(Format format) { return format != Format::RGB24 && format != Format::RGB565; }
  static Format GetRenderTextureFormat(Format format);

  // --- State that the drawing code, the packs and the atlases share

  int width_ = 0;
  int height_ = 0;
  Format format_ = Format::Default;
  int standardWidth_ = 0;
  int standardHeight_ = 0;
  int checkCount_ = 0;  // the frame in which it was last loaded or drawn
  int alphaType_ = kAlphaTypeUnknown;
  int renderQueue_ = 0;
  int imageAtlasId_ = kNoAtlas;
  Ref<AtlasRegion> atlasRegion_;
  Array<Ref<Image>> images_;

  // Only the first `...Num_` tasks are live. The rest are kept, so that an offscreen can take a reset back.
  List<TextRenderTask> textRenderTasks_;
  int textRenderTasksNum_ = 0;
  List<BalloonRenderTask> balloonRenderTasks_;
  int balloonRenderTasksNum_ = 0;
  List<TouchTask> touchTasks_;
  int touchTasksNum_ = 0;

  // Milliseconds spent on asynchronous pictures in this frame; the frame loop sets it to 0.
  static inline std::atomic<int64_t> asyncImageTime_ = 0;

 private:
  friend class ImageAtlas;
  friend class ResourceManager;

  static constexpr int kOpaque = 255;

  struct Sources {
    Bytes picture;
    Bytes optimize;
  };
  // The texture that holds the picture's pixels, and where in it the picture starts.
  struct PixelSource {
    Texture* texture;
    int x;
    int y;
  };

  void Wrap(Ref<Texture> texture);
  void BecomeCreated(int width, int height, Format format, Filter filter);
  void TakeStateOf(const Image& other);
  bool HasSource() const { return src_ || !file_.IsNull(); }
  Sources ReadSources() const;
  void TryUse();
  void Decode();
  void Enlist();
  void Expire();
  static void Evict(const Image& spared);
  static void CountSourcePixels(int change);
  static void CountCreatedArea(int change);
  void LeaveAtlas();
  void ReleaseTasks();
  int FindAlphaType();
  PixelSource Source() const;
  template <class T, class Convert>
  Array<T> ReadRect(int x, int y, int w, int h, Array<T> pixels, int off, Convert convert) const;
  template <class T, class Convert>
  void WriteRect(int x, int y, int w, int h, const Array<T>& pixels, int off, Convert convert);
  void EditTexture(const std::function<void(Texture&)>& edit);

  Ref<Texture> image_;
  WeakRef<ResourceManager> resource_;
  String name_ = u"";
  Format requestFormat_ = Format::Default;
  Filter requestFilter_ = Filter::Point;
  Bytes src_;
  Bytes optSrc_;
  String file_;
  String paletteFile_;
  int rsId_ = -1;
  int rcId_ = -1;
  OptimizeTable optimize_;
  int localSourceImageValidateFrames_ = -1;
  int transparentColor_ = 0;
  int alpha_ = kOpaque;
  bool useBin_ = false;
  bool lockExpiration_ = false;
  bool isDisposed_ = false;
  bool isCreateImage_ = false;
  bool isForceExpiration_ = false;  // expires although it cannot be loaded again, and is then disposed
  bool isRenderBalloon_ = true;
};

}  // namespace velmo
