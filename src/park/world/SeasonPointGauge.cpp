/*
 * Draws the event pot with its amount and rank, and saves the maximum and the amount. Draw places
 * all three relative to Position, which is also where the collector aims its projectiles, so a
 * change there moves both. The rank comes from the event's data and not from the amount held here.
 */
#include "park/world/SeasonPointGauge.h"

#include "R/Com.h"
#include "R/Game.h"
#include "R/Moji.h"
#include "R/Num.h"
#include "framework/data/StreamUtil.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ResourceManager.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/systems/SeasonEventSystem.h"
#include "park/tables/EventRewardData.h"
#include "park/tables/SeasonEventData.h"
#include "park/util/ConstArray.h"
#include "park/util/ResourceManagerExtension.h"
#include "park/world/World.h"

namespace merrow {
namespace {

using Sheets = ResourceManagerExtension;

// By season.
constexpr ConstArray<int, 4> PotImgIds = {R::Game::IMG_POT_00, R::Game::IMG_POT_01, R::Game::IMG_POT_02,
                                          R::Game::IMG_POT_03};

// The rank reached so far, with a mark when it beats the event's best. The top ranks are kept for the result screen.
void DrawRank(Graphics& g, const SeasonEventData& event, const Point& pot) {
  constexpr int kHighestShownRankId = 5;
  constexpr int kUnknownRankFrame = 8;
  const EventRewardData* reward = event.GetRewardData(-1, kHighestShownRankId);
  if (!reward) return;

  // A reward with id 4 shows its own frame; from id 5 on, frame 8 takes its place.
  const int frame = reward->id < kHighestShownRankId ? reward->rankFrame : kUnknownRankFrame;
  Sheets::DrawSebEx(*R::Moji::Res(), g, pot.X + 50, pot.Y - 10, R::Moji::SEB_RANK_2X, frame, 100, Graphics::kCentered);
  // The best must be strictly lower: with a best of 3, reward 4 gets the mark and reward 3 does
  // not.
  if (event.myBest < reward->id) {
    Sheets::DrawSebEx(*R::Com::Res(), g, pot.X + 49, pot.Y - 29, R::Com::SEB_NEW_RECORD, 0, 100, Graphics::kCentered);
  }
}

}  // namespace

SeasonPointGauge::SeasonPointGauge(SeasonPoint max) : max_(max) {
  // Stricter than SeasonPoint, which allows 0. A default-made gauge does have a maximum of 0, as
  // it does not come through here.
  if (max.Value() < 1) throw ArgumentException(u"季節ゲージの最大値は 1 以上です。");
}

Point SeasonPointGauge::Position() const {
  const ParkHost& host = ParkHost::Current();
  // For a view 480 high and a side height of 60, this gives (0, 420).
  return {0, host.ParkViewSize().Height - host.SideSoftHeight()};
}

void SeasonPointGauge::Draw(Graphics& g) const {
  // This hides the pot only; points are still added and kept while no event is held.
  if (!World::Current().GetSystem<SeasonEventSystem>().IsBeingHeld()) return;

  const Point pot = Position();
  Sheets::DrawSebImg(*R::Game::Res(), g, pot.X, pot.Y, R::Game::SEB_POT_00, 0,
                     PotImgIds[AppData::GetInstance().GetSeason()], Sheets::kAllLayers, 100, Graphics::ANCHOR_BOTTOM);
  Sheets::DrawNum(*R::Num::Res(), g, Value(), pot.X + 26, pot.Y - 16, R::Num::SEB_NUM_8X10, R::Num::IMG_NUM_8X10_B,
                  Graphics::kCentered, 0, 100, 0, false);
  // Without data for a current event, the pot and its number appear with no rank.
  if (const SeasonEventData* event = SeasonEventData::GetCurrentEventData()) DrawRank(g, *event, pot);
}

void SeasonPointGauge::Serialize(OutputStream& stream) const {
  StreamUtil::WriteObject(stream, max_);
  StreamUtil::WriteObject(stream, value_);
}

void SeasonPointGauge::Deserialize(InputStream& stream) {
  // Through the checking constructor: a negative amount fails the reading.
  max_ = SeasonPoint(StreamUtil::ReadObject<SeasonPoint>(stream).Value());
  // The amount is not compared with the maximum, so 1200 loads beside a maximum of 1000.
  value_ = SeasonPoint(StreamUtil::ReadObject<SeasonPoint>(stream).Value());
}

}  // namespace merrow
