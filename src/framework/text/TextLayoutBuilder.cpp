// Turns a layout's text into blocks: reads the tags, breaks the lines and aligns them.

#include <algorithm>
#include <array>
#include <string>

#include "framework/graphics/Graphics.h"
#include "framework/text/InlinePicture.h"
#include "framework/text/Language.h"
#include "framework/text/LineBreaks.h"
#include "framework/text/Markup.h"
#include "framework/text/TextLayout.h"
#include "framework/text/TextMetrics.h"

namespace velmo {
namespace {

enum class Tag {
  Color,
  EndColor,
  Size,
  EndSize,
  Style,
  EndStyle,
  Blink,
  EndBlink,
  Position,
  Picture,
  Border,
  EndBorder,
  Button,
  FormFeed,
  Particle,
  Emphasis,
  EndEmphasis,
  Ruby,
  EndRuby,
};

constexpr std::array<std::u16string_view, 19> TAG = {
    u"<co=>", u"</co>", u"<si=>",  u"</si>", u"<st=>", u"</st>", u"<bl=>", u"</bl>",   u"<po=>",   u"<pic=>",
    u"<bo=>", u"</bo>", u"<btn=>", u"<ff>",  u"<kr=>", u"<em>",  u"</em>", u"<ruby=>", u"</ruby>",
};

constexpr size_t kLongestTag = 33;
constexpr int kButtonMargin = 2;

struct FoundTag {
  Tag tag;
  String parameter;
  int end;  // of the closing bracket
};

std::optional<FoundTag> FindTag(const String& text, int at) {
  if (text[at] != u'<') return std::nullopt;
  const std::u16string_view window = text.View().substr(at, kLongestTag);
  const size_t close = window.find(u'>');
  if (close == window.npos) return std::nullopt;

  const std::u16string_view candidate = window.substr(0, close + 1);
  for (size_t i = 0; i < TAG.size(); ++i) {
    const std::u16string_view head = TAG[i].substr(0, TAG[i].size() - 1);
    if (head.ends_with(u'=') ? candidate.starts_with(head) : candidate == TAG[i]) {
      const String parameter(candidate.substr(head.size(), close - head.size()));
      return FoundTag{static_cast<Tag>(i), parameter, at + static_cast<int>(close)};
    }
  }
  return std::nullopt;
}

int DecimalOrZero(const String& text) { return markup::TryParseDecimal(text).value_or(0); }

int ParseColor(const String& parameter) {
  int rgb = markup::TryParseHex(parameter).value_or(0);
  if (rgb == 0 && parameter.Contains(u',')) {
    const Array<String> parts = parameter.Split(u',');
    for (int i = 0; i < std::min(parts.Length(), 3); ++i) rgb |= DecimalOrZero(parts[i]) << (16 - 8 * i);
  }
  return rgb | Graphics::BLACK;
}

Array<String> SplitParameters(const String& parameter) {
  const Array<String> parts = parameter.Split(u',');
  for (String& part : parts) part = part.Trim();
  return parts;
}

bool EndsInConsonant(char16_t c) {
  constexpr char16_t kFirstSyllable = 0xAC00;
  constexpr char16_t kLastSyllable = 0xD7A3;
  constexpr int kFinals = 28;  // syllables come in runs of this many, the first with no final consonant
  if (c >= kFirstSyllable && c <= kLastSyllable) return (c - kFirstSyllable) % kFinals != 0;
  return !String(u"2459").Contains(c);
}

String KoreanParticle(int kind, bool afterConsonant) {
  static const String kParticles[][2] = {
      {u"는", u"은"}, {u"가", u"이"}, {u"를", u"을"}, {u"로", u"으로"}, {u"와", u"과"}};
  return kind >= 0 && kind < std::ssize(kParticles) ? kParticles[kind][afterConsonant] : u"";
}

bool StartsWithAny(std::u16string_view text, std::initializer_list<std::u16string_view> heads) {
  return std::ranges::any_of(heads, [&](std::u16string_view head) { return text.starts_with(head); });
}

}  // namespace

class TextLayout::Builder {
 public:
  Builder(TextLayout& layout, const Font& font)
      : layout_(layout),
        baseFont_(font),
        font_(font),
        color_(layout.color_),
        horizontal_(layout.anchor_ & kHorizontalAnchors),
        vertical_(layout.anchor_ & kVerticalAnchors),
        lineSize_(font.usedSize_) {
    font_.AdjustFontSize(layout.scaleRatio_);
    text_ = Language::UnicodeToChanakya(Language::TranslateText(layout.text_)).Replace(u"<br>", u"\n");
    // The translation decides, since a Japanese source has no spaces to go by.
    wordWrap_ = !japaneseStyle_ && layout.multiLine_ && text_.Contains(u' ');
  }

  List<TextBlock> Build() {
    for (int i = 0; i < text_.Length();) {
      const std::optional<FoundTag> found = FindTag(text_, i);
      if (!found) {
        i = PlaceCharacter(i);
        continue;
      }
      needsBlock_ = true;
      Apply(*found);
      i = found->end + 1;
    }
    if (lineStart_ < blocks_.Count()) {
      AlignLine();
      penY_ += static_cast<float>(lineSize_);
    }

    const float offset = VerticalOffset();
    for (TextBlock& block : blocks_) {
      block.y_ += offset;
      if (block.start_ != -1) block.text_ = text_.Substring(block.start_, block.length_);
    }
    return std::move(blocks_);
  }

 private:
  // Tags

  void Apply(const FoundTag& found) {
    const String& parameter = found.parameter;
    switch (found.tag) {
      case Tag::Color:
        if (ColouredWordGoesDown(found.end + 1)) EndLine();
        color_ = ParseColor(parameter);
        break;
      case Tag::EndColor:
        color_ = layout_.color_;
        break;
      case Tag::Size:
        SetFontSize(DecimalOrZero(parameter));
        break;
      case Tag::EndSize:
        SetFontSize(baseFont_.size_);
        break;
      case Tag::Style:
        font_.SetStyle(DecimalOrZero(parameter));
        break;
      case Tag::EndStyle:
        font_.SetStyle(baseFont_.GetStyle());
        break;
      case Tag::Blink:
        blink_ = DecimalOrZero(parameter);
        break;
      case Tag::EndBlink:
        blink_ = 0;
        break;
      case Tag::Position:
        SetAlignment(parameter);
        break;
      case Tag::Picture:
      case Tag::Button:
        PlaceItem(found);
        break;
      case Tag::Border:
        borderColor_ = ParseColor(parameter);
        bold_ = true;
        break;
      case Tag::EndBorder:
        bold_ = false;
        break;
      case Tag::FormFeed:
        formFeed_ = true;
        break;
      case Tag::Particle:
        InsertParticle(found);
        break;
      case Tag::Emphasis:
        emphasis_ = true;
        break;
      case Tag::EndEmphasis:
        emphasis_ = false;
        break;
      case Tag::Ruby:
        layout_.macroRubiesTemp_.Add({.rubyAry_ = parameter.Split(u'/')});
        rubyOpen_ = true;
        break;
      case Tag::EndRuby:
        rubyOpen_ = false;
        break;
    }
  }

  void SetFontSize(int size) {
    font_.SetSize(size);
    lineSize_ = std::max(lineSize_, font_.usedSize_);
  }

  void SetAlignment(const String& letters) {
    // Weakest first.
    constexpr std::pair<char16_t, int> kAnchors[] = {{u'l', Graphics::ANCHOR_LEFT},   {u'c', Graphics::ANCHOR_CENTER},
                                                     {u'r', Graphics::ANCHOR_RIGHT},  {u't', Graphics::ANCHOR_TOP},
                                                     {u'm', Graphics::ANCHOR_MIDDLE}, {u'b', Graphics::ANCHOR_BOTTOM}};
    for (const auto& [letter, anchor] : kAnchors) {
      if (letters.Contains(letter)) ((anchor & kHorizontalAnchors) != 0 ? horizontal_ : vertical_) = anchor;
    }
    penY_ = 0;
  }

  void InsertParticle(const FoundTag& found) {
    const int before = found.end - String(u"<kr=0>").Length();
    const bool afterConsonant = before < 0 || EndsInConsonant(text_[before]);
    text_ = text_.Insert(found.end + 1, KoreanParticle(DecimalOrZero(found.parameter), afterConsonant));
  }

  // Characters and items

  void PlaceItem(const FoundTag& found) {
    const Array<String> parameters = SplitParameters(found.parameter);
    float width = 0;
    if (found.tag == Tag::Button) {
      width = static_cast<float>(font_.usedSize_ + kButtonMargin);
    } else if (const auto picture = InlinePicture::Find(parameters)) {
      width = static_cast<float>(picture->Advance(font_.usedSize_));
    }

    const bool wordBreaks = WordNeedsNewLine(found.end + 1, width);
    if (wordBreaks || Overflows(width) || ItemGoesDownWithWord(found.end + 1, width)) EndLine();
    inWord_ = false;
    inNumber_ = false;
    before_ = twoBefore_ = 0;
    afterItem_ = true;

    TextBlock& block = BeginBlock();
    (found.tag == Tag::Button ? block.isButton_ : block.isPictograph_) = true;
    block.isBold_ = block.isEmphasis_ = false;
    block.pictographParam_ = parameters;
    Advance(width);
    BeginBlock();
  }

  // Answers where the next character is.
  int PlaceCharacter(int pos) {
    const char16_t c = text_[pos];
    if (const int marks = CountJoiningMarks(pos); marks > 0) {
      if (WordNeedsNewLine(pos, 0)) EndLine();
      Take(pos, marks);
      return pos + marks;
    }

    const float width = c == u'\n' || c == u'\r' ? 0 : WidthInBlock(c);
    const bool hangs = Overflows(width) && Hangs(c);
    const bool wordBreaks = c != u' ' && WordNeedsNewLine(pos, 0);
    // What follows an inline picture went down with it, or stays with it, as a word does the Latin letters before it.
    const bool looksAhead =
        !std::exchange(afterItem_, false) && pos >= nameEnd_ && !(IsLatinLetter(before_) && OpensWord(c));
    const bool breaks =
        c == u'\n' || wordBreaks || (Overflows(width) && !hangs) ||
        (looksAhead && (GoesDownWithNext(pos, width) || NameGoesDown(pos, width) || WordGoesDown(pos, width) ||
                        BracketedWordGoesDown(pos, width) || LeadOrNumberGoesDown(pos, width) ||
                        LatinLeadGoesDown(pos, width) || LoneLetterGoesDown(pos, width) || VerbGoesDown(pos, width) ||
                        QuotingGoesDown(pos, width) || PhraseGoesDown(pos, width)));
    const bool separatesWords = c == u' ' && !japaneseStyle_;
    if (breaks) EndLine();
    const char16_t after = CharacterAfter(pos);
    inWord_ = (inWord_ && GoesOnWord(twoBefore_, before_, c, after)) || OpensWord(c);
    if (pos >= nameEnd_) {
      if (const int name = KeptNameLength(text_.View().substr(pos)); name > 0) nameEnd_ = pos + name;
    }
    twoBefore_ = std::exchange(before_, c);
    if (c == closingBracket_) {
      closingBracket_ = 0;
    } else if (closingBracket_ == 0) {
      closingBracket_ = ClosingBracketOf(c);
    }
    inNumber_ =
        IsDigit(c) || (inNumber_ && ContinuesNumber(c, after)) || (IsSign(c) && OpensNumber(text_.View().substr(pos)));

    if (width > 0 && !(breaks && separatesWords)) {
      Take(pos, 1);
      const float advance = WidthInBlock(c), blankBefore = trailingBlank_;
      if (!hangs) Advance(advance);
      if (separatesWords) trailingBlank_ = blankBefore + advance;
      blockText_ += c;
      if (rubyOpen_) ExtendRuby(c);
    }
    if (separatesWords) atWordStart_ = true;
    return pos + 1;
  }

  // A character that fits, followed by characters that may not begin a line and would not fit after it, starts the
  // next line itself, so that none of them is left at the head of a line. The first character of a line stays, colour
  // and size tags between them are passed over, and a stop that hangs needs no room.
  bool GoesDownWithNext(int pos, float width) const {
    if (width <= 0 || penX_ <= 0 || Overflows(width) || MayNotBeginALine(text_[pos])) return false;
    float followers = 0;
    for (int next = pos + 1; next < text_.Length();) {
      if (const std::optional<FoundTag> found = FindTag(text_, next)) {
        if (found->tag == Tag::Picture || found->tag == Tag::Button) break;
        next = found->end + 1;
        continue;
      }
      const char16_t c = text_[next];
      if (!MayNotBeginALine(c)) break;
      if (!Hangs(c)) followers += Measure(next, 1);
      ++next;
    }
    return followers > 0 && Overflows(width + followers);
  }

  // Where lines break between characters, a katakana or kanji word that would not fit in what is left of the line
  // starts the next one whole, with the marks that may not begin a line after it, so that a word (プレイ, 開園) is
  // never cut in two. A short ending after it (谷まで、) goes down with it too, where the word, the ending and its
  // stop fit on a line. A word longer than a line is broken by characters all the same, and a kanji that counts a
  // number stays with the number. Colour and size tags inside the word are passed over.
  bool WordGoesDown(int pos, float width) const {
    const char16_t c = text_[pos];
    if (wordWrap_ || !OpensWord(c) || (inWord_ && GoesOnWord(twoBefore_, before_, c, CharacterAfter(pos))) ||
        (inNumber_ && IsCounter(c))) {
      return false;
    }
    if (width <= 0 || penX_ <= 0 || layout_.width_ == kUnbounded) return false;
    return UnitGoesDown(WordWithEndingWidth(pos));
  }

  // Whether a unit of this width that would not fit in what is left of the line fits on the next one.
  bool UnitGoesDown(float unit) const { return Overflows(unit) && unit <= layout_.width_; }

  // The width of the word that opens at `start` with the marks that may not begin a line after it, and with the
  // short ending after it where the word, the ending and its stop fit on a line.
  float WordWithEndingWidth(int start) const {
    const auto [alone, end] = RunWidth(start);
    const std::u16string_view after = text_.View().substr(end);
    int ending = ShortEndingLength(after);
    if (ending == 0 && IsKanji(text_[end - 1])) ending = KanaStemWithEndingLength(after);  // 置きます, 上がります
    if (ending > 0) {
      const float withEnding = alone + FollowersWidth(end, ending);
      if (withEnding <= layout_.width_) return withEnding;
    }
    return alone;
  }

  // Where lines break between characters, a verb's polite ending, and a verb of one kana with it (しましょう), starts
  // the next line whole when it would not fit in what is left of the line, with the marks that may not begin a line
  // after it, and with the last kana of the sentence where no more than two follow it before a stop (ますよ。,
  // ましたわ。), which would otherwise be left alone or part the ending. A verb whose stem is a kanji goes down with
  // the kanji's word instead.
  bool VerbGoesDown(int pos, float width) const {
    if (wordWrap_ || width <= 0 || penX_ <= 0 || layout_.width_ == kUnbounded || Overflows(width)) return false;
    const std::u16string_view rest = text_.View().substr(pos);
    int verb = VerbWithEndingLength(twoBefore_, before_, rest);
    if (verb == 0 && IsHiragana(before_)) verb = PoliteEndingLength(rest);  // after the kana of a longer stem
    if (verb == 0) return false;
    constexpr int kClosingKana = 2;
    float unit = FollowersWidth(pos, verb);
    if (pos + verb < text_.Length() && IsHiragana(text_[pos + verb])) {
      const RunStretch tail = MeasureRun(pos + verb, kClosingKana, true);
      if (tail.closed) unit += tail.width;
    }
    return UnitGoesDown(unit);
  }

  // Where lines break between characters, the と that quotes and its verb of saying (という) start the next line
  // together, with the marks that may not begin a line after them, when they would not fit in what is left of the
  // line; one longer than a line breaks by characters all the same.
  bool QuotingGoesDown(int pos, float width) const {
    if (wordWrap_ || width <= 0 || penX_ <= 0 || layout_.width_ == kUnbounded || Overflows(width)) return false;
    const int quoting = QuotingLength(text_.View().substr(pos));
    return quoting > 0 && UnitGoesDown(FollowersWidth(pos, quoting));
  }

  // Whether `pos` lies inside a verb's polite ending, after its first kana (まし|た), that fits on a line; one longer
  // than a line breaks by characters all the same.
  bool InsidePoliteEnding(int pos) const {
    constexpr int kLongestEnding = 6;  // ませんでした
    for (int start = std::max(0, pos - kLongestEnding + 1); start < pos; ++start) {
      const int ending = PoliteEndingLength(text_.View().substr(start));
      if (start + ending > pos) return FollowersWidth(start, ending) <= layout_.width_;
    }
    return false;
  }

  // The width of the word that opens at `start`, with the marks that may not begin a line after it, and where they
  // end.
  std::pair<float, int> RunWidth(int start) const {
    float width = 0;
    bool followers = false;
    char16_t twoBefore = 0, before = 0;
    int next = start;
    while (next < text_.Length()) {
      if (const std::optional<FoundTag> found = FindTag(text_, next)) {
        if (found->tag == Tag::Picture || found->tag == Tag::Button) break;
        next = found->end + 1;
        continue;
      }
      const char16_t c = text_[next];
      followers = followers || (next > start && !GoesOnWord(twoBefore, before, c, CharacterAfter(next)));
      if (followers && !MayNotBeginALine(c)) break;
      if (!(followers && Hangs(c))) width += Measure(next, 1);
      twoBefore = std::exchange(before, c);
      ++next;
    }
    return {width, next};
  }

  // The width of `kana` characters from `start` and of the marks that may not begin a line after them.
  float FollowersWidth(int start, int kana) const {
    float width = 0;
    for (int next = start; next < text_.Length(); ++next) {
      const char16_t c = text_[next];
      if (next >= start + kana && !MayNotBeginALine(c)) break;
      if (!(next >= start + kana && Hangs(c))) width += Measure(next, 1);
    }
    return width;
  }

  // A stop that hangs past the end of a line needs no room on it.
  bool Hangs(char16_t c) const { return layout_.format_ && (c == u'、' || c == u'。'); }

  // Where lines break between characters, an opening bracket or quotation mark is not left at the end of a line, nor
  // an adverb that leads a count (もう一度), and a number is not parted from its digits or its counter: one that would
  // not fit in what is left of the line starts the next one, with what may not be parted from it. Longer than a line,
  // they break by characters all the same.
  bool LeadOrNumberGoesDown(int pos, float width) const {
    const char16_t c = text_[pos];
    const std::u16string_view rest = text_.View().substr(pos);
    const bool leads = MayNotEndALine(c) || CountLeadLength(rest) > 0;
    if (wordWrap_ || !(leads || (!inNumber_ && OpensNumber(rest)))) return false;
    if (width <= 0 || penX_ <= 0 || layout_.width_ == kUnbounded || Overflows(width)) return false;
    const float unit = UnbrokenWidth(pos);
    return Overflows(unit) && unit <= layout_.width_;
  }

  // The width of what may not be parted from the character at `start`: the opening marks there or an adverb that
  // leads a count, then a katakana or kanji word, a number with its counter (and the rest of a kanji word that the
  // counter opens) or one character, then the marks that may not begin a line, of which a stop that hangs needs no
  // room. Colour and size tags are passed over.
  float UnbrokenWidth(int start) const {
    enum class Part { Leads, Character, Word, Number, Counter, Followers };
    Part part = Part::Leads;
    float width = 0;
    char16_t twoBefore = 0, before = 0;
    const int leadEnd = start + CountLeadLength(text_.View().substr(start));
    for (int next = start; next < text_.Length();) {
      if (const std::optional<FoundTag> found = FindTag(text_, next)) {
        if (found->tag == Tag::Picture || found->tag == Tag::Button) break;
        next = found->end + 1;
        continue;
      }
      const char16_t c = text_[next];
      if (c == u'\n') break;
      switch (part) {
        case Part::Leads:
          if (next >= leadEnd && !MayNotEndALine(c)) {
            part = OpensWord(c) ? Part::Word : OpensNumber(text_.View().substr(next)) ? Part::Number : Part::Character;
          }
          break;
        case Part::Word:
          if (!GoesOnWord(twoBefore, before, c, CharacterAfter(next))) part = Part::Followers;
          break;
        case Part::Number:
          if (ContinuesNumber(c, CharacterAfter(next))) break;
          // A kanji counter goes on with the rest of its word (14人分, 1回クリック).
          part = IsKanji(c) ? Part::Word : IsCounter(c) ? Part::Counter : Part::Followers;
          break;
        case Part::Character:
          part = Part::Followers;
          break;
        case Part::Counter:
          // A kanji after a counter of kana goes on with it as a word (5つ星, 1つ目).
          part = IsKanji(c) ? Part::Word : Part::Followers;
          break;
        case Part::Followers:
          break;
      }
      if (part == Part::Followers && !MayNotBeginALine(c)) break;
      if (!(part == Part::Followers && Hangs(c))) width += Measure(next, 1);
      twoBefore = std::exchange(before, c);
      ++next;
    }
    return width;
  }

  // Where lines break between characters, a word of Latin letters goes down with the katakana or kanji word written
  // straight after it (Escキー), and with the short ending that the word would take down with it, where the two would
  // not fit in what is left of the line and fit on a line.
  bool LatinLeadGoesDown(int pos, float width) const {
    if (wordWrap_ || width <= 0 || penX_ <= 0 || layout_.width_ == kUnbounded || Overflows(width)) return false;
    if (IsLatinLetter(before_)) return false;
    const int lead = LatinLeadLength(text_.View().substr(pos));
    return lead > 0 && UnitGoesDown(Measure(pos, lead) + WordWithEndingWidth(pos + lead));
  }

  // Where lines break between characters, an inline picture stays with the word after it: one that fits in what is
  // left of the line while the word does not goes down with it, where the two fit on a line. The word is a kanji or
  // katakana word with its ending, a number, or in Japanese the phrase of kana up to where a line breaks well.
  bool ItemGoesDownWithWord(int start, float width) const {
    if (wordWrap_ || width <= 0 || penX_ <= 0 || layout_.width_ == kUnbounded || Overflows(width)) return false;
    const int first = NextCharacterIndex(start);
    if (first < 0) return false;
    const char16_t c = text_[first];
    const float word = OpensWord(c)                      ? WordWithEndingWidth(first)
                       : japaneseStyle_ && IsHiragana(c) ? PhraseWidth(first)
                                                         : UnbrokenWidth(first);
    return word > 0 && UnitGoesDown(width + word);
  }

  // Where the next character of the text is from `start`, past colour and size tags, or -1 at an item or the end.
  int NextCharacterIndex(int start) const {
    for (int next = start; next < text_.Length();) {
      const std::optional<FoundTag> found = FindTag(text_, next);
      if (!found) return text_[next] == u'\n' ? -1 : next;
      if (found->tag == Tag::Picture || found->tag == Tag::Button) return -1;
      next = found->end + 1;
    }
    return -1;
  }

  // A name that the player gave starts the next line whole when it would not fit in what is left of the line, and
  // is broken inside only when it is longer than a line. In Japanese the particle after it goes with it
  // (かもめ園が|開園), as after any word.
  bool NameGoesDown(int pos, float width) const {
    if (width <= 0 || Overflows(width) || pos < nameEnd_) return false;
    const int name = KeptNameLength(text_.View().substr(pos));
    return name > 0 && MarkedWordGoesDown(pos, japaneseStyle_ ? ParticleEnd(pos + name) : pos + name);
  }

  // Where the particle that follows a word at `end` ends: the kana after it up to where a line breaks well.
  int ParticleEnd(int end) const {
    constexpr int kLongestParticle = 2;  // には, では
    int next = end;
    while (next < text_.Length() && next - end < kLongestParticle && IsHiragana(text_[next]) &&
           !BreaksWell(next >= 2 ? text_[next - 2] : u'\0', text_[next - 1], text_[next], CharacterAfter(next))) {
      ++next;
    }
    return next;
  }

  // Where lines break between characters, a word's letter is not left alone at the end of a line or at the head of
  // the next. A run of letters (kana, or a word of kanji and katakana) that a stop, a mark, a blank, a picture or the
  // end closes starts the next line with at least its last two letters; one that a mark or a blank opens ends a line
  // with at least its first two, and goes down whole when it has no more than three. Small kana and the marks that go
  // on a letter count with it. Letters longer than a line break by characters all the same.
  bool LoneLetterGoesDown(int pos, float width) const {
    if (wordWrap_ || width <= 0 || penX_ <= 0 || layout_.width_ == kUnbounded || Overflows(width)) return false;
    const char16_t c = text_[pos];
    if (!IsLetter(c) || MayNotBeginALine(c) || InsidePoliteEnding(pos)) return false;
    const bool opensRun = !IsLetter(before_) || !InOneRun(twoBefore_, before_, c, CharacterAfter(pos));
    const bool opensAfterAMark = opensRun && (MayNotEndALine(before_) || ClosesARun(before_));
    constexpr int kShortRun = 3;
    const RunStretch tail = MeasureRun(pos, kShortRun, true);
    if (tail.closed && tail.letters == 2) return UnitGoesDown(tail.width);
    if (!opensAfterAMark || tail.letters < 2) return false;
    if (tail.closed) return UnitGoesDown(tail.width);
    return UnitGoesDown(MeasureRun(pos, 2, false).width);
  }

  static bool IsLetter(char16_t c) { return IsHiragana(c) || ContinuesKatakanaWord(c) || ContinuesKanjiWord(c); }

  // Whether `c` goes on the run of letters that `before` is part of.
  static bool InOneRun(char16_t twoBefore, char16_t before, char16_t c, char16_t after) {
    if (MayNotBeginALine(c) && IsLetter(c)) return true;  // small kana, long-vowel and repetition marks
    return (IsHiragana(before) && IsHiragana(c)) || GoesOnWord(twoBefore, before, c, after);
  }

  // A stop, a closing mark or a blank ends what a run of letters says.
  static bool ClosesARun(char16_t c) { return c == u' ' || c == u'　' || (MayNotBeginALine(c) && !IsLetter(c)); }

  struct RunStretch {
    int letters = 0;
    bool closed = false;  // by a mark, a blank, a picture, a line feed or the end, within the letters counted
    float width = 0;
  };

  // The first letters of the run from `start`, up to `most` of them, and their width; where the run closes within
  // them, with `withMarks` the width takes in the marks after them that may not begin a line too.
  RunStretch MeasureRun(int start, int most, bool withMarks) const {
    RunStretch run;
    char16_t twoBefore = 0, before = 0;
    bool atItem = false;
    int next = start;
    for (; next < text_.Length(); ++next) {
      if (const std::optional<FoundTag> found = FindTag(text_, next)) {
        atItem = found->tag == Tag::Picture || found->tag == Tag::Button;
        if (atItem) break;
        next = found->end;
        continue;
      }
      const char16_t c = text_[next];
      if (!IsLetter(c) || (next > start && !InOneRun(twoBefore, before, c, CharacterAfter(next)))) break;
      if (!MayNotBeginALine(c) && run.letters++ == most) {
        run.letters = most;
        return run;
      }
      run.width += Measure(next, 1);
      twoBefore = std::exchange(before, c);
    }
    const bool atEnd = atItem || next >= text_.Length() || text_[next] == u'\n';
    run.closed = atEnd || ClosesARun(text_[next]);
    if (!withMarks || !run.closed) return run;
    for (; next < text_.Length() && MayNotBeginALine(text_[next]) && !IsLetter(text_[next]); ++next) {
      if (!Hangs(text_[next])) run.width += Measure(next, 1);
    }
    return run;
  }

  // Where lines break between characters in Japanese, a line that is at least half full breaks where it reads well
  // (after a stop or a particle, before a word) rather than inside the phrase that follows, when that phrase would
  // not fit in what is left of the line and fits on the next one. A marked word, coloured or between corner brackets,
  // is not parted in this way. Colour and size tags are passed over.
  bool PhraseGoesDown(int pos, float width) const {
    if (!japaneseStyle_ || wordWrap_ || width <= 0 || penX_ <= 0 || layout_.width_ == kUnbounded) return false;
    if (color_ != layout_.color_ || closingBracket_ != 0 || pos < nameEnd_) return false;
    if (Overflows(width) || !BreaksWell(twoBefore_, before_, text_[pos], CharacterAfter(pos))) return false;
    if (layout_.width_ - penX_ > layout_.width_ / 2) return false;
    const float phrase = PhraseWidth(pos);
    return Overflows(phrase) && phrase <= layout_.width_;
  }

  // The width of the phrase that opens at `start`, up to the next place where a line breaks well; a stop that hangs
  // at its end needs no room.
  float PhraseWidth(int start) const {
    float width = 0;
    char16_t twoBefore = 0, before = 0;
    for (int next = start; next < text_.Length();) {
      if (const std::optional<FoundTag> found = FindTag(text_, next)) {
        if (found->tag == Tag::Picture || found->tag == Tag::Button) break;
        next = found->end + 1;
        continue;
      }
      const char16_t c = text_[next];
      if (c == u'\n' || (next > start && BreaksWell(twoBefore, before, c, CharacterAfter(next)))) break;
      if (!Hangs(c)) width += Measure(next, 1);
      twoBefore = std::exchange(before, c);
      ++next;
    }
    return width;
  }

  char16_t CharacterAfter(int pos) const { return pos + 1 < text_.Length() ? text_[pos + 1] : u'\0'; }

  // A marked word, coloured or between corner brackets, names what the reader is to press or look for, and is read
  // whole: one that would not fit in what is left of the line starts the next one, with what may not be parted from
  // its end (the rest of its word where lines break at blanks, the marks that may not begin a line where they break
  // between characters). A word longer than a line is broken as any text is. Tags inside it are passed over.
  bool MarkedWordGoesDown(int start, int end) const {
    if (penX_ <= 0 || layout_.width_ == kUnbounded) return false;
    const auto width = [&](int from, int to, bool (*ends)(char16_t, bool), bool hangingStops) {
      float sum = 0;
      int next = from;
      while (next < to) {
        if (const std::optional<FoundTag> found = FindTag(text_, next)) {
          if (found->tag == Tag::Picture || found->tag == Tag::Button) break;
          next = found->end + 1;
          continue;
        }
        const char16_t c = text_[next];
        if (c == u'\n' || ends(c, wordWrap_)) break;
        if (!(hangingStops && Hangs(c))) sum += Measure(next, 1);
        ++next;
      }
      return std::pair{sum, next};
    };
    const auto never = [](char16_t, bool) { return false; };
    const auto partsFromIt = [](char16_t c, bool atBlanks) { return atBlanks ? c == u' ' : !MayNotBeginALine(c); };
    const auto [word, stop] = width(start, end, never, false);
    if (word <= 0) return false;
    const float tail = stop == end ? width(end, text_.Length(), partsFromIt, true).first : 0;
    return Overflows(word + tail) && word + tail <= layout_.width_;
  }

  // A colour tag opens a marked word where a line may break before it: after a blank where lines break at blanks,
  // and before a character that may begin a line where they break between characters.
  bool ColouredWordGoesDown(int start) const {
    if (start >= text_.Length()) return false;
    if (wordWrap_ ? !atWordStart_ : MayNotBeginALine(text_[start])) return false;
    int end = start;
    while (end < text_.Length()) {
      const std::optional<FoundTag> found = FindTag(text_, end);
      if (found && (found->tag == Tag::EndColor || found->tag == Tag::Color)) break;
      end = found ? found->end + 1 : end + 1;
    }
    return MarkedWordGoesDown(start, end);
  }

  // A run between corner brackets where lines break between characters, and a bracketed figure where a line may
  // break before it: after a blank, or anywhere where lines break between characters.
  bool BracketedWordGoesDown(int pos, float width) const {
    if (width <= 0 || Overflows(width)) return false;
    const bool afterBlank = pos > 0 && text_[pos - 1] == u' ';
    char16_t closing = wordWrap_ ? 0 : ClosingBracketOf(text_[pos]);
    if (closing == 0 && (!wordWrap_ || afterBlank)) closing = ClosingOfBracketedFigure(text_.View().substr(pos));
    if (closing == 0) return false;
    const int close = text_.IndexOf(closing, pos + 1);
    return close > pos && MarkedWordGoesDown(pos, close + 1);
  }

  // Combining marks and the second halves of surrogate pairs add no width, and stay with the character before them.
  int CountJoiningMarks(int pos) const {
    constexpr int kMostMarks = 2;
    if (pos < 1 || text_[pos - 1] <= joinThreshold_) return 0;
    int marks = 0;
    while (marks < kMostMarks && pos + marks < text_.Length() && text_[pos + marks] > joinThreshold_ &&
           Measure(pos - 1, marks + 2) == Measure(pos - 1, 1)) {
      ++marks;
    }
    return marks;
  }

  float Measure(int start, int count) const { return font_.PlainWidth(text_.View().substr(start, count)); }

  // Measured along with its block, so that a block is exactly as wide as its text.
  float WidthInBlock(char16_t c) const {
    if (needsBlock_) return font_.PlainWidth({&c, 1});
    return font_.PlainWidth(blockText_ + c) - blocks_.Last().width_;
  }

  // Adds characters of the text to the current block.
  void Take(int pos, int count) {
    TextBlock& block = needsBlock_ ? BeginBlock() : blocks_.Last();
    if (block.start_ == -1) block.start_ = pos;
    block.length_ = pos + count - block.start_;
    if (rubyOpen_ && layout_.macroRubiesTemp_.Last().index_ == -1) layout_.macroRubiesTemp_.Last().index_ = pos;
  }

  void ExtendRuby(char16_t c) {
    MacroRuby& ruby = layout_.macroRubiesTemp_.Last();
    ruby.src_ += c;
    if (ruby.rubyAry_.Length() >= 2 && ruby.src_.Length() == ruby.rubyAry_.Length()) rubyOpen_ = false;
  }

  TextBlock& BeginBlock() {
    blocks_.Add(TextBlock(font_, color_, blink_));
    TextBlock& block = blocks_.Last();
    block.borderColor_ = borderColor_;
    block.isBold_ = bold_;
    block.isEmphasis_ = emphasis_;
    blockText_.clear();
    needsBlock_ = false;
    return block;
  }

  void Advance(float width) {
    blocks_.Last().width_ += width;
    penX_ += width;
    trailingBlank_ = 0;
    layout_.textWidth_ = std::max(layout_.textWidth_, penX_);
  }

  // Lines

  bool Overflows(float width) const {
    return layout_.multiLine_ && layout_.width_ != kUnbounded && penX_ + width > layout_.width_;
  }

  // Looks ahead once a word. A word that opens the text and still does not fit turns word wrapping off.
  bool WordNeedsNewLine(int start, float itemWidth) {
    if (!wordWrap_ || !std::exchange(atWordStart_, false)) return false;
    std::u16string_view word = text_.View().substr(start);
    word = word.substr(0, word.find_first_of(u" \n"));
    if (word.empty() || !Overflows(WordWidth(word, itemWidth))) return false;
    wordWrap_ = HasVisibleBefore(start);
    return wordWrap_;
  }

  float WordWidth(std::u16string_view word, float itemWidth) const {
    float width = itemWidth;
    for (size_t i = 0; i < word.size(); ++i) {
      const size_t close = word[i] == u'<' ? word.find(u'>', i) : word.npos;
      const std::u16string_view rest = word.substr(i);
      if (close == word.npos) {
        width += font_.PlainWidth(rest.substr(0, 1));
        continue;
      }
      if (StartsWithAny(rest, {u"<pic=", u"<btn="})) width += itemWidth;
      if (!StartsWithAny(rest, {u"<co=", u"<si=", u"<st=", u"<po=", u"<bl=", u"<bo=", u"<ff>", u"</", u"<br>"})) {
        width += font_.PlainWidth(u"<");
      }
      i = close;
    }
    return width;
  }

  bool HasVisibleBefore(int end) const {
    for (int i = 0; i < end; ++i) {
      if (text_[i] == u'<') {
        i = text_.IndexOf(u'>', i);
        if (i < 0) break;
      } else if (!IsWhiteSpace(text_[i])) {
        return true;
      }
    }
    return false;
  }

  // The space that ends a line where the next word went down is not part of what is centred or set to the right.
  void AlignLine() {
    const float boxWidth = layout_.width_ == kUnbounded ? 0 : layout_.width_;
    const float lineWidth = penX_ - trailingBlank_;
    float x = 0;
    if (horizontal_ == Graphics::ANCHOR_RIGHT) x = boxWidth - lineWidth;
    if (horizontal_ == Graphics::ANCHOR_CENTER) x = boxWidth / 2 - lineWidth / 2;
    for (TextBlock& block : blocks_.Span().subspan(lineStart_)) {
      block.x_ = x;
      block.y_ = penY_ + static_cast<float>((lineSize_ - block.font_.usedSize_) / 2);
      x += block.width_;
    }
  }

  void EndLine() {
    AlignLine();
    const int step = layout_.lineSpace_ + lineSize_;
    const bool turnsPage = std::exchange(formFeed_, false) && !layout_.autoScale_;
    penY_ += static_cast<float>(step) * static_cast<float>(turnsPage ? LinesToNextPage(step) : 1);
    penX_ = 0;
    trailingBlank_ = 0;
    lineStart_ = blocks_.Count();
    needsBlock_ = true;
    lineSize_ = font_.usedSize_;
  }

  // A box that holds no whole line has no pages.
  int LinesToNextPage(int step) const {
    if (step <= 0 || layout_.height_ == kUnbounded) return 1;
    const auto lineStep = static_cast<float>(step);
    const int linesPerPage = ToInt((layout_.height_ + static_cast<float>(layout_.lineSpace_)) / lineStep);
    if (linesPerPage < 1) return 1;
    const int line = ToInt(penY_ / lineStep + 0.1f);
    return (linesPerPage - line % linesPerPage) % linesPerPage;
  }

  // A text taller than its box starts at the top.
  float VerticalOffset() const {
    const bool bounded = layout_.height_ != kUnbounded;
    const float room = (bounded ? layout_.height_ : 0) - penY_;
    float offset = 0;
    if (vertical_ == Graphics::ANCHOR_MIDDLE) offset = room / 2;
    if (vertical_ == Graphics::ANCHOR_BOTTOM) offset = room;
    return bounded ? std::max(offset, 0.0f) : offset;
  }

  TextLayout& layout_;
  const Font& baseFont_;
  const bool japaneseStyle_ = Language::IsJapaneseStyleTextLayout();
  const char16_t joinThreshold_ = Language::GetLanguageCode() == u"hi" ? 0x80 : 0xFF;
  String text_;
  List<TextBlock> blocks_;

  // What the tags have set.
  Font font_;
  int color_;
  int horizontal_;
  int vertical_;
  int borderColor_ = -1;
  int blink_ = 0;
  bool bold_ = false;
  bool emphasis_ = false;
  bool formFeed_ = false;
  bool rubyOpen_ = false;

  // The line and the block in progress.
  int lineSize_;
  int lineStart_ = 0;
  float penX_ = 0;
  // The width of the spaces at the end of the line so far.
  float trailingBlank_ = 0;
  float penY_ = 0;
  bool wordWrap_ = false;
  bool atWordStart_ = true;
  bool inWord_ = false;                  // the last character went on a word of kanji and katakana
  bool afterItem_ = false;               // an inline picture was the last thing laid out
  int nameEnd_ = 0;                      // where the name that the player gave ends, while inside it
  char16_t before_ = 0, twoBefore_ = 0;  // the last two characters laid out since an item
  char16_t closingBracket_ = 0;          // while inside a word between corner brackets
  bool inNumber_ = false;                // after a digit, or a comma, point or colon between digits
  bool needsBlock_ = true;
  std::u16string blockText_;  // without joining marks
};

void TextLayout::BuildBlocks() {
  overArea_ = false;
  textWidth_ = 0;
  macroRubiesTemp_.Clear();
  textBlocks_.Clear();
  if (text_.IsEmpty()) return;

  const Font font = LocalizedFont(font_);
  if (requestFontSize_ == -1) requestFontSize_ = font.usedSize_;
  textBlocks_ = Builder(*this, font).Build();

  overArea_ = width_ != kUnbounded && !autoScale_ && textBlocks_.Any([this](const TextBlock& block) {
    return block.x_ + block.width_ > width_ ||
           (height_ != kUnbounded && block.y_ + static_cast<float>(block.font_.usedSize_) > height_);
  });
}

}  // namespace velmo
