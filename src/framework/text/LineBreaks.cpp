#include "framework/text/LineBreaks.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

namespace velmo {

bool MayNotBeginALine(char16_t c) {
  static constexpr std::u16string_view kFollowers =
      u"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿｧｨｩｪｫｬｭｮｯ"
      u"ーｰ々ゝゞヽヾ、。，．・：；？！､｡･"
      u"」』）〕］｝〉》】〙〗〟’”｣";
  return kFollowers.find(c) != std::u16string_view::npos;
}

bool MayNotEndALine(char16_t c) {
  static constexpr std::u16string_view kLeaders = u"「『（〔［｛〈《【〘〖〝‘“｢([{";
  return kLeaders.find(c) != std::u16string_view::npos;
}

bool IsDigit(char16_t c) { return (c >= u'0' && c <= u'9') || (c >= u'０' && c <= u'９'); }

namespace {

constexpr std::u16string_view kSigns = u"+-＋－−±¥￥$＄";

}  // namespace

bool IsSign(char16_t c) { return kSigns.find(c) != std::u16string_view::npos; }

bool OpensNumber(std::u16string_view text) {
  const size_t digit = text.find_first_not_of(kSigns);
  return digit != text.npos && IsDigit(text[digit]);
}

bool ContinuesNumber(char16_t c, char16_t after) {
  static constexpr std::u16string_view kSeparators = u",.:，．：";
  return IsDigit(c) || ((kSeparators.find(c) != std::u16string_view::npos || IsSign(c)) && IsDigit(after));
}

bool IsCounter(char16_t c) {
  constexpr char16_t kFirstIdeograph = 0x4E00, kLastIdeograph = 0x9FFF;
  return (c >= kFirstIdeograph && c <= kLastIdeograph) || c == u'つ' || c == u'%' || c == u'％';
}

bool IsKatakanaLetter(char16_t c) {
  return (c >= u'ァ' && c <= u'ヺ') || (c >= u'ㇰ' && c <= u'ㇿ') || (c >= u'ｦ' && c <= u'ﾝ' && c != u'ｰ');
}

bool ContinuesKatakanaWord(char16_t c) {
  return IsKatakanaLetter(c) || c == u'ー' || c == u'ヽ' || c == u'ヾ' || c == u'ｰ' || c == u'ﾞ' || c == u'ﾟ';
}

bool IsKanji(char16_t c) {
  constexpr char16_t kFirstRareIdeograph = 0x3400, kLastRareIdeograph = 0x4DBF;
  constexpr char16_t kFirstIdeograph = 0x4E00, kLastIdeograph = 0x9FFF;
  constexpr char16_t kFirstCompatibilityIdeograph = 0xF900, kLastCompatibilityIdeograph = 0xFAFF;
  return (c >= kFirstRareIdeograph && c <= kLastRareIdeograph) || (c >= kFirstIdeograph && c <= kLastIdeograph) ||
         (c >= kFirstCompatibilityIdeograph && c <= kLastCompatibilityIdeograph);
}

bool ContinuesKanjiWord(char16_t c) { return IsKanji(c) || c == u'々'; }

bool IsHiragana(char16_t c) { return (c >= u'ぁ' && c <= u'ゖ') || c == u'ゝ' || c == u'ゞ' || c == u'ー'; }

namespace {

bool Among(std::u16string_view set, char16_t c) { return c != 0 && set.find(c) != std::u16string_view::npos; }

bool ContinuesAnyWord(char16_t c) { return ContinuesKanjiWord(c) || ContinuesKatakanaWord(c); }

// Kana that stand between two kanji as a particle, not as the kana of one word (丘で遊園地, 女の子).
constexpr std::u16string_view kJoiningParticles = u"はがをにでともへのやか";

// The one kana that a kanji word carries between its kanji (乗り物), and the counter つ between a number and the
// kanji that it opens (5つ星, 1つ目), which reads as 五つ星 does.
bool IsInnerKana(char16_t before, char16_t c, char16_t after) {
  const bool afterKanji = IsKanji(before) && IsHiragana(c) && c != u'ー' && !Among(kJoiningParticles, c);
  return (afterKanji || (IsDigit(before) && c == u'つ')) && IsKanji(after);
}

}  // namespace

bool OpensWord(char16_t c) { return IsKanji(c) || IsKatakanaLetter(c); }

bool GoesOnWord(char16_t twoBefore, char16_t before, char16_t c, char16_t after) {
  if (ContinuesAnyWord(before) && ContinuesAnyWord(c)) {
    // A long-vowel mark after a kana is no katakana word (うー), and a word does not go on across it.
    return before != u'ー' || IsKatakanaLetter(twoBefore);
  }
  return IsInnerKana(before, c, after) || IsInnerKana(twoBefore, before, c);
}

int ShortEndingLength(std::u16string_view text) {
  constexpr int kLongestEnding = 3;
  int kana = 0;
  while (kana < std::ssize(text) && IsHiragana(text[kana])) {
    if (++kana > kLongestEnding) return 0;
  }
  if (kana == 0 || kana == std::ssize(text)) return 0;
  const char16_t close = text[kana];
  const bool closes = MayNotBeginALine(close) && !ContinuesKatakanaWord(close) && !ContinuesKanjiWord(close);
  return closes ? kana : 0;
}

namespace {

bool IsLatinOrDigit(char16_t c) { return IsDigit(c) || IsLatinLetter(c); }

// Kana after a particle that show it to be the start of a word's ending instead (要望で|す, 確認で|きる).
constexpr std::u16string_view kEndingKana = u"すきしるいまただ";
constexpr std::u16string_view kParticles = u"はがをにでともへ";
// The verbs that help a te-form and read as verbs of their own: もらう, くれる, みる, おく, あげる, ほしい. いる and
// いく, which only tell that the verb goes on (見ている, 歓迎している, 増えていく), are read with it as one word.
constexpr std::u16string_view kHelpingVerbs = u"もくみおあほ";
// Prefixes that belong to the kanji after them (お礼, ご案内).
constexpr std::u16string_view kHonorifics = u"おご";
constexpr std::u16string_view kStopsAndBlanks = u"、。，．！？!?,. 　";

}  // namespace

int PoliteEndingLength(std::u16string_view text) {
  // Longest first, so that ませんでした is not read as ません.
  static constexpr std::u16string_view kPoliteEndings[] = {u"ませんでした", u"ましょう", u"ました", u"ません", u"ます"};
  for (const std::u16string_view ending : kPoliteEndings) {
    if (text.starts_with(ending)) return static_cast<int>(ending.size());
  }
  return 0;
}

int QuotingLength(std::u16string_view text) {
  // Longest first, so that といった is not read as とい.
  static constexpr std::u16string_view kQuotings[] = {u"といった", u"といって", u"という"};
  for (const std::u16string_view quoting : kQuotings) {
    if (text.starts_with(quoting)) return static_cast<int>(quoting.size());
  }
  return 0;
}

int VerbWithEndingLength(char16_t twoBefore, char16_t before, std::u16string_view text) {
  if (text.size() < 2 || !IsHiragana(text[0]) || text[0] == u'ー' || MayNotBeginALine(text[0])) return 0;
  const int ending = PoliteEndingLength(text.substr(1));
  if (ending == 0 || ContinuesKanjiWord(before)) return 0;
  const bool afterParticle = Among(kParticles, before) && twoBefore != 0 && ContinuesAnyWord(twoBefore);
  return !IsHiragana(before) || ContinuesKatakanaWord(before) || afterParticle ? 1 + ending : 0;
}

bool IsLatinLetter(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'ａ' && c <= u'ｚ') ||
         (c >= u'Ａ' && c <= u'Ｚ');
}

int LatinLeadLength(std::u16string_view text) {
  const size_t letters = std::ranges::find_if_not(text, IsLatinLetter) - text.begin();
  return letters > 0 && letters < text.size() && OpensWord(text[letters]) ? static_cast<int>(letters) : 0;
}

int CountLeadLength(std::u16string_view text) {
  static constexpr std::u16string_view kLeads[] = {u"もう"};
  static constexpr std::u16string_view kNumerals = u"一二三四五六七八九十百千何";
  for (const std::u16string_view lead : kLeads) {
    if (text.size() <= lead.size() || !text.starts_with(lead)) continue;
    const char16_t counted = text[lead.size()];
    if (IsDigit(counted) || kNumerals.find(counted) != std::u16string_view::npos) return static_cast<int>(lead.size());
  }
  return 0;
}

int KanaStemWithEndingLength(std::u16string_view text) {
  constexpr int kLongestStem = 2;
  for (int stem = 1; stem <= kLongestStem && stem < std::ssize(text); ++stem) {
    const char16_t kana = text[stem - 1];
    if (!IsHiragana(kana) || kana == u'ー' || MayNotBeginALine(kana)) return 0;
    if (const int polite = PoliteEndingLength(text.substr(stem)); polite > 0) return stem + polite;
  }
  return 0;
}

namespace {

// The helping verbs whose first kana is also that of a copula or of できる, told by the kana after it: しまう (しま,
// not でしょう) after て or で, and くる (きます, きた, きて, not できる) after て only.
bool HelpsTeForm(char16_t before, char16_t c, char16_t after) {
  if (c == u'し') return after == u'ま';
  if (c == u'き') return before == u'て' && (after == u'ま' || after == u'た' || after == u'て');
  return Among(kHelpingVerbs, c);
}

bool KanaBreaksWell(char16_t twoBefore, char16_t before, char16_t c, char16_t after) {
  const bool particleAfterWord = Among(kParticles, before) && twoBefore != 0 && !IsHiragana(twoBefore) &&
                                 !Among(kStopsAndBlanks, twoBefore) && !Among(kEndingKana, c);
  const bool helpedTeForm = (before == u'て' || before == u'で') && HelpsTeForm(before, c, after);
  return particleAfterWord || helpedTeForm;
}

}  // namespace

bool BreaksWell(char16_t twoBefore, char16_t before, char16_t c, char16_t after) {
  if (before == 0 || MayNotBeginALine(c) || MayNotEndALine(before)) return false;
  if (const char16_t lead[] = {twoBefore, before, c}; twoBefore != 0 && CountLeadLength({lead, 3}) == 2) return false;
  if (IsLatinLetter(before) && OpensWord(c)) return false;
  if (Among(kStopsAndBlanks, before) || (MayNotBeginALine(before) && !ContinuesKatakanaWord(before) &&
                                         !IsHiragana(before) && !ContinuesKanjiWord(before))) {
    return true;
  }
  if (GoesOnWord(twoBefore, before, c, 0)) return false;
  if (IsHiragana(c)) return IsHiragana(before) && KanaBreaksWell(twoBefore, before, c, after);
  if (IsKanji(c))
    return IsHiragana(before) ? !Among(kHonorifics, before) : !ContinuesAnyWord(before) && !IsDigit(before);
  if (ContinuesKatakanaWord(c)) return !ContinuesAnyWord(before);
  if (IsLatinOrDigit(c)) return !IsLatinOrDigit(before) && !(IsSign(before) && IsDigit(c));
  return true;
}

namespace {

constexpr size_t kKeptNames = 8;

struct KeptNames {
  std::mutex mutex;
  std::deque<std::u16string> names;  // the most recent last
};

KeptNames& Kept() {
  static KeptNames kept;
  return kept;
}

}  // namespace

void KeepNameWhole(std::u16string_view given) {
  // A name that the player typed carries a mark that keeps it from being translated, which the text loses before it
  // is laid out: the name is kept as it is drawn.
  std::u16string name(given);
  std::erase_if(name, [](char16_t c) { return c < u' '; });
  if (name.size() < 2) return;
  KeptNames& kept = Kept();
  const std::scoped_lock lock(kept.mutex);
  std::erase(kept.names, name);
  kept.names.push_back(std::move(name));
  if (kept.names.size() > kKeptNames) kept.names.pop_front();
}

int KeptNameLength(std::u16string_view text) {
  KeptNames& kept = Kept();
  const std::scoped_lock lock(kept.mutex);
  size_t longest = 0;
  for (const std::u16string& name : kept.names) {
    if (name.size() > longest && text.starts_with(name)) longest = name.size();
  }
  return static_cast<int>(longest);
}

char16_t ClosingOfBracketedFigure(std::u16string_view text) {
  if (text.empty()) return 0;
  const char16_t closing = text[0] == u'(' ? u')' : text[0] == u'（' ? u'）' : 0;
  if (closing == 0) return 0;
  const size_t close = text.find(closing, 1);
  if (close == text.npos) return 0;
  const std::u16string_view inside = text.substr(1, close - 1);
  if (inside.find(u'\n') != inside.npos) return 0;
  return std::ranges::any_of(inside, IsDigit) ? closing : 0;
}

char16_t ClosingBracketOf(char16_t c) {
  switch (c) {
    case u'「':
      return u'」';
    case u'『':
      return u'』';
    case u'｢':
      return u'｣';
    default:
      return 0;
  }
}

}  // namespace velmo
