#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "screens/attractions/SubFormZoneInfoSub.h"
#include "screens/company/SubFormAggregateSub.h"
#include "screens/hud/SubFormDialogOKSub.h"
#include "screens/hud/SubFormDialogSaveSub.h"
#include "screens/staff/SubFormRecruitConfirmationSub.h"
#include "screens/title/SubFormSlotSelect.h"
#include "support/ScreenFixture.h"
#include "ui/forms/FormEditorLayouts.h"
#include "ui/widgets/View.h"

namespace merrow {
namespace {

using Id = SubFormEx::FORM_EDITOR;

class FormEditorFactoryTest : public ScreenFixture {};

template <class Layout, class Behaviour>
bool IsLayoutOnly(const Ref<SubFormEx>& screen) {
  return dynamic_cast<Layout*>(screen.Get()) && !dynamic_cast<Behaviour*>(screen.Get());
}

TEST_F(FormEditorFactoryTest, NumbersThatNameNoScreenGiveNull) {
  for (const int id : {-1, static_cast<int>(Id::Max), static_cast<int>(Id::Max) + 1, 1 << 30}) {
    EXPECT_FALSE(SubFormEx::MakeFormEditor(static_cast<Id>(id))) << id;
  }
}

TEST_F(FormEditorFactoryTest, MakesTheLayoutWithoutItsBehaviour) {
  struct Case {
    Id id;
    std::function<bool(const Ref<SubFormEx>&)> check;
  };
  const Case cases[] = {
      {Id::Aggregate, IsLayoutOnly<SubFormAggregate, SubFormAggregateSub>},
      {Id::ZoneInfo, IsLayoutOnly<SubFormZoneInfo, SubFormZoneInfoSub>},
      {Id::RecruitConfirmation, IsLayoutOnly<SubFormRecruitConfirmation, SubFormRecruitConfirmationSub>},
      {Id::DialogSave, IsLayoutOnly<SubFormDialogSave, SubFormDialogSaveSub>},
      // The notice's layout carries the dialog's behaviour.
      {Id::DialogOK,
       [](const Ref<SubFormEx>& screen) {
         return IsLayoutOnly<SubFormDialogOK, SubFormDialogOKSub>(screen) &&
                dynamic_cast<SubFormDialogSub*>(screen.Get());
       }},
      {Id::SlotSelect,
       [](const Ref<SubFormEx>& screen) {
         const auto* slots = dynamic_cast<SubFormSlotSelect*>(screen.Get());
         return slots && slots->SlotNum() == -1;
       }},
  };
  for (const Case& c : cases) {
    const Ref<SubFormEx> screen = SubFormEx::MakeFormEditor(c.id);
    EXPECT_TRUE(screen && c.check(screen)) << static_cast<int>(c.id);
  }
}

// These slide in from the right as they open.
TEST_F(FormEditorFactoryTest, SomeLayoutsOpenBehindACurtain) {
  for (const Id id : {Id::GameStart, Id::NameEdit, Id::BuriedTreasure}) {
    const Ref<SubFormEx> screen = SubFormEx::MakeFormEditor(id);
    ASSERT_TRUE(screen) << static_cast<int>(id);
    EXPECT_TRUE(screen->isUseScreenFadeIn_) << static_cast<int>(id);
    EXPECT_EQ(screen->screenEffectTypeOpen_, ScreenEffectType::CURTAIN) << static_cast<int>(id);
  }
}

// Frame by frame, a curtain screen is hidden at the right edge, falls in 5 units a frame faster each frame, bounces off
// the left edge at a third of its speed and rests there from its 19th frame; closing, it leaves 10 units a frame faster
// each frame and is gone from its 17th.
TEST_F(FormEditorFactoryTest, TheCurtainFallsInBouncesAndLeavesToTheRight) {
  const Ref<SubFormEx> screen = SubFormEx::MakeFormEditor(Id::GameStart);
  ASSERT_TRUE(screen);
  screen->SetScreenEffectTypeClose(ScreenEffectType::CURTAIN);
  FormManager::GetInstance().Push(screen);
  const int width = View::Width();
  std::vector<int> shown;
  for (int frame = 0; frame < 40 && shown.size() < 22; ++frame) {
    player_.Frames(1);
    if (screen->IsVisibleEx) shown.push_back(screen->leftX_);
  }
  ASSERT_GE(shown.size(), 22u);
  EXPECT_EQ(std::vector(shown.begin(), shown.begin() + 3), (std::vector{width - 5, width - 15, width - 30}));
  const auto bounce = std::ranges::find(shown, 0);
  ASSERT_NE(bounce, shown.end()) << "it never reached the left edge";
  // It hits the edge at 5 x n units a frame and comes back at a third of that, less the frame's 5.
  const int hit = static_cast<int>(bounce - shown.begin()) + 1;
  EXPECT_EQ(*std::next(bounce), 5 * hit / 3 - 5) << "it did not bounce";
  EXPECT_EQ(std::vector(shown.begin() + 18, shown.begin() + 22), std::vector(4, 0)) << "at rest from the 19th frame";

  screen->Close();
  std::vector<int> leaving;
  for (int frame = 0; frame < 4; ++frame) {
    player_.Frames(1);
    leaving.push_back(screen->leftX_);
  }
  EXPECT_EQ(leaving, (std::vector{10, 30, 60, 100}));
  player_.Frames(20);
  EXPECT_EQ(screen->leftX_, width);
}

TEST_F(FormEditorFactoryTest, EachCallMakesAScreenOfItsOwn) {
  const Ref<SubFormEx> first = SubFormEx::MakeFormEditor(Id::Aggregate);
  const Ref<SubFormEx> second = SubFormEx::MakeFormEditor(Id::Aggregate);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first.Get(), second.Get());
}

std::string ClassName(const SubFormEx& screen) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(typeid(screen).name(), nullptr, nullptr, &status), &std::free);
  return status == 0 ? name.get() : typeid(screen).name();
}

// Each member stands for the layout class named SubForm and the member's name, in the editor's order.
TEST_F(FormEditorFactoryTest, EachNumberMakesTheLayoutItsMemberNames) {
#define MERROW_FORM_EDITOR_NAME(name) #name,
  const char* const names[] = {MERROW_FORM_EDITOR_LAYOUTS(MERROW_FORM_EDITOR_NAME)};
#undef MERROW_FORM_EDITOR_NAME
  ASSERT_EQ(std::size(names), 135u);
  for (int id = 0; id < static_cast<int>(Id::Max); ++id) {
    const Ref<SubFormEx> screen = SubFormEx::MakeFormEditor(static_cast<Id>(id));
    ASSERT_TRUE(screen) << id;
    EXPECT_EQ(ClassName(*screen), std::string("merrow::SubForm") + names[id]) << id;
  }
  EXPECT_EQ(static_cast<int>(Id::ZoneInfo), 134);
}

// A layout is built by its construction, before anything fills it.
TEST_F(FormEditorFactoryTest, EveryNumberMakesAScreen) {
  for (int id = 0; id < static_cast<int>(Id::Max); ++id) {
    try {
      EXPECT_TRUE(SubFormEx::MakeFormEditor(static_cast<Id>(id))) << id;
    } catch (const std::exception& error) {
      ADD_FAILURE() << id << ": " << error.what();
    }
  }
}

// A caller initialises what the factory made and pushes it over its form; with nothing filled in, each layout then
// draws its bare frame without a fault, and closes again.
TEST_F(FormEditorFactoryTest, EveryLayoutOpensOverTheParkOnItsOwn) {
  for (int id = 0; id < static_cast<int>(Id::Max); ++id) {
    const Ref<SubFormEx> screen = SubFormEx::MakeFormEditor(static_cast<Id>(id));
    try {
      Open(screen);
      EXPECT_TRUE(FormManager::GetInstance().Forms().Contains(screen)) << id;
      FormManager::GetInstance().Pop(screen);
      AwaitScreen();
    } catch (const std::exception& error) {
      ADD_FAILURE() << id << ": " << error.what();
      FormManager::GetInstance().Pop(screen);
    }
  }
}

}  // namespace
}  // namespace merrow
