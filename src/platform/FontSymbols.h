#pragma once

#include <vector>

namespace velmo {

// A corner of a symbol's outline, in thousandths of the font size, with y up from the baseline.
struct SymbolPoint {
  float x = 0;
  float y = 0;
};

// Counter-clockwise polygons are ink; clockwise ones cut holes in it.
using SymbolOutline = std::vector<std::vector<SymbolPoint>>;

// Our drawing of a full-width symbol that the installed typeface lacks (arrows, stars, notes), or an empty outline.
SymbolOutline DrawSymbol(char32_t character);

// The hollow box that stands for a character nobody has drawn.
SymbolOutline DrawMissingSymbol();

}  // namespace velmo
