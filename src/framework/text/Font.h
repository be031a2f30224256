#pragma once

#include <array>
#include <atomic>

#include "framework/base/Ref.h"
#include "framework/base/String.h"
#include "platform/Fonts.h"

namespace velmo {

class Graphics;
class TextFormat;

// A size and a style in the typeface of the display language. It measures in logical pixels, on any thread.
// A font is cheap to copy, so it may be held by value as well as by Ref.
class Font : public Object {
 public:
  static constexpr int SIZE_SMALL = 0;
  static constexpr int SIZE_MEDIUM = 1;
  static constexpr int SIZE_LARGE = 2;
  static constexpr int STYLE_PLAIN = 0;
  static constexpr int STYLE_BOLD = 1;
  static constexpr int STYLE_ITALIC = 2;
  static constexpr int FACE_SYSTEM = 0;
  static constexpr int FACE_MONOSPACE = 1;
  static constexpr int FACE_PROPORTIONAL = 2;
  static constexpr std::array<int, 3> HEIGHT = {12, 24, 30};
  static constexpr std::array<FontStyle, 3> STYLE = {FontStyle::Normal, FontStyle::Bold, FontStyle::Italic};

  // Small and plain.
  Font();
  // The other font's settings under the scale now requested, as Set gives them. Assignment copies exactly.
  Font(const Font& font);
  Font(Font&&) noexcept = default;
  Font& operator=(const Font&) = default;

  void Init();
  // Takes over everything but the face, and works the used size out again.
  void Set(const Font& font);
  void Copy(const Font& font) { *this = font; }
  // A disposed font measures 0 until Init or Set.
  void Dispose() { guiStyleId_ = kNoStyle; }
  bool Equals(const Font& font) const { return face_ == font.face_ && size_ == font.size_ && style_ == font.style_; }

  // With `usePreset`, a size below 3 is one of the SIZE_ presets; every other size is a pixel height.
  void SetSize(int size, bool usePreset = true);
  int GetSize() const { return size_; }
  void SetStyle(int style);
  int GetStyle() const { return style_; }
  FontStyle GetFontStyle() const { return guiFontStyle_; }
  void SetFace(int face) { face_ = face; }
  int GetFace() const { return face_; }
  int GetHeight() const { return usedSize_; }
  // The nominal width of a character.
  float GetWidth() const { return static_cast<float>(usedSize_) / 2; }
  float GetOffset() const;
  void AdjustFontSize(float scaleRatio);
  // Catches up with a change of the requested scale.
  void UpdateFontScale();

  // The typeface to draw with; null leaves the choice to Fonts::Fallback.
  const Typeface* GetFont() const;
  // The same, and moves the font to the current language's typeface for good.
  const Typeface* UpdateGUIFont();

  void Draw(Graphics& g, const String& text, float x, float y) const;

  // The width of the translated text. `lf` may be null, and counts only outside Japanese.
  int StringWidth(const TextFormat* lf, const String& text) const;
  float StringWidthF(const TextFormat* lf, const String& text) const;
  int StringWidth(const String& text) const { return StringWidth(nullptr, text); }
  float StringWidthF(const String& text) const { return StringWidthF(nullptr, text); }
  // The width of the widest line of a text with markup.
  int StringWidth2(const TextFormat* lf, const String& text) const;
  float StringWidthF2(const TextFormat* lf, const String& text) const;
  int StringWidth2(const String& text) const { return StringWidth2(nullptr, text); }
  float StringWidthF2(const String& text) const { return StringWidthF2(nullptr, text); }
  // The width of exactly these characters at this size: no translation, markup or localize scale.
  float PlainWidth(std::u16string_view text) const;

  // Translated texts run longer than Japanese ones, so a screen may ask for them to be drawn smaller. The switches
  // belong to the calling thread.
  bool IsNeedLocalizeScale() const;
  int GetLocalizeScale() const;
  static void PushLocalizeSetting(bool scale);
  static void PopLocalizeSetting();
  static void ClearLocalizeSettings();
  // While locked, nothing is scaled: the text in hand has been scaled already.
  static void LockLocalizeSetting();
  static void UnlockLocalizeSetting();

  // What a language pack asks of every font: a scale in percent, and a vertical offset per 12 pixels of height.
  static void SetScale(int scale) { requestFontScale_ = scale; }
  static int RequestedScale() { return requestFontScale_; }
  static void SetOffset(float offset) { requestFontOffset_ = offset; }
  static int GetFontTextureScale();

  // The typeface of the display language, looked up again when the language has changed. Null when there is none.
  static const Typeface* GetDefaultGUIFont();
  // The style table numbers the typefaces in order of first use.
  static int GetGUIStyleId(const Typeface* typeface);
  static const Typeface* GetGUIStyle(int guiStyleId);
  static String GetFontKey(const Typeface* typeface);

  // While set, this thread measures texts as they are given, untranslated.
  static inline thread_local bool LT_DISABLE_TEXTLAYOUT = false;
  // While set, no font has a typeface of its own.
  static inline std::atomic<bool> FONT_CANCEL = false;

  // Read freely; the sizes change through SetSize.
  int size_ = SIZE_SMALL;        // as requested
  int usedSize_ = 0;             // in effect, in logical pixels
  int fontScale_;                // percent
  bool useFontTexture_ = false;  // whole strings are rendered and measured by the plug-in

 private:
  static constexpr int kNoStyle = -1;

  int UsedSizeFor(int size, bool usePreset) const;
  float MeasureAt(int size, std::u16string_view text) const;

  int style_ = STYLE_PLAIN;
  int face_ = FACE_PROPORTIONAL;
  bool usePreset_ = true;
  int guiStyleId_ = kNoStyle;
  FontStyle guiFontStyle_ = FontStyle::Normal;
  int guiFontSize_ = 0;
  float scale_ = 1;

  static inline std::atomic<int> requestFontScale_ = 100;
  static inline std::atomic<float> requestFontOffset_ = 0;
};

}  // namespace velmo
