/*
 * Shows texts that were rendered to pictures beforehand, stored by language and file name, and
 * queues new ones in the editor. Search keeps loaded pictures in a cache under their file name,
 * and Draw shows what Search finds. Create compares the hash of a description with the stored one
 * and queues the description if no picture matches. The cache has no lock of its own, so its users
 * must take turns.
 */
#include "framework/text/GraphicsFont.h"

#include "framework/app/FormManagerBase.h"
#include "framework/app/GraphicsFontForm.h"
#include "framework/app/IApplication.h"
#include "framework/base/JInteger.h"
#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/data/Storage.h"
#include "framework/data/StringUtil.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/text/Language.h"
#include "framework/text/ScopedMatrix.h"
#include "framework/text/TextMetrics.h"

namespace velmo {
namespace {

// Create insists on a ratio of 200, two picture pixels to a logical one, so half size brings a
// picture back to its logical size.
constexpr float kShownScale = 0.5f;
constexpr float kRenderingRatio = 200;

Dictionary<String, Ref<GraphicsFont::Data>>& RenderData() {
  static auto& renderData_ = *new Dictionary<String, Ref<GraphicsFont::Data>>;
  return renderData_;
}

String CurrentCode() { return Language::GetLanguageCode().ToLowerAscii(); }

template <class Source, class Convert>
Array<Color> ToColors(const Array<Source>& sources, Convert convert) {
  // Null stays null, distinct from an empty array.
  if (!sources) return nullptr;
  List<Color> colors;
  for (const Source& source : sources) colors.Add(convert(source));
  return colors.ToArray();
}

// "255,0,0|0,0,255" gives red and blue: the bars part the colors, the commas their channels.
Array<Color> ParseColors(const String& list) { return ToColors(StringUtil::Split(list, u"|"), GraphicsFont::GetColor); }

// FNV-1a, since the hash is stored in files.
int StableHash(const String& text) {
  uint32_t hash = 2166136261u;
  // Unsigned arithmetic wraps on overflow, which the hash relies on. A change to any step here
  // makes the stored hashes stop matching.
  for (const char16_t unit : text) hash = (hash ^ unit) * 16777619u;
  return static_cast<int>(hash);
}

}  // namespace

GraphicsFont::Data::Data() : langCode_(CurrentCode()) {}

GraphicsFont::Data::Data(const String& file, const String& text, int fontSize, int wideSize,
                         const Array<Color>& fontColors, const Array<int>& fontColorEasing, const Color& shadowColor,
                         const Array<Color>& outlineColors) {
  Init(file, text, fontSize, wideSize, fontColors, fontColorEasing, shadowColor, outlineColors);
}

GraphicsFont::Data::Data(const String& file, const String& text, int fontSize, int wideSize,
                         const Array<int>& fontColors, const Array<int>& fontColorEasing, int shadowColor,
                         const Array<int>& outlineColors)
    : Data(file, text, fontSize, wideSize, ToColors(fontColors, Graphics::ArgbToColor), fontColorEasing,
           Graphics::ArgbToColor(shadowColor), ToColors(outlineColors, Graphics::ArgbToColor)) {}

GraphicsFont::Data::Data(const String& file, const String& text, int fontSize, int wideSize, const String& fontColors,
                         const String& fontColorEasing, const String& shadowColor, const String& outlineColors)
    : Data(file, text, fontSize, wideSize, ParseColors(fontColors), GetInts(fontColorEasing), GetColor(shadowColor),
           ParseColors(outlineColors)) {}

void GraphicsFont::Data::Init(const String& file, const String& text, int fontSize, int wideSize,
                              const Array<Color>& fontColors, const Array<int>& fontColorEasing,
                              const Color& shadowColor, const Array<Color>& outlineColors) {
  // Cut at the first dot: "title.v2.png" becomes "title", which is also the cache key.
  File = file.Split(u'.')[0];
  // The hash covers the translated text, so a changed translation calls for a new picture.
  Text = Language::TranslateText(text);
  FontSize = fontSize;
  WideSize = wideSize;
  FontColors = fontColors;
  FontColorEasing = fontColorEasing;
  ShadowColor = shadowColor;
  OutlineColors = outlineColors ? outlineColors : Array<Color>::Empty();
  langCode_ = CurrentCode();
}

int GraphicsFont::Data::GetHashCode() const {
  // A hash read from storage comes first: data loaded by Search has no text, sizes or colors to
  // work one out from.
  if (hashCode_ != 0) return hashCode_;
  const auto numbers = [](const Array<Color>& colors) {
    List<int> argb;
    for (const Color& color : colors ? colors : Array<Color>::Empty()) argb.Add(Graphics::ColorToArgb(color));
    return argb;
  };
  // The order of the fields is part of the hash, so reordering them outdates the stored pictures.
  return StableHash(StringUtil::Join(u",", File, Text, FontSize, WideSize, Graphics::ColorToArgb(ShadowColor),
                                     numbers(FontColors), FontColorEasing, numbers(OutlineColors)));
}

void GraphicsFont::Data::Dispose() {
  if (image_) image_->Dispose();
  image_ = nullptr;
}

String GraphicsFont::GetFolder() { return u"graphics_font/" + CurrentCode(); }

Ref<GraphicsFont::Data> GraphicsFont::Search(const String& file, int hashCode) {
  if (const Ref<Data> cached = RenderData().GetOrDefault(file)) {
    // A hash of 0 accepts any version. An entry of another language or version is dropped, and
    // storage is tried instead.
    if (cached->langCode_ == CurrentCode() && (hashCode == 0 || hashCode == cached->GetHashCode())) return cached;
    cached->Dispose();
    RenderData().Remove(file);
  }

  const auto read = [&](const String& ending) {
    return Storage::Read(Storage::MEDIA_RESOURCE, false, Concat(GetFolder(), u'/', file, ending));
  };
  const Bytes picture = read(u".png");
  // A miss is not remembered, so the next call reads storage again.
  if (!picture) return nullptr;
  const auto data = New<Data>();
  data->File = file;
  // The hash file is optional; without it the picture is accepted unchecked.
  if (const Bytes hash = read(u"_hash.txt")) {
    data->hashCode_ = JInteger::ParseInt(StringUtil::GetString(hash).Trim());
    if (hashCode != 0 && hashCode != data->hashCode_) return nullptr;
  }
  data->image_ = Image::Load(picture);
  return RenderData().Set(file, data);
}

bool GraphicsFont::Draw(Graphics& g, const String& file, float x, float y, int widthMax, int anchor) {
  const Ref<Data> data = Search(file);
  // Data that Create has registered may not have its picture yet.
  if (!data || !data->image_) return false;
  Image& image = *data->image_;
  const auto width = static_cast<float>(image.Width());
  const float scale = widthMax == -1 ? kShownScale : std::min(kShownScale, static_cast<float>(widthMax) / width);
  // Without a vertical anchor, a picture that shrinks further stays centered on the height it
  // would have at half size. With a width of 400, a height of 40 and a limit of 100, the scale is
  // 0.25 and y moves down by 0.25 * 40 / 2 = 5.
  if ((anchor & kVerticalAnchors) == 0) y += (kShownScale - scale) * static_cast<float>(image.Height()) / 2;

  const ScopedMatrix scaled(g, Matrix::Scale(scale, scale));
  const ScopedLocalCoordination local(g, x, y);
  // Measured in unscaled picture pixels, since the scale is already in effect.
  const auto [left, top] = Graphics::GetAnchorPosition(0, 0, image.Width(), image.Height(), anchor);
  g.DrawImage(image, static_cast<float>(left), static_cast<float>(top));
  return true;
}

void GraphicsFont::Create(const Ref<Data>& data, bool enforce) {
  if (!Config::ENGINE_EDITOR) return;
  if (const Ref<Data> present = Search(data->File, data->GetHashCode())) {
    if (!enforce) return;
    present->Dispose();
    RenderData().Remove(data->File);
  }
  if (IApplication::GetScaleRatio() != kRenderingRatio) {
    Log::Info(u"[GraphicsFont.Create] 画面の横幅を 480 にしてください。");
    return;
  }
  // Registered before it has a picture, so that repeating the same Create finds it and does not
  // queue it twice.
  RenderData().Set(data->File, data);
  taskList_.Add(data);
  FormManagerBase& forms = FormManagerBase::GetInstance();
  // While such a form is on top, further calls only add to the queue.
  if (!As<GraphicsFontForm>(forms.GetTopForm())) forms.Push(New<GraphicsFontForm>());
}

Color GraphicsFont::GetColor(const String& s) {
  if (s.IsNullOrEmpty()) return {};
  const Array<int> parts = GetInts(s);
  const auto channel = [&](int index) { return static_cast<float>(parts[index]) / 255; };
  // At least three numbers are needed. "255,0,0,51" has an alpha of 0.2; without the fourth number
  // the color is opaque.
  return {channel(0), channel(1), channel(2), parts.Length() > 3 ? channel(3) : 1};
}

Array<int> GraphicsFont::GetInts(const String& s) { return s.IsNull() ? nullptr : StringUtil::SplitIntegers(s, u","); }

}  // namespace velmo
