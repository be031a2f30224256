#pragma once

#include <cstdint>
#include <optional>

#include "framework/base/Array.h"
#include "framework/base/List.h"
#include "framework/base/Ref.h"
#include "framework/base/String.h"
#include "framework/text/Font.h"
#include "framework/text/TextBlock.h"

namespace velmo {

class Graphics;
class Pictograph;
class Seb;
class TextFormat;
struct RectF;

// A text with markup, broken into lines inside a box and revealed by a typewriter.
//
//   <br> <ff>                 line break, page break       <po=cm>                   align: l c r and t m b
//   <co=ff0000> <co=255,0,0>  colour, until </co>          <bo=000000>               border, until </bo>
//   <si=9> <st=1> <bl=3>      size, style, blink period    <em> <ruby=か/な>          emphasis dots, reading
//   <pic=key,frame,wait,x,y>  registered picture           <btn=frame,layer> <kr=0>  pad button, Korean particle
//
// A closing tag restores the layout's own setting. Settings take effect at the next SetText, which lays out at once.
// Drawing belongs to the main thread; measuring and the registries may be used from any.
class TextLayout : public Object {
 public:
  static constexpr int DEFAULT_CACHE_SIZE = 20;
  static constexpr float kUnbounded = -1;

  // A word with its reading: one part for each character, or one for the whole word.
  struct Ruby {
    String word_;
    Array<String> ruby_;
  };

  // Shrinks to fit in every language but Japanese.
  TextLayout();
  TextLayout(bool autoScale, bool localizeFontEnable);

  void Init();
  void Dispose();

  // Text and settings

  void SetText(const String& text);
  // For a text that has been through Replace already.
  void SetText(const String& text, int hashCode);
  void SetSize(float w, float h);
  void SetLineSpace(int lineSpace) { lineSpace_ = lineSpace; }
  void SetAnchor(int anchor) { anchor_ = anchor; }
  void SetColor(int color) { color_ = color; }
  void SetFontSize(int size);
  void SetFont(const Font& font);
  // Lets Japanese commas and full stops hang past the right edge.
  void SetTextFormat(bool enable) { format_ = enable; }
  void SetLocalizeFontEnable(bool enable) { localizeFontEnable_ = enable; }
  void SetGraphicsScale(float scaleRatio) { scaleRatio_ = scaleRatio; }
  // Whether the ruby dictionary applies.
  void SetRubyEnable(bool enable) { rubyEnable_ = enable; }
  // In a debug build, frames the box in red when the text had to shrink below this size (-1: at all).
  void SetTextCheckSize(int size);
  // Trims the box's height to whole lines.
  void AdjustSize();

  const String& GetText() const { return text_; }
  int GetColor() const { return color_; }
  Font& GetFont() { return font_; }
  const Font& GetFont() const { return font_; }
  int GetAnchor() const { return anchor_; }
  int GetLineSpace() const { return lineSpace_; }

  // The result

  const List<TextBlock>& Blocks() const { return textBlocks_; }
  float GetTextWidthF() const { return textWidth_; }
  int GetTextWidth() const;
  int GetHeight() const;
  int GetLineHeight() const;
  int GetLineStep() const { return GetLineHeight() + lineSpace_; }
  // The box, which grows when even the smallest size does not fit.
  float GetRenderingWidthF() const { return width_; }
  float GetRenderingHeightF() const { return height_; }
  int GetRenderingWidth() const;
  int GetRenderingHeight() const;
  // The size after and before shrinking; -1 without text.
  int GetRenderingFontSize() const;
  int GetRenderingRequestFontSize() const { return textBlocks_.IsEmpty() ? -1 : requestFontSize_; }
  // The reading that begins at a character. An inline one is answered only once.
  std::optional<Ruby> CheckRuby(int textBlockIndex, int charaIndex);

  // Drawing and the typewriter

  void Draw(Graphics& g, float dx, float dy, int scrollV = 0);
  // Once for each update of the form.
  void Frame();
  void Reset();
  void Flush();
  bool IsEnd() const;
  // In thousandths of a unit per 50 ms; half as fast again for languages with long words.
  void SetSpeed(int speed);
  int GetSpeed() const { return speed_; }
  // How far down and across the typewriter has come.
  int GetNextHeight() const;
  int StringWidth() const;
  int DrawCount() const { return draw_; }

  static void SetPictographVisible(bool visible) { pictographVisible_ = visible; }
  static bool IsPictographVisible() { return pictographVisible_; }
  static void SetButtonVisible(bool visible) { buttonVisible_ = visible; }
  static bool IsButtonVisible() { return buttonVisible_; }
  static void SetRenderRectVisible(bool visible) { renderRectVisible_ = visible; }
  static bool GetRenderRectVisible() { return renderRectVisible_; }
  // In percent of the text's size.
  static int GetRubyFontScale() { return 40; }
  static int GetEmphasisFontScale() { return 75; }

  // One-call drawing and measuring, through a cache of layouts. `lf` may be null.

  // Draws in the context's font, shrunk to fit the box; wraps only when `lineSpace` is above 0. The answer's X and
  // Width span the text, measured from the box's left edge.
  static RectF Draw(const TextFormat* lf, Graphics& g, const String& text, float x, float y, float w, float h,
                    int color, int lineSpace, int anchor, bool ruby);
  static RectF Draw(Graphics& g, const String& text, float x, float y, float w, float h, int color, int lineSpace,
                    int anchor, bool ruby);
  static RectF Draw(const TextFormat* lf, Graphics& g, const String& text, float x, float y, int color, int anchor,
                    bool ruby);
  static RectF Draw(Graphics& g, const String& text, float x, float y, int color, int anchor, bool ruby);
  static float StringWidthF(const TextFormat* lf, const Font& font, const String& text);
  static float StringWidthF(const Font& font, const String& text) { return StringWidthF(nullptr, font, text); }
  static int StringWidth(const TextFormat* lf, const Font& font, const String& text);
  static int StringWidth(const Font& font, const String& text) { return StringWidth(nullptr, font, text); }
  static void SetCacheSize(int size);
  static int GetCacheSize();
  // Also clears the translation cache.
  static void ClearCache();

  // Markup

  // Fills the placeholders from the tab-separated `args`, then applies the replacement words.
  static String Replace(const String& text, const String& args = nullptr);
  static void SetReplaceWord(const String& from, const String& to);
  static String RemoveTag(const String& text);
  static String RemovePositionTag(const String& text);
  static String RemoveColorTag(const String& text);

  // Pictures are drawn for a 12-pixel font and scale with the text. A frame of -1 animates.
  static Ref<Pictograph> AddPictograph(const String& key, const Ref<Seb>& seb, int frame, int wait, int x, int y,
                                       int margin, int scale, bool enableColor);
  static Ref<Pictograph> GetPictograph(const String& key);
  static void RemovePictograph(const String& key);
  static void ClearPictographs();

  static void AddRuby(const String& word, const String& ruby);
  // Lines of "word|reading".
  static void AddRuby(const String& source);
  static void ClearRuby();

  int length_ = 0;  // typewriter units
  int pos_ = 0;     // thousandths of a unit shown
  int frame_ = 0;
  float width_ = kUnbounded;
  float height_ = kUnbounded;
  bool autoScale_;
  bool multiLine_ = true;
  bool overArea_ = false;  // some block lies outside the box, so drawing clips

 private:
  class Builder;

  // A reading met in the markup.
  struct MacroRuby {
    String src_ = u"";
    Array<String> rubyAry_;
    int index_ = -1;
  };

  void Rebuild();
  void BuildBlocks();
  void BuildRubies();
  Font LocalizedFont(Font font) const;
  static Font WithoutPackScale(Font font);
  void ShrinkToFit();
  void DrawDebugFrames(Graphics& g, float dx, float dy) const;
  bool IsBounded() const { return width_ != kUnbounded && height_ != kUnbounded; }

  List<TextBlock> textBlocks_;
  Font font_;
  int color_ = 0;
  String text_;
  int textHashCode_ = 0;
  int speed_ = 0;
  int64_t beginTime_ = 0;  // ms; 0 until the typewriter starts
  int timeOffset_ = 0;     // ms gained by extra calls of Frame
  int64_t lastAppFrame_ = 0;
  int lineSpace_ = 0;
  int anchor_ = 0;
  float textWidth_ = 0;
  bool format_ = false;
  int draw_ = 0;
  float scaleRatio_ = 0;
  int textCheckSize_ = 0;
  bool localizeFontEnable_;
  bool adjustFontSize_ = false;  // a language pack's scale has been taken out of font_
  int requestFontSize_ = -1;
  bool rubyEnable_ = false;
  List<MacroRuby> macroRubiesTemp_;

  static inline bool renderRectVisible_ = false;
  static inline bool pictographVisible_ = true;
  static inline bool buttonVisible_ = true;
};

}  // namespace velmo
