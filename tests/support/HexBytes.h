#pragma once

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "framework/base/Exception.h"

namespace velmo {

/// The bytes of pairs of hexadecimal digits; spaces are ignored.
inline Bytes FromHex(std::string digits) {
  std::erase(digits, ' ');
  const Bytes bytes(digits.size() / 2);
  for (int i = 0; i < bytes.Length(); ++i) bytes[i] = std::stoi(digits.substr(2 * i, 2), nullptr, 16);
  return bytes;
}

/// "00 1F", or "null".
inline std::string ToHex(const Bytes& bytes) {
  if (!bytes) return "null";
  std::string text;
  for (const uint8_t byte : bytes) text += {' ', "0123456789ABCDEF"[byte >> 4], "0123456789ABCDEF"[byte & 15]};
  return text.erase(0, 1);
}

inline Bytes AsBytes(std::string_view text) { return Bytes::From(text); }
inline std::string AsText(const Bytes& bytes) { return bytes ? std::string(bytes.begin(), bytes.end()) : "null"; }

#define EXPECT_BYTES(bytes, digits) EXPECT_EQ(::velmo::ToHex(bytes), ::velmo::ToHex(::velmo::FromHex(digits)))

/// Feeds a reader every truncation of a sound input, each of which it must refuse, and many damaged copies, which it
/// may accept or refuse but must survive.
template <class Reader>
void ExpectSurvivesDamage(const Bytes& sound, Reader read) {
  read(sound.Clone());
  for (int length = 1; length < sound.Length(); ++length) {
    EXPECT_THROW(read(sound.Slice(0, length)), Exception) << "cut to " << length << " bytes";
  }
  std::minstd_rand random(1);
  for (int round = 0; round < 2000; ++round) {
    const Bytes damaged = sound.Clone();
    for (int hit = 0; hit <= round % 3; ++hit) {
      const uint8_t values[] = {0x00, 0x7F, 0x80, 0xFF, static_cast<uint8_t>(random())};
      damaged[random() % damaged.Length()] = values[random() % std::size(values)];
    }
    try {
      read(damaged);
    } catch (const Exception&) {
      // Refusing is as good as surviving.
    }
  }
}

}  // namespace velmo
