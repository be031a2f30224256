#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace merrow::services {

/// The byte forms that the game's web client speaks: big-endian numbers, length-prefixed texts and arrays, URL
/// encoding, Base64, MD5 and the query scrambler. Bytes travel as std::string.

/// The codes of the services' refusals, the second line of an "NG" reply.
namespace codes {
constexpr int kBadDigest = -90;  ///< "_2" or "_3" does not match what arrived.
constexpr int kMalformed = -91;  ///< a query or body that cannot be read
constexpr int kUnknownCgi = -92;
constexpr int kNoMarker = -93;      ///< a posted body that lacks its end marker
constexpr int kNoTimeStamp = -94;   ///< "_ts" missing or not 14 digits
constexpr int kNotLoggedIn = -95;   ///< no account for the "userid" sent
constexpr int kNotScrambled = -96;  ///< a service request without "_1" and "_2"
constexpr int kForbidden = -97;     ///< a player writing what is not theirs
constexpr int kUnknownCode = 20;    ///< a migration, gift or bonus code that the services do not hold
constexpr int kNotRegistered = 11;  ///< a friend request from or to a player without a nickname
constexpr int kFriendsFull = 12;
constexpr int kNoFriendRequest = 13;
constexpr int kNoFile = -200;    ///< the support service holds no such file
constexpr int kBadRange = -201;  ///< a support download piece outside its file
}  // namespace codes

/// A request that the services turn down, with the code and message of their refusal.
struct Refusal : std::runtime_error {
  Refusal(int code, const std::string& message) : std::runtime_error(message), code(code) {}
  int code;
};

/// Reads a copy of a body front to back; every read that runs past the end is a Refusal.
class WireReader {
 public:
  explicit WireReader(std::string_view bytes) : bytes_(bytes) {}

  int32_t Int();
  int64_t Long();
  /// A 4-byte length and that many bytes; none for the length -1.
  std::optional<std::string> Bytes();
  /// The same, where none reads as the empty text.
  std::string Text();
  std::string Take(size_t count);
  size_t Left() const { return bytes_.size() - position_; }

 private:
  std::string bytes_;
  size_t position_ = 0;
};

/// Builds a body front to back.
class WireWriter {
 public:
  WireWriter& Int(int32_t value);
  WireWriter& Long(int64_t value);
  WireWriter& Short(int16_t value);
  WireWriter& Byte(uint8_t value);
  /// A 4-byte length and the bytes; -1 for none.
  WireWriter& Bytes(const std::optional<std::string>& bytes);
  WireWriter& Raw(std::string_view bytes);
  const std::string& Result() const { return bytes_; }

 private:
  std::string bytes_;
};

/// "%XX" and "+" back to bytes; a broken escape is a Refusal.
std::string UrlDecode(std::string_view text);
/// Everything but letters, digits and "*-._" as "%XX"; a blank as "+".
std::string UrlEncode(std::string_view text);
std::string Base64Encode(std::string_view bytes);
/// Standard Base64 with padding; anything else is a Refusal.
std::string Base64Decode(std::string_view text);
/// 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
/// Byte i XOR key byte i mod the key's length; its own inverse.
std::string Scramble(std::string_view bytes, std::string_view key);
/// The pieces between the separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& items, std::string_view separator);
/// The decimal text of a whole number, or none.
std::optional<int64_t> ParseNumber(std::string_view text);

}  // namespace merrow::services
