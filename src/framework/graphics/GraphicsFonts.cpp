/*
 * Manages the current font, shrinks it until texts fit, and keeps finished pictures of texts.
 * font_ is the working copy; PushFont saves it in reusable slots and PopFont brings it back
 * through SetFont, while useFontTexture_ has a stack of its own. FindFontTexture looks for a
 * picture in a list ordered by last use and asks the plugin for a new one on a miss. Old entries
 * are disposed of by a size limit on a miss and by an age check on the update event.
 */
#include <algorithm>

#include "framework/app/IApplication.h"
#include "framework/base/EngineUtil.h"
#include "framework/base/Log.h"
#include "framework/base/Signal.h"
#include "framework/data/Config.h"
#include "framework/graphics/GraphicsInternal.h"
#include "framework/services/VelmoPlugin.h"
#include "framework/text/Font.h"
#include "framework/text/Language.h"

namespace velmo {
namespace {

constexpr int kLeastTriedFontSize = 6;

// Beyond this many font textures, each new one pushes out the oldest unless that is still in use.
constexpr int kFontTextureLimit = 100;
constexpr int kFontTextureBusyFrames = 5;
constexpr int kFontTextureLifeFrames = 40;

struct FontTexture {
  int IdleFrames() const { return IApplication::TotalFrames() - LastFrame; }

  String Text;
  Ref<velmo::Image> Image;
  velmo::Color Color;
  int Size;
  int LastFrame;
  bool Bold;
};

// Most recently used first. Never destroyed, since its images must not outlive their list.
List<FontTexture>& FontTextureList() {
  static auto& fontTextureList_ = *new List<FontTexture>;
  return fontTextureList_;
}

void AddFontTexture(FontTexture entry) {
  static Subscription expiry;
  // The event is subscribed when the list goes from empty to one entry, so the test has to come
  // before the insert.
  if (FontTextureList().IsEmpty()) expiry = IApplication::AddUpdatedEvent(&Graphics::RemoveExpiredFontTextures);
  FontTextureList().Insert(0, std::move(entry));
}

}  // namespace

void Graphics::SetFont(Borrowed<const Font> font) {
  // Carried over the copy, because PushFontTexture and PopFontTexture manage this flag apart from
  // the font.
  const bool useFontTexture = font_->useFontTexture_;
  font_->Copy(*font);
  font_->useFontTexture_ = useFontTexture;
  font_->AdjustFontSize(scale_);
  fontKeep_ = false;
}

Ref<Font> Graphics::GetFont(Borrowed<Font> copy) const {
  Ref<Font> font = copy ? Ref<Font>(copy.Get()) : New<Font>();
  font->Copy(*font_);
  return font;
}

void Graphics::PushFont() {
  // fontCount_ is the depth in use; fonts popped earlier stay in fontStack_ and are overwritten by
  // later pushes.
  if (fontCount_ == std::ssize(fontStack_)) fontStack_.push_back(New<Font>());
  fontStack_[fontCount_++]->Copy(*font_);
}

void Graphics::PushFont(const Font& font) {
  PushFont();
  SetFont(font);
}

void Graphics::PushFont(const Ref<Font>& font) { PushFont(*font); }

void Graphics::PushFont(int fontSize) {
  // The size is changed in a scratch font, so that PushFont still saves font_ as it was.
  fontBuf_->Copy(*font_);
  fontBuf_->SetSize(fontSize, true);
  PushFont(*fontBuf_);
}

void Graphics::PopFont() {
  if (fontCount_ > 0) SetFont(fontStack_[--fontCount_]);
}

bool Graphics::AllFit(int widthMax, const Array<String>& strings) {
  return std::ranges::all_of(strings, [&](const String& s) { return StringWidth(Language::LT(s, u"")) <= widthMax; });
}

// Answers -1 if the strings fit already. From size 9 it tries 8, 7 and 6, and if none fits it
// answers 5 without measuring it.
int Graphics::GetFontSize(int widthMax, const Array<String>& strings) {
  if (AllFit(widthMax, strings)) return -1;
  for (int size = font_->usedSize_ - 1; size >= kLeastTriedFontSize; --size) {
    PushFont(size);
    const ScopeGuard pop([this] { PopFont(); });
    if (AllFit(widthMax, strings)) return size;
  }
  return kLeastTriedFontSize - 1;
}

int Graphics::BeginReduceFont(int widthMax, const Array<String>& strings) {
  if (Language::IsShortWords()) return 0;
  const int size = GetFontSize(widthMax, strings);
  if (size == -1) return 0;
  // Read before the push replaces font_. Going from 20 to 16 answers 4.
  const int before = font_->usedSize_;
  PushFont(size);
  beginReduceFont_ = true;
  return before - size;
}

void Graphics::EndReduceFont() {
  // The flag makes this a no-op when nothing was reduced. It is a single flag, so pairs must not
  // nest.
  if (std::exchange(beginReduceFont_, false)) PopFont();
}

void Graphics::SetEnableFontOffsetEngine6(bool enable) {
  enable = enable && EngineUtil::CheckEngineVersion(u"6000.0.0");
  if (enableFontOffsetEngine6_.exchange(enable) == enable) return;
  if (Config::PRINT) Log::Info(Concat(u"Font offset correction: ", enable));
  ResetDefaultGUIStyleAlignment();
}

void Graphics::ResetDefaultGUIStyleAlignment() {
  defaultAlignment_ = enableFontOffsetEngine6_ ? GuiStyle::Alignment::MiddleLeft : GuiStyle::Alignment::UpperLeft;
}

void Graphics::PushFontTexture(bool use) { useFontTextureStack_.Push(std::exchange(font_->useFontTexture_, use)); }

void Graphics::PopFontTexture() { useFontTextureStack_.Pop(font_->useFontTexture_); }

Ref<Image> Graphics::FindFontTexture(const String& given, bool bold) {
  const String text = given.IsNull() ? u"null" : given;
  const int size = guiStyle_.fontSize * Font::GetFontTextureScale() / 100;
  const Color color = guiStyle_.textColor;

  List<FontTexture>& list = FontTextureList();
  const int found = list.FindIndex([&](const FontTexture& entry) {
    return entry.Bold == bold && entry.Size == size && entry.Color.r == color.r && entry.Color.g == color.g &&
           entry.Color.b == color.b && entry.Text == text;
  });
  if (found >= 0) {
    // A hit moves to the front, which keeps the least recently used entry last for the eviction
    // below.
    list.Insert(0, list.TakeAt(found));
    list.First().LastFrame = IApplication::TotalFrames();
    return list.First().Image;
  }

  // At most one entry goes per miss, and none while the oldest was used in the last 5 frames, so
  // the list can grow past the limit.
  if (list.Count() > kFontTextureLimit && list.Last().IdleFrames() > kFontTextureBusyFrames) {
    list.TakeLast().Image->Dispose();
  }
  // Alpha is no part of the key, and the draw applies it, so the picture itself is opaque.
  const int argb = ColorToRgb(color);
  Ref<Image> image =
      bold ? VelmoPlugin::MakeFontTextureBold(text, argb, size, ToInt(outlineWidth_ * scale_ / 100), outlineQuality_)
           : VelmoPlugin::MakeFontTexture(text, argb, size);
  // A failed picture is not stored, so the next call tries again.
  if (image) AddFontTexture({text, image, color, size, IApplication::TotalFrames(), bold});
  return image;
}

void Graphics::RemoveExpiredFontTextures() {
  List<FontTexture>& list = FontTextureList();
  // Backwards, so that removing an entry does not shift those still to be checked.
  for (int i = list.Count() - 1; i >= 0; --i) {
    if (list[i].IdleFrames() > kFontTextureLifeFrames) list.TakeAt(i).Image->Dispose();
  }
}

}  // namespace velmo
