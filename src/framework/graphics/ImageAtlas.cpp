/*
 * Packs many pictures into one shared page texture and hands them their pixels back when they
 * leave. A picture enters through ImageToAtlas, which registers a region for it and looks for a
 * place in turn by hint, by freed space and by skyline; MoveIn then copies the pixels and releases
 * the picture's own texture. The grid in bspMap_ finds the neighbours of a place quickly, so
 * whatever occupies or reserves an area must be registered there. Written pixels wait for Apply. A
 * created atlas can be repacked by Compaction, while one filled through Load keeps the layout of
 * its hints.
 */
#include "framework/graphics/ImageAtlas.h"

#include <new>

#include "framework/app/IApplication.h"
#include "framework/base/ArrayUtil.h"
#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/graphics/ImageAtlasManager.h"
#include "framework/graphics/Texture.h"

namespace velmo {
namespace {

constexpr int kTransparent = 0;
// A free space that scores below this is taken without a look at the skyline.
constexpr int64_t kSnugScore = 5000;

// Zero when either side matches exactly, however much the other side leaves over. A 66x34 space
// for a 64x32 picture scores 2 * 2 * 1001 = 4004 and counts as snug; a 69x33 one scores 5 * 1 *
// 1001 = 5005 and does not. The space must be at least as large as the region both ways, or the
// product loses its meaning.
int64_t WasteScore(const AtlasRegion& space, const AtlasRegion& region) {
  return int64_t{space.Width - region.Width} * (space.Height - region.Height) * 1001;
}

// Height outweighs width, or x, a hundred times in every order that the packer uses.
int OrderKey(int x, int y) { return y * 100 + x; }

}  // namespace

// The adjusted width and height size the page, the skyline and the grid alike, so the three agree.
// While the manager is loading atlases no page is made, and imgAtlas_ stays null until Load
// supplies one.
Ref<ImageAtlas> ImageAtlas::CreateImageAtlas(int id, int width, int height, Image::Format format,
                                             Image::Filter filter) {
  width = Image::GetPowerOf2Value(width);
  height = Image::GetPowerOf2Value(height);
  Texture::RequireSize(width, height);
  Ref<ImageAtlas> atlas = New<ImageAtlas>();
  atlas->id_ = id;
  if (!ImageAtlasManager::GetInstance().IsAtlasLoading()) {
    IApplication::RunOnUiThread([&] {
      atlas->imgAtlas_ =
          New<Image>(New<Texture>(width, height, format == Image::Format::Default ? Image::Format::ARGB32 : format,
                                  filter == Image::Filter::Default ? Image::DEFAULT_FILTER : filter));
      atlas->imgAtlas_->SetName(atlas->PictureName());
    });
  }
  // One skyline point for each pixel column.
  atlas->heightMap_.Resize(width);
  // An atlas smaller than a cell still needs one, or its pictures would not see each other.
  atlas->bspColumns_ = std::max(width / BSP_WIDTH, 1);
  atlas->bspRows_ = std::max(height / BSP_HEIGHT, 1);
  atlas->bspMap_.Resize(atlas->bspColumns_ * atlas->bspRows_);
  atlas->ResetPacking();
  return atlas;
}

String ImageAtlas::PictureName() const { return Concat(u"ImageAtlas", id_); }

void ImageAtlas::Load(Ref<Image> image, const String& hint, const Array<String>& excludeFiles) {
  Load(std::move(image), ReadHint(hint, excludeFiles));
}

// Takes over a ready-made page. The old page is disposed unless the same picture is passed in
// again. Setting the type to Load keeps Compaction away and lets FindPlacedHint answer.
void ImageAtlas::Load(Ref<Image> image, Hint hint) {
  if (imgAtlas_ && imgAtlas_ != image) imgAtlas_->Dispose();
  imgAtlas_ = std::move(image);
  imgAtlas_->SetName(PictureName());
  // A prepared page is only ever drawn from, at the nearest texel, and holds few colours: on the GPU it is indices
  // into them, kept whole, where they take fewer bytes than its colours. One of hard edges and more than 256 colours
  // keeps them whole, read once a pixel; one of too many colours for indices keeps them at half the memory if its
  // edges are hard, as the map's are; with translucent pixels, at eight bits a channel.
  if (Texture* page = imgAtlas_->GetImage()) {
    page->AllowFewerBitsOnGpu();
    page->AllowIndicesOnGpu();
  }
  idleFrames_ = 0;
  type_ = Types::Load;
  SetHint(std::move(hint));
  reservedApply_ = false;
}

// Drops the regions but not the hints, whose places ResetPacking reserves again.
void ImageAtlas::Reset() {
  for (const auto& [image, region] : regions_) region->Dispose();
  regions_.Clear();
  ResetPacking();
  change_ = false;
}

// Forgets freed spaces and grid entries and lowers the skyline to the top edge. Hints are reserved
// last, because clearing the cells would wipe them out.
void ImageAtlas::ResetPacking() {
  spaces_.Clear();
  for (Cell& cell : bspMap_) cell.Clear();
  for (int x = 0; x < heightMap_.Count(); ++x) heightMap_[x] = {x, 0};
  if (!hintRegions_.IsEmpty()) ReserveHints();
}

// The order matters. Hints go first so that Reset does not reserve them again, and the pictures of
// a created atlas get textures of their own while the page still exists to copy from. At
// termination that copying is skipped.
void ImageAtlas::Dispose() {
  hintRegions_.Clear();
  if (type_ == Types::Create && !IApplication::IsTermination()) AtlasToImages();
  Reset();
  if (imgAtlas_) imgAtlas_->Dispose();
  imgAtlas_ = nullptr;
  type_ = Types::Create;
}

void ImageAtlas::Apply() {
  reservedApply_ = false;
  if (imgAtlas_) imgAtlas_->Apply();
}

void ImageAtlas::LetGoWhenIdle(bool needed) {
  Texture* page = imgAtlas_ ? imgAtlas_->GetImage() : nullptr;
  if (!page) return;
  if (page->TakeUse() || needed) {
    // The counter stops at kIdleFrames, so the copies are let go once per idle stretch, on the
    // call that reaches the limit. A use or a need starts the count again.
    idleFrames_ = 0;
  } else if (idleFrames_ < kIdleFrames && ++idleFrames_ == kIdleFrames) {
    page->LetCopiesGo();
  }
}

// Needs a page. Total images include those that found no place, and fragment pixels count the
// freed spaces, not the untouched area beyond the skyline.
ImageAtlas::Info ImageAtlas::GetAtlasInfo() const {
  Info info{.totalPixels = imgAtlas_->Width() * imgAtlas_->Height(), .totalImages = regions_.Count()};
  for (const auto& [image, region] : regions_) {
    if (!region->Valid) continue;
    info.usedPixels += region->Width * region->Height;
    ++info.atlasImages;
  }
  for (const Ref<AtlasRegion>& space : spaces_) info.fragmentPixels += space->Width * space->Height;
  return info;
}

// --- Placing pictures

Ref<AtlasRegion> ImageAtlas::ImageToAtlas(Image& image) {
  // A picture that failed to fit earlier is known too: its invalid region comes back without
  // another try.
  if (Ref<AtlasRegion> known = regions_.GetOrDefault(&image)) return known;
  Ref<AtlasRegion> region = Pack(image);
  if (!region->Valid) return region;
  // With the lock on, the upload is left to a later Apply, which clears the flag.
  if (ImageAtlasManager::GetInstance().LockApply()) {
    reservedApply_ = true;
  } else {
    Apply();
  }
  return region;
}

// Links picture and region both ways but gives no place; the caller sets the position and Valid.
Ref<AtlasRegion> ImageAtlas::Register(Image& image, int width, int height) {
  Ref<AtlasRegion> region = New<AtlasRegion>();
  region->Atlas = this;
  region->Image = &image;
  region->Width = width;
  region->Height = height;
  regions_.Add(&image, region);
  image.atlasRegion_ = region;
  return region;
}

// A width or height of 0 means the picture's own. The picture must still have a texture, since
// MoveIn reads its pixels from there.
Ref<AtlasRegion> ImageAtlas::Pack(Image& image, int width, int height) {
  Require(image.GetTexture2D());
  image.GetAlphaType();  // Found now, while the picture still has its own texture.
  Ref<AtlasRegion> region = Register(image, width == 0 ? image.Width() : width, height == 0 ? image.Height() : height);
  Pack(region);
  return region;
}

// Tries the hint, then a snug freed space, then the skyline, then a larger freed space. If all
// fail, the region stays invalid and out of the grid.
void ImageAtlas::Pack(const Ref<AtlasRegion>& region) {
  region->Valid = false;
  if (SettleByHint(*region)) return;
  change_ = true;

  Ref<AtlasRegion> space;
  for (const Ref<AtlasRegion>& candidate : spaces_) {
    if (candidate->Width < region->Width || candidate->Height < region->Height) continue;
    if (!space || WasteScore(*candidate, *region) < WasteScore(*space, *region)) space = candidate;
  }
  const bool snug = space && WasteScore(*space, *region) < kSnugScore;

  if (const auto place = snug ? std::nullopt : FindSkylinePlace(region->Width, region->Height)) {
    MoveIn(*region, place->X, place->Y);
    RaiseSkyline(*region);
  } else if (space) {
    // What the picture leaves of a larger space is given up.
    MoveIn(*region, space->X, space->Y);
    UnregistBSP(space);
    spaces_.Remove(space);
  } else {
    // During a repack the saved pixels may be the picture's last copy, so it gets a texture of its
    // own before they are dropped.
    if (!region->Pixels.empty() && !region->Image->GetImage()) GiveTexture(*region, region->Pixels);
    region->Pixels = {};
    return;
  }
  RegistBSP(region);
}

// The place was reserved in the grid when the hint was set.
bool ImageAtlas::SettleByHint(AtlasRegion& region) {
  if (hintRegions_.IsEmpty()) return false;
  const Ref<AtlasRegion> hint =
      hintRegions_.GetOrDefault(HintKey(region.Image->GetFullName(), region.Width, region.Height));
  if (!hint) return false;
  // A hint without a place also settles the matter: the region stays invalid and the picture keeps
  // its own texture.
  region.Hint = true;
  region.X = hint->X;
  region.Y = hint->Y;
  if (hint->X != kUnplaced) MoveIn(region, hint->X, hint->Y);
  return true;
}

// Takes the first fit in skyline order. A point knows the height of its own column alone, so the
// full rectangle is still checked against the grid.
std::optional<ImageAtlas::HeightPoint> ImageAtlas::FindSkylinePlace(int width, int height) const {
  for (const HeightPoint& point : heightMap_) {
    const bool inside = point.X + width <= imgAtlas_->Width() && point.Y + height <= imgAtlas_->Height();
    if (inside && IsFree(point.X, point.Y, width, height)) return point;
  }
  return std::nullopt;
}

// Widening the rectangle by MARGIN keeps neighbours that far apart. Freed spaces block as well,
// being copies of valid regions, so the skyline cannot build over a space that spaces_ still
// offers.
bool ImageAtlas::IsFree(int x, int y, int width, int height) const {
  const auto blocks = [&](const Ref<AtlasRegion>& other) {
    return (other->Valid || other->Hint) &&
           CheckHitRect(x - MARGIN, y - MARGIN, width + 2 * MARGIN, height + 2 * MARGIN, other->X, other->Y,
                        other->Width, other->Height);
  };
  return !AnyCell(x, y, width, height, [&](int cell) { return bspMap_[cell].Any(blocks); });
}

// Columns are matched by X because the sorted points are not in column order. After sorting, the
// point (0, 2) with key 200 comes before (250, 0) with key 250.
void ImageAtlas::RaiseSkyline(const AtlasRegion& region) {
  for (HeightPoint& point : heightMap_.Span()) {
    if (point.X >= region.X && point.X < region.X + region.Width) point.Y = region.Y + region.Height + MARGIN;
  }
  ArrayUtil::QuickSort(heightMap_, [](const HeightPoint& a, const HeightPoint& b) -> int64_t {
    return OrderKey(a.X, a.Y) - OrderKey(b.X, b.Y);
  });
}

// Levels the skyline so that wide pictures get another chance. On a page 128 wide with the left
// half at 10 and the right half at 40, a picture 128 wide hits the right half at (0, 10) and
// overruns the edge elsewhere; levelled, it can try (0, 40).
void ImageAtlas::RaiseHeightMap() {
  int top = 0;
  for (const HeightPoint& point : heightMap_) top = std::max(top, point.Y);
  for (HeightPoint& point : heightMap_) point.Y = top;
  heightMap_.SortBy([](const HeightPoint& point) { return point.X; });
}

// Pixels must be read before Valid is set, because reads of a valid region go to the page. Pixels
// saved by Repack are used instead when present. Release comes last, once the page has its copy.
void ImageAtlas::MoveIn(AtlasRegion& region, int x, int y) {
  if (region.Pixels.empty()) region.Pixels = region.Image->GetNativePixels(0, 0, region.Width, region.Height);
  imgAtlas_->SetNativePixels(x, y, region.Width, region.Height, region.Pixels);
  region.X = x;
  region.Y = y;
  region.Pixels = {};
  region.Valid = true;
  region.Image->Release();
}

// The key includes the size, so a file whose dimensions have changed no longer matches its hint.
Ref<AtlasRegion> ImageAtlas::FindPlacedHint(const String& file, int width, int height) const {
  if (type_ != Types::Load) return nullptr;
  Ref<AtlasRegion> hint = hintRegions_.GetOrDefault(HintKey(file, width, height));
  return hint && hint->X != kUnplaced ? hint : nullptr;
}

bool ImageAtlas::HoldsPicture(const String& file, const Bytes& data) const {
  const auto [width, height] = Image::GetAreaSize(data);
  return FindPlacedHint(file, width, height) != nullptr;
}

List<String> ImageAtlas::PlacedHintKeys() const {
  List<String> keys;
  if (type_ != Types::Load) return keys;
  for (const auto& [key, hint] : hintRegions_) {
    if (hint->X != kUnplaced) keys.Add(key);
  }
  return keys;
}

// Copies no pixels: the new picture shares the page's texture, and its size is set to that in the
// file's header. Null means that the page has no place for this file.
Ref<Image> ImageAtlas::LoadImageFromAtlas(const String& file, const Bytes& data) {
  const auto [width, height] = Image::GetAreaSize(data);
  const Ref<AtlasRegion> hint = FindPlacedHint(file, width, height);
  if (!hint) return nullptr;

  Ref<Image> image = New<Image>(imgAtlas_->image_);
  image->SetName(file);
  image->width_ = width;
  image->height_ = height;
  image->alphaType_ = hint->AlphaType;
  image->imageAtlasId_ = id_;
  const Ref<AtlasRegion> region = Register(*image, width, height);
  region->X = hint->X;
  region->Y = hint->Y;
  region->Valid = region->Hint = true;
  RegistBSP(region);
  return image;
}

// --- Taking pictures out

bool ImageAtlas::HasOwnTexture(const Image& image) const { return image.image_ && image.image_ != imgAtlas_->image_; }

// Expects region.Width * region.Height pixels in the texture's own row order.
void ImageAtlas::GiveTexture(const AtlasRegion& region, std::span<const GpuColor> pixels) {
  Ref<Texture> texture = New<Texture>(region.Width, region.Height, Image::Format::ARGB32, Image::Filter::Point);
  texture->SetPixels(texture->Bounds(), pixels);
  texture->Apply();
  region.Image->format_ = texture->Format();
  region.Image->image_ = std::move(texture);
}

// Pixels are copied out before RemoveAtlas, which may clear their place. A picture sharing the
// page's texture counts as having none of its own.
void ImageAtlas::AtlasToImage(Image& image) {
  const Ref<AtlasRegion> region = regions_.GetOrDefault(&image);
  if (!region || image.IsDisposed()) return;
  if (region->Valid && !HasOwnTexture(image)) {
    GiveTexture(*region, imgAtlas_->GetNativePixels(region->X, region->Y, region->Width, region->Height));
  }
  RemoveAtlas(image);
}

void ImageAtlas::AtlasToImages() {
  for (const Ref<Image>& image : regions_.Keys()) AtlasToImage(*image);
}

void ImageAtlas::RemoveAtlas(Image& image) {
  // Keeps the picture alive while its entry is removed, as that entry may hold the last reference.
  const Ref<Image> keep(&image);
  if (const Ref<AtlasRegion> region = regions_.GetOrDefault(keep)) {
    if (region->Valid) Vacate(region);
    region->Dispose();
  }
  regions_.Remove(keep);
  image.imageAtlasId_ = Image::kNoAtlas;
}

// A hinted place stays reserved, and ready-made pixels stay, since the picture returns there when its pack is reloaded.
void ImageAtlas::Vacate(const Ref<AtlasRegion>& region) {
  UnregistBSP(region);
  change_ = true;
  if (!region->Hint) {
    // Copied while the region is still valid, before RemoveAtlas disposes it, so the space goes on
    // blocking the skyline until it is reused.
    Ref<AtlasRegion> space = New<AtlasRegion>(*region);
    space->Atlas = nullptr;
    space->Image = nullptr;
    spaces_.Add(space);
    RegistBSP(space);
  }
  if (!region->Hint || type_ == Types::Create) {
    imgAtlas_->Clear(region->X, region->Y, region->Width, region->Height, kTransparent);
  }
}

// --- Compaction

void ImageAtlas::Compaction() {
  if (!ImageAtlasManager::GetInstance().IsEnabled()) return;
  IApplication::RunOnUiThread([&] {
    // The pixels of a ready-made atlas exist nowhere else, so it is never repacked.
    if (!change_ || type_ == Types::Load) return;
    // Runs after a failed repack too, so the saved pixels are freed and whatever was written is
    // applied.
    const ScopeGuard finish([&] {
      for (const auto& [image, region] : regions_) region->Pixels = {};
      Apply();
    });
    try {
      Repack();
    } catch (const std::bad_alloc&) {
      if (Config::PRINT) Log::Info(u"ImageAtlas.Compaction : OutOfMemory");
    }
  });
}

// Saves the pixels of the regions first, since the page is about to be cleared and reads depend on
// Valid. Tall pictures go first: 20x30 has key 3020 and precedes 50x10 with key 1050. Those that
// fail are tried once more on a levelled skyline, by then reading from the textures that Pack gave
// them.
void ImageAtlas::Repack() {
  List<Ref<AtlasRegion>> regions = Regions();
  for (const Ref<AtlasRegion>& region : regions) {
    region->Pixels = region->Image->GetNativePixels(0, 0, region->Width, region->Height);
  }
  regions.SortBy([](const Ref<AtlasRegion>& region) { return -OrderKey(region->Width, region->Height); });

  ResetPacking();
  for (const Ref<AtlasRegion>& region : regions) region->Valid = false;
  imgAtlas_->Clear(kTransparent);

  for (const Ref<AtlasRegion>& region : regions) Pack(region);
  const auto failed = regions.Where([](const Ref<AtlasRegion>& region) { return !region->Valid; });
  if (!failed.IsEmpty()) RaiseHeightMap();
  for (const Ref<AtlasRegion>& region : failed) Pack(region);
  // Pack sets the flag again, so it is cleared last.
  change_ = false;
}

// Largest key first. Null entries and pictures meant for no atlas get 0 and, the sort being
// stable, keep their order among themselves.
Array<Ref<Image>> ImageAtlas::SortForAtlas(Array<Ref<Image>> images) {
  std::ranges::stable_sort(images, std::greater(), [](const Ref<Image>& image) {
    return image && image->ImageAtlasId() != Image::kNoAtlas ? OrderKey(image->Width(), image->Height()) : 0;
  });
  return images;
}

// --- The grid

bool ImageAtlas::CheckHitRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
  return x2 + w2 > x1 && y2 + h2 > y1 && x1 + w1 > x2 && y1 + h1 > y2;
}

// Inclusive cell bounds, reaching a little past the rectangle so that close neighbours share a
// cell. If BSP_WIDTH were 64, x 64 and width 64 would give columns 0 to 3, clamped to the grid.
Rectangle ImageAtlas::GetBspRect(int x, int y, int width, int height) const {
  return {std::max((x - 1) / BSP_WIDTH, 0), std::max((y - 1) / BSP_HEIGHT, 0),
          std::min((x + width + BSP_WIDTH) / BSP_WIDTH, bspColumns_ - 1),
          std::min((y + height + BSP_HEIGHT) / BSP_HEIGHT, bspRows_ - 1)};
}

// Stops at the first cell for which the test is true; a test that returns false visits the whole
// range. Cells are stored row by row.
template <class Test>
bool ImageAtlas::AnyCell(int x, int y, int width, int height, Test test) const {
  const Rectangle cells = GetBspRect(x, y, width, height);
  for (int row = cells.top; row <= cells.bottom; ++row) {
    for (int column = cells.left; column <= cells.right; ++column) {
      if (test(row * bspColumns_ + column)) return true;
    }
  }
  return false;
}

void ImageAtlas::RegistBSP(const Ref<AtlasRegion>& region) {
  AnyCell(region->X, region->Y, region->Width, region->Height, [&](int cell) {
    bspMap_[cell].Add(region);
    return false;
  });
}

// Finds the cells from the region's current rectangle, so position and size must be the same as
// when it was registered, or stale entries remain.
void ImageAtlas::UnregistBSP(const Ref<AtlasRegion>& region) {
  AnyCell(region->X, region->Y, region->Width, region->Height, [&](int cell) {
    bspMap_[cell].Remove(region);
    return false;
  });
}

}  // namespace velmo
