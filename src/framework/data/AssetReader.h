#pragma once

#include <cstdint>

#include "framework/base/Array.h"
#include "framework/base/List.h"
#include "framework/base/Ref.h"
#include "framework/base/String.h"

namespace velmo {

class InputStream;

/// The read-only files of the Data folder, with their variants for the display's density and the language. A missing
/// one is null, never an error. Usable from any thread.
class AssetReader {
 public:
  AssetReader() = delete;

  static constexpr int DPI_LDPI = 0;
  static constexpr int DPI_MDPI = 1;
  static constexpr int DPI_HDPI = 2;
  static constexpr int DPI_XHDPI = 3;
  static inline const String DPI_FOLDERS[] = {u"drawable-ldpi", u"drawable-mdpi", u"drawable-hdpi", u"drawable-xhdpi"};

  /// With `encrypt`, the top-level ".dat" and ".bytes" files are scrambled with the Encrypter's current key.
  static void SetSecurity(const Array<int64_t>& crcTable, bool encrypt);
  /// Asks for the display's density again, and forgets the list of files and what the folders were found to hold.
  /// First use does this by itself.
  static void _init();

  /// The best variant, unscrambled.
  static Bytes GetData(const String& file);
  static Ref<InputStream> GetInputStream(const String& file);
  /// Variants do not count. When there is a "filelist", it alone decides.
  static bool Exist(const String& file);
  /// The best variant below another folder, as stored.
  static Bytes GetCustomResource(const String& customFolder, const String& file);
  /// The names of the variants, best first; the plain name is the last.
  static Array<String> GetAccessFilesList(const String& file);

  /// A file's folder, with its trailing "/" unless it is empty, and its name, as its variants are made of them.
  struct VariantPath {
    String folder;
    String name;
  };
  static VariantPath SplitVariantPath(const String& file);
  /// What a variant puts between the folder and the name, in the order of GetAccessFilesList: a density folder and a
  /// language folder, either of them empty, each ending in "/"; the last is empty.
  static List<String> GetVariantFolders();

  /// As stored: the best variant, and the very name.
  static Ref<InputStream> _getInputStream(const String& file);
  static Ref<InputStream> _open(const String& file);
  static Bytes _getData(const String& file);
};

}  // namespace velmo
