#include "framework/base/String.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "framework/base/Exception.h"
#include "framework/base/List.h"

namespace velmo {
namespace {

using Count = std::atomic<int>;

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

Count* CountOf(const char16_t* units) { return reinterpret_cast<Count*>(const_cast<char16_t*>(units)) - 1; }

int Found(size_t position) { return position == std::u16string_view::npos ? -1 : static_cast<int>(position); }

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Takes one code point off the front. A broken sequence gives one replacement for its longest valid beginning.
char32_t TakeCodePoint(std::string_view& bytes) {
  const auto lead = static_cast<uint8_t>(bytes.front());
  bytes.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xC2 || lead > 0xF4) return kReplacement;

  const int trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  // The second byte's range rules out overlong forms, surrogates and values past U+10FFFF.
  uint8_t low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  uint8_t high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  char32_t point = lead & (0x3F >> trailing);
  for (int i = 0; i < trailing; ++i) {
    const uint8_t next = bytes.empty() ? 0 : static_cast<uint8_t>(bytes.front());
    if (next < low || next > high) return kReplacement;
    bytes.remove_prefix(1);
    point = point << 6 | (next & 0x3F);
    low = 0x80;
    high = 0xBF;
  }
  return point;
}

void AppendUtf8(std::string& bytes, char32_t point) {
  static constexpr uint8_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  const int trailing = point < 0x80 ? 0 : point < 0x800 ? 1 : point < kFirstSupplementary ? 2 : 3;
  bytes.push_back(static_cast<char>(kLeadMarks[trailing] | point >> (6 * trailing)));
  for (int i = trailing - 1; i >= 0; --i) bytes.push_back(static_cast<char>(0x80 | (point >> (6 * i) & 0x3F)));
}

std::string GeneralFormat(double value, int digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return "0";
  char text[32];
  std::snprintf(text, sizeof text, "%.*G", digits, value);
  return text;
}

template <class Map>
String MapUnits(std::u16string_view units, Map map) {
  std::u16string mapped(units);
  for (char16_t& unit : mapped) unit = static_cast<char16_t>(map(unit));
  return String(mapped);
}

}  // namespace

String::String(std::u16string_view units) : units_(u""), length_(static_cast<int>(units.size())) {
  if (units.empty()) return;
  if (units.size() > INT32_MAX) ThrowNegativeSize(static_cast<int64_t>(units.size()));
  auto* count = new (::operator new(sizeof(Count) + units.size() * sizeof(char16_t))) Count(1);
  auto* copy = reinterpret_cast<char16_t*>(count + 1);
  units.copy(copy, units.size());
  units_ = copy;
  owned_ = true;
}

String::String(char16_t unit, int count) {
  if (count < 0) ThrowNegativeSize(count);
  *this = String(std::u16string(static_cast<size_t>(count), unit));
}

void String::Retain() const { CountOf(units_)->fetch_add(1, std::memory_order_relaxed); }

void String::Release() const {
  Count* count = CountOf(units_);
  if (count->fetch_sub(1, std::memory_order_acq_rel) == 1) ::operator delete(count);
}

String String::FromUtf8(std::string_view bytes) { return Concat(bytes); }

std::string String::ToUtf8() const {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(length_));
  for (int i = 0; i < length_; ++i) {
    char32_t point = units_[i];
    if (IsHighSurrogate(point) && i + 1 < length_ && IsLowSurrogate(units_[i + 1])) {
      point = kFirstSupplementary + ((point & 0x3FF) << 10 | (units_[++i] & 0x3FF));
    } else if (IsHighSurrogate(point) || IsLowSurrogate(point)) {
      point = kReplacement;
    }
    AppendUtf8(bytes, point);
  }
  return bytes;
}

int String::IndexOf(char16_t unit, int from) const {
  CheckRange(from, 0, Length());
  return Found(View().find(unit, static_cast<size_t>(from)));
}

int String::IndexOf(const String& part, int from) const {
  CheckRange(from, 0, Length());
  return Found(View().find(part.CheckedView(), static_cast<size_t>(from)));
}

int String::LastIndexOf(char16_t unit) const { return Found(CheckedView().rfind(unit)); }
int String::LastIndexOf(const String& part) const { return Found(CheckedView().rfind(part.CheckedView())); }
bool String::StartsWith(const String& prefix) const { return CheckedView().starts_with(prefix.CheckedView()); }
bool String::EndsWith(const String& suffix) const { return CheckedView().ends_with(suffix.CheckedView()); }

String String::Substring(int start) const { return Substring(start, Length() - start); }

String String::Substring(int start, int count) const {
  CheckRange(start, count, Length());
  return count == length_ ? *this : String(View().substr(static_cast<size_t>(start), static_cast<size_t>(count)));
}

String String::Insert(int index, const String& part) const {
  return StringBuilder().Append(CheckedView()).Insert(index, part).ToString();
}

String String::Remove(int start, int count) const {
  return StringBuilder().Append(CheckedView()).Remove(start, count).ToString();
}

String String::Replace(char16_t from, char16_t to) const {
  if (!Contains(from)) return *this;
  return MapUnits(View(), [=](char16_t unit) { return unit == from ? to : unit; });
}

String String::Replace(const String& from, const String& to) const {
  if (from.IsEmpty()) throw ArgumentException(u"The text to replace is empty");
  return Contains(from) ? Join(to, Split(from)) : *this;
}

String String::Trim() const { return TrimStart().TrimEnd(); }

String String::TrimStart() const {
  return Substring(static_cast<int>(std::find_if_not(begin(), end(), IsWhiteSpace) - begin()));
}

String String::TrimEnd() const {
  int count = Length();
  while (count > 0 && IsWhiteSpace(units_[count - 1])) --count;
  return Substring(0, count);
}

String String::PadLeft(int width, char16_t fill) const {
  return width <= Length() ? *this : String(fill, width - length_) + *this;
}

String String::PadRight(int width, char16_t fill) const {
  return width <= Length() ? *this : *this + String(fill, width - length_);
}

String String::ToLowerAscii() const {
  return MapUnits(CheckedView(),
                  [](char16_t unit) { return unit >= u'A' && unit <= u'Z' ? unit - u'A' + u'a' : unit; });
}

String String::ToUpperAscii() const {
  return MapUnits(CheckedView(),
                  [](char16_t unit) { return unit >= u'a' && unit <= u'z' ? unit - u'a' + u'A' : unit; });
}

Array<String> String::Split(char16_t separator) const { return Split(String(separator, 1)); }

Array<String> String::Split(const String& separator) const {
  if (separator.IsEmpty()) return {Substring(0)};
  List<String> pieces;
  int start = 0;
  for (int at; (at = IndexOf(separator, start)) >= 0; start = at + separator.length_) pieces.Add(Slice(start, at));
  pieces.Add(Substring(start));
  return pieces.ToArray();
}

bool IsWhiteSpace(char16_t unit) {
  constexpr std::u16string_view kOthers = u" \u0085\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
  return (unit >= u'\t' && unit <= u'\r') || (unit >= 0x2000 && unit <= 0x200A) || kOthers.find(unit) != kOthers.npos;
}

StringBuilder& StringBuilder::Append(std::u16string_view units) {
  units_.append(units);
  return *this;
}

StringBuilder& StringBuilder::Append(std::string_view utf8) {
  while (!utf8.empty()) {
    const char32_t point = TakeCodePoint(utf8);
    if (point < kFirstSupplementary) {
      units_.push_back(static_cast<char16_t>(point));
    } else {
      units_.push_back(static_cast<char16_t>(0xD800 | (point - kFirstSupplementary) >> 10));
      units_.push_back(static_cast<char16_t>(0xDC00 | (point & 0x3FF)));
    }
  }
  return *this;
}

StringBuilder& StringBuilder::Append(float value) { return Append(GeneralFormat(value, kFloatDigits)); }
StringBuilder& StringBuilder::Append(double value) { return Append(GeneralFormat(value, kDoubleDigits)); }

void StringBuilder::SetLength(int length) {
  if (length < 0) ThrowNegativeSize(length);
  units_.resize(static_cast<size_t>(length));
}

StringBuilder& StringBuilder::Insert(int index, const String& text) {
  CheckRange(index, 0, Length());
  units_.insert(static_cast<size_t>(index), text.View());
  return *this;
}

StringBuilder& StringBuilder::Remove(int start, int count) {
  CheckRange(start, count, Length());
  units_.erase(static_cast<size_t>(start), static_cast<size_t>(count));
  return *this;
}

String operator+(const String& a, const String& b) { return Concat(a, b); }

std::ostream& operator<<(std::ostream& out, const String& text) {
  return out << (text.IsNull() ? "(null)" : text.ToUtf8());
}

void PrintTo(const String& text, std::ostream* out) { *out << text; }

}  // namespace velmo
