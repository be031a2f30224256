#pragma once

#include <cstdint>
#include <type_traits>

#include "framework/base/Array.h"
#include "framework/base/String.h"

namespace velmo {

class InputStream;
class JarInflater;

/// Placeholders, splitting, joining, fixed-width text, and the decoding of stored text.
class StringUtil {
 public:
  StringUtil() = delete;

  /// Every occurrence, never searching what was inserted. A null argument or an empty `oldStr` changes nothing.
  static String Replace(const String& value, const String& oldStr, const String& newStr);
  /// Fills "<0>", "<1>", ... with the tab-separated parts of `args`, each translated.
  static String Replace(const String& value, const String& args);
  /// Whether filling a placeholder drops an honorific that it would double.
  static bool SanSanRemove() { return sanSanRemove_; }
  static void SetSanSanRemove(bool remove) { sanSanRemove_ = remove; }

  /// A null or empty text has no parts. With `escape`, a backslash protects a separator and parts go through Escape.
  /// Splitting at "\n" takes CR LF as one line end.
  static Array<String> Split(const String& text, const String& sep, bool trim, bool excludeZeroLength, bool escape);
  /// Trims the parts.
  static Array<String> Split(const String& value, const String& sep, bool zeroSkip = false) {
    return Split(value, sep, true, zeroSkip, false);
  }
  static Array<int> SplitIntegers(const String& src, const String& sep);
  /// Resolves the escapes \t, \n and \\; any other is dropped whole.
  static String Escape(const String& text);

  /// The texts of the arguments, arrays and lists flattened. A separator goes only after text, so leading empty
  /// arguments leave none.
  template <class... Args>
  static String Join(const String& sep, const Args&... args) {
    StringBuilder sb;
    Join(sb, sep, args...);
    return sb.ToString();
  }
  template <class... Args>
  static void Join(StringBuilder& sb, const String& sep, const Args&... args) {
    (JoinOne(sb, sep, args), ...);
  }

  /// Pads to at least `len` bytes of UTF-8. With `left` the value comes first.
  static String FormatString(const String& value, int len, char16_t padding = u' ', bool left = false);
  static String FormatString(int64_t value, int len, char16_t padding = u' ', bool left = false) {
    return FormatString(Concat(value), len, padding, left);
  }
  static String Format(int64_t value, int len, char16_t padding = u' ', bool left = false) {
    return FormatString(value, len, padding, left);
  }
  /// Printable ASCII, except the space, in its full-width forms.
  static String ToWideString(const String& text);
  /// The name cut before its last ".", if it has one.
  static String WithoutExtension(const String& name);

  /// "UTF-8", "Shift_JIS", "UTF-16", "ASCII", "JIS", or null for binary data.
  static String GetCode(const Bytes& bytes);
  /// Decodes in the encoding that GetCode detects.
  static String GetString(const Bytes& bytes);

  /// The untrimmed lines of a UTF-8 text; null for a missing entry. A final line end gives one more, empty, line.
  static Array<String> LoadStringArray(const JarInflater& jar, const String& fileName, bool zeroSkip = false);
  static Array<String> LoadStringArray(InputStream& stream, bool zeroSkip = false);

 private:
  template <class T>
  static void JoinOne(StringBuilder& sb, const String& sep, const T& arg) {
    if constexpr (requires { arg.Span(); }) {
      if constexpr (requires { arg.IsNull(); }) {
        if (arg.IsNull()) return JoinOne(sb, sep, nullptr);
      }
      for (const auto& item : arg) JoinOne(sb, sep, item);
    } else {
      if (sb.Length() > 0) sb.Append(sep);
      if constexpr (requires { arg.ToString(); }) {
        sb.Append(arg.ToString());
      } else if constexpr (!std::is_null_pointer_v<T>) {
        sb.Append(arg);
      }
    }
  }

  static inline bool sanSanRemove_ = false;
};

}  // namespace velmo
