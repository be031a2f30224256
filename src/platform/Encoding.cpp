/*
 * Converts between bytes and UTF-16 through ICU and answers questions about single UTF-16 units
 * and their order. Decode and Encode open a converter for each call and run it through
 * MeasureThenFill; a name that ICU cannot open gives an empty optional, while a failed conversion
 * throws. FromShiftJis and Collate instead keep one ICU object per thread.
 */
#include "platform/Encoding.h"

#include <strings.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/ucol.h>

#include <stdexcept>

#include "platform/Locale.h"

namespace velmo {
namespace {

icu::LocalUConverterPointer OpenConverter(const std::string& encoding) {
  if (encoding.empty()) return icu::LocalUConverterPointer();  // ICU would pick the machine's own.
  // ICU's plain "UTF-16" handles byte-order marks by itself, so the little-endian converter is
  // named, whatever the letter case asked for.
  const char* name = strcasecmp(encoding.c_str(), "UTF-16") == 0 ? "UTF-16LE" : encoding.c_str();
  UErrorCode status = U_ZERO_ERROR;
  return icu::LocalUConverterPointer(ucnv_open(name, &status));
}

// Runs an ICU conversion twice: once to learn the length, once into a buffer of that length.
template <class Result, class Convert>
Result MeasureThenFill(Convert convert) {
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = convert(nullptr, 0, status);
  Result result(static_cast<size_t>(length), 0);
  // Measuring with no room ends in a buffer-overflow status even when all is well, so that status
  // is dropped. A real error comes up again in the second call and is caught there. A buffer
  // without room for a terminator is only a warning to ICU.
  status = U_ZERO_ERROR;
  convert(result.data(), length, status);
  if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
  return result;
}

// Code page 932's user-defined area lands here: 0xF040 becomes U+E000, which FromShiftJis answers
// with 0.
bool IsPrivateUse(char16_t unit) { return unit >= 0xE000 && unit <= 0xF8FF; }

}  // namespace

std::optional<std::u16string> Encoding::Decode(std::span<const uint8_t> bytes, const std::string& encoding) {
  const auto converter = OpenConverter(encoding);
  if (converter.isNull()) return std::nullopt;
  return MeasureThenFill<std::u16string>([&](char16_t* out, int32_t room, UErrorCode& status) {
    return ucnv_toUChars(converter.getAlias(), out, room, reinterpret_cast<const char*>(bytes.data()),
                         static_cast<int32_t>(bytes.size()), &status);
  });
}

std::optional<std::vector<uint8_t>> Encoding::Encode(std::u16string_view text, const std::string& encoding) {
  const auto converter = OpenConverter(encoding);
  if (converter.isNull()) return std::nullopt;
  if (ucnv_getType(converter.getAlias()) == UCNV_US_ASCII) {
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setSubstChars(converter.getAlias(), "?", 1, &status);  // In place of an invisible control code.
  }
  return MeasureThenFill<std::vector<uint8_t>>([&](uint8_t* out, int32_t room, UErrorCode& status) {
    return ucnv_fromUChars(converter.getAlias(), reinterpret_cast<char*>(out), room, text.data(),
                           static_cast<int32_t>(text.size()), &status);
  });
}

char16_t Encoding::FromShiftJis(uint16_t code) {
  // ICU's table shuffles three control codes, so the single bytes are answered here.
  constexpr uint16_t kFirstKatakana = 0xA1, kLastKatakana = 0xDF;
  if (code < 0x80) return code;
  // The block keeps its order in Unicode: 0xB1 is 0x10 past 0xA1, so it gives U+FF71, 'ｱ'.
  if (code >= kFirstKatakana && code <= kLastKatakana) return static_cast<char16_t>(u'｡' + code - kFirstKatakana);
  // What is left below here has no valid lead byte: 0x80, 0xA0, 0xE0 and up, and pairs led by less
  // than 0x81.
  if (code < 0x8100) return 0;

  // A converter carries state between calls and must not be used by two threads at once.
  thread_local const icu::LocalUConverterPointer converter = OpenConverter("windows-31j");
  const char bytes[] = {static_cast<char>(code >> 8), static_cast<char>(code)};
  char16_t units[4] = {};
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = ucnv_toUChars(converter.getAlias(), units, 4, bytes, 2, &status);
  // A bad pair may come out as a replacement character, or as one followed by its trail byte's own
  // character; both fail here.
  const bool assigned = U_SUCCESS(status) && length == 1 && units[0] != u'\uFFFD' && !IsPrivateUse(units[0]);
  return assigned ? units[0] : 0;
}

// These are one-to-one mappings that ignore the language, so 'ß' has no single upper-case unit and
// stays as it is.
char16_t Encoding::ToLower(char16_t unit) { return static_cast<char16_t>(u_tolower(unit)); }

char16_t Encoding::ToUpper(char16_t unit) { return static_cast<char16_t>(u_toupper(unit)); }

bool Encoding::IsDigit(char16_t unit) { return u_isdigit(unit); }

bool Encoding::IsLower(char16_t unit) { return u_islower(unit); }

bool Encoding::IsUpper(char16_t unit) { return u_isupper(unit); }

int Encoding::Collate(std::u16string_view a, std::u16string_view b) {
  // The language is read at a thread's first comparison and kept for that thread from then on.
  thread_local const icu::LocalUCollatorPointer collator = [] {
    UErrorCode status = U_ZERO_ERROR;
    return icu::LocalUCollatorPointer(ucol_open(Locale::Current().Language().value_or("").c_str(), &status));
  }();
  // Without a collator the order is that of the UTF-16 code units.
  if (collator.isNull()) return a.compare(b);
  return ucol_strcoll(collator.getAlias(), a.data(), static_cast<int32_t>(a.size()), b.data(),
                      static_cast<int32_t>(b.size()));
}

}  // namespace velmo
