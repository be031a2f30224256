/*
 * Manages pictures whose textures come and go. An image with a source, meaning bytes or a file, is
 * decoded on first use, entered in a shared list of candidates and counted against the limits
 * there; the same step may push others out. Unloading drops the texture but keeps the source, so
 * the next use decodes again, while a picture that has no source is disposed of when it expires.
 * Members change on the UI thread for the most part, whereas raw decoding can be spread over
 * helper threads whose results are turned into images afterwards.
 */
#include "framework/graphics/Image.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <new>
#include <vector>

#include "framework/app/IApplication.h"
#include "framework/base/JSystem.h"
#include "framework/base/JThread.h"
#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/data/JarInflater.h"
#include "framework/data/Storage.h"
#include "framework/data/StreamUtil.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ImageAtlasManager.h"
#include "framework/graphics/LiveObjects.h"
#include "framework/graphics/ResourceManager.h"
#include "platform/Device.h"
#include "platform/Platform.h"

namespace velmo {
namespace {

// What a picture from a file reports until it has been read.
constexpr int kUnreadSize = 240;
constexpr int kDecodeTries = 3;

// Decoding is mostly inflating, which one thread does at a time for each picture, so each picture has a thread of its
// own while there are processors for them.
int DecodingThreads(int pictures) { return std::min(Device::Current().ProcessorCount(), pictures); }

constexpr int kAsyncStartDelayMillis = 50;
constexpr int kAsyncPollMillis = 10;
constexpr int kAsyncBudgetMillis = 9;

// The pictures that may be unloaded, oldest first, and the limits on them. The lock is for SetExpiration and Dispose,
// which any thread may call; it is never held while waiting for the main thread.
struct Candidates {
  // Recursive, because Evict and UnuseExpirationImages hold it while they expire a picture, and
  // that leads back to Remove on the same thread.
  std::recursive_mutex mutex;
  List<Ref<Image>> sourceImageList_;
  // This total and the three limits are changed without the lock, hence the atomics. A limit of 0
  // is switched off.
  std::atomic<int> sourceImagePixels_ = 0;
  std::atomic<int> sourceImageMaxCount_ = 0;
  std::atomic<int> sourceImageMaxPixels_ = 0;
  std::atomic<int> sourceImageValidateFrames_ = 0;

  bool IsOverLimit() const {
    // A lone picture stays however large it is; otherwise one picture above the pixel limit would
    // be unloaded as soon as it was decoded.
    return sourceImageList_.Count() > 1 &&
           ((sourceImageMaxCount_ > 0 && sourceImageList_.Count() > sourceImageMaxCount_) ||
            (sourceImageMaxPixels_ > 0 && sourceImagePixels_ > sourceImageMaxPixels_));
  }

  void Remove(Image& image) {
    const std::lock_guard lock(mutex);
    sourceImageList_.Remove(&image);
  }
};

Candidates& GetCandidates() {
  // The object is never deleted, so images that go away while the program shuts down still find
  // the list and its lock.
  static Candidates& candidates = *new Candidates;
  return candidates;
}

std::atomic<bool> copeOutOfMemoryEnable_ = true;

int FramesSinceUse(const Image& image) { return Config::checkCount_ - image.checkCount_; }

// The highest score is evicted first: the longest unused, and among those unused as long, the smallest.
constexpr int64_t kScorePerUnusedFrame = 1000;
// At this rate 100,000 pixels weigh as much as one unused frame. After 2 unused frames a 100 by
// 100 picture scores 2000 - 100 = 1900 and a 500 by 400 one 2000 - 2000 = 0, so the small one goes
// first.
constexpr int64_t kPixelsPerScorePoint = 100;

int64_t EvictionScore(const Image& image) {
  return int64_t{FramesSinceUse(image)} * kScorePerUnusedFrame -
         int64_t{image.width_} * image.height_ / kPixelsPerScorePoint;
}

Bytes ReadResource(const String& file) { return Storage::Read(Storage::MEDIA_RESOURCE, false, file); }

Ref<Texture> DecodeWithRetries(const Bytes& data, Image::Format format, Image::Filter filter, bool cope) {
  for (int tryCount = 0;; ++tryCount) {
    try {
      return Image::DecodeByteArray(data, format, filter);
    } catch (const std::bad_alloc& error) {
      // The third failure for lack of memory is passed on, wrapped with its cause. Other errors
      // leave at once, without another try.
      if (tryCount + 1 == kDecodeTries) throw Exception(u"OutOfMemory", std::current_exception());
      if (cope) Image::CopeOutOfMemory(tryCount, error);
    }
  }
}

// A texture of the file's size that decodes the file only when its pixels are first wanted.
Ref<Texture> TakeForLater(const Bytes& file, std::function<Bytes()> read) {
  // The size is needed now, because layout can depend on it long before the pixels are wanted. A
  // file that gives none is refused here instead of failing at some later draw.
  const auto [width, height] = Image::GetAreaSize(file);
  if (width < 1 || height < 1) throw FormatException(u"A picture file without a size");
  Ref<Texture> texture = New<Texture>(1, 1, Image::DEFAULT_FORMAT, Image::DEFAULT_FILTER);
  texture->LoadImageLater(width, height, std::move(read));
  return texture;
}

}  // namespace

// The other constructors delegate to this one, so an image is registered once however it is made.
Image::Image() { LiveObjects<Image>::Add(*this); }

// A wrapped texture has no source and is not entered among the candidates. It stays loaded until
// it is disposed of or SetExpiration lists it.
Image::Image(Ref<Texture> texture) : Image() { Wrap(std::move(texture)); }

Image::Image(const Array<int>& rgb, int width, int height, Format format, Filter filter) : Image() {
  IApplication::RunOnUiThread([&] {
    // The candidate list must not be left with a picture whose constructor failed.
    ScopeGuard undo([&] { Dispose(); });
    BecomeCreated(width, height, format, filter);
    SetRGBPixels(0, 0, width, height, rgb, 0);
    undo.Dismiss();
  });
}

Image::Image(Bytes src, Format format, Filter filter) : Image() {
  // The size is read before the bytes are moved away, so the image reports its true size without
  // being decoded.
  std::tie(width_, height_) = std::tuple_cat(GetAreaSize(src));
  src_ = std::move(src);
  requestFormat_ = format;
  requestFilter_ = filter;
}

Image::Image(String file, Format format, Filter filter) : Image(std::move(file), nullptr, format, filter) {}

Image::Image(String file, String paletteFile, Format format, Filter filter)
    : Image(-1, -1, std::move(file), std::move(paletteFile), format, filter) {}

Image::Image(int rsId, int rcId, String file, String paletteFile, Format format, Filter filter) : Image() {
  width_ = height_ = kUnreadSize;
  rsId_ = rsId;
  rcId_ = rcId;
  file_ = std::move(file);
  paletteFile_ = std::move(paletteFile);
  requestFormat_ = format;
  requestFilter_ = filter;
}

Image::~Image() { LiveObjects<Image>::Remove(*this); }

List<Ref<Image>> Image::All() { return LiveObjects<Image>::All(); }

// The texture's own size and format replace whatever the image reported before. They are read
// first because the last step but one moves the texture away.
void Image::Wrap(Ref<Texture> texture) {
  width_ = texture->Width();
  height_ = texture->Height();
  format_ = texture->Format();
  image_ = std::move(texture);
  CountCreatedArea(width_ * height_);
}

void Image::BecomeCreated(int width, int height, Format format, Filter filter) {
  Wrap(New<Texture>(width, height, format == Format::Default ? Format::RGB24 : format,
                    filter == Filter::Default ? DEFAULT_FILTER : filter));
  isCreateImage_ = true;
  // Protects the picture from expiry by age, which would destroy its contents. Evict does not look
  // at this flag and goes by score.
  lockExpiration_ = true;
  Enlist();
  CountSourcePixels(width * height);
}

Ref<Image> Image::CreateImage(int width, int height, Format format, Filter filter) {
  return IApplication::RunOnUiThread([&] {
    Ref<Image> image = New<Image>();
    image->BecomeCreated(width, height, format, filter);
    return image;
  });
}

Ref<Image> Image::Load(const Bytes& data, Format format, Filter filter) {
  return IApplication::RunOnUiThread(
      [&] { return Load({.texture = DecodeWithRetries(data, format, filter, copeOutOfMemoryEnable_)}, data); });
}

Ref<Image> Image::Load(Decoded decoded, const Bytes& data) {
  // The error was caught on whichever thread decoded the file and is raised here, where the caller
  // can handle it.
  if (decoded.failure) std::rethrow_exception(decoded.failure);
  // A helper that was aborted leaves its picture undone.
  if (!decoded.texture) throw ThreadStateException(u"A picture was left undecoded");
  return IApplication::RunOnUiThread([&] {
    Ref<Image> image = New<Image>(std::move(decoded.texture));
    image->alphaType_ = GetAlphaType(data);
    return image;
  });
}

std::vector<Image::Decoded> Image::DecodeAll(std::span<const Encoded> files) {
  const int count = static_cast<int>(files.size());
  std::vector<Decoded> decoded(count);
  // Threads draw the next index from this counter, so a file is decoded once and a slot has a
  // single writer. That is why the results need no lock; the vector must keep its size while the
  // threads run.
  std::atomic<int> next = 0;
  const auto decodeRest = [&] {
    for (int i = next++; i < count; i = next++) {
      try {
        // Errors are stored with the file they belong to. One that escaped on a helper thread
        // would not reach the caller, and the remaining files would be lost to that thread.
        decoded[i].texture = DecodeWithRetries(files[i].data, files[i].format, files[i].filter, false);
      } catch (const std::exception&) {
        decoded[i].failure = std::current_exception();
      }
    }
  };
  if (count == 0) return decoded;
  // The calling thread decodes as well, so that a single file needs no helper.
  List<Ref<JThread>> helpers;
  // Starts at 1 for the calling thread: 5 files on 4 processors get 3 helpers.
  for (int i = 1; i < DecodingThreads(count); ++i) {
    helpers.Add(New<JThread>(decodeRest));
    helpers.Last()->Start();
  }
  decodeRest();
  // The helpers work on local variables of this method, so it must not return before they are
  // done.
  for (const Ref<JThread>& helper : helpers) helper->Join();
  return decoded;
}

List<Ref<Image>> Image::LoadAll(const List<Bytes>& files, const std::function<Bytes(int)>& readAgain,
                                const std::function<bool(int)>& decodeNow) {
  const auto reader = [&](int i) -> std::function<Bytes()> {
    // With a reader the bytes need not be held for later; without one, the closure keeps the
    // file's bytes itself.
    if (readAgain) return [readAgain, i] { return readAgain(i); };
    return [file = files[i]] { return file; };
  };
  std::vector<Encoded> encoded;
  std::vector<int> decodedFiles;
  std::vector<Decoded> decoded(files.Count());
  for (int i = 0; i < files.Count(); ++i) {
    // Without a selector every file is decoded now. The rest get textures that know their size and
    // fetch their pixels later.
    if (!decodeNow || decodeNow(i)) {
      encoded.push_back({.data = files[i]});
      // Remembers where each result belongs. If file 1 of files 0 to 3 is left for later, this
      // holds 0, 2, 3, and the result at position 1 goes to file 2.
      decodedFiles.push_back(i);
    } else {
      try {
        decoded[i].texture = TakeForLater(files[i], reader(i));
      } catch (const std::exception&) {
        decoded[i].failure = std::current_exception();
      }
    }
  }
  std::vector<Decoded> decodedNow = DecodeAll(encoded);
  for (size_t at = 0; at < decodedFiles.size(); ++at) {
    const int i = decodedFiles[at];
    decoded[i] = std::move(decodedNow[at]);
    if (readAgain && decoded[i].texture) decoded[i].texture->ReadFileAgainWith(reader(i));
  }
  // The helpers' heaps would keep their decoding buffers.
  Platform::ReturnFreedMemory();

  return IApplication::RunOnUiThread([&] {
    List<Ref<Image>> images;
    // The images come out in the order of the files. A stored failure is thrown from here, so one
    // bad file means that no list is returned.
    for (int i = 0; i < files.Count(); ++i) images.Add(Load(std::move(decoded[i]), files[i]));
    return images;
  });
}

Ref<Image> Image::Load(InputStream& stream, Format format, Filter filter) {
  return Load(StreamUtil::Read(stream), format, filter);
}

Ref<Image> Image::Load(const String& path, Format format, Filter filter) {
  return Load(ReadResource(path), format, filter);
}

Ref<Image> Image::CreateAsyncImage(CreateAsyncMethod method) {
  static std::mutex asyncImageLock_;
  // The caller gets this empty image at once, and it is filled in place later. The thread holds a
  // reference, so it survives even if the caller lets go.
  Ref<Image> placeholder = New<Image>();
  New<JThread>([placeholder, method = std::move(method)] {
    JThread::Sleep(kAsyncStartDelayMillis);
    while (asyncImageTime_ > kAsyncBudgetMillis) JThread::Sleep(kAsyncPollMillis);

    const std::lock_guard lock(asyncImageLock_);
    const int64_t start = JSystem::CurrentTimeMillis();
    IApplication::RunOnUiThread([&] {
      // If the picture was disposed of in the meantime, the method is not run at all.
      if (!placeholder->isDisposed_) placeholder->TakeStateOf(*method());
    });
    // The time spent is added to the sum that waiting threads watch: once it is above 9, further
    // pictures poll every 10 milliseconds. The lower bound of 0 covers a system clock that was set
    // back.
    asyncImageTime_ += std::max<int64_t>(JSystem::CurrentTimeMillis() - start, 0);
  })->Start();
  return placeholder;
}

// Everything but the expiry frame count, the atlas region and the tasks.
void Image::TakeStateOf(const Image& other) {
  // The copy is made member by member, so a new member needs a line here or an asynchronous
  // picture will lack it.
  name_ = other.name_;
  resource_ = other.resource_;
  width_ = other.width_;
  height_ = other.height_;
  format_ = other.format_;
  requestFormat_ = other.requestFormat_;
  requestFilter_ = other.requestFilter_;
  src_ = other.src_;
  optSrc_ = other.optSrc_;
  file_ = other.file_;
  paletteFile_ = other.paletteFile_;
  rsId_ = other.rsId_;
  rcId_ = other.rcId_;
  useBin_ = other.useBin_;
  lockExpiration_ = other.lockExpiration_;
  standardWidth_ = other.standardWidth_;
  standardHeight_ = other.standardHeight_;
  optimize_ = other.optimize_;
  images_ = other.images_;
  checkCount_ = other.checkCount_;
  transparentColor_ = other.transparentColor_;
  isDisposed_ = other.isDisposed_;
  isCreateImage_ = other.isCreateImage_;
  isForceExpiration_ = other.isForceExpiration_;
  alpha_ = other.alpha_;
  alphaType_ = other.alphaType_;
  renderQueue_ = other.renderQueue_;
  imageAtlasId_ = other.imageAtlasId_;
  image_ = other.image_;
}

void Image::Dispose() {
  // Keeps the object alive until the end, since the candidate list may hold the last other
  // reference.
  const Ref<Image> self(this);
  IApplication::RunOnUiThread([&] {
    // Must come first: it needs the source and the size, which are cleared further down, to take
    // back its counts.
    Unuse();
    // A texture is still here only if the picture had no source and Unuse left it alone, so its
    // area is taken off now and not twice.
    if (image_) CountCreatedArea(-width_ * height_);
    Release();
    LeaveAtlas();
    images_ = nullptr;
    optimize_ = {};
    src_ = optSrc_ = nullptr;
    file_ = paletteFile_ = nullptr;
    ReleaseTasks();
    width_ = height_ = 0;
    isDisposed_ = true;
    GetCandidates().Remove(*this);
    LiveObjects<Image>::Remove(*this);
  });
}

// --- Loading on demand

void Image::Use() {
  IApplication::RunOnUiThread([&] {
    // The test is made on the UI thread, so if several threads ask for the same picture, the later
    // ones find it loaded.
    if (!image_ && HasSource()) Decode();
  });
}

void Image::TryUse() {
  try {
    Use();
  } catch (const Exception& error) {
    if (Config::PRINT) Log::Info(u"imageCheckUse", error);
  }
}

Image::Sources Image::ReadSources() const {
  // Bytes already in memory win over the file, which is read just for what is missing.
  Sources sources{src_, optSrc_};
  if (file_.IsNull()) return sources;

  const bool inRecord = rsId_ != -1;
  const auto read = [&](const String& file) {
    return inRecord ? ResourceManager::OpenJarCache(rsId_, rcId_).GetData(file) : ReadResource(file);
  };
  const auto exists = [&](const String& file) {
    return inRecord ? ResourceManager::OpenJarCache(rsId_, rcId_).Exist(file)
                    : Storage::Exists(Storage::MEDIA_RESOURCE, file);
  };
  if (!sources.picture) {
    sources.picture = read(file_);
    // The palette is written into the bytes that were just read, so it applies to pictures from a
    // file and not to those given in memory.
    if (!paletteFile_.IsNull()) OverwritePaletteData(sources.picture, read(paletteFile_));
  }
  if (!sources.optimize && !HasOptimize() && exists(GetOptionFile(file_)))
    sources.optimize = read(GetOptionFile(file_));
  return sources;
}

void Image::Decode() {
  const Sources sources = ReadSources();
  if (!sources.picture) {
    if (Config::PRINT) Log::Info(Concat(u"Image.use() 失敗 [", name_, u"] file=", file_));
    return;
  }
  // The texture is made before a member changes, so a decode that fails leaves the image unloaded
  // and able to be tried again.
  Ref<Texture> texture = DecodeWithRetries(sources.picture, requestFormat_, requestFilter_, false);
  LoadOptimize(sources.optimize, images_);
  if (alphaType_ == kAlphaTypeUnknown) alphaType_ = GetAlphaType(sources.picture);
  Wrap(std::move(texture));
  Enlist();
  CountSourcePixels(width_ * height_);
  // The new picture is listed and counted by now, so the limits take it into account. It is passed
  // as the spared one, or it could be its own victim.
  Evict(*this);

  ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
  // Unuse took the picture out of its atlas but left the id, and this puts it back in.
  if (imageAtlasId_ != kNoAtlas && atlases.IsEnabled()) atlases.ImageToAtlas(imageAtlasId_, *this);
}

void Image::Unuse() {
  const Ref<Image> self(this);
  IApplication::RunOnUiThread([&] {
    // A picture that merely wraps a ready texture is left alone, because nothing could restore it.
    if (!image_ || !(isCreateImage_ || HasSource())) return;
    Release();
    GetCandidates().Remove(*this);
    // Takes back what loading added: a 200 by 100 picture gives back 20,000. The size itself
    // stays, so the image can still report it while unloaded.
    CountSourcePixels(-width_ * height_);
    CountCreatedArea(-width_ * height_);
    LeaveAtlas();
  });
}

// The texture goes with its last holder, so one that is shared with a ready-made atlas stays.
void Image::Release() {
  IApplication::RunOnUiThread([&] { image_ = nullptr; });
}

// --- Expiry

void Image::Enlist() {
  Candidates& candidates = GetCandidates();
  const std::lock_guard lock(candidates.mutex);
  // Joining the list counts as a use, so a picture that was just loaded starts with no unused
  // frames.
  checkCount_ = Config::checkCount_;
  if (!candidates.sourceImageList_.Contains(this)) candidates.sourceImageList_.Add(this);
}

void Image::Expire() {
  // These pictures have no source to be decoded from again, so an unloaded shell would be of no
  // use.
  if (isCreateImage_ || isForceExpiration_) {
    Dispose();
  } else {
    Unuse();
  }
}

void Image::Evict(const Image& spared) {
  Candidates& candidates = GetCandidates();
  const std::lock_guard lock(candidates.mutex);
  while (candidates.IsOverLimit()) {
    Ref<Image> victim;
    for (const Ref<Image>& image : candidates.sourceImageList_) {
      // A picture in an atlas has nothing to give up.
      if (image == &spared || !image->image_) continue;
      if (!victim || EvictionScore(*image) > EvictionScore(*victim)) victim = image;
    }
    // Whatever is left is spared or has no texture, so the limits stay exceeded rather than
    // looping forever.
    if (!victim) return;
    if (Config::USE_UNUSE_CHECK && FramesSinceUse(*victim) == 1) Log::Info(Concat(u"[", victim->name_, u"] use-unuse"));
    victim->Expire();
    // Expiring normally takes the picture off the list already. Doing it here as well makes sure
    // that the list shrinks on each pass and the loop ends.
    candidates.Remove(*victim);
  }
}

void Image::UnuseExpirationImages() {
  Candidates& candidates = GetCandidates();
  const std::lock_guard lock(candidates.mutex);
  // Newest first, so a picture can leave the list on the way.
  for (int i = candidates.sourceImageList_.Count() - 1; i >= 0; --i) {
    Image& image = *candidates.sourceImageList_[i];
    // A picture's own frame count wins, with -1 standing for the shared one. With 60 frames, a
    // picture last used at count 100 goes at 161.
    const int frames = image.localSourceImageValidateFrames_ != -1 ? image.localSourceImageValidateFrames_
                                                                   : candidates.sourceImageValidateFrames_.load();
    if (frames > 0 && !image.lockExpiration_ && FramesSinceUse(image) > frames) image.Expire();
  }
}

void Image::SetExpiration(bool yes, int validateFrames) {
  Candidates& candidates = GetCandidates();
  const std::lock_guard lock(candidates.mutex);
  lockExpiration_ = !yes;
  localSourceImageValidateFrames_ = validateFrames;
  // A picture with a source, or one that was created blank, just gets the new settings, as loading
  // or creation lists it.
  if (HasSource() || isCreateImage_) return;

  // What remains is a wrapped texture, which from now on is disposed of when it expires. Listing
  // it adds nothing to the pixel total, and Unuse subtracts nothing for it, so the total stays
  // balanced.
  isForceExpiration_ = true;
  if (!yes) {
    candidates.Remove(*this);
  } else if (image_ && !candidates.sourceImageList_.Contains(this)) {
    Enlist();
  }
}

// The setters evict nothing themselves. A lower limit is applied when the next picture is decoded.
void Image::SetSourceImageMaxCount(int count) { GetCandidates().sourceImageMaxCount_ = count; }

void Image::SetSourceImageMaxPixels(int pixels) { GetCandidates().sourceImageMaxPixels_ = pixels; }

void Image::SetSourceImageValidateFrames(int frames) { GetCandidates().sourceImageValidateFrames_ = frames; }

void Image::SetCopeOutOfMemoryEnable(bool enable) { copeOutOfMemoryEnable_ = enable; }

void Image::CopeOutOfMemory(int tryCount, const std::exception& error) {
  Log::Info(Concat(u"Out of memory while decoding a picture, try ", tryCount), error);
}

void Image::CountSourcePixels(int change) { GetCandidates().sourceImagePixels_ += change; }

void Image::CountCreatedArea(int change) {
  if (Config::COUNT_ENABLE) Config::createImageArea_ += change;
}

// --- Atlases

Image::Result Image::SetImageAtlasId(int id) {
  ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
  if (!atlases.IsEnabled()) return Result::Failure;
  return IApplication::RunOnUiThread([&] {
    // A picture that already has a valid or hinted region in the wanted atlas is left where it is.
    const bool settled = atlasRegion_ && (atlasRegion_->Valid || atlasRegion_->Hint) && atlasRegion_->Atlas->Id() == id;
    if (settled) return Result::Success;

    atlases.AtlasToImage(*this);
    imageAtlasId_ = kNoAtlas;
    if (id == kNoAtlas) return Result::Success;
    // The id is still unset here, so a decode set off by this does not place the picture in the
    // atlas on its own. The placing is left to the last line, whose result the caller gets.
    CheckUse();
    imageAtlasId_ = id;
    return atlases.ImageToAtlas(id, *this);
  });
}

void Image::LeaveAtlas() {
  ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
  // The id is kept, which lets Decode return the picture to the same atlas.
  if (imageAtlasId_ != kNoAtlas && atlases.IsEnabled()) atlases.RemoveAtlas(*this);
}

// --- Properties

void Image::SetStandardResolution(int width, int height) {
  standardWidth_ = width;
  standardHeight_ = height;
}

String Image::GetFullName() const {
  // A folder "ui" and a name "logo" give "ui/logo"; without a folder the bare name is used.
  if (!resource_ || resource_->GetFolderName().IsNullOrEmpty()) return name_;
  return Concat(resource_->GetFolderName(), u"/", name_);
}

String Image::ToString() const { return Concat(u"[", name_, u"] Image"); }

ResourceManager* Image::Resource() const { return resource_.Get(); }

void Image::SetResource(ResourceManager* resource) { resource_ = resource; }

Texture* Image::GetTexture2D() const {
  // A texture from TakeForLater may not have its pixels yet, so they are asked for before it is
  // handed out. Null comes back if the image is not loaded.
  if (image_) image_->RequirePicture();
  return image_.Get();
}

Ref<Graphics> Image::GetGraphics() {
  // This does not load the picture: an image without a texture gives null, so it has to be in use
  // beforehand.
  return IApplication::RunOnUiThread([&]() -> Ref<Graphics> { return image_ ? New<Graphics>(*this) : nullptr; });
}

}  // namespace velmo
