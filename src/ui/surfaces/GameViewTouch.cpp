// What a touch does to each kind of region when the top form leaves it alone.
#include "framework/app/Canvas.h"
#include "framework/graphics/ResourceManager.h"
#include "park/state/AppData.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/MyFormBase.h"
#include "ui/surfaces/GameView.h"
#include "ui/surfaces/TouchEffect.h"

namespace merrow {
namespace {

constexpr int kNoKey = -1;  // The canvas ignores it.
// In surface units per second. An effect lives 400 ms, so an arrow slides about 10 * 0.4 = 4
// units.
constexpr float kArrowDrift = 10;

Canvas& Keys() { return Canvas::GetInstance(); }

bool IsUpOrEnter(const TouchEvent& e) { return e.type == TouchEvent::TYPE_UP || e.type == TouchEvent::TYPE_ENTER; }
bool IsLetGo(const TouchEvent& e) { return e.type == TouchEvent::TYPE_LOST || e.type == TouchEvent::TYPE_CANCEL; }

// A key-like region's value, for which 0 means the select key.
int KeyValue(const TouchComponent& c) { return c.value == 0 ? GameView::KEYID_SELECT : c.value; }

}  // namespace

// Touch values belong to the form on top, so there has to be one: the result is dereferenced.
TouchValueAccessor& GameView::GetTouchValueAccessor() { return *FormManager::GetInstance().GetTopForm(); }

int GameView::Get(TouchValueAccessor& va, int type) { return va.GetTouchValue(TypeOf(type), 0); }

// A type packs a type and an index. A type part of 0 means that the region has no value of its own
// to store, yet its extra values are still written. They come last, so an extra of the same type
// wins.
void GameView::Set(TouchValueAccessor& va, int type, int value, const TouchComponent& c) {
  if (TypeOf(type) != 0) va.SetTouchValue(TypeOf(type), value);
  if (!c.option || !c.option->extendValues) return;
  for (const int extra : c.option->extendValues) va.SetTouchValue(TypeOf(extra), IndexOf(extra));
}

void GameView::OnTouchEvent(TouchEvent& e) {
  // The form goes first, and false from it means that it has used the event up. A top form that is
  // not a MyFormBase is not asked.
  const Ref<MyFormBase> top = As<MyFormBase>(FormManager::GetInstance().GetTopForm());
  if (top && !top->OnTouchEvent(e)) {
    if (IsTracing() && e.type != TouchEvent::TYPE_ON) Trace(Concat(e.ToString(), u" taken by the top form"));
    return;
  }

  const TouchComponent& c = *e.component;
  switch (c.id) {
    case ID_TITLEMENU:
      return OnTouchTitleMenu(e);
    case ID_DLGPAGE:
    case ID_ARROW:
      return OnTouchDlgPage(e);
    case ID_DLGCMD:
    case ID_SUBMENU:
      return OnTouchSelect(e, false);
    case ID_DLGSEL:
    case ID_DLGSEL2:
    case ID_LIST:
    case ID_SLIST:
      return OnTouchSelect(e, true);
    case ID_KEYCLICK:
    case ID_KEYPRESS:
    case ID_KEYDOWN:
    case ID_KEYUP:
    case ID_PLUS:
    case ID_MINUS:
      return OnTouchKey(e);
    case ID_MAINMENU:
      return OnTouchMainMenu(e);
    case ID_VSCROLLBAR:
    case ID_VSCROLLBAR2:
    case ID_VSCROLLBAR3:
    case ID_VSCROLLBAR4:
      return OnTouchVScrollBar(e);
    case ID_VSCROLLBTN:
      return OnTouchVScrollButton(e);
    case ID_UNMARKER:
      return OnTouchUnMarker(e);
    case ID_TRACKBAR:
      // A cell drag reports the new position itself, so dx is stored and not added to the old
      // value.
      if (e.type == TouchEvent::TYPE_CELL_DRAG) Set(c.value, e.dx, c);
      return;
    case ID_OVER:
      if (e.type == TouchEvent::TYPE_ON) Set(c.value, c);
      return;
    case ID_ARROWPRESS:
    case ID_ARROWPRESS_L:
    case ID_ARROWPRESS_R:
      return OnTouchArrowPress(e);
    case ID_TAB:
      return OnTouchTab(e);
    case ID_PLUS2:
    case ID_MINUS2:
      return OnTouchPlusMinus(e);
    case ID_BUTTON:
      return OnTouchButton(e);
    case ID_BUTTON_PRESS:
      return OnTouchButtonPress(e);
    case ID_LIST_REPEAT:
      return OnTouchListRepeat(e);
    case ID_BUTTON_MSG:
      return OnTouchButtonMsg(e);
  }
}

// True when this tap only marked the region.
bool GameView::MarkFirst(const TouchComponent& c) {
  // The exchange runs only for regions with the marker flag, so the others leave the mark where it
  // is and act at once. With the mark on A, a tap on B moves the mark and returns true, and a
  // second tap on B returns false.
  return c.Check(TouchOption::FLAG_MARKER) && std::exchange(markComponentKey_, c.GetKey()) != c.GetKey();
}

// --- Menus and lists

void GameView::OnTouchTitleMenu(TouchEvent& e) {
  const TouchComponent& c = *e.component;
  // The click stores nothing, so it acts on the entry that the last TYPE_ENTER stored. The value
  // here is a plain number, which is why its type is passed separately.
  if (e.type == TouchEvent::TYPE_UP) Keys().KeyClick(GetKey(c, KEY_SELECT));
  if (e.type == TouchEvent::TYPE_ENTER) Set(VALUE_SELMENU, c.value, c);
}

void GameView::OnTouchSelect(TouchEvent& e, bool marks) {
  const TouchComponent& c = *e.component;
  // The value is stored before the key is sent, so whoever handles the key finds the new
  // selection. With marks set, the first tap on a flagged region only selects it.
  if (IsUpOrEnter(e)) Set(c.value, c);
  if (e.type == TouchEvent::TYPE_UP && !(marks && MarkFirst(c))) Keys().KeyClick(GetKey(c, KEY_SELECT));
}

void GameView::OnTouchMainMenu(TouchEvent& e) {
  // While a submenu region exists, the main menu ignores touches.
  if (!IsUpOrEnter(e) || GetComponentId(ID_SUBMENU)) return;
  Set(e.component->value, *e.component);
  if (e.type == TouchEvent::TYPE_UP) Keys().KeyClick(KEY_SELECT);
}

void GameView::OnTouchListRepeat(TouchEvent& e) {
  const TouchComponent& c = *e.component;
  if (e.type == TouchEvent::TYPE_DOWN) Keys().KeyDown(GetKey(c, KEY_SELECT));
  if (IsUpOrEnter(e)) Set(c.value, c);
  if (e.type == TouchEvent::TYPE_UP && !MarkFirst(c)) Keys().KeyUp(GetKey(c, KEY_SELECT));
}

void GameView::OnTouchTab(TouchEvent& e) {
  if (e.type != TouchEvent::TYPE_DOWN) return;
  const TouchComponent& c = *e.component;
  Set(c.value, c);
  // The region's rectangle takes places 0 to 3 of the effect's argument, and the option's own
  // arguments follow from 4.
  List<int> arguments{c.x, c.y, c.width, c.height};
  if (c.option && c.option->args) arguments.AddRange(c.option->args);
  AddEffect(TouchEffect::ID_TAB, c.paintX, c.paintY, kNoTexture, &c).arg_ = arguments.ToArray();
}

void GameView::OnTouchUnMarker(TouchEvent& e) {
  if (e.type != TouchEvent::TYPE_DOWN && e.type != TouchEvent::TYPE_UP && e.type != TouchEvent::TYPE_DRAG) return;
  if (e.type == TouchEvent::TYPE_DOWN) markComponentFrame_ = 0;
  const bool onScrollBar =
      std::ranges::any_of(std::array{ID_VSCROLLBAR, ID_VSCROLLBAR2, ID_VSCROLLBAR3, ID_VSCROLLBAR4},
                          [&](int id) { return GetTouchEventId(id, e.type) != nullptr; });
  // Pressing or releasing on a scroll bar keeps the mark, but a drag there goes on to the test
  // below.
  if (onScrollBar && e.type != TouchEvent::TYPE_DRAG) return;
  // The mark stays if the marked region gets an event of this type too, so that a second tap can
  // still find it.
  if (!GetTouchEventKey(markComponentKey_, e.type)) ClearMarker();
}

// --- Scrolling

void GameView::OnTouchVScrollBar(TouchEvent& e) {
  const bool byGrid = e.type == TouchEvent::TYPE_GRID_DRAG;
  // INT32_MAX in dy stands for no row. It must be dropped here, because adding it to a scroll
  // position above 0 would overflow.
  if ((!byGrid && e.type != TouchEvent::TYPE_CELL_DRAG) || e.dy == INT32_MAX) return;
  const TouchComponent& c = *e.component;
  const ScrollArguments list(*c.option);
  const int before = Get(c.value);
  // A grid drag gives a step and a cell drag gives a row. With 20 rows and 8 visible, 10 + 5 is
  // cut to 12. With only 5 rows the limit is -3, so the outer max has to come last to give 0.
  const int target = std::max(0, std::min(byGrid ? before + e.dy : e.dy, list.rows - list.visibleRows));
  if (target == before) return;
  Set(c.value, target, c);
  if (list.cursor == -1) return;

  const int cursor = Get(list.cursor), moved = target - before;
  // The cursor moves with the rows and keeps its place in the window: scrolling from 10 to 12
  // takes it from 13 to 15. For ID_VSCROLLBAR2 one row is two cursor steps, so rows - 1 is no
  // limit for it.
  Set(list.cursor, std::max(0, c.id == ID_VSCROLLBAR2 ? cursor + 2 * moved : std::min(cursor + moved, list.rows - 1)),
      c);
}

void GameView::OnTouchVScrollButton(TouchEvent& e) {
  if (e.type != TouchEvent::TYPE_ON) return;
  const TouchComponent& c = *e.component;
  const ScrollArguments list(*c.option);
  if (list.cursor == -1) return;
  // The index of the region's value gives the direction, 1 for down and 0 for up, while its type
  // names the scroll position.
  if (IndexOf(c.value) == 1 && Get(list.cursor) < list.rows - 1) Set(list.cursor, Get(list.cursor) + 1, c);
  if (IndexOf(c.value) == 0 && Get(list.cursor) > 0) Set(list.cursor, Get(list.cursor) - 1, c);

  const int cursor = Get(list.cursor);
  // Scrolls just far enough to show the cursor. With 5 visible rows and scroll 3, cursor 9 gives 5
  // and cursor 2 gives 2. The next line then keeps the window from running past the last row.
  const int followed = std::min(std::max(Get(c.value), cursor - list.visibleRows + 1), cursor);
  const int scroll = std::min(followed, std::max(0, list.rows - list.visibleRows));
  if (scroll != Get(c.value)) Set(c.value, scroll, c);
}

// --- Keys and arrows

void GameView::OnTouchKey(TouchEvent& e) {
  const TouchComponent& c = *e.component;
  const int value = KeyValue(c), key = GetKey(c, Bit(value));
  // Stands before the trigger test, which would return on these events and leave the key held.
  if (c.id == ID_KEYPRESS && IsLetGo(e) && TypeOf(value) == 0) Keys().KeyUp(key);

  const bool onDown = c.id == ID_KEYPRESS || c.id == ID_KEYDOWN;
  const int trigger = onDown ? TouchEvent::TYPE_DOWN : c.id == ID_KEYUP ? TouchEvent::TYPE_UP : TouchEvent::TYPE_CLICK;
  if (e.type != trigger) return;
  if (TypeOf(value) != 0) {
    Set(value, c);
  } else if (trigger == TouchEvent::TYPE_CLICK) {
    Keys().KeyClick(key);
  } else {
    // The flag is false only for ID_KEYPRESS, the one kind whose key this method releases itself.
    Keys().KeyDown(key, c.id != ID_KEYPRESS);
  }
}

void GameView::AddArrowEffect(const TouchComponent& c, bool pointsLeft, bool driftsLeft) {
  const int imgId = pointsLeft ? TEX_LEFT_ARW_L : TEX_RIGHT_ARW_L;
  // Has to follow AddEffect, since starting an effect clears its velocity.
  AddEffect(TouchEffect::ID_BUTTON, c.paintX, c.paintY, imgId, &c).vx_ = driftsLeft ? -kArrowDrift : kArrowDrift;
}

void GameView::OnTouchDlgPage(TouchEvent& e) {
  const TouchComponent& c = *e.component;
  const int key = GetKey(c, Bit(c.value));
  if (IsLetGo(e)) Keys().KeyUp(key);
  if (e.type != TouchEvent::TYPE_DOWN) return;
  Keys().KeyDown(key);
  AddArrowEffect(c, c.paintFrame == 3, c.value == KEYID_LEFT);
}

void GameView::OnTouchArrowPress(TouchEvent& e) {
  const TouchComponent& c = *e.component;
  const int value = KeyValue(c);
  const bool typed = TypeOf(value) != 0;
  const int sideKey = c.id == ID_ARROWPRESS ? kNoKey : GetKey(c, c.id == ID_ARROWPRESS_L ? KEY_LEFT : KEY_RIGHT);
  // A region with a typed value stores it and presses the key of its side, if it has one.
  // Otherwise the value itself names the key. The key is worked out afresh for each event, so
  // press and release agree.
  const int key = typed ? sideKey : GetKey(c, Bit(value));
  if (e.type == TouchEvent::TYPE_DOWN) {
    if (typed) Set(value, c);
    Keys().KeyDown(key);
  } else if (e.type == TouchEvent::TYPE_CLICK) {
    AddArrowEffect(c, c.paintFrame == 0 || c.paintFrame == 3, value == KEYID_LEFT || c.id == ID_ARROWPRESS_L);
  } else if (IsLetGo(e)) {
    Keys().KeyUp(key);
  }
}

// --- Buttons

void GameView::OnTouchPlusMinus(TouchEvent& e) {
  const TouchComponent& c = *e.component;
  if (e.type == TouchEvent::TYPE_ENTER) Set(c.value, c);
  if (e.type != TouchEvent::TYPE_CLICK) return;
  Keys().KeyClick(GetKey(c, KEY_SELECT));
  AddEffect(TouchEffect::ID_BUTTON, c.paintX + c.width / 2, c.paintY + c.height / 2,
            c.id == ID_PLUS2 ? TEX_PLUS_L : TEX_MINUS_L, &c);
}

void GameView::FlashButton(const TouchComponent& c) {
  // Regions without arguments do not flash. Those with them need at least four: resource, seb,
  // frame and layer.
  if (!c.option || !c.option->args) return;
  const Array<int>& args = c.option->args;
  const ButtonPicture picture{args[0], args[1], args[2], args[3]};
  AddButtonEffect(c, *AppData::GetInstance().GetResourceManager(picture.res)->seb[picture.seb], picture.frame,
                  picture.layer);
}

void GameView::OnTouchButton(TouchEvent& e) {
  if (e.type != TouchEvent::TYPE_CLICK) return;
  Keys().KeyClick(GetKey(*e.component, kNoKey));
  FlashButton(*e.component);
}

void GameView::OnTouchButtonPress(TouchEvent& e) {
  const TouchComponent& c = *e.component;
  const int key = GetKey(c, kNoKey);
  if (IsLetGo(e)) Keys().KeyUp(key);
  if (e.type != TouchEvent::TYPE_DOWN) return;
  // A region with a key presses it, and one without stores its value instead.
  key != kNoKey ? Keys().KeyDown(key, false) : Set(c.value, c);
  FlashButton(c);
}

void GameView::OnTouchButtonMsg(TouchEvent& e) {
  OnTouchButton(e);
  if (e.type != TouchEvent::TYPE_CLICK) return;
  const TouchComponent& c = *e.component;
  Set(c.value, c);
  // Holds its own copy, so the callback may change the table while it runs. The value is already
  // stored by then, and a region without a key gets no callback.
  const std::function<void(int)> callback = msgCallbackTable_.GetOrDefault(c.GetKey());
  if (callback && GetKey(c, kNoKey) != kNoKey) callback(IndexOf(c.value));
}

}  // namespace merrow
