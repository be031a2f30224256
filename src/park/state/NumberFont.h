#pragma once

#include <optional>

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
