/*
 * Detects the encoding of stored bytes and decodes them accordingly. Well-formed UTF-8 is accepted
 * first, then Shift_JIS if it decodes without replacement characters; what remains is judged by
 * byte patterns and by scores for both encodings. GetString decodes with the detected name and
 * falls back to the default decoding when there is none or its decoder throws.
 */
#include <string_view>

#include "framework/base/Exception.h"
#include "framework/base/JString.h"
#include "framework/data/Config.h"
#include "framework/data/StringUtil.h"

namespace velmo {
namespace {

using ByteView = std::span<const uint8_t>;

constexpr String kUtf8 = u"UTF-8";
constexpr String kShiftJis = u"Shift_JIS";
constexpr char16_t kReplacement = u'\uFFFD';
constexpr uint8_t kEscape = 0x1B;

constexpr bool In(uint8_t byte, uint8_t low, uint8_t high) { return low <= byte && byte <= high; }
constexpr bool IsContinuation(uint8_t byte) { return In(byte, 0x80, 0xBF); }
constexpr bool IsAscii(uint8_t byte) { return byte < 0x80; }

std::string_view AsChars(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

// Decoding replaces whatever is ill-formed, so only well-formed bytes come back the same.
bool IsWellFormedUtf8(ByteView bytes) {
  // The ASCII test spares plain text the round trip. Empty input passes it as well, so it is
  // reported as UTF-8.
  return std::ranges::all_of(bytes, IsAscii) || String::FromUtf8(AsChars(bytes)).ToUtf8() == AsChars(bytes);
}

// A zero byte next to an ASCII byte occurs in either byte order: "AB" is 00 41 00 42 or 41 00 42
// 00, and both contain such a pair.
bool LooksLikeUtf16(ByteView bytes) {
  return std::ranges::adjacent_find(bytes, [](uint8_t b, uint8_t next) { return b == 0 && IsAscii(next); }) !=
         bytes.end();
}

bool LooksBinary(ByteView bytes) {
  return std::ranges::any_of(bytes, [](uint8_t b) { return b <= 0x06 || b == 0x7F || b == 0xFF; });
}

bool HasJisEscape(ByteView bytes) {
  constexpr std::string_view kSequences[] = {"\033$@", "\033$B",  "\033(B",      "\033(I",
                                             "\033(J", "\033$(D", "\033&@\033$B"};
  return std::ranges::any_of(kSequences, [&](auto sequence) { return AsChars(bytes).find(sequence) != sequence.npos; });
}

// Each answers the length of the multi-byte character that starts the bytes (two or more of them), or 0.
size_t ShiftJisLength(ByteView b) {
  const bool lead = In(b[0], 0x81, 0x9F) || In(b[0], 0xE0, 0xFC);
  return lead && (In(b[1], 0x40, 0x7E) || In(b[1], 0x80, 0xFC)) ? 2 : 0;
}

// Four-byte sequences are not counted and add nothing to the score.
size_t Utf8Length(ByteView b) {
  if (In(b[0], 0xC0, 0xDF) && IsContinuation(b[1])) return 2;
  return b.size() > 2 && In(b[0], 0xE0, 0xEF) && IsContinuation(b[1]) && IsContinuation(b[2]) ? 3 : 0;
}

// How many of the bytes belong to multi-byte characters.
size_t Score(ByteView bytes, size_t (*lengthAt)(ByteView)) {
  size_t score = 0;
  while (bytes.size() > 1) {
    const size_t length = lengthAt(bytes);
    score += length;
    // Moves on by at least one byte, or a length of 0 would loop forever. For E3 81 82, UTF-8
    // scores 3, while Shift_JIS takes E3 81 for 2 and leaves a last byte that is not examined.
    bytes = bytes.subspan(std::max<size_t>(length, 1));
  }
  return score;
}

String GuessFromBytes(const Bytes& bytes) {
  const ByteView view = bytes.Span();
  // Has to precede the binary test, which would reject UTF-16 text for its zero bytes.
  if (LooksLikeUtf16(view)) return u"UTF-16";
  if (LooksBinary(view)) return nullptr;
  // Escape is excluded so that text with JIS shift sequences gets past this line to the next test.
  if (std::ranges::all_of(view, [](uint8_t b) { return b != kEscape && IsAscii(b); })) return u"ASCII";
  if (HasJisEscape(view)) return u"JIS";

  const size_t utf8 = Score(view, Utf8Length);
  const size_t shiftJis = Score(view, ShiftJisLength);
  // The scores settle only which encoding is tried first, with the configuration breaking a tie; a
  // candidate still has to decode without U+FFFD. If both fail, the bytes count as binary.
  const bool utf8First = utf8 == shiftJis ? Config::IsModernAppliType() : utf8 > shiftJis;
  for (const String& candidate : {utf8First ? kUtf8 : kShiftJis, utf8First ? kShiftJis : kUtf8}) {
    if (!JString::New(bytes, candidate).Contains(kReplacement)) return candidate;
  }
  return nullptr;
}

}  // namespace

String StringUtil::GetCode(const Bytes& bytes) {
  if (IsWellFormedUtf8(bytes.Span())) return kUtf8;
  const String asShiftJis = JString::New(bytes, kShiftJis);
  if (!asShiftJis.IsEmpty() && !asShiftJis.Contains(kReplacement)) return kShiftJis;
  return GuessFromBytes(bytes);
}

String StringUtil::GetString(const Bytes& bytes) {
  const String code = GetCode(bytes);
  try {
    if (!code.IsNull()) return JString::New(bytes, code);
  } catch (const Exception&) {
    // There is no decoder of that name.
  }
  return JString::New(bytes);
}

}  // namespace velmo
