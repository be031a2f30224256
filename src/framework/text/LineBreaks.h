#pragma once

#include <string>
#include <string_view>

namespace velmo {

// Where a Japanese line may not break, shared by the text layout and the panels drawn inside the window.

// Small kana, the long-vowel and repetition marks, stops and closing marks: no line begins with one.
bool MayNotBeginALine(char16_t c);

// Opening brackets and quotation marks: no line ends with one, as it belongs to what follows it.
bool MayNotEndALine(char16_t c);

// A number is a run of digits, in either width, with the commas, points and colons between them ("1,200", "12:25"),
// and is read with the counter that follows it ("40年", "3人", "2つ", "50%"). Where lines break between characters,
// the number and its counter start the next line together when they do not fit in what is left of a line, unless
// they are longer than a line.
bool IsDigit(char16_t c);
// A sign goes on the number after it ("+0", "-5", "¥500"), and a line never breaks between them.
bool IsSign(char16_t c);
// Whether a number opens at the head of `text`: a digit, or the signs before one.
bool OpensNumber(std::u16string_view text);
// Whether `c`, between the digits `before` it and the character `after` it, goes on the number.
bool ContinuesNumber(char16_t c, char16_t after);
bool IsCounter(char16_t c);

// A katakana word is a run that begins with a katakana letter, whose letters may carry the long-vowel or repetition
// mark and, in half width, the voicing marks. A middle dot or any other character ends it. A loanword is one, and a
// line breaks inside it only when it is longer than a line.
bool IsKatakanaLetter(char16_t c);
bool ContinuesKatakanaWord(char16_t c);

// A kanji word is a run of ideographs, which may carry the repetition mark (開園, 遊園地, 人々). It is kept whole as a
// katakana word is.
bool IsKanji(char16_t c);
bool ContinuesKanjiWord(char16_t c);

bool IsHiragana(char16_t c);

// A word, as lines keep it, is a run of kanji and katakana together (ゲーム機, 建設リスト) with the single kana that
// a kanji word carries between its kanji (乗り物, 荒れ地, 五つ星): a particle between two kanji parts them instead
// (丘で遊園地). A number's counter opens one (1回クリック). Whether `c`, after `twoBefore` and `before` and followed by
// `after`, goes on the word that `before` is part of.
bool OpensWord(char16_t c);
bool GoesOnWord(char16_t twoBefore, char16_t before, char16_t c, char16_t after);

// A short ending is one to three hiragana closed by a stop or a closing mark, as a particle or the end of a verb is
// (谷まで、 完成です。). After a kanji or katakana word it goes down with the word rather than be cut from it or in
// two. Answers how many kana the ending at the head of `text` has, or 0 when none begins there.
int ShortEndingLength(std::u16string_view text);

// A verb's polite ending (ます, ました, ましょう, ません, ませんでした) is read whole, and no line cuts it (しま|しょう).
// Answers how many kana the ending at the head of `text` has, or 0 when none begins there.
int PoliteEndingLength(std::u16string_view text);

// A verb of one kana before its polite ending goes down with the ending rather than be left at the end of a line
// (パークに|しましょう, ドラッグ|します), where the kana opens the verb: after a particle that ends a kanji or katakana
// word, after a katakana word, or after a stop, a mark or a blank. After a kanji, the kana goes on the kanji instead
// (置きます); inside a run of kana it is the end of a longer stem, and the ending alone goes down (失われ|ます). Answers
// how many kana such a verb and its ending at the head of `text` have, `twoBefore` and `before` being the characters
// before it (0 for none), or 0.
int VerbWithEndingLength(char16_t twoBefore, char16_t before, std::u16string_view text);

// The と that quotes what was said or heard and the verb of saying after it (という, といった, といって) are read as
// one phrase: no line parts them (していると|いう). Answers how many kana such a phrase at the head of `text` has, or 0
// when none begins there.
int QuotingLength(std::u16string_view text);

// An adverb that leads the count after it is read with the count (もう一度, もう1回, もう一つ): no line parts them.
// Answers how many kana such an adverb at the head of `text` has, or 0 when none that leads a count begins there.
int CountLeadLength(std::u16string_view text);

// A word of Latin letters written straight before a katakana or kanji word names one thing with it (Escキー, VIP席):
// no line parts them. Answers how many letters such a word at the head of `text` has, or 0 when none that leads a word
// begins there.
bool IsLatinLetter(char16_t c);
int LatinLeadLength(std::u16string_view text);

// After a kanji, the length of the kana of its verb's stem, one or two (置き, 上がり), with the polite ending after
// them (置きます, 上がります), or 0 when no such ending follows.
int KanaStemWithEndingLength(std::u16string_view text);

// A marked word is one that a text sets apart to be pressed or named: a coloured run in the layout's markup, or a run
// between corner brackets (「ひと」, 『ガイド』), which plain text has too. Like a katakana word, it starts the next
// line whole when it does not fit in what is left of a line, and breaks inside only when it is longer than a line.
// Answers the closing bracket of a run that `c` opens, or 0.
char16_t ClosingBracketOf(char16_t c);

// A bracketed figure is a run between round brackets, in either width, that holds a digit, as a time or a date in
// brackets does ("(Y1 Summer 8:07)", "（1年目 夏 8:07）"). It is read whole as a marked word is, where lines break at
// blanks as well as between characters: one that would not fit in what is left of a line starts the next one.
// Answers the closing bracket of such a run that opens at the head of `text`, or 0.
char16_t ClosingOfBracketedFigure(std::u16string_view text);

// Whether a line of Japanese reads well when it breaks between `before` and `c`, `twoBefore` being the character
// before `before` (0 for none): after a stop, a mark or a blank; between a kana and the kanji or katakana word that
// follows it; after a particle that ends a kanji or katakana word (お礼が|もらえる, ファンに|なって); and between a
// verb's te-form and the verb that helps it (楽しんで|もらう, 言って|しまう, 持って|きました), `after` being the
// character after `c` (0 for none). Inside a run of kana (できま|す, 見て|いる), between a kanji and its kana (当た|り),
// between a word and its particle, and inside a word or a number, a line may break only where no better place lies
// near.
bool BreaksWell(char16_t twoBefore, char16_t before, char16_t c, char16_t after = 0);

// Names that the player gave (the park's), which a line breaks inside only when one is longer than a line, since
// nothing in them tells where their words part. The most recent few are kept.
void KeepNameWhole(std::u16string_view name);
// The length of the kept name that opens at the head of `text`, the longest when several do, or 0.
int KeptNameLength(std::u16string_view text);

}  // namespace velmo
