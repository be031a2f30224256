/*
 * Turns menu rows into what a menu list displays, and gathers from the screens behind them whether
 * they have news. MenuStates::Update stores the answers by menu id, and Present and RollUp only
 * read them, so Update has to run first or the rows count as having nothing to report. Opening an
 * entry runs BeginOpening, then the push of the screen from CreateScreen, then FinishOpening.
 */
#include "screens/hud/MenuEntry.h"

#include "R/Window.h"
#include "park/state/AppData.h"
#include "park/systems/VipSystem.h"
#include "park/tables/Data.h"
#include "park/tables/FormData.h"
#include "park/tables/MailData.h"
#include "park/tables/MenuData.h"
#include "park/tables/RankData.h"
#include "park/tables/WishData.h"
#include "park/world/World.h"
#include "ui/forms/ScreenRegistry.h"
#include "ui/layout/Elements.h"

namespace merrow {
namespace {

constexpr int kDimmed = 160;

// Decides only how bright a row is. CreateScreen tests the lock alone, so an unlocked VIP row can
// be dimmed and still yield its screen.
bool IsAvailable(const MenuData& menu) {
  if (menu.isLocked()) return false;
  return menu.id != MenuData::ID_VIP || AppData::GetInstance().GetWorld().GetSystem<VipSystem>().CanInviteVip();
}

int CountOf(const MenuData& menu) {
  switch (menu.id) {
    case MenuData::ID_WISHLIST:
      return WishData::GetActiveNum();
    case MenuData::ID_MAILBOX:
      return MailData::GetUnreadNum();
    case MenuData::ID_VIP:
      // A locked VIP row shows no count, even when tickets are held.
      return menu.isLocked() ? 0 : AppData::GetInstance().GetVipTicket();
    default:
      return 0;
  }
}

bool IsPresentWaiting() {
  return Data::Mail.Any([](const MailData& mail) { return mail.isFound() && mail.CanReceiveReward(); });
}

}  // namespace

int MenuStates::OfScreen(const String& name) {
  // The name is trimmed because blanks around it in the form table would make the lookup miss.
  const ScreenEntry* screen = ScreenRegistry::Find(name.Trim());
  return screen && screen->getMenuState ? screen->getMenuState() : kNothing;
}

void MenuStates::Update(const List<MenuData*>& menus) {
  for (const MenuData* menu : menus) {
    // A locked row's screen is not asked. Its state is still overwritten with kNothing, so an
    // earlier answer does not linger.
    const FormData* form = menu->isLocked() ? nullptr : Data::Form.Find(menu->formId);
    states_.Set(menu->id, form ? OfScreen(form->name) : kNothing);
  }
}

// Screens may answer more than kNews, hence the comparison. A row that was never stored defaults
// to 0, which is kNothing.
bool MenuStates::HasNews(const MenuData& menu) const { return states_.GetOrDefault(menu.id) >= kNews; }

MenuStates::State MenuStates::RollUp(const List<MenuData*>& menus, bool withOwnMarks) const {
  // An empty or wholly locked list gives kNothing. With one unlocked row whose screen answers
  // kOpen and which is itself new, the result is kNews with withOwnMarks and kOpen without.
  if (!menus.Any([](const MenuData* menu) { return !menu->isLocked(); })) return kNothing;
  return menus.Any([&](const MenuData* menu) { return HasNews(*menu) || (withOwnMarks && menu->isNew()); }) ? kNews
                                                                                                            : kOpen;
}

List<MenuEntry> MenuEntry::Present(const List<MenuData*>& menus, const MenuStates& states) {
  List<MenuEntry> entries;
  for (MenuData* menu : menus) {
    // One entry is added for each menu in the same order, so a list row and its menu share an
    // index.
    entries.Add({.menu = menu,
                 .name = menu->isLocked() ? String(u"？？？") : menu->name,
                 .brightness = IsAvailable(*menu) ? kOpaque : kDimmed,
                 .isNew = !menu->isLocked() && (states.HasNews(*menu) || menu->isNew()),
                 .count = CountOf(*menu),
                 .canRankUp = menu->id == MenuData::ID_RANKUP && RankData::CanRankUp(),
                 .hasPresent = menu->id == MenuData::ID_MAILBOX && IsPresentWaiting()});
  }
  return entries;
}

// The lambdas keep both pointers and read through them for each row, so the list and the index
// must outlive the element; later changes to them show without building the plate again.
Element MenuEntry::Plate(const List<MenuEntry>* entries, const int* selectedIndex) {
  using namespace layout;
  return NineSlice(R::Window::IMG_NINE_SLICE_21)
      .Offset(1, 1)
      .Size(164, 40)
      .Alpha([=](int row) { return (*entries)[row].brightness; })
      .Children({
          Box({kSelectionYellow}).Size(160, 35).Align(MiddleLeft).OffsetX(2).ShownIf([=](int row) {
            return row == *selectedIndex;
          }),
          Label([=](int row) { return (*entries)[row].name; }).Centered().TextAlign(Center),
      });
}

Ref<MyFormBase> MenuEntry::CreateScreen() const {
  return menu->isLocked() ? nullptr : As<MyFormBase>(FormData::CreateSubForm(menu->formId));
}

void MenuEntry::BeginOpening() const {
  AppData& apdat = AppData::GetInstance();
  apdat.PlaySe(Se::Click);
  if (menu->IsFirstTime()) apdat.ExecuteScript(menu->preOpenScript);
}

void MenuEntry::FinishOpening() const {
  menu->SetExecuted(true);
  menu->deleteNew_ = true;
}

}  // namespace merrow
