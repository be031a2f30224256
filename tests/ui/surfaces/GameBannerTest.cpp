#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "framework/app/IApplication.h"
#include "framework/data/AssetReader.h"
#include "framework/data/Encrypter.h"
#include "framework/graphics/Graphics.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "support/PackBuilder.h"
#include "support/TempPlayerFolder.h"
#include "support/WidgetFixture.h"
#include "ui/surfaces/GameBanner.h"

namespace merrow {
namespace {

namespace fs = std::filesystem;

// The game's assets with a banner pack beside them, for as long as it lives: a folder of links to the real ones.
class BannerAssets {
 public:
  explicit BannerAssets(const std::vector<String>& pictures) {
    for (const fs::directory_entry& entry : fs::directory_iterator(real_))
      fs::create_symlink(entry.path(), folder_.Path() / entry.path().filename());
    PackBuilder pack;
    pack.AddText(u"friend_banner.txt", "Play with me");
    for (const String& picture : pictures) pack.Add(picture, MakePng(640, 100, 0xFF3366CC));
    // Packs lie scrambled among the assets, as the game's own do.
    const Bytes packed = pack.Build();
    Encrypter::Encode(packed);
    Files::Write(folder_.Path() / "banner.dat", packed.Span());
    AssetReader::_init();
  }

 private:
  const fs::path real_ = Files::AssetFolder();
  const TempAssetFolder folder_;
};

class GameBannerTest : public WidgetFixture {
 protected:
  static constexpr int kChangeMillis = 20'001;

  GameBannerTest() {
    banner->SetLocation(0, 100);
    banner->SetSize(480, 75);
    banner->SetRegistTouch(true);
  }

  // One draw; the picture that it offers to touch, or none.
  std::optional<int> Draw() {
    banner->ClearTouchComponent();
    banner->Draw(*g);
    if (banner->GetComponentLength() == 0) return std::nullopt;
    return banner->GetComponent(0)->value;
  }
  std::optional<int> DrawLater() {
    clock.AdvanceMillis(kChangeMillis);
    return Draw();
  }

  SteppedClock& clock = dynamic_cast<SteppedClock&>(Clock::Current());
  Ref<GameBanner> banner = New<GameBanner>();
  Ref<Graphics> g = New<Graphics>();
};

// The friend picture comes first, scaled to the strip's height and centred; after 20 seconds another one replaces it.
TEST_F(GameBannerTest, TheFriendPictureComesFirstAndAnotherFollowsEveryTwentySeconds) {
  const BannerAssets assets({u"friend_banner_00.png", u"park_banner_02.png"});
  EXPECT_EQ(Draw(), 0);
  const Ref<TouchComponent> shown = banner->GetComponent(0);
  EXPECT_EQ((std::array{shown->x, shown->y, shown->width, shown->height}), (std::array{0, 0, 480, 75}));
  EXPECT_EQ(banner->GetFriendBanner(), u"Play with me");
  clock.AdvanceMillis(kChangeMillis - 2);
  EXPECT_EQ(Draw(), 0);
  EXPECT_EQ(DrawLater(), 4);
  EXPECT_EQ(DrawLater(), 0);
}

// With the friend picture alone, the change finds nothing else and leaves the strip empty for one draw.
TEST_F(GameBannerTest, ALonePictureGivesWayToNoneAndThenComesBack) {
  const BannerAssets assets({u"friend_banner_00.png"});
  EXPECT_EQ(Draw(), 0);
  EXPECT_EQ(DrawLater(), std::nullopt);
  EXPECT_EQ(Draw(), 0);
}

// Without the friend picture nothing is ever shown; nor on a strip at or below the bottom of the screen.
TEST_F(GameBannerTest, NoFriendPictureOrAStripOffTheScreenShowsNothing) {
  {
    const BannerAssets assets({u"park_banner_02.png"});
    EXPECT_EQ(Draw(), std::nullopt);
    EXPECT_EQ(DrawLater(), std::nullopt);
  }
  const BannerAssets assets({u"friend_banner_00.png"});
  banner->SetLocation(0, IApplication::GetHeight());
  EXPECT_FALSE(banner->Visible());
  EXPECT_EQ(Draw(), std::nullopt);
  banner->SetLocation(0, 100);
  EXPECT_EQ(Draw(), 0);
}

}  // namespace
}  // namespace merrow
