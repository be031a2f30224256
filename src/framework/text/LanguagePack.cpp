/*
 * Parses the comma-separated templates and packs into records, and puts translations into the
 * fields of data files. ReadTemplate ties each record to its base texts and positions; once the To
 * lists are filled, LanguagePack serves them by file and line. Records are shared by reference, so
 * the template and the pack built from it see the same translations. Positions are indexed once,
 * in the constructor, and later changes to them do not reach Rewrite.
 */
#include "framework/text/LanguagePack.h"

#include "framework/base/Exception.h"
#include "framework/base/JInteger.h"
#include "framework/data/StringUtil.h"
#include "framework/text/Markup.h"

namespace velmo {
namespace {

constexpr int kRecordBlock = 512;
// Bounds the lists that are indexed by id, so that one huge id cannot make them grow without
// limit.
constexpr int kMostRecords = 1 << 20;

void CheckRecordId(int id) {
  if (id < 0 || id >= kMostRecords) throw FormatException(Concat(u"Bad language record id: ", id));
}

// Walks a text by its commas and line feeds. A field may run over a line end.
class FieldReader {
 public:
  explicit FieldReader(const String& text) : text_(text) {}

  // The position may be one past the length: "a,b" is 3 long and ends at 4, as TakeUpTo steps over
  // a separator even where the text simply stops.
  bool AtEnd() const { return position_ >= text_.Length(); }

  String UpToComma() {
    const int comma = text_.IndexOf(u',', position_);
    if (comma < 0) throw FormatException(u"A comma is missing in a language file.");
    return TakeUpTo(comma);
  }

  String RestOfLine() {
    const int end = text_.IndexOf(u'\n', position_);
    return TakeUpTo(end < 0 ? text_.Length() : end);
  }

 private:
  String TakeUpTo(int end) { return text_.Slice(std::exchange(position_, end + 1), end); }

  String text_;
  int position_ = 0;
};

// A separator after a backslash does not split, and the backslash stays.
List<String> SplitFields(const String& line, char16_t separator) {
  List<String> fields;
  int start = 0;
  for (int i = 0; i < line.Length(); ++i) {
    if (line[i] == separator && (i == 0 || line[i - 1] != u'\\'))
      fields.Add(line.Slice(std::exchange(start, i + 1), i));
  }
  fields.Add(line.Substring(start));
  return fields;
}

}  // namespace

LangPackRecord::LangPackRecord(int id, String file, const String& text)
    : Id(id), File(std::move(file)), To(New<SharedList<String>>()) {
  // Null means no base text at all, while an empty text still counts as one field.
  if (!text.IsNull()) From.Add(text);
}

NameElement::NameElement(String id, const String& source) : Id(std::move(id)) {
  // Scans from the end and stops at the first character that belongs to the name, so "F1 Car+2"
  // splits into "F1 Car" and "+2" and keeps its inner digit.
  int end = source.Length();
  while (end > 0 && !IsLocalize(source[end - 1])) --end;
  Text = source.Substring(0, end);
  Footer = source.Substring(end);
}

bool NameElement::IsLocalize(char16_t c) {
  return c != u'+' && c != u'-' && !markup::IsDigit(c) && (c < u'Ⅰ' || c > u'Ⅹ');
}

List<LangPackTemplate::Line> LangPackTemplate::ReadLines(const String& templateSource) {
  List<Line> lines;
  for (FieldReader reader(templateSource); !reader.AtEnd();) {
    // Each call moves the reader on. The braces guarantee evaluation from left to right, which an
    // ordinary argument list would not.
    lines.Add(
        {reader.UpToComma().Trim(), reader.UpToComma().ToLowerAscii(), reader.UpToComma().Trim(), reader.RestOfLine()});
  }
  return lines;
}

LangPackTemplate LangPackTemplate::ReadTemplate(const String& templateSource) {
  LangPackTemplate result;
  Ref<LangPackRecord> record;
  for (const Line& line : ReadLines(templateSource)) {
    if (line.id.IsEmpty()) {
      // The number of base texts is also the number of fields that Rewrite takes out.
      if (record) record->From.Add(line.text);
      continue;
    }
    record = New<LangPackRecord>(JInteger::ParseInt(line.id), line.file, line.text);
    for (const String& position : StringUtil::Split(line.positions, u"&")) {
      const Array<String> numbers = position.Split(u'-');
      record->AddPosition(JInteger::ParseInt(numbers[0]), JInteger::ParseInt(numbers[1]));
    }
    CheckRecordId(record->Id);
    // Grows in whole blocks: id 600 gives (600 / 512 + 1) * 512 = 1024 places, the unused ones
    // null.
    if (record->Id >= result.records.Count()) result.records.Resize((record->Id / kRecordBlock + 1) * kRecordBlock);
    result.records[record->Id] = record;
    result.byFile.GetOrAdd(line.file).Add(record);
  }
  return result;
}

LangPackTemplate LangPackTemplate::ReadTemplate(const Bytes& bin) {
  return ReadTemplate(StringUtil::GetString(bin).Replace(u"\r", u""));
}

String UnquoteField(const String& field) {
  // The length check keeps a lone quote from counting as both ends. Doubled quotes inside the
  // field are left to the caller.
  const bool quoted = field.Length() >= 2 && field.StartsWith(u"\"") && field.EndsWith(u"\"");
  return quoted ? field.Slice(1, field.Length() - 1) : field;
}

String CleanLanguageCode(const String& code) {
  return markup::Keep(code, [](char16_t c) { return markup::IsLetter(c) || c == u'-'; });
}

List<LangPackLine> ReadLangPackLines(const String& langSource) {
  List<LangPackLine> lines;
  for (FieldReader reader(langSource.Replace(u"\r", u"")); !reader.AtEnd();) {
    // Only the first comma splits, so a value may hold more. Quotes do not protect a line feed:
    // the value ends there.
    lines.Add({UnquoteField(reader.UpToComma()), UnquoteField(reader.RestOfLine())});
  }
  return lines;
}

LangPackRecords ReadLangPackRecords(const String& langSource) {
  LangPackRecords records;
  Ref<LangPackRecord> current;
  for (const auto& [key, value] : ReadLangPackLines(langSource)) {
    const std::optional<int> id = key.StartsWith(u"#") ? markup::TryParseDecimal(key.Substring(1)) : std::nullopt;
    if (id) {
      CheckRecordId(*id);
      if (*id >= records.Count()) records.Resize(*id + 1);
      if (!records[*id]) records[*id] = New<LangPackRecord>(*id, nullptr, nullptr);
      current = records[*id];
    }
    // A line with an empty key adds a further field to the current record. Other keys are skipped
    // without ending it, and a repeated id appends to its earlier list.
    if (current && (id || key.IsEmpty())) current->To->Add(value);
  }
  return records;
}

Ref<LangPackRecord> FindRecord(const LangPackRecords& records, int id) {
  return id >= 0 && id < records.Count() ? records[id] : nullptr;
}

LanguagePack::LanguagePack(const LangPackTemplate& translated) : langPackRecords_(translated.records) {
  for (const auto& [file, records] : translated.byFile) {
    auto& lines = langPackLines_.GetOrAdd(file);
    for (const Ref<LangPackRecord>& record : records) {
      for (const auto& [line, segment] : record->Positions) lines.GetOrAdd(line).Add({segment, record});
    }
    // Rewrite relies on this order to work from the last field back.
    for (auto& [line, positions] : lines) positions.SortBy([](const RecordPosition& at) { return at.Segment; });
  }
}

// The file must be one that Covers accepts. Lines that the text does not have are passed over.
String LanguagePack::Rewrite(const String& text, const String& file, const LangPackFormat& format) const {
  const Array<String> lines = text.Split(format.LineCode);
  for (const auto& [line, positions] : langPackLines_[file]) {
    if (line >= lines.Length()) continue;
    List<String> fields = SplitFields(lines[line], format.SegCode);
    // Last first, since a translation may have more or fewer fields than its source.
    for (int i = positions.Count() - 1; i >= 0; --i) {
      const auto& [segment, record] = positions[i];
      if (record->To->IsEmpty()) continue;
      // Two base fields may become three: "a|b|c|d" with a record at field 1 becomes "a|x|y|z|d".
      // Positions further left stay valid, as they are handled later.
      fields.RemoveRange(segment, record->From.Count());
      for (int column = 0; column < record->To->Count(); ++column)
        fields.Insert(segment + column, (*record->To)[column]);
    }
    lines[line] = String::Join(String(format.SegCode, 1), fields);
  }
  return String::Join(String(format.LineCode, 1), lines);
}

}  // namespace velmo
