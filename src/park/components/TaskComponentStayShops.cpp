/*
 * Plays a visitor's purchase as a timeline that is walked again on every call: Pause and Pose use
 * up steps, and Now lets the action at that point run. PayAtCounter must come before ReceiveGoods,
 * as BuyGoods stores the goods id on the customer and the later steps read it. An id of -1 means
 * nothing was bought. The shooting and quoits stalls put their game between paying and receiving,
 * and the shop may add a change of costume near the end.
 */
#include "R/Charapart.h"
#include "R/Effect.h"
#include "park/components/Animation.h"
#include "park/components/ComponentSupport.h"
#include "park/components/CustomerComponent.h"
#include "park/components/CustomerFlags.h"
#include "park/components/EffectType.h"
#include "park/components/ImageSlotId.h"
#include "park/components/ProjectileComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/components/StockComponent.h"
#include "park/components/TaskComponent.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/RecordType.h"
#include "park/state/Res.h"
#include "park/state/SaveIndex.h"
#include "park/systems/GoodsSystem.h"
#include "park/systems/PopularityFlags.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/GoodsData.h"
#include "park/tables/ShopData.h"
#include "park/tables/WishTextData.h"
#include "park/util/Extensions.h"
#include "park/util/Random.h"
#include "park/world/Direction.h"
#include "park/world/Entity.h"
#include "park/world/EntityTask.h"
#include "park/world/Task.h"

namespace merrow {

using enum Animation;

namespace {

// The sprite layers of a target in the shooting gallery.
constexpr int kTargetStanding = 0;
constexpr int kTargetHit = 1;

void SetTargetLayer(const List<Ref<Entity>>& targets, int index, int layer) {
  // An index with no entry gives a null, and the alive check also covers a target that went
  // between the hit and the reset.
  const Ref<Entity> target = IListExtension::GetValueOrDefault(targets, index);
  if (IsAlive(target)) target->Require<SpriteComponent>().SetLayer(layer);
}

}  // namespace

bool TaskComponent::DoStayShop(Task& task) {
  if (Now(task)) {
    const FacilityData* shop = ChipRowOf(*Customer().TargetBuild()).GetFacilityData();
    SetFukidashi(shop && shop->Check(FacilityData::FLAG_VENDING_MACHINE) ? BalloonFlags::VENDING_MACHINE
                                                                         : BalloonFlags::SHOPPING);
  }
  Pause(task, kBalloonLength);
  PayAtCounter(task);
  if (Now(task)) ClearGadget();
  Pose(task, 15, Waiting);
  ReceiveGoods(task);
  // The roll happens at one step only. Returning false keeps the stay open for the costume tasks
  // just queued.
  if (Now(task) && TryCosplay(task)) return false;
  if (!Over(task)) return false;
  if (Customer().GoodsDataId() != -1)
    ParkHost::Current().OnCustomerPurchasedGoods(Chara().id, Customer().GoodsDataId());
  return true;
}

bool TaskComponent::DoStayShooting(Task& task) {
  // Kept in the task because the shot and the reset happen in different calls and must mean the
  // same target.
  int& target = task[0];
  PayAtCounter(task);
  Pause(task, 6);
  if (Now(task)) {
    SetGadget(R::Charapart::IMG_CORKGUN_00);
    SetSeb(Shoot);
  }
  Pause(task, 6);
  if (Now(task)) {
    SetFukidashi(BalloonFlags::SHOOT);
    const auto targets = TargetObjects();
    target = targets.IsEmpty() ? -1 : Random::Rand(targets.Count());
    // The target stays hit for the rest of the timeline, 24 + 6 + 35 = 65 steps, until the last
    // call stands it up again.
    SetTargetLayer(targets, target, kTargetHit);
  }
  Pause(task, 24);
  if (Now(task)) ClearGadget();
  Pose(task, 6, Waiting);
  ReceiveGoods(task);
  if (!Over(task)) return false;
  SetTargetLayer(TargetObjects(), target, kTargetStanding);
  return true;
}

bool TaskComponent::DoStayQuoits(Task& task) {
  PayAtCounter(task);
  Pause(task, 6);
  if (Now(task)) SetGadget(R::Charapart::IMG_WANAGEWA_00);
  Pose(task, 6, ThrowQuoits, 0);
  if (Now(task)) {
    ThrowQuoit();
    SetFukidashi(BalloonFlags::QUOITS);
  }
  Pose(task, 1, ThrowQuoits, 0);
  if (Now(task)) ShowHand();
  Pose(task, 6, ThrowQuoits, 1);
  Pose(task, 20, Waiting);
  ReceiveGoods(task);
  return Over(task);
}

void TaskComponent::ThrowQuoit() {
  constexpr PointF kHandOffset{-8, 0, 7};
  constexpr int kFlightSteps = 15, kFlightHeight = 5;
  const Ref<Entity> prize = PickOrDefault(TargetObjects());
  // With no prize to aim at, nothing is thrown, though the poses and the balloon go on as usual.
  if (!IsAlive(prize)) return;
  const PointF hand = Position() + kHandOffset;
  // The life of 40 outlasts the 15 steps of flight, so the ring does not vanish in the air.
  const SheetEffect quoit{.sheet = R::Charapart::SEB_QUOITS_00, .imgId = R::Charapart::IMG_QUOITS_00, .life = 40};
  quoit.CreateAt(hand)->AddComponent<ProjectileComponent>(hand, prize->Position(), kFlightSteps, kFlightHeight, 0,
                                                          nullptr);
}

// The next 20 steps of a timeline.
void TaskComponent::PayAtCounter(Task& task) {
  if (Now(task)) SetGadget(R::Charapart::IMG_GIVE_MONEY);
  Pose(task, 10, Give, 0);
  // Falls between the two poses, at step 10 of the 20. Without Now, the visitor would pay again at
  // each step.
  if (Now(task)) BuyGoods();
  Pose(task, 10, Give, 1);
}

// The next 35 steps of a timeline.
void TaskComponent::ReceiveGoods(Task& task) {
  if (Now(task)) ShowHand();
  Pose(task, 10, TakeGoods, 0);
  if (const GoodsData* goods = Now(task) ? Data::Goods.Find(Customer().GoodsDataId()) : nullptr) {
    SetImg(goods->GetImageSlotId(), goods->imgId);
  }
  Pose(task, 15, TakeGoods, 1);
  Pose(task, 10, Waiting);
  if (Now(task)) EnjoyPurchase(task);
}

// A shop that has sold out still has its first goods to sell.
void TaskComponent::BuyGoods() {
  CustomerComponent& customer = Customer();
  const List<int> goodsIds = TargetGoodsIds();
  // Also wipes the id left by an earlier purchase, or ReceiveGoods would hand over those goods
  // again. No money is taken.
  if (goodsIds.IsEmpty()) return customer.SetGoodsDataId(-1);
  Entity& shop = *customer.TargetBuild();
  if (auto* stock = shop.GetComponent<StockComponent>(); stock && stock->IsInStock()) {
    customer.SetGoodsDataId(Random::Pick(goodsIds));
    stock->Sub(1);
  } else {
    customer.SetGoodsDataId(goodsIds.First());
  }
  // The price comes from the shop and not from the goods picked, so the random choice does not
  // change what is paid.
  PayMoney(GoodsSystem::CalcCustomerUnitPrice(shop, PopularityFlags::Default), RecordType::Goods);
  // The whole list counts as sold: with three goods, three counts go up by 1, though the visitor
  // holds one. EnjoyPurchase adds the emotions in the same way.
  for (const int id : goodsIds) Data::Goods[id].AddSalesCount(1);
}

void TaskComponent::EnjoyPurchase(const Task& task) {
  for (const int id : TargetGoodsIds()) {
    const GoodsData& goods = Data::Goods[id];
    AddEmotion(goods.effectEmotionId, goods.GetEmotionEffectValue1());
    AddEmotion(goods.effectEmotionId2, goods.GetEmotionEffectValue2());
  }
  CustomerComponent& customer = Customer();
  const GoodsData* bought = Data::Goods.Find(customer.GoodsDataId());
  if (!bought) return;
  // Cleared before the category is checked, so goods that are neither food nor drink leave both
  // flags off.
  customer.FlagOff(CustomerFlags::HasFood | CustomerFlags::HasTrash);
  if (bought->category != GoodsCategory::Drink && bought->category != GoodsCategory::Food) return;
  customer.FlagOn(CustomerFlags::HasFood);
  if (ChipRowOf(*task.Opt).type == ChipType::RestaurantZone) customer.FlagOn(CustomerFlags::IsInRestaurant);
}

// Only a costume from a shop of its own kind is put on at once.
bool TaskComponent::TryCosplay(const Task& task) {
  GoodsData* costume = Data::Goods.Find(Customer().GoodsDataId());
  const ShopData* shop = ChipRowOf(*task.Opt).GetShopData();
  if (!costume || costume->cosplayImgId == -1 || !shop || shop->GetAffinity(costume) != ShopData::kAffinityOwn)
    return false;
  if (!Random::Hits(costume->cosplayRate)) return false;

  SetFukidashi(BalloonFlags::COSPLAY);
  const int textId = IListExtension::GetValueOrDefault(costume->postTextIds, GoodsData::POST_TEXT_COSPLAY, -1);
  // The count belongs to the costume, so only one wearer posts about it. A visitor with
  // FLAG_DONOT_POST leaves it at 0 for the next.
  if (textId >= 0 && costume->TimelinePostCount == 0 && !Chara().Check(CharaData::FLAG_DONOT_POST)) {
    ++costume->TimelinePostCount;
    WishTextData::PostIfAny(textId, {Chara().id, WishTextData::GoodsTarget(costume->id)});
  }
  AddCostumeChange(*costume);
  ++S::Int(SAVEI_DAILY_COSPLAY_CUSTOMERS_NUM);
  return true;
}

// Two twirls, with a puff between them.
void TaskComponent::AddCostumeChange(const GoodsData& goods) {
  constexpr int kQuarterTurnSteps = 2, kShowOffSteps = 6;
  const PointF puff = Position() + PointF(5, 5, 15);
  AddChildren([&](EntityTask& tasks) {
    for (const Direction dir : Direction::FourWays) {
      tasks.AddDir(dir);
      tasks.AddWait(kQuarterTurnSteps);
    }
    for (const Direction dir : Direction::FourWays) {
      tasks.AddDir(dir);
      if (dir == Direction::Up) {
        tasks.AddEffect(EffectType::Default, puff.X, puff.Y, puff.H, R::Res::EFFECT, R::Effect::SEB_EFFECT_60_60,
                        R::Effect::IMG_EFFECT_32);
        // Queued right behind the puff, which covers the swap of the body picture.
        tasks.AddImg(Ordinal(ImageSlotId::Body), goods.cosplayImgId);
      }
      // The first twirl waits 4 * 2 = 8 steps, the second 3 * 2 + 6 = 12, with the longer stop
      // facing Left.
      tasks.AddWait(dir == Direction::Left ? kShowOffSteps : kQuarterTurnSteps);
    }
  });
}

}  // namespace merrow
