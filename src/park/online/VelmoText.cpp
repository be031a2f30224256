/*
 * Translates a text through the language tables first, then through a small table whose line
 * breaks are converted once and kept.
 */
#include "park/online/VelmoText.h"

#include <mutex>

#include "framework/data/StringUtil.h"
#include "framework/text/Language.h"

namespace merrow {
namespace {

constexpr char16_t kLineBreak[] = u"\n";
constexpr char16_t kMarkupBreak[] = u"<br>";

// The table with its line breaks written as markup, made on first use.
const Array<Array<String>>& ConvertedTable() {
  static const Array<Array<String>> converted = [] {
    List<Array<String>> rows;
    for (const Array<String>& row : VelmoText::TRANSLATE_TABLE) {
      List<String> texts;
      for (const String& text : row) texts.Add(text.Replace(kLineBreak, kMarkupBreak));
      rows.Add(texts.ToArray());
    }
    return rows.ToArray();
  }();
  return converted;
}

}  // namespace

const Array<Array<String>> VelmoText::TRANSLATE_TABLE = Array<Array<String>>::Empty();

String VelmoText::LT(const String& text) {
  // A result equal to the input counts as untranslated and falls through to the table.
  if (const String translated = Language::TranslateText(text, true); translated != text) return translated;
  if (Language::Japanese()) return text;
  const String key = text.Replace(kLineBreak, kMarkupBreak);
  for (const Array<String>& row : ConvertedTable()) {
    // A row shorter than two texts is skipped, so row[1] is always in range.
    if (row.Length() >= 2 && row[0] == key) return row[1];
  }
  return text;
}

String VelmoText::LT(const String& text, const String& arg) {
  List<String> pieces;
  // With the argument "a\tb", a and b are translated apart and joined again by a tab, so their
  // positions hold.
  for (const String& piece : arg.Split(u'\t')) pieces.Add(LT(piece));
  return StringUtil::Replace(LT(text), String::Join(u"\t", pieces));
}

}  // namespace merrow
