/*
 * Fills the window from the children of its own row in the menu table and opens the screen of the
 * entry that is picked. Picking one sets the result and a close request, which a later Update
 * carries out; a moving camera closes the menu too.
 */
#include "screens/hud/SubFormSubMenuSub.h"

#include "framework/app/Canvas.h"
#include "framework/text/Font.h"
#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/tables/MenuData.h"
#include "park/world/Camera.h"
#include "park/world/World.h"
#include "ui/forms/FormUtil.h"

namespace merrow {
namespace {

const MenuData* OwnRow() { return FormUtil::GetMenuData(u"SubFormSubMenuSub"); }

}  // namespace

int SubFormSubMenuSub::GetMenuState() {
  const MenuData* row = OwnRow();
  if (!row) return MenuStates::kNothing;
  const List<MenuData*> menus = row->EnumerateChildren();
  AppData::DeleteNew(Data::Menu);
  MenuStates states;
  states.Update(menus);
  return states.RollUp(menus, /*withOwnMarks=*/false);
}

bool SubFormSubMenuSub::Init() {
  UpdateInfo();
  return SubFormSubMenu::Init();
}

void SubFormSubMenuSub::UpdateInfo() {
  const MenuData* row = OwnRow();
  if (!row) return;
  const List<MenuData*> menus = row->EnumerateChildren();
  MenuStates states;
  states.Update(menus);
  title_ = row->name;
  entries_ = MenuEntry::Present(menus, states);
}

bool SubFormSubMenuSub::Update() {
  keyFocus_->isShowFinger_ = !canvas_.IsScreenCursor();
  // Reading the request also clears it, so one pick asks for one close.
  if (std::exchange(closeReq_, false) || apdat_.GetWorld().GetCamera().IsMoving()) return Close();
  // A negative row means no selection, and the last index is kept.
  if (SelectedRow() >= 0) selectedIndex_ = SelectedRow();
  return SubFormSubMenu::Update();
}

void SubFormSubMenuSub::Draw(Graphics& g) {
  Font::PushLocalizeSetting(false);
  // The guard pops the setting when the draw ends, however it is left.
  const ScopeGuard restore([] { Font::PopLocalizeSetting(); });
  SubFormSubMenu::Draw(g);
}

bool SubFormSubMenuSub::OnSelectedScrollList(int id) {
  if (id < 0 || id >= entries_.Count()) return false;
  selectedIndex_ = id;
  const MenuEntry& entry = entries_[id];
  const Ref<MyFormBase> screen = entry.CreateScreen();
  // An entry without a screen leaves the menu open, with its result untouched.
  if (!screen) return false;

  entry.BeginOpening();
  result_ = Ordinal(Result::Selected);
  closeReq_ = true;
  Push(screen);
  entry.FinishOpening();
  return false;
}

int SubFormSubMenuSub::GetMouseWheelOrientation() const { return Canvas::kWheelVertical; }

}  // namespace merrow
