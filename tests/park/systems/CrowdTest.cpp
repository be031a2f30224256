/*
 * Sends guests to a ride or a stall and checks that a census counts them correctly while they
 * walk, wait and use it. A census is taken after every frame, and the run keeps one per phase, so
 * a test can look at the first phase as well as the last. The final test leaves guests aside and
 * follows the requests to announce new characters.
 */
#include "park/components/AttractionComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/CustomerComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/tables/Data.h"
#include "park/tables/ReviewerData.h"
#include "playtest/Census.h"
#include "support/ParkFixture.h"

namespace merrow {
namespace {

using Doing = Census::Doing;
using Goal = Census::Goal;

class CrowdTest : public ParkFixture {
 protected:
  // One who is past the gate already, and decides for itself once its plan is over.
  static Ref<Entity> Guest() {
    const Ref<Entity> guest = NewVisitor();
    guest->Require<CustomerComponent>().FlagOn(CustomerFlags::HasTicket | CustomerFlags::IsInPark);
    guest->Require<SpriteComponent>().SetAlpha(SpriteComponent::kOpaque);
    return guest;
  }
  // What each census in turn found the crowd doing, each phase once, until the condition holds.
  template <class Condition>
  List<Census> RunUntil(Condition done) {
    constexpr int kMostSteps = 3000;
    List<Census> phases;
    // The condition is asked before the first frame too, so it must cope with an empty list. A
    // phase keeps the census of its first frame: later changes that leave the doings alone are not
    // recorded. If the condition is not met within 3000 steps, the phases come back as they are
    // and the checks of the test fail.
    for (int step = 0; step < kMostSteps && !done(phases); ++step) {
      RunFrames(1);
      const Census now = Census::Take(GetWorld());
      if (phases.IsEmpty() || phases.Last().doing != now.doing) phases.Add(now);
    }
    return phases;
  }
};

TEST_F(CrowdTest, ARiderIsCountedOnItsWayAndInItsSeat) {
  const AttractionComponent& teacups = BuildTeacups();
  const Ref<Entity> guest = Guest();
  guest->Require<CustomerComponent>().SetupTasks(teacups.GetEntity());
  const List<Census> phases =
      RunUntil([](const List<Census>& seen) { return !seen.IsEmpty() && seen.Last().Of(Doing::Riding) == 1; });

  ASSERT_FALSE(phases.IsEmpty());
  const Census& riding = phases.Last();
  EXPECT_EQ(riding.Of(Doing::Riding), 1);
  EXPECT_EQ(riding.ridesInUse, 1);
  EXPECT_EQ(riding.rides, 1);
  EXPECT_EQ(phases.First().walkingTo[static_cast<size_t>(Goal::Ride)], 1);
}

TEST_F(CrowdTest, ThoseWhoWaitForAStallStandInItsLine) {
  constexpr int kCrowd = 3;
  Entity& stall = BuildStall();
  for (int i = 0; i < kCrowd; ++i) Guest()->Require<CustomerComponent>().SetupTasks(stall);
  const List<Census> phases = RunUntil([](const List<Census>& seen) {
    return !seen.IsEmpty() && seen.Last().Of(Doing::InLine) == kCrowd - 1 && seen.Last().Of(Doing::Using) == 1;
  });

  ASSERT_FALSE(phases.IsEmpty());
  const Census& waiting = phases.Last();
  EXPECT_EQ(waiting.Of(Doing::Using), 1);
  // One of the three is being served and does not count as standing in line, which leaves two.
  EXPECT_EQ(waiting.inLineFor[static_cast<size_t>(Goal::Shop)], kCrowd - 1);
  EXPECT_EQ(waiting.longestLines, (decltype(waiting.longestLines){{ChipRowOf(stall).Name().ToUtf8(), kCrowd - 1}}));
  EXPECT_EQ(waiting.visitors, kCrowd);
}

// With no screen to take them, the requests to announce newcomers are dropped, each kind on its own, so none piles up.
TEST_F(CrowdTest, NewcomersThatNoScreenAnnouncesAreNotKeptWaiting) {
  CharaData& villager = Data::Chara[Rows::Chara::kVillager];
  CharaData& reviewer = Data::Chara[Data::Reviewer[0].charaId];
  CharaData::RequestNewCustomers({villager.id, reviewer.id});
  // With true, the call takes up the reviewer's request and leaves the villager's pending.
  ParkHost::Current().AnnounceRequestedCustomers(true);
  EXPECT_TRUE(villager.RequestNewCustomer);
  EXPECT_FALSE(reviewer.RequestNewCustomer);

  // Now both kinds are pending again, and a single frame has to drop the two of them.
  CharaData::RequestNewCustomers({reviewer.id});
  RunFrames(1);
  EXPECT_FALSE(villager.RequestNewCustomer);
  EXPECT_FALSE(reviewer.RequestNewCustomer);
}

}  // namespace
}  // namespace merrow
