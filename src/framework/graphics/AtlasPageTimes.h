#pragma once

#include <cstdint>

#include "framework/base/String.h"

namespace velmo {

// When the pictures of a ready-made atlas page can be drawn: at which hours of the clock, by day or by night, and in
// which of the four seasons. The same type says what the clock allows now and what it will allow soon.
struct AtlasPageTimes {
  enum Hours : uint8_t { kNoHour = 0, kDay = 1 << 0, kNight = 1 << 1, kEveryHour = kDay | kNight };
  static constexpr int kSeasons = 4;
  static constexpr uint8_t kNoSeason = 0;
  static constexpr uint8_t kEverySeason = (1 << kSeasons) - 1;

  uint8_t hours = kEveryHour;
  uint8_t seasons = kEverySeason;  // a bit for each season, the first lowest

  static constexpr AtlasPageTimes Always() { return {}; }
  // No time at all: what the clock allows while nobody has said.
  static constexpr AtlasPageTimes Never() { return {kNoHour, kNoSeason}; }
  // One hour of one season; a season outside the four throws.
  static AtlasPageTimes At(Hours hour, int season);

  constexpr bool IsAlways() const { return hours == kEveryHour && seasons == kEverySeason; }
  // Whether some hour of some season lies in both.
  constexpr bool Meets(const AtlasPageTimes& other) const {
    return (hours & other.hours) != 0 && (seasons & other.seasons) != 0;
  }
  // Both together.
  constexpr AtlasPageTimes With(const AtlasPageTimes& other) const {
    return {static_cast<uint8_t>(hours | other.hours), static_cast<uint8_t>(seasons | other.seasons)};
  }
  constexpr bool operator==(const AtlasPageTimes&) const = default;

  // The text beside a page: a line of hours and a line of seasons, each a list of names separated by commas, such as
  // "night" and "spring,summer,autumn,winter". Throws FormatException for a name that it does not know or a missing
  // line.
  static AtlasPageTimes Parse(const String& text);
  String ToString() const;
};

}  // namespace velmo
