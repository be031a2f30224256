#pragma once

#include "framework/base/Array.h"
#include "framework/base/Ref.h"
#include "framework/base/String.h"

namespace velmo {

/// Whole files by name on one medium. A missing file is no error; a refused access throws NotPermitException, and any
/// other failure IOException. A file on disk is always replaced whole.
///
/// On disk, a name with ":" is a full path, and a name that ends in "/" is a folder.
class Storage : public Object {
 public:
  static constexpr int MEDIA_MEMORY = 0;       ///< Has no storage behind it.
  static constexpr int MEDIA_DATAFOLDER = 1;   ///< "files" in the player's folder.
  static constexpr int MEDIA_HEAP = 2;         ///< In memory, for the whole run. Arrays are shared, not copied.
  static constexpr int MEDIA_RESOURCE = 3;     ///< The packaged resources; writing is ignored.
  static constexpr int MEDIA_RECORDSTORE = 4;  ///< "rs" in the player's folder.

  static constexpr int ACCESS_UIM = 1;
  static constexpr int ACCESS_PLATFORM = 2;
  static constexpr int ACCESS_SERIES = 4;
  static constexpr int SHARE_APPLICATION = 8;
  static constexpr int SHARE_CONTENTS_PROVIDER = 16;

  // The C library has a macro named FILENAME_MAX.
  static constexpr int kFileNameMax = 8;
  static constexpr int FILEEXT_MAX = 3;

  /// Recorded by Setup.
  static inline int access_ = 0;
  static inline int share_ = 0;
  static inline String root_;

  static void Setup(int access, int share, const String& root);
  /// The folder of a medium on disk, else null.
  static String GetFolder(int media);
  /// Null for an unknown medium. The files of a named assembly lie in a subfolder.
  static Ref<Storage> Open(int media, bool security, const String& assemblyName = nullptr);

  static Bytes Read(int media, bool security, const String& filename);
  static void Write(int media, bool security, const String& filename, const Bytes& data);
  static bool Exists(int media, const String& filename);
  static void Delete(int media, const String& filename);
  /// Whether the name has the short 8.3 form.
  static bool _filenameCheck(const String& filename);

  Storage(const String& folder, int media, bool security, const String& assemblyName = nullptr);
  Storage(int media, bool security) : media_(media), security_(security) {}

  /// Null when missing.
  Bytes Read(const String& filename) const;
  bool Exists(const String& filename) const;
  /// Nothing reaches the disk while an action replay records or plays.
  void Write(const String& filename, const Bytes& data);
  void Delete(const String& filename);
  /// Renames a file, a folder or a link on disk as it stands; false when `to` is taken. Nothing moves while an action
  /// replay records or plays.
  bool Move(const String& from, const String& to);
  /// -1 when missing.
  int GetSize(const String& filename) const;
  /// Every name, those in subfolders included. Null for the packaged resources.
  Array<String> GetFiles() const;

  const String& Folder() const { return folder_; }
  bool IsSecure() const { return security_; }
  /// The storage may not be used afterwards.
  void Close() { folder_ = nullptr; }

 private:
  bool IsOnDisk() const { return media_ == MEDIA_DATAFOLDER || media_ == MEDIA_RECORDSTORE; }
  bool IsOnHeap() const;
  bool IsRecordFolderWritable() const;
  std::string PathOf(const String& name) const;

  String folder_;
  int media_;
  bool security_;
};

}  // namespace velmo
