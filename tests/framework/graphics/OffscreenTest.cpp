/*
 * Renders offscreen targets frame by frame and compares what reaches the screen, one letter per
 * pixel. A target's callbacks look into the fixture each time they run, so a test changes the next
 * frame by assigning dynamics_, statics_ or layout_ before calling Frame. Create has to come
 * first, since Frame draws the target that it stores.
 */
#include "framework/base/FrameKeeper.h"
#include "framework/base/ScopeGuard.h"
#include "framework/data/Config.h"
#include "framework/graphics/MeshManager.h"
#include "framework/graphics/Offscreen.h"
#include "support/CapturedConsole.h"
#include "support/GpuFixture.h"

namespace velmo {
namespace {

class OffscreenTest : public GpuFixture {
 protected:
  // The callbacks of a target point into this fixture, so the targets go before its fields do.
  ~OffscreenTest() override { Offscreen::DisposeAll(); }

  void Create(int density = 1) {
    const auto dynamics = [this](Graphics& target, Offscreen& offscreen) {
      // Returning before the Clear leaves the picture of the last frame standing.
      if (!dynamics_) return false;
      offscreen.Clear(0);
      dynamics_(target);
      return true;
    };
    const auto statics = [this](Graphics& target, Offscreen&) {
      ++staticRenders_;
      if (statics_) statics_(target);
      return true;
    };
    offscreen_ = Offscreen::CreateOffscreen(
        dynamics, statics, [this] { return layout_; }, 0, density);
  }

  // Runs a frame and shows the target on the screen.
  void Frame() {
    Offscreen::LateUpdateAll();
    Offscreen::RenderAll();
    NewFrame();
    g->DrawImage(offscreen_->Image(), 0, 0);
  }

  // The closure copies its values, so it can be kept in a field. A higher depth lies in front.
  static auto Bar(int x, int width, int color, float depth) {
    return [=](Graphics& target) {
      target.SetDepth(depth);
      target.FillRect(x, 0, width, 1, color);
    };
  }

  Offscreen::Layout layout_{10, 10};
  std::function<void(Graphics&)> dynamics_;
  std::function<void(Graphics&)> statics_;
  int staticRenders_ = 0;
  Ref<Offscreen> offscreen_;
};

TEST_F(OffscreenTest, KeepsItsColourBetweenFramesButNotItsDepth) {
  Create();
  dynamics_ = Bar(0, 2, Graphics::RED, 100);
  Frame();
  EXPECT_EQ(Picture(0, 0, 4, 2), (Rows{"RR..", "...."}));
  // At depth 1 this bar would lose column 1 to a leftover depth of 100.
  dynamics_ = Bar(1, 2, Graphics::BLUE, 1);
  Frame();
  EXPECT_EQ(Picture(0, 0, 4, 1), Rows{".BB."});
  dynamics_ = nullptr;
  Frame();
  EXPECT_EQ(Picture(0, 0, 4, 1), Rows{".BB."});
}

TEST_F(OffscreenTest, ShownAreaIsDrawnWithWhatABlurReadsAroundIt) {
  layout_ = {64, 8};
  Create();
  dynamics_ = Bar(0, 64, Graphics::RED, 100);
  // The bar is 64 wide, but only this area and a margin are drawn: column 12 is red, columns 40 to
  // 63 stay empty.
  offscreen_->SetShownArea(Rectangle{0, 0, 2, 1});
  Frame();
  EXPECT_EQ(Picture(0, 0, 2, 1), Rows{"RR"});
  EXPECT_EQ(Picture(12, 0, 1, 1), Rows{"R"});
  EXPECT_EQ(Picture(40, 0, 24, 1), Rows{std::string(24, '.')});

  offscreen_->SetShownArea(std::nullopt);
  Frame();
  EXPECT_EQ(Picture(40, 0, 24, 1), Rows{std::string(24, 'R')});
}

TEST_F(OffscreenTest, StaticLayerIsRecordedOnceMovedAndSortedWithTheDynamicOne) {
  Create();
  statics_ = Bar(1, 4, Graphics::LIME, 50);
  dynamics_ = [](Graphics& target) {
    Bar(0, 2, Graphics::RED, 60)(target);
    Bar(3, 3, Graphics::BLUE, 40)(target);
    // The layer outranks depth: in column 4, yellow at 0 covers green at 50 and blue at 40.
    target.GetMeshManager().SetDepthLayer(1);
    Bar(4, 1, Graphics::YELLOW, 0)(target);
  };
  Frame();
  EXPECT_EQ(Picture(0, 0, 6, 1), Rows{"RRGGYB"});
  // Moves the green bar from columns 1 to 4 of row 0 to columns 0 to 3 of row 1, without another
  // call of statics_.
  offscreen_->SetStaticsTransform(-1, 1, 0, 1, 1);
  Frame();
  EXPECT_EQ(Picture(0, 0, 6, 2), (Rows{"RR.BYB", "GGGG.."}));
  EXPECT_EQ(staticRenders_, 1);
}

TEST_F(OffscreenTest, DisposedPictureMakesTheStaticLayerRecordAgain) {
  Create();
  Ref<Image> picture = MakeImage({"R"});
  statics_ = [&](Graphics& target) { target.DrawImage(picture, 0, 0); };
  dynamics_ = [](Graphics&) {};
  Frame();
  // The blue picture is in place before the red one is disposed; statics_ refers to the variable,
  // so the new recording draws blue.
  std::exchange(picture, MakeImage({"B"}))->Dispose();
  Frame();
  EXPECT_EQ(Picture(0, 0, 1, 1), Rows{"B"});
}

TEST_F(OffscreenTest, FollowsItsLayoutAndDensity) {
  Create(2);
  dynamics_ = Bar(1, 2, Graphics::RED, 0);
  statics_ = Bar(4, 1, Graphics::LIME, 0);
  Frame();
  // 10 units at density 2 need 20 pixels, rounded up to a power of two, 32. Below, 300 x 200
  // becomes 512 x 256.
  EXPECT_EQ(offscreen_->Width(), 32);
  layout_ = {150, 100};
  Frame();
  EXPECT_EQ(std::pair(offscreen_->Width(), offscreen_->Height()), std::pair(512, 256));
  EXPECT_EQ(Picture(0, 0, 6, 2), (Rows{".RR.G.", "......"}));
  EXPECT_EQ(Offscreen::AdjustDensity(5000, 100, 3), 1);
}

TEST_F(OffscreenTest, WarnsOfAFormatThatNoTargetHas) {
  const ScopedValue printing(Config::PRINT, true);
  const CapturedConsole console;
  const auto warnings = [&] {
    return console.Lines().Where([](const String& line) { return line.Contains(u"は使用しないでください。"); });
  };
  layout_ = {10, 10, ImageFormat::ARGB32};
  Create();
  EXPECT_TRUE(warnings().IsEmpty());
  // A new size makes a new texture, which cannot be opaque.
  layout_ = {40, 10, ImageFormat::RGB24};
  Frame();
  ASSERT_EQ(warnings().Count(), 1);
  EXPECT_EQ(warnings().First(), u"RGB24 は使用しないでください。");
  Frame();
  EXPECT_EQ(warnings().Count(), 1);
}

TEST_F(OffscreenTest, BlurSpreadsForItsFramesThenHolds) {
  layout_ = {64, 64, Image::Format::RGB24};
  Create();
  dynamics_ = [](Graphics& target) { target.FillRect(0, 0, 32, 64, Graphics::WHITE); };
  offscreen_->SetBlur(true);
  std::vector<int> spill;
  // dynamics_ is dropped after the first frame, so further spreading comes from the blur alone.
  // The white ends before column 32; column 35 measures the spill.
  for (int frame = 0; frame < 5; ++frame, dynamics_ = nullptr) {
    Frame();
    spill.push_back(Pixel(35, 32) & 0xFF);
  }
  EXPECT_TRUE(0 < spill[0] && spill[0] < spill[1] && spill[1] < spill[2]) << testing::PrintToString(spill);
  EXPECT_EQ(spill[4], spill[2]);
  EXPECT_TRUE(PixelIsNear(4, 32, Graphics::WHITE));
}

TEST_F(OffscreenTest, DrawsOnceIntoAPicture) {
  const Ref<Image> image = MakeImage({"BBB", "BBB"});
  g->DrawImage(image, 0, 0);
  Offscreen::Render(*image, [](Graphics& target, Offscreen&) {
    target.FillRect(1, 0, 2, 1, Graphics::RED);
    return true;
  });
  // Pixels that the callback did not fill show this white, so the old blue is gone.
  NewFrame(Graphics::WHITE);
  g->DrawImage(image, 0, 0);
  EXPECT_EQ(Picture(0, 0, 3, 2), (Rows{"WRR", "WWW"}));
}

TEST_F(OffscreenTest, SurvivesACallbackThatFailsOrDisposesIt) {
  Create();
  int reported = 0;
  const SwallowedHandler strict = SetSwallowedHandler([&](const char*, const std::exception&) { ++reported; });
  dynamics_ = [](Graphics&) { throw Exception(u"broken"); };
  Frame();
  SetSwallowedHandler(strict);
  EXPECT_EQ(reported, 1);
  EXPECT_FALSE(Offscreen::IsRendering());

  // The target is disposed amid its own rendering, and Frame still asks for its Image afterwards;
  // offscreen_ keeps the object alive for that.
  dynamics_ = [&](Graphics&) { offscreen_->Dispose(); };
  Frame();
  EXPECT_TRUE(Offscreen::OffscreenList().IsEmpty());
  FrameKeeper::Release();
  EXPECT_EQ(offscreen_->Image(), nullptr);
}

}  // namespace
}  // namespace velmo
