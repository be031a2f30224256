/*
 * Answers questions about the stack of open forms, such as which is on top and what is shown in
 * front of or behind another, and adds or removes forms. The stack belongs to FormManagerBase,
 * while ParkHost supplies what depends on the screen: sub form types, window types, what is drawn
 * and the view size. Soft keys are matched by their current labels, and WindowChangeCamera holds
 * the camera's centre when the view changes size.
 */
#include "framework/app/Canvas.h"
#include "framework/app/FormBase.h"
#include "framework/app/FormManagerBase.h"
#include "framework/base/Log.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/world/Camera.h"
#include "park/world/World.h"

namespace merrow {
namespace {

using Forms = List<Ref<FormBase>>;

// Bottom first.
const Forms& Stack() {
  // Stack returns a reference, so the empty list used when there is no manager has to outlive the
  // call.
  static const Forms none;
  const FormManagerBase* manager = FormManagerBase::TryGetInstance();
  return manager ? manager->Forms() : none;
}

Ref<FormBase> TopForm() {
  const FormManagerBase* manager = FormManagerBase::TryGetInstance();
  return manager ? manager->GetTopForm() : nullptr;
}

bool IsSubForm(const Ref<FormBase>& form) { return form && form->GetId() == AppData::FORMID_SUB; }

bool IsSubFormOfType(const Ref<FormBase>& form, int type) {
  return IsSubForm(form) && ParkHost::Current().GetSubFormType(*form) == type;
}

// Covers first up to but not including end; a form counts if it passes the test, is alive and is
// drawn.
bool IsAnyShown(int first, int end, const AppData::FormTest& test) {
  for (int i = first; i < end; ++i) {
    FormBase& form = *Stack()[i];
    if (test(form) && form.IsAlive() && ParkHost::Current().IsFormDrawn(form)) return true;
  }
  return false;
}

}  // namespace

bool AppData::Push(const Ref<FormBase>& form, std::function<void(int result)> onPop) {
  return ParkHost::Current().PushForm(form, std::move(onPop));
}

bool AppData::IsTopForm(const FormBase* form) const { return form && TopForm() == form; }

bool AppData::IsTopForm(int formId) const {
  const Ref<FormBase> top = TopForm();
  return top && top->GetId() == formId;
}

bool AppData::IsTopFormGame() const {
  // With no forms open the host decides whether the park itself is on top.
  return Stack().IsEmpty() ? ParkHost::Current().IsParkOnTop() : IsTopForm(FORMID_GAME);
}

bool AppData::IsTopSubForm(int subFormType) const { return IsSubFormOfType(TopForm(), subFormType); }

int AppData::CountSubFormNum() const { return Stack().Where(IsSubForm).Count(); }

void AppData::RemoveSubForm(int subFormType, const FormBase* notRemoveSubForm) {
  // At most one form goes per call; notRemoveSubForm lets a form close others of its type and stay
  // open itself.
  const Ref<FormBase> form = Stack().Find(
      [&](const Ref<FormBase>& each) { return IsSubFormOfType(each, subFormType) && each != notRemoveSubForm; });
  if (!form) return;
  ParkHost::Current().RemoveForm(*form);
  Log::Print(Concat(u"SubForm type = ", subFormType, u" 削除"));
}

bool AppData::PopAllSubForms() {
  for (const Ref<FormBase>& form : Stack().Where(IsSubForm)) FormManagerBase::GetInstance().Pop(form);
  return true;
}

bool AppData::ExistsFormInFront(const FormBase& form, const FormTest& test) const {
  return IsAnyShown(Stack().IndexOf(&form) + 1, Stack().Count(), test);
}

bool AppData::ExistsFormInBack(const FormBase& form, const FormTest& test) const {
  return IsAnyShown(0, Stack().IndexOf(&form), test);
}

bool AppData::IsWindowTypeOf(const FormBase* form, int windowType) const {
  return form && ParkHost::Current().GetWindowType(*form) == windowType;
}

bool AppData::IsPushSoftLabel(int softlabel, int key) const {
  constexpr int kSoftKeys[] = {Canvas::KEY_SOFT1, Canvas::KEY_SOFT2, Canvas::KEY_SOFT3, Canvas::KEY_SOFT4};
  // An unknown label ends the check before `key` is looked at.
  if (softlabel < 0 || softlabel >= softLabels.Length()) return false;
  Canvas& canvas = Canvas::GetInstance();
  const auto pressed = [&](int softKey) {
    // Labels can sit on any of the four soft keys, so a press counts only if that key carries the
    // wanted label now.
    return canvas.GetSoftLabel(softKey) == softLabels[softlabel] && canvas.CheckKeyPulse(kSoftKeys[softKey]);
  };
  return pressed(0) || canvas.CheckKeyPulse(key) || pressed(1) || pressed(2) || pressed(3);
}

bool AppData::IsPortrait() const {
  const Size view = ParkHost::Current().ParkViewSize();
  return view.Width < view.Height;
}

bool AppData::WindowChangeCamera() {
  if (!frmGame_ || !world_) return false;
  Camera& camera = world_->GetCamera();
  const Size view = ParkHost::Current().ParkViewSize();
  const Point half(camera.GetGameWidth() / 2, camera.GetGameHeight() / 2);
  // The first call after a reset has no saved view, so it just records one and reports no change.
  const bool resized = saveView_ && *saveView_ != view;
  // The saved centre stays in the middle: for 200, 150 and a new half size of 80, 60 the camera
  // moves to 120, 90.
  if (resized) camera.SetCameraPosition(saveCamCenter_ - half);
  saveView_ = view;
  // Saved on every call that gets this far, resized or not, so that the centre follows ordinary
  // scrolling. It has to come after the move above, which still needs the old centre.
  saveCamCenter_ = Point(camera.Position() + PointF(half));
  return resized;
}

}  // namespace merrow
