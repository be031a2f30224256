#pragma once

#include "park/util/Merrow.h"

namespace merrow {

// The texts of the online screens: translated by the language tables, else by a table of their own.
class VelmoText {
 public:
  VelmoText() = delete;

  static String LT(const String& text);
  // "<i>" becomes the i-th of the tab-separated arguments, each translated too.
  static String LT(const String& text, const String& arg);
  static String LT(const String& text, int arg) { return LT(text, Concat(arg)); }

  // Rows of a source text and its translation. This game needs none.
  static const Array<Array<String>> TRANSLATE_TABLE;
};

}  // namespace merrow
