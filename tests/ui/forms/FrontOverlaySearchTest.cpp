#include <gtest/gtest.h>

#include "support/WidgetFixture.h"
#include "ui/forms/SubFormEx.h"
#include "ui/forms/UIFormManager.h"

namespace merrow {
namespace {

class PlainOverlay : public SubFormEx {};
class MarkedOverlay : public SubFormEx {};
class MoreMarkedOverlay : public MarkedOverlay {};

class FrontOverlaySearchTest : public WidgetFixture {
 protected:
  ~FrontOverlaySearchTest() override {
    UIFormManager::RemoveAllForms<PlainOverlay>();
    UIFormManager::RemoveAllForms<MarkedOverlay>();
  }
};

// The search is asked in every frame and answers from what it found until the overlays change: each way in which one
// comes or goes is seen at once.
TEST_F(FrontOverlaySearchTest, FindsTheFirstOfAClassAsOverlaysComeAndGo) {
  EXPECT_FALSE(UIFormManager::SearchFrontForm<MarkedOverlay>());
  UIFormManager::AddFrontForm<PlainOverlay>();
  EXPECT_FALSE(UIFormManager::SearchFrontForm<MarkedOverlay>());

  // A subclass counts, and one put in front of it is found first, also where it comes in beneath another kind.
  const Ref<MoreMarkedOverlay> more = UIFormManager::AddFrontForm<MoreMarkedOverlay>();
  EXPECT_EQ(UIFormManager::SearchFrontForm<MarkedOverlay>(), more);
  const Ref<MarkedOverlay> first = New<MarkedOverlay>();
  UIFormManager::InsertFrontFormBefore<PlainOverlay>(first);
  EXPECT_EQ(UIFormManager::SearchFrontForm<MarkedOverlay>(), first);
  EXPECT_EQ(UIFormManager::SearchFrontForm<MoreMarkedOverlay>(), more);

  UIFormManager::RemoveForm(first.Get());
  EXPECT_EQ(UIFormManager::SearchFrontForm<MarkedOverlay>(), more);

  // One that finishes leaves at the next update.
  more->Close(/*immediately=*/true);
  for (int update = 0; update < 10 && UIFormManager::ExistsFront<MarkedOverlay>(); ++update) UIFormManager::Update();
  ASSERT_FALSE(UIFormManager::ExistsFront<MarkedOverlay>());
  EXPECT_FALSE(UIFormManager::SearchFrontForm<MarkedOverlay>());
  EXPECT_FALSE(UIFormManager::SearchFrontForm<MoreMarkedOverlay>());

  UIFormManager::RemoveAllForms<PlainOverlay>();
  EXPECT_FALSE(UIFormManager::SearchFrontForm<PlainOverlay>());
  const Ref<PlainOverlay> again = UIFormManager::AddFrontForm<PlainOverlay>();
  EXPECT_EQ(UIFormManager::SearchFrontForm<PlainOverlay>(), again);
}

}  // namespace
}  // namespace merrow
