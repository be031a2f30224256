/*
 * Keeps the atlas pages in a list indexed by id, where a slot may be empty, and takes nearly all
 * work on them to the main thread through RunOnUiThread. A page is either created empty and packed
 * picture by picture, or created and then turned into a ready-made one with a hint. While a page
 * is loaded or a batch is packed, lockApply_ is set, and UnlockAndApply then applies the pages
 * that have reserved it. The clock in now_ and soon_ decides which pages are needed: TendPages
 * acts on it step by step, and SetClockAndReadyPages waits for the pages of the present.
 */
#include "framework/graphics/ImageAtlasManager.h"

#include "framework/app/IApplication.h"
#include "framework/base/JSystem.h"
#include "framework/base/JThread.h"
#include "framework/base/Log.h"
#include "framework/base/StringEx.h"
#include "framework/data/Config.h"
#include "framework/data/Storage.h"

namespace velmo {
namespace {

constexpr int kDefaultSize = 512;
constexpr int kAllAtlases = -1;
constexpr String kFolder = u"atlas/";

// The pictures that did not fit into atlas `id`.
List<Ref<Image>> PlaceAll(const List<Ref<Image>>& images, int id) {
  // Only Over earns another try. Null entries and pictures that failed in another way drop out
  // here, so the retry loop in ImageToAtlas does not meet them again.
  return images.Where(
      [&](const Ref<Image>& image) { return image && image->SetImageAtlasId(id) == Image::Result::Over; });
}

// Reports are written only when they have text, so without this an _over.txt from an earlier save
// would lie beside the new pages.
void EmptyFolder() {
  Storage::Delete(Storage::MEDIA_DATAFOLDER, kFolder);
  Storage::Write(Storage::MEDIA_DATAFOLDER, false, kFolder, nullptr);
}

String ListUnplaced(const ImageAtlas& atlas) {
  List<String> names;
  for (const Ref<AtlasRegion>& region : atlas.Regions()) {
    if (!region->Valid) names.Add(region->Image->GetFullName());
  }
  return String::Join(u"\n", names);
}

String ListDuplicates(const ImageAtlas& atlas) {
  Dictionary<String, int> seen;
  StringBuilder text;
  for (const Ref<AtlasRegion>& region : atlas.Regions()) {
    const String name = region->Image->GetFullName();
    // Testing for exactly 2 lists a picture once, however often it occurs: with three copies the
    // count runs 1, 2, 3 and adds one line.
    if (++seen.GetOrAdd(ImageAtlas::HintKey(name, region->Width, region->Height)) == 2) {
      text.Append(Concat(name, u" (", region->Width, u"x", region->Height, u")\n"));
    }
  }
  return text.ToString();
}

}  // namespace

// The instance is allocated and never deleted, so no destructor runs at exit while other static
// objects may still use it.
ImageAtlasManager& ImageAtlasManager::GetInstance() {
  static ImageAtlasManager& instance = *new ImageAtlasManager;
  return instance;
}

ImageAtlas* ImageAtlasManager::Find(int id) const { return id >= 0 && id < GetAtlasCount() ? GetAtlas(id) : nullptr; }

// An existing packed page of the same size and format is emptied and used again; otherwise the
// slot gets a new page. Nothing is created while the manager is disabled, so callers must still
// expect Find to give null.
void ImageAtlasManager::CreateImageAtlas(int id, int width, int height, Image::Format format, Image::Filter filter) {
  if (!enable_) return;
  // The id is an index into imageAtlas_, which grows to hold it, so the limit also bounds the
  // list.
  if (id < 0 || id > kMaxId) throw ArgumentOutOfRangeException(Concat(u"Atlas id ", id));
  if (format == Image::Format::Default) format = Image::Format::ARGB32;
  if (filter == Image::Filter::Default) filter = Image::DEFAULT_FILTER;
  IApplication::RunOnUiThread([&] {
    if (id >= imageAtlas_.Count()) imageAtlas_.Resize(id + 1);
    if (ImageAtlas* atlas = GetAtlas(id); atlas && atlas->Type() == ImageAtlas::Types::Create) {
      // The pictures get their pixels back before the page is reset or disposed of, as both would
      // lose them.
      atlas->AtlasToImages();
      Image* picture = atlas->GetImage();
      if (picture && picture->Width() == width && picture->Height() == height && picture->format_ == format) {
        atlas->Reset();
        picture->SetFilterMode(filter);
        return;
      }
    }
    Dispose(id);
    imageAtlas_[id] = ImageAtlas::CreateImageAtlas(id, width, height, format, filter);
  });
}

// A size below 1 accepts whatever page is there and creates one of 512 x 512 only when there is
// none. Any other size must match on both sides: asking for 1024 replaces a page of 512.
void ImageAtlasManager::CheckAtlas(int id, int size) {
  IApplication::RunOnUiThread([&] {
    if (const ImageAtlas* atlas = Find(id)) {
      const Image* picture = atlas->GetImage();
      if (size < 1 || (picture && picture->Width() == size && picture->Height() == size)) return;
    }
    const int side = size < 1 ? kDefaultSize : size;
    CreateImageAtlas(id, side, side, Image::Format::ARGB32);
  });
}

void ImageAtlasManager::LoadImageAtlas(int id, Ref<Image> image, const String& hint,
                                       const Array<String>& excludeFiles) {
  if (!enable_) return;
  // The hint is parsed on the calling thread, and only the finished result goes to the main
  // thread.
  LoadImageAtlas(id, std::move(image), ImageAtlas::ReadHint(hint, excludeFiles));
}

void ImageAtlasManager::LoadImageAtlas(int id, Ref<Image> image, ImageAtlas::Hint hint) {
  if (!enable_) return;
  IApplication::RunOnUiThread([&] {
    const ScopedValue loading(isAtlasLoading_, true);
    lockApply_ = true;
    // The guard also runs when loading throws, so the lock cannot stay set. Being declared after
    // `loading`, it runs first, and the pages are applied while isAtlasLoading_ is still true.
    const ScopeGuard unlock([&] { UnlockAndApply(); });
    // The page is square and sized by the picture's longer side. It starts as an empty packed
    // page, which Load then turns into a ready-made one.
    CheckAtlas(id, Image::GetPowerOf2Value(std::max(image->Width(), image->Height())));
    if (ImageAtlas* atlas = Find(id)) {
      atlas->Load(image, std::move(hint));
      loadAtlas_ = true;
    }
  });
}

// Goes through all pages, not just the one worked on, as a batch may have spread over several.
void ImageAtlasManager::UnlockAndApply() {
  lockApply_ = false;
  for (const Ref<ImageAtlas>& atlas : imageAtlas_) {
    if (atlas && atlas->IsApplyReserved()) atlas->Apply();
  }
}

// --- Pages by the clock

ImageAtlasManager::PageCare ImageAtlasManager::CareOf(const AtlasPageTimes& page, const AtlasPageTimes& now,
                                                      const AtlasPageTimes& soon) {
  // A page without times counts as wanted now. A page for the night is kept at night, prepared
  // when only `soon` is night, and otherwise may go once idle.
  if (page.IsAlways() || page.Meets(now)) return PageCare::Keep;
  return page.Meets(soon) ? PageCare::Prepare : PageCare::LetGoWhenIdle;
}

// Only stores the clock; pages start to come or go at the next TendPages.
void ImageAtlasManager::SetClock(const AtlasPageTimes& now, const AtlasPageTimes& soon) {
  now_ = now;
  soon_ = soon;
}

void ImageAtlasManager::SetPageTimes(int id, const AtlasPageTimes& times) {
  if (ImageAtlas* atlas = Find(id)) atlas->SetTimes(times);
}

void ImageAtlasManager::TendPages() {
  int64_t uploadBudget = kUploadPixelsPerFrame;
  // All pages are looked at before any decoding starts, since a page later in the list may already
  // be on its way back and must hold up the earlier ones.
  bool bringingBack = imageAtlas_.Any([&](const Ref<ImageAtlas>& atlas) {
    const Texture* page = atlas && atlas->GetImage() ? atlas->GetImage()->GetImage() : nullptr;
    return page && IsBeingBroughtBack(*page, IsNeeded(*atlas));
  });
  for (const Ref<ImageAtlas>& atlas : imageAtlas_) {
    if (!atlas) continue;
    const bool needed = IsNeeded(*atlas);
    // Called for needed pages as well, so that each page hears every frame whether it is needed.
    atlas->LetGoWhenIdle(needed);
    Texture* page = needed && atlas->GetImage() ? atlas->GetImage()->GetImage() : nullptr;
    if (!page || page->IsOnGpu()) continue;
    bringingBack = DecodeAhead(*page, bringingBack);
    page->UploadAhead(uploadBudget);
  }
}

// While pagesWanted_ is false no page is needed, not even one without times. A page to prepare
// counts as needed, which brings it back before its time comes.
bool ImageAtlasManager::IsNeeded(const ImageAtlas& atlas) const {
  return pagesWanted_ && CareOf(atlas.Times(), now_, soon_) != PageCare::LetGoWhenIdle;
}

// Until the GPU holds a page whole, its decoded pixels are held beside the part of its copy that has been sent; a
// second page decoded meanwhile would hold its own as well, 16 MB more for a page of 2048 x 2048.
bool ImageAtlasManager::IsBeingBroughtBack(const Texture& page, bool needed) {
  // A decoding that has begun counts even when its page is no longer needed, as its pixels will
  // take up memory all the same.
  return page.IsDecodingAhead() || (needed && page.IsComingBackAhead());
}

// Starts a decoding only when no other page is coming back, and returns the flag for the next
// page. If page A starts here, page B gets true and waits for a later frame.
bool ImageAtlasManager::DecodeAhead(Texture& page, bool bringingBack) {
  if (!bringingBack && !page.HoldsPixels()) page.DecodeAhead();
  return bringingBack || IsBeingBroughtBack(page, true);
}

// Only short steps run on the main thread, and the sleeping is done on the calling one, so frames
// can go on between two polls.
void ImageAtlasManager::SetClockAndReadyPages(const AtlasPageTimes& now, const AtlasPageTimes& soon) {
  const List<int> ids = IApplication::RunOnUiThread([&] {
    SetClock(now, soon);
    return PagesToReady();
  });
  if (ids.IsEmpty()) return;
  // The time slept counts too, as a stepped clock stands still while the main thread waits for this worker.
  const int64_t start = JSystem::CurrentTimeMillis();
  for (int64_t slept = 0; !IApplication::RunOnUiThread([&] { return ReadyPages(ids); }); slept += kReadyingPollMillis) {
    // When the time is up, the wait ends without an error; pages still unfinished are left to
    // TendPages or to the draw.
    if (std::max(slept, JSystem::CurrentTimeMillis() - start) > kMostReadyingMillis) return;
    JThread::Sleep(kReadyingPollMillis);
  }
}

List<int> ImageAtlasManager::PagesToReady() const {
  List<int> ids;
  for (const Ref<ImageAtlas>& atlas : imageAtlas_) {
    const Image* picture = atlas && atlas->Type() == ImageAtlas::Types::Load ? atlas->GetImage() : nullptr;
    const Texture* page = picture ? picture->GetImage() : nullptr;
    if (!page || page->IsOnGpu() || page->HoldsPixels()) continue;
    // Passing now_ as `soon` too rules out Prepare, so that only pages wanted at this moment are
    // waited for.
    if (CareOf(atlas->Times(), now_, now_) == PageCare::Keep) ids.Add(atlas->Id());
  }
  return ids;
}

// One step of the wait: starts or continues every page and answers true once none is pending.
// Unlike TendPages, it does not hold back one page's decoding for another's.
bool ImageAtlasManager::ReadyPages(const List<int>& ids) {
  int64_t uploadBudget = kUploadPixelsPerFrame;
  bool settled = true;
  for (const int id : ids) {
    // Looked up afresh at each poll, as the page may have been disposed of since the last one. A
    // page that is gone counts as settled, or the wait would run to its limit.
    const ImageAtlas* atlas = Find(id);
    Texture* page = atlas && atlas->GetImage() ? atlas->GetImage()->GetImage() : nullptr;
    // Once on the GPU, a page has let its pixels go again.
    if (!page || page->IsOnGpu()) continue;
    page->DecodeAhead();
    const bool onGpu = page->UploadAhead(uploadBudget);
    // A decoding ahead that failed leaves the pixels let go, and the draw decodes them again.
    const bool failed = !onGpu && !page->IsDecodingAhead() && !page->HoldsPixels();
    // The loop goes on after a pending page, so that the others advance in the same poll.
    settled = settled && (onGpu || failed);
  }
  return settled;
}

// An id of -1 compacts every page; an id without a page does nothing.
void ImageAtlasManager::Compaction(int id) {
  if (!enable_) return;
  IApplication::RunOnUiThread([&] {
    for (const Ref<ImageAtlas>& atlas : imageAtlas_) {
      if (atlas && (id == kAllAtlases || atlas->Id() == id)) atlas->Compaction();
    }
  });
}

void ImageAtlasManager::Dispose() {
  IApplication::RunOnUiThread([&] {
    for (int id = GetAtlasCount() - 1; id >= 0; --id) Dispose(id);
  });
}

void ImageAtlasManager::Dispose(int id) {
  IApplication::RunOnUiThread([&] {
    if (!Find(id)) return;
    imageAtlas_[id]->Dispose();
    // The slot is emptied but not erased, so the other pages keep their ids.
    imageAtlas_[id] = nullptr;
  });
}

// --- Pictures

Image::Result ImageAtlasManager::ImageToAtlas(int id, Image& image) {
  return IApplication::RunOnUiThread([&] {
    try {
      // Size 0 takes the page as it is, or creates one of the default size.
      CheckAtlas(id, 0);
      const Ref<AtlasRegion> region = Require(Find(id)).ImageToAtlas(image);
      // A picture that the hint knows is a success even when its region is not valid; Over would
      // send it on to another page.
      return region->Hint || region->Valid ? Image::Result::Success : Image::Result::Over;
    } catch (const Exception& error) {
      if (Config::PRINT) Log::Info(error);
      return Image::Result::Failure;
    }
  });
}

void ImageAtlasManager::ImageToAtlas(int id, int size, const Array<Ref<Image>>& images, const String& hint) {
  ImageToAtlas(id, 1, size, images, hint);
}

// Fills up to `max` pages, starting at `id`. Each page gets two tries, first along its skyline and
// then from a levelled one, before the rest moves on to the next.
void ImageAtlasManager::ImageToAtlas(int id, int max, int size, const Array<Ref<Image>>& images, const String& hint) {
  if (!enable_) return;
  IApplication::RunOnUiThread([&] {
    lockApply_ = true;
    const ScopeGuard unlock([&] { UnlockAndApply(); });
    const int lastId = id + max - 1;
    CheckAtlas(id, size);
    // A null hint leaves the page's present one in force. The hint must be set before the first
    // picture is placed, as SetHint resets the page.
    if (!hint.IsNull()) imageAtlas_[id]->SetHint(hint);

    List<Ref<Image>> rest = PlaceAll(List<Ref<Image>>::From(ImageAtlas::SortForAtlas(images)), id);
    while (!rest.IsEmpty()) {
      // Levelling gives up the gaps below the highest point, so it comes only after pictures have
      // failed to fit.
      imageAtlas_[id]->RaiseHeightMap();
      rest = PlaceAll(rest, id);
      // With id 3 and max 2, lastId is 4: the rest of page 3 goes to page 4, and what is left
      // after that stays unplaced as id becomes 5.
      if (rest.IsEmpty() || ++id > lastId) break;
      CheckAtlas(id, size);
      rest = PlaceAll(rest, id);
    }
  });
}

Ref<Image> ImageAtlasManager::LoadImageFromAtlas(const String& file, const Bytes& data) {
  return IApplication::RunOnUiThread([&]() -> Ref<Image> {
    // The pages are asked in order of id, and the first that has the picture wins.
    for (const Ref<ImageAtlas>& atlas : imageAtlas_) {
      if (Ref<Image> image = atlas ? atlas->LoadImageFromAtlas(file, data) : nullptr) return image;
    }
    return nullptr;
  });
}

// Reads the pages on the calling thread without going through RunOnUiThread, so it has to be
// called on the main thread.
bool ImageAtlasManager::HoldsPicture(const String& file, const Bytes& data) const {
  for (const Ref<ImageAtlas>& atlas : imageAtlas_) {
    if (atlas && atlas->HoldsPicture(file, data)) return true;
  }
  return false;
}

void ImageAtlasManager::AtlasToImage(Image& image) {
  IApplication::RunOnUiThread([&] {
    // The region knows its page, so no id is needed; a picture outside any atlas is left alone.
    if (image.atlasRegion_) image.atlasRegion_->Atlas->AtlasToImage(image);
  });
}

void ImageAtlasManager::RemoveAtlas(Image& image) {
  IApplication::RunOnUiThread([&] {
    if (image.atlasRegion_) image.atlasRegion_->Atlas->RemoveAtlas(image);
  });
}

// --- Saving

void ImageAtlasManager::SavePng() {
  EmptyFolder();
  for (const Ref<ImageAtlas>& atlas : imageAtlas_) {
    if (atlas && !atlas->Regions().IsEmpty()) SavePng(*atlas);
  }
}

// Empties the folder too, so afterwards it holds the files of this page alone, or none when the
// page is absent or has no pictures.
void ImageAtlasManager::SavePng(int id) {
  EmptyFolder();
  if (const ImageAtlas* atlas = Find(id); atlas && !atlas->Regions().IsEmpty()) SavePng(*atlas);
}

void ImageAtlasManager::SavePng(const ImageAtlas& atlas) {
  const auto write = [&](const String& ending, const Bytes& data) {
    Storage::Write(Storage::MEDIA_DATAFOLDER, false, Concat(kFolder, atlas.imgAtlas_->GetName(), ending), data);
  };
  const auto report = [&](const String& ending, const String& text) {
    if (!text.IsEmpty()) write(ending, StringEx::GetBytes(text));
  };
  // The first file is cut to the area in use, while the second shows the whole page for checking.
  write(u".png", atlas.GetPng(true));
  write(u"_check.png", atlas.GetPng(false));
  report(u".txt", atlas.GetHint());
  report(u"_over.txt", ListUnplaced(atlas));
  report(u"_重複.txt", ListDuplicates(atlas));
}

}  // namespace velmo
