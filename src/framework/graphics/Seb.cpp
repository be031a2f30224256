/*
 * Answers what a layer of a sprite sheet shows in a frame, where it lies and which picture it
 * uses. Sprite look-ups go through Decode, which combines the frame's mirror code with the sheet's
 * own mirroring and asks the shared SebData; GetSprite keeps recent answers. They need loaded
 * data. Automatic animation uses a flag and a list common to all sheets: PushThisFrameRender
 * enters a drawn sheet, ThisFrameRenderAnimation steps those listed, and ResetThisFrameRender then
 * empties the list for the next paint.
 */
#include "framework/graphics/Seb.h"

#include <algorithm>

#include "framework/app/IApplication.h"
#include "framework/base/Log.h"
#include "framework/data/StreamUtil.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/graphics/SebData.h"

namespace velmo {
namespace {

bool autoAnimation = false;
// Weak references, so a sheet may be destroyed while it is listed; the loops below test each entry
// before use.
List<WeakRef<Seb>> thisFrameRenderSebs_;

}  // namespace

Seb::Seb(const Bytes& data) { _load(data); }

Seb::Seb(InputStream& stream) { _load(stream); }

Seb::Seb(const Seb& other)
    : Object(other), name_(other.name_), resource_(other.resource_), data_(other.data_), maxFrame_(other.maxFrame_) {}

Seb::~Seb() = default;

void Seb::_load(const Bytes& data) {
  // The old state goes first, so if parsing throws, the sheet is left disposed, with no data and a
  // frame count of 0.
  Dispose();
  data_ = std::make_shared<const SebData>(data);
  maxFrame_ = data_->frameCount;
}

void Seb::_load(InputStream& stream) { _load(StreamUtil::Read(stream)); }

void Seb::Dispose() {
  currentFrame_ = maxFrame_ = 0;
  SetCacheSize(0);
  depthInfoList_.Clear();
  pixelBoundingRect_.reset();
  data_ = nullptr;
}

const SebData& Seb::Data() const { return Require(data_.get()); }

String Seb::ToString() const { return Concat(u"[", name_, u"] Seb"); }

ResourceManager* Seb::Resource() const { return resource_.Get(); }

void Seb::SetResource(ResourceManager* resource) { resource_ = resource; }

// --- Frames and layers

int Seb::GetLayersNum() const { return Data().layers.Count(); }

Sprite Seb::Decode(int frame, int layer) const {
  // Two horizontal mirrors cancel out: frame 10003 on a sheet reversed in u reads frame 3
  // unmirrored.
  return Data().Lookup(GetRemoveFlipFrame(frame), layer, IsFlipFrame(frame) != flipHorizontal_, flipVertical_);
}

Sprite Seb::WithPictureFlip(Sprite sprite) const {
  if (sprite && flipPictures_) sprite[SP_REVERS_U] ^= 1;
  return sprite;
}

Sprite Seb::GetSpriteLocal(int frame, int layer) const { return WithPictureFlip(Decode(frame, layer)); }

Sprite Seb::GetSprite(int frame, int layer) {
  if (cacheSize_ < 1) return GetSpriteLocal(frame, layer);
  List<CacheEntry>& entries = cache_[layer];
  int index = entries.FindIndex([&](const CacheEntry& entry) { return entry.frame == frame; });
  if (index < 0) {
    // A full list drops its last entry, the one unused for longest. Empty sprites are stored too,
    // so an absent layer is also remembered.
    if (entries.Count() == cacheSize_) entries.TakeLast();
    index = entries.Count();
    entries.Add({frame, Decode(frame, layer)});
  }
  // Moves the entry at index to the front and shifts those before it back by one: frames 7, 5, 3
  // become 3, 7, 5 when 3 is asked for.
  std::rotate(entries.Data(), entries.Data() + index, entries.Data() + index + 1);
  return WithPictureFlip(entries.First().sprite);
}

List<Sprite> Seb::GetSprites(int frame) {
  List<Sprite> sprites;
  sprites.Reserve(GetLayersNum());
  for (int layer = 0; layer < GetLayersNum(); ++layer) sprites.Add(GetSprite(frame, layer));
  return sprites;
}

List<Sprite> Seb::GetSpritesLocal(int frame) const {
  List<Sprite> sprites;
  sprites.Reserve(GetLayersNum());
  for (int layer = 0; layer < GetLayersNum(); ++layer) sprites.Add(GetSpriteLocal(frame, layer));
  return sprites;
}

void Seb::SetCacheSize(int size) {
  cacheSize_ = size;
  // Entries are dropped even when the size stays the same. Reverse relies on this, because they
  // carry the old mirroring.
  cache_.Clear();
  if (size > 0) cache_.Resize(GetLayersNum());
}

bool Seb::CheckEmpty(int frame) const {
  return !GetSpritesLocal(GetRemoveFlipFrame(frame)).Any([](const Sprite& sprite) {
    return sprite.IsDrawable() && (sprite.W() != 0 || sprite.H() != 0);
  });
}

void Seb::Reverse(bool u, bool v) {
  flipHorizontal_ = u;
  flipVertical_ = v;
  SetCacheSize(cacheSize_);
  pixelBoundingRect_.reset();
}

// --- Rectangles

Rect Seb::Mirrored(const Rect& rect, bool flipCode) const {
  return Rect(flipCode != flipHorizontal_ ? MirrorSpan(rect.X, rect.Width) : rect.X,
              flipVertical_ ? MirrorSpan(rect.Y, rect.Height) : rect.Y, rect.Width, rect.Height);
}

Rect Seb::GetBRect() const { return Mirrored(Data().bounds, false); }

Rect Seb::GetBRect(int frame) const {
  return Mirrored(Data().frameBounds[GetRemoveFlipFrame(frame)], IsFlipFrame(frame));
}

// The sprite is mirrored already, so a mirrored layer comes out at its plain position.
Rect Seb::GetBRect(int frame, int layer) const {
  const Sprite sprite = GetSpriteLocal(frame, layer);
  return Mirrored(Rect(sprite.X(), sprite.Y(), sprite.W(), sprite.H()), IsFlipFrame(frame));
}

std::array<int, 4> Seb::GetBoundingRect() const { return GetBRect().Numbers(); }

std::array<int, 4> Seb::GetBoundingRect(int frame) const { return GetBRect(frame).Numbers(); }

Rect Seb::GetPixelRect(int frame) const {
  const List<Rect>& rects = Data().pixelBounds;
  const int index = GetRemoveFlipFrame(frame);
  // The file may list fewer pixel rectangles than frames, or none. GetBRect gets the frame with
  // its code, since it does the mirroring itself.
  return index < rects.Count() ? Mirrored(rects[index], IsFlipFrame(frame)) : GetBRect(frame);
}

Rect Seb::GetPixelRect() {
  if (!pixelBoundingRect_) {
    const SebData& data = Data();
    std::optional<Rect> all;
    // Rectangles are joined unmirrored and the result is mirrored once, then kept until Reverse or
    // Dispose clears it. A sheet of no frames falls back to the sheet's bounds.
    for (int frame = 0; frame < maxFrame_; ++frame) {
      const Rect& rect = (frame < data.pixelBounds.Count() ? data.pixelBounds : data.frameBounds)[frame];
      all = all ? Enclose(*all, rect) : rect;
    }
    pixelBoundingRect_ = Mirrored(all.value_or(data.bounds), false);
  }
  return *pixelBoundingRect_;
}

std::array<float, 2> Seb::GetAnchorPosition(float x, float y, int frame, int anchor) const {
  constexpr int kHorizontal = Graphics::ANCHOR_LEFT | Graphics::ANCHOR_CENTER | Graphics::ANCHOR_RIGHT;
  constexpr int kVertical = Graphics::ANCHOR_TOP | Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_BOTTOM;
  const Rect bounds = GetBRect(frame);
  // An axis without an anchor flag stays relative to the origin. With bounds.X at -10, an x of 100
  // becomes 110, which brings the left edge of the bounds to 100.
  if (anchor & kHorizontal) x -= bounds.X;
  if (anchor & kVertical) y -= bounds.Y;
  return Graphics::GetAnchorPositionF(x, y, bounds.Width, bounds.Height, anchor);
}

// --- Pictures

Seb::Images Seb::img() const { return resource_ ? resource_->img : nullptr; }

Image* Seb::GetImage(int texId) const { return resource_ ? resource_->GetImage(texId) : nullptr; }

Image* Seb::GetImage(const Images& images, int texId) const {
  if (texId < 0) return nullptr;
  if (texId >= images.Length()) {
    Log::Info(Concat(name_, u" のテクスチャIDが画像配列の範囲外を指しています。", texId, u"/", images.Length()));
    return nullptr;
  }
  return resource_ && resource_->img == images ? resource_->GetImage(texId) : images[texId].Get();
}

int Seb::GetPixel(int frame, int layer, int x, int y) const {
  const Sprite sprite = GetSpriteLocal(frame, layer);
  Image* image = sprite.Kind() >= 0 ? GetImage(sprite.TexId()) : nullptr;
  if (!image) return 0;
  image->CheckUse();
  return image->GetARGBPixel(x + sprite.U(), y + sprite.V());
}

int Seb::GetTextureColor(int frame, int layer) const {
  return GetSpriteLocal(frame, layer).Kind() < 0 ? Graphics::BLACK : GetPixel(frame, layer, 0, 0);
}

// --- Animation

bool Seb::AutoAnimation() { return autoAnimation; }

void Seb::SetAutoAnimation(bool on) { autoAnimation = on; }

void Seb::StepFrame() {
  ++currentFrame_;
  // With 3 frames, 2 is followed by 0. The test avoids a remainder by zero on a sheet without
  // frames.
  if (maxFrame_ != 0) currentFrame_ %= maxFrame_;
}

void Seb::Frame() {
  if (!autoAnimation && IApplication::commonFramesUpdate_) StepFrame();
}

bool Seb::PushThisFrameRender() {
  if (!autoAnimation || isThisFrameRedner_) return false;
  // A gap in drawing restarts the animation: last drawn in frame 41, the sheet goes on in 42, but
  // starts again from 0 if next drawn in 43.
  if (IApplication::TotalFrames() - lastRenderFrame_ > 1) currentFrame_ = 0;
  thisFrameRenderSebs_.Add(this);
  isThisFrameRedner_ = true;
  lastRenderFrame_ = IApplication::TotalFrames();
  return true;
}

void Seb::ThisFrameRenderAnimation() {
  if (!autoAnimation) return;
  for (const WeakRef<Seb>& seb : thisFrameRenderSebs_) {
    // This has to run before ResetThisFrameRender, which empties the list read here.
    if (seb && seb->maxFrame_ > 0) seb->StepFrame();
  }
}

void Seb::ResetThisFrameRender() {
  if (!autoAnimation) return;
  for (const WeakRef<Seb>& seb : thisFrameRenderSebs_) {
    if (seb) seb->isThisFrameRedner_ = false;
  }
  thisFrameRenderSebs_.Clear();
}

}  // namespace velmo
