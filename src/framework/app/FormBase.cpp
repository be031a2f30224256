/*
 * Gives a form its link to the stack, its soft key labels, its pad keys and its components. The
 * manager sets formManager_ when it puts the form on the stack and moves it through its life by
 * formProcMode_, which the state tests here read. Labels are kept in the form as well as sent to
 * the canvas, so the manager can show them again when the form is uncovered.
 */
#include "framework/app/FormBase.h"

#include "framework/app/Canvas.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/app/Joystick.h"
#include "framework/base/JObject.h"
#include "framework/data/Config.h"
#include "framework/graphics/UIComponent.h"

namespace velmo {
namespace {

// How long a pad button's default key stays off after a hint has claimed the button.
constexpr int kAutoCancelFrames = 5;

}  // namespace

bool FormBase::CheckMainWindow() { return !Config::FRAMEWORK; }

// True is also the answer when there is no manager yet and nothing was pushed.
bool FormBase::Push(Ref<FormBase> form) { return !formManager_ || formManager_->Push(this, std::move(form), false); }

bool FormBase::Pop() { return !formManager_ || formManager_->Pop(this); }

bool FormBase::IsAlive() const {
  // The range test needs the modes between these two to stay consecutive, with the initialising
  // and finishing modes outside.
  return formProcMode_ >= FormManagerBase::MODE_PREUPDATE && formProcMode_ <= FormManagerBase::MODE_DRAW;
}

bool FormBase::CheckUsable() const { return formManager_ && formProcMode_ != FormManagerBase::MODE_FINISH; }

void FormBase::SetFrameRate(int frameRate, int updateFrameRate, bool frameSkip) {
  frameRate_ = frameRate;
  updateFrameRate_ = updateFrameRate == -1 ? frameRate : updateFrameRate;
  frameSkip_ = frameSkip;
}

const String& FormBase::GetTypeName() const {
  // The name is cached on first use. Inside the constructor of a base class typeid still names
  // that base, so a call from there would fix the wrong name for good.
  if (typeName_.IsNull()) typeName_ = SimpleClassName(typeid(*this));
  return typeName_;
}

String FormBase::ToString() const { return FullClassName(typeid(*this)); }

bool FormBase::IsSubFormEx() const { return Config::USE_FORMEDITOR && HasFormEditorLayout(); }

void FormBase::SetSoftLabel(const String& left, const String& right, const String& soft3, const String& soft4) {
  IApplication::RunOnUiThread([&] {
    // Tested on the main thread, right before the labels change, since the form may have begun to
    // finish by then.
    if (!CheckUsable()) return;
    leftSoftLabel_ = left;
    rightSoftLabel_ = right;
    softLabel3_ = soft3;
    softLabel4_ = soft4;
    Canvas::GetInstance().SetSoftLabel(leftSoftLabel_, rightSoftLabel_, softLabel3_, softLabel4_);
  });
}

KeyCode FormBase::GetJoystickKeycode(int index) const {
  CheckIndex(index, JOYIDX_END);
  const PadButton& button = padButtons_[index];
  // A button claimed at frame 100 stays off up to frame 104 and works again at 105, so a hint has
  // to renew its claim to keep it off.
  const bool lapsed = !button.assigned && Joystick::AutoDisplayAssign() &&
                      IApplication::TotalFrames() - button.cancelFrame < kAutoCancelFrames;
  return lapsed ? KeyCode::None : button.key;
}

void FormBase::SetJoystickKeycode(int index, KeyCode key) {
  CheckIndex(index, JOYIDX_END);
  padButtons_[index].key = key;
  // From now on the key belongs to the form, and a hint can no longer make it lapse.
  padButtons_[index].assigned = true;
}

void FormBase::SetAutoCancelJoystick(int button) {
  if (!Joystick::AutoDisplayAssign() || button < 0 || button >= JOYIDX_END || padButtons_[button].assigned) return;
  padButtons_[button].cancelFrame = IApplication::TotalFrames();
}

void FormBase::AttachComponent(UIComponent& component, ComponentDisplayMode mode, int layer) {
  component.SetDisplayMode(mode);
  component.SetLayer(layer);
  components_.Add(&component);
  component.SetForm(this);
  // Comes last, so that the component is already listed and knows its form, mode and layer when it
  // is told.
  component.InvokeAddComponent(*this);
}

List<Ref<UIComponent>> FormBase::SearchedComponents() {
  // A copy, because the floating components of other forms are added to it and must not end up in
  // this form's own list.
  List<Ref<UIComponent>> searched = components_;
  const FormManagerBase* manager = FormManagerBase::TryGetInstance();
  if (!manager) return searched;
  for (const Ref<FormBase>& form : manager->Forms()) {
    if (form == this) continue;
    for (const Ref<UIComponent>& component : form->components_) {
      if (component->DisplayMode() == ComponentDisplayMode::Float) searched.Add(component);
    }
  }
  return searched;
}

// Runs from the last component to the first and holds a reference to the one being updated. If the
// update at index 5 leaves three components, the next index is min(5, 3) - 1 = 2.
void FormBase::UpdateComponents() {
  // An update may remove components, itself included.
  for (int i = components_.Count() - 1; i >= 0; i = std::min(i, components_.Count()) - 1) {
    const Ref<UIComponent> component = components_[i];
    if (component->DisplayMode() != ComponentDisplayMode::Float) component->Update();
  }
}

void FormBase::DrawComponents(Graphics& g, int beginLayer, int lastLayer) {
  for (Ref<UIComponent> component : components_) {
    // The layer only selects; components within the range are drawn in list order, not sorted by
    // layer.
    const bool inRange = component->Layer() >= beginLayer && component->Layer() <= lastLayer;
    if (inRange && component->DisplayMode() == ComponentDisplayMode::Form) component->Draw(g);
  }
}

}  // namespace velmo
