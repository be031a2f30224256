#pragma once

#include <atomic>

#include "framework/graphics/ImageAtlas.h"

namespace velmo {

// The atlases by id. Its work is handed to the main thread and waited for.
class ImageAtlasManager {
 public:
  static ImageAtlasManager& GetInstance();

  // While disabled, no atlas is made or loaded and no picture enters or leaves one.
  bool IsEnabled() const { return enable_; }
  void SetEnable(bool enable) { enable_ = enable; }
  // While set, an atlas that receives a picture only notes that an upload is due.
  bool LockApply() const { return lockApply_; }
  void SetLockApply(bool lock) { lockApply_ = lock; }
  bool HasLoadedAtlas() const { return loadAtlas_; }
  bool IsAtlasLoading() const { return isAtlasLoading_; }

  int GetAtlasCount() const { return imageAtlas_.Count(); }
  // Null for an empty entry; an id beyond the count throws.
  ImageAtlas* GetAtlas(int id) const { return imageAtlas_[id].Get(); }
  void CreateImageAtlas(int id, int width, int height, Image::Format format = Image::Format::Default,
                        Image::Filter filter = Image::Filter::Default);
  // Makes sure that a square atlas of this size exists; a size below 1 accepts any.
  void CheckAtlas(int id, int size);
  void LoadImageAtlas(int id, Ref<Image> image, const String& hint, const Array<String>& excludeFiles = nullptr);
  // With a hint that was read beforehand, on any thread.
  void LoadImageAtlas(int id, Ref<Image> image, ImageAtlas::Hint hint);

  // --- Pages by the clock

  // What a ready-made page is to do, by when it can be drawn.
  enum class PageCare {
    LetGoWhenIdle,  // it cannot be drawn now or soon
    Keep,           // it can be drawn now; a page of every time always can
    Prepare,        // it can be drawn soon, so its copies are brought back ahead of need
  };
  static PageCare CareOf(const AtlasPageTimes& page, const AtlasPageTimes& now, const AtlasPageTimes& soon);
  // What the clock allows now, and what it will allow soon. Until it is told, only pages of every time are kept.
  void SetClock(const AtlasPageTimes& now, const AtlasPageTimes& soon);
  const AtlasPageTimes& Now() const { return now_; }
  // Whether the screen on top can draw from the pages at all. While it cannot, as the title cannot, no page is kept or
  // prepared, not even one of every time: a page that has not come back waits in its file, and one that has lets its
  // copies go once idle. A draw still brings back the page it needs. Wanted until said otherwise.
  void SetPagesWanted(bool wanted) { pagesWanted_ = wanted; }
  bool PagesWanted() const { return pagesWanted_; }
  // When the pictures of atlas `id` can be drawn; nothing happens for an id without an atlas.
  void SetPageTimes(int id, const AtlasPageTimes& times);
  // Once a frame, after drawing. Lets the pages go that are not needed and have been idle (ImageAtlas::LetGoWhenIdle),
  // and brings back those that are kept or prepared and have let their copies go: one page at a time, decoded on a
  // helper and handed to the GPU, kUploadPixelsPerFrame pixels a frame, before the next one is decoded, so that no
  // more than one page's decoded pixels are held beside the GPU's copies.
  void TendPages();
  // 2 MB of pixels, an eighth of a page of 2048 x 2048.
  static constexpr int64_t kUploadPixelsPerFrame = 2048 * 256;
  // From a worker, while a loading screen is up and before the first frame of the park whose clock this is: sets the
  // clock, and brings back the pages that it allows now and that have let their pixels go, or were never decoded,
  // decoded on helpers side by side and handed to the GPU kUploadPixelsPerFrame pixels at a visit to the main thread,
  // so that the first frame finds them ready. After kMostReadyingMillis it leaves the rest to their draws, as it does
  // a page that cannot be decoded again, whose draw reports why.
  void SetClockAndReadyPages(const AtlasPageTimes& now, const AtlasPageTimes& soon);
  static constexpr int64_t kMostReadyingMillis = 5000;
  // -1 compacts them all.
  void Compaction(int id);
  void Dispose();
  void Dispose(int id);

  Image::Result ImageToAtlas(int id, Image& image);
  // Packs the pictures, which it sorts, into atlas `id`, or into up to `max` atlases from there. `hint` may be null.
  void ImageToAtlas(int id, int size, const Array<Ref<Image>>& images, const String& hint);
  void ImageToAtlas(int id, int max, int size, const Array<Ref<Image>>& images, const String& hint);
  Ref<Image> LoadImageFromAtlas(const String& file, const Bytes& data);
  // Whether LoadImageFromAtlas would find the picture; on the main thread.
  bool HoldsPicture(const String& file, const Bytes& data) const;
  void AtlasToImage(Image& image);
  void RemoveAtlas(Image& image);

  // Writes pictures, hints and reports into "atlas/" in the data folder. The first two forms empty that folder first.
  void SavePng();
  void SavePng(int id);
  void SavePng(const ImageAtlas& atlas);

 private:
  // Ids come from list files; a larger one is taken for damage.
  static constexpr int kMaxId = 4095;
  // Whether the screen on top may draw from pages and the clock allows the atlas's page now or soon.
  bool IsNeeded(const ImageAtlas& atlas) const;
  // From the start of its decoding ahead until the GPU holds it whole; a page that is not needed, only while it
  // decodes, since its rows are sent no longer.
  static bool IsBeingBroughtBack(const Texture& page, bool needed);
  // Starts the decoding of a page ahead, unless another is being brought back. True while one is.
  static bool DecodeAhead(Texture& page, bool bringingBack);
  // The ready-made pages that the clock allows now and that a draw would have to decode.
  List<int> PagesToReady() const;
  // One visit to the main thread: true once each of them is on the GPU or cannot come back ahead of its draw.
  bool ReadyPages(const List<int>& ids);
  static constexpr int kReadyingPollMillis = 2;

  ImageAtlasManager() = default;

  ImageAtlas* Find(int id) const;
  void UnlockAndApply();

  List<Ref<ImageAtlas>> imageAtlas_;
  std::atomic<bool> enable_ = true;
  bool loadAtlas_ = false;
  bool isAtlasLoading_ = false;
  bool lockApply_ = false;
  bool pagesWanted_ = true;
  AtlasPageTimes now_ = AtlasPageTimes::Never();
  AtlasPageTimes soon_ = AtlasPageTimes::Never();
};

}  // namespace velmo
