#pragma once

#include <functional>

#include "framework/base/String.h"

namespace velmo {

// The text with its half-width katakana and marks (ｽﾋﾟｰﾄﾞ, ｢｣, ､, ｡) in full width (スピード, 「」, 、, 。), a letter
// and the voicing mark after it becoming one voiced letter. Everything else stays as it is.
String WidenKana(const String& text);

// The text to draw in a room `room` wide: in Japanese, a line kept in half-width katakana (ｽﾋﾟｰﾄﾞ) in full width
// (スピード) where that is no wider than the room by `widthOf`, and as it is where it would have to shrink or wrap.
// Texts with markup or more than one line, and a room of no width, keep the text as it is.
String WideKanaWhereItFits(const String& text, float room, const std::function<float(const String&)>& widthOf);

}  // namespace velmo
