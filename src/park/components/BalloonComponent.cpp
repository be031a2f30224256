#include "park/components/BalloonComponent.h"

#include <algorithm>

#include "framework/graphics/Graphics.h"
#include "framework/text/Balloon.h"
#include "park/components/ComponentSupport.h"
#include "park/components/CustomerComponent.h"
#include "park/components/FloatingTexts.h"
#include "park/components/MultilayerSpriteRendererComponent.h"
#include "park/components/SavedFields.h"
#include "park/state/ParkHost.h"
#include "park/tables/BalloonData.h"
#include "park/tables/Data.h"
#include "park/util/StreamUtil2.h"
#include "park/world/Camera.h"
#include "park/world/ScopedDrawing.h"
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

namespace {

constexpr int kLift = 30, kMargin = 10, kHeight = 21;

}  // namespace

int BalloonComponent::Reach() { return kLift + kHeight; }

// A character's balloon shows only while the character is drawn: one over a guest waiting unseen for a seat, inside a
// building or faded out at the gate would point at the grass, said by nobody.
const BalloonData* BalloonComponent::ShownRow() const {
  const ParkHost& host = ParkHost::Current();
  if (!host.ShowsCharacters() || !host.IsParkOnTop()) return nullptr;
  const auto* figure = GetComponent<MultilayerSpriteRendererComponent>();
  if (figure && !figure->IsSeen()) return nullptr;
  if (IsSpeakerUnderABar(figure)) return nullptr;
  const BalloonData* row = Data::Balloon.Find(balloonDataId_);
  // A wish for a path is said on the grass: a guest who has stepped back onto a path, or who cut a corner of the grass
  // by a step, no longer says it, as the words would then stand over the paving that they ask for.
  const auto* guest = GetComponent<CustomerComponent>();
  if (row && guest && row->CheckFlag(BalloonData::BalloonFlags::WALK_ON_GROUND) && !guest->StandsOnBareGround())
    return nullptr;
  return row;
}

// A character standing under a bar or a panel over the map, as a guest under the column of point counts, is out of
// sight there: its balloon, moved out beside the bar, would have its tail on the bar's counts, said by nobody, and read
// as the bar's own. It is hidden while any of its head is: one whose face showed just below a count, or in the gap
// between two, stood out of sight all the same, the balloon over the count above it. A building's balloon keeps to the
// bars' edges as before.
bool BalloonComponent::IsSpeakerUnderABar(const MultilayerSpriteRendererComponent* figure) const {
  const std::optional<RectangleF> head = figure ? figure->HeadArea() : std::nullopt;
  if (!head) return false;
  return std::ranges::any_of(FloatingTexts::BandsOnMap(GetCamera()),
                             [&](const RectangleF& band) { return head->Meets(band); });
}

std::optional<RectangleF> BalloonComponent::ShownArea(Graphics& g) const {
  const BalloonData* row = ShownRow();
  if (!row) return std::nullopt;
  return FukidashiArea(g, *row, Position());
}

RectangleF BalloonComponent::FukidashiArea(Graphics& g, const BalloonData& balloonData, const PointF& position) {
  const Balloon balloon(balloonData.text, Balloon::COLOR_BLUE);
  const ScopedFontSize font(g, balloon.FontSize());
  const float halfWidth = static_cast<float>(g.StringWidth(balloon.Text()) + kMargin) / 2;
  const float tip = position.Y - position.H - kLift;
  return RectangleF{position.X - halfWidth, tip - kHeight, position.X + halfWidth, tip};
}

// Over every building, as the board of a work is, so that a guest behind a ride's arch or a stall's roof is still heard;
// among themselves the balloons keep their guests' order.
void BalloonComponent::OnDynamicRender(Graphics& g) {
  const BalloonData* row = DrawnRow();
  if (!row || !FloatingTexts::IsShown(g, *this)) return;
  const FloatingTexts::Shift shift = FloatingTexts::ShiftOf(g, *this);
  const float depthBefore = g.GetDepth();
  {
    const ScopedTopLayer overTheMap(g);
    g.SetDepth(GetEntity().GetDepth());
    DrawFukidashi(g, *row, Position(), true, false, shift);
  }
  g.SetDepth(depthBefore);
}

void BalloonComponent::DrawFukidashi(Graphics& g, const BalloonData& balloonData, const PointF& position,
                                     bool checkCamera, bool shake, FloatingTexts::Shift shift) {
  constexpr int kShakeFrames = 15;
  const float x = position.X + shift.right, y = position.Y - position.H - shift.lift;
  if (checkCamera) {
    const int width = g.StringWidth(balloonData.text) + kMargin;
    if (!World::Current().GetCamera().Contains(x - width / 2, y - kHeight, width, kHeight)) return;
  }
  // Made for each draw, so that it takes the frame sheet of the pack loaded now: a game started again in the same
  // process has loaded its packs anew.
  Balloon balloon(balloonData.text, Balloon::COLOR_BLUE);
  balloon.SetFrameOffset(shift.right);
  balloon.Draw(g, position.X, y - kLift + (shake ? Time::FrameCount() / kShakeFrames % 2 : 0));
}

void BalloonComponent::Serialize(OutputStream& stream) const { WriteFields(stream, balloonDataId_, frame_, delay_); }

void BalloonComponent::Deserialize(InputStream& stream) {
  ReadFields(stream, balloonDataId_, frame_, delay_);
  StreamUtil2::CheckRowIdOrNone(balloonDataId_, Data::Balloon);
}

}  // namespace merrow
