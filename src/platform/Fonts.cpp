/*
 * Measures characters and turns them into grey coverage bitmaps with FreeType, making up
 * characters that the font file lacks from other letters or from polygons. InstalledTypeface
 * limits the size and picks a Face by style; the Face finds a Recipe for the character, gathers
 * its glyphs in an Outline, adjusts them and renders. A bitmap takes its advance from the same
 * function that measuring uses, so the two agree. Each Face guards its FreeType objects with a
 * mutex, while advances already measured are read from atomics without it.
 */
#include "platform/Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include "platform/FontSymbols.h"
#include "platform/Replaceable.h"

namespace velmo {
namespace {

constexpr std::string_view kDefaultName = "Fonts/default";
// Medium keeps its strokes solid at nine pixels, where Regular turns grey.
constexpr const char* kNormalFile = "/usr/share/fonts/opentype/mplus/Mplus1-Medium.otf";
constexpr const char* kBoldFile = "/usr/share/fonts/opentype/mplus/Mplus1-ExtraBold.otf";

constexpr int kEm = 1000;  // design units in the font size
constexpr int kAscent = 860;
constexpr int kLineHeight = 1200;
constexpr int kSubpixels = 64;  // FreeType counts in 26.6 fixed point
// Pixels to the right for each pixel above the baseline.
constexpr float kItalicSlant = 0.2f;

constexpr char32_t kFirstHalfWidth = U'｡';
// Ordered as the half-width block from U+FF61 on, since Substitute uses the distance from its
// start as the index: 'ｱ', U+FF71, is 16 places in and finds 'ア'.
constexpr std::u32string_view kFullWidthKana =
    U"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノ"
    U"ハヒフヘホマミムメモヤユヨラリルレロワン\u3099\u309A";
constexpr std::u32string_view kNarrowMarks = U"。「」、・\u3099\u309A";
constexpr std::u32string_view kDigits = U"123456789";
constexpr std::array<std::u32string_view, 10> kRomanNumerals = {U"I",  U"II",  U"III",  U"IV", U"V",
                                                                U"VI", U"VII", U"VIII", U"IX", U"X"};

// How one character is put together from the glyphs that the face has and from our own symbols.
struct Recipe {
  // Scaling, raising, thickening and centring act on these letters alone; the symbol is added
  // afterwards at its own size and place.
  std::u32string letters{};
  SymbolOutline symbol{};
  int advance = 0;  // design units; 0 takes the letters' own
  float scaleX = 1;
  float scaleY = 1;
  int raise = 0;          // design units
  int thicken = 0;        // design units added to upright strokes, which squeezing thins
  bool centered = false;  // the ink sits in the middle of the advance
};

// Control codes, zero-width characters, variation selectors and the byte-order mark take no width
// and leave no ink. The line feed is among them; the space is not.
bool IsInvisible(char32_t c) {
  return c < U' ' || (c >= 0x7F && c < 0xA0) || (c >= 0x200B && c <= 0x200F) || (c >= 0xFE00 && c <= 0xFE0F) ||
         c == 0xFEFF;
}

Recipe HalfWidthKana(char32_t fullWidth) {
  if (kNarrowMarks.find(fullWidth) != std::u32string_view::npos) {
    return {.letters = {fullWidth}, .advance = kEm * 2 / 5, .scaleX = 0.85f, .centered = true};
  }
  // The squeeze matches the advance: a glyph as wide as the font size shrinks to 550 units, side
  // margins included, so it needs no centring.
  return {.letters = {fullWidth}, .advance = kEm * 11 / 20, .scaleX = 0.55f, .thicken = 25};
}

// For a character that the face lacks.
Recipe Substitute(char32_t c) {
  if (c >= kFirstHalfWidth && c - kFirstHalfWidth < kFullWidthKana.size()) {
    return HalfWidthKana(kFullWidthKana[c - kFirstHalfWidth]);
  }
  if (c == U'～') return {.letters = U"〜"};
  if (c == U'℃') return {.letters = U"°C"};
  if (c == U'￥') return {.letters = U"¥", .advance = kEm, .centered = true};
  if (c == U'゛') return HalfWidthKana(U'\u3099');
  if (c == U'゜') return HalfWidthKana(U'\u309A');
  // Full-width forms follow ASCII order: 'Ａ' is 0x20 past '！', as 'A' is past '!'. '～' comes just
  // after this range and is answered above.
  if (c >= U'！' && c <= U'｝') return {.letters = {c - U'！' + U'!'}, .advance = kEm, .centered = true};
  // No advance is given, so the numeral is as wide as its letters together: 'Ⅲ' takes three times
  // the width of 'I'.
  if (c >= U'Ⅰ' && c <= U'Ⅹ') return {.letters = std::u32string(kRomanNumerals[c - U'Ⅰ'])};
  if (c >= U'①' && c <= U'⑨') {
    // The digit is shrunk and lifted into the ring, which keeps its full size.
    return {.letters = {kDigits[c - U'①']},
            .symbol = DrawSymbol(U'○'),
            .advance = kEm,
            .scaleX = 0.7f,
            .scaleY = 0.7f,
            .raise = 115,
            .centered = true};
  }
  SymbolOutline symbol = DrawSymbol(c);
  // An outline that DrawSymbol leaves empty becomes the hollow box, so an unknown character still
  // shows and takes a full cell.
  return {.symbol = symbol.empty() ? DrawMissingSymbol() : std::move(symbol), .advance = kEm};
}

// An outline in 26.6 pixels, gathered from several sources.
class Outline {
 public:
  void Append(const FT_Outline& source, FT_Pos offsetX) {
    const auto base = static_cast<int>(points_.size());
    for (int i = 0; i < source.n_points; ++i) {
      points_.push_back({source.points[i].x + offsetX, source.points[i].y});
      tags_.push_back(source.tags[i]);
    }
    // Contour ends are point indices within their own source, so they move up by the points
    // gathered before: with 10 points present, an end of 3 becomes 13.
    for (int i = 0; i < source.n_contours; ++i) ends_.push_back(static_cast<End>(base + source.contours[i]));
  }

  // The scale is 26.6 units per design unit. At 20 pixels it is 1.28, which puts x = 500 at 640,
  // or 10 pixels.
  void Append(const SymbolOutline& symbol, float scale) {
    for (const auto& polygon : symbol) {
      for (const SymbolPoint& p : polygon) {
        points_.push_back({std::lround(p.x * scale), std::lround(p.y * scale)});
        tags_.push_back(FT_CURVE_TAG_ON);
      }
      ends_.push_back(static_cast<End>(points_.size() - 1));
    }
  }

  void Transform(float scaleX, float scaleY, float slant, float moveX, float moveY) {
    for (FT_Vector& p : points_) {
      const auto x = static_cast<float>(p.x);
      const auto y = static_cast<float>(p.y);
      // The slant follows the height before scaling, and the moves come last, unscaled.
      p = {std::lround(x * scaleX + y * slant + moveX), std::lround(y * scaleY + moveY)};
    }
  }

  void Thicken(FT_Pos amount) {
    FT_Outline view = View();
    FT_Outline_EmboldenXY(&view, amount, 0);
  }

  // This is the box of the control points, which may be larger than the ink but never cuts into
  // it.
  FT_BBox Bounds() {
    const FT_Outline view = View();
    FT_BBox box;
    FT_Outline_Get_CBox(&view, &box);
    return box;
  }

  GlyphBitmap Render(FT_Library library) {
    GlyphBitmap glyph;
    const FT_BBox box = Bounds();
    // Rounds down below zero too, where integer division would round towards it: -70 gives -2, not
    // -1.
    const auto floorPixels = [](FT_Pos v) { return static_cast<int>(std::floor(static_cast<double>(v) / kSubpixels)); };
    const int bottom = floorPixels(box.yMin);
    glyph.left = floorPixels(box.xMin);
    // Adding 63 first turns rounding down into rounding up: 130 gives 193, and so 3 pixels.
    glyph.top = floorPixels(box.yMax + kSubpixels - 1);
    glyph.width = floorPixels(box.xMax + kSubpixels - 1) - glyph.left;
    glyph.height = glyph.top - bottom;
    // An outline without points, such as a space's, has an empty box and ends here; Rasterize
    // still sets its advance.
    if (glyph.width <= 0 || glyph.height <= 0) return {};

    glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.height));
    FT_Bitmap target{};
    target.rows = static_cast<unsigned>(glyph.height);
    target.width = static_cast<unsigned>(glyph.width);
    // A positive pitch puts the top row first, and one equal to the width leaves no padding
    // between rows.
    target.pitch = glyph.width;
    target.buffer = glyph.coverage.data();
    target.num_grays = 256;
    target.pixel_mode = FT_PIXEL_MODE_GRAY;
    FT_Outline view = View();
    // Brings the box's lower left corner to the bitmap's origin, by whole pixels so that hinted
    // strokes stay on the grid. It moves the stored points themselves, so rendering has to be the
    // outline's last step.
    FT_Outline_Translate(&view, -glyph.left * kSubpixels, -bottom * kSubpixels);
    return FT_Outline_Get_Bitmap(library, &view, &target) == 0 ? glyph : GlyphBitmap{};
  }

 private:
  // FreeType's releases differ in the signedness of these.
  using Tag = std::remove_pointer_t<decltype(FT_Outline::tags)>;
  using End = std::remove_pointer_t<decltype(FT_Outline::contours)>;

  // Lends FreeType the vectors' own storage: a call that moves points changes this outline, and
  // another Append may leave an earlier view dangling.
  FT_Outline View() {
    return {static_cast<End>(ends_.size()),
            static_cast<End>(points_.size()),
            points_.data(),
            tags_.data(),
            ends_.data(),
            FT_OUTLINE_NONE};
  }

  std::vector<FT_Vector> points_;
  std::vector<Tag> tags_;
  std::vector<End> ends_;
};

// One weight: a font file with a FreeType instance of its own, behind a lock.
class Face {
 public:
  explicit Face(const char* path) {
    if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("cannot start FreeType");
    if (FT_New_Face(library_, path, 0, &face_) != 0) {
      // The destructor does not run when a constructor throws, so the library is released by hand.
      FT_Done_FreeType(library_);
      throw std::runtime_error(std::string("cannot open the font ") + path + " (install fonts-mplus)");
    }
  }
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  // This also closes the face that belongs to the library.
  ~Face() { FT_Done_FreeType(library_); }

  int Advance(char32_t c, int pixelSize) {
    if (pixelSize < 1 || IsInvisible(c)) return 0;
    const int units = DesignAdvance(c);
    // Rounds to the nearest pixel, but keeps at least one for a character that has any width: 550
    // units at 9 pixels are 4.95, so 5.
    return units == 0 ? 0 : std::max(1, (units * pixelSize + kEm / 2) / kEm);
  }

  GlyphBitmap Rasterize(char32_t c, int pixelSize, bool italic) {
    if (pixelSize < 1 || IsInvisible(c)) return {};
    // Must come before the lock: Advance may take the same mutex, which a thread cannot lock
    // twice.
    const int advance = Advance(c, pixelSize);
    const float unit = static_cast<float>(pixelSize * kSubpixels) / kEm;

    const std::lock_guard lock(mutex_);
    const Recipe recipe = RecipeFor(c);
    Outline outline = LoadLetters(recipe.letters, pixelSize);
    outline.Transform(recipe.scaleX, recipe.scaleY, 0, 0, static_cast<float>(recipe.raise) * unit);
    if (recipe.thicken != 0) outline.Thicken(std::lround(static_cast<float>(recipe.thicken) * unit));
    if (recipe.centered) {
      const FT_BBox ink = outline.Bounds();
      // Evens out the margins: with an advance of 1280 and ink from 100 to 740, the move is (1280
      // - 840) / 2 = 220, which leaves 320 on either side.
      outline.Transform(1, 1, 0, static_cast<float>(advance * kSubpixels - ink.xMin - ink.xMax) / 2, 0);
    }
    // Added after the letters are scaled and centred, since it is already placed in its cell, but
    // before the slant, which applies to both.
    outline.Append(recipe.symbol, unit);
    if (italic) outline.Transform(1, 1, kItalicSlant, 0, 0);

    GlyphBitmap glyph = outline.Render(library_);
    glyph.advance = advance;
    return glyph;
  }

 private:
  static constexpr std::size_t kRememberedCharacters = 0x10000;

  // Glyph index 0 means that the face lacks the character. This reads face_, so callers hold the
  // mutex.
  Recipe RecipeFor(char32_t c) { return FT_Get_Char_Index(face_, c) != 0 ? Recipe{.letters = {c}} : Substitute(c); }

  // Measuring runs for every drawn text, so a known character takes no lock.
  int DesignAdvance(char32_t c) {
    // A space is given the width of a full stop, in place of the face's own.
    if (c == U' ') c = U'.';
    if (c >= kRememberedCharacters) return ReadDesignAdvance(c);
    // Zero marks a character not measured yet, so widths are stored one higher: 550 as 551, and a
    // true zero as 1. Threads that measure the same character at once store the same number, so
    // relaxed order is enough.
    if (const int known = advancesPlusOne_[c].load(std::memory_order_relaxed); known != 0) return known - 1;
    const int units = ReadDesignAdvance(c);
    advancesPlusOne_[c].store(static_cast<std::uint16_t>(units + 1), std::memory_order_relaxed);
    return units;
  }

  int ReadDesignAdvance(char32_t c) {
    const std::lock_guard lock(mutex_);
    const Recipe recipe = RecipeFor(c);
    if (recipe.advance != 0) return recipe.advance;
    FT_Fixed total = 0;
    for (const char32_t letter : recipe.letters) {
      FT_Fixed units = 0;
      FT_Get_Advance(face_, FT_Get_Char_Index(face_, letter), FT_LOAD_NO_SCALE, &units);
      total += units;
    }
    // Brings the face's own units to thousandths: 1024 in a face of 2048 to the em gives 500.
    return static_cast<int>(total * kEm / face_->units_per_EM);
  }

  Outline LoadLetters(std::u32string_view letters, int pixelSize) {
    Outline outline;
    // The size is state of the shared face, left over from the last character drawn, so it is set
    // anew each time.
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize));
    FT_Pos pen = 0;
    for (const char32_t letter : letters) {
      // Light hinting sharpens horizontal strokes and leaves widths alone.
      if (FT_Load_Char(face_, letter, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) continue;
      // The next load overwrites the glyph slot, so its points are copied out now.
      outline.Append(face_->glyph->outline, pen);
      pen += face_->glyph->advance.x;
    }
    return outline;
  }

  std::mutex mutex_;
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  std::array<std::atomic<std::uint16_t>, kRememberedCharacters> advancesPlusOne_{};
};

class InstalledTypeface final : public Typeface {
 public:
  const std::string& Name() const override { return name_; }

  FontMetrics Metrics(int pixelSize) const override {
    const int size = Limit(pixelSize);
    const int ascent = (size * kAscent + kEm / 2) / kEm;
    return {ascent, size - ascent, (size * kLineHeight + kEm / 2) / kEm};
  }

  int Advance(char32_t character, int pixelSize, FontStyle style) const override {
    return FaceFor(style).Advance(character, Limit(pixelSize));
  }

  int Measure(std::u16string_view text, int pixelSize, FontStyle style) const override {
    int widest = 0;
    int line = 0;
    for (std::size_t i = 0; i < text.size();) {
      const char32_t c = NextCharacter(text, i);
      // The answer is the widest line, not the sum: advances of 10, 10, a line feed and 8 give 20.
      // NextCharacter moves i on, so the loop has no step of its own.
      line = c == U'\n' ? 0 : line + Advance(c, pixelSize, style);
      widest = std::max(widest, line);
    }
    return widest;
  }

  GlyphBitmap Rasterize(char32_t character, int pixelSize, FontStyle style) const override {
    // Italic is the normal weight, slanted while drawing, so its advances are those of the normal
    // style.
    return FaceFor(style).Rasterize(character, Limit(pixelSize), style == FontStyle::Italic);
  }

 private:
  // A negative size becomes 0, for which Face gives no advance and no bitmap.
  static int Limit(int pixelSize) { return std::clamp(pixelSize, 0, kMaxPixelSize); }
  Face& FaceFor(FontStyle style) const { return style == FontStyle::Bold ? bold_ : normal_; }

  std::string name_ = "M PLUS 1";
  // Mutable because measuring and drawing change a Face behind const methods; its own mutex and
  // atomics keep threads apart.
  mutable Face normal_{kNormalFile};
  mutable Face bold_{kBoldFile};
};

class InstalledFonts final : public Fonts {
 public:
  const Typeface* Load(std::string_view name) override { return name == kDefaultName ? &Fallback() : nullptr; }

  // The first call opens both font files and throws if one cannot be opened; the static then
  // counts as not made, and the next call tries again.
  const Typeface& Fallback() override {
    // Never destroyed: fonts held by other statics may still measure while the program exits.
    static const auto* const typeface = new InstalledTypeface;
    return *typeface;
  }
};

using Slot = Replaceable<Fonts, InstalledFonts>;

}  // namespace

Fonts& Fonts::Current() { return Slot::Current(); }

void Fonts::Install(std::unique_ptr<Fonts> fonts) { Slot::Install(std::move(fonts)); }

}  // namespace velmo
