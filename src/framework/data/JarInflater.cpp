/*
 * Serves named blocks of bytes from a pack held in memory or, for a folder, from loose packaged
 * files. The constructors find a pack and hand it to Parse, which fills the entry table, the index
 * by last name piece and the data block. GetData and GetInputStream share Find: a loose file
 * first, then _search for the table entry, then ReadEntry for its bytes. Close clears this state
 * without a lock, so no look-up may still be running then.
 */
#include "framework/data/JarInflater.h"

#include "framework/base/JString.h"
#include "framework/base/Log.h"
#include "framework/base/StringEx.h"
#include "framework/data/AssetReader.h"
#include "framework/data/Config.h"
#include "framework/data/Storage.h"
#include "framework/data/StreamUtil.h"
#include "framework/data/StringUtil.h"
#include "framework/text/Language.h"
#include "platform/BigEndian.h"

namespace velmo {
namespace {

constexpr int kLengthSize = 4;

[[noreturn]] void ThrowDamaged() { throw Exception(u"Jarファイルが破損しています"); }

// In a pack, no length stands for null.
Bytes ReadBlock(InputStream& stream, int length) {
  if (length < 0) ThrowDamaged();
  return StreamUtil::Read(stream, length);
}

String LastPiece(const String& name) { return name.Substring(name.LastIndexOf(u'/') + 1); }

// Where the entry stands among the variants of the path, or -1 when it is none of them.
int VariantRank(const String& entry, const AssetReader::VariantPath& path, const List<String>& variants) {
  // With folder "img/" and name "a.png", the entry "img/en/a.png" leaves 12 - 4 - 5 = 3
  // characters, the variant "en/". A negative length means that the entry is too short to hold
  // both parts.
  const int variantLength = entry.Length() - path.folder.Length() - path.name.Length();
  if (variantLength < 0 || !entry.StartsWith(path.folder) || !entry.EndsWith(path.name)) return -1;
  const String variant = entry.Substring(path.folder.Length(), variantLength);
  for (int rank = 0; rank < variants.Count(); ++rank) {
    if (variants[rank] == variant) return rank;
  }
  return -1;
}

}  // namespace

JarInflater::JarInflater(const Bytes& data) { Parse(data); }

JarInflater::JarInflater(InputStream& stream) { Parse(stream); }

JarInflater::JarInflater(const String& directory)
    : directory_(directory.EndsWith(u"/") ? directory : directory + u"/") {
  // For "a/b" the pack is sought beside the folder as "a/b.dat", then inside it as "a/b/a/b.dat".
  // With neither, the table stays empty and loose files alone are served.
  const String packName = directory_.Substring(0, directory_.Length() - 1) + u".dat";
  Bytes pack = ReadResource(packName);
  if (!pack) pack = ReadResource(directory_ + packName);
  if (pack) Parse(pack);
}

JarInflater::JarInflater(const Module& module, const String& name) {
  const String tail = Concat(u'.', name);
  // The first match in the module's order wins. For the name "x.dat", both "m.x.dat" and
  // "m.x.dat.bytes" match.
  for (const auto& [resourceName, pack] : module) {
    if (!resourceName.EndsWith(tail) && !resourceName.Contains(tail + u".bytes")) continue;
    Parse(pack);
    // Set on this path alone, so packs from elsewhere never look for custom resources.
    customFolder_ = Concat(u"lib\\", StringUtil::WithoutExtension(name));
    return;
  }
  const Bytes packaged = Storage::Read(Storage::MEDIA_RESOURCE, false, name);
  if (!packaged) throw Exception(Concat(u"No resource assmbly. \"", name, u'"'));
  Parse(packaged);
}

void JarInflater::Parse(const Bytes& pack) {
  if (!pack) ThrowNullReference();
  ByteArrayInputStream stream(pack);
  Parse(stream);
}

void JarInflater::Parse(InputStream& stream) {
  StreamUtil::ReadInt(stream);  // Reserved.
  const int dataSize = StreamUtil::ReadInt(stream);
  const int count = StreamUtil::ReadInt(stream);
  if (count < 0) ThrowDamaged();

  // The table grows as its names arrive, so a damaged count costs no memory.
  List<FileInfo> entries;
  for (int i = 0; i < count; ++i) entries.Add({.Name = JString::New(ReadBlock(stream, StreamUtil::ReadInt(stream)))});
  // Names, offsets, sizes and flags are stored as four columns, one after the other, so each loop
  // must finish before the next begins.
  for (FileInfo& entry : entries) entry.Offset = StreamUtil::ReadInt(stream);
  for (FileInfo& entry : entries) entry.Size = StreamUtil::ReadInt(stream);
  for (FileInfo& entry : entries) entry.Flag = StreamUtil::ReadUnsignedByte(stream);
  data_ = ReadBlock(stream, dataSize);
  for (const FileInfo& entry : entries) {
    const String name = StringEx::ToLowerCase(entry.Name);
    // Checked before Set adds the name. When names differ only in case, the later entry replaces
    // the earlier one, and the index still lists the name once, on which the short cut for a
    // single name in _search relies.
    if (!files_.ContainsKey(name)) namesByFile_.GetOrAdd(LastPiece(name)).Add(name);
    files_.Set(name, entry);
  }
}

void JarInflater::Close() {
  files_.Clear();
  namesByFile_.Clear();
  data_ = nullptr;
  directory_ = nullptr;
}

String JarInflater::ConvertExtension(const String& file) const {
  const String name = Config::ConvertExtension(file);
  if (name.IsNull() || directory_.IsNull()) return name;
  // The ending is tested in lower case, so ".INI" counts too, while the result keeps its own case.
  // Look-ups in a folder's pack pass here as well, by way of _search.
  const String lower = name.ToLowerAscii();
  return lower.EndsWith(u".inf") || lower.EndsWith(u".ini") ? StringUtil::WithoutExtension(name) + u".txt" : name;
}

// The entry of the best variant, as the first of AssetReader::GetAccessFilesList that the pack holds: of the entries
// whose names end in the same piece, the one whose variant folders come first.
const JarInflater::FileInfo* JarInflater::_search(const String& name) const {
  if (name.IsNull() || files_.IsEmpty()) return nullptr;
  const String key = StringEx::ToLowerCase(ConvertExtension(name.Trim()));
  if (key.IsEmpty()) return nullptr;
  const AssetReader::VariantPath path = AssetReader::SplitVariantPath(key);
  const List<String>* sameFile = namesByFile_.Find(path.name);
  if (!sameFile) return nullptr;
  // Most files have no variants, and the plain name is itself the last of them.
  if (sameFile->Count() == 1 && (*sameFile)[0].Length() == path.folder.Length() + path.name.Length() &&
      (*sameFile)[0].StartsWith(path.folder)) {
    return files_.Find((*sameFile)[0]);
  }

  List<String> variants;
  for (const String& variant : AssetReader::GetVariantFolders()) variants.Add(StringEx::ToLowerCase(variant));
  const String* best = nullptr;
  // One past the last rank, so the first match beats it. Ranks 2 and then 0 leave the entry of
  // rank 0.
  int bestRank = variants.Count();
  for (const String& entry : *sameFile) {
    const int rank = VariantRank(entry, path, variants);
    if (rank >= 0 && rank < bestRank) {
      best = &entry;
      bestRank = rank;
    }
  }
  return best ? files_.Find(*best) : nullptr;
}

// The try block spans both spellings, so an error on the first also skips the second.
Bytes JarInflater::ReadResource(const String& file) const {
  try {
    const String name = ConvertExtension(file);
    for (const String& spelling : {name, name + u".bytes"}) {
      if (AssetReader::Exist(spelling)) return AssetReader::GetData(spelling);
    }
  } catch (const Exception&) {
    // Counts as missing.
  }
  return nullptr;
}

Ref<InputStream> JarInflater::GetResourceAsStream(const String& file) const {
  const Bytes data = ReadResource(file);
  return data ? New<ByteArrayInputStream>(data) : nullptr;
}

bool JarInflater::CheckResourceAsStream(const String& file) const {
  try {
    const String name = ConvertExtension(file);
    return AssetReader::Exist(name) || AssetReader::Exist(name + u".bytes");
  } catch (const Exception&) {
    return false;
  }
}

Bytes JarInflater::ReadLooseFile(const String& name) const {
  return directory_.IsNull() || name.IsNull() ? nullptr : ReadResource(directory_ + name);
}

// Asks with the name as the pack spells it, not with the lower-cased key.
Bytes JarInflater::ReadCustomResource(const FileInfo& entry) const {
  return customFolder_.IsNull() ? nullptr : AssetReader::GetCustomResource(customFolder_, entry.Name);
}

Bytes JarInflater::ReadEntry(const FileInfo& entry) const {
  if (Bytes custom = ReadCustomResource(entry)) return custom;
  // The length stored before the content decides, not entry.Size: offset 100 and length 20 give
  // the bytes 104 to 123.
  const auto length = static_cast<int>(ReadBigEndian(data_.Span(entry.Offset, kLengthSize)));
  const Bytes content = data_.Slice(entry.Offset + kLengthSize, length);
  // A flagged entry whose size is 0 is returned as stored.
  if ((entry.Flag & FLAG_DEFLATE) != 0 && entry.Size > 0) {
    throw Exception(u"JarInflater.getInputStream() 圧縮には対応していません");
  }
  return content;
}

Bytes JarInflater::Find(const String& name) const {
  // Loose files go out unchanged; the language pack is applied to table entries, custom resources
  // among them.
  if (Bytes loose = ReadLooseFile(name)) return loose;
  const FileInfo* entry = _search(name);
  if (!entry) return nullptr;
  const Bytes content = ReadEntry(*entry);
  return useLanguagePack_ ? Language::ConvertLanguagePack(ConvertExtension(name), content) : content;
}

bool JarInflater::Exist(const String& name) const {
  return directory_.IsNull() ? _search(name) != nullptr : CheckResourceAsStream(directory_ + name);
}

Bytes JarInflater::GetData(const String& name) const {
  const Bytes data = Find(name);
  if (!data && Config::PRINT)
    Log::Info(Concat(u"JarInflater.getData: [", ConvertExtension(name), u"]が見つかりません"));
  return data;
}

Ref<InputStream> JarInflater::GetInputStream(const String& name) const {
  const Bytes data = Find(name);
  return data ? New<ByteArrayInputStream>(data) : nullptr;
}

int64_t JarInflater::GetSize(const String& name) const {
  if (const Bytes loose = ReadLooseFile(name)) return loose.Length();
  const FileInfo* entry = _search(name);
  if (!entry) return -1;
  const Bytes custom = ReadCustomResource(*entry);
  // The table's size is used without reading the entry, so language replacements are not counted
  // and a compressed entry does not throw.
  return custom ? custom.Length() : entry->Size;
}

Array<String> JarInflater::GetFiles() const { return directory_.IsNull() ? files_.Keys().ToArray() : nullptr; }

}  // namespace velmo
