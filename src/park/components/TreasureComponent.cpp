/*
 * Takes a treasure from Buried through Dug to Opened, and then counts down to its reward. Open
 * starts the chest's animation and the countdown together, and Update runs the reward script when
 * the count ends. The entity then destroys itself, so the reward is given once.
 */
#include "park/components/TreasureComponent.h"

#include "R/Building.h"
#include "R/Effect.h"
#include "framework/app/FormBase.h"
#include "framework/data/Config.h"
#include "framework/data/StreamUtil.h"
#include "park/components/AnimationComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/state/AppData.h"
#include "park/state/Res.h"
#include "park/state/SaveIndex.h"
#include "park/tables/Data.h"
#include "park/tables/TreasureData.h"
#include "park/util/StreamUtil2.h"
#include "park/world/EntityFactory.h"
#include "park/world/ScopedDrawing.h"

namespace merrow {

TreasureComponent::TreasureComponent(const TreasureData& treasureData) : treasureDataId_(treasureData.id) {}

TreasureData& TreasureComponent::GetTreasureData() const { return Data::Treasure[treasureDataId_]; }

void TreasureComponent::Dig() {
  if (state_ != TreasureState::Buried) return;
  state_ = TreasureState::Dug;
  Require<SpriteComponent>().SetSeb(R::Building::SEB_OBJ_1_1_TREASURE_CHEST_00, 0);
  // Holds the chest at the frame set above until Open plays the animation.
  Require<AnimationComponent>().Stop();
}

void TreasureComponent::Open() {
  Require<AnimationComponent>().Play();
  state_ = TreasureState::Opened;
  // With a maximum frame of 20 the count starts at 19, and the 19th Update after this brings it to
  // 0 and gives the reward.
  frameToRewardEvent_ = R::Res::GetMaxFrame(R::Building::kId, R::Building::SEB_OBJ_1_1_TREASURE_CHEST_00) - 1;
}

void TreasureComponent::Update() {
  constexpr PointF kAboveChest(0, 0, 15);
  // The state is tested first, so the count does not move before the chest is opened.
  if (state_ != TreasureState::Opened || --frameToRewardEvent_ > 0) return;

  AppData::GetInstance().ExecuteScript(GetTreasureData().rewardScript);
  ++S::Int(SAVEI_TREASURE_DIG_NUM);
  EntityFactory::CreateSebEffect(Position() + kAboveChest, R::Effect::kId, R::Effect::SEB_EFFECT_60_60,
                                 R::Effect::IMG_EFFECT_06);
  GetEntity().Destroy();
}

void TreasureComponent::OnDynamicRender(Graphics& g) {
  if (!Config::DEBUG || !ShowDataIds) return;
  const ScopedFontSize font(g, 10);
  g.SetColor(Graphics::WHITE);
  g.DrawStringBold(Concat(u"埋", treasureDataId_), X(), Y(), Graphics::BLACK, Graphics::kCentered);
}

void TreasureComponent::Serialize(OutputStream& stream) const {
  StreamUtil::WriteInt(stream, treasureDataId_);
  // Saved as a number, so a new order of the TreasureState values would change what older saves
  // mean. Deserialize must read the fields in this same order.
  StreamUtil::WriteInt(stream, Ordinal(state_));
  StreamUtil::WriteInt(stream, frameToRewardEvent_);
}

void TreasureComponent::Deserialize(InputStream& stream) {
  treasureDataId_ = StreamUtil2::ReadRowId(stream, Data::Treasure);
  state_ = TreasureState{StreamUtil::ReadInt(stream)};
  frameToRewardEvent_ = StreamUtil::ReadInt(stream);
}

}  // namespace merrow
