/*
 * Works out the size, style and typeface of a font and measures texts with them. The typefaces
 * stand in one locked table for all threads, and a font holds just an index into it, so a language
 * change is noticed when the font next asks for its typeface. Widths are measured in screen pixels
 * and converted back to logical ones. The localize switches, kept per thread, decide whether a
 * text is measured smaller outside Japanese.
 */
#include "framework/text/Font.h"

#include <mutex>

#include "framework/app/IApplication.h"
#include "framework/base/Exception.h"
#include "framework/base/List.h"
#include "framework/data/Config.h"
#include "framework/graphics/Graphics.h"
#include "framework/services/VelmoPlugin.h"
#include "framework/text/Language.h"
#include "framework/text/TextFormat.h"
#include "framework/text/TextLayout.h"
#include "framework/text/TextMetrics.h"

namespace velmo {
namespace {

// Used sizes up to this one are never shrunk for a translation.
constexpr int kSmallestUnscaledSize = 5;
constexpr int kSmallSizeLimit = 10;  // sizes below it lose one pixel at most
constexpr float kLocalizeFactor = 0.83f;
constexpr float kAsianLocalizeFactor = 0.98f;

struct Typefaces {
  std::mutex mutex;
  List<const Typeface*> guiStyleTable_;
  const Typeface* defaultGUIFont_ = nullptr;
  String defaultGUIFontLanguage_;
  List<String> invalidFontNames_;  // of earlier languages
};

Typefaces& TheTypefaces() {
  // Allocated and never deleted, so it can still be used while other static objects are destroyed
  // at exit.
  static Typefaces& typefaces = *new Typefaces;
  return typefaces;
}

struct LocalizeSettings {
  bool locked = false;
  List<bool> stack;
};

thread_local LocalizeSettings localizeSettings;

// The most specific of "Fonts/default-zh-cn", "Fonts/default-zh" and "Fonts/default".
const Typeface* LoadTypeface(const String& code) {
  const Array<String> parts = code.ToLowerAscii().Trim().Split(u'-');
  List<String> suffixes;
  if (parts.Length() >= 2) suffixes.Add(Concat(u'-', parts[0], u'-', parts[1]));
  if (!code.IsEmpty()) suffixes.Add(Concat(u'-', parts[0]));
  if (Language::Japanese()) suffixes.Add(u"-ja");
  suffixes.Add(u"");
  for (const String& suffix : suffixes) {
    const std::string name = Concat(u"Fonts/default", suffix).ToUtf8();
    if (const Typeface* typeface = CallPlatform([&] { return Fonts::Current().Load(name); })) return typeface;
  }
  return nullptr;
}

bool IsOfEarlierLanguage(const Typeface* typeface) {
  Typefaces& all = TheTypefaces();
  const std::lock_guard lock(all.mutex);
  // A missing typeface has the key "*", so it can be listed here like a named one.
  return !all.invalidFontNames_.IsEmpty() && all.invalidFontNames_.Contains(Font::GetFontKey(typeface));
}

bool WantsMarkupLayout(const String& text) { return Graphics::PeekAutoTextLayout() && text.Contains(u'<'); }

}  // namespace

Font::Font() : fontScale_(requestFontScale_) { Init(); }

Font::Font(const Font& font) : Object(), fontScale_(requestFontScale_) { Set(font); }

void Font::Init() {
  guiStyleId_ = GetGUIStyleId(GetDefaultGUIFont());
  SetFace(FACE_PROPORTIONAL);
  SetSize(SIZE_SMALL);
  SetStyle(STYLE_PLAIN);
}

void Font::Set(const Font& font) {
  useFontTexture_ = font.useFontTexture_;
  // An entry of an earlier language is noticed when it is next used.
  guiStyleId_ = font.guiStyleId_ != kNoStyle ? font.guiStyleId_ : GetGUIStyleId(GetDefaultGUIFont());
  SetSize(font.size_, font.usePreset_);
  SetStyle(font.style_);
}

int Font::UsedSizeFor(int size, bool usePreset) const {
  const int presets = static_cast<int>(HEIGHT.size());
  // Integer division drops the fraction: at a scale of 90, preset 1 gives 24 * 90 / 100 = 21, and
  // a size of 20 gives 18. A negative size with presets on ends up in the index check below.
  if (!usePreset || size >= presets) return size * fontScale_ / 100;
  CheckIndex(size, presets);
  return HEIGHT[size] * fontScale_ / 100;
}

void Font::SetSize(int size, bool usePreset) {
  // The used size is what callers see as the height; the other one is what texts are measured at.
  usedSize_ = guiFontSize_ = UsedSizeFor(size, usePreset);
  size_ = size;
  usePreset_ = usePreset;
}

void Font::SetStyle(int style) {
  CheckIndex(style, static_cast<int>(STYLE.size()));
  style_ = style;
  guiFontStyle_ = STYLE[style];
}

float Font::GetOffset() const { return requestFontOffset_ * static_cast<float>(usedSize_) / kBaseFontSize; }

void Font::AdjustFontSize(float scaleRatio) {
  UpdateFontScale();
  scale_ = scaleRatio / 100;
  guiFontSize_ = usedSize_;
}

void Font::UpdateFontScale() {
  if (fontScale_ == requestFontScale_) return;
  fontScale_ = requestFontScale_;
  SetSize(size_);
}

// Typefaces

const Typeface* Font::GetDefaultGUIFont() {
  const String code = Language::GetLanguageCode();
  Typefaces& all = TheTypefaces();
  std::unique_lock lock(all.mutex);
  // The typeface may be null for a language that has none. Comparing the language, not the
  // typeface, keeps such a miss from being looked up on each call.
  if (all.defaultGUIFontLanguage_ == code) return all.defaultGUIFont_;

  const Typeface* typeface = LoadTypeface(code);
  // Add first, then remove: if both languages share a typeface, or the display returns to an
  // earlier language, the key must end up off the list, or GetFont would treat the current
  // typeface as outdated.
  if (!all.defaultGUIFontLanguage_.IsNull()) all.invalidFontNames_.Add(GetFontKey(all.defaultGUIFont_));
  all.invalidFontNames_.Remove(GetFontKey(typeface));
  all.defaultGUIFont_ = typeface;
  all.defaultGUIFontLanguage_ = code;
  // The mutex is not recursive, and this class locks it whenever it looks up a typeface, so it is
  // released before calling into other classes.
  lock.unlock();

  if (IApplication::TryGetInstance()) {
    IApplication::RunOnUiThread([] { Graphics::SetEnableFontOffsetEngine6(true); }, false);
  } else {
    Graphics::SetEnableFontOffsetEngine6(true);
  }
  // Text laid out with the previous typeface has other widths.
  TextLayout::ClearCache();
  return typeface;
}

int Font::GetGUIStyleId(const Typeface* typeface) {
  Typefaces& all = TheTypefaces();
  const std::lock_guard lock(all.mutex);
  // Entries are only ever added, so an id stays valid for good. Null gets an entry too, which is
  // distinct from kNoStyle.
  if (!all.guiStyleTable_.Contains(typeface)) all.guiStyleTable_.Add(typeface);
  return all.guiStyleTable_.IndexOf(typeface);
}

const Typeface* Font::GetGUIStyle(int guiStyleId) {
  Typefaces& all = TheTypefaces();
  const std::lock_guard lock(all.mutex);
  // Null can mean an unknown id, a disposed font or a language without a typeface.
  return guiStyleId >= 0 && guiStyleId < all.guiStyleTable_.Count() ? all.guiStyleTable_[guiStyleId] : nullptr;
}

String Font::GetFontKey(const Typeface* typeface) { return typeface ? String::FromUtf8(typeface->Name()) : u"*"; }

const Typeface* Font::GetFont() const {
  if (FONT_CANCEL) return nullptr;
  // Must come before the check for an earlier language, because this call brings the list of
  // outdated names up to date. A typeface that is neither current nor outdated is kept as the
  // font's own.
  const Typeface* current = GetDefaultGUIFont();
  const Typeface* own = GetGUIStyle(guiStyleId_);
  return own != current && IsOfEarlierLanguage(own) ? current : own;
}

const Typeface* Font::UpdateGUIFont() {
  const Typeface* typeface = GetFont();
  // A disposed font stays disposed, and a cancelled one keeps its entry for the time when the
  // cancel is lifted.
  if (!FONT_CANCEL && guiStyleId_ != kNoStyle) guiStyleId_ = GetGUIStyleId(typeface);
  return typeface;
}

int Font::GetFontTextureScale() { return Config::ENGINE_EDITOR ? 75 : 100; }

// Drawing and measuring

void Font::Draw(Graphics& g, const String& text, float x, float y) const {
  // The copy constructor works the size out under the scale now requested, and this font stays
  // unchanged.
  Font font = *this;
  g.PushFont(font);
  // Restores the previous font even if drawing throws.
  const ScopeGuard popFont([&] { g.PopFont(); });
  g.DrawString(text, x, y);
}

int Font::StringWidth(const TextFormat* lf, const String& text) const {
  if (text.IsNull() || guiStyleId_ == kNoStyle) return 0;
  // Translated before the test for markup, since the translation may differ from the source in its
  // tags.
  const String translated = Language::TranslateText(text);
  return WantsMarkupLayout(translated) ? StringWidth2(lf, translated) : ToWholeInt(StringWidthF(lf, translated));
}

float Font::StringWidthF(const TextFormat* lf, const String& text) const {
  if (text.IsNull() || guiStyleId_ == kNoStyle) return 0;
  const String shown = LT_DISABLE_TEXTLAYOUT ? text : Language::TranslateText(text);
  if (WantsMarkupLayout(shown)) return StringWidthF2(lf, shown);

  int size = guiFontSize_;
  // A size set by the format rules out the localize scale, and in Japanese it is ignored. Only a
  // format without a size lets the text shrink.
  if (lf && lf->font_ != TextFormat::kNone) {
    if (!Language::Japanese() && lf->font_ != size_) size = UsedSizeFor(lf->font_, true);
  } else if (IsNeedLocalizeScale()) {
    size = UsedSizeFor(GetLocalizeScale(), true);
  }
  return MeasureAt(size, Language::UnicodeToChanakya(shown).View());
}

int Font::StringWidth2(const TextFormat* lf, const String& text) const { return ToWholeInt(StringWidthF2(lf, text)); }

float Font::StringWidthF2(const TextFormat* lf, const String& text) const {
  return text.IsNull() || guiStyleId_ == kNoStyle ? 0 : TextLayout::StringWidthF(lf, *this, text);
}

float Font::PlainWidth(std::u16string_view text) const {
  return guiStyleId_ == kNoStyle ? 0 : MeasureAt(guiFontSize_, text);
}

// Measures at the size that reaches the screen, since glyphs do not grow in exact proportion.
float Font::MeasureAt(int size, std::u16string_view text) const {
  const float ratio = IApplication::GetScaleRatio();
  // At a ratio of 200, size 12 is measured at 24 pixels, and a result of 50 becomes 25 logical
  // pixels below. The small addend makes up for a product that falls just short of a whole number.
  const int pixelSize = ToInt(ratio * static_cast<float>(size) / 100 + 0.001f);
  float width = 0;
  if (useFontTexture_) {
    width = VelmoPlugin::GetFontTextureSize(String(text), pixelSize * GetFontTextureScale() / 100)[0];
  } else {
    const Typeface* typeface = GetFont();
    // Measuring needs an actual typeface, so null is resolved here.
    if (!typeface) typeface = CallPlatform([] { return &Fonts::Current().Fallback(); });
    width = static_cast<float>(typeface->Measure(text, pixelSize, guiFontStyle_));
  }
  return width * 100 / ratio;
}

// The localize scale

bool Font::IsNeedLocalizeScale() const {
  const LocalizeSettings& settings = localizeSettings;
  // The setting pushed last outranks the configured default; the lock below outranks both.
  const bool wanted = settings.stack.IsEmpty() ? Config::LOCALIZE_FONT_SCALE : settings.stack.Last();
  return wanted && !settings.locked && usedSize_ > kSmallestUnscaledSize && !Language::Japanese();
}

int Font::GetLocalizeScale() const {
  const String code = Language::GetLanguageCode().ToLowerAscii();
  const bool asian = Config::ASIA_FONT_SCALE && (code.StartsWith(u"ko") || code.StartsWith(u"zh"));
  // Size 12 gives 9.96 + 0.1, hence 10.
  const int size = ToInt((asian ? kAsianLocalizeFactor : kLocalizeFactor) * static_cast<float>(usedSize_) + 0.1f);
  // Size 9 would fall to about 7.5, but is held at 8.
  return usedSize_ < kSmallSizeLimit ? std::max(size, usedSize_ - 1) : size;
}

void Font::PushLocalizeSetting(bool scale) { localizeSettings.stack.Add(scale); }

void Font::PopLocalizeSetting() {
  // A pop without a push does nothing.
  if (!localizeSettings.stack.IsEmpty()) localizeSettings.stack.TakeLast();
}

// Leaves the lock as it is.
void Font::ClearLocalizeSettings() { localizeSettings.stack.Clear(); }

void Font::LockLocalizeSetting() { localizeSettings.locked = true; }

void Font::UnlockLocalizeSetting() { localizeSettings.locked = false; }

}  // namespace velmo
