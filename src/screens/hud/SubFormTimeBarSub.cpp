/*
 * Draws the clock face through the base class, then lays two hands one pixel wide over it, turned
 * by the park's hour and minute.
 */
#include "screens/hud/SubFormTimeBarSub.h"

#include "framework/graphics/Graphics.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"

namespace merrow {
namespace {

constexpr int kHubX = 20, kHubY = 15;
constexpr int kMinuteHand = 12, kHourHand = 9;
constexpr int kDegreesPerMinute = 6, kDegreesPerHour = 30;

// The pivot counts from the top left of what is drawn.
void DrawHand(Graphics& g, int degrees, int length) {
  // The pivot is the hand's foot, which lies on the hub.
  g.PushMatrix(Matrix::Rotate(degrees, 0.5f, length));
  const ScopeGuard popMatrix([&] { g.PopMatrix(); });
  g.FillRect(kHubX, kHubY - length, 1, length + 1, AppData::ColorBlack);
}

}  // namespace

void SubFormTimeBarSub::Draw(Graphics& g) {
  if (ParkHost::Current().IsChoosingInformation()) return DrawNothing();
  SubFormTimeBar::Draw(g);
  const int minute = apdat_.GetMinute();
  DrawHand(g, minute * kDegreesPerMinute, kMinuteHand);
  // The hour hand creeps between hours: 3:40 gives 3 * 30 + 40 / 2 = 110 degrees.
  DrawHand(g, apdat_.GetHour() * kDegreesPerHour + minute / 2, kHourHand);
  year_ = apdat_.GetYear() + 1;
}

}  // namespace merrow
