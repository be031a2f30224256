#pragma once

#include <optional>
#include <string>

#include "platform/Window.h"

namespace merrow {

// What a phone would otherwise tell the game, as given on the command line.
struct LaunchOptions {
  // "852x532"; nothing for any other text, or for a size that no window can have.
  static std::optional<velmo::PixelSize> ParseSize(const std::string& text);

  // Points the game at the player's folder and the language. Throws std::runtime_error, with one line for the player,
  // when the game's data is missing or the folder cannot be used.
  void Apply() const;

  std::string dataDir;
  std::string language;  // "en", "ja", or empty to follow the locale.
};

}  // namespace merrow
