/*
 * Lists screen names and opens the one chosen, filled with sample data where the registry has
 * some. Init copies the fixed table into the bound list, and a selection takes the name back out
 * of that list by row. MakeSubForm turns the name into a screen, either directly for the two
 * dialogs or through ScreenRegistry. The selection handler then initialises the screen, sets its
 * way back and pushes it, in that order.
 */
#include "screens/title/SubFormDebugListSub.h"

#include "framework/base/Log.h"
#include "screens/hud/SubFormDialogSub.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/ScreenRegistry.h"

namespace merrow {

namespace {

// Each name is both the label in the grid and the key for MakeSubForm, so a changed spelling here
// also changes which screen is looked up. Nothing sorts the table: the rows appear in this order,
// with Aggregate as row 0. A name that the registry does not know still gets a row, but choosing
// it opens nothing.
constexpr const char16_t* FORM_EDITORS[] = {u"Aggregate",
                                            u"AttractionBonus",
                                            u"AttractionSetting",
                                            u"BalanceReport",
                                            u"BuildAndResearchList",
                                            u"BuildGuide1",
                                            u"BuildGuide2",
                                            u"BuildGuide3",
                                            u"BuriedTreasure",
                                            u"CompanyInfo",
                                            u"Construction",
                                            u"ConstructionBudget",
                                            u"CustomerList",
                                            u"Dialog",
                                            u"DialogOK",
                                            u"Ending",
                                            u"EventInfo",
                                            u"EventList",
                                            u"EventResult",
                                            u"FacilityList",
                                            u"Fan",
                                            u"GameStart",
                                            u"Get",
                                            u"GetEvent",
                                            u"GetPower",
                                            u"GetReward",
                                            u"GetShow",
                                            u"GetSubject",
                                            u"GoodsList",
                                            u"HighScore",
                                            u"MascotHaggle",
                                            u"MascotInfo",
                                            u"MascotRaffle",
                                            u"MascotSelect",
                                            u"NameEdit",
                                            u"NewCast",
                                            u"NewCustomer",
                                            u"NewReviewerPopup",
                                            u"ParadeElementInfo",
                                            u"ParadeSetting",
                                            u"PowerList",
                                            u"Ranking",
                                            u"RankingList",
                                            u"RankUpEvent",
                                            u"RankUpInfo",
                                            u"ResearchEvent",
                                            u"ResearchResult",
                                            u"ReviewConfirmation",
                                            u"ReviewerComplete",
                                            u"ReviewerInfo",
                                            u"Shop",
                                            u"ShowSetting",
                                            u"SNS",
                                            u"SNSPhotoPopup",
                                            u"StaffChange",
                                            u"StaffCreate",
                                            u"StaffInfo",
                                            u"StaffList",
                                            u"StaffHouseList",
                                            u"StaffSelect",
                                            u"Test",
                                            u"WishInfo",
                                            u"VipSelect",
                                            u"VipResult"};

// Stands in for a real handler, so that the dialog's callback can be watched in the log. Any
// answer other than Yes is logged as No.
void LogAnswer(SubFormDialogSub::Result answer) {
  Log::Info(Concat(u"##[Callback]##result = ", answer == SubFormDialogSub::Result::Yes ? "Yes" : "No"));
}

}  // namespace

bool SubFormDebugListSub::Init() {
  // Cleared first, so that a second Init does not list the names twice.
  formNames_.Clear();
  for (const std::u16string_view name : FORM_EDITORS) formNames_.Add(String(name));
  return SubFormDebugList::Init();
}

// The dialogs are tested by name before the registry is asked, because they need a title, a
// message and button texts, which a name alone does not supply.
Ref<SubFormEx> SubFormDebugListSub::MakeSubForm(const String& name) {
  const String title = u"ダイアログのテスト";
  // A question with two buttons, whose texts are separated by a comma; the answer goes to
  // LogAnswer.
  if (name == u"Dialog")
    return New<SubFormDialogSub>(SubFormDialogSub::kQuestion, title, LT(u"それでよろしいですか？"), u"はい,いいえ",
                                 LogAnswer, /*blur=*/true);
  // A notice with a single button. It has no answer to report, so its callback is null.
  if (name == u"DialogOK")
    return New<SubFormDialogSub>(SubFormDialogSub::kNotice, title, LT(u"エラーメッセージです"), u"ＯＫ", nullptr,
                                 /*blur=*/true);

  const ScreenEntry* entry = ScreenRegistry::Find(name);
  // An unknown name gives null, which the caller has to test before it uses the screen.
  if (!entry) return nullptr;
  // An entry's own sample maker comes first, as it can supply test arguments; without one, the
  // registry makes the screen from its name. For Shop, that means entry->sample() if it is set,
  // and otherwise Make with the name Shop.
  return As<SubFormEx>(entry->sample ? entry->sample() : ScreenRegistry::Make(name));
}

// The screen is initialised here and not by the manager, so that it can be given a way back whatever its Init sets.
bool SubFormDebugListSub::OnSelectedScrollList(int row) {
  const Ref<SubFormEx> screen = MakeSubForm(formNames_[row]);
  // Nothing was opened, so the handler leaves before it touches the screen; the pushed case
  // returns false instead.
  if (!screen) return true;
  screen->Init();
  // Set after Init, which may have assigned its own key here; the other way round, Init could undo
  // it.
  screen->defaultSoftId2_ = SOFT::MODORU;
  screen->subFormName_ = formNames_[row];
  Push(screen);
  // The mode is set after the push, since the screen has already had its Init and should go
  // straight on to updating.
  screen->SetProcessMode(FormManager::MODE_UPDATE);
  // The left key keeps whatever Init chose, and only the right one is replaced by the way back.
  screen->SetSoftLabel(screen->defaultSoftId1_, SOFT::MODORU, /*isWaitWindowOpen=*/false);
  return false;
}

}  // namespace merrow
