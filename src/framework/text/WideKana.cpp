#include "framework/text/WideKana.h"

#include <string>
#include <string_view>

#include "framework/text/Language.h"

namespace velmo {
namespace {

// The full-width forms of U+FF61 to U+FF9F, in order.
constexpr std::u16string_view kWide =
    u"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリ"
    u"ルレロワン"
    u"゛゜";
constexpr char16_t kFirstNarrow = u'｡';
constexpr char16_t kVoicing = u'ﾞ', kHalfVoicing = u'ﾟ';

// A full-width letter with the voicing mark, or 0 when it takes none. In the block each of these letters is followed by
// its voiced form, and each of ハ to ホ then by its half-voiced one.
char16_t Voiced(char16_t letter, char16_t mark) {
  static constexpr std::u16string_view kVoiceable = u"カキクケコサシスセソタチツテトハヒフヘホ";
  static constexpr std::u16string_view kHalfVoiceable = u"ハヒフヘホ";
  if (mark == kVoicing && letter == u'ウ') return u'ヴ';
  if (mark == kVoicing && kVoiceable.find(letter) != kVoiceable.npos) return static_cast<char16_t>(letter + 1);
  if (mark == kHalfVoicing && kHalfVoiceable.find(letter) != kHalfVoiceable.npos) {
    return static_cast<char16_t>(letter + 2);
  }
  return 0;
}

}  // namespace

String WidenKana(const String& text) {
  std::u16string wide;
  for (const char16_t c : text.View()) {
    const bool narrow = c >= kFirstNarrow && c < kFirstNarrow + kWide.size();
    if (!narrow) {
      wide += c;
      continue;
    }
    const char16_t letter = kWide[c - kFirstNarrow];
    if ((c == kVoicing || c == kHalfVoicing) && !wide.empty()) {
      if (const char16_t voiced = Voiced(wide.back(), c)) {
        wide.back() = voiced;
        continue;
      }
    }
    wide += letter;
  }
  return String(wide);
}

String WideKanaWhereItFits(const String& text, float room, const std::function<float(const String&)>& widthOf) {
  if (room <= 0 || !Language::Japanese() || text.Contains(u'<') || text.Contains(u'\n')) return text;
  const String wide = WidenKana(text);
  return wide != text && widthOf(wide) <= room ? wide : text;
}

}  // namespace velmo
