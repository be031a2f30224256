/*
 * Takes a component through its frame: hooks, its own drawing or update, then its children. The
 * first visible Draw sets drawn_, runs the first Update and renders the offscreen target; until
 * then an unforced Update gets no further than its pre-update hooks. For the length of a Draw,
 * enable_ holds the value worked out for that frame, which children, touch calls and that first
 * Update read. The target calls back into DynamicRender and StaticRender, and refresh_ carries
 * what Refresh asked for until the next dynamic render. Containers count themselves in and out,
 * and the last to leave disposes the component.
 */
#include "framework/graphics/UIComponent.h"

#include "framework/app/Canvas.h"
#include "framework/app/FormBase.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/Keypad.h"
#include "framework/app/SurfaceBase.h"
#include "framework/app/SurfaceManagerBase.h"
#include "framework/base/FrameKeeper.h"
#include "framework/graphics/Graphics.h"
#include "framework/text/Font.h"

namespace velmo {
namespace {

constexpr int kOpaque = 255;
constexpr int kDefaultBlurCount = 2;

// Allocated once and never freed, so static destruction at exit does not tear down the list or the
// references in it.
List<Ref<UIComponent>>& KeptComponents() {
  static auto& components = *new List<Ref<UIComponent>>;
  return components;
}

}  // namespace

UIComponent::UIComponent(String name)
    : name_(std::move(name)), keypad_(New<velmo::Keypad>(*this)), callerFont_(New<Font>()), ownFont_(New<Font>()) {}

UIComponent::~UIComponent() = default;

// --- Drawing

void UIComponent::Draw(Graphics& g) {
  // Declared first and so released last: a hook may detach or dispose the component, which must
  // outlive the guards below.
  const Ref<UIComponent> self(this);
  SurfaceBase* surface = SurfaceManagerBase::CurrentSurface();
  const ScopedValue current(current_, this);
  const ScopedValue enable(enable_, enable_);
  const bool absolute = !origin_;
  g.GetFont(callerFont_);
  if (absolute) g.PushOrigin(0, 0, false);
  const ScopeGuard restore([&] {
    if (absolute) g.PopOrigin();
    g.SetFont(callerFont_);
  });

  ownFont_->Init();
  g.SetFont(ownFont_);
  OnPreDraw(g, surface);
  if (const PreDrawDelegate hook = PreDraw) hook(*this, g, surface);
  // A child takes its parent's value, already narrowed when the parent's Draw is what draws it, in
  // place of its own. A root stays enabled only on the top form, and a floating component keeps
  // what was set.
  if (displayMode_ != DisplayModes::Float) enable_ = parent_ ? parent_->enable_ : enable_ && IsOnTopForm();

  // Decided once, so that a change of alpha_ during OnDraw cannot unbalance push and pop. An alpha
  // of 100 pushes 100 and 155.
  const bool faded = alpha_ != kOpaque;
  if (faded) g.PushRenderMode(Graphics::OP_ADD, alpha_, kOpaque - alpha_);
  const ScopeGuard unfade([&] {
    if (faded) g.PopRenderMode();
  });
  Draw(g, position_.X, position_.Y, size_.Width, size_.Height);
}

void UIComponent::Draw(Graphics& g, float x, float y, float width, float height) {
  if (!visible_) return;
  SetPosition(x, y, width, height);
  // The flag is set before Update and Render, because Update's enabled test and NeedsRender both
  // refuse a component that has not been drawn.
  if (!std::exchange(drawn_, true)) {
    Update();
    if (offscreen_.Enable() && offscreen_.Object()) offscreen_.Object()->Render();
  }
  if (alpha_ < 1) return;

  // A disabled component is drawn, but registers no touch regions.
  if (SurfaceBase* surface = SurfaceManagerBase::CurrentSurface(); surface && !enable_) {
    // The guard ends with this branch, so the children below start from the caller's touch
    // setting.
    const ScopeGuard restore([surface, before = surface->RegistTouch()] { surface->SetRegistTouch(before); });
    surface->SetRegistTouch(false);
    OnDraw(g, x, y, width, height);
  } else {
    OnDraw(g, x, y, width, height);
  }
  for (Ref<UIComponent> child : components_) {
    if (child->displayMode_ == DisplayModes::Form) child->Draw(g);
  }
}

bool UIComponent::IsOnTopForm() const {
  // Without a form manager or a top form, only a component that has no form passes, as null equals
  // null.
  const FormManagerBase* forms = FormManagerBase::TryGetInstance();
  return Form() == (forms ? forms->GetTopForm().Get() : nullptr);
}

void UIComponent::SetPosition(const PointF& position) {
  position_ = position;
  PositionChanged();
}

void UIComponent::SetSize(const SizeF& size) {
  size_ = size;
  SizeChanged();
}

void UIComponent::SetPosition(float x, float y, float width, float height) {
  // PositionChanged runs before the new size is stored and still sees the old one.
  SetPosition(PointF(x, y));
  SetSize(SizeF(width, height));
}

void UIComponent::SetVisible(bool visible) {
  visible_ = visible;
  VisibleChanged();
}

// --- Updating and input

void UIComponent::Update(bool forceUpdate) {
  const Ref<UIComponent> self(this);
  if (keyInputMode_ == KeyInputModes::Modal) keypad_->DecideKeyState();
  OnPreUpdate();
  if (const PreUpdateDelegate hook = PreUpdate) hook(*this);
  if (!forceUpdate && !(enable_ && visible_ && drawn_)) return;

  RunOnUpdate();
  for (Ref<UIComponent> child : components_) {
    // The force is not handed down: each child applies its own enabled, visible and drawn test.
    if (child->displayMode_ != DisplayModes::Float) child->Update();
  }
}

void UIComponent::RunOnUpdate() {
  Canvas& canvas = Canvas::GetInstance();
  // Being current lets DoGetTouchValue and DoSetTouchValue work for a disabled component during
  // its own forced update.
  const ScopedValue current(current_, this);
  const ScopeGuard restore([&canvas, before = &canvas.CurrentKeypad()] { canvas.SetCurrentKeypad(before); });
  if (velmo::Keypad* own = Keypad()) canvas.SetCurrentKeypad(own);
  OnUpdate();
}

Keypad* UIComponent::Keypad() const { return keyInputMode_ == KeyInputModes::Modal ? keypad_.Get() : nullptr; }

bool UIComponent::DoTouchEvent(TouchEvent& e) { return !enable_ || OnTouchEvent(e); }

std::optional<int> UIComponent::DoGetTouchValue(int type, int index) {
  return enable_ || current_ == this ? GetTouchValue(type, index) : std::nullopt;
}

bool UIComponent::DoSetTouchValue(int type, int value) {
  return (enable_ || current_ == this) && SetTouchValue(type, value);
}

// --- The tree

FormBase* UIComponent::Form() const { return form_.Get(); }

void UIComponent::SetForm(FormBase* form) { form_ = form; }

FormBase* UIComponent::NearestForm() const { return form_ || !parent_ ? Form() : parent_->NearestForm(); }

void UIComponent::AttachComponent(UIComponent& component, DisplayModes mode, int layer) {
  FormBase* form = NearestForm();
  if (form && mode == DisplayModes::Float) {
    form->AddComponent(Ref(&component), mode, layer);
    return;
  }
  component.displayMode_ = mode;
  component.layer_ = layer;
  components_.Add(&component);
  component.parent_ = this;
  component.form_ = form;
  component.InvokeAddComponent(*this);
}

void UIComponent::InvokeAddComponent(IComponentContainer& parent) {
  ++parentContainers_;
  OnAddComponent(parent);
  // Comes after the count has risen, since a target is made only for a component that sits in a
  // container.
  offscreen_.ResetOffscreen();
}

void UIComponent::InvokeRemoveComponent(IComponentContainer& parent) {
  parentContainers_ = std::max(parentContainers_ - 1, 0);
  OnRemoveComponent(parent);
  if (parentContainers_ == 0) Dispose();
  offscreen_.ResetOffscreen();
}

void UIComponent::Dispose() {
  FrameKeeper::Keep(this);
  if (form_) form_->Components().Remove(this);
  if (parent_) parent_->components_.Remove(this);
  form_ = nullptr;
  parent_ = nullptr;
  // A kept component is only detached: its children stay, OnDispose does not run, and it can be
  // attached again.
  if (keep_) return;

  while (!components_.IsEmpty()) components_.TakeLast()->Dispose();
  OnDispose();
  isDispose_ = true;
}

void UIComponent::SetKeep(bool keep) {
  if (keep && !KeptComponents().Contains(this)) KeptComponents().Add(this);
  keep_ = keep;
}

void UIComponent::RemoveKeepComponents() {
  while (!KeptComponents().IsEmpty()) {
    const Ref<UIComponent> component = KeptComponents().TakeLast();
    if (component->isDispose_) continue;
    // Cleared first, or Dispose would stop after detaching.
    component->keep_ = false;
    component->Dispose();
  }
}

// --- The render target

void UIComponent::Refresh(bool dynamicOnly) {
  if (RefreshLock || refresh_ == PendingRefresh::Full) return;
  refresh_ = dynamicOnly ? PendingRefresh::DynamicOnly : PendingRefresh::Full;
}

bool UIComponent::Blur() const { return offscreen_.Object() && offscreen_.Object()->Blur(); }

void UIComponent::SetBlur(bool blur) {
  if (!offscreen_.Object()) return;
  // Turning blur off makes the next DynamicRender draw even where NeedsRender would refuse.
  if (Blur() && !blur) forceRender_ = true;
  offscreen_.Object()->SetBlur(blur);
}

int UIComponent::BlurCount() const {
  return offscreen_.Object() ? offscreen_.Object()->BlurCount() : kDefaultBlurCount;
}

void UIComponent::SetBlurCount(int count) {
  if (offscreen_.Object()) offscreen_.Object()->SetBlurCount(count);
}

Offscreen::Layout UIComponent::OffscreenLayout() {
  velmo::Offscreen::Layout layout{ToInt(size_.Width), ToInt(size_.Height), ImageFormat::ARGB32, ImageFilter::Point};
  OnOffscreenLayout(layout);
  return layout;
}

bool UIComponent::StaticRender(Graphics& g, velmo::Offscreen& offscreen) {
  OnStaticRender(g, offscreen);
  return true;
}

bool UIComponent::NeedsRender(const velmo::Offscreen& offscreen) const {
  if (!form_ || !drawn_ || !renderEnable_) return false;
  return refresh_ != PendingRefresh::None || offscreen.IsEmpty() || IsOnTopForm();
}

bool UIComponent::DynamicRender(Graphics& g, velmo::Offscreen& offscreen) {
  OnPreDynamicRender(g, offscreen);
  // The exchange comes first, so a forced render is used up by this call whatever NeedsRender
  // would say.
  if (!std::exchange(forceRender_, false) && !NeedsRender(offscreen)) return false;
  g.GLClear(true, true, true, backColor_);
  if (refresh_ == PendingRefresh::Full) offscreen.RenderStatics();
  OnDynamicRender(g, offscreen);
  refresh_ = PendingRefresh::None;
  return true;
}

}  // namespace velmo
