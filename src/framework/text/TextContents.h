#pragma once

#include <cstddef>

#include "framework/base/String.h"

namespace velmo {

class Graphics;

// A label together with how it is drawn. It remembers which of size, colour and style nobody has chosen.
class TextContents {
 public:
  enum class Styles { Plain, Bold, Shadow };

  // A `color2` of 0 keeps the style's own.
  TextContents(const String& text = nullptr);
  template <size_t N>
  TextContents(const char16_t (&text)[N]) : TextContents(String(text)) {}
  TextContents(const String& text, int color);
  TextContents(const String& text, int color, int size);
  TextContents(const String& text, int color, Styles style, int color2);
  TextContents(const String& text, int color, Styles style, int color2, int size);
  // In the context's colour and font size.
  TextContents(Graphics& g, const String& label);
  TextContents(Graphics& g, const String& label, Styles style, int color2 = 0);

  int FontSize() const { return fontSize_; }
  void SetFontSize(int size);
  int Color() const { return color_; }
  void SetColor(int color);
  Styles Style() const;
  // Also resets Color2.
  void SetStyle(Styles style);

  bool IsBold() const { return Has(Bold); }
  bool IsShadow() const { return Has(Shadow); }
  bool IsSizeDefault() const { return Has(SizeDefault); }
  bool IsColorDefault() const { return Has(ColorDefault); }
  bool IsStyleDefault() const { return Has(StyleDefault); }
  void SetIsBold(bool on) { SetFlag(Bold, on); }
  void SetIsShadow(bool on) { SetFlag(Shadow, on); }
  void SetIsSizeDefault(bool on) { SetFlag(SizeDefault, on); }
  void SetIsColorDefault(bool on) { SetFlag(ColorDefault, on); }
  void SetIsStyleDefault(bool on) { SetFlag(StyleDefault, on); }

  void Draw(Graphics& g, float x, float y, int anchor) const;

  bool operator==(const String& text) const { return Text == text; }
  String ToString() const { return Text.IsNull() ? String(u"") : Text; }

  String Text;       // null draws nothing
  int Color2 = 0;    // the border of bold text
  int WidthMax = 0;  // the font shrinks to this width; 0 for no limit

 private:
  enum Flags { Bold = 1, Shadow = 2, SizeDefault = 4, ColorDefault = 8, StyleDefault = 16 };

  bool Has(Flags flag) const { return (flag_ & flag) != 0; }
  void SetFlag(Flags flag, bool on) { flag_ = on ? flag_ | flag : flag_ & ~flag; }

  int flag_ = 0;
  int fontSize_;
  int color_;
};

}  // namespace velmo
