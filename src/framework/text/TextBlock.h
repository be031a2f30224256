#pragma once

#include "framework/base/Array.h"
#include "framework/base/List.h"
#include "framework/base/String.h"
#include "framework/text/Font.h"

namespace velmo {

class Graphics;
class TextLayout;

// One placed piece of a TextLayout: a run of characters that look alike, an inline picture or a pad button.
// The typewriter counts in units: a character, a picture and a button are one each.
class TextBlock {
 public:
  // One character of a reading, centred on x_ above the line whose top is y_.
  struct TextRuby {
    String text_;
    float x_;
    float y_;
  };

  struct Extent {
    int units;
    int width;
  };

  TextBlock(const Font& font, int color, int blink) : font_(font), color_(color), blink_(blink) {}

  bool IsItem() const { return isPictograph_ || isButton_; }
  int Units() const { return IsItem() ? 1 : text_.Length(); }

  // Draws at most `len` units with the box's corner at (x, y), unless they lie above or below the box. Answers how
  // many units it used.
  int Draw(const TextLayout& parent, Graphics& g, float x, float y, float boxY, float boxH, int len) const;
  // How many of `len` units this block uses, and how wide they are.
  Extent StringWidth(int len) const;

  static void DrawStringBold(Graphics& g, const Font& font, const String& text, float x, float y, int color);

  Font font_;
  int color_;
  String text_ = u"";
  float x_ = 0;  // from the box's top left
  float y_ = 0;
  int blink_;  // frames shown, then as many hidden; 0 for none
  int blinkCnt_ = 0;
  float width_ = 0;
  bool isButton_ = false;
  bool isPictograph_ = false;
  Array<String> pictographParam_;
  int start_ = -1;  // in the translated text
  int length_ = 0;
  int borderColor_ = -1;
  bool isBold_ = false;
  bool isEmphasis_ = false;
  List<TextRuby> textRubies_;

 private:
  // The block's offset within the drawing, the origin of the text, and the box's vertical span.
  struct Placement {
    float offsetX;
    float offsetY;
    float x;
    float y;
    float boxY;
    float boxH;

    bool Hides(float top, float bottom) const { return boxH != -1 && (bottom < boxY || boxY + boxH < top); }
  };

  void DrawPicture(const TextLayout& parent, Graphics& g, const Placement& at) const;
  void DrawButton(Graphics& g, const Placement& at) const;
  void DrawText(const TextLayout& parent, Graphics& g, const Placement& at, int units) const;
  void DrawEmphasis(Graphics& g, const String& shown, float x, float y, int lineSpace) const;
  void DrawRubies(Graphics& g, const String& shown, const Placement& at, int lineSpace) const;
  int PictureWidth() const;
};

}  // namespace velmo
