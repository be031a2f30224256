#include <gtest/gtest.h>

#include "park/state/AppData.h"
#include "playtest/Player.h"
#include "playtest/SamplePark.h"
#include "support/TempPlayerFolder.h"

namespace merrow {
namespace {

// The screens of the park's people that hold a list or a grid.
const String kListScreens[] = {
    u"CustomerList", u"VipSelect",   u"HeatMapTransition", u"SNSWish",    u"ReviewerInfo", u"SNS",
    u"EventList",    u"ShowSetting", u"ParadeSetting",     u"MascotInfo", u"MascotSelect",
};

// Keys that run off both ends of a list, choose what they reach, and leave again.
constexpr const char* kKeys[] = {"down", "down", "down", "down",  "down",   "down", "down",  "down",   "right", "right",
                                 "up",   "up",   "left", "enter", "escape", "up",   "enter", "escape", "escape"};

// With an empty list in a new park, and with long ones in a grown park. The player fails on a swallowed exception.
class ListsByKeyboardTest : public testing::TestWithParam<bool> {
 protected:
  TempPlayerFolder folder_;
  Player player_{{.launch = {.dataDir = folder_.Path(), .language = "en"}}};
};

TEST_P(ListsByKeyboardTest, EveryListTakesTheKeysAtItsEndsAndEmpty) {
  player_.NewPark();
  if (GetParam()) {
    GrowSamplePark();
    player_.Settle();
  }
  for (const String& screen : kListScreens) {
    try {
      player_.Open(screen);
      player_.Frames(20);
      // Back on the park, Escape would ask whether to leave the game.
      for (const char* key : kKeys) {
        if (AppData::GetInstance().IsTopFormGame()) break;
        player_.Key(key);
        player_.Frames(4);
      }
    } catch (const std::exception& error) {
      ADD_FAILURE() << screen.ToUtf8() << ": " << error.what();
    }
    player_.CloseAll();
  }
}

INSTANTIATE_TEST_SUITE_P(Parks, ListsByKeyboardTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Grown" : "New"; });

}  // namespace
}  // namespace merrow
