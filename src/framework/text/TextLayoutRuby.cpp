// Readings above Japanese text: the dictionary, finding the reading of a word, and placing its characters.

#include <algorithm>
#include <mutex>

#include "framework/base/Dictionary.h"
#include "framework/base/Log.h"
#include "framework/text/Language.h"
#include "framework/text/TextLayout.h"
#include "framework/text/TextMetrics.h"

namespace velmo {
namespace {

// Guards rubyTable_, which all layouts share. Placing the readings works on the layout's own
// blocks and runs without it.
std::mutex rubyTableMutex;
// By first character, in order of registration.
Dictionary<char16_t, List<TextLayout::Ruby>> rubyTable_;

class RubyPlacer {
 public:
  // Keeps references to the blocks and the font, so both must outlive the placer. leastPitch_ is
  // the size of a reading character: a font of 20 at a ruby scale of 50 percent gives 10.
  RubyPlacer(List<TextBlock>& blocks, const Font& font)
      : blocks_(blocks),
        font_(font),
        leastPitch_(static_cast<float>(font.size_ * TextLayout::GetRubyFontScale() / 100)) {}

  // As many readings as characters are set one above the other; a single reading is spread over
  // the whole word. Any other number places nothing.
  void Place(const TextLayout::Ruby& ruby, int blockIndex, int first) {
    const TextBlock& block = blocks_[blockIndex];
    const float left = LeftOf(block) + Width(block.text_.Substring(0, first));
    if (ruby.ruby_.Length() == ruby.word_.Length()) {
      PlaceByCharacter(ruby, blockIndex, first, left);
    } else if (ruby.ruby_.Length() == 1 && !ruby.word_.IsEmpty()) {
      PlaceOverWord(ruby.word_, ruby.ruby_[0], blockIndex, first, left);
    }
  }

 private:
  // A reading is drawn a little tighter than its word.
  static constexpr float kTightness = 0.97f;

  static float LeftOf(const TextBlock& block) { return static_cast<float>(ToInt(block.x_)); }
  float Width(const String& text) const { return static_cast<float>(ToWholeInt(font_.PlainWidth(text.View()))); }

  void PlaceByCharacter(const TextLayout::Ruby& ruby, int blockIndex, int index, float left) {
    TextBlock* block = &blocks_[blockIndex];
    for (int i = 0; i < ruby.word_.Length(); ++i, ++index) {
      // The word has run past the end of its block. It goes on at the first character of the next
      // one, whose own left edge replaces the running position.
      if (index >= block->text_.Length()) {
        block = &blocks_[blockIndex + 1];
        index = 0;
        left = LeftOf(*block);
      }
      left += Spread(*block, ruby.ruby_[i], ruby.word_.Substring(i, 1), left);
    }
  }

  // A word that runs on into the next block shares its reading out in proportion.
  void PlaceOverWord(const String& word, const String& reading, int blockIndex, int first, float left) {
    TextBlock& block = blocks_[blockIndex];
    // Counts to the end of the block, so percent can exceed 100 when more text follows the word.
    const int here = block.text_.Length() - first;
    const int percent = here * 100 / word.Length();
    if (percent >= 100) {
      Spread(block, reading, word, left);
      return;
    }
    // With 3 of 4 characters in this block, a reading of 5 gives 3.75, rounded to 4 here and 1 in
    // the next. At least one character stays here, so a very short reading may leave nothing for
    // the next block, and Spread then adds nothing.
    const int head = std::max(1, ToInt(static_cast<float>(reading.Length() * percent) / 100 + 0.5f));
    Spread(block, reading.Substring(0, head), block.text_.Substring(first), left);
    TextBlock& next = blocks_[blockIndex + 1];
    Spread(next, reading.Substring(head), next.text_.Substring(0, word.Length() - here), LeftOf(next));
  }

  // Centres a reading over a base text, and answers that text's width.
  float Spread(TextBlock& block, const String& reading, const String& base, float left) const {
    const float width = Width(base) * kTightness;
    const auto count = static_cast<float>(reading.Length());
    // A base 100 wide gives a width of 97; four characters get a pitch of 24.25 and start at left
    // + 12.125. Over a base of 20 the least pitch of 10 wins, and the reading starts at left -
    // 5.3, sticking out evenly on both sides.
    const float pitch = std::max(width / count, leastPitch_);
    const float first = left + width * 0.5f - pitch * (count - 1) * 0.5f;
    for (int i = 0; i < reading.Length(); ++i) {
      block.textRubies_.Add({reading.Substring(i, 1), first + static_cast<float>(i) * pitch, block.y_});
    }
    return width;
  }

  List<TextBlock>& blocks_;
  const Font& font_;
  const float leastPitch_;
};

}  // namespace

// A slash separates the readings of single characters. A wrong number of them is logged but still
// stored, and Place later skips it.
void TextLayout::AddRuby(const String& word, const String& ruby) {
  const Ruby entry{word.Trim(), ruby.Trim().Split(u'/')};
  if (entry.ruby_.Length() > 1 && entry.ruby_.Length() != entry.word_.Length()) {
    Log::Info(Concat(u"ルビの数が不一致:", entry.word_, u'|', ruby.Trim()));
  }
  const std::lock_guard lock(rubyTableMutex);
  rubyTable_.GetOrAdd(entry.word_[0]).Add(entry);
}

// Takes one word and its reading per line, parted by a bar. Blank lines are passed over, further
// parts are ignored, and a line without a bar is logged without stopping the rest.
void TextLayout::AddRuby(const String& source) {
  for (const String& untrimmed : source.Split(u'\n')) {
    const String line = untrimmed.Trim();
    if (line.IsEmpty()) continue;
    if (const Array<String> parts = line.Split(u'|'); parts.Length() >= 2) {
      AddRuby(parts[0], parts[1]);
    } else {
      Log::Info(u"ルビの解析失敗:" + line);
    }
  }
}

void TextLayout::ClearRuby() {
  const std::lock_guard lock(rubyTableMutex);
  rubyTable_.Clear();
}

// Looks for a reading that starts at this character. One from macroRubiesTemp_ goes before the
// dictionary and counts even with rubyEnable_ off. It is taken out of the list when found, so
// asking twice for the same place can give different answers.
std::optional<TextLayout::Ruby> TextLayout::CheckRuby(int textBlockIndex, int charaIndex) {
  const TextBlock& block = textBlocks_[textBlockIndex];
  // Macro readings are indexed by position in the whole text, not within a block.
  const int position = block.start_ + charaIndex;
  const int marked = macroRubiesTemp_.FindIndex([&](const MacroRuby& ruby) { return ruby.index_ == position; });
  if (marked >= 0) {
    const MacroRuby ruby = macroRubiesTemp_.TakeAt(marked);
    return Ruby{ruby.src_, ruby.rubyAry_};
  }
  if (!rubyEnable_) return std::nullopt;

  const std::lock_guard lock(rubyTableMutex);
  const List<Ruby>* candidates = rubyTable_.Find(block.text_[charaIndex]);
  if (!candidates) return std::nullopt;
  // A word may run on into the next block, but no further.
  String ahead = block.text_.Substring(charaIndex);
  if (textBlockIndex + 1 < textBlocks_.Count()) ahead += textBlocks_[textBlockIndex + 1].text_;
  // The first match in order of registration wins, so a long word must be registered before a
  // shorter one that it begins with. The result is a copy, usable after the lock is gone.
  for (const Ruby& ruby : *candidates) {
    if (ahead.StartsWith(ruby.word_)) return ruby;
  }
  return std::nullopt;
}

// Readings are appended to the blocks, so a second run over the same blocks would add the
// dictionary's readings again. With rubyEnable_ off it still runs for the macro readings.
void TextLayout::BuildRubies() {
  if (!Language::Japanese() || (!rubyEnable_ && macroRubiesTemp_.IsEmpty())) return;
  Font font = font_;
  // Widths are measured with a copy of the font fitted to the current scale, the one this layout
  // was built for.
  font.AdjustFontSize(scaleRatio_);
  RubyPlacer placer(textBlocks_, font);
  try {
    for (int block = 0; block < textBlocks_.Count(); ++block) {
      for (int i = 0; i < textBlocks_[block].text_.Length(); ++i) {
        if (const auto ruby = CheckRuby(block, i)) placer.Place(*ruby, block, i);
      }
    }
  } catch (const IndexOutOfRangeException&) {
    // A word spread over three blocks ends the placing; the text itself is sound.
  }
}

}  // namespace velmo
