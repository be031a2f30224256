/*
 * Keeps whole files under names, in a folder on disk, in a dictionary in memory or in the packaged
 * resources, as the media number decides. The static calls open a storage for one operation and
 * forward to it. The instance methods that take a name first pass it through
 * Config::ConvertExtension, then branch on the medium. Disk work gets its path from PathOf and
 * runs inside CallFiles, which sorts the system's errors into the exceptions that callers see.
 */
#include "framework/data/Storage.h"

#include <mutex>

#include "framework/app/ActionReplay.h"
#include "framework/app/IApplication.h"
#include "framework/base/Dictionary.h"
#include "framework/base/Log.h"
#include "framework/base/VelmoException.h"
#include "framework/data/AssetReader.h"
#include "framework/data/Config.h"
#include "framework/data/PlayerPrefs.h"
#include "framework/services/VelmoPlugin.h"
#include "platform/Files.h"

namespace velmo {
namespace {

constexpr String kRecordFolder = u"rs";
constexpr String kDataFolder = u"files";
constexpr String kWritablePreference = u"_storage_path";

// Guards the heap, which all storages in the process share. Entries are keyed by name alone, so
// storages opened for different assemblies see the same ones.
std::mutex heapMutex;
Dictionary<String, Bytes> heap;

String WithSlash(const String& folder) { return folder.EndsWith(u"/") ? folder : folder + u"/"; }

String PlayerFolder() { return WithSlash(IApplication::GetDataPath()); }

// The trailing slash is the only sign of a folder; the disk is not asked.
bool NamesFolder(const std::string& path) { return path.ends_with('/'); }

// Runs a call to Files. A refused access becomes a NotPermitException whose message ends in
// `operation` and `name`; any other failure of the platform becomes an IOException. Either keeps the system's error
// as its cause, for what it tells apart.
template <class Call>
decltype(auto) CallFiles(const String& operation, const String& name, Call&& call) {
  return CallPlatform<IOException>([&]() -> decltype(auto) {
    try {
      return call();
    } catch (const std::system_error& error) {
      const String reason = String::FromUtf8(error.what());
      // The comparison with std::errc goes by meaning, so a platform's own code for a refused
      // access matches too.
      if (error.code() != std::errc::permission_denied) throw IOException(reason, std::current_exception());
      throw NotPermitException(NotPermitException::PermissionType::Storage, Concat(reason, operation, name),
                               std::current_exception());
    }
  });
}

// True when a file can be made in the folder, false when access to it is refused. Any other failure throws.
bool CanCreateFileIn(const String& folder) {
  const std::string testFile = Concat(folder, u"/storage_test.bin").ToUtf8();
  return CallPlatform<IOException>([&] {
    try {
      Files::Write(testFile, {});
      Files::Delete(testFile);
      return true;
    } catch (const std::system_error& error) {
      // Rethrown to become an IOException, which IsRecordFolderWritable takes as undecided rather
      // than as a refusal.
      if (error.code() != std::errc::permission_denied) throw;
      return false;
    }
  });
}

}  // namespace

void Storage::Setup(int access, int share, const String& root) {
  access_ = access;
  share_ = share;
  root_ = WithSlash(root);
}

String Storage::GetFolder(int media) {
  // The other media have no folder, and the null tells the constructor so.
  if (media != MEDIA_DATAFOLDER && media != MEDIA_RECORDSTORE) return nullptr;
  String base = PlayerFolder();
  // Users other than the owner get a folder of their own: with serial number 10, the records lie
  // in "user/10/rs" below the data path.
  if (Config::MULTI_USER_ENABLE && !VelmoPlugin::IsOwner()) {
    base = Concat(base, u"user/", VelmoPlugin::GetSerialNumberForUser(), u'/');
  }
  return base + (media == MEDIA_RECORDSTORE ? kRecordFolder : kDataFolder);
}

Ref<Storage> Storage::Open(int media, bool security, const String& assemblyName) {
  // Numbers outside 1 to 4 give null, MEDIA_MEMORY included. The static shortcuts use the result
  // at once, so they need a number inside that range.
  if (media < MEDIA_DATAFOLDER || media > MEDIA_RECORDSTORE) return nullptr;
  if (media == MEDIA_HEAP && !Config::USE_HEAP_STORAGE) throw IOException(u"media not found");
  const Ref<Storage> storage = New<Storage>(GetFolder(media), media, security, assemblyName);
  if (media == MEDIA_RECORDSTORE && !storage->IsRecordFolderWritable()) {
    // Falls back to the "rs" folder directly below the data path, without the user part. For the
    // owner that is the same folder again. It is not tested in turn.
    return New<Storage>(PlayerFolder() + kRecordFolder, media, security, assemblyName);
  }
  return storage;
}

// Tested once for an installation; the preferences keep the answer. A test that fails for another reason than a
// refusal, such as a full or failing disk, decides nothing: the folder stays, since the saves in it can still be read,
// and a later start tests again.
bool Storage::IsRecordFolderWritable() const {
  if (PlayerPrefs::HasKey(kWritablePreference)) return PlayerPrefs::GetInt(kWritablePreference) != 0;
  bool writable = false;
  try {
    writable = CanCreateFileIn(folder_);
  } catch (const IOException& error) {
    Log::Info(error);
    return true;
  }
  PlayerPrefs::SetInt(kWritablePreference, writable ? 1 : 0);
  try {
    PlayerPrefs::Save();
  } catch (const IOException& error) {
    // The saves of a read-only folder can still be read, and the first write tells the player.
    Log::Info(error);
  }
  return writable;
}

Bytes Storage::Read(int media, bool security, const String& filename) { return Open(media, security)->Read(filename); }

void Storage::Write(int media, bool security, const String& filename, const Bytes& data) {
  Open(media, security)->Write(filename, data);
}

bool Storage::Exists(int media, const String& filename) { return Open(media, false)->Exists(filename); }

void Storage::Delete(int media, const String& filename) { Open(media, false)->Delete(filename); }

// Splits at the last dot: "a.b.txt" has the base "a.b" and the extension "txt" and passes. ".txt"
// fails for its empty base, and "savegame1" for a base of 9 characters. A name without a dot is
// all base.
bool Storage::_filenameCheck(const String& filename) {
  const int dot = filename.LastIndexOf(u'.');
  const int baseLength = dot < 0 ? filename.Length() : dot;
  const int extensionLength = dot < 0 ? 0 : filename.Length() - dot - 1;
  return baseLength >= 1 && baseLength <= kFileNameMax && extensionLength <= FILEEXT_MAX;
}

Storage::Storage(const String& folder, int media, bool security, const String& assemblyName)
    : Storage(media, security) {
  // Without an assembly name, the configured root folder takes its place. Slashes are removed from
  // either, so it adds a single level at most: "files" with "sub/" gives "files/sub".
  const String& root = assemblyName.IsNullOrEmpty() ? Config::ROOT_FOLDER : assemblyName;
  folder_ = Concat(folder.IsNull() ? folder : WithSlash(folder), root.Replace(u"/", u""));
}

// With USE_HEAP_STORAGE off, a storage made directly for the heap counts as neither heap nor disk:
// it reads null and drops writes.
bool Storage::IsOnHeap() const { return media_ == MEDIA_HEAP && Config::USE_HEAP_STORAGE; }

// An empty name gives the folder itself, which GetFiles relies on.
std::string Storage::PathOf(const String& name) const {
  return (name.Contains(u':') ? name : WithSlash(folder_) + name).ToUtf8();
}

Bytes Storage::Read(const String& filename) const {
  const String name = Config::ConvertExtension(filename);
  if (IsOnHeap()) {
    const std::lock_guard lock(heapMutex);
    return heap.GetOrDefault(name);
  }
  // Resources are looked up by name alone; the folder plays no part.
  if (media_ == MEDIA_RESOURCE) return AssetReader::GetData(name);
  if (!IsOnDisk()) return nullptr;
  const auto bytes = CallFiles(u"/Read:", name, [&] { return Files::Read(PathOf(name)); });
  return bytes ? Bytes::From(*bytes) : nullptr;
}

bool Storage::Exists(const String& filename) const {
  const String name = Config::ConvertExtension(filename);
  if (IsOnHeap()) {
    const std::lock_guard lock(heapMutex);
    return heap.ContainsKey(name);
  }
  if (media_ == MEDIA_RESOURCE) return AssetReader::Exist(name);
  if (!IsOnDisk()) return false;
  const std::string path = PathOf(name);
  // The kind has to match: "saves/" exists only as a folder and "saves" only as a file.
  return CallFiles(u"/Exists:", name, [&] { return NamesFolder(path) ? Files::IsFolder(path) : Files::IsFile(path); });
}

void Storage::Write(const String& filename, const Bytes& data) {
  const String name = Config::ConvertExtension(filename);
  // The lock ends with this block. A heap write then leaves at the disk test below, so it is kept
  // even during a replay.
  if (IsOnHeap()) {
    const std::lock_guard lock(heapMutex);
    heap.Set(name, data);
  }
  // A replay has to start from the same files each time.
  if (!IsOnDisk() || ActionReplay::mode_ != ActionReplay::Modes::None) return;
  const std::string path = PathOf(name);
  CallFiles(u"/Write:", name, [&] {
    // For a folder name the data is ignored.
    if (NamesFolder(path)) return Files::CreateFolder(path);
    // Null data still makes a file, an empty one.
    Files::Write(path, data ? data.Span() : std::span<uint8_t>());
  });
}

void Storage::Delete(const String& filename) {
  const String name = Config::ConvertExtension(filename);
  if (IsOnHeap()) {
    const std::lock_guard lock(heapMutex);
    heap.Remove(name);
  }
  if (!IsOnDisk()) return;
  const std::string path = PathOf(name);
  CallFiles(u"/Delete:", name, [&] { NamesFolder(path) ? Files::DeleteFolder(path) : Files::Delete(path); });
}

bool Storage::Move(const String& from, const String& to) {
  // Reports success although nothing moved, so a caller goes on during a replay as if it had.
  // Media without a disk answer the same.
  if (!IsOnDisk() || ActionReplay::mode_ != ActionReplay::Modes::None) return true;
  const String source = Config::ConvertExtension(from);
  return CallFiles(u"/Move:", source, [&] { return Files::Move(PathOf(source), PathOf(Config::ConvertExtension(to))); });
}

int Storage::GetSize(const String& filename) const {
  const String name = Config::ConvertExtension(filename);
  if (IsOnDisk()) {
    // The disk is asked for the size alone, while the other media below have to fetch the whole
    // content.
    return static_cast<int>(CallFiles(u"/GetSize:", name, [&] { return Files::Size(PathOf(name)); }).value_or(-1));
  }
  const Bytes data = Read(name);
  return data ? data.Length() : -1;
}

Array<String> Storage::GetFiles() const {
  if (IsOnHeap()) {
    const std::lock_guard lock(heapMutex);
    // Lists the names of the whole shared heap, whichever storage wrote them.
    return heap.Keys().ToArray();
  }
  if (!IsOnDisk()) return nullptr;
  List<String> names;
  for (const std::string& name : CallFiles(u"/GetFiles", u"", [&] { return Files::List(PathOf(u"")); })) {
    names.Add(String::FromUtf8(name));
  }
  return names.ToArray();
}

}  // namespace velmo
