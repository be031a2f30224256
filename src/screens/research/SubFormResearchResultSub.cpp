/*
 * Books a finished research and leads the player through what it brought, one phase to an Update:
 * intro, level-up, new power, bonus and exit, with steps left out when they have nothing to show.
 * figures_ holds what is on screen, while MeasureFigures reads the present state; StartCountUp
 * takes the difference and CountUp moves figures_ across it. A phase therefore has to change the
 * facility first and start the count afterwards. Other screens are pushed on top along the way,
 * and drawDisable_ hides this one where it should not show behind them.
 */
#include "screens/research/SubFormResearchResultSub.h"

#include "R/Num.h"
#include "park/components/GoodsSlotComponent.h"
#include "park/rules/FacilityBonus.h"
#include "park/rules/Research.h"
#include "park/state/AppData.h"
#include "park/systems/GoodsSystem.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/ParadeData.h"
#include "park/tables/PowerData.h"
#include "park/tables/SubjectData.h"
#include "park/tables/VehicleData.h"
#include "park/util/SoundDefine.h"
#include "park/world/Entity.h"
#include "park/world/Map.h"
#include "park/world/World.h"
#include "screens/attractions/AttractionScreens.h"
#include "screens/attractions/Parts_LevelGaugeSub.h"
#include "screens/research/SubFormGetPowerSub.h"

namespace merrow {

namespace {

// Keeps closing time and empty shelves out of the shop's figures.
constexpr PopularityFlags kOpenAndStocked = PopularityFlags::IgnoreClosingTime | PopularityFlags::IgnoreOutOfStock;

// Returns null for a chip of another type or a restaurant zone without goods slots, and the
// figures then come from the facility itself.
Ref<Entity> FindZoneShop(ChipType type) {
  if (type == ChipType::SouvenirZone) return FacilityData::GetSouvenirShopEntity();
  if (type != ChipType::RestaurantZone) return nullptr;
  for (const auto& entity : World::Current().GetMap().EnumerateChipEntitiesByType(type)) {
    if (entity->HasComponent<GoodsSlotComponent>()) return entity;
  }
  return nullptr;
}

}  // namespace

SubFormResearchResultSub::SubFormResearchResultSub(int researchDataId, int subjectDataId, bool isPowerUp)
    : researchData_(Data::Research.Find(researchDataId)), subjectId_(subjectDataId), isPowerUp_(isPowerUp) {
  // Leaves closing to the Exit phase, so that a key press does not cut the sequence short.
  IsCloseBySoftKeyModoru = false;
}

FacilityData& SubFormResearchResultSub::Facility() const { return Data::Facility[Require(researchData_).facilityId]; }

const ChipData& SubFormResearchResultSub::Chip() const { return Data::Chip[Facility().chipDataId]; }

// The gauge and the level are read before BookResearch, so the screen opens on the old state. A
// level of 3 with 4 returned makes a level-up, but the facility itself is not raised until
// LevelUp, so the figures taken here are still those of level 3. The gauge's visibility also goes
// by the old level, which keeps it in view for a research that reaches the maximum.
void SubFormResearchResultSub::FirstUpdate() {
  const ChipData& chip = Chip();
  goodsSlotEntity_ = FindZoneShop(chip.type);
  gauge_ = researchData_->GetGaugeValue();
  level_ = chip.Level();
  newLevel_ = BookResearch(*researchData_);
  isLevelUp_ = level_ < newLevel_;

  title_ = DialogData::Get(DialogData::TitleResearchResult, 0, Data::Power[Data::Subject[subjectId_].powerId].name);
  name_ = chip.Name();
  thumbnailImgId_ = chip.thumbnailImgId();
  figures_ = MeasureFigures();
  gaugeVisible_ = level_ < researchData_->maxLevel;
  ticketFeeVisible_ = !Facility().Check(FacilityData::FLAG_HIDE_TICKET_FEE);
  capacityVisible_ = chip.IsParade();
  showDoubleSizeLevelup_ = TH() || FR() || DE();
  drawDisable_ = false;
}

int SubFormResearchResultSub::GetPopularity() const {
  return goodsSlotEntity_ ? GoodsSystem::CalcPopularity(*goodsSlotEntity_, kOpenAndStocked)
                          : Facility().CalcRegularPopularity();
}

int SubFormResearchResultSub::GetUpkeep() const {
  return goodsSlotEntity_ ? GoodsSystem::CalcUpkeep(*goodsSlotEntity_, kOpenAndStocked)
                          : Facility().CalcRegularUpkeep();
}

// Capacity stays 0 for a facility that is no parade, so it never counts as a change.
SubFormResearchResultSub::Figures SubFormResearchResultSub::MeasureFigures() const {
  Figures figures{};
  figures[PLUS_ID_STOCK] = Facility().Stock;
  if (Chip().IsParade()) figures[PLUS_ID_CAPACITY] = ParadeData::GetCapacity(ParadeData::GetCourseLength());
  figures[PLUS_ID_POPULARITY] = GetPopularity();
  figures[PLUS_ID_TICKETFEE] = Chip().ApplyPriceUp(Facility().CalcRegularPrice());
  figures[PLUS_ID_UPKEEP] = GetUpkeep();
  return figures;
}

bool SubFormResearchResultSub::Update() {
  // The research row may not have been found, and the calls below need it, so the screen closes
  // first.
  if (!researchData_) return Close();
  if (!std::exchange(isFirstUpdated_, true)) FirstUpdate();
  defaultSoftId2_ = nextVisible_ ? SOFT::NEXT : SOFT::NONE;
  phase_ = UpdatePhase();
  return SubFormResearchResult::Update();
}

SubFormResearchResultSub::Phase SubFormResearchResultSub::UpdatePhase() {
  constexpr int kLongestIntro = 150;
  switch (phase_) {
    case Phase::Normal:
      // The timeline normally ends this phase at its BeforeLevelUp event. The count is the
      // fallback: it is compared before it grows, so the 151st call moves on.
      return frameCnt_++ >= kLongestIntro ? Phase::LevelUpReady : phase_;
    case Phase::LevelUpReady:
      if (isLevelUp_) return Phase::LevelUp;
      // Without a level-up the screen waits here for the player; with one it runs on by itself.
      // The label is set before the phase is worked out, so it follows nextVisible_ one update
      // later.
      nextVisible_ = !isTouchedNext_;
      return nextVisible_ ? phase_ : Phase::PowerUp;
    case Phase::LevelUp:
      LevelUp();
      return Phase::LevelUp0;
    case Phase::LevelUp0:
      return CountUp() ? phase_ : Phase::PowerUp;
    case Phase::PowerUp:
      drawDisable_ = true;
      Push(New<SubFormGetPowerSub>(researchData_->id, subjectId_, isPowerUp_));
      return Phase::PowerUp0;
    case Phase::PowerUp0:
      // If the power changed a figure, the screen comes back to count it up. Otherwise it stays
      // hidden and goes on to the bonus.
      drawDisable_ = !StartCountUp();
      return drawDisable_ ? Phase::Bonus : Phase::PowerUp1;
    case Phase::PowerUp1:
      return CountUp() ? phase_ : Phase::Bonus;
    case Phase::Bonus:
      return OfferBonus() ? Phase::Bonus0 : Phase::Exit;
    case Phase::Bonus0:
      // Only a changed stock starts this count, though the count then covers the other figures
      // too.
      return figures_[PLUS_ID_STOCK] != Facility().Stock && StartCountUp() ? Phase::Bonus1 : Phase::Exit;
    case Phase::Bonus1:
      return CountUp() ? phase_ : Phase::Exit;
    case Phase::Exit:
      apdat_.PlaySe(SoundDefine::CloseSubForm);
      Close();
  }
  return phase_;
}

// The facility is raised before StartCountUp measures it; in the other order the old and new
// figures would match and nothing would count. The timeline stands at its stop on frame 16, so it
// has to be sent to frame 17.
void SubFormResearchResultSub::LevelUp() {
  constexpr int kCountDelay = 10;
  apdat_.PlayJingleEx(SoundDefine::LevelUp);
  Facility().LevelUp(newLevel_);
  level_ = Chip().Level();
  StartCountUp(kCountDelay);
  GotoTimeLineFrame(LevelUpStart, /*isPlay=*/true);
}

// Returns true even when no bonus is available and no screen is pushed; Bonus0 then finds the
// stock unchanged and leaves. Drawing is turned on again because the power step may have left it
// off.
bool SubFormResearchResultSub::OfferBonus() {
  if (!isLevelUp_ || !EarnsMaxLevelBonus(*researchData_)) return false;
  drawDisable_ = false;
  if (FacilityBonus::AvailableBonusCount(Facility()) >= 1) Push(AttractionScreen::AttractionBonus(Facility().id));
  return true;
}

// The changes are added in PlusId order, and OnDrawPlus relies on that when it passes an id. A
// stock going from 3 to 5 adds {3, 5}. The result tells whether some figure differs, but the
// fluctuation is started either way.
bool SubFormResearchResultSub::StartCountUp(int delay) {
  const Figures now = MeasureFigures();
  List<FormUtil::Fluctuation::Change> changes;
  for (int id = 0; id < PLUS_ID_MAX; ++id) changes.Add({figures_[id], now[id]});
  fluctuation_.Start(std::move(changes), delay, SoundDefine::Fluctuation);
  return now != figures_;
}

// The values are copied after the update, so figures_ already holds the last step when this
// returns false.
bool SubFormResearchResultSub::CountUp() {
  fluctuation_.Update();
  std::ranges::copy(fluctuation_.CurrentValues(), figures_.begin());
  return fluctuation_.Count() > 0;
}

void SubFormResearchResultSub::OnTimeLineEvent(int eventId) {
  // The check on the phase keeps a late event from sending the sequence back once the fallback has
  // moved it on.
  if (eventId == BeforeLevelUp && phase_ == Phase::Normal) phase_ = Phase::LevelUpReady;
  if (eventId == BonusFix) gaugeFixed_ = true;
}

bool SubFormResearchResultSub::OnTouch(Key::ID key) {
  if (FormUtil::ShouldExcludeKeyInput(*this, key)) return false;
  // A press counts only while the next key is on show, so an early one is not remembered. Once
  // set, the flag stays set.
  if (key == Key::ID::SOFT2 || key == kWindowKey || key == Key::ID::BACK) isTouchedNext_ |= nextVisible_;
  return SubFormResearchResult::OnTouch(key);
}

void SubFormResearchResultSub::OnFinish() {
  if (researchData_) VehicleData::UpdateAttractionVehicleState(Chip().Name(), /*isNew=*/true);
}

void SubFormResearchResultSub::Draw(Graphics& g) {
  if (!drawDisable_) SubFormResearchResult::Draw(g);
}

void SubFormResearchResultSub::OnDrawPlus(Graphics& g, int x, int y, PlusId id) {
  // A higher upkeep is no gain, so it is white either way.
  fluctuation_.DrawPlus(g, x, y, id, id == PLUS_ID_UPKEEP ? static_cast<int>(R::Num::IMG_NUM_10X10_W) : -1,
                        /*isMoney=*/id == PLUS_ID_TICKETFEE || id == PLUS_ID_UPKEEP);
}

// gauge_ was taken before the booking, so the new unit is added by hand from BonusFix on: a value
// of 2 is drawn as 2 and then as 3.
void SubFormResearchResultSub::OnDrawGauge(Graphics& g, int basex, int basey) {
  Parts_LevelGaugeSub::DrawLevelGauge(g, basex, basey, /*isFlip=*/false, gauge_.denominator,
                                      gauge_.value + (gaugeFixed_ ? 1 : 0));
}

}  // namespace merrow
