// Hindi is drawn with a font in the Chanakya encoding, whose codes are glyphs in the order in which they are seen.

#include <algorithm>
#include <mutex>
#include <span>
#include <string>

#include "framework/app/IApplication.h"
#include "framework/text/HindiTables.h"
#include "framework/text/Language.h"
#include "framework/text/Markup.h"

namespace velmo {
namespace {

constexpr char16_t kVirama = 0x094D;  // takes the vowel from the consonant before it
constexpr char16_t kShortI = 0x093F;
constexpr char16_t kShortIGlyph = 0x00E7;
constexpr char16_t kReph[] = u"\x0930\x094D";
constexpr char16_t kRephGlyph = 0x00FC;
constexpr std::u16string_view kVowelSigns =
    u"\x093E\x093F\x0940\x0941\x0942\x0943\x0947\x0948\x094B\x094C\x0902:\x0901\x0945";
constexpr hindi::Rule kRaConjuncts[] = {{u"\x0936\x094D\x0930\x094D", u"\x0178"},
                                        {u"\x0924\x094D\x0930\x094D\x092F", u"\x02DC\x00D8"}};
constexpr int kCacheLifeFrames = 21;

struct ChanakyaCache {
  String Text;
  int Frame;
};

std::mutex cacheMutex;
Dictionary<String, ChanakyaCache> chanakyaCacheTable_;
int chanakyaCacheCheckFrame_ = 0;

bool IsConsonant(char16_t c) { return (c >= 0x0915 && c <= 0x0939) || (c >= 0x0958 && c <= 0x095F); }
bool IsPrintableAscii(char16_t c) { return c >= u'!' && c <= u'~'; }

// The font keeps its glyphs for '@' to '}' higher up, so that Latin letters stay drawable.
String conv(std::u16string_view codes) {
  constexpr char16_t kShift = 192;
  StringBuilder moved;
  for (const char16_t c : codes) moved.Append(static_cast<char16_t>(c >= u'@' && c <= u'}' ? c + kShift : c));
  return moved.ToString();
}

String ReplaceOnce(const String& source, int begin, const String& find, const String& replace) {
  const int at = source.IndexOf(find, begin);
  return at < 0 ? source : source.Remove(at, find.Length()).Insert(at, replace);
}

const List<std::pair<String, String>>& DrawableLetters() {
  static const auto letters = [] {
    List<std::pair<String, String>> kept;
    const std::u16string_view missing(hindi::hindi_empty, std::size(hindi::hindi_empty));
    for (const auto& [from, to] : hindi::kLetters) {
      if (to.find_first_of(missing) == to.npos) kept.Add({String(from), conv(to)});
    }
    return kept;
  }();
  return letters;
}

void ApplyRules(String& text, std::span<const hindi::Rule> rules) {
  for (const auto& [from, to] : rules) text = text.Replace(String(from), String(to));
}

// The sign is drawn in front of its whole cluster. One with nothing before it stays.
void MoveShortI(String& text) {
  for (int at = text.IndexOf(kShortI, 1); at > 0; at = text.IndexOf(kShortI, at)) {
    const char16_t consonant = text[at - 1];
    text = ReplaceOnce(text, at - 1, Concat(consonant, kShortI), Concat(kShortIGlyph, consonant));
    for (; at >= 3 && text[at - 2] == kVirama; at -= 2) {
      const String half = Concat(text[at - 3], kVirama);
      text = ReplaceOnce(text, at - 3, Concat(half, kShortIGlyph), Concat(kShortIGlyph, half));
    }
  }
}

void UseHalfForms(String& text) {
  constexpr char16_t kKa = 0x0915;
  constexpr std::u16string_view kJoinedToKa = u"\x0930\x0935\x0937";  // these conjuncts have their own glyphs
  for (const auto& [from, to] : hindi::kHalfForms) {
    const String half(from);
    for (int at = text.IndexOf(half); at >= 0 && at + 2 < text.Length(); at = text.IndexOf(half, at + 1)) {
      const char16_t next = text[at + 2];
      if (!IsConsonant(next) || (half[0] == kKa && kJoinedToKa.find(next) != kJoinedToKa.npos)) continue;
      text = ReplaceOnce(text, at, half, String(to));
    }
  }
}

// An "r" without a vowel is drawn as a hook after the cluster that follows it.
void MoveReph(String& text) {
  for (int at = text.IndexOf(kReph); at > 0; at = text.IndexOf(kReph)) {
    int last = at + 2;
    while (kVowelSigns.find(text[last]) != kVowelSigns.npos) ++last;
    while (text[last + 1] == kVirama) last += 2;
    const String cluster = text.Slice(at + 2, last + 1);
    text = text.Replace(Concat(kReph, cluster), Concat(cluster, kRephGlyph));
  }
}

// In place, so that a failure leaves what has been done.
void Convert(String& text) {
  ApplyRules(text, hindi::kNuktaLetters);
  ApplyRules(text, hindi::kShortIConjuncts);
  MoveShortI(text);
  ApplyRules(text, hindi::kConjuncts);
  UseHalfForms(text);

  const String lookAheadRoom = u"  ";
  text += lookAheadRoom;
  ApplyRules(text, kRaConjuncts);
  MoveReph(text);
  // A reph at the very end has moved into that room, so the blanks are looked for.
  for (int i = 0; i < lookAheadRoom.Length(); ++i) text = text.Remove(text.LastIndexOf(u' '), 1);

  for (const auto& [from, to] : DrawableLetters()) {
    while (text.Contains(from)) text = text.Replace(from, to);
  }
  ApplyRules(text, hindi::kGlyphOrder);
}

}  // namespace

bool Language::CheckHindi() { return UnicodeToChanakyaEnable() && GetLanguageCode() == u"hi"; }

String Language::UnicodeToChanakya(const String& str) {
  if (str.IsNullOrEmpty() || !CheckHindi()) return str;

  const std::lock_guard lock(cacheMutex);
  const int frame = IApplication::TotalFrames();
  if (ChanakyaCache* known = chanakyaCacheTable_.Find(str)) {
    known->Frame = frame;
    return known->Text;
  }
  if (std::exchange(chanakyaCacheCheckFrame_, frame) != frame) {
    for (const auto& [source, entry] : chanakyaCacheTable_) {
      if (frame - entry.Frame >= kCacheLifeFrames) chanakyaCacheTable_.Remove(source);
    }
  }

  String text = str;
  try {
    Convert(text);
  } catch (const Exception&) {
    return text;
  }
  chanakyaCacheTable_.Add(str, {text, frame});
  return text;
}

bool Language::IsAlphabetOnly(const String& text) {
  return std::ranges::all_of(text, [](char16_t c) { return c == u' ' || IsPrintableAscii(c); });
}

String Language::ExtractAlphabet(const String& text) {
  if (text.IsNull()) return nullptr;
  const String ascii = markup::Keep(text, IsPrintableAscii);
  return ascii.IsEmpty() ? nullptr : ascii;
}

bool Language::IsAlphabetInHindi(const String& text) { return CheckHindi() && !ExtractAlphabet(text).IsNull(); }

}  // namespace velmo
