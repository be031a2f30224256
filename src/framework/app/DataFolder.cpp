/*
 * Chooses the folder for the game's data on each platform. ChooseDataPath answers directly except
 * on the iPhone, where ChooseIPhoneDataFolder weighs a folder under Documents against one under
 * Application Support. There an earlier folder may first be taken over by its remembered name or
 * by what is found on disk, and then MoveSaves brings the saves to the side that the iCloud
 * setting asks for. File errors on this way are mostly logged and answered with a folder that can
 * still be used.
 */
#include "framework/app/DataFolder.h"

#include <algorithm>
#include <vector>

#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "platform/Files.h"

namespace velmo {
namespace {

namespace fs = std::filesystem;

// Holds just a folder name, which is resolved against the persistent folder when it is read.
constexpr char kRememberedName[] = "ppName.inf";
// The platform keeps its own files in this folder, beside the game's.
constexpr char kPlatformFolder[] = "platform";

String Text(const fs::path& path) { return String::FromUtf8(path.string()); }

std::vector<fs::path> SubFolders(const fs::path& folder) {
  std::vector<fs::path> folders;
  if (!Files::IsFolder(folder)) return folders;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.is_directory()) folders.push_back(entry.path());
  }
  // Directory iteration has no fixed order; sorting makes the "last" folder in FindEffectiveFolder
  // the same on each run.
  std::ranges::sort(folders);
  return folders;
}

void ApplyRememberedName(const fs::path& persistent, fs::path& folder) {
  try {
    if (const auto name = Files::ReadText(persistent / kRememberedName)) {
      // Only the last part of the stored text is used, so "a/b" leads to "b" directly below
      // persistent.
      folder = persistent / fs::path(*name).filename();
      Log::Info(Concat(u"persistent    Load[", Text(folder), u"]"));
    } else {
      Log::Info(u"persistent    None[ppName.inf]");
    }
  } catch (const std::exception& error) {
    Log::Info(u"保存セーブデータパスの適用に失敗しました。" + Log::Describe(error));
  }
}

// The last folder that is not the platform's own; empty when there is none.
fs::path FindEffectiveFolder(const std::vector<fs::path>& folders) {
  fs::path effective;
  for (size_t i = 0; i < folders.size(); ++i) {
    Log::Info(Concat(u"    dirs[", i, u"]", Text(folders[i])));
    if (folders[i].filename() == kPlatformFolder) continue;
    effective = folders[i];
    Log::Info(Concat(u"    effectivePath    Set[", Text(effective), u"]"));
  }
  return effective;
}

void AdoptExistingFolder(const fs::path& persistent, fs::path& folder) {
  if (Files::IsFolder(folder)) {
    Log::Info(Concat(u"persistent    Already[", Text(folder), u"]"));
    return;
  }
  Log::Info(Concat(u"persistent    Not Found[", Text(folder), u"]"));
  try {
    const std::vector<fs::path> folders = SubFolders(persistent);
    const fs::path effective = FindEffectiveFolder(folders);
    // With "platform" and "save" present, "save" is taken. A single folder is kept only if it ends
    // in the old save name; otherwise the name is built from the product number, such as "gm12"
    // for 12. With no folders, or more than two, the folder passed in stays.
    if (folders.size() == 2 && !effective.empty()) {
      folder = effective;
      Log::Info(Concat(u"persistent = effectivePath[", Text(effective), u"]"));
    } else if (folders.size() == 1) {
      const fs::path byProduct = persistent / ("gm" + std::to_string(Config::PID));
      Log::Info(Concat(u"persistent = gmPath[", Text(byProduct), u"]"));
      const bool hasOldName = !Config::OLD_SAVENAME.IsNullOrEmpty() && Text(effective).EndsWith(Config::OLD_SAVENAME);
      folder = hasOldName ? effective : byProduct;
    }
    // Written in each of these cases, even when the choice did not change, so that
    // ApplyRememberedName finds it at the next start.
    Files::WriteText(persistent / kRememberedName, folder.filename().string());
    Log::Info(Concat(u"persistent    Write[", Text(folder.filename()), u"]"));
  } catch (const std::exception& error) {
    Log::Info(u"新しいセーブデータパスの適用に失敗しました。" + Log::Describe(error));
  }
}

void CopyDirectory(const fs::path& from, const fs::path& to) {
  Files::CreateFolder(to);
  fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// Returns the folder that holds the saves afterwards.
fs::path MoveSaves(const fs::path& from, const fs::path& to) {
  // Only subfolders count as saves, not loose files. Nothing is moved if the source has none or
  // the target already has some, so existing saves are not overwritten.
  if (SubFolders(from).empty() || !SubFolders(to).empty()) return to;
  try {
    CopyDirectory(from, to);
  } catch (const std::exception& error) {
    Log::Info(u"移行に失敗しました。" + Log::Describe(error));
    std::error_code ignored;
    // A half-made copy would look like existing saves at the next start and block another attempt.
    // The source is still complete and stays in use.
    fs::remove_all(to, ignored);
    return from;
  }
  std::error_code leftOver;
  // Deleted only after the whole copy has succeeded. A failure here is ignored, as the target
  // already holds everything.
  fs::remove_all(from, leftOver);
  return to;
}

}  // namespace

fs::path ChooseIPhoneDataFolder(const fs::path& persistent, const fs::path& cache) {
  fs::path backedUp = persistent / Config::APPLI_NAME.ToUtf8();
  const fs::path local = Text(cache).Replace(u"Caches", u"Application Support").ToUtf8();
  if (Config::LANGUAGE == -1) {
    // The remembered name must be applied first, because AdoptExistingFolder searches only when
    // the folder it is given does not exist.
    ApplyRememberedName(persistent, backedUp);
    AdoptExistingFolder(persistent, backedUp);
  }
  // Changing the iCloud setting moves the saves in the other direction at the next call.
  const fs::path folder = Config::ICLOUD ? MoveSaves(local, backedUp) : MoveSaves(backedUp, local);
  Log::Info(u"[DataPath] " + Text(folder));
  return folder;
}

String ChooseDataPath() {
  const fs::path persistent = Files::DataFolder();
  if (Config::ENGINE_EDITOR) return Text(persistent / Config::APPLI_NAME.ToUtf8());
  if (Config::APPLI_TYPE == Config::APPLITYPE_IPHONE) {
    return Text(ChooseIPhoneDataFolder(persistent / "Documents", persistent / "Caches"));
  }
  return Text(persistent);
}

}  // namespace velmo
