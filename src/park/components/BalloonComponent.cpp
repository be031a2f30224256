#include "park/components/BalloonComponent.h"

#include "framework/graphics/Graphics.h"
#include "framework/text/Balloon.h"
#include "park/components/ComponentSupport.h"
#include "park/components/SavedFields.h"
#include "park/state/ParkHost.h"
#include "park/tables/BalloonData.h"
#include "park/tables/Data.h"
#include "park/world/Camera.h"
#include "park/world/Time.h"
#include "park/world/World.h"

namespace merrow {

void BalloonComponent::Show(BalloonData::BalloonFlags flag, int length, int delay) {
  Show(PickOrDefault(Data::Balloon.Where([&](const BalloonData& row) { return row.CheckFlag(flag); })), length, delay);
}

void BalloonComponent::Show(const BalloonData* balloonData, int length, int delay) {
  balloonDataId_ = balloonData ? balloonData->id : -1;
  frame_ = balloonData ? 0 : kHidden;
  length_ = balloonData ? length : 0;
  delay_ = balloonData ? delay : 0;
}

void BalloonComponent::Update() {
  if (frame_ == kHidden || --delay_ >= 0) return;
  frame_ = length_ == kEndless || frame_ + 1 < length_ ? NextFrame(frame_) : kHidden;
}

void BalloonComponent::OnDynamicRender(Graphics& g) {
  if (!Visible()) return;
  const BalloonData* row = Data::Balloon.Find(balloonDataId_);
  const ParkHost& host = ParkHost::Current();
  if (row && host.ShowsCharacters() && host.IsParkOnTop()) DrawFukidashi(g, *row, Position(), true, false);
}

void BalloonComponent::DrawFukidashi(Graphics& g, const BalloonData& balloonData, const PointF& position,
                                     bool checkCamera, bool shake) {
  constexpr int kLift = 30, kShakeFrames = 15, kMargin = 10, kHeight = 21;
  const float y = position.Y - position.H;
  if (checkCamera) {
    const int width = g.StringWidth(balloonData.text) + kMargin;
    if (!World::Current().GetCamera().Contains(position.X - width / 2, y - kHeight, width, kHeight)) return;
  }
  // Made for each draw, so that it takes the frame sheet of the pack loaded now: a game started again in the same
  // process has loaded its packs anew.
  Balloon balloon(balloonData.text, Balloon::COLOR_BLUE);
  balloon.Draw(g, position.X, y - kLift + (shake ? Time::FrameCount() / kShakeFrames % 2 : 0));
}

void BalloonComponent::Serialize(OutputStream& stream) const { WriteFields(stream, balloonDataId_, frame_, delay_); }

void BalloonComponent::Deserialize(InputStream& stream) { ReadFields(stream, balloonDataId_, frame_, delay_); }

}  // namespace merrow
