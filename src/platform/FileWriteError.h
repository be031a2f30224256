#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

namespace velmo {

/// What Files throws when a file or folder cannot be made, changed or deleted: the filesystem_error of any failure,
/// which also names the folder that was to change. Its code is std::errc::permission_denied for a folder that cannot
/// be written to, read-only ones included, and std::errc::no_space_on_device for a full disc.
class FileWriteError : public std::filesystem::filesystem_error {
 public:
  FileWriteError(const std::string& action, const std::filesystem::path& path, std::filesystem::path folder,
                 std::error_code code)
      : filesystem_error(action, path, code), folder_(std::move(folder)) {}

  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

}  // namespace velmo
