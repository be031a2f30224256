/*
 * Checks that online texts fill or fall back to their source, and that the offer wall's balance is
 * kept in the engine preferences.
 */
#include <gtest/gtest.h>

#include "framework/data/EnginePrefs.h"
#include "framework/text/Language.h"
#include "park/online/Tapjoy.h"
#include "park/online/VelmoText.h"
#include "support/ScopedConfig.h"
#include "support/TempPlayerFolder.h"

namespace merrow {
namespace {

TEST(OnlinePiecesTest, OnlineTextsFillTheirPlaceholders) {
  EXPECT_TRUE(VelmoText::LT(u"<0>人", 5).Contains(u"5"));
  EXPECT_FALSE(VelmoText::LT(u"<0>人", 5).Contains(u"<0>"));
  EXPECT_EQ(VelmoText::LT(u"まだ訳のない文"), u"まだ訳のない文");
}

TEST(OnlinePiecesTest, TheOfferWallFailsAndItsBalanceNeverGoesNegative) {
  TempPlayerFolder folder;
  MyTapjoy tapjoy;
  tapjoy.Init();
  EXPECT_FALSE(tapjoy.ShowOffers());
  EXPECT_EQ(tapjoy.GetOfferState(), Tapjoy::OfferState::Failed);
  tapjoy.AddBalance(3);
  tapjoy.SubBalance(10);
  EXPECT_EQ(tapjoy.GetBalance(), 0);
  // The default of -1 tells a stored zero from a missing key: 3 less 10 is written as 0.
  EXPECT_EQ(EnginePrefs::GetInt(Tapjoy::PREFS_KEY, -1), 0);
  tapjoy.AddBalance(4);
  MyTapjoy later;
  later.Init();
  EXPECT_EQ(later.GetBalance(), 4);
}

}  // namespace
}  // namespace merrow
