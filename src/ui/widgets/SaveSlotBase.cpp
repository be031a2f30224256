/*
 * Runs the slot window's input as two states, choosing a slot and choosing from its menu. OnTouch
 * hands a key to the current state's handler, which moves the focus, turns the page or ends in
 * OnSelected with the page's index. Keys are ignored until a page has been added, and the handlers
 * rely on that when they look up the shown page.
 */
#include "ui/widgets/SaveSlotBase.h"

#include "R/FormEditor.h"
#include "framework/app/Canvas.h"

namespace merrow {

namespace {

using ID = Key::ID;
using RESULT = SaveSlotBase::RESULT;

// Indexed by menu button, so the order must match the labels in DrawMenu. DELETE stays last
// because hiding it just lowers the button count from 3 to 2.
constexpr RESULT kMenuResults[] = {RESULT::CONTINUE_MANUAL, RESULT::NEWGAME_OVERWRITE, RESULT::DELETE};

}  // namespace

SaveSlotBase::SaveSlotBase() : effectSelect_(R::FormEditor::IMG_EFFECT_KEY_SELECT) {}

void SaveSlotBase::AddSaveData(const String& name, int64_t money, bool isRoundPlay, const String& timeInfo) {
  AddSaveData({.Manual = {.Name = name, .Money = money}, .IsRoundPlay = isRoundPlay, .TimeInfo = timeInfo});
}

void SaveSlotBase::ClearSaveData() {
  listSaveDataInfo_.Clear();
  stateSaveSlot_ = STATE::SELECT_SAVE_SLOT;
}

bool SaveSlotBase::OnSelected(RESULT resultId, int page) {
  ResultId = resultId;
  return false;
}

bool SaveSlotBase::Init() {
  if (IsShowKeyForcusAtFirst) keyFocusSelectSlotId_ = IsShowAutoSlot ? SLOT_TYPE::AUTO : SLOT_TYPE::MANUAL;
  effectSelect_.Init();
  effectSelect_.isVisible = false;
  // The additions go into the sizes themselves, before the base class's Init. The slot's share
  // counts twice even when only one slot is shown.
  WindowWidth += PlusWindowWidth;
  WindowHeight += PlusWindowHeight + PlusHeaderHeight + PlusFooterHeight + 2 * PlusSlotHeight;
  return WidgetWindow::Init();
}

bool SaveSlotBase::Update() {
  WidgetWindow::Update();
  effectSelect_.Update(/*isTopForm=*/true);
  finger_.Update();
  return true;
}

bool SaveSlotBase::OnSelectBack() {
  if (stateSaveSlot_ == STATE::SELECT_SAVE_SLOT) return true;
  stateSaveSlot_ = STATE::SELECT_SAVE_SLOT;
  canvas_.ClearKeyBuffer();  // Or the same press would go on to close the window.
  return false;
}

bool SaveSlotBase::OnClick(ID key) {
  if (stateSaveSlot_ == STATE::SELECT_SAVE_SLOT && (key == ID::_0 || key == ID::_1)) {
    keyFocusSelectSlotId_ = key == ID::_0 ? SLOT_TYPE::AUTO : SLOT_TYPE::MANUAL;
  }
  return WidgetWindow::OnClick(key);
}

// Every region of the window gives a key, so taps and the keyboard take the same path.
bool SaveSlotBase::OnTouch(ID key) {
  if (!listSaveDataInfo_.IsEmpty()) stateSaveSlot_ == STATE::SELECT_MENU ? OnMenuKey(key) : OnSlotKey(key);
  return false;
}

void SaveSlotBase::OnSlotKey(ID key) {
  const int pages = listSaveDataInfo_.Count();
  switch (key) {
    case ID::_0:
      return ChooseSlot(SLOT_TYPE::AUTO);
    case ID::_1:
      return ChooseSlot(SLOT_TYPE::MANUAL);
    case ID::SELECT:
      return ChooseSlot(keyFocusSelectSlotId_);
    case ID::LEFT:
    case ID::RIGHT:
      PlaySe(ID::SELECT);
      // Pages wrap round without a negative remainder: with 3 pages, LEFT on page 0 gives (0 + 2)
      // % 3 = 2.
      return SetPage((page_ + (key == ID::LEFT ? pages - 1 : 1)) % pages);
    case ID::UP:
    case ID::DOWN:
      keyFocusSelectSlotId_ =
          IsShowAutoSlot && keyFocusSelectSlotId_ == SLOT_TYPE::MANUAL ? SLOT_TYPE::AUTO : SLOT_TYPE::MANUAL;
      return;
    default:
      return;
  }
}

void SaveSlotBase::ChooseSlot(SLOT_TYPE slot) {
  // With the automatic slot hidden, any request becomes the manual slot, even NONE from a focus
  // that is not set yet. Otherwise NONE matches no branch below, and neither does an empty
  // automatic slot.
  if (!IsShowAutoSlot) slot = SLOT_TYPE::MANUAL;
  const bool used = !SummaryOf(slot).Name.IsNullOrEmpty();
  if (slot == SLOT_TYPE::MANUAL && used) {
    stateSaveSlot_ = STATE::SELECT_MENU;
  } else if (slot == SLOT_TYPE::MANUAL) {
    OnSelected(RESULT::NEWGAME, page_);
  } else if (slot == SLOT_TYPE::AUTO && used) {
    OnSelected(RESULT::CONTINUE_AUTO, page_);
  }
}

void SaveSlotBase::OnMenuKey(ID key) {
  const int buttons = MenuButtonCount();
  // DrawMenu registers each button under its index as the key, so the key's number picks the
  // button. Key _3 is the screen around the buttons.
  if (Ordinal(key) < buttons) {
    ChooseMenuButton(Ordinal(key));
  } else if (key == ID::SELECT) {
    ChooseMenuButton(keyFocusSelectMenuId_);
  } else if (key == ID::_3) {
    stateSaveSlot_ = STATE::SELECT_SAVE_SLOT;
  } else if (key == ID::UP || key == ID::DOWN) {
    keyFocusSelectMenuId_ = (keyFocusSelectMenuId_ + (key == ID::UP ? buttons - 1 : 1)) % buttons;
  }
}

void SaveSlotBase::ChooseMenuButton(int button) {
  PlaySe(ID::SELECT);
  if (OnSelected(kMenuResults[button], page_)) Close();
}

}  // namespace merrow
