/*
 * Keeps off-screen render targets and the Graphics that draw into them. CreateOffscreen sizes a
 * target from its layout callback and puts it on the live list; LateUpdateAll then fits the listed
 * targets to their layouts and RenderAll renders them sorted by order_. Dispose takes a target off
 * the list at once, but its image and callbacks last until the Reaper calls Destroy. The static
 * Render uses an unlisted target, copies its pixels into an existing image and destroys it
 * straight away.
 */
#include "framework/graphics/Offscreen.h"

#include <algorithm>

#include "framework/app/IApplication.h"
#include "framework/base/FrameKeeper.h"
#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/graphics/Blur.h"
#include "framework/graphics/Graphics.h"
#include "platform/Gpu.h"

namespace velmo {
namespace {

constexpr int kMinSide = 32;
// Every device can make a target of this size, and none is asked for more than the second.
constexpr int kSafeSide = 1024;
constexpr int kLargestSide = 8192;

// The blur behind a window.
Blur BehindWindows(bool enabled) { return {.enabled = enabled, .iterations = 1, .blurSpread = 1}; }

String FormatName(ImageFormat format) {
  switch (format) {
    case ImageFormat::ARGB4444:
      return u"ARGB4444";
    case ImageFormat::RGB24:
      return u"RGB24";
    case ImageFormat::ARGB32:
      return u"ARGB32";
    case ImageFormat::RGB565:
      return u"RGB565";
    default:
      return Concat(static_cast<int>(format));
  }
}

List<Ref<Offscreen>>& LiveOffscreens() {
  // Allocated and not deleted, so that the list can still be reached while static objects are
  // being destroyed.
  static auto& list = *new List<Ref<Offscreen>>;
  return list;
}

}  // namespace

// Destroys a disposed target when the frame ends, since it may be in the middle of its own callback or of a batch.
class Offscreen::Reaper : public Object {
 public:
  explicit Reaper(Offscreen& offscreen) : offscreen_(&offscreen) {}
  ~Reaper() override { offscreen_->Destroy(); }

 private:
  // Keeps the offscreen alive after the live list drops it; the destructor's body calls Destroy
  // before this reference is released.
  Ref<Offscreen> offscreen_;
};

Offscreen::Offscreen(RenderMethod dynamicRender) : dynamicRender_(std::move(dynamicRender)) {}

Offscreen::~Offscreen() = default;

Ref<Offscreen> Offscreen::CreateOffscreen(RenderMethod dynamicRender, RenderMethod staticRender, GetLayoutMethod layout,
                                          int order, int density) {
  return IApplication::RunOnUiThread([&] {
    Ref<Offscreen> offscreen = New<Offscreen>(std::move(dynamicRender));
    offscreen->staticRender_ = std::move(staticRender);
    offscreen->getLayout_ = std::move(layout);
    offscreen->order_ = order;
    offscreen->density_ = std::max(density, 1);
    // Needs the callback and density set above. Forcing it makes the first image and the dynamic
    // Graphics, while the static Graphics is made once and outlives later resizes. Listing comes
    // last, so a layout that throws leaves nothing registered.
    offscreen->FitToLayout(true);
    offscreen->graStatics_ = New<Graphics>(*offscreen, false);
    LiveOffscreens().Add(offscreen);
    return offscreen;
  });
}

void Offscreen::Render(velmo::Image& image, RenderMethod render) {
  IApplication::RunOnUiThread([&] {
    if (IApplication::IsRendering()) {
      Log::Info(u"Offscreen#Render:アプリケーションがレンダリング中の為、この関数は実行出来ません。");
    }
    image.CheckUse();
    const Ref<Texture> texture = &Require(image.GetTexture2D());
    const Ref<Offscreen> offscreen = New<Offscreen>(std::move(render));
    // Destroys directly, also when the drawing throws.
    const ScopeGuard destroy([&] { offscreen->Destroy(); });
    offscreen->Resize(texture->Width(), texture->Height(), texture->Format(), texture->Filter(), true);
    // Set after Resize, which picks an alpha type from the format.
    offscreen->image_->SetAlphaType(image.GetAlphaType());
    offscreen->RenderFrame();

    // The drawing lies in the target's top rows.
    const GpuTargetScope target(offscreen->Target().Handle());
    // The target can be taller than the texture, since Resize adjusts its sides. With rows counted
    // from the bottom, a texture 100 high in a target 128 high is read from row 28.
    const GpuRect drawn{0, offscreen->Height() - texture->Height(), texture->Width(), texture->Height()};
    texture->SetPixels(texture->Bounds(), Gpu::Current().ReadPixels(drawn));
    texture->Apply();
    // The type that was found for the old pixels need not fit the new ones.
    image.SetAlphaType(velmo::Image::kAlphaTypeUnknown);
  });
}

void Offscreen::Dispose() {
  IApplication::RunOnUiThread([&] {
    if (std::exchange(dispose_, true)) return;
    // The Reaper takes its reference before the list drops its own, which may be the last.
    FrameKeeper::Keep(New<Reaper>(*this));
    LiveOffscreens().Remove(this);
  });
}

void Offscreen::Destroy() {
  dispose_ = true;
  isEmpty_ = true;
  if (image_) image_->Dispose();
  if (graDynamics_) graDynamics_->Dispose();
  if (graStatics_) graStatics_->Dispose();
  image_ = nullptr;
  graDynamics_ = graStatics_ = nullptr;
  // Callbacks can capture references to other objects, so they are let go here rather than with
  // the offscreen itself.
  dynamicRender_ = staticRender_ = nullptr;
  getLayout_ = nullptr;
  sources_.Clear();
  lastRenderMaterials_.Clear();
}

void Offscreen::DisposeAll() {
  // Each Dispose removes its own entry, so the loop runs until the list is empty.
  IApplication::RunOnUiThread([] {
    while (!LiveOffscreens().IsEmpty()) LiveOffscreens().Last()->Dispose();
  });
}

const List<Ref<Offscreen>>& Offscreen::OffscreenList() { return LiveOffscreens(); }

// --- The frame

void Offscreen::LateUpdateAll() {
  // Goes over a copy, because a layout callback may create or dispose offscreens and so change the
  // live list.
  for (const Ref<Offscreen>& offscreen : List(LiveOffscreens())) {
    if (!offscreen->IsUsable()) continue;
    offscreen->FitToLayout(false);
    offscreen->postRenderLock_ = false;
  }
}

void Offscreen::RenderAll() {
  List<Ref<Offscreen>> inOrder = LiveOffscreens();
  inOrder.SortBy([](const Ref<Offscreen>& offscreen) { return offscreen->order_; });
  for (const Ref<Offscreen>& offscreen : inOrder) offscreen->RenderFrame();
}

void Offscreen::Render() {
  IApplication::RunOnUiThread([&] {
    postRenderLock_ = false;
    RenderFrame();
  });
}

// --- Size

void Offscreen::FitToLayout(bool force) {
  if (!getLayout_) ThrowNullReference();
  const Layout layout = getLayout_();
  useDensity_ = AdjustDensity(layout.width, layout.height, density_);
  Resize(useDensity_ * layout.width, useDensity_ * layout.height, layout.format, layout.filterMode, force);
  if (useDensity_ > 1) {
    image_->SetStandardResolution(Width() / useDensity_, Height() / useDensity_);
  } else if (density_ > 1) {
    // The density has dropped to 1, so a resolution that an earlier fit set at a higher density is
    // taken back.
    image_->SetStandardResolution(0, 0);
  }
}

int Offscreen::AdjustDensity(int width, int height, int density) {
  // 64 bits, so that the products below cannot overflow.
  const int64_t side = std::max(width, height);
  if (side * density <= kSafeSide) return density;
  const int resolutionMax = std::clamp(Gpu::Current().MaxTextureSize(), kSafeSide, kLargestSide);
  // Ends at the largest density that fits: side 3000 at density 4 with a limit of 8192 tries
  // 12000, 9000 and 6000 and gives 2. Density 1 is accepted whatever the side.
  int fitting = density;
  while (fitting > 1 && side * fitting > resolutionMax) --fitting;

  static bool warned = false;
  // The flag is exchanged last, so it is used up only when the message is logged; later reductions
  // stay silent.
  if (Config::DEBUG && fitting != density && !std::exchange(warned, true)) {
    Log::Info(Concat(u"オフスクリーンの解像度が最大サイズを超えたため、density が ", density, u" から ", fitting,
                     u" へ低下しました。"));
  }
  return fitting;
}

bool Offscreen::Resize(int width, int height, ImageFormat format, ImageFilter filterMode, bool force) {
  if (filterMode == ImageFilter::Default) filterMode = velmo::Image::DEFAULT_FILTER;
  if (format == ImageFormat::Default) format = ImageFormat::ARGB32;
  width = std::max(velmo::Image::GetPowerOf2Value(width), kMinSide);
  height = std::max(velmo::Image::GetPowerOf2Value(height), kMinSide);
  const ImageFormat targetFormat = velmo::Image::GetRenderTextureFormat(format);

  return IApplication::RunOnUiThread([&] {
    if (dispose_) return false;
    // image_ is tested before anything reads through it. The comparison takes the target's format
    // rather than the one asked for; otherwise a format that gets replaced would remake the target
    // at every fit.
    const bool remake = force || !image_ || width != Width() || height != Height() || targetFormat != Target().Format();
    if (remake) {
      // Made before the old image is disposed, so a failure here leaves the old target in use.
      auto texture = New<Texture>(width, height, targetFormat, filterMode, Texture::Kind::RenderTarget);
      if (image_) image_->Dispose();
      image_ = New<velmo::Image>(std::move(texture));
      image_->SetName(u"Offscreen");
      // A target cannot be made in every format; the one asked for is then replaced, and should not be asked for.
      if (Config::PRINT && targetFormat != format) Log::Info(Concat(FormatName(format), u" は使用しないでください。"));
      if (graDynamics_) graDynamics_->Dispose();
      graDynamics_ = New<Graphics>(*this, true);
      isEmpty_ = clear_ = true;
    }
    // Filter, requested format and alpha type are renewed even when the target itself stays.
    Target().SetFilter(filterMode);
    image_->format_ = format;
    image_->SetAlphaType(velmo::Image::IsAlphaFormat(format) ? velmo::Image::ALPHATYPE_ALPHATEST
                                                             : velmo::Image::ALPHATYPE_OPAQUE);
    return remake;
  });
}

Texture& Offscreen::Target() const { return Require(image_->GetImage()); }

// --- Clearing and blurring

void Offscreen::Clear(int r, int g, int b, int a) { Clear(Graphics::GetColorOfRGB(r, g, b, a)); }

void Offscreen::Clear(int color) {
  IApplication::RunOnUiThread([&] {
    if (!IsUsable()) return;
    // Goes by the format asked for, which can differ from the target's. Setting the alpha bits
    // makes the colour opaque.
    if (!velmo::Image::IsAlphaFormat(image_->format_)) color |= Graphics::BLACK;
    isEmpty_ = true;
    const GpuTargetScope target(Target().Handle());
    Gpu::Current().ClearColor(Texture::ToPixel(Graphics::ArgbToColor(color)));
  });
}

std::optional<GpuRect> Offscreen::DrawArea() const {
  if (!shownArea_) return std::nullopt;
  const int reach = (blurObject_ ? *blurObject_ : BehindWindows(false)).Reach();
  // Layout units become pixels, and the blur's reach is added on each side. At density 2, reach 4
  // and height 1024, an area 100 by 50 with left 10 and bottom 70 gives x 16, y 880, width 208 and
  // height 108.
  const Rectangle& area = *shownArea_;
  // Target rows run bottom-up.
  return GpuRect{area.left * useDensity_ - reach, Height() - area.bottom * useDensity_ - reach,
                 area.Width() * useDensity_ + 2 * reach, area.Height() * useDensity_ + 2 * reach};
}

void Offscreen::SetBlur(bool blur) {
  // The exchange returns the old setting; when nothing changes, blurFrame_ is left to run on.
  if (std::exchange(blur_, blur) == blur) return;
  if (!blurObject_) blurObject_ = std::make_unique<velmo::Blur>();
  *blurObject_ = BehindWindows(blur);
  blurFrame_ = 0;
  if (blur && image_) {
    guiSkip_ = true;
    ExchangeTaskCounts({});
  }
}

// --- Transforms

Matrix4x4 Offscreen::MakeTransform(float x, float y, float depth, float scaleX, float scaleY) const {
  // Layout y grows downwards and target y upwards, and a larger depth means a smaller z, hence the
  // minus signs. At density 2, (10, 5, 3) translates by (20, -10, -3).
  return Matrix4x4::Translate(x * useDensity_, -y * useDensity_, -depth) * Matrix4x4::Scale(scaleX, scaleY, 1);
}

void Offscreen::SetStaticsTransform(float x, float y, float depth, float scaleX, float scaleY) {
  SetStaticsTransform(MakeTransform(x, y, depth, scaleX, scaleY));
}

void Offscreen::SetStaticsTransform(const Matrix4x4& matrix) {
  staticTransformGen_ = matrix;
  // Overwrites the matrices set for single ids as well; the general one is also kept for ids that
  // come later.
  std::ranges::fill(staticTransform_.Span(), matrix);
}

void Offscreen::SetMultiStaticsTransform(int id, int x, int y, int depth, float scaleX, float scaleY) {
  SetMultiStaticsTransform(id, MakeTransform(x, y, depth, scaleX, scaleY));
}

void Offscreen::SetMultiStaticsTransform(int id, const Matrix4x4& matrix) {
  // Ids skipped on the way get the general matrix: with two entries, id 4 makes five, and 2 and 3
  // take it.
  if (id >= staticTransform_.Count()) staticTransform_.Resize(id + 1, staticTransformGen_);
  staticTransform_[id] = matrix;
}

void Offscreen::SetDynamicsTransform(float x, float y, float depth, float scaleX, float scaleY) {
  SetDynamicsTransform(MakeTransform(x, y, depth, scaleX, scaleY));
}

void Offscreen::SetDynamicsTransform(const Matrix4x4& matrix) { dynamicTransform_ = matrix; }

}  // namespace velmo
