#include "framework/data/EnginePrefs.h"
#include "framework/services/NotifyManager.h"
#include "framework/services/VelmoBase.h"
#include "support/AppFixture.h"
#include "support/ScriptedPlugin.h"
#include "support/TestService.h"

namespace velmo {
namespace {

class NotifyManagerTest : public AppFixture {
 protected:
  ScriptedDevice device;
};

TEST_F(NotifyManagerTest, ALevelTokenOfTheCallersOwnIsKept) {
  const Ref<NotifyManager> notify = New<NotifyManager>();
  const struct {
    const char16_t* field;
    const char* option;
  } cases[] = {
      {u"", "@id 3 @level 0 "},
      {u"@level 2 x", "@id 3 @level 2 x"},
      {u"a\t@level 2 ", "@id 3 a\t@level 2 "},
      {u"@levelup 1", "@id 3 @level 0 @levelup 1"},
      {u"a@level 2 ", "@id 3 @level 0 a@level 2 "},
  };
  for (const auto& [field, option] : cases) {
    device.options.clear();
    notify->SendString(3, int64_t{1000}, u"text", String(field));
    EXPECT_EQ(device.options, std::vector<std::string>{option}) << String(field).ToUtf8();
  }
  device.options.clear();
  notify->SendText(5, int64_t{1000}, u"text", u"");
  EXPECT_EQ(device.options, std::vector<std::string>{"@id 0 @level 0 @id 5 @multiline on "});
}

TEST_F(NotifyManagerTest, ValuesArriveOnlyWithAServiceAndOutlastTheRun) {
  device.waiting = {"a", "b", "c", "d", "e"};
  New<NotifyManager>()->UpdateValues();
  EXPECT_EQ(device.waiting.size(), 5u);

  const Ref<TestService> service = New<TestService>();
  const Ref<NotifyManager> notify = New<NotifyManager>();
  notify->UpdateValues();
  EXPECT_TRUE(device.waiting.empty());
  notify->RemoveValues({2, 0, 2, 9});
  ASSERT_EQ(notify->GetValuesNum(), 3);
  EXPECT_EQ(notify->GetValue(0), u"b");
  EXPECT_EQ(notify->GetValue(2), u"e");
  EXPECT_TRUE(notify->GetValue(3).IsNull());
  EXPECT_TRUE(notify->GetValue(-1).IsNull());
  EXPECT_EQ(EnginePrefs::GetString(u"_notification_data"), u"b\nd\ne");

  EnginePrefs::SetString(u"_notification_data", u"a\n\nb");
  EXPECT_EQ(New<NotifyManager>()->GetValuesNum(), 2);
}

TEST_F(NotifyManagerTest, PushMessagesNeedAServiceThatHasThemOn) {
  const Ref<NotifyManager> notify = New<NotifyManager>();
  notify->SendPushString(u"42", u"hello", u"");
  const Ref<TestService> service = New<TestService>();
  // Off by default, so nothing is sent, though no host is set.
  EXPECT_NO_THROW(notify->SendPushText(7, u"42", u"hello", u""));
}

}  // namespace
}  // namespace velmo
