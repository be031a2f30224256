/*
 * Puts the string and exception types of this framework around the platform's regex engine.
 * Searches all pass through Find, which turns the engine's ranges into RegexMatch objects;
 * replacing and splitting then walk those matches from left to right and copy the text between
 * them.
 */
#include "framework/base/Regex.h"

#include "framework/base/Exception.h"
#include "platform/RegexEngine.h"

namespace velmo {
namespace {

constexpr int kEveryMatch = INT32_MAX;

// Appends what the "$" reference at the front of `rest` stands for, and answers its length; 0 when it is none.
size_t AppendReference(StringBuilder& out, std::u16string_view rest, const RegexMatch& match) {
  if (rest.starts_with(u"$$") || rest.starts_with(u"$&")) {
    out.Append(rest[1] == u'$' ? u"$" : match.Value());
    return 2;
  }
  if (!rest.starts_with(u'$')) return 0;

  const bool braced = rest.starts_with(u"${");
  const size_t firstDigit = braced ? 2 : 1;
  size_t end = firstDigit;
  int group = 0;
  for (; end < rest.size() && rest[end] >= u'0' && rest[end] <= u'9'; ++end) {
    group = group * 10 + (rest[end] - u'0');
    // Checked at each digit, which also keeps the number from overflowing. With groups 0 to 2,
    // "$12" is no reference and stays as literal text; it is not read as group 1 followed by a 2.
    if (group >= match.GroupCount()) return 0;
  }
  // A "$" without digits and a "${1" without its closing brace are literal text. For "${1}x", end
  // stops at 3 and the answer is 4, brace included.
  if (end == firstDigit || (braced && !rest.substr(end).starts_with(u'}'))) return 0;
  out.Append(match.Group(group));
  return braced ? end + 1 : end;
}

// Inserted group text goes straight to the output and is not scanned again, so a "$1" inside it
// stays as it is.
String Expand(std::u16string_view replacement, const RegexMatch& match) {
  StringBuilder out;
  while (!replacement.empty()) {
    const size_t taken = AppendReference(out, replacement, match);
    if (taken == 0) out.Append(replacement.front());
    replacement.remove_prefix(taken == 0 ? 1 : taken);
  }
  return out.ToString();
}

}  // namespace

Regex::Regex(const String& pattern, bool ignoreCase) {
  if (pattern.IsNull()) throw ArgumentNullException(u"A pattern cannot be null");
  engine_ = CallPlatform<ArgumentException>([&] { return std::make_shared<RegexEngine>(pattern.View(), ignoreCase); });
}

List<RegexMatch> Regex::Find(const String& text, int start, int limit) const {
  if (text.IsNull()) throw ArgumentNullException(u"A null text cannot be searched");
  CheckRange(start, 0, text.Length());
  List<RegexMatch> matches;
  for (const auto& groups : CallPlatform([&] { return engine_->Find(text.View(), start, limit); })) {
    RegexMatch match;
    match.text_ = text;
    for (const auto [begin, end] : groups) match.groups_.Add({begin, end});
    matches.Add(std::move(match));
  }
  return matches;
}

RegexMatch Regex::Match(const String& text, int start) const {
  List<RegexMatch> matches = Find(text, start, 1);
  // With a limit of 1 the last match is the only one. A RegexMatch without groups is the failed
  // match.
  return matches.IsEmpty() ? RegexMatch() : matches.TakeLast();
}

List<RegexMatch> Regex::Matches(const String& text) const { return Find(text, 0, kEveryMatch); }

String Regex::Replace(const String& text, const String& replacement) const {
  return ReplaceWith(text, [&](const RegexMatch& match) { return Expand(replacement.View(), match); });
}

String Regex::ReplaceWith(const String& text, const std::function<String(const RegexMatch&)>& replacementOf) const {
  const List<RegexMatch> matches = Matches(text);
  if (matches.IsEmpty()) return text;
  StringBuilder result;
  int copied = 0;
  // Replacing digit runs in "a1b22" by "#" appends "a#" and sets copied to 2, then appends "b#"
  // and sets it to 5; the tail is empty and the result is "a#b#".
  for (const RegexMatch& match : matches) {
    result.Append(text.Slice(copied, match.Index())).Append(replacementOf(match));
    copied = match.Index() + match.Length();
  }
  return result.Append(text.Substring(copied)).ToString();
}

Array<String> Regex::Split(const String& text) const {
  List<String> pieces;
  int start = 0;
  for (const RegexMatch& match : Matches(text)) {
    pieces.Add(text.Slice(start, match.Index()));
    for (int group = 1; group < match.GroupCount(); ++group) {
      // Splitting "a,b" by "(,)" gives "a", "," and "b". A group that took no part is left out
      // rather than added as an empty piece.
      if (match.Index(group) >= 0) pieces.Add(match.Group(group));
    }
    start = match.Index() + match.Length();
  }
  // Added even when empty, so "a," split by "," ends in an empty piece, and a text without matches
  // comes back as one piece.
  pieces.Add(text.Substring(start));
  return pieces.ToArray();
}

// "1+1" becomes "1\+1". The backslash is itself in the list, so one in the text is matched
// literally.
String Regex::Escape(const String& text) {
  constexpr std::u16string_view kSpecial = u"\\^$.|?*+()[]{}";
  StringBuilder pattern;
  for (const char16_t unit : text) {
    if (kSpecial.find(unit) != kSpecial.npos) pattern.Append(u'\\');
    pattern.Append(unit);
  }
  return pattern.ToString();
}

}  // namespace velmo
