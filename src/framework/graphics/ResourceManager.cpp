/*
 * Holds the state of a resource pack between loads and runs bulk work over its pictures, sheets
 * and sounds. That bulk work goes through ForEachSliced into StartAsyncTask, which hands it to the
 * main thread slice by slice while the caller waits. The constructor and Dispose both end in
 * _init, which puts the pack back to unloaded. The loaded_ flag then decides which entries a load
 * takes. Containers opened from records sit in one cache shared by all packs until CloseJarCache
 * empties it.
 */
#include "framework/graphics/ResourceManager.h"

#include "framework/app/IApplication.h"
#include "framework/base/JSystem.h"
#include "framework/data/Config.h"
#include "framework/data/JarInflater.h"
#include "framework/data/RecordStore.h"
#include "framework/graphics/LiveObjects.h"
#include "framework/graphics/ResourceList.h"
#include "framework/graphics/SoundOGG.h"

namespace velmo {
namespace {

constexpr int kBulkSliceMillis = 200;
// The loader reads this once per load, so a change made during a load takes effect with the next
// one.
std::atomic<int> yieldTime_ = 150;

struct JarCache {
  int RsId;
  int RcId;
  Ref<JarInflater> Jar;
};
List<JarCache> jarCache_;

// Null slots are skipped but still count as an index, so the task ends at the array's length and
// not at the first gap.
template <class T, class Action>
void ForEachSliced(const Array<Ref<T>>& objects, Action action) {
  // Nothing to do must not cost the caller a wait for the main thread.
  if (objects.IsNullOrEmpty()) return;
  ResourceManager::StartAsyncTask(kBulkSliceMillis, [&](int index) {
    if (index >= objects.Length()) return false;
    if (objects[index]) std::invoke(action, *objects[index]);
    return true;
  });
}

}  // namespace

// Indexed by the RES_ constants, so the order must follow that enum.
constinit const std::array<String, ResourceManager::kKindCount> ResourceManager::LIST_FILE{
    u"img.inf", u"seb.inf", u"snd.inf", u"fig.inf", u"act.inf", u"tex.inf", u"grp.inf"};
// The position is the SOUND_ format. The loader turns the place of the matching ending into the
// format number, so "ogg" at 6 gives SOUND_OGG.
constinit const std::array<String, ResourceManager::SOUND_OGG + 1> ResourceManager::SOUND_EXT{
    u"mld", u"mmf", u"spf", u"mid", u"wav", u"jet", u"ogg"};

ResourceManager::ResourceManager(const String& imgList, const String& sebList, const String& sndList,
                                 const String& figList, const String& actList, const String& texList,
                                 const String& grpList)
    : listFile_{imgList, sebList, sndList, figList, actList, texList, grpList} {
  // For pictures, null gives "img.inf", "pics" gives "pics.inf" and "pics.txt" stays. An empty
  // name stays empty, and LoadReady skips that kind.
  for (int kind = 0; kind < kKindCount; ++kind) {
    String& name = listFile_[kind];
    if (name.IsNull()) name = LIST_FILE[kind];
    if (!name.IsEmpty() && !name.Contains(u'.')) name += u".inf";
  }
  _init(false);
}

ResourceManager::~ResourceManager() {
  LiveObjects<ResourceManager>::Remove(*this);
  // An optimised picture holds the array that holds it.
  for (int id = 0; img && id < img.Length(); ++id) {
    // Only a reference to this pack's own array is cut; a picture tied to another array keeps it.
    if (img[id] && img[id]->images_ == img) img[id]->images_ = nullptr;
  }
}

// Folder, record ids, name bits and list file names are left as they are, so the pack can be
// loaded again.
void ResourceManager::_init(bool keepFileList) {
  img = Array<Ref<Image>>::Empty();
  seb = Array<Ref<Seb>>::Empty();
  sound = Array<Ref<SoundBase>>::Empty();
  if (!keepFileList) list_.fill(Array<String>::Empty());
  loaded_ = false;
  loadNum_ = loadCnt_ = 0;
  CustomImages.Clear();
}

void ResourceManager::Dispose(bool keepFileList) {
  // The objects must be disposed before _init, which drops the arrays that lead to them.
  ForEachSliced(sound, &SoundBase::Dispose);
  ForEachSliced(seb, &Seb::Dispose);
  ForEachSliced(img, &Image::Dispose);
  LiveObjects<ResourceManager>::Remove(*this);
  _init(keepFileList);
}

List<Ref<ResourceManager>> ResourceManager::All() { return LiveObjects<ResourceManager>::All(); }

int ResourceManager::YieldTime() { return yieldTime_; }

void ResourceManager::SetYieldTime(int millis) { yieldTime_ = millis; }

void ResourceManager::StartAsyncTask(int64_t yieldTime, const AsyncProcessMethod& method) {
  int index = 0;
  // The index lives outside the slice, so the next slice goes on where the last one stopped.
  const auto runSlice = [&] {
    const int64_t start = JSystem::CurrentTimeMillis();
    while (method(index)) {
      ++index;
      // The clock is read after an entry, so a slice does at least one and can overrun by one.
      // With 150 ms and entries of 60 ms, it stops after the third, at 180 ms.
      if (JSystem::CurrentTimeMillis() - start >= yieldTime) return true;
    }
    return false;
  };
  while (IApplication::RunOnUiThread(runSlice)) {
  }
}

// --- Names and lists

int ResourceManager::GetProgLevel() const { return DivideOrZero(GetProgNow() * 100, GetProgTotal()); }

void ResourceManager::SetLoadFileList(int type, const Array<String>& list) {
  CheckIndex(type, kKindCount);
  const Array<String> lines = list ? ResourceList::Trimmed(list) : Array<String>::Empty();
  // The total moves by the difference, so this must come before the old list is replaced: 7 lines
  // in place of 10 add -3.
  loadNum_ += lines.Length() - list_[type].Length();
  list_[type] = lines;
}

ResourceManager& ResourceManager::SetRecordNameBits(int bits) {
  recordNameBits_ = bits;
  return *this;
}

void ResourceManager::SetFolderName(const String& folderName) {
  folderName_ = folderName;
  if (folderName.IsNull()) return;
  // With a dot, the name is cut at the last dot, so "a/b.x" becomes "a/b". Without one it is cut
  // at the last slash, so "a/b/" becomes "a/b".
  const int end = folderName.LastIndexOf(folderName.Contains(u'.') ? u'.' : u'/');
  if (end >= 0) folderName_ = folderName.Substring(0, end);
}

bool ResourceManager::CheckFileEffective(const String& entry) const {
  // The first load takes the pack's own entries, and a later one on the loaded pack takes the
  // shared ones. Ids that no line holds have empty entries and are skipped in both.
  return !entry.IsNullOrEmpty() && ResourceList::IsShared(entry) == loaded_;
}

String ResourceManager::GetFileName(const String& entry) {
  // A shared entry loses its folders, so "../common/a.png,bin" gives "a.png,bin", options
  // included. Other entries keep theirs.
  const int start = ResourceList::IsShared(entry) ? std::max(entry.LastIndexOf(u'\\'), entry.LastIndexOf(u'/')) + 1 : 0;
  return ResourceList::Trim(entry.Substring(start));
}

// --- Single objects

Ref<Image> ResourceManager::LoadImage(const Bytes& data, Image::Format format, Image::Filter filter) {
  return Image::Load(data, format, filter);
}

Ref<Image> ResourceManager::LoadImage(InputStream& stream, Image::Format format, Image::Filter filter) {
  return Image::Load(stream, format, filter);
}

Ref<Seb> ResourceManager::LoadSeb(const Bytes& data) { return New<Seb>(data); }

Ref<Seb> ResourceManager::LoadSeb(InputStream& stream) { return New<Seb>(stream); }

Ref<SoundBase> ResourceManager::LoadSound(const String& file, int format) {
  return format == SOUND_OGG ? SoundOGG::Load(Config::ConvertExtension(file)) : nullptr;
}

Ref<SoundBase> ResourceManager::LoadSound(const Bytes&, int) {
  throw NotSupportedException(u"loadSound:バイナリからのロードは対応していません。");
}

Ref<SoundBase> ResourceManager::LoadSound(InputStream&, int) {
  throw NotSupportedException(u"loadSound:ストリームからのロードは対応していません。");
}

// --- Pictures

Image* ResourceManager::GetImage(int texId) const {
  const Ref<Image>* custom = CustomImages.IsEmpty() ? nullptr : CustomImages.Find(texId);
  // The pack's array is touched only without a live custom picture, so a custom one may use an id
  // beyond its end.
  return custom && *custom && !(*custom)->IsDisposed() ? custom->Get() : img[texId].Get();
}

void ResourceManager::UseAllImages() { ForEachSliced(img, &Image::Use); }

void ResourceManager::UnuseAllImages() { ForEachSliced(img, &Image::Unuse); }

void ResourceManager::LoadJarImages() {
  ForEachSliced(img, [&](Image& image) {
    if (!image.useBin_ || rsId_ == -1) {
      image.Use();
      image.lockExpiration_ = true;
      return;
    }
    // Asked for again at each picture, because CloseJarCache may have run between two slices.
    const JarInflater& jar = OpenJarCache(rsId_, rcId_);
    const String optionFile = Image::GetOptionFile(image.file_);
    image.src_ = ReadPicture(jar, image.file_, image.paletteFile_);
    image.optSrc_ = jar.Exist(optionFile) ? jar.GetData(optionFile) : nullptr;
  });
}

void ResourceManager::DisposeJarImages() {
  ForEachSliced(img, [&](Image& image) {
    image.Unuse();
    // Only a record's bytes are dropped, since LoadJarImages can read them from the record again.
    if (rsId_ != -1) image.src_ = image.optSrc_ = nullptr;
    image.lockExpiration_ = true;
  });
}

Bytes ResourceManager::ReadPicture(const JarInflater& jar, const String& file, const String& paletteFile) {
  return Image::OverwritePaletteData(jar.GetData(file), paletteFile.IsNull() ? nullptr : jar.GetData(paletteFile));
}

JarInflater& ResourceManager::OpenJarCache(int rsId, int rcId) {
  for (const JarCache& cached : jarCache_) {
    if (cached.RsId == rsId && cached.RcId == rcId) return *cached.Jar;
  }
  jarCache_.Add({rsId, rcId, New<JarInflater>(RecordStore::ReadRecord(rsId, rcId))});
  // The reference is to the container and not to the list's element, so a later Add leaves it
  // valid. It must not be used after CloseJarCache.
  return *jarCache_.Last().Jar;
}

void ResourceManager::CloseJarCache() {
  while (!jarCache_.IsEmpty()) jarCache_.TakeLast().Jar->Close();
}

}  // namespace velmo
