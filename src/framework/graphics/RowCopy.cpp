#include "framework/graphics/RowCopy.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "framework/data/Config.h"
#include "framework/graphics/AtlasDrawCounts.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/ImageAtlas.h"
#include "framework/graphics/Texture.h"

namespace velmo {
namespace {

bool EveryRowIsOneColour(std::span<const GpuColor> pixels, int width) {
  for (size_t row = 0; row < pixels.size(); row += static_cast<size_t>(width)) {
    const std::span<const GpuColor> line = pixels.subspan(row, static_cast<size_t>(width));
    if (!std::ranges::all_of(line, [&](const GpuColor& pixel) { return pixel == line.front(); })) return false;
  }
  return true;
}

}  // namespace

RowCopy::Source RowCopy::SourceOf(const Image& picture) {
  if (!picture.IsInAtlas()) return {};
  const Ref<Image> page = picture.atlasRegion_->Atlas ? picture.atlasRegion_->Atlas->GetImage() : nullptr;
  // A page of fewer bits rounds the colours that the copy would keep whole.
  if (!page || !page->GetImage() || page->GetImage()->GpuFormat() != GpuTexelFormat::Rgba8) return {};
  return {&picture, page.Get(), picture.atlasRegion_->X, picture.atlasRegion_->Y, page->GetImage()->Height()};
}

// A page that has let its pixels go decodes them again on a helper, a frame or two; one whose decoding ahead has failed
// is read here, which decodes it and reports what went wrong.
bool RowCopy::IsReadable(Texture& page) {
  if (page.HoldsPixels() || page.HasDecodedAhead()) return true;
  page.DecodeAhead();
  return !page.IsDecodingAhead();
}

Ref<Image> RowCopy::MakeCopy(Image& picture, const Source& source) {
  // A picture kept at another resolution is sampled through its own scale.
  const bool storedAsShown = (picture.standardWidth_ <= 0 || picture.standardWidth_ == picture.width_) &&
                             (picture.standardHeight_ <= 0 || picture.standardHeight_ == picture.height_);
  const int width = picture.atlasRegion_->Width;
  const int height = picture.atlasRegion_->Height;
  if (!storedAsShown || width != picture.width_ || height != picture.height_ || picture.HasOptimize()) return nullptr;

  // A page that has let its pixels go takes them from its decoding ahead for the read, and lets them go once more.
  Texture& page = *source.page->GetImage();
  const bool pageHeldPixels = page.HoldsPixels();
  const std::vector<GpuColor> pixels = picture.GetNativePixels(0, 0, width, height);
  if (!pageHeldPixels) page.LetPixelsGo();
  if (pixels.size() != static_cast<size_t>(width) * height || !EveryRowIsOneColour(pixels, width)) return nullptr;
  Ref<Image> copy = Image::CreateImage(width, source.pageHeight, Image::Format::ARGB32, Image::Filter::Point);
  copy->SetNativePixels(0, source.y, width, height, pixels);
  copy->Apply();
  copy->SetAlphaType(picture.GetAlphaType());
  copy->SetName(picture.GetName() + u"_rows");
  return copy;
}

void RowCopy::DrawScaled(Graphics& g, const Ref<Image>& picture, float dx, float dy, float width, float height) {
  if (!picture) return;
  // Tried once for each place of the picture, or again if the copy was evicted: most pictures are no gradients, and
  // stay drawn as they are.
  if (const Source source = SourceOf(*picture); source != source_ || (copy_ && copy_->IsDisposed())) {
    source_ = source;
    copy_ = nullptr;
    copyDue_ = source.picture != nullptr;
  }
  if (copyDue_ && IsReadable(*source_.page->GetImage())) {
    copyDue_ = false;
    copy_ = MakeCopy(*picture, source_);
  }
  if (!copy_) return g.DrawScaledImage(picture, dx, dy, width, height, 0, 0, picture->GetWidth(), picture->GetHeight());

  // What drawing from the page would do besides: keep the page loaded, and the picture counted as drawn.
  Image& page = *picture->atlasRegion_->Atlas->GetImage();
  page.CheckUse();
  if (AtlasDrawCounts::IsOn()) AtlasDrawCounts::Count(*picture->atlasRegion_->Atlas, *picture);
  picture->checkCount_ = Config::checkCount_;
  g.DrawScaledImage(copy_, dx, dy, width, height, 0, source_.y, picture->GetWidth(), picture->GetHeight());
}

}  // namespace velmo
