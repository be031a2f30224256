#include "framework/data/AssetReader.h"

#include <atomic>
#include <mutex>
#include <algorithm>
#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "framework/base/ByteArrayInputStream.h"
#include "framework/base/DisplayMetrics.h"
#include "framework/base/HashSet.h"
#include "framework/base/JString.h"
#include "framework/base/Numeric.h"
#include "framework/data/Config.h"
#include "framework/data/Encrypter.h"
#include "framework/data/StringUtil.h"
#include "framework/text/Language.h"
#include "platform/Files.h"

namespace velmo {
namespace {

constexpr int kUnknownDpi = -1;

std::atomic<int> dpi_ = kUnknownDpi;
std::atomic<bool> encrypt_ = false;
Array<int64_t> crcTable_;

std::mutex filelistMutex;
std::optional<HashSet<String>> filelist_;

// A density of 1 is a screen of 160 dots an inch; each class reaches up to the dots below which the next one starts.
constexpr float kDotsPerInchAtDensityOne = 160;
constexpr int kMediumFromDots = 140;
constexpr int kHighFromDots = 190;
constexpr int kExtraHighFromDots = 250;

int DensityClass(float density) {
  const int dots = ToInt(density * kDotsPerInchAtDensityOne + 0.5f);
  if (dots < kMediumFromDots) return AssetReader::DPI_LDPI;
  if (dots < kHighFromDots) return AssetReader::DPI_MDPI;
  return dots < kExtraHighFromDots ? AssetReader::DPI_HDPI : AssetReader::DPI_XHDPI;
}

// The files of each folder of the assets, read from the disc once a folder. A look-up tries many variants of a name,
// most of which do not exist, so it asks the listing of their folder in place of the disc. The Data folder does not
// change while the game runs; _init forgets the listings.
class FolderListings {
 public:
  bool IsFile(const Files::Path& path) {
    const Files::Path name = path.filename();
    // Such a path is left to the disc, which resolves it as the listings might not.
    if (name.empty() || name == "." || name == ".." || std::ranges::find(path, Files::Path("..")) != path.end()) {
      return Files::IsFile(path);
    }
    const std::lock_guard lock(mutex_);
    auto [listing, added] = folders_.try_emplace(path.parent_path().lexically_normal().native());
    if (added) listing->second = Files::FileNames(path.parent_path());
    return listing->second.contains(name.native());
  }

  void Forget() {
    const std::lock_guard lock(mutex_);
    folders_.clear();
  }

 private:
  std::mutex mutex_;
  std::unordered_map<std::string, std::unordered_set<std::string>> folders_;
};

FolderListings folderListings_;

// An asset may be packaged with ".bytes" after its name, and its whole path may be in lower case.
std::optional<Files::Path> FindAsset(const String& name) {
  const std::string folder = Files::AssetFolder().native() + '/';
  for (const String& spelling : {name, name + u".bytes", name.ToLowerAscii()}) {
    Files::Path path = folder + spelling.ToUtf8();
    if (folderListings_.IsFile(path)) return path;
  }
  return std::nullopt;
}

// Whatever cannot be examined or read counts as missing.
template <class Call>
auto MissingOnError(Call call) -> decltype(call()) {
  try {
    return call();
  } catch (const std::system_error&) {
    return {};
  }
}

std::optional<Files::Path> _getTextAsset(const String& file) {
  const String name = Config::ConvertExtension(file).Trim();
  return MissingOnError([&] {
    const auto exact = FindAsset(Config::ROOT_FOLDER + name);
    return exact ? exact : FindAsset(Config::ROOT_FOLDER + StringUtil::WithoutExtension(name));
  });
}

Bytes ReadAsset(const std::optional<Files::Path>& path) {
  const auto bytes = path ? MissingOnError([&] { return Files::Read(*path); }) : std::nullopt;
  return bytes ? Bytes::From(*bytes) : nullptr;
}

template <class ReadCandidate>
Bytes ReadBestVariant(const String& file, ReadCandidate read) {
  for (const String& candidate : AssetReader::GetAccessFilesList(file)) {
    if (Bytes data = read(candidate)) return data;
  }
  return nullptr;
}

Ref<InputStream> StreamOver(const Bytes& data) { return data ? New<ByteArrayInputStream>(data) : nullptr; }

bool IsScrambled(const String& file) {
  if (!encrypt_ || file.Contains(u'/') || (Config::DEBUG && file == u"save.bytes")) return false;
  return file.EndsWith(u".dat") || file.EndsWith(u".bytes");
}

HashSet<String> LoadFileList() {
  HashSet<String> names;
  if (const Bytes list = AssetReader::_getData(u"filelist.txt")) {
    for (const String& line : StringUtil::Split(JString::New(list), u"\n", true))
      names.Add(StringUtil::WithoutExtension(line));
  }
  return names;
}

// Best first; each ends in "/", but for the last, which is empty.
List<String> LanguageFolders() {
  List<String> folders;
  if (const Array<String> packs = Language::GetLanguagePackFolders(); packs && Language::UseResourceLanguage()) {
    for (const String& pack : packs) folders.Add(pack + u"/");
  }
  folders.Add(Language::GetFolder() + u"/");
  folders.Add(u"");
  return folders;
}

// The display's own, then the finer ones, then the coarser ones, then none.
List<String> DensityFolders(int dpi) {
  List<String> folders;
  for (int i = dpi; i <= AssetReader::DPI_XHDPI; ++i) folders.Add(AssetReader::DPI_FOLDERS[i] + u"/");
  for (int i = dpi - 1; i >= AssetReader::DPI_LDPI; --i) folders.Add(AssetReader::DPI_FOLDERS[i] + u"/");
  folders.Add(u"");
  return folders;
}

}  // namespace

void AssetReader::SetSecurity(const Array<int64_t>& crcTable, bool encrypt) {
  crcTable_ = crcTable;
  encrypt_ = encrypt;
}

void AssetReader::_init() {
  dpi_ = DensityClass(DisplayMetrics::Density());
  folderListings_.Forget();
  const std::lock_guard lock(filelistMutex);
  filelist_.reset();
}

Bytes AssetReader::GetData(const String& file) {
  const Bytes data = ReadBestVariant(file, _getData);
  if (data && IsScrambled(file)) Encrypter::Decode(data);
  return data;
}

Ref<InputStream> AssetReader::GetInputStream(const String& file) {
  return Exist(file) ? StreamOver(GetData(file)) : nullptr;
}

bool AssetReader::Exist(const String& file) {
  const String name = Config::ConvertExtension(file).Trim();
  const std::lock_guard lock(filelistMutex);
  if (!filelist_) filelist_ = LoadFileList();
  if (filelist_->IsEmpty()) return _getTextAsset(name).has_value();
  return filelist_->Contains(name) || filelist_->Contains(StringUtil::WithoutExtension(name));
}

Bytes AssetReader::GetCustomResource(const String& customFolder, const String& file) {
  return ReadBestVariant(file, [&](const String& candidate) {
    const String name = Concat(customFolder, u'/', candidate).Replace(u'\\', u'/');
    return ReadAsset(MissingOnError([&] { return FindAsset(name); }));
  });
}

Array<String> AssetReader::GetAccessFilesList(const String& file) {
  const VariantPath path = SplitVariantPath(file);
  List<String> candidates;
  for (const String& variant : GetVariantFolders()) candidates.Add(Concat(path.folder, variant, path.name));
  return candidates.ToArray();
}

AssetReader::VariantPath AssetReader::SplitVariantPath(const String& file) {
  const Array<String> pieces = StringUtil::Split(Config::ConvertExtension(file), u"/");
  VariantPath path{u"", pieces[pieces.Length() - 1]};
  for (const String& piece : pieces.Span(0, pieces.Length() - 1)) path.folder = Concat(path.folder, piece, u'/');
  return path;
}

List<String> AssetReader::GetVariantFolders() {
  if (dpi_ == kUnknownDpi) _init();
  const List<String> languages = LanguageFolders();
  List<String> variants;
  for (const String& density : DensityFolders(dpi_)) {
    for (const String& language : languages) variants.Add(density + language);
  }
  return variants;
}

Ref<InputStream> AssetReader::_getInputStream(const String& file) {
  return StreamOver(ReadBestVariant(file, _getData));
}

Ref<InputStream> AssetReader::_open(const String& file) { return StreamOver(_getData(file)); }

Bytes AssetReader::_getData(const String& file) { return ReadAsset(_getTextAsset(file)); }

}  // namespace velmo
