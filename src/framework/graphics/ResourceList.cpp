/*
 * Turns the text lines of a resource list into ids and entries, and parses the options of a single
 * entry. A line is an optional id, a tab and an entry; an entry is a file name followed by options
 * after commas. Merge works on raw lines, before a list is built from them. The entry classes take
 * one entry each and leave a setting alone when no option names it.
 */
#include "framework/graphics/ResourceList.h"

#include <optional>

#include "framework/base/HashSet.h"
#include "framework/base/JInteger.h"
#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/data/StringUtil.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/text/Language.h"

namespace velmo {
namespace {

// Sheets name pictures by a 16-bit id. The limit also keeps a damaged line from asking for a huge array.
constexpr int kMaxId = INT16_MAX;

constexpr std::pair<String, Image::Filter> kFilterOptions[] = {
    {u"pt", Image::Filter::Point}, {u"bi", Image::Filter::Bilinear}, {u"tri", Image::Filter::Trilinear}};
constexpr std::pair<String, Image::Format> kFormatOptions[] = {{u"24", Image::Format::RGB24},
                                                               {u"565", Image::Format::RGB565},
                                                               {u"32", Image::Format::ARGB32},
                                                               {u"4444", Image::Format::ARGB4444}};

template <class Table, class Value>
bool TakeFrom(const Table& table, const String& option, Value& value) {
  // Leaves value untouched when nothing matches, so tables can be tried one after another.
  for (const auto& [name, named] : table) {
    if (name != option) continue;
    value = named;
    return true;
  }
  return false;
}

struct Line {
  explicit Line(const String& text) : entry(text) {
    const Array<String> parts = StringUtil::Split(text, u"\t");
    // Without a tab the whole text is the entry and id stays unset. "12", a tab and "icon.png,pt"
    // give id 12 and entry "icon.png,pt".
    if (parts.Length() < 2) return;
    id = JInteger::ParseInt(parts[0]);
    if (*id < 0 || *id > kMaxId) throw FormatException(Concat(u"Resource id out of range: ", text));
    entry = parts[1];
  }

  std::optional<int> id;
  String entry;
};

// For merging, a line without an id follows the one before it, and empty lines do not count.
template <class Visit>
void ForEachNumberedLine(const Array<String>& lines, Visit visit) {
  int id = -1;
  for (const String& text : lines) {
    if (text.IsNullOrEmpty()) continue;
    // Lines with ids 4, none, 9, none are visited as 4, 5, 9, 10.
    id = Line(text).id.value_or(id + 1);
    visit(id, text);
  }
}

// The file, then the options.
Array<String> SplitEntry(const String& entry) {
  return ResourceList::Trimmed(ResourceManager::GetFileName(entry).Split(u','));
}

}  // namespace

// Entries are stored in line order, with ids_ holding the id for the same position. Length_ covers
// both the number of lines and the highest id: a single line with id 5 makes it 6.
ResourceList::ResourceList(const Array<String>& lines) : entries_(lines.Length()), length_(lines.Length()) {
  const List<Line> parsed = [&] {
    List<Line> result;
    for (const String& text : lines) result.Add(Line(text));
    return result;
  }();
  // Written ids are gathered first because a later line may claim one. For a line without an id
  // followed by one with id 0, the first gets 1.
  HashSet<int> taken;
  for (const Line& line : parsed) {
    if (line.id) taken.Add(*line.id);
  }
  int nextFree = 0;
  for (const Line& line : parsed) {
    while (taken.Contains(nextFree)) ++nextFree;
    entries_[ids_.Count()] = line.entry;
    ids_.Add(line.id ? *line.id : nextFree++);
    length_ = std::max(length_, ids_.Last() + 1);
  }
}

// Translated lines come first and win. With translated ids 0 and 2 and plain ids 0, 1 and 2, only
// the plain line with id 1 is appended.
Array<String> ResourceList::Merge(const Array<String>& translated, const Array<String>& plain) {
  HashSet<int> present;
  ForEachNumberedLine(translated, [&](int id, const String&) { present.Add(id); });
  List<String> merged = List<String>::From(translated);
  ForEachNumberedLine(plain, [&](int id, const String& text) {
    if (!present.Contains(id)) merged.Add(text);
  });
  return merged.ToArray();
}

// Cuts every character up to and including the space, so tabs and line breaks go too. Text made of
// nothing else becomes empty, and null stays null.
String ResourceList::Trim(const String& text) {
  if (text.IsNull()) return text;
  int begin = 0;
  int end = text.Length();
  while (begin < end && text[begin] <= u' ') ++begin;
  while (end > begin && text[end - 1] <= u' ') --end;
  return text.Slice(begin, end);
}

Array<String> ResourceList::Trimmed(const Array<String>& lines) {
  Array<String> trimmed(lines.Length());
  std::ranges::transform(lines, trimmed.begin(), Trim);
  return trimmed;
}

ResourceList::PictureEntry::PictureEntry(const String& entry) {
  const Array<String> parts = SplitEntry(entry);
  file = parts[0];
  for (const String& option : parts.Span().subspan(1)) {
    // TakeOption has to stand first, since it stores the setting; the print switch only decides
    // whether an unknown option is logged.
    if (TakeOption(option) || !Config::PRINT) continue;
    Log::Info(Concat(
        u"ｲﾒｰｼﾞのｵﾌﾟｼｮﾝが[bin][res][pt][bi][tri][24][32][565][4444][*.pal][q][@]のどれにも当てはまりません:", entry));
  }
}

// The order of the tests matters. Nearly anything containing an "x" would be read as a size, so
// "box.pal" must meet the palette test before that.
bool ResourceList::PictureEntry::TakeOption(const String& written) {
  const String option = written.ToLowerAscii();
  if (TakeFrom(kFilterOptions, option, filter) || TakeFrom(kFormatOptions, option, format)) return true;
  if (option == u"bin") {
    keepBytes = true;
  } else if (option == u"res") {
    fromStorage = true;
  } else if (option.EndsWith(u".pal")) {
    // Keeps the spelling as written, because the lowered copy could name a different file.
    paletteFile = written;
  } else if (option.StartsWith(u"q+") || option.StartsWith(u"q-")) {
    // The sign is read apart from the digits: "q-5" gives -5 and "q+20" gives 20.
    renderQueue = JInteger::ParseInt(option.Substring(2)) * (option[1] == u'-' ? -1 : 1);
  } else if (option.StartsWith(u"@")) {
    // A bare "@" means atlas 0, and "@3" means atlas 3.
    atlasId = option == u"@" ? 0 : JInteger::ParseInt(option.Substring(1));
  } else if (const int cross = option.IndexOf(u'x'); cross >= 0) {
    const bool englishOnly = option[0] == u'e';
    // "e320x240" sets 320 by 240 in English only. Elsewhere it still counts as recognised, so it
    // is not logged as unknown.
    if (englishOnly && !Language::English()) return true;
    standardWidth = JInteger::ParseInt(option.Slice(englishOnly ? 1 : 0, cross));
    standardHeight = JInteger::ParseInt(option.Substring(cross + 1));
  } else {
    return false;
  }
  return true;
}

ResourceList::SheetEntry::SheetEntry(const String& entry) {
  const Array<String> parts = SplitEntry(entry);
  file = parts[0];
  for (const String& option : parts.Span().subspan(1)) {
    // Only the first letter is compared, and case matters here. The |= keeps a mirror flag set by
    // an earlier option; "c16" sets a cache size of 16, and other options are passed over
    // silently.
    mirrorU |= option.StartsWith(u"u");
    mirrorV |= option.StartsWith(u"v");
    if (option.StartsWith(u"c")) cacheSize = JInteger::ParseInt(option.Substring(1));
  }
}

}  // namespace velmo
