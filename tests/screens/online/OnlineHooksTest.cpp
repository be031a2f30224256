#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

#include "framework/base/ScopeGuard.h"
#include "framework/base/StringEx.h"
#include "framework/graphics/Graphics.h"
#include "framework/services/VelmoBase.h"
#include "park/online/FriendData.h"
#include "park/online/MyMigration.h"
#include "park/state/AppData.h"
#include "platform/Gpu.h"
#include "platform/Platform.h"
#include "platform/Window.h"
#include "playtest/Player.h"
#include "screens/online/FriendForm.h"
#include "screens/online/OnlineLayout.h"
#include "support/ScreenFixture.h"
#include "support/TempPlayerFolder.h"
#include "ui/forms/FormManager.h"

namespace merrow {
namespace {

// The migration screen, on top or under the message it shows.
bool MigrationScreenIsOpen() {
  return FormManager::GetInstance().Forms().Any(
      [](const Ref<FormBase>& form) { return form->ToString().StartsWith(u"MigrationForm"); });
}

// A title screen as the migration client expects one: it asks the client every frame and draws its panel. Whether
// the client opened the migration screen is seen at once after it was asked: the request fails without a host, and
// the screen may close again before the next frame begins.
class MigrationHost : public MyFormBase {
 public:
  MigrationHost() : MyFormBase(AppData::FORMID_SUB) {}

  bool Update() override {
    answers.push_back(MyMigration::GetInstance().Update(*this));
    openedTheScreen = openedTheScreen || MigrationScreenIsOpen();
    return true;
  }
  void Draw(Graphics& g) override {
    MyFormBase::Draw(g);
    drewNothing = MyMigration::GetInstance().Draw(g);
  }
  // Back belongs to the client here.
  BackKeyUse ProcessBackKey() override { return BackKeyUse::Kept; }

  std::vector<bool> answers;
  bool drewNothing = true;
  bool openedTheScreen = false;
};

class MigrationPanelTest : public ScreenFixture {
 protected:
  MigrationPanelTest() { migration_.migSave_ = Migration::MakeBlock(); }
  ~MigrationPanelTest() override { migration_.migSave_ = blockBefore_; }

  static bool AllAre(const std::vector<bool>& answers, bool answer) {
    return !answers.empty() && std::ranges::all_of(answers, [&](bool a) { return a == answer; });
  }

  MyMigration& migration_ = MyMigration::GetInstance();
  const Ref<Property> blockBefore_ = migration_.migSave_;
  const Ref<MigrationHost> host_ = New<MigrationHost>();
};

// While a migration waits, the host is held, the panel shows, and the cancel key asks first; in the frame of the key
// the host goes on. "No" leaves the migration as it was, "Yes" sends the cancel; with the force flag nothing is asked.
TEST_F(MigrationPanelTest, TheCancelKeyAsksBeforeItCancelsAndLetsTheHostGoOnInItsFrame) {
  Open(host_);
  EXPECT_TRUE(AllAre(host_->answers, true));
  EXPECT_TRUE(host_->drewNothing);

  migration_.SetState(VelmoBase::MIGRATION_START);
  migration_.SetCode(u"AB12");
  host_->answers.clear();
  AwaitScreen();
  EXPECT_TRUE(AllAre(host_->answers, false));
  EXPECT_FALSE(host_->drewNothing);

  host_->answers.clear();
  Press("escape");
  ASSERT_TRUE(player_.Sees(u"Stop moving your data?"));
  EXPECT_EQ(std::ranges::count(host_->answers, true), 1);
  Tap(u"No");
  EXPECT_EQ(FormManager::GetInstance().GetTopForm(), host_);
  EXPECT_FALSE(host_->openedTheScreen);
  EXPECT_EQ(migration_.State(), VelmoBase::MIGRATION_START);

  Press("escape");
  Tap(u"Yes");
  EXPECT_TRUE(host_->openedTheScreen);
  player_.CloseAll();

  migration_.SetForced(true);
  const Ref<MigrationHost> forcedHost = New<MigrationHost>();
  Open(forcedHost);
  Press("escape");
  EXPECT_TRUE(forcedHost->openedTheScreen);
  EXPECT_FALSE(player_.Sees(u"Stop moving your data?"));
  player_.CloseAll();
}

// A friend client whose service offers one random player.
class OfferingFriends : public FriendData {
 public:
  void PlayBonus(int) override {}

 protected:
  Bytes Request(const String&, const String&) const override { return StringEx::GetBytes(u"12|Ann|3|95|0"); }
};

// Draws the random player's card over an otherwise empty friend screen.
class CardHost : public FriendForm {
 public:
  explicit CardHost(FriendData& friends) : FriendForm(TYPE_FRIEND_LIST_EX), friends_(friends) {}

  bool Init() override {
    FriendForm::Init();
    friendData_ = &friends_;
    return true;
  }
  void Draw(Graphics& g) override {
    FriendForm::Draw(g);
    online_layout::CentreLayout(g, *this);
    const ScopeGuard restore([&] { g.SetOrigin(0, 0); });
    card = DrawRandomFriend(g, online_layout::kLayoutSize / 2, 80);
  }

  std::optional<std::array<int, 4>> card;

 private:
  FriendData& friends_;
};

// The card's offer is written in dark brown inside its pale outline.
TEST(RandomFriendCardTest, TheOfferIsWrittenInBrown) {
  TempPlayerFolder folder;
  Player player{{.launch = {.dataDir = folder.Path(), .language = "en"}, .gpu = true}};
  player.NewPark();
  player.Settle();
  OfferingFriends friends;
  friends.SetFriendName(u"Me");
  ASSERT_TRUE(friends.UpdateRandomFriend());
  const Ref<CardHost> host = New<CardHost>(friends);
  FormManager::GetInstance().Push(host);
  player.Frames(20);
  ASSERT_TRUE(player.Sees(u"Send a request"));
  ASSERT_TRUE(host->card.has_value());

  // Around the offer, inside the card, whose purple veil lets nothing of the park through in brown.
  const auto offer = std::ranges::find(player.Texts(), String(u"Send a request"), &Player::DrawnText::text);
  ASSERT_NE(offer, player.Texts().end());
  constexpr int kReach = 100, kAbove = 10, kHeight = 50;
  std::vector<GpuColor> pixels;
  Platform::Current().AfterNextPaint([&] {
    pixels = Gpu::Current().ReadPixels(
        {static_cast<int>(offer->x) - kReach, static_cast<int>(offer->y) - kAbove, 2 * kReach, kHeight});
  });
  player.Frames(1);
  const auto count = [&](int r, int g, int b) {
    constexpr int kLeeway = 12;
    return std::ranges::count_if(pixels, [&](const GpuColor& p) {
      return std::abs(p.r - r) <= kLeeway && std::abs(p.g - g) <= kLeeway && std::abs(p.b - b) <= kLeeway;
    });
  };
  EXPECT_GT(count(85, 50, 16), 0);
  EXPECT_GT(count(255, 246, 222), 0);
  player.CloseAll();
}

}  // namespace
}  // namespace merrow
