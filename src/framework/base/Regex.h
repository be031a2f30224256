#pragma once

#include <functional>
#include <memory>

#include "framework/base/Array.h"
#include "framework/base/List.h"
#include "framework/base/String.h"

namespace velmo {

class RegexEngine;

// One match of a Regex, or the lack of one. Group 0 is the whole match.
class RegexMatch {
 public:
  bool Success() const { return !groups_.IsEmpty(); }
  explicit operator bool() const { return Success(); }
  int GroupCount() const { return groups_.Count(); }

  // A group that took no part, or that the pattern lacks, is at -1 and empty.
  int Index(int group = 0) const { return RangeOf(group).begin; }
  int Length(int group = 0) const { return RangeOf(group).end - RangeOf(group).begin; }
  String Group(int group) const { return Index(group) < 0 ? u"" : text_.Substring(Index(group), Length(group)); }
  String Value() const { return Group(0); }

 private:
  friend class Regex;
  struct Range {
    int begin = -1;
    int end = -1;
  };

  Range RangeOf(int group) const { return group >= 0 && group < GroupCount() ? groups_[group] : Range(); }

  String text_;
  List<Range> groups_;
};

// A regular expression. Compiling is slow, so keep it: `static const Regex kTag(u"<co=([0-9,]+)>");`
// One object serves any number of threads. A malformed pattern or a null text is an ArgumentException.
class Regex {
 public:
  explicit Regex(const String& pattern, bool ignoreCase = false);

  // Searches find the pattern anywhere, unless it is anchored.
  bool IsMatch(const String& text) const { return Match(text).Success(); }
  RegexMatch Match(const String& text, int start = 0) const;
  List<RegexMatch> Matches(const String& text) const;

  // Replaces every match. "$1" and "${1}" stand for a group, "$&" for the match and "$$" for a dollar sign.
  String Replace(const String& text, const String& replacement) const;
  // Replaces every match by the function's answer, as it stands.
  String ReplaceWith(const String& text, const std::function<String(const RegexMatch&)>& replacementOf) const;
  // The pieces between the matches, with each match's groups in their place.
  Array<String> Split(const String& text) const;

  // A pattern that matches exactly this text.
  static String Escape(const String& text);

 private:
  List<RegexMatch> Find(const String& text, int start, int limit) const;

  std::shared_ptr<const RegexEngine> engine_;
};

}  // namespace velmo
