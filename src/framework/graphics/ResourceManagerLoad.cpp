// Reading a pack's lists and loading what they name.

#include <map>
#include <optional>
#include <vector>

#include "framework/app/IApplication.h"
#include "framework/base/Log.h"
#include "framework/base/StringEx.h"
#include "framework/data/Config.h"
#include "framework/data/JarInflater.h"
#include "framework/data/RecordStore.h"
#include "framework/data/StringUtil.h"
#include "framework/graphics/AtlasHoldings.h"
#include "framework/graphics/ImageAtlasManager.h"
#include "framework/graphics/LiveObjects.h"
#include "framework/graphics/ResourceList.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/text/Language.h"

namespace velmo {
namespace {

constexpr int kAnyAtlasSize = -1;

// Null when the container has no such list.
Array<String> ReadList(const JarInflater& jar, const String& name) {
  const Array<String> read = StringUtil::LoadStringArray(jar, name);
  if (!read) return nullptr;
  const Array<String> lines = ResourceList::Trimmed(read);
  if (!Language::GetLanguagePackFolders()) return lines;

  // What was read may be a language's variant, which lists only what differs.
  try {
    Language::SetUseResourceLanguage(false);
    const ScopeGuard restore([] { Language::SetUseResourceLanguage(true); });
    const Array<String> plain = StringUtil::LoadStringArray(jar, name);
    return plain ? ResourceList::Merge(lines, ResourceList::Trimmed(plain)) : lines;
  } catch (const Exception& error) {
    Log::Info(error);
    return lines;
  }
}

String FileOf(const String& entry) { return ResourceList::Trim(ResourceManager::GetFileName(entry).Split(u',')[0]); }

template <class Load>
void LoadOrLog(const String& failure, const String& file, Load load) {
  try {
    load();
  } catch (const Exception& error) {
    Log::Error(Concat(failure, file), error);
  }
}

}  // namespace

// One LoadStart. On the first, objects go to their line's position and then move to their ids.
class ResourceManager::Loader {
 public:
  Loader(ResourceManager& pack, const JarInflater& jar)
      : pack_(pack), jar_(jar), holdings_(AtlasHoldings::Current()) {}

  void Run() {
    if (!pack_.loaded_) SplitLines();
    // Knowing what the atlases hold without asking the main thread, the loading thread reads the pictures ahead
    // itself, and the first slice only makes them.
    if (holdings_) ReadPicturesAhead();
    StartAsyncTask(YieldTime(), [&](int index) { return LoadEntry(index); });
    if (!pack_.loaded_) MoveToIds();
    LoadOptionFiles();
    FillAtlases();
  }

 private:
  void SplitLines() {
    for (const Array<String>& lines : pack_.list_) lists_.Add(ResourceList(lines));
    for (int kind = 0; kind < kKindCount; ++kind) pack_.list_[kind] = lists_[kind].Entries();
    pack_.loadCnt_ = 0;
    pack_.img = Array<Ref<Image>>(pack_.list_[RES_IMAGE].Length());
    pack_.seb = Array<Ref<Seb>>(pack_.list_[RES_SEB].Length());
    pack_.sound = Array<Ref<SoundBase>>(pack_.list_[RES_SOUND].Length());
  }

  void MoveToIds() {
    for (int kind = 0; kind < kKindCount; ++kind) pack_.list_[kind] = lists_[kind].ById(pack_.list_[kind]);
    pack_.img = lists_[RES_IMAGE].ById(pack_.img);
    pack_.seb = lists_[RES_SEB].ById(pack_.seb);
    pack_.sound = lists_[RES_SOUND].ById(pack_.sound);
  }

  // `index` counts through the pictures, then the sheets, then the sounds.
  bool LoadEntry(int index) {
    if (!readAhead_) ReadPicturesAhead();
    constexpr std::array kLoaders{&Loader::LoadPicture, &Loader::LoadSheet, &Loader::LoadSound};
    for (int kind = RES_IMAGE; kind <= RES_SOUND; index -= pack_.list_[kind++].Length()) {
      if (index >= pack_.list_[kind].Length()) continue;
      const String& entry = pack_.list_[kind][index];
      if (pack_.CheckFileEffective(entry)) (this->*kLoaders[kind])(index, entry);
      ++pack_.loadCnt_;
      return true;
    }
    return false;
  }

  void LoadPicture(int slot, const String& text) {
    const ResourceList::PictureEntry entry(text);
    LoadOrLog(u"loadImageに失敗:", entry.file, [&] {
      const Ref<Image> image = MakePicture(slot, entry);
      if (!image) return;
      image->SetResource(&pack_);
      image->SetStandardResolution(entry.standardWidth, entry.standardHeight);
      image->useBin_ = entry.keepBytes;
      image->renderQueue_ = entry.renderQueue;
      // A picture of a ready-made atlas has its id already, and needs it to leave that atlas again.
      if (!image->atlasRegion_) image->imageAtlasId_ = entry.atlasId;
      if (pack_.recordNameBits_ & kNameImages) image->SetName(entry.file);
      pack_.img[slot] = image;
    });
  }

  enum class Source { Record, Storage, None, PackFile };

  Source SourceOf(const ResourceList::PictureEntry& entry) const {
    if (pack_.rsId_ != -1) return Source::Record;
    if (entry.fromStorage && !entry.keepBytes) return Source::Storage;
    if (pack_.loaded_ && !jar_.Exist(entry.file)) return Source::None;
    return Source::PackFile;
  }

  Ref<Image> MakePicture(int slot, const ResourceList::PictureEntry& entry) {
    switch (SourceOf(entry)) {
      case Source::Record:
        return New<Image>(pack_.rsId_, pack_.rcId_, entry.file, entry.paletteFile, entry.format, entry.filter);
      case Source::Storage:
        return New<Image>(Concat(jar_.GetDirectory(), entry.file), entry.paletteFile, entry.format, entry.filter);
      case Source::None:
        return nullptr;
      case Source::PackFile:
        break;
    }

    std::optional<ReadAhead>& ahead = ahead_[slot];
    const Bytes data = ahead ? ahead->data : ReadPicture(jar_, entry.file, entry.paletteFile);
    if (Ref<Image> image = entry.keepBytes ? nullptr : FindInAtlases(entry.file, data)) return image;
    if (!data) throw FileNotFoundException(entry.file);
    if (entry.keepBytes) return New<Image>(data, entry.format, entry.filter);
    // One whose decoding failed ahead is decoded again here, where running short of memory can be coped with.
    if (ahead && ahead->decoded.texture) return Image::Load(std::move(ahead->decoded), data);
    return LoadImage(data, entry.format, entry.filter);
  }

  // The same names in the same order as FindInAtlases.
  template <class Try>
  auto TryAtlasNames(bool hasLoadedAtlas, const String& file, Try tryName) const -> decltype(tryName(file)) {
    if (!hasLoadedAtlas) return {};
    if (!pack_.folderName_.IsNullOrEmpty()) {
      if (auto found = tryName(Concat(pack_.folderName_, u"/", file))) return found;
    }
    return tryName(file);
  }

  Ref<Image> FindInAtlases(const String& file, const Bytes& data) const {
    ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
    return TryAtlasNames(atlases.HasLoadedAtlas(), file,
                         [&](const String& name) { return atlases.LoadImageFromAtlas(name, data); });
  }

  // From the holdings on any thread; without them, from the atlas manager on the main thread.
  bool InAtlases(const String& file, const Bytes& data) const {
    if (holdings_) {
      return TryAtlasNames(holdings_->HasLoadedAtlas(), file,
                           [&](const String& name) { return holdings_->HoldsPicture(name, data); });
    }
    const ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
    return TryAtlasNames(atlases.HasLoadedAtlas(), file,
                         [&](const String& name) { return atlases.HoldsPicture(name, data); });
  }

  // Before the first slice makes its pictures (in it, unless the atlases' holdings are at hand), the files of the
  // pack's pictures are read, and those that no atlas holds are decoded side by side, so that the slices only make
  // pictures of the pixels. An entry that cannot be
  // read here is left to its turn, which meets the same failure and reports it; the first entry that cannot be
  // parsed ends the load there, so nothing after it is read.
  void ReadPicturesAhead() {
    readAhead_ = true;
    const Array<String>& lines = pack_.list_[RES_IMAGE];
    ahead_.resize(lines.Length());
    std::vector<int> slots;
    std::vector<Image::Encoded> files;
    for (int slot = 0; slot < lines.Length(); ++slot) {
      if (!pack_.CheckFileEffective(lines[slot])) continue;
      std::optional<ResourceList::PictureEntry> entry;
      try {
        entry.emplace(lines[slot]);
      } catch (const Exception&) {
        break;
      }
      try {
        if (SourceOf(*entry) != Source::PackFile) continue;
        ahead_[slot] = ReadAhead{.data = ReadPicture(jar_, entry->file, entry->paletteFile)};
        const Bytes& data = ahead_[slot]->data;
        if (!data || entry->keepBytes || InAtlases(entry->file, data)) continue;
        slots.push_back(slot);
        files.push_back({.data = data, .format = entry->format, .filter = entry->filter});
      } catch (const Exception&) {
        ahead_[slot].reset();
      }
    }
    std::vector<Image::Decoded> decoded = Image::DecodeAll(files);
    for (size_t i = 0; i < slots.size(); ++i) ahead_[slots[i]]->decoded = std::move(decoded[i]);
  }

  void LoadSheet(int slot, const String& text) {
    LoadOrLog(u"loadSebに失敗:", FileOf(text), [&] {
      const ResourceList::SheetEntry entry(text);
      Ref<Seb>& parsed = sheetsByFile_.GetOrAdd(entry.file);
      const Ref<Seb> sheet = parsed ? New<Seb>(*parsed) : LoadSeb(jar_.GetData(entry.file));
      parsed = sheet;
      if (pack_.recordNameBits_ & kNameSheets) sheet->SetName(entry.file);
      sheet->SetResource(&pack_);
      sheet->Reverse(entry.mirrorU, entry.mirrorV);
      sheet->SetCacheSize(entry.cacheSize);
      pack_.seb[slot] = sheet;
    });
  }

  void LoadSound(int slot, const String& entry) {
    const String name = Config::ConvertExtension(StringEx::ToLowerCase(entry));
    const auto ending = std::ranges::find_if(SOUND_EXT, [&](const String& ext) { return name.EndsWith(ext); });
    if (ending == SOUND_EXT.end()) return;
    LoadOrLog(u"loadSoundに失敗:", name, [&] {
      const int format = static_cast<int>(ending - SOUND_EXT.begin());
      const Ref<SoundBase> sound = ResourceManager::LoadSound(Concat(pack_.directory_, name), format);
      if (sound && pack_.recordNameBits_ & kNameSounds) sound->SetName(name);
      pack_.sound[slot] = sound;
    });
  }

  void LoadOptionFiles() const {
    for (int id = 0; id < pack_.img.Length(); ++id) {
      if (!pack_.img[id]) continue;
      const String file = Image::GetOptionFile(GetFileName(pack_.list_[RES_IMAGE][id]));
      if (jar_.Exist(file)) pack_.img[id]->LoadOptimize(jar_.GetData(file), pack_.img);
    }
  }

  void FillAtlases() const {
    ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
    if (!atlases.IsEnabled()) return;
    std::map<int, List<Ref<Image>>> groups;
    for (const Ref<Image>& image : pack_.img) {
      if (image && image->imageAtlasId_ != Image::kNoAtlas && !image->atlasRegion_)
        groups[image->imageAtlasId_].Add(image);
    }
    if (groups.empty()) return;
    // One visit to the main thread for all the groups.
    IApplication::RunOnUiThread([&] {
      for (const auto& [id, images] : groups) atlases.ImageToAtlas(id, kAnyAtlasSize, images.ToArray(), nullptr);
    });
  }

  // A picture's file, read before its turn, and its pixels when it was decoded then.
  struct ReadAhead {
    Bytes data;
    Image::Decoded decoded;
  };

  ResourceManager& pack_;
  const JarInflater& jar_;
  const std::shared_ptr<const AtlasHoldings> holdings_;
  List<ResourceList> lists_;
  Dictionary<String, Ref<Seb>> sheetsByFile_;
  bool readAhead_ = false;
  std::vector<std::optional<ReadAhead>> ahead_;  // by picture slot
};

void ResourceManager::LoadReady(JarInflater& jar) {
  if (loaded_) return;
  Dispose();
  if (const String& folder = jar.GetDirectory(); !folder.IsNull()) {
    directory_ = Concat(u"Data/", Config::ROOT_FOLDER, folder);
    if (folderName_.IsNull()) SetFolderName(folder);
  }
  for (int kind = 0; kind < kKindCount; ++kind) {
    if (listFile_[kind].IsEmpty()) continue;
    if (const Array<String> lines = ReadList(jar, listFile_[kind])) list_[kind] = lines;
    loadNum_ += list_[kind].Length();
  }
}

void ResourceManager::LoadStart(JarInflater& jar, int) {
  LiveObjects<ResourceManager>::Add(*this);
  Loader(*this, jar).Run();
  loaded_ = true;
}

void ResourceManager::LoadReady(const Bytes& data) { LoadReady(*New<JarInflater>(data)); }

void ResourceManager::LoadStart(const Bytes& data, int m3dVer) { LoadStart(*New<JarInflater>(data), m3dVer); }

void ResourceManager::Load(JarInflater& jar, int m3dVer) {
  LoadReady(jar);
  LoadStart(jar, m3dVer);
}

void ResourceManager::Load(const Bytes& data, int m3dVer) { Load(*New<JarInflater>(data), m3dVer); }

void ResourceManager::Load(const String& directory, int m3dVer) {
  const int dot = directory.LastIndexOf(u'.');
  Load(*New<JarInflater>(dot < 0 ? directory : directory.Substring(0, dot)), m3dVer);
}

void ResourceManager::Load(int rsId, int rcId, int m3dVer) {
  const Bytes record = RecordStore::ReadRecord(rsId, rcId);
  rsId_ = rsId;
  rcId_ = rcId;
  Load(record, m3dVer);
}

void ResourceManager::LoadEmbedded(const String& name) { Load(*New<JarInflater>(JarInflater::Module(), name)); }

}  // namespace velmo
