/*
 * Converts between raw bytes and the numbers, texts and encodings built on them. WireReader's
 * reads all go through Take, which checks the bounds and moves the position, so a short body ends
 * in a Refusal. WireWriter appends in the same layout and returns itself for chaining. The URL and
 * Base64 decoders also throw a Refusal on broken input, whereas ParseNumber answers none and
 * leaves the decision to its caller.
 */
#include "services/Wire.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace merrow::services {
namespace {

constexpr char kBase64Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kHexDigits[] = "0123456789abcdef";

[[noreturn]] void Malformed(const std::string& what) { throw Refusal(codes::kMalformed, what); }

int HexValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

int Base64Value(char digit) {
  const std::string_view digits(kBase64Digits);
  const size_t at = digits.find(digit);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

std::string WireReader::Take(size_t count) {
  // Comparing with what is left, instead of adding count to the position, cannot overflow even for
  // a huge count.
  if (count > Left()) Malformed("The body ends early.");
  std::string bytes(bytes_.substr(position_, count));
  position_ += count;
  return bytes;
}

int32_t WireReader::Int() {
  const std::string bytes = Take(4);
  uint32_t value = 0;
  // Without the cast to uint8_t, a byte of 0x80 or more could be sign-extended and overwrite the
  // higher bits. The bytes 00 00 01 02 give 258.
  for (const char byte : bytes) value = value << 8 | static_cast<uint8_t>(byte);
  return static_cast<int32_t>(value);
}

int64_t WireReader::Long() {
  // Two statements fix the order, high half first; inside one expression the order of the two
  // reads would be unspecified. The unsigned casts keep a negative low half from spilling into the
  // high one.
  const auto high = static_cast<uint32_t>(Int());
  const auto low = static_cast<uint32_t>(Int());
  return static_cast<int64_t>(static_cast<uint64_t>(high) << 32 | low);
}

std::optional<std::string> WireReader::Bytes() {
  const int32_t length = Int();
  // Length -1 means no value, which differs from length 0, an empty one, so it is tested before
  // the other negatives are refused.
  if (length == -1) return std::nullopt;
  if (length < 0) Malformed("A length is negative.");
  return Take(static_cast<size_t>(length));
}

std::string WireReader::Text() { return Bytes().value_or(""); }

WireWriter& WireWriter::Int(int32_t value) {
  // Highest byte first: 258 becomes 00 00 01 02.
  for (int shift = 24; shift >= 0; shift -= 8) bytes_ += static_cast<char>(static_cast<uint32_t>(value) >> shift);
  return *this;
}

WireWriter& WireWriter::Long(int64_t value) {
  Int(static_cast<int32_t>(static_cast<uint64_t>(value) >> 32));
  return Int(static_cast<int32_t>(value));
}

WireWriter& WireWriter::Short(int16_t value) {
  bytes_ += static_cast<char>(static_cast<uint16_t>(value) >> 8);
  bytes_ += static_cast<char>(value);
  return *this;
}

WireWriter& WireWriter::Byte(uint8_t value) {
  bytes_ += static_cast<char>(value);
  return *this;
}

WireWriter& WireWriter::Bytes(const std::optional<std::string>& bytes) {
  if (!bytes) return Int(-1);
  Int(static_cast<int32_t>(bytes->size()));
  bytes_ += *bytes;
  return *this;
}

WireWriter& WireWriter::Raw(std::string_view bytes) {
  bytes_ += bytes;
  return *this;
}

std::string UrlDecode(std::string_view text) {
  std::string bytes;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      bytes += ' ';
    } else if (text[i] != '%') {
      bytes += text[i];
    } else {
      // Both digits must lie inside the text: "%41" passes at i = 0 since 2 < 3, while "%4" fails.
      // A bad first digit makes low negative too, so one test covers both.
      const int high = i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
      const int low = high >= 0 ? HexValue(text[i + 2]) : -1;
      if (low < 0) Malformed("A query holds a broken escape.");
      bytes += static_cast<char>(high << 4 | low);
      i += 2;
    }
  }
  return bytes;
}

std::string UrlEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    // std::isalnum is undefined for negative values, which a plain char above 0x7F may have; the
    // digit lookups below need the unsigned byte as well.
    const auto byte = static_cast<uint8_t>(c);
    if (std::isalnum(byte) || std::string_view("*-._").find(c) != std::string_view::npos) {
      encoded += c;
    } else if (c == ' ') {
      encoded += '+';
    } else {
      encoded += '%';
      encoded += static_cast<char>(std::toupper(kHexDigits[byte >> 4]));
      encoded += static_cast<char>(std::toupper(kHexDigits[byte & 15]));
    }
  }
  return encoded;
}

std::string Base64Encode(std::string_view bytes) {
  std::string text;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t count = std::min<size_t>(3, bytes.size() - i);
    uint32_t group = 0;
    for (size_t k = 0; k < 3; ++k) group = group << 8 | (k < count ? static_cast<uint8_t>(bytes[i + k]) : 0);
    // A group of `count` bytes yields count + 1 digits and is filled up with "=". The single byte
    // 0x41 makes the group 0x410000, so the digits are 16 and 16: "QQ==".
    for (size_t k = 0; k < 4; ++k) text += k <= count ? kBase64Digits[group >> (18 - 6 * k) & 63] : '=';
  }
  return text;
}

std::string Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) Malformed("A Base64 text has a broken length.");
  const size_t padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  std::string bytes;
  uint32_t group = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Only the padding at the very end counts as zero bits; an "=" anywhere else is a stray
    // character.
    const int value = i < text.size() - padding ? Base64Value(text[i]) : 0;
    if (value < 0) Malformed("A Base64 text holds a stray character.");
    group = group << 6 | static_cast<uint32_t>(value);
    if (i % 4 == 3) {
      for (int shift = 16; shift >= 0; shift -= 8) bytes += static_cast<char>(group >> shift);
      group = 0;
    }
  }
  // Drops the zero bytes that the padding produced: "QQ==" decodes to three bytes and keeps one.
  // Padded text has at least four characters here, so the size cannot go below zero.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string Md5Hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
  std::string text;
  for (unsigned int i = 0; i < length; ++i) {
    text += kHexDigits[digest[i] >> 4];
    text += kHexDigits[digest[i] & 15];
  }
  return text;
}

std::string Scramble(std::string_view bytes, std::string_view key) {
  std::string result(bytes);
  // An empty key leaves the bytes as they are and avoids a remainder by zero below.
  if (key.empty()) return result;
  for (size_t i = 0; i < result.size(); ++i) result[i] = static_cast<char>(result[i] ^ key[i % key.size()]);
  return result;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t start = 0;;) {
    // When no separator is left, find gives npos, which min caps to the end of the text. "a,,b"
    // gives "a", "" and "b"; an empty text gives one empty piece, never an empty list.
    const size_t end = std::min(text.find(separator, start), text.size());
    pieces.emplace_back(text.substr(start, end - start));
    if (end == text.size()) return pieces;
    start = end + 1;
  }
}

std::string Join(const std::vector<std::string>& items, std::string_view separator) {
  std::string text;
  for (size_t i = 0; i < items.size(); ++i) text += (i == 0 ? "" : std::string(separator)) + items[i];
  return text;
}

std::optional<int64_t> ParseNumber(std::string_view text) {
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that does not fit, so the end is compared to refuse
  // "12x". A leading "+" or blank and a number beyond 64 bits also give none; "-5" is accepted.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace merrow::services
