/*
 * Opens a dialog for each table row, feeds it keys or a tap, and checks that it has finished with
 * that row's result.
 */
#include "support/WidgetFixture.h"
#include "ui/widgets/DialogBase.h"

namespace merrow {
namespace {

using DialogBaseTest = WidgetFixture;
using Type = DialogBase::DIALOG_TYPE;
using Result = DialogBase::RESULT_ID;

TEST_F(DialogBaseTest, KeysAndTouchesAnswerAndCloseIt) {
  const struct {
    Type type;
    std::function<void()> input;
    Result result;
  } cases[] = {
      {Type::YES_NO, [&] { Press({"enter"}); }, Result::YES},
      {Type::YES_NO,
       [&] {
         Press({"right", "enter"});
       },
       Result::NO},
      {Type::OK,
       [&] {
         // With a single button, right has nowhere to go, so enter still answers YES.
         Press({"right", "enter"});
       },
       Result::YES},
      {Type::YES_NO, [&] { Press({"escape"}); }, Result::NONE},
      {Type::YES_NO, [&] { player.Tap(u"Go on"); }, Result::YES},
      {Type::YES_NO, [&] { player.Tap(u"No"); }, Result::NO},
  };
  for (int i = 0; const auto& [type, input, result] : cases) {
    SCOPED_TRACE(i++);
    // The array renames the first button only, so YES is tapped as "Go on" while the second button
    // keeps its own "No".
    const Ref<DialogEx> dialog = Open<DialogEx>(u"Shall we?", type, Array<String>{u"Go on"});
    input();
    ASSERT_TRUE(dialog->IsFinished());
    EXPECT_EQ(dialog->ResultId, result);
  }
}

}  // namespace
}  // namespace merrow
