/*
 * Draws images by narrowing a request step by step until textured quads are left. A Blit carries
 * the destination and source rectangles from _drawImage, which culls, clips and flips, through the
 * piece methods for optimized images, to _drawBitmap, which scales to stored pixels, moves into
 * the atlas and picks a grey copy if needed. DrawImageQuad then takes the direct GUI route, reuses
 * the builders in renderCache_, or runs the full passes that refill that cache.
 */
#include <algorithm>
#include <cmath>

#include "framework/base/Log.h"
#include "framework/base/Profiler.h"
#include "framework/data/Config.h"
#include "framework/data/VelmoMath.h"
#include "framework/graphics/AtlasDrawCounts.h"
#include "framework/graphics/DrawnBoxObserver.h"
#include "framework/graphics/GraphicsInternal.h"
#include "framework/graphics/ImageAtlas.h"
#include "framework/graphics/MeshManager.h"
#include "framework/services/VelmoPlugin.h"

namespace velmo {
namespace {

// Texels trimmed from a source rectangle, so that sampling never reaches the neighbouring picture.
constexpr float kInsetStart = 0.005f;
constexpr float kInsetEnd = 0.01f;
constexpr int kGrayscaleLifeFrames = 20;

// One axis of a draw: where it goes, and what it shows.
struct Axis {
  float& position;
  float& size;
  float& source;
  float& sourceSize;
};

// False when nothing is left.
bool ClipAxis(const Axis& axis, float clipStart, float clipSize, bool mirrored) {
  const float start = std::max(axis.position, clipStart);
  const float end = std::min(axis.position + axis.size, clipStart + clipSize);
  // Both source values are worked out before position and size are overwritten, since they depend
  // on the old ones. A size of 0 divides by zero, but the result is then false.
  const float from = axis.source + (start - axis.position) / axis.size * axis.sourceSize;
  const float span = axis.source + (end - axis.position) / axis.size * axis.sourceSize - from;
  axis.source = std::trunc(mirrored ? 2 * axis.source + axis.sourceSize - (span + std::trunc(from)) : from);
  axis.sourceSize = span;
  axis.position = start;
  axis.size = end - start;
  return axis.size > 0 && span > 0;
}

// Narrows the axis to a piece. `offset` is where the request starts, counted from the piece's start.
void CutToPiece(const Axis& axis, float offset, int pieceSource, int pieceSize) {
  const float stretch = axis.size / axis.sourceSize;
  float end = axis.position + axis.size;
  if (offset < 0) {
    axis.position -= stretch * offset;
    axis.sourceSize += offset;
    offset = 0;
  }
  if (axis.sourceSize + offset > pieceSize) {
    end -= stretch * (axis.sourceSize + offset - pieceSize);
    axis.sourceSize = pieceSize - offset;
  }
  axis.size = end - axis.position;
  axis.source = offset + pieceSource;
}

// The ratio of stored to logical pixels.
float Resolution(int stored, int standard) { return standard > 0 ? static_cast<float>(stored) / standard : 1; }

// Width or height can come out zero or negative when the area misses the image, so callers have to
// check.
RectangleF ClampToImage(const Image& image, float x, float y, float width, float height) {
  return {std::max(x, 0.0f), std::max(y, 0.0f), std::min<float>(x + width, image.width_),
          std::min<float>(y + height, image.height_)};
}

// As uMin, vMin, uMax and vMax, with v upwards.
RectangleF TextureCoordinates(const Texture& texture, const RectangleF& source) {
  const float width = texture.Width();
  const float height = texture.Height();
  // The v axis counts from the bottom: in a texture 100 high, rows 0 to 25 lie at about v 0.75 to
  // 1.
  return {(source.left + kInsetStart) / width, (height - (source.bottom - kInsetEnd)) / height,
          (source.right - kInsetEnd) / width, (height - (source.top + kInsetStart)) / height};
}

Matrix FlipMatrix(int mode, float pivotX, float pivotY) {
  if (mode == Graphics::FLIP_ROTATE_LEFT || mode == Graphics::FLIP_ROTATE_RIGHT) {
    return Matrix::RotateTemporary(-90, pivotX, pivotY);
  }
  return Matrix::ScaleTemporary(mode & Graphics::FLIP_HORIZONTAL ? -1 : 1, mode & Graphics::FLIP_VERTICAL ? -1 : 1,
                                pivotX, pivotY);
}

// The corners start at the top left. uv.bottom is vMax, the upper edge of the picture, so it
// belongs to the first two.
std::array<GpuVertex, 4> Corners(const Graphics::Quad& quad, const RectangleF& uv, GpuColor color) {
  return {{{quad[0].x, quad[0].y, 0, uv.left, uv.bottom, color},
           {quad[1].x, quad[1].y, 0, uv.right, uv.bottom, color},
           {quad[2].x, quad[2].y, 0, uv.right, uv.top, color},
           {quad[3].x, quad[3].y, 0, uv.left, uv.top, color}}};
}

bool IsSheetOptimized(const Image& image) { return image.HasOptimize() && image.Optimize().IsSheetLayout(); }

String FileStem(const String& path) {
  const String file = path.Substring(std::max(path.LastIndexOf(u'/'), path.LastIndexOf(u'\\')) + 1);
  return file.Contains(u'.') ? file.Substring(0, file.LastIndexOf(u'.')) : file;
}

Ref<Image> MakeGrayscale(const Image& texture, int x, int y, int width, int height) {
  const Array<Color> pixels = texture.GetPixels(x, y, width, height);
  // The array gives access to writable elements although it is const. The grey is the plain mean
  // of the channels, and alpha is kept.
  for (Color& pixel : pixels) pixel.r = pixel.g = pixel.b = (pixel.r + pixel.g + pixel.b) / 3;
  Ref<Image> copy = Image::CreateImage(width, height, Image::Format::ARGB32);
  copy->SetPixels(0, 0, width, height, pixels);
  copy->SetExpiration(true, kGrayscaleLifeFrames);
  return copy;
}

}  // namespace

bool CheckDrawable(Borrowed<Image> image) {
  if (!image && Config::PRINT) Log::Info(u"[drawImage] image=null");
  return static_cast<bool>(image);
}

Image& TextureImageOf(Image& image) {
  if (!image.IsInAtlas()) return image;
  if (AtlasDrawCounts::IsOn()) AtlasDrawCounts::Count(*image.atlasRegion_->Atlas, image);
  Image& atlas = Require(image.atlasRegion_->Atlas->GetImage());
  // The draw reads the alpha type from the atlas, so the atlas takes on that of the current image.
  // It can change from draw to draw, which is why renderCache_ compares it as well.
  atlas.alphaType_ = image.GetAlphaType();
  atlas.CheckUse();
  return atlas;
}

void CountImageDraw(Image& image, int area) {
  if (Config::COUNT_ENABLE) {
    ++Config::drawImageCount_;
    Config::drawImageArea_ += area;
    // The mark in checkCount_ shows that an image was already counted, so repeated draws add its
    // full area once per counting period.
    if (image.checkCount_ != Config::checkCount_) Config::drawSourceImageArea_ += image.width_ * image.height_;
  }
  image.checkCount_ = Config::checkCount_;
}

void Graphics::ImageCheckUse(Borrowed<Image> image) {
  if (CheckDrawable(image)) image->CheckUse();
}

void Graphics::DrawImage(Borrowed<Image> image, float x, float y) {
  if (!CheckDrawable(image)) return;
  image->CheckUse();
  if (image->HasOptimize()) {
    const OptimizeTable& table = image->Optimize();
    const int w = table.BlockWidth();
    const int h = table.BlockHeight();
    // DrawBlockPieces serves the block in which the source starts, so the whole image takes one
    // call for each block.
    for (int by = 0; by < table.HeightNum(); ++by) {
      for (int bx = 0; bx < table.WidthNum(); ++bx)
        _drawImage(image, x + bx * w, y + by * h, w, h, bx * w, by * h, w, h);
    }
    return;
  }
  // The source is in logical pixels too; _drawBitmap scales it to the stored resolution.
  const int storedWidth = image->IsInAtlas() ? image->atlasRegion_->Width : image->width_;
  const int storedHeight = image->IsInAtlas() ? image->atlasRegion_->Height : image->height_;
  const float width = image->standardWidth_ > 0 ? image->standardWidth_ : storedWidth;
  const float height = image->standardHeight_ > 0 ? image->standardHeight_ : storedHeight;
  _drawImage(image, x, y, width, height, 0, 0, width, height);
}

void Graphics::DrawImage(Borrowed<Image> image, float dx, float dy, int sx, int sy, int width, int height) {
  DrawScaledImage(image, dx, dy, width, height, sx, sy, width, height);
}

void Graphics::DrawScaledImage(Borrowed<Image> image, float dx, float dy, float width, float height, int sx, int sy,
                               int swidth, int sheight) {
  if (CheckDrawable(image)) _drawImage(image, dx, dy, width, height, sx, sy, swidth, sheight);
}

void Graphics::_drawImage(Borrowed<Image> image, float dx, float dy, float width, float height, int sx, int sy,
                          float swidth, float sheight) {
  if (!image) return;
  // culling_ is compared with the untransformed rectangle, which says nothing once a local matrix
  // is set, so the test is skipped then.
  if (!culling_.IsEmpty() && !CheckLocalMatrix() && !VelmoMath::CheckHitRect(RectF(dx, dy, width, height), culling_)) {
    return;
  }
  const auto sample = Profiler::BeginSample(u"DrawImage");
  image->CheckUse();
  Blit blit{dx, dy, width, height, static_cast<float>(sx), static_cast<float>(sy), swidth, sheight};
  // Clipping comes before the flip: it works on unflipped positions, and the pivot below uses the
  // clipped source size.
  if (!ApplyImageClip(*image, blit)) return;

  // The pivot is half the source size, so a scaled image does not flip about its own centre.
  const bool flipped = flipmode_ != FLIP_NONE;
  if (flipped) PushMatrix(FlipMatrix(flipmode_, blit.swidth / 2, blit.sheight / 2));
  const ScopeGuard unflip([&] {
    if (flipped) PopMatrix();
  });

  if (!image->HasOptimize()) {
    _drawBitmap(*image, blit);
  } else if (IsSheetOptimized(*image)) {
    DrawSheetPieces(*image, blit);
  } else {
    DrawBlockPieces(*image, blit);
  }
}

bool Graphics::ApplyImageClip(const Image& image, Blit& blit) const {
  const auto [x, y, width, height] = imageClip_;
  // NaN switches off an axis, so a clip can act across, down or both ways.
  const bool across = !std::isnan(x) && !std::isnan(width);
  const bool down = !std::isnan(y) && !std::isnan(height);
  if (!across && !down) return true;

  // DrawSheetPieces looks up the exact source rectangle, which a clipped one would no longer
  // match.
  if (IsSheetOptimized(image)) {
    static bool imageClipWarning_ = false;
    if (Config::PRINT && !std::exchange(imageClipWarning_, true)) {
      VelmoPlugin::ShowToast(u"sebを使って最適化した画像に ImageClip は使えません。", 0);
    }
    return true;
  }
  return (!across || ClipAxis({blit.dx, blit.width, blit.sx, blit.swidth}, x, width, flipmode_ & FLIP_HORIZONTAL)) &&
         (!down || ClipAxis({blit.dy, blit.height, blit.sy, blit.sheight}, y, height, flipmode_ & FLIP_VERTICAL));
}

void Graphics::DrawBlockPieces(Image& image, Blit blit) {
  const OptimizeTable& table = image.Optimize();
  const auto toStored = [](float& start, float& size, int stored, int standard) {
    // With 256 stored pixels for a standard width of 128, a start of 32 doubles to 64, which is
    // block 1 when blocks are 64 wide.
    if (standard <= 0) return;
    start = std::trunc(start * Resolution(stored, standard));
    size = std::trunc(size * Resolution(stored, standard));
  };
  toStored(blit.sx, blit.swidth, table.BlockWidth() * table.WidthNum(), image.standardWidth_);
  toStored(blit.sy, blit.sheight, table.BlockHeight() * table.HeightNum(), image.standardHeight_);

  const int bx = Divide(ToInt(blit.sx), table.BlockWidth());
  const int by = Divide(ToInt(blit.sy), table.BlockHeight());
  if (bx < 0 || by < 0 || bx >= table.WidthNum() || by >= table.HeightNum()) return;
  for (int pass = 0; pass < table.Passes(); ++pass) {
    const auto piece = image.GetOptimize(bx, by, pass);
    if (!piece) continue;
    // The offset is the request's start counted from the piece: start 70 in block 1 of width 64,
    // with the piece at 4, gives 70 - 64 - 4 = 2.
    DrawPiece(image, blit, *piece, blit.sx - bx * table.BlockWidth() - (*piece)[Image::OPT_X],
              blit.sy - by * table.BlockHeight() - (*piece)[Image::OPT_Y]);
  }
}

void Graphics::DrawSheetPieces(Image& image, const Blit& blit) {
  const OptimizeTable& table = image.Optimize();
  // The whole source rectangle is the key. Without a match key is below 0 and nothing is drawn.
  const int key = table.SheetKeys().FindIndex([&](const OptimizeTable::SheetKey& k) {
    return k[Image::OPTSEB_U] == blit.sx && k[Image::OPTSEB_V] == blit.sy && k[Image::OPTSEB_W] == blit.swidth &&
           k[Image::OPTSEB_H] == blit.sheight;
  });
  for (int pass = 0; key >= 0 && pass < table.Passes(); ++pass) {
    const auto piece = image.GetOptimize(key, 0, pass);
    if (piece) DrawPiece(image, blit, *piece, -(*piece)[Image::OPT_X], -(*piece)[Image::OPT_Y]);
  }
}

void Graphics::DrawPiece(Image& image, const Blit& blit, const std::array<int, 7>& record, float ox, float oy) {
  // A reference of -1 means that the piece lies in the image itself; other values index images_.
  Image& source = record[Image::OPT_REF] == -1 ? image : *image.images_[record[Image::OPT_REF]];
  Blit piece = blit;
  CutToPiece({piece.dx, piece.width, piece.sx, piece.swidth}, ox, record[Image::OPT_SRCX], record[Image::OPT_SRCW]);
  CutToPiece({piece.dy, piece.height, piece.sy, piece.sheight}, oy, record[Image::OPT_SRCY], record[Image::OPT_SRCH]);

  if (CheckLocalMatrix()) {
    // The matrices must act about the whole image's position, not the piece's.
    PushMatrix(Matrix::TranslateTemporary(piece.dx - blit.dx, piece.dy - blit.dy));
    const ScopeGuard pop([this] { PopMatrix(); });
    piece.dx = blit.dx;
    piece.dy = blit.dy;
    _drawBitmap(source, piece);
  } else {
    _drawBitmap(source, piece);
  }
  CountImageDraw(source, record[Image::OPT_SRCW] * record[Image::OPT_SRCH]);
}

void Graphics::_drawBitmap(Image& image, Blit blit) {
  image.CheckUse();
  // Taken before RenderMatrixScope can move dx and dy.
  const RectangleF gravity{blit.dx, blit.dy, blit.dx + blit.width, blit.dy + blit.height};
  // DrawBlockPieces has already put a block-optimized image into stored pixels. Others are scaled
  // here: for a standard width of 100 stored as 200, a source x of 10 becomes 20.
  if (!image.HasOptimize() || IsSheetOptimized(image)) {
    const float across = Resolution(image.width_, image.standardWidth_);
    const float down = Resolution(image.height_, image.standardHeight_);
    blit.sx *= across;
    blit.swidth *= across;
    blit.sy *= down;
    blit.sheight *= down;
  }

  Image* texture = &TextureImageOf(image);
  if (!texture->GetImage()) return;
  // Kept without the atlas offset: the grey copies are keyed by it, and the observer is told in
  // these coordinates.
  const Blit inImage = blit;
  if (texture != &image) {
    blit.sx += image.atlasRegion_->X;
    blit.sy += image.atlasRegion_->Y;
  }
  if (blendMode_ == BLEND_GRAYSCALE && !texture->GetImage()->IsRenderTarget()) {
    texture = GrayscaleCopy(image, *texture, inImage, blit);
    if (!texture) return;
    // The copy holds just the requested area, so its source starts at 0.
    blit.sx = blit.sy = 0;
  }

  const ImageQueueScope queued(*this, &image);
  const RenderMatrixScope placed(*this, blit.dx, blit.dy);
  if (isGUI_ && image.touchTasksNum_ > 0) ReplayTouchTasks(image, blit);

  const RectangleF source = ClampToImage(*texture, blit.sx, blit.sy, blit.swidth, blit.sheight);
  // Written as a negation so that NaN sizes are rejected too.
  if (!(source.Width() > 0 && source.Height() > 0)) return;
  DrawImageQuad(image, *texture, blit, TextureCoordinates(*texture->GetImage(), source), gravity);
  if (isGUI_ && drawnBoxObserver) {
    const RectangleF drawnPixels{inImage.sx, inImage.sy, inImage.sx + inImage.swidth, inImage.sy + inImage.sheight};
    TellDrawnPicture(*this, image, drawnPixels, blit.dx, blit.dy, blit.width, blit.height);
  }

  if (isGUI_ && image.textRenderTasksNum_ > 0) ReplayTextTasks(image, blit);
  if (isGUI_ && image.balloonRenderTasksNum_ > 0 && image.IsRenderBalloon()) ReplayBalloonTasks(image, blit);
  CountImageDraw(image, ToInt(source.Width() * source.Height()));
}

// Null when the area holds no pixel of the texture.
Image* Graphics::GrayscaleCopy(Image& image, Image& texture, const Blit& inImage, const Blit& inTexture) {
  // Adds 0.1 so that 9.95, a whole number missed by float error, counts as 10.
  const auto whole = [](float value) { return ToInt(value + 0.1f); };
  const int x = whole(inImage.sx), y = whole(inImage.sy);
  const int width = whole(inImage.swidth), height = whole(inImage.sheight);
  // Disposed copies are dropped first, so a hit cannot return one.
  std::erase_if(grayscaleImages_, [](const GrayscaleImage& entry) { return entry.Image->IsDisposed(); });
  for (const GrayscaleImage& entry : grayscaleImages_) {
    if (entry.Source != &image || entry.X != x || entry.Y != y || entry.Width != width || entry.Height != height)
      continue;
    entry.Image->checkCount_ = Config::checkCount_;
    return entry.Image.Get();
  }

  // The cut is clamped, but the entry keeps the requested size, so that the same request finds it
  // again.
  const RectangleF area = ClampToImage(texture, whole(inTexture.sx), whole(inTexture.sy), width, height);
  if (area.Width() < 1 || area.Height() < 1) return nullptr;
  const Ref<Image> copy =
      MakeGrayscale(texture, ToInt(area.left), ToInt(area.top), ToInt(area.Width()), ToInt(area.Height()));
  copy->SetName(FileStem(image.GetName()) + u"_grayscale");
  grayscaleImages_.push_back({&image, copy, x, y, width, height});
  // grayscaleImages_ holds a reference, so the pointer outlives the local one.
  return copy.Get();
}

// BLEND_GRAYSCALE can count as plain, since a grey copy has its colour in the pixels already.
bool Graphics::IsPlainGuiDraw() const {
  return IsRenderGUIMode() && renderIsReplace_ && (blendMode_ == BLEND_NONE || blendMode_ == BLEND_GRAYSCALE) &&
         !renderForceMaterial_ && localMatrixStack_.empty() && !useFigureClip_ && !setFigureClip_;
}

void Graphics::DrawImageQuad(Image& image, Image& texture, const Blit& blit, const RectangleF& uv,
                             const RectangleF& gravity) {
  // The growth is split between the sides: position 10 with size 50 and an expansion of 2 becomes
  // 9 with size 52.
  const Quad quad = GetTransRectGL(blit.dx - imageExpand_ / 2, blit.dy - imageExpand_ / 2, blit.width + imageExpand_,
                                   blit.height + imageExpand_, true, &gravity);
  if (IsPlainGuiDraw()) return DrawGuiTexture(image, texture, quad, uv);

  const RenderCache& cache = renderCache_;
  // A hit skips UpdateGLClip and the material lookup, so code that changes the clip or the mesh
  // manager has to reset the cache.
  const bool hit = renderCacheEnable_ && !cache.Empty && cache.Image == &texture &&
                   cache.AlphaType == texture.GetAlphaType() && cache.Queue == renderQueue_;
  if (!hit) return DrawImagePasses(image, texture, quad, uv);
  for (int i = 0; i < cache.Count; ++i) {
    cache.Meshes[i]->AddQuad(quad, uv.left, uv.top, uv.Width(), uv.Height(), cache.Colors[i]);
  }
}

void Graphics::DrawGuiTexture(Image& image, Image& texture, const Quad& quad, const RectangleF& uv) {
  const GpuBlend blend = texture.GetAlphaType() == Image::ALPHATYPE_OPAQUE ? GpuBlend() : kGpuAlphaBlend;
  const GpuDrawState state{{.shading = GpuShading::Texture, .blend = blend, .clipped = true},
                           texture.GetImage()->Handle().get()};
  DrawInGuiGroup([&] { Gpu::Current().DrawQuad(state, Corners(quad, uv, kGpuWhite)); });
  if (Log::IsLoggingDrawCall) Log::AddLogDrawCall(&image, 1);
}

void Graphics::DrawImagePasses(Image& image, Image& texture, const Quad& quad, const RectangleF& uv) {
  // This may flush, which resets the cache and restarts the meshes, so it runs before a builder is
  // fetched and cached.
  UpdateGLClip();
  RenderCache& cache = renderCache_;
  cache.Reset();
  cache.Count = 0;
  for (RenderPass& pass : GetRenderPass(texture)) {
    const Color color = pass.Begin()[0];
    const ScopeGuard endPass([&] { pass.End(); });
    Material& material = MaterialFor(pass, &texture, color.a);
    if (!IsRenderGUIMode()) {
      MeshBuilder& builder = GetMeshManager().GetMeshBuilder(material);
      builder.AddQuad(quad, uv.left, uv.top, uv.Width(), uv.Height(), color);
      cache.Meshes[cache.Count] = &builder;
      cache.Colors[cache.Count++] = color;
    } else if (const std::optional<GpuDrawState> state = material.SetPass(0)) {
      Gpu::Current().DrawQuad(*state, Corners(quad, uv, ToGpuColor(color)));
      if (Log::IsLoggingDrawCall) Log::AddLogDrawCall(&image, 1);
    }
  }
  cache.Image = &texture;
  cache.AlphaType = texture.GetAlphaType();
  cache.Queue = renderQueue_;
  // Direct drawing stores no builders, so the cache is marked empty and the next draw cannot hit
  // it.
  cache.Empty = IsRenderGUIMode();
}

}  // namespace velmo
