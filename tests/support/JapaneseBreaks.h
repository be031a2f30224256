#pragma once

#include <string>
#include <string_view>

#include "framework/text/LineBreaks.h"

namespace velmo {

// Whether a line break between `before` and `after` cuts a katakana or kanji word, or parts the short ending after
// such a word from it or cuts the ending itself.
inline bool CutsAWord(std::u16string_view before, std::u16string_view after) {
  const char16_t last = before.back(), first = after.front();
  if ((ContinuesKatakanaWord(last) && ContinuesKatakanaWord(first)) ||
      (ContinuesKanjiWord(last) && ContinuesKanjiWord(first))) {
    return true;
  }
  const auto isHiragana = [](char16_t c) { return c >= u'ぁ' && c <= u'ゖ'; };
  const std::u16string joined = std::u16string(before) + std::u16string(after);
  size_t kana = before.size();
  while (kana > 0 && isHiragana(joined[kana - 1])) --kana;
  if (kana == 0 || !(ContinuesKanjiWord(joined[kana - 1]) || ContinuesKatakanaWord(joined[kana - 1]))) return false;
  const size_t ending = ShortEndingLength(std::u16string_view(joined).substr(kana));
  return ending > 0 && before.size() < kana + ending;
}

}  // namespace velmo
