/*
 * Runs the main menu: loads its tabs from the menu table, works out which entries and tabs carry
 * marks, and turns keys and chosen rows into pushed screens. Init fills tabs_, and UpdateInfo
 * derives what is shown from them, bringing states_ up to date before entries_ and the tabs'
 * marks, which read it. A pushed screen does not close the menu directly: its result sets
 * closeReq_, which the next Update consumes. Opening an entry clears visible_, which makes Update
 * gather the information anew.
 */
#include "screens/hud/SubFormMenuSub.h"

#include "framework/app/Canvas.h"
#include "framework/data/Config.h"
#include "framework/text/Font.h"
#include "park/state/AppData.h"
#include "park/systems/AreaSystem.h"
#include "park/systems/VipSystem.h"
#include "park/tables/Data.h"
#include "park/tables/MenuData.h"
#include "park/world/Camera.h"
#include "park/world/Toast.h"
#include "park/world/World.h"
#include "screens/feed/SubFormPromotionPopupSub.h"
#include "screens/guests/SubFormVipSelectSub.h"
#include "screens/hud/SubFormSubMenuSub.h"
#include "screens/title/SettingSub.h"
#include "screens/title/SubFormSaveSub.h"
#include "screens/title/SubFormSettingSub.h"

namespace merrow {

SubFormMenuSub::SubFormMenuSub(int tabIndex) {
  // prevTabIndex_ is -1 until a menu has finished, so a negative index then clamps to tab 0; an
  // index of 7 clamps to 3.
  tabIndex_ = std::clamp(tabIndex >= 0 ? tabIndex : prevTabIndex_, 0, TABMAX - 1);
}

// Gives a state for each child of the root, without the TABMAX limit that Init applies, or an
// empty list if there is no root.
List<int> SubFormMenuSub::GetMenuStates() {
  const MenuData* root = MenuData::TryFindByFlag(MenuData::FLAG_MAIN_MENU);
  if (!root) return {};
  AppData::DeleteNew(Data::Menu);
  List<int> tabStates;
  MenuStates states;
  for (const MenuData* tab : root->EnumerateChildren()) {
    const List<MenuData*> menus = tab->EnumerateChildren();
    states.Update(menus);
    tabStates.Add(states.RollUp(menus, /*withOwnMarks=*/true));
  }
  return tabStates;
}

bool SubFormMenuSub::Init() {
  const MenuData* root = MenuData::TryFindByFlag(MenuData::FLAG_MAIN_MENU);
  if (!root) return Pop();
  const List<MenuData*> tabs = root->EnumerateChildren();
  for (int i = 0; i < std::min(tabs.Count(), TABMAX); ++i) tabs_[i] = {tabs[i]->name, tabs[i]->EnumerateChildren()};

  // Comes before UpdateInfo, so that the states and entries gathered there already reflect this
  // call.
  MenuData* wishList = Data::Menu.Find(MenuData::ID_WISHLIST);
  if (wishList && wishList->isLocked() && MenuStates::OfScreen(u"SNSWish") > MenuStates::kNothing)
    wishList->Find(/*isNew=*/false);

  UpdateInfo();
  const bool result = SubFormMenu::Init();
  keyFocus_->ResetFocus(GetTabUid()[tabIndex_]);
  return result;
}

void SubFormMenuSub::UpdateInfo() {
  promoOkVisible_ = AreaSystem::CanStartPromotionalFever();
  promoNum_ = apdat_.GetPromotionTicketsStock();
  AppData::DeleteNew(Data::Menu);
  UpdateMenuStates();
  UpdateMenuInfo();
  UpdateTabInfo();
}

void SubFormMenuSub::UpdateMenuStates() {
  // Covers all the tabs and not just the open one, since UpdateTabInfo asks states_ about each
  // tab's entries.
  for (const Tab& tab : tabs_) states_.Update(tab.menus);
}

void SubFormMenuSub::UpdateMenuInfo() { entries_ = MenuEntry::Present(tabs_[tabIndex_].menus, states_); }

void SubFormMenuSub::UpdateTabInfo() {
  for (Tab& tab : tabs_)
    tab.isNew = tab.menus.Any([this](const MenuData* menu) { return states_.HasNews(*menu) || menu->isNew(); });
}

bool SubFormMenuSub::Update() {
  keyFocus_->isShowFinger_ = !canvas_.IsScreenCursor();
  if (std::exchange(closeReq_, false) || apdat_.GetWorld().GetCamera().IsMoving()) return Close();
  // Open cleared visible_, so the first pass after it refreshes the ticket count, states and
  // entries once, as the opened screen may have changed them.
  if (!std::exchange(visible_, true)) UpdateInfo();
  if (SelectedRow() >= 0) selectedIndex_ = SelectedRow();
  return SubFormMenu::Update();
}

void SubFormMenuSub::Draw(Graphics& g) {
  Font::PushLocalizeSetting(false);
  const ScopeGuard restore([] { Font::PopLocalizeSetting(); });
  SubFormMenu::Draw(g);
}

bool SubFormMenuSub::OnTouch(Key::ID key) {
  if (key == Key::ID::SOFT1) {
    Push(New<SubFormSaveSub>());
    return false;
  }
  if (key == kSiteKey) Canvas::OpenBrowser(Config::URL_SITE);
  if (key == kPromoteKey && promoOkVisible_) Promote();
  // A key two past kFirstTabKey gives tab 2. The current tab is passed over, so pressing its key
  // keeps the selected row.
  if (const int tab = Ordinal(key) - kFirstTabKey; tab >= 0 && tab < TABMAX && tab != tabIndex_) ChangeTab(tab);
  return SubFormMenu::OnTouch(key);
}

void SubFormMenuSub::ChangeTab(int tabIndex) {
  apdat_.PlaySe(Se::Click);
  tabIndex_ = tabIndex;
  selectedIndex_ = 0;
  UpdateMenuInfo();
  UpdateTabInfo();
  InitScrollList();
}

void SubFormMenuSub::Promote() {
  constexpr int kCancelled = -1;
  PushClosingIf(New<SubFormPromotionPopupSub>(), [](int result) { return result != kCancelled; });
}

bool SubFormMenuSub::OnSelectedScrollList(int id) {
  if (id < 0 || id >= entries_.Count()) return false;
  selectedIndex_ = id;
  const MenuEntry& entry = entries_[id];
  // The lock is tested first, so a locked VIP entry raises no toast.
  if (entry.menu->isLocked() || (entry.menu->id == MenuData::ID_VIP && RefusesVip())) return false;
  if (Ref<MyFormBase> screen = entry.CreateScreen()) Open(entry, std::move(screen));
  return false;
}

// Tells the player why.
bool SubFormMenuSub::RefusesVip() const {
  if (apdat_.GetWorld().GetSystem<VipSystem>().CanInviteVip()) return false;
  Toast::Clear();
  Toast::Add(apdat_.CheckVipTicket() ? String(u"現在招待中です") : String(u"招待チケットがありません"));
  return true;
}

void SubFormMenuSub::Open(const MenuEntry& entry, Ref<MyFormBase> screen) {
  visible_ = false;
  entry.BeginOpening();
  // The entry's script may have spent the last ticket.
  if (As<SubFormVipSelectSub>(screen) && !apdat_.CheckVipTicket()) return;

  if (As<SubFormSettingSub>(screen)) screen = New<SettingSub>();
  if (As<SubFormSubMenuSub>(screen)) {
    // Backing out of a submenu leaves the menu open; only Selected closes it.
    PushClosingIf(screen, [](int result) { return result == Ordinal(SubFormSubMenuSub::Result::Selected); });
  } else {
    PushClosingIf(screen, [](int) { return true; });
  }
  entry.FinishOpening();
}

// The callback holds a weak reference, so a result that arrives after the menu is gone is dropped.
// The test is a plain function pointer, so the lambdas passed in cannot capture anything.
void SubFormMenuSub::PushClosingIf(const Ref<MyFormBase>& screen, bool (*closes)(int result)) {
  Push(screen, [self = WeakRef<SubFormMenuSub>(this), closes](int result) {
    if (const Ref<SubFormMenuSub> menu = self.Lock()) menu->closeReq_ = closes(result);
  });
}

// From the list, the left key leads back to the current tab and no other.
void SubFormMenuSub::OnChangedKeyFocus(const KeyFocusRect& rect) { otherTabsTakeFocus_ = rect.uId_ != SCROLL_LIST; }

}  // namespace merrow
