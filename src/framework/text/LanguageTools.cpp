// Aids for developers and translators: pack files to fill in, forced translation, and a page of the built-in table.

#include <algorithm>

#include "framework/base/JLocale.h"
#include "framework/base/JString.h"
#include "framework/base/Log.h"
#include "framework/base/StringEx.h"
#include "framework/data/Config.h"
#include "framework/data/JarInflater.h"
#include "framework/data/Storage.h"
#include "framework/data/StringUtil.h"
#include "framework/graphics/Graphics.h"
#include "framework/text/BuiltInTables.h"
#include "framework/text/Language.h"
#include "framework/text/LanguageState.h"
#include "framework/text/Markup.h"

namespace velmo {
namespace {

using namespace language_detail;
using Texts = LanguageState::Texts;

// Writing pack files

String Reference(int id) { return Concat(u'#', Concat(id).PadLeft(5, u'0')); }

// Inserts both parts verbatim, so quotes inside the value must be doubled by the caller.
// KeyedLine("#00012", "Hello") gives "#00012","Hello".
String KeyedLine(const String& key, const String& value) { return Concat(u'"', key, u"\",\"", value, u'"'); }

// The empty first cell marks the line as a further column of the record above it.
String ContinuationLine(const String& value) { return Concat(u",\"", value, u'"'); }

// A record with the columns A and B becomes "#00012","A" followed by ,"B". A record without
// columns writes nothing.
void AddRecordLines(List<String>& lines, int id, const List<String>& columns) {
  for (int i = 0; i < columns.Count(); ++i) {
    lines.Add(i == 0 ? KeyedLine(Reference(id), columns[i]) : ContinuationLine(columns[i]));
  }
}

// A quote inside a quoted CSV cell is written twice.
String DoubleQuotes(const String& text) { return text.Replace(u"\"", u"\"\""); }

String WithoutAlignment(String text) {
  // Repeats until a pass changes nothing, so alignments nested in one another are all peeled off.
  for (String before; text != before;) {
    before = text;
    text = markup::SplitAlignment(text).rest;
    if (text.EndsWith(u"</po>")) text = text.Substring(0, text.LastIndexOf(u'<'));
  }
  return text;
}

// The translator handles these texts itself.
bool IsMultiLangText(const String& text) {
  // The second comparison covers a template that writes a line break as a backslash and an n,
  // while the built-in table holds a real one.
  return std::ranges::any_of(BUILTIN_MULTI_LANG_TABLE, [&](const BuiltInMultiLangRow& row) {
    const String source(row[0]);
    return text == source || text == source.Replace(u"\n", u"\\n");
  });
}

// Meant for one template: Write comes first, then FileName, because the default suffix depends on
// whether Write took records from the loaded pack.
class TemplateWriter {
 public:
  explicit TemplateWriter(bool japanese) : japanese_(japanese) {
    // Picks the translations for framework texts. An English template without a pack uses the
    // current language and ignores the emulated one; otherwise an emulated language supplies them,
    // if set.
    if (!pack_ && !japanese) {
      builtInPairs_ = Language::GetBuiltInLanguagePack(Language::GetLanguageCode(), false);
    } else if (!emulatedCode_.IsEmpty()) {
      builtInPairs_ = Language::GetBuiltInLanguagePack(emulatedCode_, japanese);
    }
  }

  String Write(const String& templateSource, int version) {
    WriteHeader(version);
    bool afterPackRecord = false;
    for (const LangPackTemplate::Line& line : LangPackTemplate::ReadLines(templateSource)) {
      if (line.id.IsEmpty()) {
        // A line without an id continues the record above. If the pack supplied that record, its
        // columns are already complete and the template's must not follow them.
        if (!afterPackRecord) WriteBaseText(line, std::nullopt);
      } else if (!IsMultiLangText(line.text)) {
        // An id that is not a number becomes -1 and stops the whole export, rather than writing a
        // record that nothing refers to.
        const int id = markup::TryParseDecimal(line.id).value_or(-1);
        if (id < 0) throw FormatException(line.id);
        afterPackRecord = WritePackRecord(id);
        if (!afterPackRecord) WriteBaseText(line, id);
      }
    }
    return String::Join(u"\n", lines_);
  }

  String FileName(String suffix) const {
    // The footer found by the optimizer has priority over the default. "fr" and "_fr" both end up
    // as "_fr".
    if (suffix.IsNullOrEmpty()) suffix = DefaultSuffix();
    if (!suffix.IsEmpty() && !suffix.StartsWith(u"_")) suffix = u"_" + suffix;
    // Characters outside this set are dropped, not replaced. That is why DefaultSuffix turns the
    // hyphen of a code into an underscore first.
    const auto allowed = [](char16_t c) { return markup::IsLetter(c) || markup::IsDigit(c) || c == u'_'; };
    return markup::Keep(Config::OUTPUT_CSV_NAME + suffix, allowed) + u".csv";
  }

 private:
  void WriteHeader(int version) {
    static const Texts kEmulatedTitles{
        {u"zh-cn", u"简体字"},        {u"zh-tw", u"繁體字"},   {u"ko-kr", u"한국어"},     {u"th-th", u"ไทย"},
        {u"fr-fr", u"フランス語"},    {u"de-de", u"ドイツ語"}, {u"it-it", u"イタリア語"}, {u"es-es", u"スペイント語"},
        {u"pt-br", u"ポルトガル語"},  {u"ru-ru", u"ロシア語"}, {u"tr-tr", u"トルコ語"},   {u"hi-in", u"ヒンディ語"},
        {u"id-id", u"インドネシア語"}};
    // An emulated language without an entry falls back to the title of the template's own
    // language.
    String title =
        kEmulatedTitles.GetOrDefault(emulatedCode_.ToLowerAscii(), japanese_ ? String(u"日本語") : String(u"English"));
    String code = !emulatedCode_.IsEmpty() ? emulatedCode_ : String(japanese_ ? u"ja-JP" : u"en-US");
    // A loaded pack overrides both the title and the code chosen above, so its identity survives
    // the export.
    if (pack_) {
      title = state_->langPackTitle_;
      code = state_->langPackCode_;
    }
    const String keep = u" - Do not change";
    // The version is split into hundreds and a two-digit rest: 105 is written as 1.05, and 230 as
    // 2.30.
    lines_ = {KeyedLine(u"@title", title),
              KeyedLine(u"@language", code),
              KeyedLine(u"@scale", u"auto"),
              KeyedLine(u"@appli", Concat(Config::PID, keep)),
              KeyedLine(u"@version", Concat(version / 100, u'.', Concat(version % 100).PadLeft(2, u'0'), keep)),
              KeyedLine(u"@author", u"tolvane")};
  }

  // Answers false without a pack, for an unknown id and for a record with no columns. Write then
  // falls back to the template's text.
  bool WritePackRecord(int id) {
    const Ref<LangPackRecord> record = pack_ ? FindRecord(pack_->Records(), id) : nullptr;
    if (!record || record->To->IsEmpty()) return false;
    List<String> columns;
    // Quotes that are already doubled are first reduced to one, so they are not doubled again:
    // both " and "" come out as "".
    for (const String& text : *record->To) columns.Add(DoubleQuotes(text.Replace(u"\"\"", u"\"")));
    AddRecordLines(lines_, id, columns);
    usedPack_ = true;
    return true;
  }

  void WriteBaseText(const LangPackTemplate::Line& line, std::optional<int> id) {
    String text = line.text;
    if (line.file == LangPackTemplate::kFrameworkTexts) {
      text = builtInPairs_.GetOrDefault(line.text, line.text);
      // Each pair serves one line. A later framework line with the same source is written in the
      // source language.
      builtInPairs_.Remove(line.text);
    }
    text = DoubleQuotes(WithoutAlignment(text));
    // A text that is empty once its alignment is gone produces no line at all.
    if (!text.IsEmpty()) lines_.Add(id ? KeyedLine(Reference(*id), text) : ContinuationLine(text));
  }

  String DefaultSuffix() const {
    const String emulated = emulatedCode_.ToLowerAscii();
    // An emulated language decides first, then a Japanese template, then the pack. "pt-BR" gives
    // "pt_BR"; an en-US pack, or one that supplied no record, gives no suffix.
    if (emulated == u"zh-cn") return u"sc";
    if (emulated == u"zh-tw") return u"tc";
    if (!emulated.IsEmpty()) return LanguagePart(emulated);
    if (japanese_) return u"ja";
    const String& code = state_->langPackCode_;
    return usedPack_ && code.ToLowerAscii() != u"en-us" ? code.Replace(u'-', u'_') : u"";
  }

  const bool japanese_;
  // Must stay declared before pack_, which is initialized from it. Holding the snapshot also keeps
  // the pack alive behind that raw pointer.
  const LanguageState::Snapshot state_ = LanguageState::Current();
  // Null unless Config::DEBUG is set, so other builds export the template's texts even with a pack
  // loaded.
  const LanguagePack* const pack_ = Config::DEBUG ? state_->pack_.get() : nullptr;
  const String emulatedCode_ = EditorPreference(u"LANGUAGE_EMULATION");
  Texts builtInPairs_;
  List<String> lines_;
  bool usedPack_ = false;
};

int TextLength(const List<String>& columns) {
  int length = 0;
  for (const String& column : columns) length += column.Length();
  return length;
}

// Shortens a pack in a fixed order: construct, fold names, reuse other packs, write. Folding comes
// before reuse because Reuse skips the records that have become references.
class PackOptimizer {
 public:
  PackOptimizer(const String& data, const String& templateSource) {
    // The header is everything before the first line that starts with a quote and '#'. At least
    // one line must precede that record, or it is not recognized.
    const int firstRecord = data.IndexOf(u"\n\"#");
    if (firstRecord < 0) throw FormatException(u"The language pack has no records.");
    header_ = data.Substring(0, firstRecord);
    // The list read from the pack can contain null entries; dropping them here lets the later
    // loops dereference each record freely.
    records_ = ReadLangPackRecords(data).Where([](const Ref<LangPackRecord>& record) { return bool(record); });
    const LangPackRecords sources = LangPackTemplate::ReadTemplate(templateSource).records;
    for (const Ref<LangPackRecord>& record : records_) {
      before_ += TextLength(*record->To);
      // File and source text come from the template. Reuse needs both to recognize the same text
      // in another game's pack.
      if (const Ref<LangPackRecord> source = FindRecord(sources, record->Id)) {
        record->File = source->File;
        record->Positions = source->Positions;
        record->From = source->From;
      }
    }
  }

  // "Coaster 2" need not be translated when "Coaster 1" is.
  void FoldRepeatedNames() {
    Dictionary<String, std::pair<Ref<LangPackRecord>, NameElement>> bases;
    for (const Ref<LangPackRecord>& record : records_) {
      // Only records with one source column and one translated column are folded, since a formula
      // stands in for a single cell.
      if (record->From.Count() != 1 || record->To->Count() != 1) continue;
      const NameElement name(Reference(record->Id), record->From.First());
      if (name.Text.IsEmpty()) continue;
      if (const auto* base = bases.Find(name.Text)) {
        // Counted before the text is overwritten. The length of the formula that replaces it is
        // not deducted, so the logged saving is approximate.
        saved_ += TextLength(*record->To);
        record->To->First() = Formula(base->second, name);
        record->RefRecord = base->first;
      } else {
        // The first record of a name keeps its full text and becomes the base for the later ones.
        bases.Add(name.Text, {record, name});
      }
    }
  }

  // Each folder of the container holds the packs of another game, with that game's template.
  void ReuseExistingPacks(const JarInflater& container) {
    Dictionary<String, std::pair<int, String>> bestByFolder;
    for (const String& file : container.GetFiles()) {
      const int slash = file.LastIndexOf(u'/');
      // Files at the container's root belong to no game folder and are passed over.
      if (slash < 0 || !file.EndsWith(u".csv")) continue;
      // The key keeps its trailing slash, "g/" for "g/x_fr.csv", so Reuse can append the
      // template's name directly. A new entry starts with fit 0, so a pack must fit at least the
      // language to replace it, and the first of equal fits stays.
      auto& best = bestByFolder.GetOrAdd(file.Substring(0, slash + 1));
      if (const int fit = LocaleFit(container.GetData(file)); fit > best.first) best = {fit, file};
    }
    for (const auto& [folder, best] : bestByFolder) {
      if (best.first > 0) Reuse(container, folder, best.second);
    }
  }

  Language::OptimizedPack Write(bool separate) const {
    List<String> main{header_};
    List<String> copy{header_};
    for (const Ref<LangPackRecord>& record : records_) {
      // A folded record follows its base: the formula names the base's id, so both must land in
      // the same file.
      const bool borrowed = (record->RefRecord ? record->RefRecord : record)->RefOther;
      AddRecordLines(separate && borrowed ? copy : main, record->Id, *record->To);
    }
    // With 2000 characters before and 500 saved, this logs 2000 => 1500 and 25 percent. An empty
    // pack logs 0 instead of dividing by zero.
    Log::Info(Concat(u"言語パックの最適化:", before_, u" => ", before_ - saved_, u" 文字 (-",
                     DivideOrZero(saved_ * 100, before_), u"%)"));
    // Both lists start with the header, so the copy counts as filled only from its second entry
    // on.
    return {fileFooter_, String::Join(u"\n", main), copy.Count() > 1 ? String::Join(u"\n", copy) : u""};
  }

 private:
  // A plain reference cannot take a footer, so that case goes through MID as well.
  static String Formula(const NameElement& base, const NameElement& name) {
    // For base #00012 with footer "1" and a name with footer "2", the result is
    // =MID(#00012,1,-1)&'2', which cuts one character and adds the new ending. Without any footers
    // it is just =#00012.
    if (base.Footer.IsEmpty() && name.Footer.IsEmpty()) return u"=" + base.Id;
    const String cut = base.Footer.IsEmpty() ? u"" : Concat(u",-", base.Footer.Length());
    return Concat(u"=MID(", base.Id, u",1", cut, u")&'", name.Footer, u'\'');
  }

  // 2 for the device's locale, 1 for its language in general.
  static int LocaleFit(const Bytes& pack) {
    const String code = Concat(Language::GetLanguagePackInfo(pack).Code).ToLowerAscii();
    const JLocale locale = JLocale::GetDefault();
    return code == locale.ToString().ToLowerAscii() ? 2 : code == locale.GetLanguage().ToLowerAscii() ? 1 : 0;
  }

  void Reuse(const JarInflater& container, const String& folder, const String& file) {
    static const Regex kFooter(u"_([a-zA-Z]+)\\.csv$");
    const auto other = LangPackTemplate::ReadTemplate(container.GetData(folder + LangPackTemplate::kJapaneseFile));
    const String text = JString::New(container.GetData(file));
    TakeHeaderFrom(text);
    // Takes the letters between the last underscore and the extension: "g/text_fr.csv" gives "fr".
    // Without such an ending, a footer from an earlier folder stays.
    if (const RegexMatch footer = kFooter.Match(file)) fileFooter_ = footer.Group(1);

    for (const Ref<LangPackRecord>& given : ReadLangPackRecords(text)) {
      // A cell starting with "=" refers to ids of the other game's pack, which mean something else
      // here, so such records are not taken over.
      if (!given || given->To->Any([](const String& column) { return column.StartsWith(u"="); })) continue;
      if (const Ref<LangPackRecord> source = FindRecord(other.records, given->Id)) source->To = given->To;
    }
    for (const Ref<LangPackRecord>& record : records_) {
      const auto* candidates = other.byFile.Find(record->File);
      if (record->RefRecord || !candidates) continue;
      const Ref<LangPackRecord> same = candidates->Find([&](const Ref<LangPackRecord>& candidate) {
        // Matches by file and identical source columns, not by id, because two games may number
        // the same text differently.
        return !candidate->To->IsEmpty() && candidate->From == record->From;
      });
      if (!same) continue;
      saved_ += TextLength(*record->To);
      record->To = same->To;
      // Lets Write move the record into the separate copy when one is requested.
      record->RefOther = true;
    }
  }

  void TakeHeaderFrom(const String& pack) {
    for (const String& key : {String(u"@title"), String(u"@language"), String(u"@author")}) {
      // The quotes are optional, so a pack line @title,Deutsch also matches and is written back as
      // "@title","Deutsch". Other header lines, such as the version, stay those of this app.
      const Regex line(Concat(u"\"?", key, u"\"?,\"?([^\"\\r\\n]*)\"?"));
      const RegexMatch given = line.Match(pack);
      if (given) header_ = line.ReplaceWith(header_, [&](const RegexMatch&) { return KeyedLine(key, given.Group(1)); });
    }
  }

  String header_;
  List<Ref<LangPackRecord>> records_;
  String fileFooter_;
  int before_ = 0;
  int saved_ = 0;
};

// Forced translation

bool HasWideCharacter(const String& text) {
  // Counts what lies beyond Latin-1: "é" is 0xE9 and does not qualify, "あ" is 0x3042 and does.
  return std::ranges::any_of(text, [](char16_t c) { return c > 0xFF; });
}

// The Japanese and English data files have the same shape, so their cells pair up.
Texts PairDataCells(JarInflater& jar) {
  constexpr int kLongestCell = 127;
  const auto cells = [&](const String& file, bool converted) {
    // Changes the jar itself, so the setting of the last read stays on it after the pairs are
    // collected.
    jar.SetUseLanguagePack(converted);
    return JString::New(jar.GetData(file)).Split(u'\t');
  };
  Texts pairs;
  for (const String& file : jar.GetFiles()) {
    // Only the bare file name is carried over: "japanese.lproj/a/b.txt" is looked for as
    // "english.lproj/b.txt".
    const String englishFile = u"english.lproj/" + file.Substring(file.LastIndexOf(u'/') + 1);
    if (!file.StartsWith(u"japanese.lproj/") || !jar.Exist(englishFile)) continue;
    const Array<String> japanese = cells(file, false);
    const Array<String> english = cells(englishFile, true);
    for (int i = 0; i < std::min(japanese.Length(), english.Length()); ++i) {
      const String& cell = japanese[i];
      // Leaves out cells that are the same in both files, run past 127 characters, span lines or
      // hold nothing beyond Latin-1, such as numbers and identifiers.
      if (cell == english[i] || cell.Length() > kLongestCell || cell.Contains(u'\n') || !HasWideCharacter(cell))
        continue;
      pairs.Set(cell, english[i]);
    }
  }
  return pairs;
}

List<LanguageState::ForcedRule> ReadForcedRules(const Bytes& data) {
  List<LanguageState::ForcedRule> rules;
  for (const String& line : StringUtil::GetString(data).Split(u'\n')) {
    const Array<String> cells = line.Split(u'\t');
    const String pattern = cells[0].Trim();
    // A line needs a pattern and at least one more cell. The replacement is the last cell, so
    // columns in between can hold remarks.
    if (cells.Length() < 2 || pattern.IsEmpty() || pattern.StartsWith(u"//")) continue;
    // In Japanese, patterns with wide characters are dropped, so the rules do not rewrite Japanese
    // texts. In other languages every valid line counts.
    if (!Language::Japanese() || !HasWideCharacter(pattern))
      rules.Add({Regex(pattern), cells[cells.Length() - 1].Trim()});
  }
  return rules;
}

}  // namespace

Language::PackTemplate Language::MakeLangPackTemplate(bool japanese, int version, bool separate) {
  // A separate copy is made only from the Japanese template while no pack is loaded; otherwise the
  // request is ignored.
  separate = separate && japanese && !LanguageState::Current()->pack_;
  const Bytes templateFile =
      RequireResource(japanese ? LangPackTemplate::kJapaneseFile : LangPackTemplate::kEnglishFile);
  const String source = StringUtil::GetString(templateFile).Replace(u"\r\n", u"\n");

  TemplateWriter writer(japanese);
  PackTemplate result;
  result.orgData = writer.Write(source, version);
  // Saved before optimizing, so text.txt holds the full texts without references.
  Storage::Write(Storage::MEDIA_DATAFOLDER, true, u"text.txt", StringEx::GetBytes(result.orgData));

  String footer;
  try {
    // orgData is replaced only after this returns. If it throws, the full text and the empty
    // footer stand, and FileName falls back to its default suffix.
    const OptimizedPack optimized = OptimizeLanguagePack(result.orgData, source, separate);
    footer = optimized.fileFooter;
    result.orgData = optimized.originalText;
    if (!optimized.copyText.IsEmpty()) result.copyData = optimized.copyText;
  } catch (const Exception&) {
    // The longer file serves a translator as well.
    if (Config::DEBUG) throw;
  }
  result.file = writer.FileName(footer);
  Log::Info(Concat(u"OUTPUT_NAME    file[", result.file, u']'));
  return result;
}

Language::OptimizedPack Language::OptimizeLanguagePack(const String& data, const String& templateSource,
                                                       bool separate) {
  // Throws when the data holds no record. The pack container is optional; without it only repeated
  // names are folded.
  PackOptimizer optimizer(data, templateSource);
  optimizer.FoldRepeatedNames();
  if (const Ref<JarInflater> container = OpenContainer(kPackContainer)) optimizer.ReuseExistingPacks(*container);
  return optimizer.Write(separate);
}

void Language::StartForceTranslation() {
  const LanguageState::Snapshot before = LanguageState::Current();
  // Works on a copy, because the current table is shared with snapshots that other translations
  // may be reading.
  const auto table = std::make_shared<RowIndex>(before->textTable_ ? *before->textTable_ : RowIndex());
  if (const Ref<JarInflater> jar = Japanese() ? nullptr : OpenContainer(u"xls.bytes")) {
    for (const auto& [japanese, english] : PairDataCells(*jar)) {
      // Existing entries win over pairs from the data files, so a deliberate translation is not
      // replaced by a raw cell.
      if (const String key = language_detail::TextKey(japanese); !table->ContainsKey(key)) {
        table->Add(key, {japanese, english});
      }
    }
  }
  // Rules from an earlier call stay in force when there is no rule file.
  auto rules = before->forceTranslateTable_;
  if (const Bytes data = ReadResource(u"force_translation.txt")) {
    rules = std::make_shared<List<LanguageState::ForcedRule>>(ReadForcedRules(data));
  }
  LanguageState::Change([&](LanguageState& state) {
    state.textTable_ = table;
    state.forceTranslateTable_ = rules;
    state.forceTranslateEnable_ = true;
  });
}

void Language::DrawDisplay_BUILTIN_TRANSLATE_TABLE(Graphics& g, int viewW, int viewH, int frame) {
  constexpr int kLineHeight = 12;
  constexpr int kColumns = 2;
  if (!Japanese()) {
    Log::Info(u"DrawDisplay_BUILTIN_TRANSLATE_TABLE    [not japanese]");
    return;
  }
  g.SetColor(Graphics::WHITE);
  const int cells = viewH / kLineHeight * kColumns;
  for (int i = 0; i < cells; ++i) {
    // Each frame value shows the next page, wrapping at the table's end. With viewH 480 there are
    // 80 cells, so frame 3 starts at entry 240. Cell 5 sits in the second column at y 24.
    const size_t row = static_cast<size_t>(frame * cells + i) % BUILTIN_TRANSLATE_TABLE.size();
    g.DrawString(String(BUILTIN_TRANSLATE_TABLE[row].source), static_cast<float>(i % kColumns * (viewW / kColumns)),
                 static_cast<float>(i / kColumns * kLineHeight));
  }
}

}  // namespace velmo
