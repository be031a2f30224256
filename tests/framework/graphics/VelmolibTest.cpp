/*
 * Draws the connecting wheel at chosen times of a stepped clock and looks for its one red hand.
 */
#include "framework/graphics/Velmolib.h"
#include "platform/Clock.h"
#include "support/GpuFixture.h"
#include "support/PackBuilder.h"

namespace velmo {
namespace {

using VelmolibTest = GpuFixture;

TEST_F(VelmolibTest, ConnectingWheelCarriesSpareTimeOverAndRestartsAfterAPause) {
  const SheetKey hand{.tex = Seb::TEXID_FRECT, .x = 8, .y = -1, .w = 3, .h = 2, .color = Graphics::RED};
  const ScopedValue pack(Velmolib::resource, New<ResourceManager>());
  Velmolib::resource->Load(PackBuilder().AddText(u"seb.inf", "2\tw.seb").Add(u"w.seb", MakeSheet(1, {{hand}})).Build());
  SteppedClock& clock = SteppedClock::InstallNew();
  // Brings the real clock back even if the test ends early.
  const ScopeGuard realClock([] { Clock::Install(nullptr); });
  const auto drawAfter = [&](int millis) {
    clock.AdvanceMillis(millis);
    NewFrame();
    Velmolib::DrawConnectingAnim(*g, 20, 20, false);
  };

  drawAfter(20000);
  // A step takes 100 ms: 250 makes two and leaves 50, which the next 50 completes to a third.
  drawAfter(250);
  drawAfter(50);
  EXPECT_EQ(Pixel(20, 29), Graphics::RED) << "three steps make a quarter turn";
  drawAfter(10001);
  // After a pause of 10001 ms the hand is back at its starting place on the right, instead of
  // catching up on the missed steps.
  EXPECT_EQ(Pixel(29, 20), Graphics::RED);
}

}  // namespace
}  // namespace velmo
