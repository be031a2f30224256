#pragma once

namespace velmo {

// Where a Japanese line may not break, shared by the text layout and the panels drawn inside the window.

// Small kana, the long-vowel and repetition marks, stops and closing marks: no line begins with one.
bool MayNotBeginALine(char16_t c);

// A katakana word is a run that begins with a katakana letter, whose letters may carry the long-vowel or repetition
// mark and, in half width, the voicing marks. A middle dot or any other character ends it. A loanword is one, and a
// line breaks inside it only when it is longer than a line.
bool IsKatakanaLetter(char16_t c);
bool ContinuesKatakanaWord(char16_t c);

}  // namespace velmo
