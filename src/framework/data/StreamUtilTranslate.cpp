/*
 * Looks up replacements for texts in a tab-separated table file and, in the editor, collects texts
 * that the table lacks. The first enabled lookup loads the table, which then stays in memory until
 * it is cleared; one mutex covers lookup, collection and clearing. Texts are put into table form
 * before they are searched or stored, and a translation is turned back before it is returned.
 */
#include <mutex>
#include <optional>

#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/data/Storage.h"
#include "framework/data/StreamUtil.h"
#include "platform/Files.h"

namespace velmo {
namespace {

constexpr String kTableFile = u"translate_table.txt";
constexpr int kLongestCandidate = 127;

// Keys and values are in table form: one line each, with no tabs.
struct Tables {
  Dictionary<String, String> translateTable_;
  // Keyed by translation, so that WriteTranslate can recognise a text that is already a
  // translation and not collect it as new.
  Dictionary<String, String> translateTableRev_;

  void Set(const String& saved, const String& translation) {
    translateTable_.Set(saved, translation);
    translateTableRev_.Set(translation, saved);
  }
};

std::mutex tablesMutex;
// After a failed load this holds an empty table rather than nothing, so the file is not tried
// again until ClearTranslateTable. Guarded by tablesMutex.
std::optional<Tables> tables;

Tables LoadTables() {
  Bytes file;
  try {
    file = Storage::Read(Storage::MEDIA_RESOURCE, false, kTableFile);
  } catch (const Exception&) {
    // Texts then stay as they were saved.
  }
  Tables loaded;
  if (!file) return loaded;
  for (const String& line : String::FromUtf8(std::string(file.begin(), file.end())).Split(u'\n')) {
    const Array<String> fields = line.Split(u'\t');
    // A line with fewer than two fields is skipped; fields after the second are ignored.
    if (fields.Length() >= 2) loaded.Set(fields[0], fields[1]);
  }
  return loaded;
}

// Numbers, addresses and order ids are data, not words.
bool IsCandidate(const String& s) {
  if (s.IsNull() || s.Length() > kLongestCandidate) return false;
  // An empty text is refused here too, since all_of is true for an empty range.
  if (std::all_of(s.begin(), s.end(), [](char16_t unit) { return unit >= u'0' && unit <= u'9'; })) return false;
  return !s.StartsWith(u"http://") && !s.StartsWith(u"https://") && !s.StartsWith(u"GPA.");
}

String ToTableForm(const String& s) {
  // CR LF has to be replaced first, or a CR would stay in front of the escaped line end.
  return s.Replace(u"\r\n", u"\n").Replace(u"\n", u"\\n").Replace(u"\t", u"\\t").Replace(u"\b", u"");
}

String FromTableForm(const String& s) { return s.Replace(u"\\n", u"\n").Replace(u"\\t", u"\t"); }

void SaveTable(const Dictionary<String, String>& table) {
  List<String> lines;
  for (const auto& [saved, translation] : table) lines.Add(Concat(saved, u'\t', translation));
  CallPlatform<IOException>([&] {
    const Files::Path path = Files::AssetFolder() / Concat(Config::ROOT_FOLDER, kTableFile).ToUtf8();
    Files::WriteText(path, String::Join(u"\n", lines).ToUtf8());
  });
}

}  // namespace

String StreamUtil::ReadTranslate(const String& s) {
  if (!TranslateEnable) return s;
  const std::lock_guard lock(tablesMutex);
  if (!tables) tables = LoadTables();
  if (!IsCandidate(s)) return s;
  const String* translation = tables->translateTable_.Find(ToTableForm(s));
  return translation ? FromTableForm(*translation) : s;
}

void StreamUtil::WriteTranslate(const String& s) {
  if (!Config::ENGINE_EDITOR || !TranslateEnable) return;
  const std::lock_guard lock(tablesMutex);
  if (!tables) tables.emplace();
  if (!IsCandidate(s)) return;
  const String key = ToTableForm(s);
  if (tables->translateTable_.ContainsKey(key) || tables->translateTableRev_.ContainsKey(key)) return;
  Log::Info(Concat(s.Length(), u':', key));
  // The text is entered as its own translation, so a lookup gives the same words back until the
  // table says otherwise. The whole table is then written out again for this one entry.
  tables->Set(key, key);
  SaveTable(tables->translateTable_);
}

void StreamUtil::ClearTranslateTable() {
  const std::lock_guard lock(tablesMutex);
  tables.reset();
}

}  // namespace velmo
