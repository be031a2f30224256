/*
 * Makes and disposes a component's render target, whose drawing and layout callbacks lead back to
 * the component.
 */
#include "framework/graphics/UIOffscreen.h"

#include "framework/graphics/UIComponent.h"

namespace velmo {

UIOffscreen::~UIOffscreen() {
  if (object_) object_->Dispose();
}

void UIOffscreen::ResetOffscreen() {
  if (const Ref<Offscreen> old = std::exchange(object_, nullptr)) old->Dispose();
  if (!enable_ || com_.ParentContainerCount() == 0) return;

  // Held weakly, because the component owns the target: a strong reference kept in the callbacks
  // would stop both from being freed.
  const WeakRef<UIComponent> component(&com_);
  object_ = Offscreen::CreateOffscreen(
      [component](Graphics& g, Offscreen& offscreen) { return component->DynamicRender(g, offscreen); },
      [component](Graphics& g, Offscreen& offscreen) { return component->StaticRender(g, offscreen); },
      [component] { return component->OffscreenLayout(); }, order_, density_);
  object_->useLowDepthScaling_ = false;
}

}  // namespace velmo
