#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace velmo {

// A compiled regular expression over UTF-16. One object may be searched from several threads at once.
class RegexEngine {
 public:
  // A range of code units. Both ends are -1 for a group that took no part in the match.
  struct Span {
    int begin;
    int end;
  };
  // The whole match, then each group.
  using Groups = std::vector<Span>;

  // Throws std::invalid_argument for a malformed pattern.
  RegexEngine(std::u16string_view pattern, bool ignoreCase);
  ~RegexEngine();

  // The first `limit` matches at or after `start`, left to right and not overlapping.
  std::vector<Groups> Find(std::u16string_view text, int start, int limit) const;

 private:
  struct Compiled;
  std::unique_ptr<Compiled> compiled_;
};

}  // namespace velmo
