#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

#include "framework/base/Array.h"

namespace velmo {

// Immutable UTF-16 text. Lengths and positions count code units. Null differs from empty: a default String is null, and
// asking a null one about its contents throws. A u"..." literal converts without allocating; copies share their units.
class String {
 public:
  constexpr String() = default;
  constexpr String(std::nullptr_t) {}
  // For literals and other arrays that live as long as the program.
  template <size_t N>
  constexpr String(const char16_t (&literal)[N])
      : units_(literal), length_(static_cast<int>(literal[N - 1] == 0 ? N - 1 : N)) {}
  template <size_t N>
  String(char16_t (&buffer)[N]) = delete;
  explicit String(std::u16string_view units);
  String(char16_t unit, int count);
  constexpr String(const String& other) : units_(other.units_), length_(other.length_), owned_(other.owned_) {
    if (owned_) Retain();
  }
  constexpr String(String&& other) noexcept
      : units_(std::exchange(other.units_, nullptr)),
        length_(std::exchange(other.length_, 0)),
        owned_(std::exchange(other.owned_, false)) {}
  constexpr ~String() {
    if (owned_) Release();
  }
  constexpr String& operator=(String other) noexcept {
    std::swap(units_, other.units_);
    std::swap(length_, other.length_);
    std::swap(owned_, other.owned_);
    return *this;
  }

  // Ill-formed input becomes U+FFFD, both ways. Null gives no bytes.
  static String FromUtf8(std::string_view bytes);
  std::string ToUtf8() const;

  constexpr bool IsNull() const { return units_ == nullptr; }
  constexpr bool IsNullOrEmpty() const { return length_ == 0; }
  // The units; none for null.
  constexpr std::u16string_view View() const { return {units_, static_cast<size_t>(length_)}; }

  // Null equals only null, and sorts first. Order is by code unit.
  friend constexpr bool operator==(const String& a, const String& b) {
    return a.IsNull() == b.IsNull() && a.View() == b.View();
  }
  friend constexpr std::strong_ordering operator<=>(const String& a, const String& b) {
    if (a.IsNull() || b.IsNull()) return b.IsNull() <=> a.IsNull();
    return a.View() <=> b.View();
  }

  // Everything below throws on null.
  constexpr int Length() const {
    if (!units_) ThrowNullReference();
    return length_;
  }
  constexpr bool IsEmpty() const { return Length() == 0; }
  constexpr char16_t operator[](int index) const {
    CheckIndex(index, Length());
    return units_[index];
  }
  constexpr const char16_t* begin() const { return units_; }
  constexpr const char16_t* end() const { return units_ + Length(); }

  // Searches answer -1 for "none". `from` may be the length.
  int IndexOf(char16_t unit, int from = 0) const;
  int IndexOf(const String& part, int from = 0) const;
  int LastIndexOf(char16_t unit) const;
  int LastIndexOf(const String& part) const;
  bool Contains(char16_t unit) const { return IndexOf(unit) >= 0; }
  bool Contains(const String& part) const { return IndexOf(part) >= 0; }
  bool StartsWith(const String& prefix) const;
  bool EndsWith(const String& suffix) const;

  String Substring(int start) const;
  // `count` units from `start`; Slice takes an end instead.
  String Substring(int start, int count) const;
  String Slice(int begin, int end) const { return Substring(begin, end - begin); }
  String Insert(int index, const String& part) const;
  String Remove(int start, int count) const;
  String Replace(char16_t from, char16_t to) const;
  String Replace(const String& from, const String& to) const;
  String Trim() const;
  String TrimStart() const;
  String TrimEnd() const;
  String PadLeft(int width, char16_t fill = u' ') const;
  String PadRight(int width, char16_t fill = u' ') const;
  // For keys and file names; StringEx has the Unicode case mappings.
  String ToLowerAscii() const;
  String ToUpperAscii() const;
  // Keeps empty pieces, so there is always at least one.
  Array<String> Split(char16_t separator) const;
  Array<String> Split(const String& separator) const;

  template <class Range>
  static String Join(const String& separator, const Range& items);

  template <class T>
  String& operator+=(const T& tail);

 private:
  void Retain() const;
  void Release() const;
  std::u16string_view CheckedView() const { return {units_, static_cast<size_t>(Length())}; }

  const char16_t* units_ = nullptr;
  int length_ = 0;
  bool owned_ = false;  // A count lies just before the units.
};

// Unicode white space, as Trim understands it.
bool IsWhiteSpace(char16_t unit);

// Builds a text piece by piece. Null appends nothing, a bool "True" or "False", a number its decimal text (7
// significant digits for a float, 15 for a double), and narrow text is read as UTF-8.
class StringBuilder {
 public:
  StringBuilder& Append(const String& text) { return Append(text.View()); }
  StringBuilder& Append(std::u16string_view units);
  template <size_t N>
  StringBuilder& Append(const char16_t (&literal)[N]) {
    return Append(std::u16string_view(literal));
  }
  StringBuilder& Append(std::string_view utf8);
  StringBuilder& Append(float value);
  StringBuilder& Append(double value);
  template <std::integral T>
  StringBuilder& Append(T value) {
    if constexpr (std::same_as<T, bool>) {
      return Append(value ? "True" : "False");
    } else if constexpr (std::same_as<T, char16_t> || std::same_as<T, char>) {
      units_.push_back(static_cast<char16_t>(value));
      return *this;
    } else {
      return Append(std::string_view(std::to_string(value)));
    }
  }

  int Length() const { return static_cast<int>(units_.size()); }
  void SetLength(int length);
  void Clear() { units_.clear(); }
  char16_t& operator[](int index) {
    CheckIndex(index, Length());
    return units_[static_cast<size_t>(index)];
  }
  StringBuilder& Insert(int index, const String& text);
  StringBuilder& Remove(int start, int count);

  std::u16string_view View() const { return units_; }
  String ToString() const { return String(View()); }

 private:
  std::u16string units_;
};

// `Concat(u"Year ", year, u'!')`: the texts of all the parts, as StringBuilder appends them.
template <class... Parts>
String Concat(const Parts&... parts) {
  StringBuilder builder;
  (builder.Append(parts), ...);
  return builder.ToString();
}

// Null counts as empty. Mind that `u"a" + 1` is pointer arithmetic; Concat has no such trap.
String operator+(const String& a, const String& b);
template <std::same_as<String> S, class T>
requires std::is_arithmetic_v<T> String operator+(const S& text, T value) { return Concat(text, value); }

template <class T>
String& String::operator+=(const T& tail) {
  return *this = Concat(*this, tail);
}

template <class Range>
String String::Join(const String& separator, const Range& items) {
  StringBuilder builder;
  bool first = true;
  for (const auto& item : items) {
    if (!std::exchange(first, false)) builder.Append(separator);
    builder.Append(item);
  }
  return builder.ToString();
}

// Writes UTF-8, or "(null)". PrintTo keeps test failures readable.
std::ostream& operator<<(std::ostream& out, const String& text);
void PrintTo(const String& text, std::ostream* out);

}  // namespace velmo

template <>
struct std::hash<velmo::String> {
  size_t operator()(const velmo::String& text) const { return std::hash<std::u16string_view>()(text.View()); }
};
