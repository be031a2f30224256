/*
 * Interstitial advertisements run against a scripted device, whose state the tests set and read
 * directly. The path is to set a unit, load it and show it, and the tests follow it with and
 * without an advertisement to be had.
 */
#include "framework/services/AdMobPlugin.h"
#include "framework/services/InterstitialAd.h"
#include "framework/text/Language.h"
#include "support/AppFixture.h"
#include "support/ScriptedPlugin.h"

namespace velmo {
namespace {

using AdvertisingTest = AppFixture;
using Ad = ScriptedDevice::Ad;

TEST(AdUnitTest, ATaggedUnitGivesTheIdentifierOfTheLanguage) {
  // The language comes from the surroundings, so the table holds both answers and the test picks
  // one.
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
  ScriptedDevice device;
  const Ref<InterstitialAd> ad = New<InterstitialAd>();
  // Loading needs a unit to be set first.
  EXPECT_THROW(ad->Load(), ArgumentException);
  ad->SetAdUnitId(u"@ja ca-ja @en ca-en");
  ASSERT_TRUE(ad->Load());
  EXPECT_EQ(device.adUnits, std::vector<std::string>{Language::Japanese() ? "ca-ja" : "ca-en"});
  EXPECT_EQ(ad->GetState(), InterstitialAd::State::Loaded);
  EXPECT_TRUE(ad->IsLoaded());
  device.ad->state = Ad::kShow;
  // An advertisement still counts as loaded while it is on show.
  EXPECT_TRUE(ad->IsLoaded());
  device.ad->state = Ad::kLoaded;

  // With the countdown off, Show has reached the device by the time it returns.
  ad->SetEnabledCountDown(false);
  ad->Show();
  EXPECT_EQ(device.ad->shown, 1);
  EXPECT_EQ(device.ad->state, Ad::kClose);
  EXPECT_EQ(ad->GetState(), InterstitialAd::State::None);
  EXPECT_FALSE(ad->IsLoaded());
}

TEST_F(AdvertisingTest, WithoutAnAdvertisementNothingIsShown) {
  ScriptedDevice device;
  device.hasAds = false;
  const Ref<InterstitialAd> ad = New<InterstitialAd>();
  ad->SetAdUnitId(u"ca-app");
  EXPECT_FALSE(ad->Load());
  // Show after a failed load does nothing and does not throw.
  ad->Show();
  EXPECT_EQ(device.ad->shown, 0);
}

}  // namespace
}  // namespace velmo
