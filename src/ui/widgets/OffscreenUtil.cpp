/*
 * Keeps a picture larger than the screen, has the owner's delegates paint it, and copies a region
 * of it into a box on the screen. Draw records whether the view was shown full screen; touch
 * handling and the next Update depend on that record. The camera decides which region is visible,
 * and in full-screen mode its position and scale reach the delegates through the argument they
 * receive.
 */
#include "ui/widgets/OffscreenUtil.h"

#include "framework/app/IApplication.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/MeshManager.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/MyFormBase.h"
#include "ui/widgets/BlurControl.h"
#include "ui/widgets/Colors.h"
#include "ui/widgets/View.h"

namespace merrow {

OffscreenUtil::OffscreenUtil(MyFormBase& formBase, Options options)
    : formBase_(&formBase), options_(std::move(options)) {}

OffscreenUtil::~OffscreenUtil() {
  if (offscreen_ && !offscreen_->IsDisposed()) offscreen_->Dispose();
}

void OffscreenUtil::Construct() {
  const auto layer = [this](auto render) {
    // The callbacks hold only a weak reference, so they do not keep the view alive, and they
    // answer false once it is gone.
    return [self = WeakRef<OffscreenUtil>(this), render](Graphics& g, Offscreen& offscreen) {
      const Ref<OffscreenUtil> view = self.Lock();
      return view && std::invoke(render, *view, g, offscreen);
    };
  };
  IApplication::RunOnUiThread([&] {
    offscreen_ = Offscreen::CreateOffscreen(layer(&OffscreenUtil::DynamicRender), layer(&OffscreenUtil::StaticRender),
                                            GetLayoutMethod, /*order=*/0, /*density=*/1);
    if (options_.isUseBlur) BlurControl::ResetInstance(offscreen_.Get());
  });
}

Offscreen::Layout OffscreenUtil::GetLayoutMethod() {
  // At a smallest scale of 50 percent a view 800 wide needs 1601; the extra 1 makes up for the
  // division rounding down.
  return {View::Width() * 100 / GetScaleMin() + 1, View::Height() * 100 / GetScaleMin() + 1, ImageFormat::ARGB32,
          ImageFilter::Point};
}

bool OffscreenUtil::CheckMainBlurDraw() {
  const BlurControl* blur = BlurControl::GetInstance();
  return blur && blur->BlurFrame() >= 0;
}

bool OffscreenUtil::Active() const { return formBase_ && formBase_->IsActive(); }

OffscreenArg OffscreenUtil::ArgFor(Graphics& g, Offscreen& offscreen) const {
  return {g,
          offscreen,
          options_.refId,
          static_cast<float>(camera_.CamX()),
          static_cast<float>(camera_.CamY()),
          camera_.Scale()};
}

bool OffscreenUtil::DynamicRender(Graphics& g, Offscreen& offscreen) {
  constexpr int kDepth = 100;
  if (!FormManager::GetInstance().GetTopForm()) return true;

  offscreen.Clear(0, 0, 0, 0);
  g.SetColor(kBlack);
  g.GetMeshManager().SetDepth(kDepth);
  if (options_.dynamicRender) options_.dynamicRender(ArgFor(g, offscreen));
  // The request is cleared as it is read, so one request repaints the kept layer once.
  if (std::exchange(isUpdateStaticRender_, false)) offscreen.RenderStatics();
  return true;
}

bool OffscreenUtil::StaticRender(Graphics& g, Offscreen& offscreen) {
  return !options_.staticRender || options_.staticRender(ArgFor(g, offscreen));
}

void OffscreenUtil::UpdateStaticsOffscreenPos() {
  // A view made away from the main thread has no target until the main thread's queue has run.
  if (!offscreen_) return;
  offscreen_->SetStaticsTransform((camera_.GetOffscreenWidth() - View::Width()) / 2, camera_.CamY(), /*depth=*/0, 1, 1);
}

void OffscreenUtil::Update() {
  // Clears the mark that Draw sets; without another full-screen draw, the next Update leaves the
  // camera alone and touches are ignored.
  if (std::exchange(isFullScreen_, false)) camera_.Update();
}

editor::Rect OffscreenUtil::SourceRegion(int width, int height, float scale, editor::Rect source,
                                         bool isFullScreen) const {
  const Pos area =
      isFullScreen ? Pos{camera_.GetGameWidth(), camera_.GetGameHeight()} : Pos{View::Width(), View::Height()};
  const Origin& origin = isFullScreen ? options_.originFullScreen : options_.origin;
  // The camera's percentage replaces the caller's factor: 50 becomes 0.5.
  if (isFullScreen) scale = camera_.Scale() / 100;

  // In an area 800 wide, an x of 100 measured from the right becomes 700.
  if (origin.x == OriginX::Right) source.x = area.x - source.x;
  if (origin.x == OriginX::Center) source.x += area.x / 2;
  if (origin.y == OriginY::Bottom) source.y = area.y - source.y;
  if (origin.y == OriginY::Middle) source.y += area.y / 2;
  // A box 400 wide at a scale of 0.5 shows 800 of the picture.
  if (source.width == -1) source.width = ToInt(width / scale);
  if (source.height == -1) source.height = ToInt(height / scale);

  if (!isFullScreen) {
    source.x += camera_.CamX();
    source.y += camera_.CamY();
  }
  return source;
}

void OffscreenUtil::Draw(Graphics& g, float x, float y, int width, int height, float scale, const editor::Rect& source,
                         bool isFullScreen) {
  rect_ = {ToInt(x), ToInt(y), width, height};
  // Combined with "or", so a later windowed draw does not cancel an earlier full-screen one.
  isFullScreen_ |= isFullScreen;
  const editor::Rect region = SourceRegion(width, height, scale, source, isFullScreen);
  g.DrawScaledImage(offscreen_->Image(), x, y, width, height, region.x, region.y, region.width, region.height);
}

void OffscreenUtil::OnTouchEvent(const TouchEvent& e) {
  if (!isFullScreen_) return;
  if (const std::optional<Pos> tap = camera_.OnTouchCamera(e)) OnTouchOffscreen(PointF(tap->x, tap->y));
}

bool OffscreenUtil::OnTouchOffscreen(const PointF& touchPos) {
  return options_.onTouch && options_.onTouch({touchPos, options_.refId});
}

}  // namespace merrow
