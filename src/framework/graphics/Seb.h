#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "framework/base/Dictionary.h"
#include "framework/base/String.h"
#include "framework/data/PointF.h"
#include "framework/data/Rect.h"
#include "framework/graphics/DepthInfo.h"
#include "framework/graphics/Sprite.h"

namespace velmo {

class Graphics;
class Image;
class InputStream;
class ResourceManager;
struct SebData;

// A sprite sheet: an animation of layers, each showing a picture rectangle or a shape. A layer exists from its first
// key frame to its last, and moves evenly between keys. A frame number plus 10000 is that frame mirrored.
//
// Const look-ups may run on several threads at once; everything else belongs to one thread at a time.
class Seb : public Object, public SpriteLayout {
 public:
  using Images = Array<Ref<Image>>;
  using ImageMap = Dictionary<int, Ref<Image>>;
  // How a layer covers a length that is not its own.
  enum class WrapModes { Repeat, Magnify, Scale, Ratio, Clamp };

  static constexpr int kAllLayers = -1;
  static constexpr int kFlipCode = 10000;
  // As a width or height: the layer's own.
  static constexpr int kOwnSize = -1;

  // Damaged data throws.
  explicit Seb(const Bytes& data);
  explicit Seb(InputStream& stream);
  // Shares the parsed data, but is neither mirrored nor cached and starts at frame 0.
  Seb(const Seb& other);
  Seb& operator=(const Seb&) = delete;
  ~Seb() override;

  void _load(const Bytes& data);
  void _load(InputStream& stream);
  void Dispose();

  const String& GetName() const { return name_; }
  void SetName(String name) { name_ = std::move(name); }
  String ToString() const;
  ResourceManager* Resource() const;
  void SetResource(ResourceManager* resource);
  ResourceManager* GetManager() const { return Resource(); }

  // --- Frames and layers

  int GetMaxFrame() const { return maxFrame_; }
  int Length() const { return maxFrame_; }
  int GetLayersNum() const;

  // Empty when the layer is absent from the frame. The local forms pass the cache by.
  Sprite GetSprite(int frame, int layer);
  Sprite GetSpriteLocal(int frame, int layer) const;
  List<Sprite> GetSprites(int frame);
  List<Sprite> GetSpritesLocal(int frame) const;
  Sprite Get(int frame, int layer) { return GetSprite(frame, layer); }
  List<Sprite> Get(int frame) { return GetSprites(frame); }
  // Remembers the last `size` look-ups of each layer.
  void SetCacheSize(int size);
  // True when the frame shows nothing.
  bool CheckEmpty(int frame) const;

  // --- Mirroring

  void Reverse(bool u, bool v);
  bool IsFlipHorizontal() const { return flipHorizontal_; }
  bool IsFlipVertical() const { return flipVertical_; }
  // Mirrors each picture where it stands.
  bool Flip() const { return flipPictures_; }
  void SetFlip(bool flip) { flipPictures_ = flip; }
  static constexpr bool IsFlipFrame(int frame) { return frame >= kFlipCode; }
  static constexpr int GetRemoveFlipFrame(int frame) { return frame % kFlipCode; }
  static constexpr int GetFlipFrame(int frame, bool flip) { return frame % kFlipCode + (flip ? kFlipCode : 0); }

  // --- Rectangles, relative to the origin: of all frames, of one frame, of one layer

  Rect GetBRect() const;
  Rect GetBRect(int frame) const;
  Rect GetBRect(int frame, int layer) const;
  // GetBRect as x, y, width, height.
  std::array<int, 4> GetBoundingRect() const;
  std::array<int, 4> GetBoundingRect(int frame) const;
  // The visible pixels' bounds, when the file has them; otherwise GetBRect.
  Rect GetPixelRect();
  Rect GetPixelRect(int frame) const;
  // Where to draw the frame so that the anchor of its bounds lies at (x, y).
  std::array<float, 2> GetAnchorPosition(float x, float y, int frame, int anchor) const;
  std::array<float, 2> GetAnchorPositionF(float x, float y, int frame, int anchor) const {
    return GetAnchorPosition(x, y, frame, anchor);
  }

  // --- Pictures

  // The pack's pictures; null without a pack.
  Images img() const;
  Image* GetImage(int texId) const;
  Image* GetImage(const Images& images, int texId) const;
  // ARGB of a pixel of the layer's source rectangle.
  int GetPixel(int frame, int layer, int x, int y) const;
  int GetTextureColor(int frame, int layer) const;

  // --- Drawing. Forms without a frame draw the current one and take part in the automatic animation. Forms without
  // pictures use the pack's, and wrap the frame at the frame count; the others take the frame as it is.

  void Draw(Graphics& g, float x, float y);
  void Draw(Graphics& g, float x, float y, int frame, int layer = kAllLayers);
  void Draw(Graphics& g, float x, float y, const Images& images, int layer = kAllLayers);
  void Draw(Graphics& g, float x, float y, const Images& images, const ImageMap* customImages, int layer);
  void Draw(Graphics& g, float x, float y, const Images& images, const Sprite& sprite);
  void Draw(Graphics& g, float x, float y, const Images& images, const ImageMap* customImages, const Sprite& sprite);
  void DrawFrame(Graphics& g, float x, float y, const Images& images, int frame, int layer = kAllLayers);
  void DrawFrame(Graphics& g, float x, float y, const Images& images, const ImageMap* customImages, int frame,
                 int layer);
  void DrawAnchor(Graphics& g, float x, float y, int anchor);
  void DrawAnchor(Graphics& g, float x, float y, int frame, int anchor);
  void DrawAnchor(Graphics& g, float x, float y, int frame, int layer, int anchor);
  // Added to the place of every layer that is drawn.
  void SetOffset(float x, float y) { offset_ = {x, y}; }
  void ClearOffset() { offset_ = {}; }

  // Sheets do not clip: these have no effect.
  static void SetClip(int, int, int, int) {}
  static void ClearClip() {}
  static Array<int> GetClip() { return nullptr; }

  // --- Covering an area with one layer (layer 0 where none is given)

  // Tiles over a percentage of each layer's size.
  void DrawRatio(Graphics& g, float x, float y, float widthRatio, float heightRatio, int frame);
  void DrawRatioLayer(Graphics& g, float x, float y, float widthRatio, float heightRatio, int frame, int layer);
  void DrawRepeat(Graphics& g, float x, float y, int width, int height, int frame);
  void DrawRepeatLayer(Graphics& g, float x, float y, int width, int height, int frame, int layer);
  void DrawRect(Graphics& g, float x, float y, float width, float height, int frame, WrapModes horizontalWrap,
                WrapModes verticalWrap);
  void DrawRectLayer(Graphics& g, float x, float y, float width, float height, int frame, int layer,
                     WrapModes horizontalWrap, WrapModes verticalWrap);

  // --- Bars of three parts and windows of nine, row by row: consecutive frames from `head`, or consecutive layers of
  // one frame from `headLayer`. When the first part starts before the origin, the caps lie outside the given size.

  void DrawHorizontal(Graphics& g, float x, float y, int width, int head);
  void DrawHorizontalRect(Graphics& g, float x, float y, int width, int height, int head);
  void DrawVertical(Graphics& g, float x, float y, int height, int head);
  void DrawVerticalRect(Graphics& g, float x, float y, int width, int height, int head);
  void DrawRect(Graphics& g, float x, float y, int width, int height, int head);
  void DrawHorizontalLayer(Graphics& g, float x, float y, int width, int frame, int headLayer);
  void DrawHorizontalRectLayer(Graphics& g, float x, float y, int width, int height, int frame, int headLayer);
  void DrawVerticalLayer(Graphics& g, float x, float y, int height, int frame, int headLayer);
  void DrawVerticalRectLayer(Graphics& g, float x, float y, int width, int height, int frame, int headLayer);
  void DrawRectLayer(Graphics& g, float x, float y, int width, int height, int frame, int headLayer);

  // --- Animation

  int GetCurFrame() const { return currentFrame_; }
  void SetCurFrame(int frame) { currentFrame_ = frame; }
  // Steps the current frame, unless the animation is automatic.
  void Frame();
  // While on, a sheet that is drawn in consecutive frames steps by itself.
  static bool AutoAnimation();
  static void SetAutoAnimation(bool on);
  bool PushThisFrameRender();
  // The paint step calls these two, in this order, before it draws.
  static void ThisFrameRenderAnimation();
  static void ResetThisFrameRender();

  // --- Drawing in depth. Marker layers split a frame into runs, each with its own depth. A depth of NaN is the y.

  static constexpr int kNoDepth = INT32_MAX;
  // When set, it gives the depth of a position, and runs are placed by it.
  static inline std::function<float(float x, float y)> DepthMethod;
  static void SetDefaultDepth(int depth);
  // Null for a frame outside the sheet.
  const List<DepthInfo>* GetDepthInfo(int frame, int scale, int defaultDepth = kNoDepth, int ignoreDepth = kNoDepth);

  void Render(Graphics& g, float x, float y, int frame);
  void Render(Graphics& g, float x, float y, float depth, int frame);
  void Render(Graphics& g, const PointF& pos, int frame);
  void Render(Graphics& g, const PointF& pos, float depth, int frame);
  void Render(Graphics& g, const PointF& pos, float depth, int frame, const DepthInfo& run);
  void RenderLayer(Graphics& g, float x, float y, int frame, int layer);
  void RenderLayer(Graphics& g, float x, float y, float depth, int frame, int layer);
  void RenderLayer(Graphics& g, const PointF& pos, int frame, int layer);
  void RenderLayer(Graphics& g, const PointF& pos, float depth, int frame, int layer);
  void RenderAnchor(Graphics& g, float x, float y, float depth, int anchor);
  void RenderAnchor(Graphics& g, float x, float y, float depth, int frame, int anchor);
  void RenderAnchor(Graphics& g, float x, float y, float depth, int frame, int layer, int anchor);
  void RenderAnchor(Graphics& g, const PointF& pos, float depth, int anchor);
  void RenderAnchor(Graphics& g, const PointF& pos, float depth, int frame, int anchor);
  void RenderAnchor(Graphics& g, const PointF& pos, float depth, int frame, int layer, int anchor);

 private:
  struct CacheEntry {
    int frame;  // with its flip code
    Sprite sprite;
  };

  const SebData& Data() const;
  Sprite WithPictureFlip(Sprite sprite) const;
  Sprite Decode(int frame, int layer) const;
  Rect Mirrored(const Rect& rect, bool flipCode) const;
  int WrapFrame(int frame) const;
  void StepFrame();
  void DrawWithPack(Graphics& g, float x, float y, int frame, int layer);
  void DrawAnchored(Graphics& g, float x, float y, int frame, int layer, int anchor);
  List<DepthInfo> BuildRuns(int frame, int scale, int defaultDepth, int ignoreDepth);
  template <class DrawLayer>
  void RenderRuns(Graphics& g, const PointF& pos, float depth, int frame, int layer, DrawLayer drawLayer);

  String name_ = u"";
  WeakRef<ResourceManager> resource_;
  std::shared_ptr<const SebData> data_;  // null once disposed
  int maxFrame_ = 0;
  int currentFrame_ = 0;
  bool flipHorizontal_ = false;
  bool flipVertical_ = false;
  bool flipPictures_ = false;
  int cacheSize_ = 0;
  List<List<CacheEntry>> cache_;  // for each layer, most recent first
  std::optional<Rect> pixelBoundingRect_;
  std::array<float, 2> offset_{};
  bool isThisFrameRedner_ = false;
  int lastRenderFrame_ = 0;
  List<std::optional<List<DepthInfo>>> depthInfoList_;
};

}  // namespace velmo
