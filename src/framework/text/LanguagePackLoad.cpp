// Loads a language pack and rewrites data files with it.

#include <algorithm>

#include "framework/base/JString.h"
#include "framework/base/Numeric.h"
#include "framework/base/ScopeGuard.h"
#include "framework/base/StringEx.h"
#include "framework/data/JarInflater.h"
#include "framework/data/StringUtil.h"
#include "framework/text/Font.h"
#include "framework/text/Language.h"
#include "framework/text/LanguageState.h"
#include "framework/text/Markup.h"
#include "framework/text/TextLayout.h"

namespace velmo {
namespace {

using namespace language_detail;
using RecordList = List<Ref<LangPackRecord>>;

// The same value as the state's "unset", so the header's scale can be published before it is
// measured.
constexpr int kAutomaticScale = LanguageState::kUnset;
constexpr int kThaiScalePercent = 85;  // its marks stack above and below the line

// The values here stand when a pack does not name its own.
struct PackHeader {
  String author = LanguageState::kMaker;
  String code = u"en-US";
  String title = u"English";
  int scale = kAutomaticScale;

  void Read(const String& key, const String& value) {
    if (key == u"@author") author = value;
    if (key == u"@language") code = CleanLanguageCode(value);
    if (key == u"@title") title = value;
    if (key == u"@scale") {
      const String amount = value.EndsWith(u"%") ? value.Substring(0, value.Length() - 1) : value;
      // "85%" and "85" both give 85, and an unreadable amount gives 100.
      scale = amount.ToLowerAscii() == u"auto" ? kAutomaticScale : markup::TryParseDecimal(amount).value_or(100);
    }
  }

  // Has to run before Folders, which compares codes in this exact case. "EN-us" becomes "en-US"; a
  // code without exactly two parts stays as it is.
  void Normalize() {
    if (const Array<String> parts = code.Split(u'-'); parts.Length() == 2) {
      code = Concat(parts[0].ToLowerAscii(), u'-', parts[1].ToUpperAscii());
    }
    if (title.IsEmpty()) title = code;
  }

  // Most specific first: "zh-HK" gives "zh-HK", then "zh-TW", then its language part.
  Array<String> Folders() const {
    List<String> folders{code};
    if (code == u"zh-SG") folders.Add(u"zh-CN");
    if (code == u"zh-HK" || code == u"zh-MO") folders.Add(u"zh-TW");
    if (code.Contains(u'-')) folders.Add(LanguagePart(code));
    return folders.ToArray();
  }
};

// A translation keeps the alignment of its base text, whether or not the translator did.
String FitToSource(String value, const String& source) {
  // Copies of the tag are stripped before it is put back once, so a translator who kept it does
  // not get it twice. Formulas are wrapped as well, which is why FormulaOf looks inside the tags.
  if (const String tag = markup::SplitAlignment(source).tag; !tag.IsEmpty()) {
    while (value.StartsWith(tag)) value = value.Substring(tag.Length());
    value = tag + value;
  }
  if (source.EndsWith(u"</po>") && !value.EndsWith(u"</po>")) value += u"</po>";
  // UnquoteField removes only the outer quotes; a quote within the text is still written double
  // here.
  return value.Replace(u"\"\"", u"\"");
}

// May run several times on the same records, and the last file wins. It has to come before
// ResolveFormulas, after which records can share one To list and clearing one would empty the
// others.
void ReadPackFile(const Bytes& data, const LangPackRecords& records, PackHeader& header) {
  Ref<LangPackRecord> current;
  for (const auto& [key, value] : ReadLangPackLines(JString::New(data))) {
    if (key.StartsWith(u"#")) {
      const std::optional<int> id = markup::TryParseDecimal(key.Substring(1));
      if (!id) continue;
      // A pack made for another table of texts names records that this one lacks.
      if (*id < 0 || *id >= records.Count()) {
        throw FormatException(Concat(u"The pack translates text #", *id, u", which this game does not have."));
      }
      current = records[*id];
      // The first line for an id discards what an earlier file or line gave. The table has gaps,
      // and the lines for such an id are dropped.
      if (current) current->To->Clear();
    } else if (!key.IsEmpty()) {
      header.Read(key, value);
      continue;
    }
    // Further fields of a record are fitted to its first base text too.
    if (current) current->To->Add(FitToSource(value, current->From.First()));
  }
}

// Gives the built-in rows the pack's translation as a third column.
class FrameworkTexts {
 public:
  // The ids found by Japanese text are looked up among the records passed in, so both templates
  // must number their texts alike.
  explicit FrameworkTexts(RecordList records) : records_(std::move(records)) {
    const auto japanese = LangPackTemplate::ReadTemplate(RequireResource(LangPackTemplate::kJapaneseFile));
    for (const Ref<LangPackRecord>& record : japanese.byFile.GetOrDefault(LangPackTemplate::kFrameworkTexts)) {
      idsByJapanese_.GetOrAdd(record->From.First()).Add(record->Id);
    }
  }

  // Uses up positions and records as it goes, so the result depends on the order of rows and of
  // calls. The clone keeps the source rows unchanged.
  Language::Rows Translate(const Language::Rows& source) {
    const Language::Rows rows = source.Clone();
    for (Array<String>& row : rows) {
      const Ref<LangPackRecord> record = Choose(row[0], row[1]);
      if (!record) continue;
      // A row whose record has no translation gets an empty third column; one without a record
      // keeps its columns.
      row = {row[0], row[1], record->To->IsEmpty() ? String(u"") : record->To->First()};
      // A record serves as many rows as it has positions.
      if (!record->Positions.IsEmpty()) record->Positions.RemoveAt(0);
      if (record->Positions.IsEmpty()) records_.Remove(record);
    }
    return rows;
  }

 private:
  Ref<LangPackRecord> Choose(const String& japanese, const String& english) const {
    Ref<LangPackRecord> chosen;
    if (const List<int>* ids = idsByJapanese_.Find(japanese)) {
      // The last id still present wins. Of ids 3 and 7, rows take 7 until it is used up, then 3.
      // Once the first id is gone, the row gets no record.
      for (const int id : *ids) {
        if (auto found = records_.Find([id](const Ref<LangPackRecord>& record) { return record->Id == id; }))
          chosen = found;
        if (!chosen) break;
      }
      return chosen;
    }
    // Reached only when the Japanese text is unknown. The last translated record with the same
    // English text is taken.
    for (const Ref<LangPackRecord>& record : records_) {
      if (record->From.First() == english && !record->To->IsEmpty()) chosen = record;
    }
    return chosen;
  }

  RecordList records_;
  Dictionary<String, List<int>> idsByJapanese_;
};

LanguageState::Shared<LanguageState::BuiltIn> TranslateBuiltIn(const LangPackTemplate& pack) {
  const auto present = LanguageState::Current()->builtIn_;
  const RecordList* records = pack.byFile.Find(LangPackTemplate::kFrameworkTexts);
  if (!records) return present;
  // Starts from the rows in use, and from the standard ones only when there are none.
  const auto base = present ? present : LanguageState::BuiltIn::Standard();
  FrameworkTexts texts(*records);
  // A statement of its own, because the general rows must use up their records before the soft
  // labels do, and the order of arguments within one call is not fixed.
  Language::Rows general = texts.Translate(base->generalRows);
  return std::make_shared<LanguageState::BuiltIn>(std::move(general), texts.Translate(base->softLabelRows));
}

// Reads the two tables as the pack rewrites them, and notes which rows it has changed.
void ReloadBaseTables() {
  JarInflater jar(RequireResource(kBaseTables));
  const auto defines = std::make_shared<HashSet<String>>();
  // An absent row or column reads as an empty string, so the two tables may differ in size.
  const auto translation = [](const Language::Rows& rows, int i) {
    return i < rows.Length() && rows[i].Length() > 1 ? rows[i][1] : String();
  };
  for (const String& file : {String(kSoftLabelFile), String(kTextFile)}) {
    // Set anew for each file, since the round before leaves it off.
    jar.SetUseLanguagePack(true);
    const Language::Rows rows = ReadBaseTable(jar, file);
    if (!rows) continue;
    jar.SetUseLanguagePack(false);
    const Language::Rows unconverted = ReadBaseTable(jar, file);
    SetBaseTable(file, rows);
    for (int i = 0; i < rows.Length(); ++i) {
      // The first column is the key, the second the text that is compared.
      if (translation(rows, i) != translation(unconverted, i)) defines->Add(rows[i][0]);
    }
  }
  LanguageState::Change([&](LanguageState& state) { state.langPackDefines_ = defines; });
}

// How much longer than English the pack's sentences run, from about twenty of them.
int MeasureScale(const RecordList& texts) {
  constexpr int kShortestSample = 50;
  constexpr int kLongestSample = 199;
  constexpr int kSampleCount = 20;
  constexpr int kSmallestScale = 75;
  constexpr int kCloseEnoughToFull = 96;

  const RecordList sample = texts.Where([](const Ref<LangPackRecord>& record) {
    const int length = record->From.First().Length();
    return record->From.Count() == 1 && record->To->Count() == 1 && length >= kShortestSample &&
           length <= kLongestSample;
  });
  const Font font;
  const auto width = [&](const String& text) { return font.StringWidth(TextLayout::RemoveTag(text)); };
  int sum = 0;
  int count = 0;
  // 130 texts give a step of 6 and 22 samples. The lower bound matters below twenty, where a step
  // of 0 would never end the loop.
  for (int i = 0; i < sample.Count(); i += std::max(1, sample.Count() / kSampleCount)) {
    try {
      // Base width as a percentage of the translated width: 300 against 400 gives 75, so longer
      // translations give a smaller scale.
      sum += DivideOrZero(width(sample[i]->From.First()) * 100, width(sample[i]->To->First()));
      ++count;
    } catch (const Exception&) {
      // A text with broken markup says nothing about the language.
    }
  }
  const int scale = count == 0 ? 100 : sum / count;
  // An average of 97 becomes 100, 90 stays, and 60 is raised to 75.
  return scale >= kCloseEnoughToFull ? 100 : std::max(scale, kSmallestScale);
}

// Only an automatic scale is measured; a number in the header stands. Thai is reduced after
// either, so 100 becomes 85.
int TextScale(const PackHeader& header, const LangPackTemplate& pack) {
  int scale = header.scale;
  const RecordList* texts = pack.byFile.Find(u"text");
  if (scale == kAutomaticScale && texts) scale = MeasureScale(*texts);
  if (scale < 1) scale = 100;
  return header.code.ToLowerAscii().StartsWith(u"th") ? std::max(1, scale * kThaiScalePercent / 100) : scale;
}

}  // namespace

// Null data means no pack: the built-in rows stay as they are and partialData is ignored.
void Language::LoadLanguagePack(const Bytes& data, const Bytes& partialData) {
  // Reading the base tables goes through the new pack and its folders, so they are published before that can fail.
  const LanguageState::Snapshot before = LanguageState::Current();
  // Runs on every way out before Dismiss, so a throw brings back both the former state and the
  // former font scale, which is captured here before anything changes it.
  ScopeGuard undo([&, fontScale = Font::RequestedScale()] {
    LanguageState::Publish(before);
    Font::SetScale(fontScale);
  });

  PackHeader header;
  if (before->langPackFile_ == VELMO_JAPANESE) {
    header.code = u"ja-JP";
    header.title = u"日本語";
  }
  LangPackTemplate translated;
  std::shared_ptr<const LanguagePack> pack;
  auto builtIn = before->builtIn_;
  if (data) {
    translated = LangPackTemplate::ReadTemplate(RequireResource(LangPackTemplate::kEnglishFile));
    // Read first, so that the main file overrides it text by text and in the header.
    if (partialData) ReadPackFile(partialData, translated.records, header);
    ReadPackFile(data, translated.records, header);
    // Waits for both files, since a formula may refer to a text from either, and comes before
    // TranslateBuiltIn copies translations into rows.
    ResolveFormulas(translated.records);
    header.Normalize();
    // Must come before TranslateBuiltIn, which removes the Positions that this constructor
    // indexes.
    pack = std::make_shared<LanguagePack>(translated);
    builtIn = TranslateBuiltIn(translated);
  }
  LanguageState::Change([&](LanguageState& state) {
    state.pack_ = pack;
    state.builtIn_ = builtIn;
    state.langPackFolders_ = pack ? header.Folders() : nullptr;
    state.langPackAuthor_ = header.author;
    state.langPackCode_ = header.code;
    state.langPackTitle_ = header.title;
    state.langPackScale_ = header.scale;
  });

  ReloadBaseTables();
  // Set before TextScale creates the font it measures with, and final when there is no pack.
  Font::SetScale(100);
  if (pack) {
    const int scale = TextScale(header, translated);
    LanguageState::Change([&](LanguageState& state) { state.langPackScale_ = scale; });
    Font::SetScale(scale);
  }
  Font::SetOffset(0);
  undo.Dismiss();
}

Bytes Language::ConvertLanguagePack(const String& file, const Bytes& data) {
  // One snapshot, so that the pack and the formats belong together even if another state is
  // published meanwhile.
  const LanguageState::Snapshot state = LanguageState::Current();
  if (!state->pack_ || !state->langPackFormats_ || !data) return data;
  const String path = file.Replace(u"\r", u"");
  if (!path.EndsWith(u".txt")) return data;

  // "data/Car.txt" gives "car". Without a slash the search gives -1, and the name starts at 0.
  const String name = path.Slice(path.LastIndexOf(u'/') + 1, path.LastIndexOf(u'.')).ToLowerAscii();
  const LangPackFormat* format = state->langPackFormats_->Find(name);
  // Rewrite needs a file that the pack covers, so the data goes back untouched otherwise.
  if (!format || !state->pack_->Covers(name)) return data;
  const String text = StringUtil::GetString(data);
  return text.IsNull() ? data : StringEx::GetBytes(state->pack_->Rewrite(text, name, *format));
}

}  // namespace velmo
