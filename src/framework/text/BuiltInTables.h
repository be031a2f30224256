#pragma once

#include <array>
#include <span>
#include <string_view>

// The framework's own translations. A key must match to the character, and the first matching row wins.
namespace velmo {

struct BuiltInPair {
  std::u16string_view source;
  std::u16string_view translation;
};

// Japanese, English, simplified Chinese, traditional Chinese, Korean, Thai. An empty cell falls back to English.
using BuiltInMultiLangRow = std::array<std::u16string_view, 6>;

// Japanese to English: general texts and soft-key labels.
extern const std::span<const BuiltInPair> BUILTIN_TRANSLATE_TABLE;
extern const std::span<const BuiltInPair> BUILTIN_SOFTLABEL_TABLE;

extern const std::span<const BuiltInMultiLangRow> BUILTIN_MULTI_LANG_TABLE;

// Consoles call the free edition a demo.
extern const std::span<const BuiltInPair> BUILTIN_CONSOLE_TABLE;

}  // namespace velmo
