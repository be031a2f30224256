// One-call drawing and measuring. A text that is drawn every frame is laid out once.

#include <algorithm>
#include <limits>
#include <mutex>

#include "framework/app/IApplication.h"
#include "framework/base/Profiler.h"
#include "framework/base/ScopeGuard.h"
#include "framework/data/RectF.h"
#include "framework/graphics/Graphics.h"
#include "framework/text/Language.h"
#include "framework/text/TextFormat.h"
#include "framework/text/TextLayout.h"
#include "framework/text/TextMetrics.h"
#include "framework/text/WideKana.h"

namespace velmo {
namespace {

// The width given to a layout that is made just to be measured. StringWidthF leaves LineSpace at
// 0, so LayOut turns multiLine_ off for it.
constexpr float kMeasuringWidth = 1000;

// The hash comes first, so that most comparisons end there.
struct CacheKey {
  // Callers leave this at 0. LayOut computes it from Text once the replacement words are in.
  int HashCode = 0;
  float Width = 0;
  float Height = 0;
  int Color = 0;
  int LineSpace = 0;
  int Anchor = 0;
  int Font = 0;
  // Because the scale is part of the key, a text drawn at a new scale misses the cache and gets a
  // layout of its own.
  float ScaleRatio = 0;
  String Text;

  bool operator==(const CacheKey&) const = default;
};

// Holds every text of the last two frames, and older ones until their room is needed.
class LayoutCache {
 public:
  // Scans the entries in order and skips empty ones. A hit is stamped with the current frame,
  // which is what keeps FindRoom from handing its entry to another text. The caller gets the
  // shared layout itself, so a change made to it shows wherever the same key is drawn.
  Ref<TextLayout> SearchCache(const CacheKey& key) {
    const std::lock_guard lock(mutex_);
    for (Cache& entry : cache_.Span()) {
      if (!entry.Layout || entry.Key != key) continue;
      entry.LastAccess = IApplication::TotalFrames();
      return entry.Layout;
    }
    return nullptr;
  }

  void AddCache(const CacheKey& key, Ref<TextLayout> layout) {
    const std::lock_guard lock(mutex_);
    const int frame = IApplication::TotalFrames();
    FindRoom(frame) = {key, frame, std::move(layout)};
  }

  // Without a size the entry count stays as it is, including entries that AddCache had to add: a
  // cache made with 100 entries and grown to 120 keeps 120. Clearing before resizing makes sure
  // that no old layout survives in the kept entries.
  void Reset(std::optional<int> size = std::nullopt) {
    const std::lock_guard lock(mutex_);
    const int count = size.value_or(cache_.Count());
    cache_.Clear();
    cache_.Resize(count);
  }

  // Counts empty entries too, so this is the room in the cache and not the number of texts held.
  int Size() {
    const std::lock_guard lock(mutex_);
    return cache_.Count();
  }

 private:
  struct Cache {
    CacheKey Key;
    int LastAccess = 0;
    Ref<TextLayout> Layout;  // null in an empty entry
  };

  // Needs mutex_ held by the caller, as the reference points into cache_. An empty entry wins at
  // once; otherwise the least recently used one is taken, provided it was last used before the
  // previous frame. In frame 10 the limit is 9, so an entry from frame 8 may be replaced but one
  // from frame 9 may not. If nothing qualifies, the list grows.
  Cache& FindRoom(int frame) {
    Cache* oldest = nullptr;
    for (Cache& entry : cache_.Span()) {
      if (!entry.Layout) return entry;
      if (entry.LastAccess < (oldest ? oldest->LastAccess : frame - 1)) oldest = &entry;
    }
    if (oldest) return *oldest;
    cache_.Add({});
    return cache_.Last();
  }

  std::mutex mutex_;
  List<Cache> cache_;
};

// Made on first use and never destroyed, so drawing during shutdown still finds it. The sizing
// happens inside the initializer, which C++ runs once even if several threads arrive together.
LayoutCache& TheCache() {
  static LayoutCache& cache = []() -> LayoutCache& {
    auto& made = *new LayoutCache;
    made.Reset(TextLayout::DEFAULT_CACHE_SIZE);
    return made;
  }();
  return cache;
}

// The text laid out in full. The key's text and hash are filled in here.
Ref<TextLayout> LayOut(const String& text, CacheKey key, bool ruby) {
  // Replacement comes before the lookup, so the key holds the words that are really shown. After
  // SetReplaceWord an old text therefore leads to a different key instead of a stale layout.
  key.Text = TextLayout::Replace(text.IsNull() ? String(u"") : text);
  key.HashCode = static_cast<int>(std::hash<String>()(key.Text));
  if (Ref<TextLayout> known = TheCache().SearchCache(key)) return known;

  const auto layout = New<TextLayout>(true, true);
  layout->SetRubyEnable(ruby);
  layout->SetGraphicsScale(key.ScaleRatio);
  layout->SetSize(key.Width, key.Height);
  layout->SetColor(key.Color);
  layout->SetLineSpace(key.LineSpace);
  layout->SetAnchor(key.Anchor);
  layout->multiLine_ = key.LineSpace > 0;
  layout->SetFontSize(key.Font);
  layout->SetText(key.Text, key.HashCode);
  // Moves the typewriter to its end. Draw shows no more than pos_ allows, so without this a new
  // layout would come out empty.
  layout->Flush();
  TheCache().AddCache(key, layout);
  return layout;
}

// Gives a font the size of the format, or else the localize scale, which then stays locked until the scope ends.
class SizedForLanguage {
 public:
  SizedForLanguage(Font& font, const TextFormat* lf) {
    // A format with its own font size rules out the localize scale, even in Japanese, where the
    // font is then left as it is. This path takes no lock.
    if (lf && lf->font_ != TextFormat::kNone) {
      if (!Language::Japanese() && lf->font_ != font.size_) font.SetSize(lf->font_);
    } else if (font.IsNeedLocalizeScale()) {
      const int before = font.usedSize_;
      font.SetSize(font.GetLocalizeScale());
      // Measured from the sizes really in use before and after: from 24 down to 20 gives 4. A
      // scale that enlarges the font gives a negative number.
      lost_ = before - font.usedSize_;
      locked_ = true;
      Font::LockLocalizeSetting();
    }
  }
  // A copy would release the localize lock a second time.
  SizedForLanguage(const SizedForLanguage&) = delete;
  SizedForLanguage& operator=(const SizedForLanguage&) = delete;
  ~SizedForLanguage() {
    if (locked_) Font::UnlockLocalizeSetting();
  }

  // The height that the localize scale took away.
  float Lost() const { return static_cast<float>(lost_); }

 private:
  int lost_ = 0;
  bool locked_ = false;
};

// Runs from the leftmost block edge to the rightmost; y and h are passed through. Blocks at 10 and
// 40, with widths 30 and 20, give left 10 and width 50.
RectF SpanOfBlocks(const TextLayout& layout, float y, float h) {
  float left = std::numeric_limits<float>::max();
  float right = -left;
  for (const TextBlock& block : layout.Blocks()) {
    left = std::min(left, block.x_);
    right = std::max(right, block.x_ + block.width_);
  }
  return RectF(left, y, right - left, h);
}

}  // namespace

RectF TextLayout::Draw(const TextFormat* lf, Graphics& g, const String& text, float x, float y, float w, float h,
                       int color, int lineSpace, int anchor, bool ruby) {
  const auto sample = Profiler::BeginSample(u"TextLayout");
  if (anchor == 0) anchor = Graphics::kTopLeft;
  // The format moves the text and changes its anchor outside Japanese only. The moved position is
  // made whole.
  if (lf && !Language::Japanese()) {
    x = static_cast<float>(ToWholeInt(lf->GetX(x)));
    y = static_cast<float>(ToWholeInt(lf->GetY(y)));
    anchor = lf->GetAnchor(anchor);
  }

  // A copy, so that resizing it leaves the font of the graphics untouched.
  Font font = *g.font_;
  const SizedForLanguage sized(font, lf);
  const bool fromTop = (anchor & (Graphics::ANCHOR_MIDDLE | Graphics::ANCHOR_BOTTOM)) == 0;
  // A font that shrank from 24 to 20 would sit too high in its line, so the text moves down by
  // half the loss, here 2. Middle and bottom anchors switch the font scale offset off instead,
  // until the scope ends.
  if (fromTop) y += sized.Lost() / 2;
  if (!fromTop) g.fontScaleOffsetEnable_ = false;
  const ScopeGuard restoreOffset([&] {
    if (!fromTop) g.fontScaleOffsetEnable_ = true;
  });

  // A text in a box is drawn in full-width katakana where that fits the box at this font.
  const String drawn =
      WideKanaWhereItFits(text, w, [&](const String& words) { return StringWidthF(lf, *g.font_, words); });
  const Ref<TextLayout> layout = LayOut(drawn,
                                        {.Width = w,
                                         .Height = h,
                                         .Color = color,
                                         .LineSpace = lineSpace,
                                         .Anchor = anchor,
                                         .Font = font.size_,
                                         .ScaleRatio = g.GetScale(),
                                         .Text = {}},
                                        ruby);
  // Moves middle-anchored text down by a quarter of what the layout shrank the font: 24 drawn at
  // 20 adds 1.
  if ((anchor & Graphics::ANCHOR_MIDDLE) != 0 && !layout->Blocks().IsEmpty()) {
    y += static_cast<float>(font.usedSize_ - layout->GetRenderingFontSize()) / 4;
  }
  layout->Draw(g, x, y);
  return SpanOfBlocks(*layout, y, h);
}

RectF TextLayout::Draw(Graphics& g, const String& text, float x, float y, float w, float h, int color, int lineSpace,
                       int anchor, bool ruby) {
  return Draw(nullptr, g, text, x, y, w, h, color, lineSpace, anchor, ruby);
}

// Without a box the text gets kUnbounded for both sides and the line space set in Graphics.
RectF TextLayout::Draw(const TextFormat* lf, Graphics& g, const String& text, float x, float y, int color, int anchor,
                       bool ruby) {
  return Draw(lf, g, text, x, y, kUnbounded, kUnbounded, color, Graphics::GetLineSpace(), anchor, ruby);
}

RectF TextLayout::Draw(Graphics& g, const String& text, float x, float y, int color, int anchor, bool ruby) {
  return Draw(nullptr, g, text, x, y, color, anchor, ruby);
}

// Sizes a copy of the font by the same rules as Draw. Callers must therefore pass the font
// unsized, as Draw does with the font of the graphics, or the scale could be applied twice.
// Measuring goes through the shared cache too, so a repeated question costs one lookup.
float TextLayout::StringWidthF(const TextFormat* lf, const Font& font, const String& text) {
  Font measuring = font;
  const SizedForLanguage sized(measuring, lf);
  const CacheKey key{.Width = kMeasuringWidth,
                     .Height = static_cast<float>(measuring.usedSize_),
                     .Color = Graphics::BLACK,
                     .Anchor = Graphics::kTopLeft,
                     .Font = measuring.size_,
                     .ScaleRatio = 100,
                     .Text = {}};
  return LayOut(text, key, false)->textWidth_;
}

int TextLayout::StringWidth(const TextFormat* lf, const Font& font, const String& text) {
  return ToWholeInt(StringWidthF(lf, font, text));
}

// Empties the cache even if the size stays the same. ClearCache runs first because it also clears
// what Language has cached.
void TextLayout::SetCacheSize(int size) {
  ClearCache();
  TheCache().Reset(size);
}

int TextLayout::GetCacheSize() { return TheCache().Size(); }

void TextLayout::ClearCache() {
  TheCache().Reset();
  Language::ClearCache();
}

}  // namespace velmo
