#pragma once

#include "framework/base/String.h"

namespace velmo {

// The text with its half-width katakana and marks (ｽﾋﾟｰﾄﾞ, ｢｣, ､, ｡) in full width (スピード, 「」, 、, 。), a letter
// and the voicing mark after it becoming one voiced letter. Everything else stays as it is.
String WidenKana(const String& text);

}  // namespace velmo
