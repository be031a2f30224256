#pragma once

#include <optional>

#include "framework/data/Point.h"
#include "framework/graphics/Seb.h"
#include "park/util/Merrow.h"

namespace merrow {

// Where the characters lie in a number sheet.
struct NumberFont {
  static constexpr int kMinus = 11;   // As in the layouts, which share the sheets.
  static constexpr int kPlus = 12;    // Before a bonus; the sheets of the everyday size have none.
  static constexpr int kComma = 14;   // As in the layouts.
  static constexpr int kDollar = 18;  // Before an amount shown in dollars, where the yen sign stands after it.
  static constexpr int kPoint = 19;   // The decimal point of cents, as narrow as the comma.

  // The frame that draws a decimal point: the sheet's own point, or where it has none, `otherwise`.
  static int PointFrameOf(const Seb& sheet, int otherwise = kComma) {
    return HasOwnPoint(sheet) ? kPoint : otherwise;
  }
  static bool HasOwnPoint(const Seb& sheet) { return kPoint < sheet.GetMaxFrame() && !sheet.CheckEmpty(kPoint); }

  // A comma stands in a room of its own between the digits, with `kCommaClearance` clear columns on each side of its
  // picture, so that it reads as a mark apart even where the digits' outlines meet. The room takes the place of the
  // spacing between the digits on either side of it.
  static constexpr int kCommaClearance = 2;
  static bool HasOwnComma(const Seb& sheet, int frame = kComma) {
    return frame >= 0 && frame < sheet.GetMaxFrame() && !sheet.CheckEmpty(frame);
  }
  // Unscaled, in pixels.
  static int CommaRoom(const Sprite& comma) { return kCommaClearance + comma.W() + kCommaClearance; }
  // Where the comma's frame is drawn from the left of its room and the top of the digits' cells `cellHeight` high, so
  // that its picture stands clear of the digit before it and its foot on theirs. Unscaled.
  static Point CommaPlace(const Sprite& comma, int cellHeight) {
    return {kCommaClearance - comma.X(), cellHeight - comma.H() - comma.Y()};
  }

  // None for a character that the sheets lack.
  static constexpr std::optional<int> FrameOf(char16_t ch) {
    if (ch >= u'0' && ch <= u'9') return ch - u'0';
    for (const Glyph& glyph : NumImageFrameTable) {
      if (glyph.ch == ch) return glyph.frame;
    }
    return std::nullopt;
  }

 private:
  struct Glyph {
    char16_t ch;
    int frame;
  };

  static constexpr Glyph NumImageFrameTable[] = {
      {u'x', 10},     {u'×', 10}, {u':', 10},  {u',', kComma}, {u'.', kComma},  {u'万', 12}, {u'+', kPlus},
      {u'-', kMinus}, {u'/', 16}, {u'円', 16}, {u'¥', 16},     {u'$', kDollar}, {u'G', 16},  {u'人', 20},
      {u'位', 22},    {u'%', 23}, {u'点', 24}, {u'億', 25},    {u'倍', 26},     {u'～', 27}, {u'~', 27}};
};

}  // namespace merrow
