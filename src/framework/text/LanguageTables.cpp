// Builds the tables that translation looks texts up in.

#include "framework/base/JInteger.h"
#include "framework/base/JString.h"
#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/data/JarInflater.h"
#include "framework/data/StringUtil.h"
#include "framework/text/BuiltInTables.h"
#include "framework/text/Language.h"
#include "framework/text/LanguageState.h"
#include "framework/text/Markup.h"
#include "framework/text/TextLayout.h"

namespace velmo {
namespace {

using namespace language_detail;
using Texts = LanguageState::Texts;

// The columns of the multi-language table.
enum Column { kJapanese, kEnglish, kSimplified, kTraditional, kKorean, kThai };

// Applied both to stored cells and, through TextKey, to looked-up texts, so "C:\" and "C:¥" meet
// under one key.
String WithYenSigns(const String& text) { return text.Contains(u'\\') ? text.Replace(u'\\', u'¥') : text; }

// Lower-case hexadecimal, from either case and from the decimal "red,green,blue".
String ColorsAsHex(const String& text) {
  // Hex tags hold no comma and decimal tags need two, so no tag matches both patterns.
  // "<co=FF8000>" becomes "<co=ff8000>", and "<co=255,128,0>" ends up as the same string.
  static const Regex kHex(u"<co=[0-9A-Fa-f]+>");
  static const Regex kDecimal(u"<co=([0-9\\s]+),([0-9\\s]+),([0-9\\s]+)>");
  if (!text.Contains(u"<co=")) return text;
  const String lowered = kHex.ReplaceWith(text, [](const RegexMatch& tag) { return tag.Value().ToLowerAscii(); });
  return kDecimal.ReplaceWith(lowered, [](const RegexMatch& tag) {
    const auto channel = [&](int group) {
      // A channel that does not parse counts as 0, and the padding keeps two digits: 0 gives "00",
      // 10 gives "0a". Without it, differing colors could run together into the same digits.
      return JInteger::ToHexString(markup::TryParseDecimal(tag.Group(group)).value_or(0)).PadLeft(2, u'0');
    };
    return Concat(u"<co=", channel(1), channel(2), channel(3), u'>');
  });
}

// Alignment belongs to the screen that asks, so cells lose theirs.
Array<String> NormalizeRow(const Array<String>& source) {
  // The cells are rewritten below, so the work is done on a clone and the caller's row keeps its
  // contents.
  const Array<String> row = source.Clone();
  row[0] = markup::SplitAlignment(row[0]).rest;
  // Tested after the key has lost its alignment. For such a row every cell after the key ends up
  // as "Lite Version", whatever the table says.
  const bool namesLiteVersion = row[0] == u"Lite版" || row[0] == u"Lite Version";
  for (String& cell : row.Span().subspan(1)) {
    // Cutting the leading tag can leave color, size or style tags without their end, so the rest
    // goes through AdjustMacroScope.
    if (cell.StartsWith(u"<po=")) cell = Language::AdjustMacroScope(markup::SplitAlignment(cell).rest);
    if (namesLiteVersion) cell = u"Lite Version";
  }
  return row;
}

// The first row of a key wins.
Language::RowIndex IndexRows(const Language::Rows& rows, bool yenSigns) {
  Language::RowIndex index;
  for (const Array<String>& source : rows) {
    // LookUp reads cell 1 of a row it finds, so a row with fewer than two cells must not enter the
    // index.
    if (!source || source.Length() < 2) continue;
    const Array<String> row = NormalizeRow(source);
    if (yenSigns) {
      // This changes only the stored wording. The key gets its yen signs from TextKey even when
      // yenSigns is false.
      for (String& cell : row.Span(0, 2)) cell = WithYenSigns(cell);
    }
    if (const String key = TextKey(row[0]); !index.ContainsKey(key)) index.Add(key, row);
  }
  return index;
}

// Stores line breaks as tags. CallTranslateText therefore retries a text that contains a line
// break in its tagged form.
Language::Rows ToRows(std::span<const BuiltInPair> pairs) {
  List<Array<String>> rows;
  for (const auto& [source, translation] : pairs) {
    rows.Add({markup::BreaksAsTags(String(source)), markup::BreaksAsTags(String(translation))});
  }
  return rows.ToArray();
}

Column ColumnFor(const String& languageCode) {
  const String code = languageCode.ToLowerAscii();
  if (code.StartsWith(u"ja")) return kJapanese;
  if (code == u"en" || code == u"en-us") return kEnglish;
  // The two simplified codes must be tested before the general "zh": "zh-SG" stops here, while
  // "zh-HK" falls through to kTraditional. A code that no test accepts, such as "en-gb" or "fr",
  // is settled by Language::Japanese() at the end.
  if (code.StartsWith(u"zh-cn") || code.StartsWith(u"zh-sg")) return kSimplified;
  if (code.StartsWith(u"zh")) return kTraditional;
  if (code.StartsWith(u"ko")) return kKorean;
  if (code.StartsWith(u"th")) return kThai;
  return Language::Japanese() ? kJapanese : kEnglish;
}

// The Japanese column is the key itself, so for Japanese the table stays empty and lookups in it
// find nothing.
Texts MakeMultiLangTable(const String& code, Column column) {
  Texts table;
  if (column == kJapanese) return table;
  for (const BuiltInMultiLangRow& row : BUILTIN_MULTI_LANG_TABLE) {
    // A cell with no translation takes the English text, so a gap in one column never yields an
    // empty wording.
    table.Set(String(row[kJapanese]), String(row[column].empty() ? row[kEnglish] : row[column]));
  }
  // Runs after the built-in rows so that a language pack's wording replaces theirs for the same
  // Japanese source.
  for (const auto& [source, text] : Language::GetBuiltInLanguagePack(code, true)) table.Set(source, text);
  return table;
}

// A text on one line, its replacement on the next.
void AddConsoleFile(Texts& table, Column column) {
  // Indexed by Column, so the order must follow the enum. Traditional Chinese reads
  // "console_zh.txt".
  static const String kSuffixes[] = {u"ja", u"en", u"zh-cn", u"zh", u"ko", u"th"};
  const Bytes data = ReadResource(Concat(u"console_", kSuffixes[column], u".txt"));
  if (!data) return;
  List<String> lines;
  for (const String& line : StringUtil::Split(StringUtil::GetString(data).Replace(u"\r", u""), u"\n", true)) {
    // Comment lines are dropped before pairing. Left in, a single one would shift every later text
    // onto the wrong partner.
    if (!line.StartsWith(u"//")) lines.Add(markup::SplitAlignment(line).rest);
  }
  for (int i = 0; i + 1 < lines.Count(); i += 2) table.Set(lines[i], lines[i + 1]);
}

// Lines of `en: "text" => "replacement"`.
void AddContainerConsoleTexts(Texts& table, Column column) {
  // Also indexed by Column, but with "sc" and "tc" where the console file names use "zh-cn" and
  // "zh".
  static const String kPrefixes[] = {u"ja", u"en", u"sc", u"tc", u"ko", u"th"};
  const Ref<JarInflater> container = OpenContainer(kPackContainer);
  const Bytes data = container ? container->GetData(u"cstext.txt") : nullptr;
  if (!data) return;
  // TranslateConsoleText removes position tags before it searches, so the keys stored here must
  // lose theirs too.
  const auto clean = [](const String& side) {
    return TextLayout::RemovePositionTag(markup::TrimAny(side.Trim(), u"\""));
  };
  for (const String& line : JString::New(data).Split(u'\n')) {
    if (!line.StartsWith(kPrefixes[column])) continue;
    const String pair = line.Substring(line.IndexOf(u':') + 1);
    // Splitting at the last arrow lets the source text contain "=>" itself.
    const int arrow = pair.LastIndexOf(u"=>");
    if (arrow < 0) continue;
    const String replacement = clean(pair.Substring(arrow + 2));
    // An empty replacement is skipped, which leaves an entry from an earlier source in force.
    if (!replacement.IsEmpty()) table.Set(clean(pair.Substring(0, arrow)), replacement);
  }
}

// Fills the table from three sources in rising priority: built-in pairs, the console file, then
// the container. On other devices it stays empty, and TranslateConsoleText gives up at once.
Texts MakeConsoleTable(Column column) {
  Texts table;
  if (!Config::IsConsole() && !Language::IsJoystickEmulation()) return table;
  for (const auto& [text, replacement] : BUILTIN_CONSOLE_TABLE) table.Set(String(text), String(replacement));
  AddConsoleFile(table, column);
  AddContainerConsoleTexts(table, column);
  return table;
}

// Lines of "id,text".
Texts ReadTextsById(const JarInflater& jar, const String& file) {
  Texts texts;
  const Array<String> lines = StringUtil::LoadStringArray(jar, file);
  // A missing file is an error here, whereas ReadBaseTable answers null for one.
  if (!lines) throw FileNotFoundException(file);
  for (const String& line : lines) {
    // Only the first comma separates, so the text may hold more: 12,"Hello, world" gives id 12 and
    // the text Hello, world.
    const int comma = line.IndexOf(u',');
    if (comma < 0) continue;
    texts.Set(markup::TrimAny(line.Substring(0, comma), u"\""), markup::TrimAny(line.Substring(comma + 1), u"\""));
  }
  return texts;
}

}  // namespace

// The index is built from the member generalRows because the parameter has been moved from by
// then. Members are initialized in declaration order, so generalRows must stay declared ahead of
// builtInTextTable_.
LanguageState::BuiltIn::BuiltIn(Language::Rows general, Language::Rows softLabelTable)
    : generalRows(std::move(general)),
      softLabelRows(std::move(softLabelTable)),
      builtInTextTable_(IndexRows(generalRows, true)) {
  for (const Array<String>& row : softLabelRows) {
    // Soft labels are keyed by the cell as written, without TextKey, and the first row of a label
    // wins.
    if (!softLabels.ContainsKey(row[0])) softLabels.Add(row[0], row);
  }
}

LanguageState::Shared<LanguageState::BuiltIn> LanguageState::BuiltIn::Standard() {
  // Built on the first call and deliberately never destroyed, so the tables stay usable while
  // other statics are torn down.
  static const auto& standard =
      *new Shared<BuiltIn>(new BuiltIn(ToRows(BUILTIN_TRANSLATE_TABLE), ToRows(BUILTIN_SOFTLABEL_TABLE)));
  return standard;
}

// The one normal form of a key. IndexRows stores under it and LookUp searches by it, so a change
// here must reach both sides. "A～B" and "A〜B" share a key.
String language_detail::TextKey(const String& text) {
  const String key = ColorsAsHex(WithYenSigns(text));
  return key.Contains(u'～') ? key.Replace(u'～', u'〜') : key;
}

Language::RowIndex Language::MakeTextTable(const Rows& textTable) { return IndexRows(textTable, !Japanese()); }

void Language::SetTextTable(const Rows& textTable) {
  // The index is built before Change is entered, so the callback only swaps a pointer. A null
  // table removes the app's own texts.
  const auto table = textTable ? std::make_shared<const RowIndex>(MakeTextTable(textTable)) : nullptr;
  LanguageState::Change([&](LanguageState& state) { state.textTable_ = table; });
}

void Language::SetSoftLabelTable(const Rows& softlabelTable) {
  const auto table = std::make_shared<Texts>();
  // Null input publishes an empty table, so TranslateSoftLabel moves on to its later sources.
  for (const Array<String>& row : softlabelTable ? softlabelTable : Rows::Empty()) {
    if (!row || row.Length() < 2) continue;
    if (const String label = WithYenSigns(row[0]); !table->ContainsKey(label)) table->Add(label, WithYenSigns(row[1]));
  }
  LanguageState::Change([&](LanguageState& state) { state.softlabelTable_ = table; });
}

// Appends the closing tags that a text lacks. In "<co=ff0000><st=1>Hi</st>" both openings are
// noted, "</st>" cancels its own, and "</co>" is added at the end. A balanced text comes back
// unchanged.
String Language::AdjustMacroScope(const String& src) {
  static const std::pair<String, String> kScopes[] = {{u"<co=", u"</co>"}, {u"<si=", u"</si>"}, {u"<st=", u"</st>"}};
  List<String> pending;  // newest first
  for (int at = src.IndexOf(u'<'); at >= 0; at = src.IndexOf(u'<', at + 1)) {
    const std::u16string_view rest = src.View().substr(at);
    for (const auto& [opening, closing] : kScopes) {
      if (rest.starts_with(opening.View())) pending.Insert(0, closing);
      if (rest.starts_with(closing.View())) pending.Remove(closing);
    }
  }
  pending.Reverse();
  return pending.IsEmpty() ? src : src + String::Join(u"", pending);
}

void Language::MakeBuiltInMultiLangTable() {
  const String code = GetLanguageCode();
  const Column column = ColumnFor(code);
  const auto texts = std::make_shared<const Texts>(MakeMultiLangTable(code, column));
  const auto console = std::make_shared<const Texts>(MakeConsoleTable(column));
  // Code and tables change together, so a snapshot never pairs one language's code with another's
  // texts. TranslateBuiltInMultiLangText compares this code with GetLanguageCode() to notice a
  // switch.
  LanguageState::Change([&](LanguageState& state) {
    state.builtInMultiLangCode_ = code;
    state.builtInMultiLangTable_ = texts;
    state.consoleTextTable_ = console;
  });
}

// Joins two files by id: with 7,"はい" in ja.csv and 7,"Oui" in the language's file, the result maps
// はい to Oui. The flag picks Japanese or English as the source side.
Dictionary<String, String> Language::GetBuiltInLanguagePack(const String& code, bool jp) {
  const Ref<JarInflater> jar = OpenContainer(u"VelmoLibrary.resource.langpack");
  if (!jar) return {};
  const String lowered = code.ToLowerAscii();
  String file = (lowered == u"zh" ? String(u"zh-tw") : lowered) + u".csv";
  // Without a file for the full code, the one for its language part is tried. If that is missing
  // too, the result is empty.
  if (!jar->Exist(file)) file = LanguagePart(lowered) + u".csv";
  if (!jar->Exist(file)) return {};

  const Texts translations = ReadTextsById(*jar, file);
  Texts result;
  for (const auto& [id, source] : ReadTextsById(*jar, jp ? u"ja.csv" : u"en.csv")) {
    // An id without a translation is left out rather than mapped to itself, so callers can apply
    // their own fallback.
    if (const String* translation = translations.Find(id)) result.Set(source, *translation);
  }
  return result;
}

Language::Rows language_detail::ReadBaseTable(const JarInflater& jar, const String& file) {
  const Array<String> lines = StringUtil::LoadStringArray(jar, file);
  if (!lines) return nullptr;
  List<Array<String>> rows;
  // Only the text file has its written "\n" turned into real line breaks; soft label cells stay as
  // they are.
  for (const String& line : lines) rows.Add((file == kTextFile ? line.Replace(u"\\n", u"\n") : line).Split(u'\t'));
  return rows.ToArray();
}

void language_detail::SetBaseTable(const String& file, const Language::Rows& rows) {
  (file == kTextFile ? Language::SetTextTable : Language::SetSoftLabelTable)(rows);
}

}  // namespace velmo
