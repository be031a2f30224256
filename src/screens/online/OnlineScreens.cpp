#include "screens/online/OnlineScreens.h"

#include "framework/base/JThread.h"
#include "screens/online/ConnectForm.h"
#include "screens/online/FriendForm.h"
#include "screens/online/HttpForm.h"
#include "screens/online/LanguageForm.h"
#include "screens/online/MigrationForm.h"
#include "screens/online/SpForm.h"

namespace merrow {
namespace {

// Long enough for a working screen to be seen before its sample work ends.
constexpr int kSampleWorkMillis = 1500;

}  // namespace

List<ScreenEntry> OnlineScreens() {
  // The inner lambda copies type, because it is called after this outer call has returned.
  const auto friendScreen = [](int type) { return [type] { return Ref<MyFormBase>(New<FriendForm>(type)); }; };
  return {
      PlainScreen<SpForm>(u"SpForm"),
      {.name = u"FriendName", .sample = friendScreen(FriendForm::TYPE_INPUT_NAME)},
      {.name = u"FriendList", .sample = friendScreen(FriendForm::TYPE_FRIEND_LIST)},
      {.name = u"FriendSearch", .sample = friendScreen(FriendForm::TYPE_SEARCH)},
      {.name = u"FriendAbout", .sample = friendScreen(FriendForm::TYPE_ABOUT_FRIEND)},
      {.name = u"FriendPlayBonus", .sample = friendScreen(FriendForm::TYPE_PLAY_BONUS1)},
      {.name = u"Migration", .sample = [] { return Ref<MyFormBase>(MigrationForm::CreateMigration()); }},
      PlainScreen<LanguageForm>(u"Language"),
      {.name = u"Connect",
       .sample =
           [] {
             // The work touches no network, so this sample needs no host or connection.
             return ConnectForm::MakeConnectForm([] { JThread::Sleep(kSampleWorkMillis); }, 0,
                                                 ConnectForm::DISP_TYPE_CONNECT, false, nullptr, 0);
           }},
      {.name = u"Http",
       .sample = [] { return New<HttpForm>([](HttpForm&, HttpForm::ResultData&) { JThread::Sleep(kSampleWorkMillis); }, nullptr); }},
  };
}

}  // namespace merrow
