#include "platform/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/FileWriteError.h"

namespace velmo {
namespace {

namespace fs = std::filesystem;

constexpr char kGameFolder[] = "merrow-hill";
// Starts the name of a file that is still being written. A power cut or a killed game may leave one behind.
constexpr std::string_view kUnfinishedPrefix = ".unfinished-";
// The file of the data folder that a running game keeps locked.
constexpr char kInUseMark[] = ".in-use";
// What mkostemp puts after the prefix: six letters or digits.
constexpr std::string_view kUnfinishedPattern = "XXXXXX";
// The game's own files lie at most this far below its folder; a leftover is never looked for deeper.
constexpr int kDeepestGameFolder = 6;
// Room for an account's entry where the system suggests none.
constexpr size_t kAccountBufferBytes = 16384;

struct Folders {
  std::mutex mutex;
  fs::path data;
  fs::path assets;
};

Folders& ChosenFolders() {
  static Folders folders;
  return folders;
}

// The player's home folder: HOME, or the account's own where HOME is unset or empty, as a shell's "~" is. The saves
// then stay in one place however the game is started, and not in the folder that it happened to be started from.
fs::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? static_cast<size_t>(suggested) : kAccountBufferBytes);
  passwd account;
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &account, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
      found->pw_dir[0] == '/') {
    return found->pw_dir;
  }
  return {};
}

fs::path DefaultDataFolder() {
  // The base-directory standard says to ignore a relative XDG_DATA_HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return fs::path(xdg) / kGameFolder;
  const fs::path home = HomeFolder();
  return (home.empty() ? fs::current_path() : home) / ".local/share" / kGameFolder;
}

fs::path DefaultAssetFolder() {
  const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
  std::error_code ignored;
  if (fs::is_directory(prefix / "Data", ignored)) return prefix / "Data";
  return prefix / "share" / kGameFolder / "Data";
}

// A read-only file system refuses as a folder without the right to write does.
std::error_code LastError() {
  const int code = errno == EPERM || errno == EROFS ? EACCES : errno;
  return {code, std::generic_category()};
}

[[noreturn]] void Fail(const char* action, const fs::path& path) {
  throw fs::filesystem_error(action, path, LastError());
}

// A change to `folder` that failed, such as writing `path` into it.
[[noreturn]] void FailToChange(const char* action, const fs::path& path, const fs::path& folder) {
  throw FileWriteError(action, path, folder, LastError());
}

std::optional<struct stat> Status(const fs::path& path) {
  struct stat status;
  if (::stat(path.c_str(), &status) == 0) return status;
  if (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG) return std::nullopt;
  Fail("cannot examine", path);
}

class Descriptor {
 public:
  explicit Descriptor(int value) : value_(value) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) ::close(value_);
  }

  bool IsOpen() const { return value_ >= 0; }
  int Get() const { return value_; }
  int Release() { return std::exchange(value_, -1); }

 private:
  int value_;
};

// An empty file has nothing to flush: the folder's flush after the rename makes the new name and its file last
// together. The first start makes the empty records of the store that way, nine of them.
void WriteAndFlush(const Descriptor& out, std::span<const uint8_t> bytes, const fs::path& file) {
  if (bytes.empty()) return;
  while (!bytes.empty()) {
    const ssize_t written = ::write(out.Get(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) FailToChange("cannot write", file, file.parent_path());
    if (written > 0) bytes = bytes.subspan(written);
  }
  if (::fsync(out.Get()) != 0) FailToChange("cannot flush", file, file.parent_path());
}

bool IsUnfinishedName(const std::string& name) {
  if (name.size() != kUnfinishedPrefix.size() + kUnfinishedPattern.size() || !name.starts_with(kUnfinishedPrefix)) {
    return false;
  }
  return std::ranges::all_of(name.substr(kUnfinishedPrefix.size()),
                             [](unsigned char c) { return std::isalnum(c) != 0; });
}

// Deletes a leftover unless a writer still holds it: Write keeps its lock until the file has its name, and the system
// lets go of a killed writer's lock. Only a plain file of that very name goes, never what a link points at.
bool RemoveIfAbandoned(const fs::path& file) {
  const Descriptor handle(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat opened, named;
  if (!handle.IsOpen() || ::fstat(handle.Get(), &opened) != 0 || !S_ISREG(opened.st_mode)) return false;
  if (::flock(handle.Get(), LOCK_EX | LOCK_NB) != 0) return false;
  // The name must still be the file that was locked, and not a new one made meanwhile.
  if (::lstat(file.c_str(), &named) != 0 || named.st_dev != opened.st_dev || named.st_ino != opened.st_ino) {
    return false;
  }
  return ::unlink(file.c_str()) == 0;
}

// Makes a rename last. Some file systems cannot do this, and the file is whole either way.
void FlushFolder(const fs::path& folder) {
  const Descriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (handle.IsOpen()) ::fsync(handle.Get());
}

}  // namespace

Files::Path Files::DataFolder() {
  Folders& folders = ChosenFolders();
  const std::lock_guard lock(folders.mutex);
  return folders.data.empty() ? DefaultDataFolder() : folders.data;
}

void Files::SetDataFolder(const Path& folder) {
  Folders& folders = ChosenFolders();
  const std::lock_guard lock(folders.mutex);
  folders.data = folder.empty() ? folder : fs::absolute(folder);
}

Files::Path Files::AssetFolder() {
  Folders& folders = ChosenFolders();
  const std::lock_guard lock(folders.mutex);
  if (folders.assets.empty()) folders.assets = DefaultAssetFolder();
  return folders.assets;
}

void Files::SetAssetFolder(const Path& folder) {
  Folders& folders = ChosenFolders();
  const std::lock_guard lock(folders.mutex);
  folders.assets = folder.empty() ? folder : fs::absolute(folder);
}

bool Files::IsFile(const Path& path) { return Size(path).has_value(); }

bool Files::IsFolder(const Path& path) {
  const auto status = Status(path);
  return status && S_ISDIR(status->st_mode);
}

std::optional<int64_t> Files::Size(const Path& file) {
  const auto status = Status(file);
  if (!status || !S_ISREG(status->st_mode)) return std::nullopt;
  return status->st_size;
}

std::optional<std::vector<uint8_t>> Files::Read(const Path& file) {
  if (!IsFile(file)) return std::nullopt;
  const Descriptor in(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!in.IsOpen() && errno == ENOENT) return std::nullopt;
  // The size of the open file, since another thread may have renamed a new one into place meanwhile.
  struct stat status;
  if (!in.IsOpen() || ::fstat(in.Get(), &status) != 0) Fail("cannot open", file);

  std::vector<uint8_t> bytes(status.st_size);
  size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t count = ::read(in.Get(), bytes.data() + filled, bytes.size() - filled);
    if (count == 0) break;
    if (count < 0 && errno != EINTR) Fail("cannot read", file);
    if (count > 0) filled += count;
  }
  bytes.resize(filled);
  return bytes;
}

std::optional<MappedFile> Files::Map(const Path& file) {
  if (!IsFile(file)) return std::nullopt;
  const Descriptor in(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!in.IsOpen() && errno == ENOENT) return std::nullopt;
  struct stat status;
  if (!in.IsOpen() || ::fstat(in.Get(), &status) != 0) Fail("cannot open", file);
  // An empty file has nothing to map; the mapping outlives the descriptor.
  const auto size = static_cast<size_t>(status.st_size);
  if (size == 0) return MappedFile();
  void* data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, in.Get(), 0);
  if (data == MAP_FAILED) Fail("cannot map", file);
  return MappedFile(static_cast<const uint8_t*>(data), size);
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
  if (this != &other) {
    this->~MappedFile();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

void MappedFile::LetPagesGo() const {
  // Nothing here is ever written, so the pages given back are the file's own.
  if (data_) ::madvise(const_cast<uint8_t*>(data_), size_, MADV_DONTNEED);
}

MappedFile::~MappedFile() {
  if (data_) ::munmap(const_cast<uint8_t*>(data_), size_);
}

std::optional<std::string> Files::ReadText(const Path& file) {
  const auto bytes = Read(file);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

std::vector<std::string> Files::List(const Path& folder) {
  std::vector<std::string> names;
  if (!IsFolder(folder)) return names;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    // A link that leads nowhere, or round in a circle, is no file, as for IsFile.
    std::error_code unreadable;
    if (entry.path().filename().native().starts_with(kUnfinishedPrefix) || !entry.is_regular_file(unreadable)) continue;
    names.push_back(entry.path().lexically_relative(folder).generic_string());
  }
  std::ranges::sort(names);
  return names;
}

std::unordered_set<std::string> Files::FileNames(const Path& folder) {
  std::unordered_set<std::string> names;
  std::error_code error;
  for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator(); entry.increment(error)) {
    // A link counts as what it leads to, as for IsFile.
    std::error_code unreadable;
    if (entry->is_regular_file(unreadable)) names.insert(entry->path().filename().native());
  }
  return names;
}

void Files::Write(const Path& file, std::span<const uint8_t> bytes) {
  const Path folder = file.has_parent_path() ? file.parent_path() : ".";
  CreateFolder(folder);

  std::string unfinished = folder / (std::string(kUnfinishedPrefix) + std::string(kUnfinishedPattern));
  const Descriptor out(::mkostemp(unfinished.data(), O_CLOEXEC));
  if (!out.IsOpen()) FailToChange("cannot create", file, folder);
  try {
    // Marks the file as in use until it is closed, so that a game starting meanwhile leaves it alone. Where the file
    // system has no locks, such a game keeps every leftover instead.
    ::flock(out.Get(), LOCK_EX);
    WriteAndFlush(out, bytes, file);
    if (::rename(unfinished.c_str(), file.c_str()) != 0) FailToChange("cannot replace", file, folder);
  } catch (...) {
    ::unlink(unfinished.c_str());
    throw;
  }
  FlushFolder(folder);
}

namespace {

struct HeldFolder {
  std::mutex mutex;
  Files::Path folder;
  // The folder itself, which can be locked wherever it can be opened, and the mark file in it, which an older game
  // looks for. Either held by another process means that the folder is in use.
  int self = -1;
  int mark = -1;

  bool IsHeld() const { return self >= 0 || mark >= 0; }
  // The folder held is still the one at its path: not deleted, nor deleted and made again, as by putting back a copy.
  bool StillThere() const {
    const fs::path named = self >= 0 ? folder : folder / kInUseMark;
    struct stat opened, now;
    return ::fstat(self >= 0 ? self : mark, &opened) == 0 && ::stat(named.c_str(), &now) == 0 &&
           opened.st_dev == now.st_dev && opened.st_ino == now.st_ino;
  }
  void LetGo() {
    for (int* lock : {&self, &mark}) {
      if (*lock >= 0) ::close(std::exchange(*lock, -1));
    }
    folder.clear();
  }
};

HeldFolder& Held() {
  static HeldFolder held;
  return held;
}

// False when another process holds `lock`; a lock that could not be opened, or a file system without locks, stops
// nothing. The system lets go of the lock of a process that ends, however it ends.
bool TakeUnlessHeld(int lock) {
  return lock < 0 || ::flock(lock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

}  // namespace

bool Files::HoldDataFolder() {
  HeldFolder& held = Held();
  const std::lock_guard lock(held.mutex);
  const Path folder = DataFolder();
  if (held.IsHeld() && folder == held.folder && held.StillThere()) return true;
  held.LetGo();
  std::error_code unmade;
  fs::create_directories(folder, unmade);
  // A folder or an unreadable file in the mark's place leaves the lock on the folder, so that two games never share it.
  Descriptor self(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  Descriptor mark(::open((folder / kInUseMark).c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (!TakeUnlessHeld(self.Get()) || !TakeUnlessHeld(mark.Get())) return false;
  held.self = self.Release();
  held.mark = mark.Release();
  if (held.IsHeld()) held.folder = folder;
  return true;
}

void Files::LetGoOfDataFolder() {
  HeldFolder& held = Held();
  const std::lock_guard lock(held.mutex);
  held.LetGo();
}

int Files::RemoveUnfinished(const Path& folder) {
  std::error_code error;
  fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
  int removed = 0;
  for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
    if (entry.depth() >= kDeepestGameFolder) entry.disable_recursion_pending();
    if (IsUnfinishedName(entry->path().filename().native()) && RemoveIfAbandoned(entry->path())) ++removed;
  }
  return removed;
}

void Files::WriteText(const Path& file, std::string_view text) {
  Write(file, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

void Files::CreateFolder(const Path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  errno = error.value();
  if (error) FailToChange("cannot create folder", folder, folder);
}

bool Files::Move(const Path& from, const Path& to) {
  const Path folder = to.has_parent_path() ? to.parent_path() : ".";
  CreateFolder(folder);
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    FlushFolder(folder);
    return true;
  }
  if (errno == EEXIST) return false;
  FailToChange("cannot move", from, folder);
}

void Files::Delete(const Path& file) {
  if (IsFile(file) && ::unlink(file.c_str()) != 0 && errno != ENOENT) {
    FailToChange("cannot delete", file, file.parent_path());
  }
}

void Files::DeleteFolder(const Path& folder) {
  if (!IsFolder(folder)) return;
  std::error_code error;
  fs::remove_all(folder, error);
  errno = error.value();
  if (error) FailToChange("cannot delete folder", folder, folder);
}

}  // namespace velmo
