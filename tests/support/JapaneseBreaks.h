#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/text/LineBreaks.h"

namespace velmo {

// Whether a line break between `before` and `after` cuts a katakana or kanji word, or parts the short ending after
// such a word from it or cuts the ending itself.
inline bool CutsAWord(std::u16string_view before, std::u16string_view after) {
  const char16_t last = before.back(), first = after.front();
  const char16_t twoBefore = before.size() > 1 ? before[before.size() - 2] : 0;
  if (GoesOnWord(twoBefore, last, first, after.size() > 1 ? after[1] : 0)) return true;
  const auto isHiragana = [](char16_t c) { return c >= u'ぁ' && c <= u'ゖ'; };
  const std::u16string joined = std::u16string(before) + std::u16string(after);
  size_t kana = before.size();
  while (kana > 0 && isHiragana(joined[kana - 1])) --kana;
  if (kana == 0 || !(ContinuesKanjiWord(joined[kana - 1]) || ContinuesKatakanaWord(joined[kana - 1]))) return false;
  const size_t ending = ShortEndingLength(std::u16string_view(joined).substr(kana));
  return ending > 0 && before.size() < kana + ending;
}

// Whether a line break between `before` and `after` cuts a verb's polite ending (しま|しょう), parts a verb of one
// kana from it (に|しましょう), or parts a kanji from the kana of its verb (置|きます, 上が|ります).
inline bool PartsAVerbFromItsEnding(std::u16string_view before, std::u16string_view after) {
  const std::u16string joined = std::u16string(before) + std::u16string(after);
  const std::u16string_view text = joined;
  const size_t cut = before.size();
  constexpr size_t kLongestEnding = 6;  // ませんでした
  for (size_t at = cut > kLongestEnding ? cut - kLongestEnding : 0; at < cut; ++at) {
    if (const size_t ending = PoliteEndingLength(text.substr(at)); ending > 0 && at + ending > cut) return true;
  }
  const char16_t twoBefore = cut > 1 ? text[cut - 2] : 0, last = text[cut - 1];
  if (VerbWithEndingLength(twoBefore, last, text.substr(cut)) > 0) return false;
  const char16_t threeBefore = cut > 2 ? text[cut - 3] : 0;
  if (PoliteEndingLength(text.substr(cut)) > 0 && VerbWithEndingLength(threeBefore, twoBefore, text.substr(cut - 1)) > 0)
    return true;
  constexpr size_t kLongestStem = 2;
  for (size_t kanji = cut > kLongestStem + 1 ? cut - kLongestStem - 1 : 0; kanji < cut; ++kanji) {
    if (!ContinuesKanjiWord(text[kanji])) continue;
    const size_t verb = KanaStemWithEndingLength(text.substr(kanji + 1));
    if (verb > 0 && kanji + 1 + verb > cut) return true;
  }
  return false;
}

// An inline picture or button, where the lines of a laid-out text are read as text.
inline constexpr char16_t kItem = u'\uFFFC';

// What reads badly where a line ends with `before` and the next begins with `after`, or nothing: a word or the ending
// after it cut, a verb parted from the いる after its te-form, an adverb parted from the count it leads (もう|一度),
// a Latin word parted from the word it leads (Esc|キー), a number parted from its sign, a picture left at the
// end of a line away from its word, a letter of a run of kana or of a word left alone at either side, or a name that
// the player gave cut, where it would have fit on the line after.
inline std::string BadBreak(std::u16string_view before, std::u16string_view after, float lineWidth,
                            const std::function<float(std::u16string_view)>& width) {
  if (before.empty() || after.empty()) return {};
  const char16_t last = before.back(), first = after.front();
  const auto isLetter = [](char16_t c) { return IsHiragana(c) || ContinuesKatakanaWord(c) || ContinuesKanjiWord(c); };
  const auto isMark = [&](char16_t c) { return c == kItem || c == u' ' || (MayNotBeginALine(c) && !isLetter(c)); };
  const auto sameRun = [](char16_t a, char16_t b) {
    return (IsHiragana(a) && IsHiragana(b)) || GoesOnWord(0, a, b, 0) || (MayNotBeginALine(b) && IsHiragana(b));
  };
  if (CutsAWord(before, after)) return "cuts a word";
  if ((last == u'て' || last == u'で') && first == u'い') return "parts a verb from the いる of its te-form";
  for (size_t lead = before.size() > 2 ? before.size() - 2 : 0; lead < before.size(); ++lead) {
    const std::u16string joined = std::u16string(before.substr(lead)) + after.front();
    if (CountLeadLength(joined) == static_cast<int>(before.size() - lead)) return "parts an adverb from its count";
  }
  if (IsLatinLetter(last) && OpensWord(first)) return "parts a Latin word from the word it leads";
  for (size_t quote = before.size() > 3 ? before.size() - 3 : 0; quote < before.size(); ++quote) {
    const std::u16string joined = std::u16string(before.substr(quote)) + std::u16string(after.substr(0, 3));
    if (QuotingLength(joined) > static_cast<int>(before.size() - quote)) return "parts a quoting と from its verb";
  }
  if (PartsAVerbFromItsEnding(before, after)) return "parts a verb from its ending";
  if (IsSign(last) && IsDigit(first)) return "parts a number from its sign";
  if (last == kItem) return "leaves a picture at the end of a line";
  size_t head = 1;
  while (head < after.size() && MayNotBeginALine(after[head]) && isLetter(after[head])) ++head;
  if (isLetter(first) && sameRun(last, first) && (head == after.size() || isMark(after[head]))) {
    return "leaves the last letter of a word alone";
  }
  size_t tail = before.size() - 1;
  while (tail > 0 && MayNotBeginALine(before[tail]) && isLetter(before[tail])) --tail;
  if (tail > 0 && isLetter(before[tail]) && sameRun(last, first) && isMark(before[tail - 1])) {
    return "leaves the first letter of a word alone";
  }
  const std::u16string joined = std::u16string(before) + std::u16string(after);
  for (size_t at = 0; at < before.size(); ++at) {
    const int name = KeptNameLength(std::u16string_view(joined).substr(at));
    if (name > 0 && at + name > before.size() && width(joined.substr(at, name)) <= lineWidth) return "cuts the name";
  }
  return {};
}

// Texts that a player read broken badly, each in the box where the game shows it: a guide's talk (12 at 204) and a
// news page (10 at 179). A button stands in for each inline picture of points, taking about as much room.
struct ShownText {
  std::u16string text;
  int font;
  float width;
};
inline const std::vector<ShownText> kTextsReadBadly = {
    {u"昔、祖母がこの丘で遊園地を開いていたんです。村が12年間貸してくれるので、五つ星パークにしましょう！", 12, 204},
    {u"あの4つの数字はポイントです。<btn=1>楽しさ、<btn=2>スリル、<btn=3>感動、<btn=4>いやし。", 12, 204},
    {u"乗り物を押すと、つかんで運べます。マップを動かすときは、乗り物のそばをドラッグしてください。", 12, 204},
    {u"置く場所を選ぶ間の「人気 +」は、まわりの建物が足してくれる人気です。まだ何もないので+0です。", 12, 204},
    {u"一覧では下の段の左から2つ目、カップのある緑の屋台です。1回クリックで名前が出て、もう1回で選べます。", 12, 204},
    {u"見つけたら、四角をピンのそばの荒れ地に合わせな。", 12, 204},
    {u"<btn=1>楽しさ、<btn=2>スリル、<btn=3>感動、<btn=4>いやしの4種類。建設リストで施設の解放に使えます。", 12, 204},
    {u"メロウヒルの遊園地跡にわくわくランドが開園。羊たちもおおむね歓迎しているという。", 10, 179},
    {u"通路なら決定は2回です。始点で決定し、終点までドラッグしたらもう一度決定。", 12, 204},
    {u"置く場所を選ぶ間や画面を開いている間は時間が止まり、マップを見ているだけなら進みます。Escキーで戻れます。", 12,
     204},
};

}  // namespace velmo
