/*
 * Builds the list that describes each HUD screen by a name, a way to create it and, for overlays,
 * the layer it belongs to. Forms that need no arguments go through PlainScreen, while the others
 * supply lambdas with example arguments. Nothing is constructed while the list is built; a form
 * comes into being when its lambda is called.
 */
#include "screens/hud/HudScreens.h"

#include "screens/hud/SubFormDialogOKSub.h"
#include "screens/hud/SubFormDialogSaveSub.h"
#include "screens/hud/SubFormHeadLineSub.h"
#include "screens/hud/SubFormInformationBarSub.h"
#include "screens/hud/SubFormMenuSub.h"
#include "screens/hud/SubFormMsgBox.h"
#include "screens/hud/SubFormNewsPopupSub.h"
#include "screens/hud/SubFormNewsSub.h"
#include "screens/hud/SubFormSeasonEffectSub.h"
#include "screens/hud/SubFormSkyBgSub.h"
#include "screens/hud/SubFormStatusBarSub.h"
#include "screens/hud/SubFormSubMenuSub.h"
#include "screens/hud/SubFormTalkSub.h"
#include "screens/hud/SubFormTimeBarSub.h"
#include "screens/hud/SubFormToastSub.h"
#include "screens/hud/SubFormTodaysInfoSub.h"
#include "screens/hud/SubFormTransitionSub.h"

namespace merrow {

List<ScreenEntry> HudScreens() {
  using Home = ScreenEntry::Home;
  // Kept as a lambda so that the text is fetched when a sample is made, not when the list is
  // built. The samples below capture it by value, since they outlive this function's locals.
  const auto message = [] { return LT(u"ゲームセーブ完了"); };
  // An entry that gives only a sample leaves make at its default; Dialog gives both, an empty form
  // and a filled one. SkyBg is the one overlay here that goes behind, the others go in front.
  return {
      {.name = u"Dialog",
       .make = [] { return New<SubFormDialogSub>(); },
       .sample =
           [] { return New<SubFormDialogSub>(SubFormDialogSub::kQuestion, u"メッセージ", LT(u"ゲームを終了します")); }},
      PlainScreen<SubFormDialogOKSub>(u"DialogOK"),
      PlainScreen<SubFormDialogSaveSub>(u"DialogSave"),
      {.name = u"Toast",
       .sample =
           [=] {
             return New<SubFormToastSub>(message(), SubFormToastSub::Style::Standard, SubFormToastSub::kUntilTapped, 0);
           }},
      {.name = u"MsgBox", .sample = [=] { return New<SubFormMsgBoxSub>(message()); }},
      {.name = u"Menu", .sample = [] { return New<SubFormMenuSub>(0); }},
      PlainScreen<SubFormSubMenuSub>(u"SubMenu"),
      {.name = u"Talk", .sample = [] { return New<SubFormTalkSub>(0); }},
      {.name = u"News", .sample = [] { return New<SubFormNewsSub>(0); }},
      PlainScreen<SubFormNewsPopupSub>(u"NewsPopup"),
      PlainScreen<SubFormTodaysInfoSub>(u"TodaysInfo"),
      PlainScreen<SubFormTransitionSub>(u"Transition"),
      PlainScreen<SubFormStatusBarSub>(u"StatusBar", Home::FrontOverlay),
      PlainScreen<SubFormTimeBarSub>(u"TimeBar", Home::FrontOverlay),
      PlainScreen<SubFormHeadLineSub>(u"HeadLine", Home::FrontOverlay),
      PlainScreen<SubFormInformationBarSub>(u"InformationBar", Home::FrontOverlay),
      PlainScreen<SubFormSeasonEffectSub>(u"SeasonEffect", Home::FrontOverlay),
      PlainScreen<SubFormSkyBgSub>(u"SkyBg", Home::BackOverlay),
  };
}

}  // namespace merrow
