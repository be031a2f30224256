/*
 * Lets visitors live through world steps on the real tables and checks what they leave behind:
 * money, flags, queue places, posts, and the depth and alpha at which things are drawn. A test
 * puts up a building if it needs one, creates a guest, either arriving or already inside with a
 * queue and a stay planned, and steps the world until a condition holds. Components are then read
 * directly. Some tests change shared table rows through ScopedValue, which puts the old value back
 * when its scope ends.
 */
#include <gtest/gtest.h>

#include "R/Icon.h"
#include "Rows.h"
#include "framework/base/FrameKeeper.h"
#include "framework/data/RecordStore.h"
#include "park/components/ChipComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/CustomerComponent.h"
#include "park/components/EffectComponent.h"
#include "park/components/EmotionComponent.h"
#include "park/components/MultilayerSpriteRendererComponent.h"
#include "park/components/ParentComponent.h"
#include "park/components/QueueComponent.h"
#include "park/components/QueuerComponent.h"
#include "park/components/RigidbodyComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/components/SpriteRendererComponent.h"
#include "park/components/TaskComponent.h"
#include "park/components/VehicleComponent.h"
#include "park/state/AppData.h"
#include "park/state/Res.h"
#include "park/systems/ParkStepper.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/GoodsData.h"
#include "park/tables/ReturnReasonData.h"
#include "park/tables/SnsPost.h"
#include "park/tables/VehicleData.h"
#include "park/tables/WishTextData.h"
#include "park/util/Define.h"
#include "park/world/EntityFactory.h"
#include "park/world/Map.h"
#include "park/world/World.h"
#include "support/SiteFixture.h"

namespace merrow {
namespace {

// Buildings go up on this cell unless a test names another, and guests sent to them start one cell
// to the right.
constexpr Location kLawn{92, 56};

// On the real tables and site, with the clock standing at ten.
class VisitorTest : public SiteFixture {
 protected:
  static constexpr int kStartHour = 10;

  VisitorTest() {
    stepper.Start();
    // The time is set in seconds of the day, so ten o'clock is ten times kSecondsPerHour; a test
    // below sets seven as 7 * 3600.
    S::SetTime(kStartHour * AppData::kSecondsPerHour);
  }

  Ref<Entity> Build(int chipId, const Location& cell = kLawn) {
    GetMap().Build(Data::Chip[chipId], cell, Direction::Right, 0, Direction::Right);
    // The building is read back from the map by its cell, so the cell must be the one it was just
    // placed on.
    return GetMap().GetBuilding(cell);
  }
  // The guest is only created, with no flags set, so entry and fee are still ahead. Tests that
  // want a guest inside use SendTo.
  static Ref<Entity> Arrive(const Location& cell) {
    return EntityFactory::CreateCustomer(Data::Chara[Rows::Chara::kVillager], MapChip::ToIsometricViewCenter(cell));
  }
  // One who is in the park already, and uses the building next.
  static Ref<Entity> SendTo(const Ref<Entity>& building) {
    const Ref<Entity> visitor = Arrive(kLawn + Direction::Offset::Right);
    // These flags stand in for the walk through ticket office and gate, so no entrance fee is paid
    // and the queued tasks come first.
    visitor->Require<CustomerComponent>().FlagOn(CustomerFlags::HasTicket | CustomerFlags::IsInPark);
    visitor->Require<SpriteComponent>().SetAlpha(SpriteComponent::kOpaque);
    // The order is the plan: line up, stay, then wait practically without end. The long wait keeps
    // the guest from deciding on anything new after the stay, so a test can tell that the stay is
    // over when one task is left.
    TasksOf(*visitor).AddQueue(building);
    TasksOf(*visitor).AddStay(building);
    TasksOf(*visitor).AddWait(INT32_MAX);
    return visitor;
  }
  template <class Condition>
  bool RunUntil(Condition done) {
    // The condition is tested before each step and once more at the end, so it may run twice
    // without a step between and must bear that. A condition that first holds after the 3000th
    // step still counts; one that never holds gives false instead of a hang.
    for (int step = 0; step < 3000 && !done(); ++step) park.GetWorld().Update(0);
    return done();
  }
  static bool IsStaying(const Ref<Entity>& visitor) {
    // -1 marks a guest who is not staying in any building.
    return visitor->Require<CustomerComponent>().StayingChipDataId() != -1;
  }

  ParkStepper stepper;
};

TEST_F(VisitorTest, PaysEntersAndLeavesAnEmptyParkForAReason) {
  List<int> reasons;
  // The handler writes to reasons by reference, so the list is declared first and thereby
  // destroyed after the subscription.
  const Subscription leaving =
      EventManager::Add<ReturnedEvent>([&](const ReturnedEvent& e) { reasons.Add(e.ReturnReasonDataId); });
  S::SetEntranceFee(300);
  const int64_t money = park.GetMoney();
  const Ref<Entity> visitor = Arrive({103, 56});
  ASSERT_TRUE(RunUntil([&] { return visitor->Require<CustomerComponent>().IsInPark(); }));
  // The fee must have arrived in full by the time the guest counts as being in the park.
  EXPECT_EQ(park.GetMoney(), money + 300);
  EXPECT_TRUE(RunUntil([&] { return visitor->IsDestroyed(); }));
  // Comparing whole lists also checks that the event was sent just once.
  EXPECT_EQ(reasons, List({Define::RETURN_REASON_NO_MONEY}));
}

// The icon over a guest going home is cut from the reasons' own picture, not a feeling drawn in the reason's frame.
TEST_F(VisitorTest, AGuestGoingHomeShowsTheReasonsIcon) {
  const Ref<Entity> visitor = Arrive({103, 56});
  // Effects need not have a sprite, so the pointer is checked before its id is compared. The
  // result is null until the icon appears.
  const auto reasonIcon = [&]() -> Ref<Entity> {
    for (const Ref<Entity>& effect : GetWorld().GetEntities(EntityType::Effect)) {
      const auto* sprite = effect->GetComponent<SpriteComponent>();
      if (sprite && sprite->SebId() == R::Icon::SEB_ICO16X16_RETURN_REASON.index) return effect;
    }
    return nullptr;
  };
  ASSERT_TRUE(RunUntil([&] { return reasonIcon() != nullptr; }));
  // RunUntil only reports that the icon exists, so it is looked up again; no step lies between,
  // and it is the same effect.
  const Ref<Entity> icon = reasonIcon();
  const int frame = Data::ReturnReason[Define::RETURN_REASON_NO_MONEY].iconSebFrame;
  EXPECT_EQ(icon->Require<SpriteComponent>().Frame(), frame);
  const SebId reasons = R::Icon::SEB_ICO16X16_RETURN_REASON;
  // The frame number alone could belong to another picture, so the texture is compared with that
  // of the reasons' sprite too.
  EXPECT_EQ(icon->Require<SpriteRendererComponent>().ImgId(),
            R::Res::GetSprite(Ordinal(reasons.pack), reasons.index, frame, 0).TexId);
  visitor->Destroy();
}

// The fee is paid at one frame of the stay at the ticket office; a park saved on either side of it, and loaded, takes it
// once, and the slot shows the money that the loaded park starts with.
TEST_F(VisitorTest, AGuestSavedAtTheTicketOfficePaysTheFeeOnceAcrossALoad) {
  S::SetEntranceFee(300);
  for (const bool paidBeforeTheSave : {false, true}) {
    SCOPED_TRACE(paidBeforeTheSave);
    // Taken anew in each round, since the round before has already added its fee.
    const int64_t money = park.GetMoney();
    const Ref<Entity> visitor = Arrive({103, 56});
    // With false this stops at the first step of the stay while the money is unchanged, with true
    // only once the fee is in and the stay still lasts.
    ASSERT_TRUE(RunUntil([&] { return IsStaying(visitor) && (park.GetMoney() > money) == paidBeforeTheSave; }));
    ASSERT_FALSE(visitor->Require<CustomerComponent>().IsInPark());
    const int64_t saved = park.GetMoney();
    SaveAndLoad();
    EXPECT_EQ(park.GetSaveDataMoney(0), saved);
    EXPECT_EQ(park.GetMoney(), saved);

    // The load builds the guests again, so the customer is fetched from the world and the earlier
    // reference is not used any further.
    const List<Ref<Entity>> visitors = GetWorld().GetEntities(EntityType::Customer);
    ASSERT_EQ(visitors.Count(), 1);
    const Ref<Entity> loaded = visitors[0];
    ASSERT_TRUE(RunUntil([&] { return loaded->Require<CustomerComponent>().IsInPark(); }));
    // Both rounds end at the same sum. Saved before paying, the park starts with the old money and
    // takes 300 later; saved after, it starts with the 300 and must not take them again.
    EXPECT_EQ(park.GetMoney(), money + 300);
    loaded->Destroy();
    // The next round expects exactly one customer after its load, so this one is destroyed and the
    // world stepped before it begins.
    park.GetWorld().Update(0);
  }
}

TEST_F(VisitorTest, SeeksOutAShopOnceAndBuysThere) {
  const Ref<Entity> stall = Build(Rows::Chip::kDrinksStall);
  const Ref<Entity> visitor = SendTo(stall);
  // Without the queued tasks the guest keeps the flags and the full alpha from SendTo but has to
  // find the stall alone.
  TasksOf(*visitor).Clear();
  auto& customer = visitor->Require<CustomerComponent>();
  // A low value is the need: 0 is as thirsty as can be, and drinking raises it, as checked below.
  customer.Statuses()[StatusType::Thirst].ChangeValue(0);
  const int64_t money = park.GetMoney();
  park.GetWorld().GetSystemManager().Update(0);
  // Giving up ends the wait as well, so a guest who finds nothing fails on the checks below and
  // not after 3000 steps.
  ASSERT_TRUE(RunUntil([&] { return !customer.GetActionRecorder().IsEmpty() || customer.ShouldReturn(); }));
  EXPECT_TRUE(customer.HasFood());
  EXPECT_GT(park.GetMoney(), money);
  EXPECT_GT(customer.Statuses()[StatusType::Thirst].Value(), 0);
  // The visited stall is now among the excluded chips, and as it is the only place for a drink
  // here, the search has nothing to return.
  EXPECT_EQ(customer.SearchLocation(StatusType::Thirst, customer.EnumerateExcludeChipDataIds(), false), nullptr);
}

// A drink is carried to a seat as a meal is, and one who finds none goes home for the same reason: what that guest
// tells the feed holds of whichever it had.
TEST_F(VisitorTest, AGuestWithADrinkAndNoSeatGoesHomeAndPostsNothingOfAMeal) {
  const Ref<Entity> stall = Build(Rows::Chip::kDrinksStall);
  const Ref<Entity> visitor = SendTo(stall);
  TasksOf(*visitor).Clear();
  auto& customer = visitor->Require<CustomerComponent>();
  customer.Statuses()[StatusType::Thirst].ChangeValue(0);
  customer.FlagOn(CustomerFlags::IsInRestaurant);  // Looks for a seat at once, not at the odd decision.
  // The feed is static and shared, so it is emptied first; a post found later then comes from this
  // run.
  SnsPost::snsPosts_.Clear();
  park.GetWorld().GetSystemManager().Update(0);
  ASSERT_TRUE(RunUntil([&] { return customer.ShouldReturn(); }));
  // The recorder shows that the guest did use the stall. One who left before buying would have
  // another story, and the message names the reason.
  ASSERT_FALSE(customer.GetActionRecorder().IsEmpty()) << customer.ReturnReason();
  EXPECT_EQ(Data::Goods[customer.GoodsDataId()].category, GoodsCategory::Drink);
  EXPECT_EQ(customer.ReturnReason(), Define::RETURN_REASON_NO_PLACE_TO_EAT_OR_DRINK);

  ASSERT_TRUE(RunUntil([&] { return visitor->IsDestroyed(); }));
  // The post is linked to the reason through timelineId in the reason's row, not through the
  // reason's own number.
  const int postedId = Data::ReturnReason[Define::RETURN_REASON_NO_PLACE_TO_EAT_OR_DRINK].timelineId;
  const Ref<SnsPost> post = SnsPost::snsPosts_.Find([&](const Ref<SnsPost>& each) { return each->dataId_ == postedId; });
  ASSERT_NE(post, nullptr);
  const String text = Data::WishText[post->dataId_].timeline;
  std::u16string lowered(text.ToLowerAscii().View()), word;
  // The added space ends the last word, which would otherwise be collected but not checked.
  // Anything outside a to z splits words.
  for (const char16_t unit : lowered + u' ') {
    if (unit >= u'a' && unit <= u'z') {
      word += unit;
      continue;
    }
    // Only beginnings are compared: "eating" and "meals" are caught by eat and meal, while "great"
    // is not, although it contains eat.
    for (const std::u16string_view had : {u"meal", u"food", u"ate", u"eat", u"drink", u"drank"})
      EXPECT_FALSE(word.starts_with(had)) << text << " names what the guest may not have had";
    word.clear();
  }
}

TEST_F(VisitorTest, OnlyThoseBehindALeaverMoveUp) {
  const Ref<Entity> stall = Build(Rows::Chip::kDrinksStall);
  auto& queue = stall->Require<QueueComponent>();
  const List<Ref<Entity>> line = {Arrive(kLawn), Arrive(kLawn), Arrive(kLawn)};
  for (const Ref<Entity>& visitor : line) {
    // The index must be asked for before the guest is added, while it still equals the number
    // already in line. The three get 0, 1 and 2.
    visitor->Require<QueuerComponent>().SetTargetQueueIndex(queue.GetLastQueueIndex(0));
    queue.AddQueuer(0, *visitor);
  }
  // Taking out the guest at 1 must leave the one at 0 alone and bring the last from 2 to 1.
  queue.RemoveQueuer(0, *line[1]);
  EXPECT_EQ(line[0]->Require<QueuerComponent>().TargetQueueIndex(), 0);
  EXPECT_EQ(line[2]->Require<QueuerComponent>().TargetQueueIndex(), 1);
}

// A stall that has sold out shows its mark at the counter, before which its line stands: each guest waiting there or
// being served is drawn behind the mark, not over it.
TEST_F(VisitorTest, TheSoldOutMarkStandsInFrontOfTheStallsLine) {
  const Ref<Entity> stall = Build(Rows::Chip::kDrinksStall);
  const auto& queue = stall->Require<QueueComponent>();
  const auto& chip = stall->Require<ChipComponent>();
  // Without a queue node there would be no waiting places to check.
  ASSERT_GT(queue.GetQueueNodeNum(), 0);
  List<PointF> places;
  for (int node = 0; node < queue.GetQueueNodeNum(); ++node) {
    // Each place a guest can be drawn at is collected: all positions in line at each node, and
    // below them the places where guests are served.
    for (int index = 0; index < queue.MaxQueuerNum(); ++index) places.Add(queue.GetQueuePosition(node, index));
  }
  for (int node = 0; node < queue.GetUsageNodeNum(); ++node) places.Add(queue.GetUsagePosition(node));
  for (const PointF& place : places) {
    const Ref<Entity> guest = Arrive(kLawn);
    guest->SetPosition(place);
    // The larger depth lies in front, so the mark has to exceed the guest's depth at each place.
    EXPECT_GT(chip.OutOfStockMarkDepth(), guest->Require<MultilayerSpriteRendererComponent>().CalcDepth())
        << "a guest at " << place.X << "," << place.Y << " is drawn over the sold-out mark";
  }
}

TEST_F(VisitorTest, ACrowdIsServedInTurnWithinTheCapacity) {
  const Ref<Entity> toilet = Build(Rows::Chip::kToilet);
  const auto& queue = toilet->Require<QueueComponent>();
  for (int i = 0; i < 6; ++i) SendTo(toilet);
  EXPECT_TRUE(RunUntil([&] {
    // This check sits inside the condition so that it runs at every step; looked at only at the
    // end, a toilet that was overfull for a while would go unnoticed.
    EXPECT_LE(queue.CountUsers(), queue.GetUsageCapacity());
    return Data::Facility[Rows::Facility::kToilet].TotalUseCount == 6;
  }));
  // Both terms are 0 only when nobody is being served and the next free place in line is the
  // first, so no guest has left a place occupied.
  EXPECT_EQ(queue.CountUsers() + queue.GetLastQueueIndex(0), 0);
}

TEST_F(VisitorTest, EveryStayEndsOnTimeAndLeavesTheVisitorStandingInSight) {
  using enum ChipType;
  // The frame in which each stay ends; -1 where that depends on chance or on a fall. A rest is 59 for a lone guest.
  const std::pair<ChipType, int> kStays[] = {
      {TicketOffice, 30},    {GateEnter, 10},  {TrashCan, 40},         {Bench, 59},        {Shop, 92},
      {Tower, 20},           {PhotoSpot, 30},  {ToiletRoom, 61},       {Sink, 30},         {PandacarZone, 1},
      {Clock, 30},           {ParkMap, 50},    {DrinkingFountain, 50}, {Shooting, 97},     {Quoits, 94},
      {Slide, 12},           {MazeTower, 152}, {MazeSlide, 11},        {MazeNet, 8},       {MazePond, 1},
      {PoolWaterSlider, 13}, {Goal, 21},       {MascotHouse, 0},       {RotationTower, 0}, {FerrisWheel, 1},
      {Signboard, 30},       {Stage, 40},      {Trampoline, -1},       {BungeeJump, -1},   {ParadeGrandstand, -1}};
  const Ref<Entity> building = Build(Rows::Chip::kDrinksStall);
  building->Require<ChipComponent>().ChangeStepsNum(4, true);
  S::SetTime(7 * 3600);  // Nobody else arrives at this hour.
  for (const auto& [type, lastFrame] : kStays) {
    SCOPED_TRACE(Ordinal(type));
    // One stall plays each type in turn. The type is changed in the shared chip row, so it has to
    // be put back at the end of each round.
    ScopedValue disguise(ChipRowOf(*building).type, type);
    const Ref<Entity> visitor = SendTo(building);
    // The reference keeps the stay alive after it has left the queue, so its final frame can still
    // be read.
    const Ref<Task> stay = TasksOf(*visitor).Search(TaskId::ID_STAY);
    ASSERT_TRUE(
        RunUntil([&] { return TasksOf(*visitor).GetTotal() == 1 && !visitor->HasComponent<TweenComponent>(); }));
    EXPECT_TRUE(lastFrame == -1 || stay->Frame == lastFrame) << stay->Frame;
    // Some of these stays lift, hide or throw the guest, so whatever the type, they must end on
    // the ground, opaque and without a body.
    EXPECT_EQ(visitor->Position().H, 0);
    EXPECT_EQ(visitor->Require<SpriteComponent>().Alpha(), SpriteComponent::kOpaque);
    EXPECT_FALSE(IsStaying(visitor) || visitor->HasComponent<RigidbodyComponent>());
    visitor->Destroy();
  }
}

TEST_F(VisitorTest, BothAbortsEndABounce) {
  const Ref<Entity> building = Build(Rows::Chip::kDrinksStall);
  ScopedValue disguise(ChipRowOf(*building).type, ChipType::Trampoline);
  // The direct call comes first because the second way leaves the building under construction,
  // which a later bounce would run into.
  for (const bool told : {true, false}) {
    const Ref<Entity> visitor = SendTo(building);
    // The abort has to come in mid-air, or there would be no height to bring back to 0.
    ASSERT_TRUE(RunUntil([&] { return visitor->Position().H > 1; }));
    if (told) {
      visitor->Require<CustomerComponent>().OnAttractionDestroy();
    } else {
      // Here nobody tells the guest: the bounce must end within the single world step that
      // follows.
      building->Require<ChipComponent>().SetIsUnderConstruction(true);
      park.GetWorld().Update(0);
    }
    EXPECT_FALSE(IsStaying(visitor) || visitor->HasComponent<RigidbodyComponent>());
    EXPECT_EQ(visitor->Position().H, 0);
    // The place on the building must be given back as well, not only the guest set down.
    EXPECT_EQ(building->Require<QueueComponent>().CountUsers(), 0);
    visitor->Destroy();
  }
}

TEST_F(VisitorTest, AFullGaugeYieldsOnePointAndFavouritesMakeHappyOnce) {
  const Ref<Entity> visitor = Arrive(kLawn);
  auto& interpreter = visitor->Require<TaskComponent>();
  CharaData& chara = Data::Chara[Rows::Chara::kVillager];
  // Both favourites are set to the same emotion, so which of the two counts makes no difference to
  // the result.
  const ScopedValue first(chara.favorite1, Define::EMOTION_FUN), second(chara.favorite2, Define::EMOTION_FUN);
  const Emotion& gauge = visitor->Require<EmotionComponent>().Emotions()[Define::EMOTION_SCREAM];
  // Enough for two full gauges and one more, yet a single call turns only one into a point. With a
  // maximum of 100, 201 goes in, 1 point comes out and 101 stays in the gauge.
  interpreter.AddEmotion(Define::EMOTION_SCREAM, gauge.MaxValue * 2 + 1);
  EXPECT_EQ(std::pair(gauge.Point, gauge.Value), std::pair(1, gauge.MaxValue + 1));
  EXPECT_EQ(park.GetDailyHappyCustomersNum(), 0);
  for (int round = 0; round < 2; ++round) {
    // Happiness is pushed down again before each round, so the second favourite emotion has
    // something to raise, and still the guest is counted as happy only once that day.
    visitor->Require<CustomerComponent>().Statuses()[StatusType::Happiness].ChangeValue(1);
    interpreter.AddEmotion(Define::EMOTION_FUN, 1);
    EXPECT_EQ(park.GetDailyHappyCustomersNum(), 1);
  }
}

TEST_F(VisitorTest, RidersOfOneCarLieInFrontOfItTheNearerSeatAhead) {
  const PointF seat = MapChip::ToIsometricViewCenter(kLawn);
  const Ref<Entity> car = New<Entity>(EntityType::Vehicle, seat);
  car->AddComponent<VehicleComponent>(Data::Vehicle[Rows::Vehicle::kTeacup]);
  // The car is drawn at its own depth plus the extra depth of its row, and the riders are measured
  // against that sum.
  const float carDepth = car->GetDepth() + static_cast<float>(Data::Vehicle[Rows::Vehicle::kTeacup].extraDepth);
  const auto depthOfRiderAt = [&](float nearer) {
    const Ref<Entity> rider = Arrive(kLawn);
    // The parent is what makes the guest a rider of this car; a larger Y then means a seat nearer
    // to the viewer.
    rider->GetOrAddComponent<ParentComponent>().SetValue(car);
    rider->SetPosition(PointF(seat.X, seat.Y + nearer));
    return rider->Require<MultilayerSpriteRendererComponent>().CalcDepth();
  };
  // Far seats of a big car too stay in front of the car and behind what stands a step nearer.
  const float far = depthOfRiderAt(-40), back = depthOfRiderAt(-5), front = depthOfRiderAt(5),
              near = depthOfRiderAt(40);
  EXPECT_GT(far, carDepth);
  EXPECT_LT(far, back);
  EXPECT_LT(back, front);
  EXPECT_LT(front, near);
  // The seats lie 80 apart in Y, yet the four depths must keep their order within a span of 2
  // above the car.
  EXPECT_LT(near, carDepth + 2);
}

// The face of a mood pops up where the visitor stands. As they walk on it is drawn over them, not left on the path, and
// it goes with them, though it has steps of its life left; the park keeps the face where it was made.
TEST_F(VisitorTest, AMoodFaceIsDrawnOverTheVisitorAsTheyWalkOnAndGoesWithThem) {
  constexpr PointF kOverHead{-8, 0, 40}, kWalk{40, 20, 0};
  const Ref<Entity> visitor = Arrive(kLawn);
  visitor->Require<SpriteComponent>().SetAlpha(SpriteComponent::kOpaque);
  // Worked out before the walk, since the visitor's position changes below while the effect's own
  // position must not.
  const PointF madeAt = visitor->Position() + kOverHead;
  visitor->Require<TaskComponent>().Emote(Rows::Emotion::kFun, true, false, 1);
  const EffectComponent* face = nullptr;
  for (const EffectComponent* effect : GetWorld().GetComponents<EffectComponent>()) {
    const auto& sprite = effect->Require<SpriteComponent>();
    // The sprite is recognised by resource and index together, which tells the mood face from
    // other effects.
    if (sprite.ResId() == R::Icon::kId && sprite.SebId() == R::Icon::SEB_ICO16X16_EMOTION) face = effect;
  }
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->DrawnPosition(), madeAt);

  visitor->SetPosition(visitor->Position() + kWalk);
  // Drawn and stored position part here: drawing adds the visitor's walk, while the effect's
  // entity stays where it was made.
  EXPECT_EQ(face->DrawnPosition(), visitor->Position() + kOverHead);
  EXPECT_EQ(face->Position(), madeAt);
  EXPECT_TRUE(face->IsSeen());

  visitor->Destroy();
  // No world step runs in between, so the face has to be hidden as soon as the visitor is
  // destroyed.
  EXPECT_FALSE(face->IsSeen());
}

// One who goes home walks to the gate and vanishes there. What is drawn over them fades out with them, though it has
// steps of its life left: the sign of their reason and a face of their mood are not left standing at the gate.
TEST_F(VisitorTest, TheMarksOverAVisitorWhoLeavesFadeOutWithThemAtTheGate) {
  S::SetEntranceFee(300);
  const Ref<Entity> visitor = Arrive({103, 56});
  const auto& look = visitor->Require<SpriteComponent>();
  // A new guest is still fading in. Waiting for full alpha first keeps that from being taken for
  // the fade at the gate further down.
  ASSERT_TRUE(RunUntil([&] { return look.Alpha() == SpriteComponent::kOpaque; }));
  ASSERT_TRUE(RunUntil([&] { return visitor->Require<CustomerComponent>().ShouldReturn() || visitor->IsDestroyed(); }));
  // Finds the marks by their parent: an effect belongs to the visitor if its ParentComponent holds
  // them. It is called again when needed, as effects come and go with the steps.
  const auto following = [&] {
    List<const EffectComponent*> marks;
    for (const EffectComponent* effect : GetWorld().GetComponents<EffectComponent>()) {
      const auto* parent = effect->GetComponent<ParentComponent>();
      if (parent && parent->Value() == visitor) marks.Add(effect);
    }
    return marks;
  };
  ASSERT_TRUE(RunUntil([&] { return !following().IsEmpty() || visitor->IsDestroyed(); }));
  ASSERT_TRUE(RunUntil([&] { return look.Alpha() < SpriteComponent::kOpaque || visitor->IsDestroyed(); }));
  ASSERT_FALSE(visitor->IsDestroyed());
  // The face is made after the fade has begun, so it has to take up the visitor's current alpha
  // and not start out opaque.
  visitor->Require<TaskComponent>().Emote(Rows::Emotion::kFun, true, false, 1);

  List<const EffectComponent*> marks = following();
  // The mood face is looked for by its sprite and added to the marks found by parent, so that sign
  // and face go through the same checks.
  for (const EffectComponent* effect : GetWorld().GetComponents<EffectComponent>()) {
    const auto& sprite = effect->Require<SpriteComponent>();
    if (sprite.ResId() == R::Icon::kId && sprite.SebId() == R::Icon::SEB_ICO16X16_EMOTION) marks.Add(effect);
  }
  ASSERT_GE(marks.Count(), 2);
  for (int step = 0; step < 30 && !visitor->IsDestroyed() && look.Alpha() > 0; ++step) {
    for (const EffectComponent* mark : marks) {
      ASSERT_TRUE(mark->IsSeen());
      // Compared at each step, before the world moves on, so that marks and visitor are read in
      // the same state.
      EXPECT_EQ(mark->DrawnAlpha(SpriteComponent::kOpaque), look.Alpha()) << "step " << step;
      // The visitor's alpha is a ceiling, not a factor: a mark asked for at 40 stays at 40 while
      // the visitor is at 100 and drops to 25 when they are at 25.
      EXPECT_EQ(mark->DrawnAlpha(40), std::min(40, look.Alpha()));
    }
    park.GetWorld().Update(0);
  }
  for (const EffectComponent* mark : marks) {
    if (IsAlive(&mark->GetEntity())) {
      EXPECT_FALSE(mark->IsSeen());
    }
  }
}

}  // namespace
}  // namespace merrow
