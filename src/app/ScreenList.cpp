/*
 * Gathers the screen lists of the separate screen groups into one list, so that a caller needs
 * none of the groups' own headers.
 */
#include "app/ScreenList.h"

#include "screens/attractions/AttractionScreens.h"
#include "screens/build/BuildScreens.h"
#include "screens/build/EditingScreens.h"
#include "screens/company/CompanyScreens.h"
#include "screens/events/EventScreens.h"
#include "screens/feed/FeedScreens.h"
#include "screens/guests/GuestScreens.h"
#include "screens/hud/HudScreens.h"
#include "screens/mascots/MascotScreens.h"
#include "screens/online/OnlineScreens.h"
#include "screens/online/ServiceScreens.h"
#include "screens/research/ResearchScreens.h"
#include "screens/shops/ShopScreens.h"
#include "screens/staff/StaffScreens.h"
#include "screens/title/TitleScreens.h"

namespace merrow {

// Builds a fresh list on each call and keeps the groups in the order of the lines below, one block
// after another. A group's screens are in the result only through its line here, so a new group
// needs both its include above and an AddRange. Names are not compared here, so a duplicate passes
// through unnoticed.
List<ScreenEntry> AllScreens() {
  List<ScreenEntry> screens;
  screens.AddRange(TitleScreens());
  screens.AddRange(BuildScreens());
  screens.AddRange(AttractionScreens());
  screens.AddRange(ShopScreens());
  screens.AddRange(HudScreens());
  screens.AddRange(EditingScreens());
  screens.AddRange(FeedScreens());
  screens.AddRange(EventScreens());
  screens.AddRange(ResearchScreens());
  screens.AddRange(GuestScreens());
  screens.AddRange(CompanyScreens());
  screens.AddRange(StaffScreens());
  screens.AddRange(MascotScreens());
  screens.AddRange(OnlineScreens());
  screens.AddRange(ServiceScreens());
  return screens;
}

}  // namespace merrow
