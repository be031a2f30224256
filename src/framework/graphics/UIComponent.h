#pragma once

#include <functional>
#include <optional>

#include "framework/data/PointF.h"
#include "framework/data/Size.h"
#include "framework/graphics/IComponentContainer.h"
#include "framework/graphics/UIOffscreen.h"

namespace velmo {

class Font;
class FormBase;
class Graphics;
class Keypad;
class SurfaceBase;
class TouchEvent;

// The base of reusable screen parts, which hang in a tree from a form. A subclass overrides the On... hooks; this class
// gives the order in which they run. It belongs to the main thread.
class UIComponent : public Object, public IComponentContainer {
 public:
  using DisplayModes = ComponentDisplayMode;
  // A modal component has a keypad of its own during its update.
  enum class KeyInputModes { Disable, Modeless, Modal };
  using PreUpdateDelegate = std::function<void(UIComponent& c)>;
  using PreDrawDelegate = std::function<void(UIComponent& c, Graphics& g, SurfaceBase* surface)>;

  ~UIComponent() override;

  // The component being drawn or updated, or null.
  static UIComponent* Current() { return current_; }

  // --- Each frame

  // OnUpdate runs only once the component has been drawn, and while it is enabled and visible, unless forced.
  void Update(bool forceUpdate = false);
  void Draw(Graphics& g);

  // --- Touches, which reach only an enabled component

  bool DoTouchEvent(TouchEvent& e);
  std::optional<int> DoGetTouchValue(int type, int index);
  bool DoSetTouchValue(int type, int value);

  // --- The tree

  const String& Name() const { return name_; }
  void SetName(String name) { name_ = std::move(name); }
  FormBase* Form() const;
  void SetForm(FormBase* form);
  UIComponent* Parent() const { return parent_.Get(); }
  List<Ref<UIComponent>>& Components() override { return components_; }
  int ParentContainerCount() const { return parentContainers_; }
  // A container calls these when it takes the component and when it lets it go.
  void InvokeAddComponent(IComponentContainer& parent);
  void InvokeRemoveComponent(IComponentContainer& parent);

  // Detaches the component and, unless it is kept, disposes it and its children.
  virtual void Dispose();
  bool IsDispose() const { return isDispose_; }
  // A kept component lasts until RemoveKeepComponents.
  bool Keep() const { return keep_; }
  void SetKeep(bool keep);
  static void RemoveKeepComponents();

  DisplayModes DisplayMode() const { return displayMode_; }
  void SetDisplayMode(DisplayModes mode) { displayMode_ = mode; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  DisplayModes DefaultDisplayMode() const { return defaultDisplayMode_; }
  void SetDefaultDisplayMode(DisplayModes mode) { defaultDisplayMode_ = mode; }
  int DefaultLayer() const { return defaultLayer_; }
  void SetDefaultLayer(int layer) { defaultLayer_ = layer; }

  // --- Looks

  const PointF& Position() const { return position_; }
  void SetPosition(const PointF& position);
  void SetPosition(float x, float y, float width, float height);
  const SizeF& Size() const { return size_; }
  void SetSize(const SizeF& size);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  // Of the whole subtree, 0 to 255.
  int Alpha() const { return alpha_; }
  void SetAlpha(int alpha) { alpha_ = alpha; }
  int BackColor() const { return backColor_; }
  void SetBackColor(int color) { backColor_ = color; }
  int ForeColor() const { return foreColor_; }
  void SetForeColor(int color) { foreColor_ = color; }
  // False draws from (0, 0) instead of the current origin.
  bool Origin() const { return origin_; }
  void SetOrigin(bool origin) { origin_ = origin; }

  // --- Input

  bool Enable() const { return enable_; }
  void SetEnable(bool enable) { enable_ = enable; }
  KeyInputModes KeyInputMode() const { return keyInputMode_; }
  void SetKeyInputMode(KeyInputModes mode) { keyInputMode_ = mode; }
  // Null unless modal.
  velmo::Keypad* Keypad() const;

  // --- The render target

  UIOffscreen& Offscreen() { return offscreen_; }
  bool RenderEnable() const { return renderEnable_; }
  void SetRenderEnable(bool enable) { renderEnable_ = enable; }
  // Asks for the target to be redrawn. A pending full refresh stays full.
  void Refresh(bool dynamicOnly = false);
  bool Blur() const;
  void SetBlur(bool blur);
  int BlurCount() const;
  void SetBlurCount(int count);
  // While set, Refresh is ignored.
  static inline bool RefreshLock = false;

  // For the owner.
  Ref<Object> Tag;
  Ref<Object> Option;
  PreUpdateDelegate PreUpdate;
  PreDrawDelegate PreDraw;

 protected:
  explicit UIComponent(String name);

  void Draw(Graphics& g, float x, float y, float width, float height);
  void AttachComponent(UIComponent& component, DisplayModes mode, int layer) override;

  virtual void PositionChanged() {}
  virtual void SizeChanged() {}
  virtual void VisibleChanged() {}
  virtual void OnDispose() {}
  virtual void OnPreDraw(Graphics&, SurfaceBase*) {}
  virtual void OnDraw(Graphics&, float /*x*/, float /*y*/, float /*width*/, float /*height*/) {}
  virtual void OnPreUpdate() {}
  virtual void OnUpdate() {}
  virtual bool OnTouchEvent(TouchEvent&) { return true; }
  virtual std::optional<int> GetTouchValue(int /*type*/, int /*index*/) { return std::nullopt; }
  virtual bool SetTouchValue(int /*type*/, int /*value*/) { return false; }
  virtual void OnOffscreenLayout(velmo::Offscreen::Layout&) {}
  virtual void OnStaticRender(Graphics&, velmo::Offscreen&) {}
  virtual void OnPreDynamicRender(Graphics&, velmo::Offscreen&) {}
  virtual void OnDynamicRender(Graphics&, velmo::Offscreen&) {}
  virtual void OnAddComponent(IComponentContainer&) {}
  virtual void OnRemoveComponent(IComponentContainer&) {}

 private:
  friend class UIOffscreen;
  enum class PendingRefresh { None, Full, DynamicOnly };

  velmo::Offscreen::Layout OffscreenLayout();
  bool StaticRender(Graphics& g, velmo::Offscreen& offscreen);
  bool DynamicRender(Graphics& g, velmo::Offscreen& offscreen);
  bool NeedsRender(const velmo::Offscreen& offscreen) const;
  bool IsOnTopForm() const;
  FormBase* NearestForm() const;
  void RunOnUpdate();

  static inline UIComponent* current_ = nullptr;

  String name_;
  WeakRef<FormBase> form_;
  WeakRef<UIComponent> parent_;
  List<Ref<UIComponent>> components_;
  int parentContainers_ = 0;
  Ref<velmo::Keypad> keypad_;
  Ref<Font> callerFont_;
  Ref<Font> ownFont_;
  UIOffscreen offscreen_{*this};

  PointF position_ = PointF::Null;
  SizeF size_ = SizeF::Null;
  DisplayModes displayMode_ = DisplayModes::Form;
  DisplayModes defaultDisplayMode_ = DisplayModes::Form;
  KeyInputModes keyInputMode_ = KeyInputModes::Disable;
  PendingRefresh refresh_ = PendingRefresh::None;
  int layer_ = 0;
  int defaultLayer_ = 0;
  int alpha_ = 255;
  int backColor_ = 0;
  int foreColor_ = 0;
  bool drawn_ = false;
  bool visible_ = true;
  bool enable_ = false;
  bool origin_ = true;
  bool renderEnable_ = true;
  bool forceRender_ = false;
  bool keep_ = false;
  bool isDispose_ = false;
};

}  // namespace velmo
