#pragma once

#include "framework/base/Array.h"
#include "framework/base/Dictionary.h"
#include "framework/base/List.h"
#include "framework/base/Ref.h"
#include "framework/base/String.h"

// The files that language packs are made of. A template ties each text to an id and to its places in the data files;
// a pack gives translations by id.
namespace velmo {

struct LangPackRecord : Object {
  // A line and a field of the data file, from 0.
  struct Position {
    int Line;
    int Segment;
  };

  LangPackRecord(int id, String file, const String& text);
  void AddPosition(int line, int segment) { Positions.Add({line, segment}); }

  int Id;
  String File;  // lower case
  List<Position> Positions;
  List<String> From;           // one base text for each field that it spans
  Ref<SharedList<String>> To;  // records that refer to another share its list
  bool RefOther = false;       // the translation comes from an existing pack
  Ref<LangPackRecord> RefRecord;
};

// By id, with nulls between.
using LangPackRecords = List<Ref<LangPackRecord>>;

// The separators of one data file.
struct LangPackFormat {
  String File;
  char16_t LineCode = u'\n';
  char16_t SegCode = u'\t';
};

// A name split from its grade, as "Coaster" and "Ⅱ+3".
struct NameElement {
  NameElement(String id, const String& source);
  static bool IsLocalize(char16_t c);
  String ToString() const { return Text + Footer; }

  String Id;
  String Text;
  String Footer;
};

struct LangPackTemplate {
  static constexpr char16_t kEnglishFile[] = u"language_pack_template_en.txt";
  static constexpr char16_t kJapaneseFile[] = u"language_pack_template_ja.txt";
  // The "file" of the framework's built-in tables.
  static constexpr char16_t kFrameworkTexts[] = u"lib.language";

  // "id,file,positions,text". A line without an id continues the record above.
  struct Line {
    String id;
    String file;
    String positions;
    String text;
  };

  // All throw for a malformed line.
  static List<Line> ReadLines(const String& templateSource);
  static LangPackTemplate ReadTemplate(const String& templateSource);
  static LangPackTemplate ReadTemplate(const Bytes& bin);

  LangPackRecords records;
  Dictionary<String, List<Ref<LangPackRecord>>> byFile;
};

// "key,value", each without its enclosing quotes.
struct LangPackLine {
  String key;
  String value;
};

// Throws when text is left that holds no comma.
List<LangPackLine> ReadLangPackLines(const String& langSource);
// The translations alone, with no template to check them against.
LangPackRecords ReadLangPackRecords(const String& langSource);
// Null for an id that has no record.
Ref<LangPackRecord> FindRecord(const LangPackRecords& records, int id);
String UnquoteField(const String& field);
// Only ASCII letters and '-'.
String CleanLanguageCode(const String& code);

// Replaces "=#12" by that record's translation and evaluates "=MID(#12,1,-1)&'B'". References that lead nowhere or in
// a circle stay as text; a malformed argument throws.
void ResolveFormulas(const LangPackRecords& records);

// A loaded pack, ready to rewrite data files.
class LanguagePack {
 public:
  explicit LanguagePack(const LangPackTemplate& translated);

  const LangPackRecords& Records() const { return langPackRecords_; }
  bool Covers(const String& file) const { return langPackLines_.ContainsKey(file); }
  // Throws when a record lies beyond its line's fields.
  String Rewrite(const String& text, const String& file, const LangPackFormat& format) const;

 private:
  struct RecordPosition {
    int Segment;
    Ref<LangPackRecord> Record;
  };

  LangPackRecords langPackRecords_;
  // By file and line, in field order.
  Dictionary<String, Dictionary<int, List<RecordPosition>>> langPackLines_;
};

}  // namespace velmo
