/*
 * Joins texts with commas and takes them apart again, with a backslash before each special
 * character. Reading splits first and unescapes each item afterwards, because Split needs the
 * backslashes to tell a separator from a character of the text.
 */
#include "framework/services/ListText.h"

#include "framework/base/List.h"

namespace velmo {
namespace {

bool IsSpecial(char16_t c) { return c == u',' || c == u'&' || c == u'@' || c == u'\\'; }

}  // namespace

String ListText::GetString(const Array<String>& texts) {
  if (!texts) return nullptr;
  List<String> items;
  for (const String& text : texts) items.Add(Escape(text));
  return String::Join(u",", items);
}

Array<String> ListText::GetStrArray(const String& text) {
  if (text.IsNull()) return nullptr;
  const Array<String> items = Split(text, u',');
  for (String& item : items) item = Unescape(item);
  return items;
}

String ListText::Escape(const String& text) {
  if (text.IsNull()) return u"";
  StringBuilder item;
  item.Append(u'"');
  for (const char16_t c : text) {
    if (IsSpecial(c)) item.Append(u'\\');
    item.Append(c);
  }
  return item.Append(u'"').ToString();
}

String ListText::Unescape(const String& item) {
  if (item.IsEmpty()) return nullptr;
  StringBuilder text;
  // Leaves out the quotes at both ends. In "b\,c" the backslash moves i on to the comma, which is
  // taken as it is.
  for (int i = 1; i < item.Length() - 1; ++i) {
    if (IsSpecial(item[i])) ++i;
    text.Append(item[i]);
  }
  return text.ToString();
}

Array<String> ListText::Split(const String& text, char16_t separator) {
  List<String> items;
  int begin = 0;
  for (int i = 0; i < text.Length(); ++i) {
    if (text[i] == u'\\') {
      ++i;
    } else if (text[i] == separator) {
      items.Add(text.Slice(std::exchange(begin, i + 1), i));
    }
  }
  // What follows the last separator is an item too, so an empty text gives one empty item.
  items.Add(text.Substring(begin));
  return items.ToArray();
}

}  // namespace velmo
