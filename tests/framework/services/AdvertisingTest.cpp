#include "framework/services/AdMobPlugin.h"
#include "framework/services/InterstitialAd.h"
#include "framework/text/Language.h"
#include "platform/Plugin.h"
#include "support/AppFixture.h"

namespace velmo {
namespace {

// A device whose one advertisement loads after a few looks, and leaves the screen a few looks after it was shown.
struct AdDevice : Plugin {
  struct Ad : Interstitial {
    int GetState() override {
      if (state == kLoad && ++looks == kLooks) state = kLoaded;
      if (state == kShow && ++looks == 2 * kLooks) state = kClose;
      return state;
    }
    void Show() override {
      state = kShow;
      ++shown;
    }
    static constexpr int kLoad = 0, kLoaded = 1, kShow = 2, kClose = 3, kLooks = 3;
    int state = kLoad, looks = 0, shown = 0;
  };

  std::shared_ptr<Interstitial> StartInterstitialAd(const std::string& unit) override {
    units.push_back(unit);
    return hasAds ? ad : nullptr;
  }

  bool hasAds = true;
  std::shared_ptr<Ad> ad = std::make_shared<Ad>();
  std::vector<std::string> units;
};

class AdvertisingTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    auto installed = std::make_unique<AdDevice>();
    device = installed.get();
    Plugin::Install(std::move(installed));
  }
  void TearDown() override {
    Plugin::Install(nullptr);
    AppFixture::TearDown();
  }

  AdDevice* device = nullptr;
};

TEST(AdUnitTest, ATaggedUnitGivesTheIdentifierOfTheLanguage) {
  const bool japanese = Language::Japanese();
  const struct {
    const char16_t* unit;
    const char16_t* japanese;
    const char16_t* other;
  } cases[] = {
      {u"ca-app-1", u"ca-app-1", u"ca-app-1"},
      {u"@ja ca-ja-2 @en  ca-en-2", u"ca-ja-2", u"ca-en-2"},
      {u"@en ca-en-3", u"", u"ca-en-3"},
      {u"@ja ca-ja-4", u"ca-ja-4", u""},
  };
  for (const auto& c : cases) {
    const String unit{std::u16string_view(c.unit)};
    EXPECT_EQ(AdMobPlugin::ResolveUnitId(unit), String(std::u16string_view(japanese ? c.japanese : c.other)))
        << unit.ToUtf8();
  }
}

TEST_F(AdvertisingTest, AnAdvertisementIsShownOnceItHasLoadedAndIsThenLetGo) {
  const Ref<InterstitialAd> ad = New<InterstitialAd>();
  EXPECT_THROW(ad->Load(), ArgumentException);
  ad->SetAdUnitId(u"@ja ca-ja @en ca-en");
  ASSERT_TRUE(ad->Load());
  EXPECT_EQ(device->units, std::vector<std::string>{Language::Japanese() ? "ca-ja" : "ca-en"});
  EXPECT_EQ(ad->GetState(), InterstitialAd::State::Loaded);
  EXPECT_TRUE(ad->IsLoaded());
  device->ad->state = AdDevice::Ad::kShow;
  EXPECT_TRUE(ad->IsLoaded());
  device->ad->state = AdDevice::Ad::kLoaded;

  ad->SetEnabledCountDown(false);
  ad->Show();
  EXPECT_EQ(device->ad->shown, 1);
  EXPECT_EQ(device->ad->state, AdDevice::Ad::kClose);
  EXPECT_EQ(ad->GetState(), InterstitialAd::State::None);
  EXPECT_FALSE(ad->IsLoaded());
}

TEST_F(AdvertisingTest, WithoutAnAdvertisementNothingIsShown) {
  device->hasAds = false;
  const Ref<InterstitialAd> ad = New<InterstitialAd>();
  ad->SetAdUnitId(u"ca-app");
  EXPECT_FALSE(ad->Load());
  ad->Show();
  EXPECT_EQ(device->ad->shown, 0);
}

}  // namespace
}  // namespace velmo
