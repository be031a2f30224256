#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmo {

enum class FontStyle : std::uint8_t { Normal, Bold, Italic };

// One character as coverage values. It is drawn with its top left at (pen x + left, baseline - top).
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  int advance = 0;
  std::vector<std::uint8_t> coverage;  // width x height, top row first; empty for a blank
};

// Vertical measures in pixels. A text of size n fills a box n high: ascent + descent = n.
struct FontMetrics {
  int ascent = 0;      // from the top of that box down to the baseline
  int descent = 0;     // from the baseline down to its bottom; Latin descenders may reach a little further
  int lineHeight = 0;  // from one baseline to the next
};

// A scalable typeface. Every character has a glyph: control characters are empty and take no room, and an unknown
// one shows as a hollow box. Advances are whole pixels with no kerning, so a line is as wide as its characters
// together, and a blank is as wide as a full stop. Any thread may call.
class Typeface {
 public:
  // Larger requests are served at this size; a size below 1 gives nothing.
  static constexpr int kMaxPixelSize = 1024;

  virtual ~Typeface() = default;

  virtual const std::string& Name() const = 0;
  virtual FontMetrics Metrics(int pixelSize) const = 0;
  virtual int Advance(char32_t character, int pixelSize, FontStyle style = FontStyle::Normal) const = 0;
  // The width of the widest line.
  virtual int Measure(std::u16string_view text, int pixelSize, FontStyle style = FontStyle::Normal) const = 0;
  virtual GlyphBitmap Rasterize(char32_t character, int pixelSize, FontStyle style = FontStyle::Normal) const = 0;
};

// The typefaces of this machine. The default serves M PLUS 1 as "Fonts/default" and needs no window.
class Fonts {
 public:
  static Fonts& Current();
  // Null brings the default back. Typefaces already handed out stay valid for the whole run.
  static void Install(std::unique_ptr<Fonts> fonts);

  virtual ~Fonts() = default;

  // The typeface with this resource name, or null.
  virtual const Typeface* Load(std::string_view name) = 0;
  // What draws when no typeface is chosen. Throws std::runtime_error when the machine has none.
  virtual const Typeface& Fallback() = 0;
};

// The character that starts at `index`, which moves past it. A surrogate pair is one character.
inline char32_t NextCharacter(std::u16string_view text, std::size_t& index) {
  const char32_t unit = text[index++];
  const bool pair = (unit & 0xFC00) == 0xD800 && index < text.size() && (text[index] & 0xFC00) == 0xDC00;
  return pair ? 0x10000 + ((unit - 0xD800) << 10) + (text[index++] - 0xDC00) : unit;
}

}  // namespace velmo
