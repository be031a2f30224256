/*
 * Lists the online service forms for the screen registry, giving each a name and a way to build a
 * sample of it.
 */
#include "screens/online/ServiceScreens.h"

#include "screens/online/InstallForm.h"
#include "screens/online/KeyboardForm.h"
#include "screens/online/LineupForm.h"
#include "screens/online/MatchForm.h"
#include "screens/online/NewsForm.h"
#include "screens/online/RankForm.h"

namespace merrow {

const decltype(ServiceScreen::InstallForm) ServiceScreen::InstallForm{u"InstallForm", NewScreen<merrow::InstallForm>};

List<ScreenEntry> ServiceScreens() {
  // InstallForm goes through the maker that callers open it with, so its name is written once and
  // the sample only picks a type.
  return {
      ScreenWith(ServiceScreen::InstallForm, [] { return ServiceScreen::InstallForm(InstallForm::TYPE_NO_INSTALL); }),
      {.name = u"NewsForm", .sample = [] { return New<NewsForm>(); }},
      PlainScreen<LineupForm>(u"LineupForm"),
      PlainScreen<RankForm>(u"RankForm"),
      PlainScreen<MatchForm>(u"MatchForm"),
      {.name = u"KeyboardForm",
       .sample = [] { return KeyboardForm::MakeKeyboardForm(0, u"パークの名前", u"メロウヒル", 16); }},
  };
}

}  // namespace merrow
