/*
 * Plays the stays in which the visitor is moved about: trampoline, bungee, slides, the maze pieces
 * and the goal. Most are timelines run from the top on every call, with the movement itself given
 * to child tasks, a tween or a rigid body. Where a later movement starts from Position(), it is
 * added at a later point of the timeline, once the earlier one has brought the visitor there. The
 * bungee jump goes by frame number and phase instead. A routine that adds a rigid body or a scale
 * removes it before its last call returns true.
 */
#include <cmath>

#include "R/Charapart.h"
#include "R/Effect.h"
#include "framework/data/Graph.h"
#include "park/components/Animation.h"
#include "park/components/ChipComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/ImageSlotId.h"
#include "park/components/RigidbodyComponent.h"
#include "park/components/ScaleComponent.h"
#include "park/components/TaskComponent.h"
#include "park/components/TweenComponent.h"
#include "park/systems/AttractionSystem.h"
#include "park/tables/ChipData.h"
#include "park/tables/ZoneData.h"
#include "park/util/Easing.h"
#include "park/util/Random.h"
#include "park/world/Direction.h"
#include "park/world/EntityTask.h"
#include "park/world/MapChip.h"
#include "park/world/Step.h"
#include "park/world/Task.h"
#include "park/world/World.h"

namespace merrow {

namespace {

using Towards = Direction::IsometricOffset;

constexpr int kHopSteps = 15;
constexpr int kBalloonDelay = 10;

}  // namespace

// The rigid body keeps the visitor bouncing until DoStayTrampoline removes it.
void TaskComponent::StartBouncing(float bounciness) {
  ShowHand();
  SetSeb(Animation::Jump);
  EnsureComponent<RigidbodyComponent>(Towards::Above, true, bounciness);
}

bool TaskComponent::DoStayTrampoline(Task& task) {
  enum Twist { kNone, kRight, kLeft };
  constexpr int kDaredevilRate = 5, kTwistRate = 30, kRightTwistRate = 50;
  // A twisting jumper turns after a number of steps drawn from this range.
  constexpr int kTwistStepsFrom = 120, kTwistStepsTo = 180;
  constexpr int kStepsBeforeJumping = 10;
  constexpr float kBounciness = 1.1f, kDaredevilBounciness = 1.2f;
  constexpr float kMatHeight = 7;
  int& isDaredevil = task[0];
  int& twist = task[1];
  int& steps = task[2];
  // Drawn once and kept in the task, as the routine is entered anew on every call and the length
  // of its timeline must not change on the way.
  if (task.Frame == 0) {
    isDaredevil = Random::Hits(kDaredevilRate);
    twist = Random::Hits(kTwistRate) ? Random::Choose(kRightTwistRate, kRight, kLeft) : int{kNone};
    steps = Random::Rand(kTwistStepsFrom, kTwistStepsTo);
  }
  Pause(task, kStepsBeforeJumping);
  if (Now(task)) StartBouncing(isDaredevil ? kDaredevilBounciness : kBounciness);
  // Check stands first so that it is called for every jumper. The other way round, the short
  // circuit would skip it for those who don't twist, and their timeline would lack these steps.
  if (task.FrameChecker.Check(steps) && twist != kNone) SetDir(twist == kRight ? Dir().TurnRight() : Dir().TurnLeft());
  // The jumper gets off at the first moment after the timeline when they are no higher than 7, so
  // they don't stop in mid-air. With 150 steps drawn, that is step 160 at the earliest.
  if (!Over(task) || H() > kMatHeight) return false;
  GetEntity().RemoveComponent<RigidbodyComponent>();
  return true;
}

// The visitor stands on top until frame 20, leaps and falls under gravity, goes on without gravity
// below a third of the height, and is caught at height 15 for a small hop. The phase isn't set at
// the start: the code counts on the slot being 0, which is kFalling.
bool TaskComponent::DoStayBungeeJump(Task& task) {
  enum Phase { kFalling, kBraking, kHanging };
  constexpr int kJumpFrame = 20, kDriftSteps = 30, kDriftEdging = 50;
  constexpr float kHeadFirstVelocity = -4, kHangHeight = 15;
  int& top = task[0];  // The renderer hangs the rope from here.
  int& phase = task[kStayPhase];
  auto& body = EnsureComponent<RigidbodyComponent>();

  if (task.Frame == 0) {
    SetDir(Direction::Down);
    top = task.Opt->Require<ChipComponent>().StepsNum() * Step::StepH;
    SetH(top);
  } else if (task.Frame == kJumpFrame) {
    SetGadget(R::Charapart::IMG_BUNGEE_00);
    SetImg(ImageSlotId::Option1, R::Charapart::IMG_BUNGEE_01);
    SetSeb(Animation::BungeeJump);
    body.SetVelocity({0, 0, 3});
    body.SetUseGravity(true);
    body.SetBounciness(1.3f);
  } else if (task.Frame > kJumpFrame) {
    // The sideways drift dies down over the 30 steps after the leap, so it reaches 0 at frame 50.
    body.SetVX(Graph::Easing(-0.4f, 0, kDriftSteps, task.Frame - kJumpFrame, kDriftEdging));
    body.SetVY(Graph::Easing(0.2f, 0, kDriftSteps, task.Frame - kJumpFrame, kDriftEdging));
  }
  if (body.VH() < kHeadFirstVelocity) SetSeb(Animation::BungeeJumpFall);

  // The velocity test keeps the rise after the leap from counting as a fall. With a top of 90, the
  // change comes below 30.
  if (phase == kFalling && body.VH() < 0 && H() < top / 3) {
    body.SetUseGravity(false);
    // With gravity off the speed no longer grows, which lets the next phase tell one step ahead
    // when the hanging height will be reached.
    phase = kBraking;
  } else if (phase == kBraking && H() - kHangHeight <= std::abs(body.VH())) {
    SetH(kHangHeight);
    SetSeb(Animation::Waiting);
    AddChildren([&](EntityTask& tasks) { tasks.AddJump(Position(), Position(), kHopSteps); });
    phase = kHanging;
  } else if (phase == kHanging) {
    // The body has to go before the stay ends, or it would go on moving the visitor.
    GetEntity().RemoveComponent<RigidbodyComponent>();
    SetSeb(Animation::Waiting);
    AddChildren([](EntityTask& tasks) { tasks.AddWait(20); });
    return true;
  }
  return false;
}

// The offset counts from where the visitor is now, but endHeight is absolute and offset.H is
// ignored. An empty offset therefore gives a purely vertical move.
void TaskComponent::SlideBy(const PointF& offset, float endHeight, int steps, Easing::Type easing) {
  const PointF end(X() + offset.X, Y() + offset.Y, endHeight);
  AddChildren([&](EntityTask& tasks) { tasks.AddTweenMove(easing, Position(), end, steps); });
}

void TaskComponent::AddCry(BalloonFlags balloon) {
  AddChildren([&](EntityTask& tasks) { tasks.AddFukidashi(balloon, kBalloonLength, kBalloonDelay); });
}

// The end of a water slide's timeline: a splash, and bobbing up again.
bool TaskComponent::Splash(Task& task, const PointF& offset) {
  constexpr PointF kSprayHeight{0, 0, 25};
  // Carries on the timeline of the caller, who must return its result. The offset shifts just the
  // spray; the visitor rises to height 1 in place and settles at 0.
  if (Now(task)) {
    PlayEffect(Position() + offset + kSprayHeight, R::Effect::SEB_EFFECT_60_60, R::Effect::IMG_SPLASH);
    SlideBy({}, 1, 10);
  }
  Pause(task, 1);
  if (Now(task)) SlideBy({}, 0, 2);
  Pause(task, 10);
  return Over(task);
}

bool TaskComponent::DoStaySlide(Task& task) {
  constexpr float kUnderWater = -5;
  if (Now(task)) {
    SetSeb(Animation::SwimRing);
    AddCry(BalloonFlags::SLIDER);
    // Ends at -5, below the surface, from where Splash brings the visitor up again.
    SlideBy(Step::Right, kUnderWater, 20);
  }
  Pause(task, 1);
  return Splash(task, Towards::Right);
}

bool TaskComponent::DoStayPoolWaterSlider(Task& task) {
  // From the middle of the building.
  static constexpr PointF kTop{10, -41, 47};
  static constexpr PointF kChute[] = {{34, -29, 22},  {4, -14, 22},   {-26, -29, 22}, {-36, -26, 22},
                                      {-26, -18, 22}, {-22, -11, 22}, {0, 0, 0}};
  if (Now(task)) {
    SetDir(Direction::Right);
    const PointF middle = task.Opt->Position() + PointF(0, Step::StepY);
    AddChildren([&](EntityTask& tasks) {
      // The first move puts the visitor at the top without a walk. The bends are offsets from the
      // same middle and not from one another, and the last one, {0, 0, 0}, is the middle itself.
      tasks.AddMove(middle + kTop, kAtOnce);
      for (const PointF& bend : kChute) tasks.AddMove(middle + bend);
    });
  }
  Pause(task, 1);
  if (Now(task)) {
    AddChildren([&](EntityTask& tasks) {
      // Added after the pause and not along with the bends, because Position() has to be the end
      // of the chute by then.
      tasks.AddJump(Position(), Position() + Towards::Right * 10.0f + Towards::Below * 2.0f, kHopSteps);
    });
  }
  Pause(task, 1);
  return Splash(task, {5, 5});
}

bool TaskComponent::DoStayMazeSlide(Task& task) {
  if (Now(task)) {
    ShowHand();
    SetSeb(Animation::Slide, 1);
    AddCry(BalloonFlags::SLIDER);
    SlideBy(Towards::Right * 9.0f, 0, 30);
  }
  Pause(task, 11);
  return Over(task);
}

// Up the net, a look round, and down the pole.
bool TaskComponent::DoStayMazeNet(Task& task) {
  constexpr float kNetHeight = 35;
  if (Now(task)) {
    SetSeb(Animation::Walking);
    AddCry(BalloonFlags::TRAP_NET);
    // Climbs to height 35 while going left. The way down later has an empty offset, so the visitor
    // comes straight down from there.
    SlideBy(Towards::Left * 11.0f, kNetHeight, 80, Easing::Type::Linear);
  }
  Pause(task, 1);
  Face(task, 3, Direction::Down);
  Face(task, 3, Direction::Right);
  if (Now(task)) {
    SetSeb(Animation::Slide);
    ShowHand();
    SlideBy({}, 0, 40);
  }
  Pause(task, 1);
  return Over(task);
}

// The changes of height are hidden by the fades, which take 10 steps. The visitor fades out for
// the 10 steps before being raised to 40, and has 20 to fade out before being put back to 0. The
// two steps through the door are equally long, so they cancel out.
bool TaskComponent::DoStayMazeTower(Task& task) {
  constexpr float kDoorDepth = 6, kLookoutHeight = 40;
  if (Now(task)) {
    Vanish();
    AddStep(Towards::Left * kDoorDepth);
  }
  Pause(task, 10);
  if (Now(task)) {
    SetH(kLookoutHeight);
    Reappear();
    ShowHand();
    SetSeb(Animation::RaiseHand);
  }
  Pause(task, 60);
  if (Now(task)) SetSeb(Animation::RaiseHand);
  Pause(task, 60);
  if (Now(task)) Vanish();
  Pause(task, 20);
  // Lowers the visitor while they can't be seen; Reappear comes after it.
  if (task.FrameChecker.Check(1)) SetH(0);
  if (Now(task)) {
    Reappear();
    AddStep(Towards::Right * kDoorDepth);
  }
  Pause(task, 1);
  return Over(task);
}

bool TaskComponent::DoStayMazePond(Task& task) {
  // The stepping stones, in isometric offsets from the bank, and the turn that is made before the hop to each.
  struct Stone {
    float left;
    float down;
    Direction turn;
  };
  static constexpr Stone kStones[] = {{6, 0, Direction::Unknown}, {9, 6, Direction::Down},
                                      {13, 6, Direction::Left},   {17, 0, Direction::Up},
                                      {21, 0, Direction::Left},   {24, 0, Direction::Unknown}};
  // The whole crossing is added on the first call, so any later call means that it is done.
  if (task.Frame > 0) {
    SetSeb(Animation::Waiting);
    return true;
  }
  SetSeb(Animation::JumpOver);
  AddChildren([&](EntityTask& tasks) {
    PointF from = Position();
    for (const Stone& stone : kStones) {
      if (stone.turn != Direction::Unknown) tasks.AddDir(stone.turn);
      if (stone.turn == Direction::Up) tasks.AddFukidashi(BalloonFlags::JUMP, kBalloonLength, 0);
      // Offsets count from the bank, where the visitor still stands while the list is built.
      // std::exchange hands over the previous stone as the start and keeps the new one for the
      // next hop: the first goes from 0 to 6 left, the second from there to 9 left and 6 down.
      const PointF to = Position() + Towards::Left * stone.left + Towards::Down * stone.down;
      tasks.AddJump(std::exchange(from, to), to, kHopSteps);
    }
  });
  return false;
}

// The visitor shrinks away and turns up at the attraction's exit.
bool TaskComponent::DoStayGoal(Task& task) {
  constexpr int kShrinkSteps = 20;
  if (Now(task)) {
    SetSeb(Animation::Waiting);
    EnsureComponent<ScaleComponent>();
    GetEntity().AddComponent<TweenComponent>(TweenComponent::Type::Scale, Easing::Type::BackIn, kShrinkSteps, 1, 0);
  }
  Pause(task, kShrinkSteps);
  if (Now(task)) {
    PlayEffect(MapChip::ToIsometricViewCenter(ChipCellOf(*task.Opt)), R::Effect::SEB_EFF_ZONE_00,
               R::Effect::IMG_EFF_ZONE_07);
    const ZoneData* zone = ChipRowOf(*task.Opt).GetZoneData();
    // Without zone data or an attraction for it, the visitor isn't moved and turns up again where
    // they vanished.
    if (const auto* attraction =
            zone ? GetWorld().GetSystem<AttractionSystem>().TryFindByChipDataId(zone->chipDataId) : nullptr) {
      // The exit lies 2 columns and 1 row before the bottom right cell: for (20, 15) it is (18,
      // 14).
      const Location exit = attraction->BottomRightLoc() + Location(-2, -1);
      AddChildren([&](EntityTask& tasks) { tasks.AddMove(exit, kAtOnce); });
    }
  }
  Pause(task, 1);
  if (!Over(task)) return false;
  // The tween has left the scale at 0, so the component is removed for the visitor to be seen at
  // full size again. That comes after the move, hence at the exit.
  GetEntity().RemoveComponent<ScaleComponent>();
  return true;
}

}  // namespace merrow
