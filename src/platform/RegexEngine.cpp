/*
 * Wraps ICU's regular expressions so that its types stay out of the header. The constructor
 * compiles the pattern once, and each Find makes its own matcher from it, so searches share no
 * changing state. ICU's status codes become exceptions in both.
 */
#include "platform/RegexEngine.h"

#include <unicode/regex.h>

#include <stdexcept>
#include <string>

namespace velmo {

struct RegexEngine::Compiled {
  std::unique_ptr<icu::RegexPattern> pattern;
};

RegexEngine::RegexEngine(std::u16string_view pattern, bool ignoreCase) : compiled_(std::make_unique<Compiled>()) {
  // ICU refuses an empty pattern, so it is spelt as an empty group.
  if (pattern.empty()) pattern = u"(?:)";
  const uint32_t flags = UREGEX_UNIX_LINES | (ignoreCase ? UREGEX_CASE_INSENSITIVE : 0);
  UErrorCode status = U_ZERO_ERROR;
  compiled_->pattern.reset(icu::RegexPattern::compile(
      icu::UnicodeString(pattern.data(), static_cast<int32_t>(pattern.size())), flags, status));
  if (U_FAILURE(status)) throw std::invalid_argument(u_errorName(status));
}

RegexEngine::~RegexEngine() = default;

std::vector<RegexEngine::Groups> RegexEngine::Find(std::u16string_view text, int start, int limit) const {
  // The false says the text may lack a closing zero. This constructor borrows the caller's buffer
  // instead of copying it, so the text must outlive the search.
  const icu::UnicodeString borrowed(false, text.empty() ? u"" : text.data(), static_cast<int32_t>(text.size()));
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::RegexMatcher> matcher(compiled_->pattern->matcher(borrowed, status));

  std::vector<Groups> matches;
  // The first call starts at the given index; the later ones go on from the previous match.
  for (bool found = U_SUCCESS(status) && matcher->find(start, status); found; found = matcher->find(status)) {
    Groups& groups = matches.emplace_back();
    for (int group = 0; group <= matcher->groupCount(); group++) {
      groups.push_back({matcher->start(group, status), matcher->end(group, status)});
    }
    if (std::ssize(matches) == limit) break;
  }
  if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
  return matches;
}

}  // namespace velmo
