#pragma once

#include <cstdint>

#include "framework/base/Dictionary.h"
#include "framework/base/Ref.h"
#include "framework/base/String.h"

namespace velmo {

class InputStream;

/// Reads a pack (a table of named entries and one data block), or a resource folder of loose files.
///
/// Names match in lower case, with the variants of AssetReader. A missing entry is no error. Once built, it may be read
/// by several threads.
class JarInflater : public Object {
 public:
  /// Marks a compressed entry, which cannot be read.
  static constexpr int8_t FLAG_DEFLATE = 1;

  struct FileInfo {
    String Name;
    int Offset = 0;
    int Size = 0;
    uint8_t Flag = 0;
  };
  /// The resources embedded in a module, by their dotted names.
  using Module = Dictionary<String, Bytes>;

  explicit JarInflater(const Bytes& data);
  explicit JarInflater(InputStream& stream);
  /// Loose files first, then the pack named after the folder, if there is one.
  explicit JarInflater(const String& directory);
  /// The module's pack of that name, else the packaged one; throws when there is neither.
  JarInflater(const Module& module, const String& name);

  /// For a folder, only loose files count.
  bool Exist(const String& name) const;
  /// Both are null for a missing entry.
  Bytes GetData(const String& name) const;
  Ref<InputStream> GetInputStream(const String& name) const;
  /// -1 for a missing entry.
  int64_t GetSize(const String& name) const;
  /// The lower-cased names in table order; null for a folder.
  Array<String> GetFiles() const;
  /// With its trailing "/"; null for a pack.
  const String& GetDirectory() const { return directory_; }

  /// The name under which a file is packaged. In a folder, ".inf" and ".ini" files end in ".txt".
  String ConvertExtension(const String& file) const;
  /// A packaged file by its full name. Errors count as missing.
  Ref<InputStream> GetResourceAsStream(const String& file) const;
  bool CheckResourceAsStream(const String& file) const;

  /// Whether text entries get the language pack's replacements.
  bool UseLanguagePack() const { return useLanguagePack_; }
  void SetUseLanguagePack(bool use) { useLanguagePack_ = use; }

  /// Nothing is served afterwards.
  void Close();
  void Dispose() { Close(); }

 private:
  void Parse(const Bytes& pack);
  void Parse(InputStream& stream);
  const FileInfo* _search(const String& name) const;
  Bytes ReadResource(const String& file) const;
  Bytes ReadLooseFile(const String& name) const;
  Bytes ReadCustomResource(const FileInfo& entry) const;
  Bytes ReadEntry(const FileInfo& entry) const;
  Bytes Find(const String& name) const;

  Dictionary<String, FileInfo> files_;
  // The names of the entries, by what follows their last "/", so that a look-up need not try every variant.
  Dictionary<String, List<String>> namesByFile_;
  Bytes data_;
  String directory_;
  String customFolder_;
  bool useLanguagePack_ = true;
};

}  // namespace velmo
