/*
 * Keeps the touch regions of a surface and answers questions about them and about the events
 * waiting for them. BeginTouchRegist opens registration and locks the records that a running
 * gesture still needs; AddTouchComponent then fills unlocked records from a pool and puts them
 * into components_, which dispatch and the queries search. Event queries filter touchEvents_, and
 * their single forms give the first match or null. For a scroll bar, registration lines the
 * background up with the bar, and OnScrollBg turns a press on the background into a new top row,
 * then passes the gesture on to the bar.
 */
#include <algorithm>

#include "framework/app/FormBase.h"
#include "framework/app/FormManagerBase.h"
#include "framework/app/SurfaceBase.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/UIComponent.h"

namespace velmo {
namespace {

using TouchEvents = SurfaceBase::TouchEvents;

// Entries of `args`: of a scroll bar, and of its background.
enum { kBarTotal, kBarVisible, kBarSelectionType };
enum { kBgCellsPerRow, kBgHorizontal };
constexpr int kNoSelection = -1;
// The upper half of a region's value is the type of a touch value.
constexpr int kTypeMask = ~0xFFFF;

// TakePooledComponent passes over a locked record, so a region that a gesture refers to is not
// overwritten by the next one registered. The option has a lock of its own.
void KeepForThisFrame(TouchComponent& c) {
  c.isLock = true;
  if (c.option) c.option->Lock = true;
}

// OnScrollBg reads these two entries without checking them, so they are filled in here even when
// the caller gave no option. A background 300 wide and 20 high without args gets {1, 1}: one cell
// per row, horizontal.
Ref<TouchOption> ScrollBgOption(Ref<TouchOption> option, bool horizontal) {
  if (!option) option = New<TouchOption>();
  const int cellsPerRow = option->args.IsNullOrEmpty() ? 1 : option->args[kBgCellsPerRow];
  return option->Arg({cellsPerRow, horizontal ? 1 : 0});
}

FormBase& TopForm() { return *FormManagerBase::GetInstance().GetTopForm(); }

// The region's own component answers first, and the top form only when that has no such value.
// SetTouchValue asks in the same order.
int GetTouchValue(const TouchComponent& c, int type) {
  const std::optional<int> own = c.component ? c.component->DoGetTouchValue(type, 0) : std::nullopt;
  return own ? *own : TopForm().DoGetTouchValue(type, 0);
}

void SetTouchValue(const TouchComponent& c, int type, int value) {
  if (!c.component || !c.component->DoSetTouchValue(type, value)) TopForm().DoSetTouchValue(type, value);
}

template <class Matches>
TouchEvents Pending(const TouchEvents& events, int type, Matches matches) {
  return events.Where([&](const Ref<TouchEvent>& e) {
    return (type == SurfaceBase::kAnyType || e->type == type) && matches(*e->component);
  });
}

Ref<TouchEvent> FirstOf(const TouchEvents& events) { return events.IsEmpty() ? nullptr : events.First(); }

}  // namespace

// --- Registration

void SurfaceBase::BeginTouchRegist(Graphics&) {
  // Unlocking comes first, or it would undo the locks set below. A record with a hasCount of 1 or
  // more keeps its lock.
  for (const Ref<TouchComponent>& c : componentBuffer_) {
    if (c->hasCount < 1) c->isLock = false;
  }
  // A gesture outlasts the frame in which its regions were registered.
  for (const Ref<TouchComponent>& c : components_) KeepForThisFrame(*c);
  // A touch point may refer to a region that is no longer in components_, and its cancel event
  // still needs that record.
  for (const TouchPoint& point : startTouchList_) KeepForThisFrame(*point.component);
  for (const TouchPoint& point : lastTouchList_) KeepForThisFrame(*point.component);
  registTouch_ = true;
}

bool SurfaceBase::RegistTouch() const {
  const Graphics* g = Graphics::GetCurrent();
  return registTouch_ || (g && !g->IsGUI());
}

bool SurfaceBase::CanForceRegistTouch() {
  const Ref<FormBase> form = FormManagerBase::GetInstance().GetCurrentForm();
  return form && CanForceRegistTouch(*form);
}

// Null means that registration is closed. A region that is returned need not be registered: it may
// be the idle background, or one that CanRegistComponent refused.
Ref<TouchComponent> SurfaceBase::AddTouchComponent(int id, int x, int y, int width, int height, int value,
                                                   Ref<TouchOption> option) {
  // Captures by reference, so it writes the position, size and option as they are when it is
  // called, after the changes made below.
  const auto fill = [&](Ref<TouchComponent> c) {
    c->surface_ = this;
    c->id = id;
    c->x = x;
    c->y = y;
    c->width = width;
    c->height = height;
    c->value = value;
    c->option = option;
    c->isLock = true;
    c->component = UIComponent::Current();
    return c;
  };

  if (id == scrollBgComponent_) {
    option = ScrollBgOption(option, width > height);
    // While a gesture runs, the background takes no events.
    if (touch_) return fill(New<TouchComponent>());
    // Only a bar that is already in components_ is found, so it has to be registered before its
    // background for the two to line up.
    if (const Ref<TouchComponent> bar = GetScrollBarComponent(); bar && width < height) {
      x = bar->x;
      width = bar->width;
    } else if (bar) {
      y = bar->y;
      height = bar->height;
    }
  }
  if (!RegistTouch()) return nullptr;
  // Only the horizontal axis stretches. With a scale of 1.5 and an offset of 10, x 20 and width
  // 100 become x 40 and width 150.
  if (const auto& stretch = Graphics::GetStretchArea()) {
    x = ToInt(stretch->scale * static_cast<float>(x) + static_cast<float>(stretch->x));
    width = ToInt(stretch->scale * static_cast<float>(width));
  }
  return AddTouchComponent(fill(TakePooledComponent()));
}

Ref<TouchComponent> SurfaceBase::AddTouchComponent(const Ref<TouchComponent>& component) {
  if (!RegistTouch()) return nullptr;
  if (CanRegistComponent()) components_.Add(component);
  return component;
}

// The record comes back unlocked, and a second call would return the same one, so the caller must
// lock it at once, as fill does.
Ref<TouchComponent> SurfaceBase::TakePooledComponent() {
  Ref<TouchComponent> c = componentBuffer_.Find([](const Ref<TouchComponent>& pooled) { return !pooled->isLock; });
  if (c) {
    c->Init();
  } else {
    c = New<TouchComponent>();
    componentBuffer_.Add(c);
  }
  return c;
}

void SurfaceBase::RegistTouchEventHook(FormBase& form, OnTouchEventDelegate method) {
  touchEventHooks_.Add({&form, std::move(method)});
}

// Drops every hook of the form, however many it has added.
void SurfaceBase::UnregistTouchEventHook(FormBase& form) {
  touchEventHooks_.RemoveAll([&](const TouchEventHook& hook) { return hook.form_ == &form; });
}

// --- Queries

Ref<TouchComponent> SurfaceBase::GetComponent(int id, int value) const {
  return components_.Find([&](const Ref<TouchComponent>& c) { return c->id == id && c->value == value; });
}

Ref<TouchComponent> SurfaceBase::GetComponentId(int id) const {
  return components_.Find([&](const Ref<TouchComponent>& c) { return c->id == id; });
}

bool SurfaceBase::ExistTouchComponent(const TouchComponent& component) const {
  return GetComponent(component.id, component.value) != nullptr;
}

int SurfaceBase::SearchTouchKey(const List<TouchPoint>& list, int64_t key) {
  return list.FindIndex([&](const TouchPoint& point) { return point.key == key; });
}

// Different components may use the same id, so the region must also belong to the component that
// is current now.
int SurfaceBase::SearchTouchId(const List<TouchPoint>& list, int id) {
  return list.FindIndex(
      [&](const TouchPoint& point) { return point.id == id && point.component->component == UIComponent::Current(); });
}

// A press requested through TouchDown counts at once, before ProcessTouchDown has put it into the
// start list.
bool SurfaceBase::IsPressed(const List<TouchPoint>& list, int id, int value) const {
  const int64_t key = TouchComponent::GetKey(id, value);
  return (touchDownComponent_ && touchDownComponent_->GetKey() == key) || CheckTouchKey(list, key);
}

bool SurfaceBase::IsPressed(const List<TouchPoint>& list, int id) const {
  return (touchDownComponent_ && touchDownComponent_->id == id) || CheckTouchId(list, id);
}

TouchEvents SurfaceBase::GetTouchEventsId(int id, int type) const {
  return Pending(touchEvents_, type, [&](const TouchComponent& c) { return c.id == id; });
}

TouchEvents SurfaceBase::GetTouchEventsKey(int64_t key, int type) const {
  return Pending(touchEvents_, type, [&](const TouchComponent& c) { return c.GetKey() == key; });
}

TouchEvents SurfaceBase::GetTouchEventsFlag(int flag, int type) const {
  return Pending(touchEvents_, type, [&](const TouchComponent& c) { return c.Check(flag); });
}

Ref<TouchEvent> SurfaceBase::GetTouchEventId(int id, int type) const { return FirstOf(GetTouchEventsId(id, type)); }

Ref<TouchEvent> SurfaceBase::GetTouchEventKey(int64_t key, int type) const {
  return FirstOf(GetTouchEventsKey(key, type));
}

Ref<TouchEvent> SurfaceBase::GetTouchEventFlag(int flag, int type) const {
  return FirstOf(GetTouchEventsFlag(flag, type));
}

// --- Scroll bars

void SurfaceBase::SetScrollComponent(int bgId, Array<int> barIds) {
  scrollBgComponent_ = bgId;
  scrollBarComponents_ = std::move(barIds);
}

Ref<TouchComponent> SurfaceBase::GetScrollBarComponent() const {
  if (!scrollBarComponents_) return nullptr;
  return components_.Find([&](const Ref<TouchComponent>& c) { return scrollBarComponents_.Contains(c->id); });
}

// Centres the visible rows on the pressed spot. With 100 rows, 10 visible and a vertical
// background 200 high, a press 50 below its top gives row 25 and top 20; a press at 198 gives row
// 99, and its top of 94 is held to 90. Leaving when everything is visible also keeps the upper
// bound of the clamp above zero.
void SurfaceBase::OnScrollBg(TouchEvent& e) {
  if (e.type != TouchEvent::TYPE_DOWN) return;
  const Ref<TouchComponent> bar = GetScrollBarComponent();
  if (!bar || !bar->option || !bar->option->args) return;
  const Array<int> args = bar->option->args;
  const int total = args[kBarTotal];
  const int visible = args[kBarVisible];
  if (visible >= total) return;

  const TouchComponent& bg = *e.component;
  const bool horizontal = bg.option->args[kBgHorizontal] == 1;
  const int row = horizontal ? Divide(total * (e.x - bg.x), bg.width) : Divide(total * (e.y - bg.y), bg.height);
  const int top = std::clamp(row - visible / 2, 0, total - visible);

  // A selection that has gone out of sight moves to the first row, in its own column.
  if (args[kBarSelectionType] != kNoSelection) {
    const int type = args[kBarSelectionType] & kTypeMask;
    const int perRow = bg.option->args[kBgCellsPerRow];
    const int selected = GetTouchValue(*bar, type);
    // With 4 cells per row, 3 visible rows and top 5, cells 20 to 31 are in sight. A selected cell
    // 6 is not, and moves to 20 + 2 = 22.
    if (selected < perRow * top || selected >= perRow * (visible + top)) {
      const int lastCell = perRow * total - 1;
      SetTouchValue(*bar, type, std::min(std::min(perRow * top, lastCell) + Remainder(selected, perRow), lastCell));
    }
  }
  // The new top row is stored before the bar is pressed. TouchDown only notes the bar; the next
  // ProcessTouchDown makes the enter and down events, and the finger can go on dragging from
  // there.
  SetTouchValue(*bar, bar->value & kTypeMask, top);
  TouchDown(bar->id);
}

}  // namespace velmo
