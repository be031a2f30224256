/*
 * Splits one line of text into keys and values and converts the values when they are asked for.
 * The constructor reads tokens in pairs, each read starting where the last one said to go on.
 * Since numbers are parsed per query, a malformed one shows up only then.
 */
#include "framework/app/Bundle.h"

#include "framework/base/JFloat.h"
#include "framework/base/JInteger.h"
#include "framework/base/JLong.h"

namespace velmo {
namespace {

bool IsSeparator(char16_t c) { return c == u' ' || c == u',' || c == u'=' || c == u'\u3000'; }

// Covers only the parsing. Callers look the key up while passing `text`, outside this `try`, so an
// absent key still throws.
template <class Number, class Parse>
Number ParseOr(const String& text, Number fallback, Parse parse) {
  try {
    return parse(text);
  } catch (const Exception&) {
    return fallback;
  }
}

int ParseInt(const String& text) { return JInteger::ParseInt(text); }

}  // namespace

Bundle::Bundle(const String& data) {
  for (int index = 0; index != kEnd;) {
    const Token key = GetBundleString(data, index);
    if (key.next == kEnd) return;
    const Token value = GetBundleString(data, key.next);
    data_.Set(key.text, value.text);
    index = value.next;
  }
}

// In `b="x y"` the key ends at the `=`. The next read skips the opening quote, which makes the
// token run to the closing one, spaces included.
Bundle::Token Bundle::GetBundleString(const String& source, int index) {
  bool quoted = false;
  for (; index < source.Length() && (IsSeparator(source[index]) || source[index] == u'"'); ++index) {
    quoted |= source[index] == u'"';
  }
  const auto endsToken = [&](int at) {
    // Looking one back stays in range, because a quoted token starts after its quote.
    return quoted ? source[at] == u'"' && source[at - 1] != u'\\' : IsSeparator(source[at]);
  };
  int end = index;
  while (end < source.Length() && !endsToken(end)) ++end;
  return {source.Slice(index, end).Replace(u"\\\"", u"\"").Replace(u"\\\\", u"\\"),
          end + 1 < source.Length() ? end + 1 : kEnd};
}

String Bundle::GetString(const String& key, const String& defaultValue) const {
  return data_.GetOrDefault(key, defaultValue);
}

int Bundle::GetInt(const String& key) const { return ParseInt(data_[key]); }

int Bundle::GetInt(const String& key, int defaultValue) const { return ParseOr(data_[key], defaultValue, ParseInt); }

int64_t Bundle::GetLong(const String& key) const { return JLong::ParseLong(data_[key]); }

int64_t Bundle::GetLong(const String& key, int64_t defaultValue) const {
  return ParseOr(data_[key], defaultValue, JLong::ParseLong);
}

float Bundle::GetFloat(const String& key) const { return JFloat::ParseFloat(data_[key]); }

float Bundle::GetFloat(const String& key, float defaultValue) const {
  return ParseOr(data_[key], defaultValue, JFloat::ParseFloat);
}

}  // namespace velmo
