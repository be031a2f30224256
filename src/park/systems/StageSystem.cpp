/*
 * Runs the stage shows by the park clock. A show starts on the half hour, puts the chosen cast on
 * the performer spots and ends on the next full hour, when the audience cheers and the cast bows
 * and fades out. Building work on the stage cuts a show short by the same path with forcedExit
 * set. The audience is a set filled and emptied by enter and exit events, while the performers are
 * looked up among the entities whenever they are needed. The drawing hook adds the beams over the
 * performers and the balloons that tell what the stage lacks.
 */
#include "park/systems/StageSystem.h"

#include "R/Chara.h"
#include "R/Effect.h"
#include "framework/data/FastMath.h"
#include "framework/graphics/Graphics.h"
#include "park/components/AttractionComponent.h"
#include "park/components/BalloonComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/CustomerComponent.h"
#include "park/components/DancerComponent.h"
#include "park/components/MascotComponent.h"
#include "park/components/ProjectileComponent.h"
#include "park/components/ScatterComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/components/TaskComponent.h"
#include "park/components/ZoneComponent.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/SaveIndex.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/CollisionSystem.h"
#include "park/systems/ConstructionSystem.h"
#include "park/systems/ParkSystem.h"
#include "park/systems/PointSystem.h"
#include "park/systems/SeasonEventSystem.h"
#include "park/systems/ZoneSystem.h"
#include "park/tables/BalloonData.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/DataQuerySystem.h"
#include "park/tables/ShowData.h"
#include "park/util/Define.h"
#include "park/world/EntityFactory.h"
#include "park/world/EntityTask.h"
#include "park/world/Map.h"
#include "park/world/MapChip.h"
#include "park/world/Time.h"
#include "park/world/World.h"

namespace merrow {
namespace {

constexpr int kPerformerSpotLayer = 1;
constexpr float kStageHeight = 5;

bool IsStage(int chipDataId) { return Data::Chip[chipDataId].type == ChipType::Stage; }

// Kept among the save values as YES or NO rather than as a bool member.
void SetShowing(bool showing) { S::Int(SAVEI_STAGE_SHOWING) = showing ? AppData::YES : AppData::NO; }

void EnterStage(const CharaData& chara, const Location& spot) {
  PointF position = MapChip::ToIsometricViewCenter(spot);
  // Set before anything is created, so that the performer and the effect both appear at the height
  // of the stage floor.
  position.H = kStageHeight;
  if (chara.category == CharaCategory::Mascot) {
    EntityFactory::CreateMascot(chara, position, nullptr, true);
  } else if (chara.category == CharaCategory::ParadeStaff) {
    EntityFactory::CreateDancer(chara, position, Direction::Right, true, false);
  }
  SheetEffect{.sheet = R::Effect::SEB_EFFECT_60_60, .imgId = R::Effect::IMG_EFFECT_06}.CreateAt(position);
}

}  // namespace

void StageSystem::OnInit() {
  // Visitors who are in the stage already will send no enter event, so the set is built from them
  // once; after that the events keep it up to date.
  for (const Ref<Entity>& visitor : GetEntities(EntityType::Customer)) {
    if (visitor->Require<CustomerComponent>().IsInStage()) customerEntitiesInStage_.Add(visitor);
  }
  AddEvent(&StageSystem::OnConstructionStarted);
  AddEvent(&StageSystem::OnConstructionCompleted);
  AddEvent(&StageSystem::OnEvery30Minutes);
  AddEvent(&StageSystem::OnSeasonChanged);
  AddEvent(&StageSystem::OnProjectileImpact);
  AddEvent(&StageSystem::OnZoneDestroy);
  AddEvent<CustomerDidEnterStageEvent>([this](const auto& ev) { customerEntitiesInStage_.Add(ev.Customer); });
  AddEvent<CustomerWillExitStageEvent>([this](const auto& ev) { customerEntitiesInStage_.Remove(ev.Customer); });
  Recount();
}

List<Location> StageSystem::EnumerateStageLocations() {
  List<Location> spots;
  const ZoneComponent* zone = World::Current().GetSystem<ZoneSystem>().TryFindByChipType(ChipType::Stage);
  if (!zone) return spots;
  for (const Ref<ZoneComponent::Block>& block : zone->EnumerateBlocks()) {
    // A performer spot is a wall block whose stage chip lies on kPerformerSpotLayer. The order of
    // the blocks is the order in which StartShow fills the spots.
    if (!block->HasType(ZoneComponent::Block::Types::Wall)) continue;
    const Entity* chip = zone->GetMap().GetMapChip(ChipType::Stage, block->GetLocation());
    if (chip && chip->Require<SpriteComponent>().Layer() == kPerformerSpotLayer) spots.Add(block->GetLocation());
  }
  return spots;
}

void StageSystem::ApplyShowSetting(const ShowData& showData) {
  // Stored first, so the choice is kept even when there is no stage or no board to show it on.
  // ShowDidApplyEvent goes out only once the board has its new point type.
  ShowData::SetShowId(showData.id);
  const AttractionComponent* stage = World::Current().GetSystem<AttractionSystem>().TryFindByChipType(ChipType::Stage);
  if (!stage) return;
  Entity* board = stage->GetMap().GetBuilding(ChipType::PointBoardBase, AttractionSystem::PointBoardLocation(*stage));
  if (!board) return;
  PointSystem::SetPointType(*board, showData.pointType);
  SendEvent(ShowDidApplyEvent{});
}

void StageSystem::StartShow() {
  const ChipData* stage = DataQuerySystem::GetChipDataByType(ChipType::Stage);
  // Without popularity, or with the park closed, there is no show.
  if (!ParkSystem::IsOpen() || !stage || stage->Popularity() <= 0) return;
  if (GetSystem<ConstructionSystem>().IsUnderConstruction(stage->id)) return;
  const List<Location> spots = EnumerateStageLocations();
  const ShowData* show = Data::Show.Find(ShowData::GetShowId());
  if (spots.IsEmpty() || !show) return;

  // The main character comes first and so takes the first spot.
  List<int> cast{show->mainCharaId};
  cast.AddRange(show->subCharaIds);
  // The shorter list sets the limit: four characters on three spots leave the last one out.
  for (int i = 0; i < std::min(cast.Count(), spots.Count()); ++i) {
    const CharaData* chara = Data::Chara.Find(cast[i]);
    // A character not yet found is skipped but its spot is not passed on, because cast and spots
    // share the index.
    if (chara && chara->isFound()) EnterStage(*chara, spots[i]);
  }
  SetShowing(true);
}

void StageSystem::EndShow(bool forcedExit) {
  ExitCustomers(forcedExit);
  ExitCast(forcedExit);
  SetShowing(false);
}

void StageSystem::ExitCustomers(bool forcedExit) {
  // Loops over a copy, because visitors are removed from the set inside the loop.
  for (const Ref<Entity>& visitor : customerEntitiesInStage_.ToList()) {
    // Only a visitor whose first task is the stay can be moved on, and this test also makes sure
    // that First() below is that task. Others remain in the set and are looked at again at the
    // next end of a show.
    if (!IsAlive(visitor) || TasksOf(*visitor).FirstId() != EntityTask::ID_STAY) continue;
    Task& stay = *TasksOf(*visitor).First();
    // The new phase counts its frames from the start, not from the time already spent watching.
    stay.Frame = 0;
    stay[TaskComponent::kStayPhase] = forcedExit ? TaskComponent::kStageLeaving : TaskComponent::kStageCheering;
    customerEntitiesInStage_.Remove(visitor);
  }
}

// Mascots and dancers can also be elsewhere in the park, so the IsStage mark set on creation picks
// out those of the show. The list holds references of its own, apart from the entity lists it was
// gathered from.
List<Ref<Entity>> StageSystem::Performers() const {
  List<Ref<Entity>> performers;
  for (Entity* mascot : GetEntityManager().PeekEntities(EntityType::Mascot)) {
    if (mascot->Require<MascotComponent>().IsStage()) performers.Add(mascot);
  }
  for (Entity* dancer : GetEntityManager().PeekEntities(EntityType::Dancer)) {
    if (dancer->Require<DancerComponent>().IsStage()) performers.Add(dancer);
  }
  return performers;
}

void StageSystem::ExitCast(bool forcedExit) const {
  for (const Ref<Entity>& performer : Performers()) ExitCast(*performer, forcedExit);
}

void StageSystem::ExitCast(const Entity& entity, bool forcedExit) {
  constexpr int kBowSteps = 30, kFadeSteps = 20;
  EntityTask& tasks = TasksOf(entity);
  // Whatever the performer was doing is dropped, so that the exit starts at once.
  tasks.Clear();
  // The usual exit is a gesture held for 30 steps and a fade over 20, about 50 steps before the
  // removal. A forced exit leaves the removal as the only task.
  if (!forcedExit) {
    const bool isMascot = entity.Type() == EntityType::Mascot;
    tasks.AddSeb(isMascot ? R::Chara::SEB_MASCOT_HAPPY_RIGHT : R::Chara::SEB_PARADE_STAFF_DANCING_01_RIGHT, 0, 0);
    tasks.AddWait(kBowSteps);
    tasks.AddAlpha(0, kFadeSteps);
  }
  tasks.AddRemove();
}

void StageSystem::OnConstructionStarted(const ConstructionStartedEvent& ev) {
  if (!IsStage(ev.ChipDataId)) return;
  Recount();
  // Performers and audience cannot wait for the full hour once work on the stage begins, so the
  // exit is forced.
  EndShow(true);
}

void StageSystem::OnConstructionCompleted(const ConstructionCompletedEvent& ev) {
  if (IsStage(ev.ChipDataId)) Recount();
}

void StageSystem::OnEvery30Minutes(const Every30MinutesEvent& ev) {
  // Both events of the opening hour only empty the set. With opening at 9, the events at 9:00 and
  // 9:30 start nothing, 10:00 ends a show if there is one, 10:30 starts the first and 11:00 ends
  // it.
  if (ev.Hour == Define::OPENING_TIME) {
    customerEntitiesInStage_.Clear();
  } else if (ev.Minute == 0) {
    EndShow(false);
  } else {
    StartShow();
  }
}

void StageSystem::OnSeasonChanged(const SeasonChangedEvent&) {
  // Applies the chosen show again for the new season; with no show chosen, or an unknown id,
  // nothing happens.
  if (const ShowData* show = Data::Show.Find(ShowData::GetShowId())) ApplyShowSetting(*show);
}

// A gift that a performer has thrown to somebody in the audience.
void StageSystem::OnProjectileImpact(const ProjectileImpactEvent& ev) {
  // Other projectiles carry no ScatterComponent and are left alone.
  if (!ev.Entity->HasComponent<ScatterComponent>()) return;
  const Ref<Entity> target = ev.Entity->Require<ProjectileComponent>().Target();
  // The target may have gone while the gift was in the air; the gift is destroyed either way.
  if (IsAlive(target)) CollisionSystem::Receive(*target, *ev.Entity);
  ev.Entity->Destroy();
}

void StageSystem::OnZoneDestroy(const ZoneDestroyEvent& ev) {
  if (!IsStage(ev.ChipDataId)) return;
  // The stage is going, so the cast is removed without a bow.
  ExitCast(true);
  SetShowing(false);
}

void StageSystem::OnDynamicRender(Graphics& g) {
  constexpr int kBalloonPitch = 20;
  DrawSearchlights(g);
  // The first balloon is drawn while the argument is worked out. When the stage is missing, the
  // second one is raised by kBalloonPitch so that the two do not overlap.
  DrawNoPerformerSettingBalloon(g, DrawNoStageBalloon(g) ? kBalloonPitch : 0);
}

// Two lamps swing above and behind each performer.
void StageSystem::DrawSearchlights(Graphics& g) const {
  constexpr PointF kFarLamp{-6, -7, 14}, kNearLamp{-14, -3, 14};
  // The lengths are negative because these beams point down at the performer, where those of the
  // venues point up.
  constexpr int kWidth = 30, kRadius = 13, kMascotLength = -30, kDancerLength = -20;
  constexpr float kDegreesPerStep = 10, kWidestSwing = 30;
  // Shifts the sine from -1..1 to 0..1 before scaling, so the swing stays between 0 and 30
  // degrees: a sine of 0 gives 15. Ten degrees a frame make one swing 36 frames long.
  const int swing = ToInt((FastMath::Sin(Time::FrameCount() * kDegreesPerStep) + 1) * 0.5f * kWidestSwing);
  // The colour follows the season alone, so the stage has its beams outside a season event too.
  const int color = SeasonEventSystem::SearchlightColor();
  for (const Ref<Entity>& performer : Performers()) {
    const int length = performer->Type() == EntityType::Mascot ? kMascotLength : kDancerLength;
    SeasonEventSystem::DrawSearchlight(g, performer->Position() + kFarLamp, length, kWidth, -swing, kRadius, color,
                                       255);
    SeasonEventSystem::DrawSearchlight(g, performer->Position() + kNearLamp, length, kWidth, swing, kRadius, color,
                                       255);
  }
}

bool StageSystem::DrawNoStageBalloon(Graphics& g) const {
  if (!stageExists_) DrawBalloonOnTicketMachine(g, Define::NO_STAGE_BALLOON_DATA_ID, 0);
  // Tells whether the stage is missing, even when the balloon itself could not be drawn.
  return !stageExists_;
}

void StageSystem::DrawNoPerformerSettingBalloon(Graphics& g, int offsetH) const {
  // An id of -1 means that no show has been chosen.
  if (ShowData::GetShowId() == -1) DrawBalloonOnTicketMachine(g, Define::NO_PERFORMER_SETTING_BALLOON_DATA_ID, offsetH);
}

void StageSystem::DrawBalloonOnTicketMachine(Graphics& g, int balloonDataId, int offsetH) const {
  const AttractionComponent* stage = GetSystem<AttractionSystem>().TryFindByChipType(ChipType::Stage);
  // The balloon hangs at the stage's gate, so without a stage attraction there is no place for it;
  // it is also left out while another screen state is active.
  if (!stage || !ParkHost::Current().IsMainState()) return;
  const PointF position = MapChip::ToIsometricViewCenter(stage->MinigateLoc()) + PointF(0, 0, offsetH);
  BalloonComponent::DrawFukidashi(g, Data::Balloon[balloonDataId], position, true, true);
}

}  // namespace merrow
