/*
 * Ties a form to the touch events of the game's main surface and turns a touched region into
 * values and key presses. Init hooks OnTouchEvent into the surface, and Finish takes the hook out
 * again. For an arrow or dialog region, the packed value is split into a type and a number that go
 * to the top form's SetTouchValue, which moves the selection or clicks a key. The AddTouch
 * overloads all end in the one that registers a region with the current surface.
 */
#include "framework/app/LibraryFormBase.h"

#include "framework/app/Canvas.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/IApplication.h"
#include "framework/app/ShellSupport.h"
#include "framework/app/SurfaceBase.h"
#include "framework/app/SurfaceManagerBase.h"
#include "framework/app/TouchComponent.h"
#include "framework/app/TouchEvent.h"
#include "framework/app/TouchOption.h"
#include "framework/base/JObject.h"
#include "framework/data/BitUtil.h"
#include "framework/data/StringUtil.h"
#include "framework/graphics/Graphics.h"
#include "framework/text/Language.h"

namespace velmo {
namespace {

Ref<SurfaceBase> FindGameView() {
  SurfaceManagerBase* surfaces = FindSurfaceManager();
  if (!surfaces) return nullptr;
  return surfaces->GetSurfaceList().Find(
      [](const Ref<SurfaceBase>& surface) { return SimpleClassName(typeid(*surface)).Contains(u"GameView"); });
}

int LowerHalf(int typeAndValue) { return BitUtil::Split(typeAndValue)[1]; }

}  // namespace

bool LibraryFormBase::Init() {
  app_ = IApplication::TryGetInstance();
  canvas_ = &Canvas::GetInstance();
  update_ = draw_ = 0;
  formManager_ = &FormManagerBase::GetInstance();
  canvas_->DecideKeyState();
  // When no surface matches, view_ keeps what it held before, and the hook below is set only if it
  // is not null.
  if (Ref<SurfaceBase> view = FindGameView()) view_ = view;
  if (view_) {
    // The hook holds the form weakly, so it doesn't keep it alive. Once the form is gone it
    // returns true, which lets the event through to the surface's own handler.
    view_->RegistTouchEventHook(*this,
                                [self = WeakRef(this)](TouchEvent& e) { return !self || self->OnTouchEvent(e); });
  }
  return true;
}

bool LibraryFormBase::Update() {
  // Wraps to 0 on reaching INT_MAX, so the sum never overflows.
  update_ = (update_ + 1) % INT_MAX;
  return true;
}

void LibraryFormBase::Draw(Graphics&) { draw_ = (draw_ + 1) % INT_MAX; }

bool LibraryFormBase::Finish() {
  if (view_) view_->UnregistTouchEventHook(*this);
  return true;
}

int LibraryFormBase::GetTouchValue(int type, int) { return (type & ~kValueMask) == VALUE_SELECT ? select_ : 0; }

void LibraryFormBase::SetTouchValue(int type, int value) {
  if ((type & ~kValueMask) == VALUE_SELECT) select_ = value;
  if ((type & ~kValueMask) == VALUE_KEY) Canvas::GetInstance().KeyClick(Bit(value));
}

bool LibraryFormBase::OnTouchEvent(TouchEvent& e) {
  switch (e.component->id) {
    case ID_ARROW:
      OnTouchArrow(e.type, e.component->value, e);
      return false;
    case ID_DLGCMD:
      OnTouchDlgCmd(e.type, e.component->value, e);
      return false;
    default:
      return true;
  }
}

void LibraryFormBase::OnTouchArrow(int type, int v, TouchEvent& e) {
  if (type == TouchEvent::TYPE_CLICK) Set(v, *e.component);
}

void LibraryFormBase::OnTouchDlgCmd(int type, int v, TouchEvent& e) {
  if (type == TouchEvent::TYPE_UP || type == TouchEvent::TYPE_ENTER) Set(v, *e.component);
  // The key follows the values set above, so whoever reads the key finds the selection already
  // moved. TYPE_ENTER only moves the selection.
  if (type == TouchEvent::TYPE_UP) Canvas::GetInstance().KeyClick(GetKey(*e.component, Canvas::KEY_SELECT));
}

int LibraryFormBase::Join(int type, int v) {
  // A type with an empty upper half is taken as already shifted down: 2 and 0x20000 both give 2
  // here.
  const int high = (type & ~kValueMask) == 0 ? type : type >> 16;
  return BitUtil::Join(static_cast<int16_t>(high), static_cast<int16_t>(v));
}

TouchValueAccessor& LibraryFormBase::GetTouchValueAccessor() { return *FormManagerBase::GetInstance().GetTopForm(); }

void LibraryFormBase::Set(TouchValueAccessor& va, int type, int value, const TouchComponent& c) {
  // A type with nothing in its upper half sets no value, but the option's extra values below are
  // still applied.
  if (type > kValueMask) va.SetTouchValue(type & ~kValueMask, value);
  if (!c.option || !c.option->extendValues) return;
  // Each extra value carries its own type. The loop runs over a clone, so a setter may change the
  // option's array meanwhile.
  for (const int extra : c.option->extendValues.Clone()) va.SetTouchValue(extra & ~kValueMask, LowerHalf(extra));
}

void LibraryFormBase::Set(TouchValueAccessor& va, int typeAndValue, const TouchComponent& c) {
  // For example, 0x20003 becomes type VALUE_SELECT and value 3.
  Set(va, typeAndValue & ~kValueMask, LowerHalf(typeAndValue), c);
}

int LibraryFormBase::GetKey(const TouchComponent& c, int defaultKey) {
  return c.option && !c.option->keys.IsNullOrEmpty() ? c.option->keys[0] : defaultKey;
}

void LibraryFormBase::AddTouch(int id, int x, int y, int w, int h, int value, Ref<TouchOption> option) {
  const FormManagerBase& manager = FormManagerBase::GetInstance();
  // A form that is covered by another still draws, but its regions are dropped here without an
  // error.
  if (manager.GetCurrentForm() != manager.GetTopForm()) return;
  Require(SurfaceManagerBase::CurrentSurface()).AddTouchComponent(id, x, y, w, h, value, std::move(option));
}

void LibraryFormBase::AddTouch(int id, int x, int y, int w, int h, Ref<TouchOption> option) {
  AddTouch(id, x, y, w, h, 0, std::move(option));
}

void LibraryFormBase::AddTouch(Graphics& g, int id, int x, int y, int w, int h, int value, Ref<TouchOption> option) {
  AddTouch(id, x + g.GetOriginX(), y + g.GetOriginY(), w, h, value, std::move(option));
}

void LibraryFormBase::AddTouch(Graphics& g, int id, int x, int y, int w, int h, Ref<TouchOption> option) {
  AddTouch(g, id, x, y, w, h, 0, std::move(option));
}

void LibraryFormBase::AddTouch(int id, Ref<TouchOption> option) {
  const auto logical = [](int pixels) {
    // Converts window pixels to logical units: 1280 pixels at a scale ratio of 200 give 640.
    return ToInt(static_cast<float>(pixels) / IApplication::GetScaleRatio() * 100);
  };
  AddTouch(id, 0, 0, logical(IApplication::GetWidth()), logical(IApplication::GetHeight()), std::move(option));
}

bool LibraryFormBase::IsPushSoftLabel(const String& softlabel, int key) {
  Canvas& canvas = Canvas::GetInstance();
  for (const int slot : {Canvas::SOFT_KEY_1, Canvas::SOFT_KEY_2, Canvas::SOFT_KEY_3}) {
    // The shift needs the SOFT_KEY numbers to be the bit distances of the soft keys from
    // KEY_SOFT1.
    if (canvas.GetSoftLabel(slot) == softlabel && canvas.CheckKeyPulse(Canvas::KEY_SOFT1 << slot)) return true;
  }
  return canvas.CheckKeyPulse(key);
}

String LibraryFormBase::LT(const String& text) { return Language::TranslateText(text, true); }

// The text is translated with its placeholders still in it, so the lookup does not depend on the
// argument.
String LibraryFormBase::LT(const String& text, const String& arg) { return Replace(LT(text), arg); }

String LibraryFormBase::Replace(const String& text, const String& arg) { return StringUtil::Replace(text, arg); }

String LibraryFormBase::Replace(const String& text, const String& oldStr, const String& newStr) {
  return StringUtil::Replace(text, oldStr, newStr);
}

}  // namespace velmo
