// Texts, labels and speech balloons.
#include "framework/app/Canvas.h"
#include "framework/graphics/Graphics.h"
#include "framework/text/Language.h"
#include "framework/text/WideKana.h"
#include "ui/layout/ElementNode.h"
#include "ui/layout/Elements.h"
#include "ui/layout/LayoutForm.h"
#include "ui/layout/OneSize.h"
#include "ui/widgets/MyBalloon.h"
#include "ui/widgets/MyTextLayout.h"
#include "ui/widgets/View.h"

namespace merrow {
namespace {

using layout::SpeechOptions;
using layout::TypingOptions;

// The one-argument factories use this as their format and pass the caller's text as the argument,
// so plain and formatted texts share the path through WordsOf().
const String kPlaceholder = u"<0>";

// The outline is markup, which the box's own widening leaves alone, so a text's katakana are widened before it.
String WideWhereItFits(Graphics& g, const String& words, float width) {
  // Widths are measured through g, so the caller must have pushed the text's font first, as
  // TextElement::Paint does.
  return WideKanaWhereItFits(words, width, [&g](const String& wide) { return g.StringWidthF(wide); });
}

class WordsElement : public ElementNode {
 public:
  WordsElement(Bound<String> format, Bound<String> argument)
      : format_(std::move(format)), argument_(std::move(argument)) {}

 protected:
  bool IsWords() const override { return true; }

  // A placeholder that nothing has filled is not shown, nor is one that was filled with itself.
  String WordsOf(const Look& look) const {
    // A key's own text replaces the format when it isn't null. An empty one counts as well, and so
    // hides the words.
    const String format = look.key && !look.key->text_.IsNull() ? look.key->text_ : format_.At(look.row);
    const String argument = argument_.At(look.row);
    if (format.IsNullOrEmpty() || (format == kPlaceholder && argument.IsNullOrEmpty())) return u"";
    // Null and empty arguments differ. For a format "Lv <0>" that has no translation, null leaves
    // the placeholder standing, an empty argument removes it, and "5" gives "Lv 5".
    const String words = argument.IsNull()    ? LT(format)
                         : argument.IsEmpty() ? LT(format).Replace(kPlaceholder, u"")
                                              : LT(format, argument);
    return words == kPlaceholder ? String(u"") : words;
  }

  void BeginFrame() override {
    if (oneSize) oneSize->BeginFrame();
  }

  // Its own size, or the one size of its list of captions.
  int SizeOf(Graphics& g, const String& words, const Look& look) const {
    // The element's own size is also handed to the shared one, which works from it together with
    // the words and the width.
    const int own = font.At(look.row);
    return oneSize ? oneSize->SizeFor(g, words, look.width, oneSizeMargin, own) : own;
  }

 private:
  Bound<String> format_;
  Bound<String> argument_;
};

// Text hung on a point: x and y are an anchor, and textAlign decides on which side of it the words
// lie.
class LabelElement : public WordsElement {
 public:
  using WordsElement::WordsElement;

 private:
  bool IsPoint() const override { return true; }

  editor::Rect Around(const Look& look, int w, int h) const {
    const auto [left, top] = Graphics::GetAnchorPosition(ToInt(look.x), ToInt(look.y), w, h, textAlign);
    return {left, top, w, h};
  }

  // Touches use the declared size, while the focus highlight in Paint follows the measured width
  // of the words.
  editor::Rect TouchRect(Graphics&, const Look& look) const override { return Around(look, look.width, look.height); }

  void Paint(Graphics& g, const Look& look) override {
    const String words = WordsOf(look);
    // This return comes before the font is pushed, so there is nothing to pop.
    if (words.IsEmpty()) return;
    g.PushFont(SizeOf(g, words, look));
    ScopeGuard popFont([&] { g.PopFont(); });
    // The words are measured here, so the font has to be pushed already. An element without a key
    // gets no highlight.
    if (touch.key != Key::ID::MAX) HighlightIfFocused(g, Around(look, g.StringWidth(words), look.height));

    // The shadow goes first, one unit right and down, so that the text itself lies on top of it.
    if (shadow) Write(g, words, look, WithAlpha(*shadow, look.alpha), /*drop=*/1);
    Write(g, words, look, WithAlpha(look.color, look.alpha), /*drop=*/0);
  }

  void Write(Graphics& g, const String& words, const Look& look, int ownColor, int drop) const {
    const float x = look.x + drop, y = look.y + drop;
    // The 0 is a filler for a label without an outline, whose drawing calls below don't use the
    // rim.
    const int rim = WithAlpha(outline.value_or(0), look.alpha);
    g.SetColor(ownColor);
    if (!fitsWidth)
      return outline ? g.DrawStringBold(words, x, y, rim, textAlign) : g.DrawString(words, x, y, textAlign);
    // The width-limited calls take the left edge of the box, not the anchor, so the anchor is
    // converted first. The height is 0 because just the x of the result is used.
    const int left = Around(look, look.width, 0).x + drop;
    outline ? g.DrawTextBold(words, left, y, look.width, rim, textAlign)
            : g.DrawText(words, left, y, look.width, textAlign);
  }
};

class TextElement : public WordsElement {
 public:
  using WordsElement::WordsElement;

 protected:
  void Paint(Graphics& g, const Look& look) override {
    // The highlight comes before the words are looked at, so a focused element shows its focus
    // even when it has no text.
    HighlightIfFocused(g, TouchRect(g, look));
    const String words = WordsOf(look);
    g.PushFont(SizeOf(g, words, look));
    // Line space is static state of Graphics, so it is put back to 0 here. Otherwise it would
    // carry over to texts drawn later.
    ScopeGuard restore([&] {
      Graphics::SetLineSpace(0);
      g.PopFont();
    });
    DrawWords(g, look, Outlined(WideWhereItFits(g, words, look.width), look.alpha));
  }

  // The framework keeps the layouts of recent texts, so a plain text needs none of its own.
  virtual void DrawWords(Graphics& g, const Look& look, const String& words) {
    // Paint passes empty words on instead of stopping, because the typed subclass has to notice
    // when its text becomes empty. The check is therefore made here.
    if (words.IsEmpty()) return;
    TextLayout::Draw(g, words, look.x, look.y, look.width, look.height, WithAlpha(look.color, look.alpha), lineSpace,
                     textAlign, /*ruby=*/false);
  }

 private:
  String Outlined(const String& words, int opacity) const {
    // Empty words get no tags, so the emptiness check in DrawWords still works on the result.
    if (!outline || words.IsEmpty()) return words;
    return Concat("<bo=", RedOf(*outline), ", ", GreenOf(*outline), ", ", BlueOf(*outline), ", ", opacity, " >", words,
                  "</bo>");
  }
};

// Typing goes on over many draws, so this element keeps a layout of its own and hands it new text
// just when the words change.
class TypedTextElement : public TextElement {
 public:
  TypedTextElement(Bound<String> text, TypingOptions options)
      : TextElement(kPlaceholder, std::move(text)), options_(options) {}

  void Attach(LayoutForm& form, int spareUid) override {
    TextElement::Attach(form, spareUid);
    layout_.isOneCharacterAtATime = true;
    layout_.SetText(u" ");
    // A speed of -1 leaves the layout at its own default.
    if (options_.speed != -1) layout_.SetSpeed(options_.speed);
  }

  // The text is typed again at the next draw.
  void Rebuild() override { typed_ = nullptr; }

  MyTextLayout* GetTextLayout() override { return &layout_; }

  void Update() override {
    // The exchange stands first so that the mark is cleared at each update, whatever the other
    // conditions say. A text that hasn't been drawn since the last update can't be skipped.
    if (std::exchange(isDrawed_, false) && options_.skippable && !layout_.IsEnd() && WantsToSkip()) layout_.Flush();
  }

 private:
  static bool WantsToSkip() {
    if (View::IsPointerUp()) return true;
    // The range follows the order of Key::ID, both ends included, so an ID inserted between LEFT
    // and SOFT2 would also skip the text.
    for (int key = Ordinal(Key::ID::LEFT); key <= Ordinal(Key::ID::SOFT2); ++key) {
      if (Canvas::GetInstance().CheckKeyPulse(Bit(key))) return true;
    }
    return false;
  }

  void DrawWords(Graphics& g, const Look& look, const String& words) override {
    layout_.SetFontSize(font.At(look.row));
    layout_.SetLineSpace(lineSpace);
    layout_.SetColor(WithAlpha(look.color, look.alpha));
    layout_.SetSize(look.width, look.height);
    // The new words are stored and compared with the old ones in one step. Unchanged words leave
    // the typing where it is; changed ones start it from the beginning.
    if (std::exchange(typed_, words) != words) {
      layout_.SetAnchor(textAlign);
      layout_.SetText(words);
      layout_.Reset();
    }
    // Asked before Frame() moves the typing on, so the draw that finishes the text still counts as
    // typing and still holds input back.
    if (!layout_.IsEnd()) {
      MarkTyping();
      if (options_.blocksInput) HoldInputBack();
    }
    layout_.Frame();
    layout_.Draw(g, look.x, look.y);
    isDrawed_ = true;
  }

  TypingOptions options_;
  MyTextLayout layout_;
  // The words last given to the layout, or null after Rebuild() to have them given again.
  String typed_;
  // Set by DrawWords and taken back by Update.
  bool isDrawed_ = false;
};

class SpeechElement : public WordsElement {
 public:
  SpeechElement(Bound<String> text, SpeechOptions options)
      : WordsElement(kPlaceholder, std::move(text)), options_(options) {
    // These are defaults for speech, set at construction so that setters called on the element
    // afterwards can replace them.
    font = 9;
    color = MyBalloon::COLOR_BLUE;
    textAlign = BottomCenter;
  }

 private:
  void Paint(Graphics& g, const Look& look) override {
    const String words = WordsOf(look);
    // Without words no balloon is drawn at all, not even an empty one.
    if (words.IsEmpty()) return;
    balloon_.SetText(words);
    balloon_.TextColor = look.color;
    balloon_.FontSize = font.At(look.row);
    balloon_.LineSpace = lineSpace;
    balloon_.Update();
    // A copy, so that the Thai addition doesn't pile up in the options: a bottom margin of 4 with
    // 3 added is 7 at each paint, not 7 and then 10. The language is asked each time, so a change
    // shows at the next paint.
    Margins margins = options_.margins;
    if (options_.thaiBottomMargin != 0 && Language::GetLanguageCode() == u"th")
      margins.bottom += options_.thaiBottomMargin;
    options_.narrow ? balloon_.Draw2(g, look.x, look.y, textAlign, margins)
                    : balloon_.Draw(g, look.x, look.y, textAlign, margins);
  }

  SpeechOptions options_;
  MyBalloon balloon_;
};

}  // namespace

namespace layout {

Element Text(Bound<String> text) { return Text(kPlaceholder, std::move(text)); }
Element Text(Bound<String> format, Bound<String> argument) {
  return Element(New<TextElement>(std::move(format), std::move(argument)));
}

Element Label(Bound<String> text) { return Label(kPlaceholder, std::move(text)); }
Element Label(Bound<String> format, Bound<String> argument) {
  return Element(New<LabelElement>(std::move(format), std::move(argument)));
}

Element TypedText(Bound<String> text, TypingOptions options) {
  return Element(New<TypedTextElement>(std::move(text), options));
}

Element Speech(Bound<String> text, SpeechOptions options) {
  return Element(New<SpeechElement>(std::move(text), options));
}

}  // namespace layout
}  // namespace merrow
