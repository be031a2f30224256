#include <chrono>

#include "framework/base/JThread.h"
#include "framework/graphics/ImageAtlasManager.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/graphics/RowCopy.h"
#include "support/GpuFixture.h"
#include "support/PackBuilder.h"

namespace velmo {
namespace {

using G = Graphics;

// A gradient drawn from its copy must come out pixel for pixel as drawn from its page, stretched by odd factors, so
// that pixel centres fall on the edges between its rows.
class RowCopyTest : public GpuFixture {
 protected:
  void TearDown() override {
    ImageAtlasManager::GetInstance().Dispose();
    GpuFixture::TearDown();
  }

  // Rows of one colour each, from clear to opaque, and then `lastRow` across the bottom.
  static Ref<Image> Gradient(int width, int height, const std::vector<int>& lastRow = {}) {
    List<int> pixels;
    for (int row = 0; row < height; ++row) {
      const int alpha = row * 255 / (height - 1);
      for (int x = 0; x < width; ++x) pixels.Add(alpha << 24 | (row * 37 % 256) << 16 | (255 - row * 11) << 8 | 90);
    }
    for (size_t x = 0; x < lastRow.size(); ++x) pixels[(height - 1) * width + static_cast<int>(x)] = lastRow[x];
    Ref<Image> image = Image::CreateImage(width, height, Image::Format::ARGB32);
    image->SetARGBPixels(0, 0, width, height, pixels.ToArray());
    return image;
  }

  // Below a picture nearly as wide as the page, so that the gradient lies below its top.
  Ref<Image> InAtlas(Ref<Image> picture) {
    above_ = Image::CreateImage(500, 3, Image::Format::ARGB32);
    above_->Clear(G::RED);
    above_->SetImageAtlasId(0);
    picture->SetImageAtlasId(0);
    return picture;
  }

  // The whole screen after a batch of `draw` over grey, as the park's frame draws it.
  std::vector<GpuColor> Screen(int alpha, const std::function<void()>& draw) {
    NewFrame(G::GRAY);
    g->BeginGLRender(true);
    g->SetRenderMode(G::OP_ADD, alpha, 255 - alpha);
    draw();
    g->EndGLRender();
    return Gpu::Current().ReadPixels({0, 0, kScreenSize, kScreenSize});
  }

  Ref<Image> above_;
};

TEST_F(RowCopyTest, AGradientDrawsFromItsCopyAsFromItsPage) {
  const Ref<Image> veil = InAtlas(Gradient(8, 13));
  ASSERT_TRUE(veil->IsInAtlas());
  ASSERT_GT(veil->atlasRegion_->Y, 0);
  RowCopy copy;
  struct Case {
    float y, height;
    int alpha;
  };
  for (const Case& c : {Case{0, 128, 255}, Case{0, 128, 230}, Case{3, 97.5f, 230}, Case{-5, 131, 128}}) {
    const std::vector<GpuColor> fromPage =
        Screen(c.alpha, [&] { g->DrawScaledImage(veil, 0, c.y, 128, c.height, 0, 0, 8, 13); });
    const std::vector<GpuColor> fromCopy = Screen(c.alpha, [&] { copy.DrawScaled(*g, veil, 0, c.y, 128, c.height); });
    ASSERT_TRUE(copy.Copy()) << c.height;
    EXPECT_EQ(copy.Copy()->GetHeight(), veil->atlasRegion_->Atlas->GetImage()->GetHeight());
    EXPECT_TRUE(fromCopy == fromPage) << "at " << c.y << ", " << c.height << " high, alpha " << c.alpha;
  }
}

TEST_F(RowCopyTest, APictureThatIsNoGradientOrNotInAPageDrawsItself) {
  const Ref<Image> twoColours = InAtlas(Gradient(4, 6, {G::RED, G::RED, G::BLUE, G::RED}));
  const Ref<Image> alone = Gradient(4, 6);
  for (const Ref<Image>& picture : {twoColours, alone}) {
    RowCopy copy;
    const std::vector<GpuColor> itself = Screen(230, [&] { g->DrawScaledImage(picture, 0, 0, 128, 100, 0, 0, 4, 6); });
    EXPECT_TRUE(Screen(230, [&] { copy.DrawScaled(*g, picture, 0, 0, 128, 100); }) == itself);
    EXPECT_FALSE(copy.Copy());
  }
}

TEST_F(RowCopyTest, ACopyIsMadeAgainWhenItsPictureMovesOrTheCopyIsEvicted) {
  const Ref<Image> veil = InAtlas(Gradient(8, 13));
  RowCopy copy;
  copy.DrawScaled(*g, veil, 0, 0, 128, 128);
  ASSERT_TRUE(copy.Copy());
  veil->SetImageAtlasId(Image::kNoAtlas);
  const std::vector<GpuColor> itself = Screen(230, [&] { g->DrawScaledImage(veil, 0, 0, 128, 128, 0, 0, 8, 13); });
  EXPECT_TRUE(Screen(230, [&] { copy.DrawScaled(*g, veil, 0, 0, 128, 128); }) == itself);
  EXPECT_FALSE(copy.Copy());
  veil->SetImageAtlasId(0);
  copy.DrawScaled(*g, veil, 0, 0, 128, 128);
  ASSERT_TRUE(copy.Copy());

  // And when the copy was evicted.
  const Ref<Image> evicted = copy.Copy();
  evicted->Dispose();
  copy.DrawScaled(*g, veil, 0, 0, 128, 128);
  ASSERT_TRUE(copy.Copy());
  EXPECT_NE(copy.Copy().Get(), evicted.Get());
  EXPECT_FALSE(copy.Copy()->IsDisposed());
}

// A ready-made page of one colour, read from its file, whose picture "a.png" lies at 1, 1.
TEST_F(RowCopyTest, APageReadFromItsFileLetsItsPixelsGoAgainAndOneOfFewerBitsIsNotCopied) {
  constexpr int kHalfClearRed = 0x80FF0000;
  struct Case {
    int color;
    bool copied;  // an opaque page is kept in fewer bits on the GPU
  };
  for (const Case c : {Case{kHalfClearRed, true}, Case{G::RED, false}}) {
    ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
    atlases.LoadImageAtlas(0, Image::Load(MakePng(8, 8, c.color)), u"0\n1\na.png,1,1,2,3,0");
    ResourceManager resources;
    resources.Load(PackBuilder().AddText(u"img.inf", "a.png").Add(u"a.png", MakePng(2, 3, G::BLUE)).Build());
    const Ref<Image> picture = resources.img[0];
    ASSERT_TRUE(picture->IsInAtlas());
    Texture& page = *picture->atlasRegion_->Atlas->GetImage()->GetImage();

    const std::vector<GpuColor> itself = Screen(230, [&] { g->DrawScaledImage(picture, 0, 0, 128, 77, 0, 0, 2, 3); });
    ASSERT_FALSE(page.HoldsPixels());
    // The page is decoded on a helper, not by the draw, which draws the picture from the page until the copy is made.
    const int64_t inPlaceBefore = Texture::RedecodeInPlaceCount();
    RowCopy copy;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    do {
      ASSERT_TRUE(Screen(230, [&] { copy.DrawScaled(*g, picture, 0, 0, 128, 77); }) == itself) << c.color;
      JThread::Sleep(1);
    } while (c.copied && !copy.Copy() && std::chrono::steady_clock::now() < giveUp);
    EXPECT_EQ(static_cast<bool>(copy.Copy()), c.copied);
    EXPECT_EQ(Texture::RedecodeInPlaceCount(), inPlaceBefore);
    EXPECT_FALSE(page.HoldsPixels());
    EXPECT_FALSE(page.IsDecodingAhead());
    resources.Dispose();
    atlases.Dispose();
  }
}

}  // namespace
}  // namespace velmo
