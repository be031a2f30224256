/*
 * Runs the park's moving and timed components in a bare world, one update at a time, and checks
 * positions, frames and values after a counted number of steps. Most tests hang a component on the
 * fixture's one entity, step the world and read the entity back. Several also write a component to
 * bytes and read them into a fresh one, to show that its state survives saving. The checks on
 * image layers and on a guest's needs use no world.
 */
#include "park/components/AnimationComponent.h"
#include "park/components/BalloonComponent.h"
#include "park/components/BuffComponent.h"
#include "park/components/CharacterComponent.h"
#include "park/components/EmotionComponent.h"
#include "park/components/ImageTable.h"
#include "park/components/ProjectileComponent.h"
#include "park/components/RiderComponent.h"
#include "park/components/RigidbodyComponent.h"
#include "park/components/ScaleComponent.h"
#include "park/components/SpawnerComponent.h"
#include "park/components/SpeedComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/components/StatusCollection.h"
#include "park/components/TaskComponent.h"
#include "park/components/TweenComponent.h"
#include "park/components/VehicleComponent.h"
#include "park/systems/BuffSystem.h"
#include "park/tables/CharaData.h"
#include "park/world/BareWorld.h"
#include "support/HexBytes.h"

namespace merrow {
namespace {

class MovingThingsTest : public BareWorld {
 protected:
  // The entity is spawned by its member initializer, which runs before this body, so it can take
  // its sprite here. Sprite() requires that component.
  MovingThingsTest() { thing->AddComponent<SpriteComponent>(0, 0, 0, 0); }

  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) world->Update(0);
  }
  // Adds the task component on first use, so a test without commands runs without one.
  EntityTask& Tasks() {
    if (!thing->HasComponent<TaskComponent>()) thing->AddComponent<TaskComponent>();
    return thing->Require<TaskComponent>().Controller();
  }
  // The cap of 1000 turns a queue that never empties into a wrong count instead of an endless
  // loop.
  int StepsUntilIdle() {
    int steps = 0;
    for (; !Tasks().Empty() && steps < 1000; ++steps) Step();
    return steps;
  }
  SpriteComponent& Sprite() { return thing->Require<SpriteComponent>(); }

  template <class T>
  static Bytes Saved(const T& value) {
    ByteArrayOutputStream out;
    value.Serialize(out);
    return out.ToByteArray();
  }
  // The copy is default-built, so whatever it holds comes from the bytes. The final pass runs
  // before it is returned, so that callers compare a fully loaded component.
  template <class T>
  static Ref<T> Reloaded(const T& component) {
    ByteArrayInputStream in(Saved(component));
    const Ref<T> copy = New<T>();
    copy->Deserialize(in);
    StreamUtil::ExecuteFinalDeserialize();
    return copy;
  }

  Ref<Entity> thing = Spawn(EntityType::Effect);
};

TEST_F(MovingThingsTest, AMoveCarriesWhatIsLeftOfItsStepRoundTheCorner) {
  Tasks().AddMove(3, 0, 0, -4);
  Tasks().AddMove(3, 10, 0, 4);
  // The first leg uses 3 of its 4 units. The second adds its own 4 to the 1 left, so y is 5, then
  // 9, then 10, where it stops short of a full step.
  Step();  // One unit is left at the corner, and the second leg starts in the same step.
  EXPECT_EQ(thing->Position(), PointF(3, 5));
  EXPECT_EQ(StepsUntilIdle(), 2);
  EXPECT_EQ(thing->Position(), PointF(3, 10));
}

TEST_F(MovingThingsTest, TimedCommandsTakeTheirSteps) {
  Tasks().AddWait(30);
  // The counts include the steps in which a command starts or finishes: 31 for a wait of 30, and
  // 22 for a tween of 20.
  EXPECT_EQ(StepsUntilIdle(), 31);
  Tasks().AddTweenMove(Easing::Type::CubicInOut, {}, {8, 4}, 20);
  EXPECT_EQ(StepsUntilIdle(), 22);
  Tasks().AddFadeOut();
  EXPECT_EQ(StepsUntilIdle(), 31);
  EXPECT_EQ(Sprite().Alpha(), 0);
  Tasks().AddJump({8, 4}, {0, 0}, 16);
  // The first step leaves the jump at its start, so nine steps make 8 of 16: halfway from (8, 4)
  // to the origin, 15 high.
  Step(9);
  EXPECT_EQ(thing->Position(), PointF(4, 2, 15));
  StepsUntilIdle();
  EXPECT_EQ(thing->Position(), PointF());
}

TEST_F(MovingThingsTest, NothingRunsBehindAnUnknownCommandOrARemoval) {
  EntityTask& tasks = Tasks();
  // The unknown command stays at the head of the queue and holds back the removal. Once it is
  // taken out, the next step reaches the removal.
  tasks.Add(New<Task>(TaskId{99}, nullptr));
  tasks.AddRemove();
  tasks.AddShow(true);
  Step(3);
  EXPECT_FALSE(thing->IsDestroyed());
  tasks.Remove(tasks.First());
  Step();
  EXPECT_TRUE(thing->IsDestroyed());
}

TEST_F(MovingThingsTest, AProjectileReportsItsTargetOnLandingAndMayBeDestroyedThen) {
  const Ref<Entity> target = Spawn();
  thing->AddComponent<ProjectileComponent>(PointF(), PointF(45, 0), 45, 30, -10, target);
  const Subscription impact = EventManager::Add<ProjectileImpactEvent>([&](const ProjectileImpactEvent& e) {
    EXPECT_EQ(e.Entity->Require<ProjectileComponent>().Target(), target);
    // Destroys the projectile while its own landing is still being reported.
    e.Entity->Destroy();
  });
  // The shot first leaves at step 11 and then gains 1 in x each step: 10 at step 21, and 45 at
  // step 56, where it lands.
  Step(21);
  EXPECT_EQ(thing->Position(), PointF(10, 0, 20));
  Step(34);
  // One step before landing, 44 of 45 along an arc 30 high: 4 * 30 * 44/45 * 1/45 = 2.607.
  EXPECT_NEAR(thing->Position().H, 2.607, 0.001);
  Step();
  EXPECT_TRUE(thing->IsDestroyed());
}

TEST_F(MovingThingsTest, BodiesBounceAndTweensEnd) {
  // Gravity takes 0.32666668 in the first step, so the body meets the ground at exactly -4. The
  // bounce of 0.5 turns that into 2 upwards and halves the 2 along x to 1.
  const auto body = thing->AddComponent<RigidbodyComponent>(PointF(2, 0, -4 + 0.32666668f), true, 0.5f);
  thing->AddComponent<TweenComponent>(TweenComponent::Type::Scale, Easing::Type::BackOut, 30, 0, 1);
  const auto scale = thing->AddComponent<ScaleComponent>();
  Step();
  EXPECT_FLOAT_EQ(body->VX(), 1);
  EXPECT_FLOAT_EQ(body->VH(), 2);
  Step(17);
  // BackOut overshoots its end: at 17 of 30 it stands near 1.0997 before it settles on 1.
  EXPECT_NEAR(scale->Value(), 1.0997, 0.001);
  Step(14);
  EXPECT_EQ(scale->Value(), 1);
  EXPECT_FALSE(thing->HasComponent<TweenComponent>());
}

TEST_F(MovingThingsTest, ASpeedFollowsItsModifiersUnlessItIsFixed) {
  SpeedComponent speed(2);
  speed.AddModifier(ModifierType::Staff, 150);
  speed.AddModifier(ModifierType::Terrain, 100);
  EXPECT_EQ(speed.Value(), 3);
  speed.ChangeModifierValue(speed.SearchModifier(ModifierType::Terrain), 50);
  // Modifiers are percentages that multiply: 2 * 150% * 50% = 1.5.
  EXPECT_EQ(Reloaded(speed)->Value(), 1.5f);
  speed.SetFixedValue(7);
  EXPECT_EQ(speed.Value(), 7);
  // NaN stands for no fixed value, so the modifiers count again. With the staff's gone, 2 * 50% =
  // 1.
  speed.SetFixedValue(kNaN);
  speed.RemoveAllModifiersByType(ModifierType::Staff);
  EXPECT_EQ(speed.Value(), 1);
}

TEST_F(MovingThingsTest, SpritesTurnToTheirHeading) {
  const auto character = thing->AddComponent<CharacterComponent>();
  const auto turned = [&](Animation animation, const PointF& velocity) {
    Sprite().SetSeb(ToSebId(animation), 0);
    // The heading is read from the change since the last position, so the velocity is added to
    // that and not to the current one.
    thing->SetPosition(thing->LastPosition() + velocity);
    character->UpdateDir();
    return std::pair(Sprite().SebId(), Sprite().Frame());
  };
  EXPECT_EQ(turned(Animation::Walking, {2, 1}), std::pair(5, 0));
  EXPECT_EQ(turned(Animation::Sitting, {2, 1}), std::pair(100, 0));
  EXPECT_EQ(turned(Animation::DrivingGoKart, {}), std::pair(20, 6));
  EXPECT_EQ(turned(Animation::DrivingGoKart, {2, 1}), std::pair(20, 2));
  EXPECT_EQ(VehicleComponent::EightWayFrame(-10, 45), 7);

  Sprite().SetSeb(6, 3);
  thing->AddComponent<AnimationComponent>()->ChangeAnimation(9, Direction::Unknown, AnimationComponent::kKeep);
  // Ids come in fours, one for each direction. 6 is the third of 4 to 7, so with the direction
  // unknown, 9 becomes the third of 8 to 11, which is 10. The frame stays 3.
  EXPECT_EQ(std::pair(Sprite().SebId(), Sprite().Frame()), std::pair(10, 3));
}

TEST(ImageTableTest, EveryAnimationHasLayersAndFacesShowOnlyFromTheFront) {
  for (int group = 0; group < kAnimationCount; ++group) {
    // A group's first id is four times its number, so the one group without layers, 56, starts at
    // 224.
    EXPECT_EQ(ImageTable::GetLayers(group * 4, Direction::Left).empty(), group == 56) << group;
  }
  using enum ImageSlotId;
  EXPECT_EQ(ImageTable::GetImageSlotIds(4, Direction::Up), List({Body, Headgear, Goods}));
  EXPECT_EQ(ImageTable::GetImageSlotIds(5, Direction::Right), List({Body, Face, Headgear, Goods}));
  EXPECT_EQ(ImageTable::GetImageSlotIds(113, Direction::Right), List({Body, Goods, Gadget, Headgear}));
  EXPECT_TRUE(ImageTable::GetLayers(264, Direction::Up).empty());
}

TEST(StatusCollectionTest, NeedsAreSortedStablyWithoutTheCountDowns) {
  CharaData fan;
  fan.IsFan = true;
  fan.maxStatuses = {500, 400, 300, 400, 900, 100, 800, 1};
  StatusCollection statuses(fan);
  EXPECT_EQ(statuses[StatusType::Photo].Value(), 50);
  EXPECT_EQ(statuses.AddValue(StatusType::Fun, 5000), 1000);
  EXPECT_EQ(statuses.SubValue(StatusType::Toilet, 5000), 0);
  List<int> order;
  for (const Status& need : statuses.SortInAscending()) order.Add(need.Type());
  // The need emptied to 0 comes first and the one filled to the cap of 1000 last. 1 and 3 both
  // come from 400 and keep their order. 5 and 7 are the count-downs left out.
  EXPECT_EQ(order, List({4, 1, 3, 0, 6, 2}));
}

TEST_F(MovingThingsTest, ABalloonWaitsShowsAndHides) {
  const BalloonData row;
  const auto balloon = thing->AddComponent<BalloonComponent>();
  balloon->Show(&row, 60, 10);
  int shown = 0;
  // A wait of 10 and a show of 60 end well before step 100, so a balloon that stayed too long
  // would raise the count.
  for (int step = 1; step <= 100; ++step) {
    Step();
    shown += balloon->Visible();
    EXPECT_TRUE(step >= 10 || !balloon->Visible());
  }
  EXPECT_EQ(shown, 60);
}

TEST_F(MovingThingsTest, AnIdleSpawnerStandsStillOrEnds) {
  using Flags = SpawnerComponent::Flags;
  const auto idle = thing->AddComponent<SpawnerComponent>(SpawnerType::Car, 0, -1, 0, Flags::None, 9);
  const Ref<Entity> spent = Spawn(), expiring = Spawn();
  spent->AddComponent<SpawnerComponent>(SpawnerType::Human, 4, -1, 0, Flags::RemoveIfNoRemaining, 0);
  // It carries no flag, so it must end for another reason than the spent one.
  expiring->AddComponent<SpawnerComponent>(SpawnerType::Human, 4, 1, 5, Flags::None, 0);
  Step();
  EXPECT_TRUE(spent->IsDestroyed() && expiring->IsDestroyed());
  EXPECT_BYTES(Saved(*Reloaded(*idle)), "00000002 00000001 FFFFFFFF 00000000 00000000 00000009");
}

TEST_F(MovingThingsTest, SavedReferencesKeepTheirPlaces) {
  const Ref<Entity> gone = Spawn();
  RiderComponent seats(3);
  seats.Entities()[0] = gone;
  seats.Entities()[2] = thing;
  const auto buffs = thing->AddComponent<BuffComponent>();
  buffs->Add({BuffType::PriceUp, 110, thing});
  buffs->Add({BuffType::PriceUp, 130, gone});
  buffs->Add({BuffType::PopularityUp, 500, thing});
  EXPECT_EQ(BuffSystem::CalcMaxBuffValue(*thing, BuffType::PriceUp), 130);
  // Destroyed before saving, so its references load as null. The seat stays in the list, empty,
  // and thing keeps index 2.
  gone->Destroy();

  EXPECT_EQ(Reloaded(seats)->Entities(), List<Ref<Entity>>({nullptr, nullptr, thing}));
  const auto loaded = Reloaded(*buffs);
  // Drops both buffs that came from thing. The one whose source is gone matches nobody and stays.
  loaded->Remove(*thing);
  ASSERT_EQ(loaded->Count(), 1);
  EXPECT_EQ(loaded->Buffs()[0].SrcEntity(), nullptr);

  EmotionComponent emotions;
  emotions.Emotions() = {{1, 2, 3}};
  EXPECT_BYTES(Saved(*Reloaded(emotions)), "00000001 01 00000001 00000002 00000003");
}

}  // namespace
}  // namespace merrow
