/*
 * Takes a bare world through spawning, updating, destroying, saving and loading, and checks ids,
 * events and the order of calls. Probes on the entities add a letter to the fixture's log from
 * their hooks, so one string shows a whole sequence. The type id given on attaching places a probe
 * in the update pass, which lets one class stand in for several types. Loading renews the world,
 * so an entity is found again by its id.
 */
#include "park/components/ScaleComponent.h"
#include "park/systems/ParkSystem.h"
#include "park/world/BareWorld.h"
#include "park/world/Time.h"
#include "park/world/WorldStorage.h"

namespace merrow {
namespace {

// Any two types that the update pass visits, in this order.
constexpr int kEarly = kComponentTypeId<TaskComponent>;
constexpr int kLate = kComponentTypeId<TweenComponent>;

struct Probe : Component {
  std::function<void()> onAdded = [] {}, onUpdate = [] {}, onRemove = [] {};
  List<int> hours;

  void OnAdded() override {
    // The probe never unsubscribes by hand: the subscription made here ends with the component.
    AddEvent(&Probe::OnHourChanged);
    onAdded();
  }
  void Update() override { onUpdate(); }
  void OnRemove() override { onRemove(); }
  void OnHourChanged(const HourChangedEvent& e) { hours.Add(e.Hour); }
};

class WorldTest : public BareWorld {
 protected:
  // The probe logs its name when it is updated or removed.
  Ref<Probe> Attach(Entity& entity, int typeId, char name) {
    const Ref<Probe> probe = New<Probe>();
    probe->onUpdate = probe->onRemove = [this, name] { log += name; };
    EXPECT_TRUE(entity.AddComponent(typeId, *probe));
    return probe;
  }
  Bytes Save() const {
    ByteArrayOutputStream out;
    world->WorldBase::Serialize(out);
    return out.ToByteArray();
  }
  void Load(const Bytes& bytes) {
    // A Load that throws never reaches ExecuteFinalDeserialize, so its leftovers are cleared
    // before the next one starts.
    StreamUtil::ClearFinalDeserialize();
    Renew();
    ByteArrayInputStream in(bytes);
    world->WorldBase::Deserialize(in);
    StreamUtil::ExecuteFinalDeserialize();
  }

  std::string log;
};

TEST_F(WorldTest, ASlotComesBackLastWithANewVersionAndThenTheTableGrows) {
  const Ref<Entity> first = Spawn();
  first->Destroy();
  for (int i = 1; i < EntityManager::kInitialSlots; ++i) ASSERT_EQ(Spawn()->Id(), (EntityId{i, 1}));
  // Slot 0 was freed first but comes back after the untouched slots, now at version 2, so the old
  // id {0, 1} no longer matches.
  const Ref<Entity> successor = Spawn();
  Attach(*successor, kEarly, 'a');

  EXPECT_EQ(successor->Id(), (EntityId{0, 2}));
  EXPECT_EQ(world->GetEntity(first->Id()), nullptr);
  EXPECT_EQ(first->GetComponent(kEarly), nullptr);
  EXPECT_EQ(Spawn()->Id(), (EntityId{EntityManager::kInitialSlots, 1}));
  EXPECT_EQ(world->GetEntities(EntityType::Customer)[1], successor);
}

TEST_F(WorldTest, VelocityIsTheMovementOfThisStep) {
  const Ref<Entity> walker = Spawn();
  for (const float x : {2, 4, 6}) {
    // Update takes the present position as the start of the step: in the third round it keeps 4,
    // the walker moves to 6, and the velocity is 6 - 4 = 2.
    world->Update(0);
    walker->SetPosition({x, 0});
    EXPECT_EQ(walker->Velocity(), PointF(2, 0));
  }
  world->Update(0);
  EXPECT_EQ(walker->Velocity(), PointF());
}

TEST_F(WorldTest, AnUpdateMayDestroyItselfAndOthersAndAddMore) {
  const Ref<Entity> a = Spawn(), b = Spawn(), c = Spawn();
  // Attached first yet logged last, since the pass goes by type before entity.
  Attach(*c, kLate, 'L');
  Probe& first = *Attach(*a, kEarly, 'a');
  Attach(*b, kEarly, 'b')->onRemove = [] {};
  Attach(*c, kEarly, 'c');
  // This replaces the logging update, so the 'a' in the log comes from the removal. b leaves
  // silently, and n, added during the pass, waits for the next one: "acL", then "cnL".
  first.onUpdate = [&] {
    b->Destroy();
    a->Destroy();
    Attach(*Spawn(), kEarly, 'n');
    EXPECT_THROW(first.Position(), NullReferenceException);
  };
  world->Update(0);
  EXPECT_EQ(log, "acL");
  FrameKeeper::Release();
  world->Update(0);
  EXPECT_EQ(log, "acLcnL");
}

TEST_F(WorldTest, HooksSeeAHalfwayEntityAndRemovalFollowsTheOrderOfAdding) {
  const Ref<Entity> entity = Spawn();
  const Ref<Probe> probe = New<Probe>();
  probe->onAdded = [&] { EXPECT_EQ(entity->GetComponent(9), nullptr); };
  probe->onRemove = [&] {
    EXPECT_FALSE(entity->IsDestroyed());
    log += 'p';
  };
  Attach(*entity, 5, 'a');
  entity->AddComponent(9, *probe);
  Attach(*entity, 1, 'b')->onRemove = [&] {
    log += 'b';
    entity->Destroy();
  };
  EXPECT_FALSE(entity->AddComponent(9, *New<Probe>()));
  entity->RemoveComponent(5);
  Attach(*entity, 7, 'c');
  entity->Destroy();
  // The early removal logs a. Type 7 then takes the place that 5 left, ahead of 9 and 1, which
  // gives c, p, b. The nested Destroy in b's hook runs no hook twice.
  EXPECT_EQ(log, "acpb");
  EXPECT_EQ(world->CountEntities(EntityType::Customer), 0);

  EXPECT_FALSE(entity->AddComponent<ScaleComponent>()->IsAttached());
  EXPECT_TRUE(world->GetEntities<ScaleComponent>().IsEmpty());
}

TEST_F(WorldTest, AComponentsSubscriptionsEndWithItAndEntitiesOutliveTheWorld) {
  const Ref<Entity> entity = Spawn();
  const Ref<Probe> removed = Attach(*entity, kEarly, 'a'), kept = Attach(*entity, kLate, 'b');
  EventManager::Send(HourChangedEvent{8});
  entity->RemoveComponent(kEarly);
  EventManager::Send(HourChangedEvent{9});
  world = nullptr;
  EventManager::Send(HourChangedEvent{10});

  EXPECT_EQ(removed->hours, (List<int>{8}));
  EXPECT_EQ(kept->hours, (List<int>{8, 9}));
  // Dropping the world ends the subscription of the kept probe without calling its OnRemove, or
  // the log would read "ab".
  EXPECT_EQ(log, "a");
  EXPECT_EQ(entity->GetComponent(kLate), nullptr);
  EXPECT_THROW(entity->GetWorld(), NullReferenceException);
}

TEST_F(WorldTest, ASendCallsThoseSubscribedWhenItBegan) {
  Subscription second, third;
  const Subscription nested = EventManager::Add<WorkerCalledEvent>([&] { log += 'w'; });
  const Subscription first = EventManager::Add<RankupEvent>([&](const RankupEvent& e) {
    log += '1';
    if (e.NewRank > 1) return;
    // The send under way still reaches second and passes over third, giving "1w2". The next one
    // gives "13", and after Init nothing is called.
    EventManager::Remove(second);
    third = EventManager::Add<RankupEvent>([&](const RankupEvent&) { log += '3'; });
    EventManager::Send<WorkerCalledEvent>();
  });
  second = EventManager::Add<RankupEvent>([&](const RankupEvent&) { log += '2'; });
  EventManager::Send(RankupEvent{1});
  EventManager::Send(RankupEvent{2});
  EventManager::Init();
  EventManager::Send(RankupEvent{3});
  EXPECT_EQ(log, "1w213");
}

TEST_F(WorldTest, OncePerFrameSystemsSkipTheSecondStep) {
  struct Counter : SystemBase {
    List<int> steps;
    void OnUpdate(int frameCount) override { steps.Add(frameCount); }
  };
  const Ref<Counter> once = New<Counter>(), always = New<Counter>();
  // Both counters are of one class, so the id they are added under decides which is skipped in
  // step 1.
  world->GetSystemManager().Add(kSystemId<AttractionSystem>, always);
  world->GetSystemManager().Add(kSystemId<ParkSystem>, once);
  world->Update(0);
  world->Update(1);
  EXPECT_EQ(once->steps, (List<int>{0}));
  EXPECT_EQ(always->steps, (List<int>{0, 1}));
}

TEST_F(WorldTest, TheFrameCounterWrapsAndArraysGrowToTheNextPowerOfTwo) {
  Time::SetFrameCount(2147483646);
  Time::Update();
  // The counter restarts one short of the largest int, so 2147483647 is never reached.
  EXPECT_EQ(Time::FrameCount(), 0);
  EXPECT_EQ(Time::ToMinute(2 * 3600 + 59 * 60 + 59), 59);
  for (const auto& [value, power] : {std::pair{0, 0}, {1, 1}, {9, 16}, {16, 16}, {16385, 32768}}) {
    EXPECT_EQ(storage::NextPow2(value), power) << value;
  }
  EXPECT_EQ(storage::GrownCapacity(8), 16);
  EXPECT_EQ(world->GetExistingSystem<ParkSystem>(), nullptr);
}

TEST_F(WorldTest, ASavedWorldReadsBackTheSameAndADamagedOneFails) {
  // The slot table is saved whole even when nothing was spawned, at 5 bytes a slot.
  constexpr int kEmptySize = 8 + 5 * EntityManager::kInitialSlots + 4 + 2 * 8 * kComponentTypeCount;
  EXPECT_EQ(Save().Length(), kEmptySize);
  Spawn()->Destroy();
  const Ref<Entity> entity = Spawn();
  entity->SetPosition(PointF::Null);
  entity->AddComponent<ScaleComponent>();
  const Bytes saved = Save();

  Load(saved);
  EXPECT_TRUE(Save().SequenceEqual(saved));
  EXPECT_TRUE(world->GetEntity(entity->Id())->HasComponent<ScaleComponent>());
  // In the running world slot 0 would have waited behind the unused slots. Loading keeps its
  // version but not its place in that queue.
  EXPECT_EQ(Spawn()->Id(), (EntityId{0, 2}));

  // Counted back from the end: each type after ScaleComponent leaves 8 bytes there, and the
  // owner's slot starts 4 bytes before them.
  const int ownerSlot = saved.Length() - 8 * (kComponentTypeCount - 1 - kComponentTypeId<ScaleComponent>)-4;
  const int typeCount = 8 + 5 * EntityManager::kInitialSlots + 46;
  const std::pair<int, int> damages[] = {{0, 0x7F},           {typeCount + 3, 60}, {typeCount + 4, 0x7F},
                                         {typeCount + 11, 9}, {ownerSlot, 1},      {ownerSlot + 3, 0},
                                         {ownerSlot - 1, 0}};
  for (const auto& [offset, value] : damages) {
    const Bytes damaged = saved.Clone();
    damaged[offset] = static_cast<uint8_t>(value);
    EXPECT_THROW(Load(damaged), IOException) << offset;
  }
}

}  // namespace
}  // namespace merrow
