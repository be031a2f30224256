#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <thread>

#include "framework/app/IApplication.h"
#include "framework/base/JThread.h"
#include "framework/base/ScopeGuard.h"
#include "framework/graphics/AtlasDrawCounts.h"
#include "framework/graphics/AtlasHoldings.h"
#include "framework/graphics/ImageAtlasManager.h"
#include "framework/graphics/ResourceManager.h"
#include "support/GpuFixture.h"
#include "support/PackBuilder.h"

namespace velmo {
namespace {

using Result = Image::Result;
using Place = std::pair<int, int>;

class ImageAtlasTest : public GpuFixture {
 protected:
  ~ImageAtlasTest() override {
    atlases_.Dispose();
    atlases_.SetClock(AtlasPageTimes::Never(), AtlasPageTimes::Never());
    atlases_.SetPagesWanted(true);
  }

  void LetFramesPass(int frames) {
    for (int frame = 0; frame < frames; ++frame) atlases_.TendPages();
  }
  // A ready-made page of one colour whose picture "a.png" lies at 1, 1, and which can be drawn at `times`.
  Texture& LoadPage(int size, const AtlasPageTimes& times, int id = 0, int color = Graphics::RED) {
    atlases_.LoadImageAtlas(id, Image::Load(MakePng(size, size, color)), u"0\n1\na.png,1,1,2,1,0");
    atlases_.SetPageTimes(id, times);
    return *atlases_.GetAtlas(id)->GetImage()->GetImage();
  }
  // A pack of one blue picture, "a.png", 2 x 1, which such a page serves in its own colour.
  static Bytes APicturePack() {
    return PackBuilder().AddText(u"img.inf", "a.png").Add(u"a.png", MakePng(2, 1, Graphics::BLUE)).Build();
  }
  // Draws the pack's picture at the origin in a frame of its own, and reads it with the pixel beside it.
  Rows DrawnPicture(const ResourceManager& resources) {
    NewFrame();
    g->DrawImage(resources.img[0], 0, 0);
    return Picture(0, 0, 3, 1);
  }
  // Frames, each made by `frame`, until `done`: the decoding ahead runs on a thread of its own, which is given real
  // time between them; a busy machine or the memory checkers may keep it waiting long, and only a hang runs out.
  static bool FramesUntil(const std::function<bool()>& done, const std::function<void()>& frame) {
    const auto giveUp = std::chrono::steady_clock::now() + kDecodingPatience;
    while (!done() && std::chrono::steady_clock::now() < giveUp) {
      frame();
      JThread::Sleep(1);
    }
    return done();
  }
  // As a park's loading worker does behind its screen, while the main thread only answers it and draws nothing.
  void ReadyFromAWorker(const AtlasPageTimes& now, const AtlasPageTimes& soon) {
    const Ref<JThread> worker = New<JThread>([&] { atlases_.SetClockAndReadyPages(now, soon); });
    worker->Start();
    while (worker->IsAlive()) IApplication::ExecuteUIMethods();
    worker->Join();
  }
  // Frames until the page is on the GPU, with the decoding ahead given the time it needs.
  void TendUntilOnGpu(const Texture& page) {
    ASSERT_TRUE(FramesUntil([&] { return page.IsOnGpu(); }, [&] { atlases_.TendPages(); }));
  }

  static Ref<Image> Solid(int width, int height, int color = Graphics::RED, const String& name = u"") {
    Ref<Image> image = Image::Load(MakePng(width, height, color));
    image->SetName(name);
    return image;
  }
  static Place Put(const Ref<Image>& image) {
    EXPECT_EQ(image->SetImageAtlasId(0), Result::Success);
    return {image->atlasRegion_->X, image->atlasRegion_->Y};
  }

  static constexpr std::chrono::minutes kDecodingPatience{1};
  static constexpr AtlasPageTimes kSpringDay = {AtlasPageTimes::kDay, 1 << 0};
  static constexpr AtlasPageTimes kSpringDayAndNight = {AtlasPageTimes::kEveryHour, 1 << 0};
  static constexpr AtlasPageTimes kSpringNight = {AtlasPageTimes::kNight, 1 << 0};

  ImageAtlasManager& atlases_ = ImageAtlasManager::GetInstance();
};

TEST_F(ImageAtlasTest, PicturesDrawInOneCallAlsoWhenAddedAfterTheUpload) {
  const Ref<Image> first = MakeImage({"RG", "B."});
  const Ref<Image> second = MakeImage({"Y.", "WW"});
  EXPECT_EQ(Put(first), Place(0, 0));
  g->DrawImage(first, 0, 0);
  EXPECT_EQ(Put(second), Place(3, 0));
  EXPECT_EQ(second->GetImage(), nullptr);

  NewFrame();
  g->BeginGLRender();
  g->DrawImage(second, 0, 0);
  g->DrawImage(first, 2, 0);
  g->EndGLRender();
  EXPECT_EQ(Gpu::Current().Stats().drawCalls, 1);
  EXPECT_EQ(Picture(0, 0, 5, 2), (Rows{"Y.RG.", "WWB.."}));

  EXPECT_EQ(second->SetImageAtlasId(Image::kNoAtlas), Result::Success);
  EXPECT_THAT(second->GetARGBPixels(0, 0, 1, 2), testing::ElementsAre(Graphics::YELLOW, Graphics::WHITE));
}

TEST_F(ImageAtlasTest, FreeSpaceIsTakenAtOnceOnlyWhenItIsSnug) {
  const Ref<Image> removed = Solid(40, 40);
  Put(removed);
  removed->Dispose();
  EXPECT_EQ(Put(Solid(20, 20)), Place(41, 0));
  EXPECT_EQ(Put(Solid(40, 30)), Place(0, 0));
}

TEST_F(ImageAtlasTest, WhatDoesNotFitGoesToTheNextAtlasOrKeepsItsTexture) {
  const Array<Ref<Image>> images{Solid(64, 64), Solid(64, 64), Solid(65, 1)};
  atlases_.ImageToAtlas(0, 2, 64, images, nullptr);
  EXPECT_TRUE(images[0]->IsInAtlas() && images[1]->IsInAtlas());
  EXPECT_EQ(images[1]->ImageAtlasId(), 1);
  EXPECT_TRUE(!images[2]->IsInAtlas() && images[2]->GetImage());
}

TEST_F(ImageAtlasTest, CompactionClosesGapsAndKeepsPixels) {
  const Ref<Image> gap = Solid(30, 30);
  const Ref<Image> small = Solid(5, 5, Graphics::BLUE);
  const Ref<Image> tall = Solid(5, 20, Graphics::LIME);
  for (const Ref<Image>& image : {gap, small, tall}) Put(image);
  gap->Dispose();
  atlases_.Compaction(-1);
  EXPECT_EQ(Put(tall), Place(0, 0));
  EXPECT_EQ(Put(small), Place(6, 0));
  EXPECT_EQ(small->GetARGBPixel(4, 4), Graphics::BLUE);
}

TEST_F(ImageAtlasTest, HintReservesPlacesAndADamagedOneIsIgnored) {
  Put(Solid(10, 10, Graphics::RED, u"a.png"));
  const Place hinted = Put(Solid(10, 10, Graphics::RED, u"b.png"));
  const String hint = atlases_.GetAtlas(0)->GetHint();

  atlases_.GetAtlas(0)->SetHint(hint);
  const Ref<Image> b = Solid(10, 10, Graphics::RED, u"b.png");
  EXPECT_EQ(Put(b), hinted);
  b->Dispose();
  EXPECT_EQ(Put(Solid(10, 10)), Place(22, 0));

  atlases_.GetAtlas(0)->SetHint(hint.Substring(0, hint.Length() - 8));
  EXPECT_EQ(Put(Solid(10, 10, Graphics::RED, u"b.png")), Place(0, 0));
}

TEST_F(ImageAtlasTest, ReadyMadeAtlasServesAPackEveryTimeItIsLoaded) {
  atlases_.LoadImageAtlas(0, MakeImage({"....", ".RG.", "....", "...."}), u"0\n1\na.png,1,1,2,1,0");
  const Bytes pack = APicturePack();
  for (int round = 0; round < 2; ++round) {
    ResourceManager resources;
    resources.Load(pack);
    EXPECT_EQ(resources.img[0]->Width(), 2);
    EXPECT_EQ(DrawnPicture(resources), Rows{"RG."});
    resources.Dispose();
  }
  EXPECT_EQ(atlases_.GetAtlas(0)->GetAtlasInfo().totalImages, 0);
}

// The loader reads a page's hint beside the decoding of the pages, and the main thread only places it.
TEST_F(ImageAtlasTest, AHintReadOnAnotherThreadServesThePicturesOfItsText) {
  ImageAtlas::Hint hint;
  std::thread([&] { hint = ImageAtlas::ReadHint(u"0\n2\na.png,1,1,2,1,0\nb.png,0,3,1,1,0", Array<String>{u"b"}); })
      .join();
  atlases_.LoadImageAtlas(0, MakeImage({"....", ".RG.", "....", "Y..."}), std::move(hint));
  const Bytes pack = PackBuilder()
                         .AddText(u"img.inf", "a.png\nb.png")
                         .Add(u"a.png", MakePng(2, 1, Graphics::BLUE))
                         .Add(u"b.png", MakePng(1, 1, Graphics::BLUE))
                         .Build();
  ResourceManager resources;
  resources.Load(pack);
  NewFrame();
  g->DrawImage(resources.img[0], 0, 0);
  g->DrawImage(resources.img[1], 3, 0);
  EXPECT_EQ(Picture(0, 0, 4, 1), Rows{"RG.B"});
  resources.Dispose();
}

// A pack loaded on a worker tells from the holdings that the main thread took which pictures it decodes itself. An
// answer that the atlases have outgrown, either way, still gives every picture its own pixels.
TEST_F(ImageAtlasTest, APackLoadedOnAWorkerGoesByTheAtlasesHoldingsAlsoWhenTheyAreOutgrown) {
  const Bytes blue = MakePng(2, 1, Graphics::BLUE);
  const Bytes pack = PackBuilder()
                         .AddText(u"img.inf", "a.png\nb.png")
                         .Add(u"a.png", MakePng(1, 1, Graphics::BLUE))
                         .Add(u"b.png", blue)
                         .Build();
  const ScopeGuard forget([] { AtlasHoldings::SetCurrent(nullptr); });
  const auto takeHoldings = [&] {
    AtlasHoldings::SetCurrent(std::make_shared<const AtlasHoldings>(AtlasHoldings::Take(atlases_)));
  };
  const auto loadAtlas = [&] {
    atlases_.LoadImageAtlas(0, MakeImage({"....", ".RG.", "....", "...."}), u"0\n1\nb.png,1,1,2,1,0");
  };
  struct Case {
    const char* name;
    std::function<void()> arrange;
    bool held;  // what the holdings answer for b.png
    Rows drawn;
  };
  const Case cases[] = {
      {"taken after the atlas", [&] { loadAtlas(), takeHoldings(); }, true, Rows{"BRG"}},
      {"taken before the atlas", [&] { takeHoldings(), loadAtlas(); }, false, Rows{"BRG"}},
      {"the atlas gone since", [&] { loadAtlas(), takeHoldings(), atlases_.Dispose(); }, true, Rows{"BBB"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    test.arrange();
    EXPECT_EQ(AtlasHoldings::Current()->HoldsPicture(u"b.png", blue), test.held);
    ResourceManager resources;
    const Ref<JThread> worker = New<JThread>([&] { resources.Load(pack); });
    worker->Start();
    while (worker->IsAlive()) IApplication::ExecuteUIMethods();
    worker->Join();
    ASSERT_TRUE(resources.img[0] && resources.img[1]);
    NewFrame();
    g->DrawImage(resources.img[0], 0, 0);
    g->DrawImage(resources.img[1], 1, 0);
    EXPECT_EQ(Picture(0, 0, 3, 1), test.drawn);
    resources.Dispose();
    atlases_.Dispose();
  }
}

// The pictures that no atlas holds are decoded before their turn, side by side; each is still made in its turn.
TEST_F(ImageAtlasTest, PackPicturesBesideAReadyMadeAtlasAreMadeInTheirOrder) {
  atlases_.LoadImageAtlas(0, MakeImage({"....", ".RG.", "....", "...."}), u"0\n1\nb.png,1,1,2,1,0");
  const Bytes pack = PackBuilder()
                         .AddText(u"img.inf", "a.png\nb.png\nc.png,24\ncut.png")
                         .Add(u"a.png", MakePng(1, 1, Graphics::BLUE))
                         .Add(u"b.png", MakePng(2, 1, Graphics::BLUE))
                         .Add(u"c.png", MakePng(1, 1, Graphics::LIME))
                         .Add(u"cut.png", MakePng(4, 4, Graphics::LIME).Slice(0, 45))
                         .Build();
  ResourceManager resources;
  resources.Load(pack);
  ASSERT_TRUE(resources.img[0] && resources.img[1] && resources.img[2]);
  EXPECT_FALSE(resources.img[0]->IsInAtlas());
  EXPECT_TRUE(resources.img[1]->IsInAtlas());
  EXPECT_EQ(resources.img[2]->format_, Image::Format::RGB24);
  EXPECT_FALSE(resources.img[3]);
  const List<Ref<Image>> all = Image::All();
  EXPECT_LT(all.IndexOf(resources.img[0]), all.IndexOf(resources.img[1]));
  EXPECT_LT(all.IndexOf(resources.img[1]), all.IndexOf(resources.img[2]));

  NewFrame();
  g->DrawImage(resources.img[0], 0, 0);
  g->DrawImage(resources.img[1], 1, 0);
  g->DrawImage(resources.img[2], 3, 0);
  EXPECT_EQ(Picture(0, 0, 4, 1), Rows{"BRGG"});
  resources.Dispose();
}

TEST_F(ImageAtlasTest, AReadyMadePageLetsItsCopiesGoOnlyWhileUndrawnAndComesBackTheSame) {
  const auto letFramesPass = [&](int frames) { LetFramesPass(frames); };
  const Ref<Image> page = Image::Load(MakePng(4, 4, Graphics::RED));
  Texture& texture = *page->GetImage();
  atlases_.LoadImageAtlas(0, page, u"0\n1\na.png,1,1,2,1,0");
  // A night page, while nobody has said what time it is.
  atlases_.SetPageTimes(0, kSpringNight);
  ResourceManager resources;
  resources.Load(APicturePack());
  const auto uploadsOfADraw = [&] {
    EXPECT_EQ(DrawnPicture(resources), Rows{"RR."});
    return Gpu::Current().Stats().textureUploads;
  };

  // Decoded at the start and never drawn: the pixels go.
  letFramesPass(ImageAtlas::kIdleFrames - 1);
  EXPECT_TRUE(texture.HoldsPixels());
  letFramesPass(1);
  EXPECT_FALSE(texture.HoldsPixels());

  // Drawn, the page is decoded again and uploaded, and it stays while it is drawn at least once in every stretch.
  EXPECT_EQ(uploadsOfADraw(), 1);
  EXPECT_FALSE(texture.HoldsPixels());
  letFramesPass(ImageAtlas::kIdleFrames);
  EXPECT_EQ(uploadsOfADraw(), 0);
  letFramesPass(ImageAtlas::kIdleFrames + 1);
  EXPECT_EQ(uploadsOfADraw(), 1);

  // Pixels written since the decoding cannot be made again, so they stay.
  page->SetARGBPixels(0, 0, 1, 1, Array<int>{Graphics::BLUE});
  letFramesPass(2 * ImageAtlas::kIdleFrames);
  EXPECT_TRUE(texture.HoldsPixels());
  resources.Dispose();
}

TEST_F(ImageAtlasTest, AReadyMadePageIsIndicesOrOfHardEdgesInFewerBitsOnTheGpuUntilItIsWritten) {
  constexpr int kHalfClearRed = 0x80FF0000;
  const auto formatOnGpu = [](Texture& texture) { return texture.Handle()->Format(); };
  // Clear and opaque pixels alone, as the map's pages have, decoded where it is drawn before its colours could be
  // counted; a translucent one, as a page of glows has.
  EXPECT_EQ(formatOnGpu(LoadPage(4, kSpringDayAndNight)), GpuTexelFormat::Rgb5A1);
  atlases_.LoadImageAtlas(0, Image::Load(MakePng(4, 4, kHalfClearRed)), u"0\n0");
  EXPECT_EQ(formatOnGpu(*atlases_.GetAtlas(0)->GetImage()->GetImage()), GpuTexelFormat::Rgba8);
  // A picture of its own, even of hard edges.
  EXPECT_EQ(formatOnGpu(*Image::Load(MakePng(4, 4, Graphics::RED))->GetImage()), GpuTexelFormat::Rgba8);

  // A page that comes back ahead of its draw, decoded on a helper, comes back as indices into its colours kept
  // whole; drawn smoothed, in fewer bits.
  Texture& page = LoadPage(4, kSpringNight);
  atlases_.SetClock(kSpringDay, kSpringDay);
  LetFramesPass(ImageAtlas::kIdleFrames);
  ASSERT_FALSE(page.IsOnGpu());
  atlases_.SetClock(kSpringDay, kSpringDayAndNight);
  TendUntilOnGpu(page);
  EXPECT_TRUE(page.Handle()->IsIndexed());
  EXPECT_EQ(formatOnGpu(page), GpuTexelFormat::Rgba8);
  page.SetFilter(ImageFilter::Bilinear);
  EXPECT_FALSE(page.Handle()->IsIndexed());
  EXPECT_EQ(formatOnGpu(page), GpuTexelFormat::Rgb5A1);
  page.SetFilter(ImageFilter::Point);

  // Written, it may hold what fewer bits cannot, and is drawn from eight bits again.
  Image& written = *atlases_.GetAtlas(0)->GetImage();
  written.SetARGBPixels(0, 0, 1, 1, Array<int>{kHalfClearRed});
  written.Apply();
  EXPECT_EQ(formatOnGpu(page), GpuTexelFormat::Rgba8);
  EXPECT_FALSE(page.Handle()->IsIndexed());
  NewFrame();
  g->DrawImage(&written, 0, 0);
  EXPECT_TRUE(PixelIsNear(0, 0, 0x800000));
  EXPECT_TRUE(PixelIsNear(1, 0, 0xFF0000));
}

TEST_F(ImageAtlasTest, APageThatComesBackAheadIsIndicesIntoItsOwnColoursUnlessItIsSmoothed) {
  constexpr int kWidth = 512;
  // Columns of colours apart, the two rows in opposite orders so that the screen shows indices past 255 in either,
  // and a pixel at alpha 94 off the screen, as a page of the night has them.
  const auto colorOf = [](int i) {
    return GpuColor{static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 8), static_cast<uint8_t>(i * 13), 255};
  };
  const auto pageOf = [&](int colors, bool translucent) {
    std::vector<GpuColor> pixels(2 * kWidth);
    for (int x = 0; x < kWidth; ++x) {
      pixels[x] = colorOf(x % colors);
      pixels[kWidth + x] = colorOf((colors - 1 - x % colors + colors) % colors);
    }
    if (translucent) pixels[kWidth - 1].a = 94;
    Texture picture(kWidth, 2, ImageFormat::ARGB32, ImageFilter::Point);
    picture.SetPixels(picture.Bounds(), pixels);
    return std::pair(picture.EncodeToPNG(), pixels);
  };
  struct Case {
    int colors;
    bool translucent;
    ImageFilter filter;
    int indexBytes;  // 0 for a copy of colours
    GpuTexelFormat format;
  };
  // Indices keep the colours whole, also of a page of hard edges; where two bytes would take what fewer bits would,
  // the colours are kept whole instead, read once a pixel.
  for (const Case& c : {Case{200, false, ImageFilter::Point, 1, GpuTexelFormat::Rgba8},
                        Case{300, true, ImageFilter::Point, 2, GpuTexelFormat::Rgba8},
                        Case{100, true, ImageFilter::Point, 1, GpuTexelFormat::Rgba8},
                        Case{300, false, ImageFilter::Point, 0, GpuTexelFormat::Rgba8},
                        // Smoothing needs colours, in fewer bits where the edges are hard.
                        Case{100, true, ImageFilter::Bilinear, 0, GpuTexelFormat::Rgba8},
                        Case{300, false, ImageFilter::Bilinear, 0, GpuTexelFormat::Rgb5A1}}) {
    SCOPED_TRACE(testing::Message() << c.colors << " colours, translucent " << c.translucent);
    const auto [file, pixels] = pageOf(c.colors, c.translucent);
    const Ref<Image> image = Image::Load(file);
    image->SetFilterMode(c.filter);
    atlases_.LoadImageAtlas(0, image, u"0\n0");
    atlases_.SetPageTimes(0, kSpringNight);
    Texture& page = *atlases_.GetAtlas(0)->GetImage()->GetImage();
    atlases_.SetClock(kSpringDay, kSpringDay);
    LetFramesPass(ImageAtlas::kIdleFrames);
    ASSERT_FALSE(page.HoldsPixels());
    atlases_.SetClock(kSpringDay, kSpringDayAndNight);
    TendUntilOnGpu(page);

    const GpuTexture& copy = *page.Handle();
    EXPECT_EQ(copy.IsIndexed(), c.indexBytes > 0);
    EXPECT_EQ(copy.IndexBytes(), c.indexBytes);
    EXPECT_EQ(copy.Format(), c.format);
    if (c.format == GpuTexelFormat::Rgba8 && c.filter == ImageFilter::Point) {
      NewFrame();
      g->DrawImage(atlases_.GetAtlas(0)->GetImage(), 0, 0);
      for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < kScreenSize; ++x) {
          const GpuColor want = pixels[(1 - y) * kWidth + x];
          ASSERT_EQ(Pixel(x, y) & 0xFFFFFF, want.r << 16 | want.g << 8 | want.b) << "at " << x << ", " << y;
        }
      }
    }
    if (copy.IsIndexed()) {
      // Written, it may hold a colour that the palette does not, and is drawn from its colours again.
      Image& written = *atlases_.GetAtlas(0)->GetImage();
      written.SetARGBPixels(0, 0, 1, 1, Array<int>{static_cast<int>(0xFF123456)});
      written.Apply();
      EXPECT_FALSE(page.Handle()->IsIndexed());
      NewFrame();
      g->DrawImage(&written, 0, 0);
      EXPECT_EQ(Pixel(0, 0) & 0xFFFFFF, 0x123456);
    }
    atlases_.Dispose();
  }
}

// A page's decoding for the GPU writes its indices, which stand in for its colours until the GPU has them: decoded
// ahead, where its colours are counted, or again at a draw with the colours already known, it sends the indices that
// draw its file's pixels; read meanwhile, it gives them from the indices; written, it keeps colours and no indices.
TEST_F(ImageAtlasTest, APageDecodedForTheGpuHoldsItsIndicesInPlaceOfItsColoursUntilItIsWritten) {
  constexpr int kWidth = kScreenSize;
  constexpr int kHeight = 4;
  for (const int colors : {200, 300}) {
    SCOPED_TRACE(testing::Message() << colors << " colours");
    // The colours scrambled, so that one past the 256th comes after the first row.
    std::vector<GpuColor> pixels(kWidth * kHeight);
    for (int i = 0; i < kWidth * kHeight; ++i) {
      const int color = i * 37 % colors;
      pixels[i] = {static_cast<uint8_t>(color), static_cast<uint8_t>(color >> 8), static_cast<uint8_t>(color * 13), 255};
    }
    Texture picture(kWidth, kHeight, ImageFormat::ARGB32, ImageFilter::Point);
    picture.SetPixels(picture.Bounds(), pixels);
    atlases_.LoadImageAtlas(0, Image::Load(picture.EncodeToPNG()), u"0\n0");
    Image& image = *atlases_.GetAtlas(0)->GetImage();
    Texture& page = *image.GetImage();
    // Drawn for the first time, a picture reads its pixels to learn whether it is translucent; so that no draw reads
    // them below, that is learnt while they are held.
    image.GetAlphaType();
    const auto drawsItsFile = [&](const char* when) {
      SCOPED_TRACE(when);
      NewFrame();
      g->DrawImage(&image, 0, 0);
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
          const GpuColor want = pixels[(kHeight - 1 - y) * kWidth + x];
          ASSERT_EQ(Pixel(x, y) & 0xFFFFFF, want.r << 16 | want.g << 8 | want.b) << "at " << x << ", " << y;
        }
      }
    };

    // Ahead, on a helper, with its colours counted; the read takes its colours from the indices, which stay.
    const int64_t inPlace = Texture::RedecodeInPlaceCount();
    ASSERT_TRUE(page.LetCopiesGo());
    page.DecodeAhead();
    ASSERT_TRUE(FramesUntil([&] { return page.HasDecodedAhead(); }, [] {}));
    page.BringBack();
    if (colors > 256) {
      // Of hard edges, two bytes an index would save nothing on fewer bits: the helper gives back its colours whole.
      EXPECT_FALSE(page.HoldsIndices());
      EXPECT_TRUE(page.HoldsPixels());
      for (int i = 0; i < kWidth * kHeight; i += 7) ASSERT_EQ(page.GetPixel(i % kWidth, i / kWidth), pixels[i]) << i;
      EXPECT_FALSE(page.Handle()->IsIndexed());
      EXPECT_EQ(page.Handle()->Format(), GpuTexelFormat::Rgba8);
      drawsItsFile("decoded ahead, its colours kept");
      EXPECT_EQ(Texture::RedecodeInPlaceCount(), inPlace);
      atlases_.Dispose();
      continue;
    }
    ASSERT_TRUE(page.HoldsIndices());
    for (int i = 0; i < kWidth * kHeight; i += 7) ASSERT_EQ(page.GetPixel(i % kWidth, i / kWidth), pixels[i]) << i;
    EXPECT_TRUE(page.HoldsIndices());
    EXPECT_TRUE(page.Handle()->IsIndexed());
    EXPECT_EQ(page.Handle()->IndexBytes(), colors > 256 ? 2 : 1);
    EXPECT_FALSE(page.HoldsPixels());
    drawsItsFile("decoded ahead");
    EXPECT_EQ(Texture::RedecodeInPlaceCount(), inPlace);

    // Again at the draw, from the colours it knows; and after a read that brought back colours, not indices.
    ASSERT_TRUE(page.LetCopiesGo());
    drawsItsFile("decoded at the draw");
    EXPECT_EQ(Texture::RedecodeInPlaceCount(), inPlace + 1);
    EXPECT_TRUE(page.Handle()->IsIndexed());
    ASSERT_TRUE(page.LetCopiesGo());
    EXPECT_EQ(page.GetPixel(5, 3), pixels[3 * kWidth + 5]);
    EXPECT_FALSE(page.HoldsIndices());
    drawsItsFile("read, then drawn");
    EXPECT_TRUE(page.Handle()->IsIndexed());

    // Written while it holds indices, with a colour that they cannot name.
    ASSERT_TRUE(page.LetCopiesGo());
    page.DecodeAhead();
    page.BringBack();
    ASSERT_TRUE(page.HoldsIndices());
    constexpr GpuColor kNewColor{0x12, 0x34, 0x56, 255};
    page.SetPixel(9, kHeight - 1, kNewColor);
    page.Apply();
    EXPECT_FALSE(page.HoldsIndices());
    EXPECT_FALSE(page.Handle()->IsIndexed());
    pixels[(kHeight - 1) * kWidth + 9] = kNewColor;
    drawsItsFile("written");
    atlases_.Dispose();
  }
}

TEST_F(ImageAtlasTest, APageOfMoreColoursThanIndicesCanNameKeepsItsColours) {
  // 65,537 colours: every red, green and blue at two levels of alpha.
  std::vector<GpuColor> pixels(512 * 256);
  for (size_t i = 0; i < pixels.size(); ++i) {
    pixels[i] = {static_cast<uint8_t>(i), static_cast<uint8_t>(i >> 8), 40, static_cast<uint8_t>(i < 65537 ? 255 : 94)};
  }
  Texture picture(512, 256, ImageFormat::ARGB32, ImageFilter::Point);
  picture.SetPixels(picture.Bounds(), pixels);
  atlases_.LoadImageAtlas(0, Image::Load(picture.EncodeToPNG()), u"0\n0");
  atlases_.SetPageTimes(0, kSpringNight);
  Texture& page = *atlases_.GetAtlas(0)->GetImage()->GetImage();
  atlases_.SetClock(kSpringDay, kSpringDay);
  LetFramesPass(ImageAtlas::kIdleFrames);
  atlases_.SetClock(kSpringDay, kSpringDayAndNight);
  TendUntilOnGpu(page);
  EXPECT_FALSE(page.Handle()->IsIndexed());
  EXPECT_EQ(page.Handle()->Format(), GpuTexelFormat::Rgba8);
}

TEST_F(ImageAtlasTest, APageStaysWhileItCanBeDrawnAndComesBackAheadOfItsDrawWhenItSoonCan) {
  Texture& page = LoadPage(4, kSpringNight);
  ResourceManager resources;
  resources.Load(APicturePack());

  // By day the night's page goes once it has been idle.
  atlases_.SetClock(kSpringDay, kSpringDay);
  LetFramesPass(ImageAtlas::kIdleFrames);
  EXPECT_FALSE(page.HoldsPixels());
  EXPECT_FALSE(page.IsOnGpu());

  // Near dusk it is decoded and uploaded before anything draws from it, and drawing then uploads nothing.
  const int64_t decodedBefore = Texture::RedecodeCount();
  atlases_.SetClock(kSpringDay, kSpringDayAndNight);
  TendUntilOnGpu(page);
  EXPECT_FALSE(page.HoldsPixels());
  NewFrame();
  Gpu::Current().ResetStats();
  g->DrawImage(resources.img[0], 0, 0);
  EXPECT_EQ(Picture(0, 0, 3, 1), Rows{"RR."});
  EXPECT_EQ(Gpu::Current().Stats().textureUploads, 0);
  EXPECT_EQ(Texture::RedecodeCount(), decodedBefore + 1);

  // At night, unseen for longer than the idle span, it stays.
  atlases_.SetClock(kSpringNight, kSpringNight);
  LetFramesPass(2 * ImageAtlas::kIdleFrames);
  EXPECT_TRUE(page.IsOnGpu());
  resources.Dispose();
}

TEST_F(ImageAtlasTest, DrawsAreCountedByPageAndPictureWithThoseAtATimeThatThePageDoesNotServe) {
  LoadPage(4, kSpringDayAndNight);
  ResourceManager resources;
  resources.Load(APicturePack());
  const ScopeGuard off([] { AtlasDrawCounts::SetOn(false); });
  const auto drawAt = [&](const AtlasPageTimes& now, int times) {
    atlases_.SetClock(now, now);
    NewFrame();
    for (int draw = 0; draw < times; ++draw) g->DrawImage(resources.img[0], 0, 0);
  };

  // Off, nothing is counted.
  AtlasDrawCounts::SetOn(false);
  drawAt(kSpringDay, 1);
  EXPECT_TRUE(AtlasDrawCounts::Take().IsEmpty());

  // On, a winter's draw is outside the spring page's times.
  AtlasDrawCounts::SetOn(true);
  drawAt(kSpringNight, 2);
  drawAt(AtlasPageTimes::At(AtlasPageTimes::kDay, 3), 1);
  const String name = resources.img[0]->GetFullName();
  const List<AtlasDrawCounts::Tally> tallies = AtlasDrawCounts::Take();
  ASSERT_EQ(tallies.Count(), 1);
  EXPECT_EQ(tallies[0], (AtlasDrawCounts::Tally{0, name, kSpringDayAndNight, 3, 1}));
  EXPECT_TRUE(AtlasDrawCounts::Take().IsEmpty());
  resources.Dispose();
}

TEST_F(ImageAtlasTest, APageOfEveryTimeStaysBeforeTheClockIsKnown) {
  Texture& page = LoadPage(4, AtlasPageTimes::Always());
  LetFramesPass(2 * ImageAtlas::kIdleFrames);
  EXPECT_TRUE(page.IsOnGpu());
}

// While the screen on top draws from no page, as the title, even a page of every time waits in its file: it lets its
// copies go once idle and is not brought back until a screen that may draw from it is on top. A draw still can.
TEST_F(ImageAtlasTest, APageOfEveryTimeWaitsInItsFileWhileNoPageIsWanted) {
  Texture& page = LoadPage(4, AtlasPageTimes::Always());
  ResourceManager resources;
  resources.Load(APicturePack());
  atlases_.SetPagesWanted(false);
  LetFramesPass(ImageAtlas::kIdleFrames + 3);
  EXPECT_FALSE(page.IsOnGpu());
  EXPECT_FALSE(page.HoldsPixels() || page.IsDecodingAhead());

  atlases_.SetPagesWanted(true);
  TendUntilOnGpu(page);
  atlases_.SetPagesWanted(false);
  LetFramesPass(ImageAtlas::kIdleFrames + 1);
  ASSERT_FALSE(page.HoldsPixels() || page.IsOnGpu());
  EXPECT_EQ(DrawnPicture(resources), Rows{"RR."});
  resources.Dispose();
}

TEST_F(ImageAtlasTest, ADrawDuringTheDecodingAheadWaitsForItAndOneBetweenUploadSlicesSendsTheRest) {
  // Large enough that decoding takes a while, and that uploading takes two slices.
  constexpr int kSide = 1024;
  static_assert(int64_t{kSide} * kSide > ImageAtlasManager::kUploadPixelsPerFrame);
  Texture& page = LoadPage(kSide, kSpringNight);
  ResourceManager resources;
  resources.Load(APicturePack());
  atlases_.SetClock(kSpringDay, kSpringDay);
  LetFramesPass(ImageAtlas::kIdleFrames);
  ASSERT_FALSE(page.HoldsPixels());

  // The draw comes in the frame in which the decoding has started.
  int64_t decodedBefore = Texture::RedecodeCount();
  atlases_.SetClock(kSpringDay, kSpringDayAndNight);
  atlases_.TendPages();
  EXPECT_TRUE(page.IsDecodingAhead());
  EXPECT_EQ(DrawnPicture(resources), Rows{"RR."});
  EXPECT_FALSE(page.IsDecodingAhead());
  EXPECT_EQ(Texture::RedecodeCount(), decodedBefore + 1);

  // Let go again, brought back as far as the first slice, and drawn: the rows of the picture, near the top of the
  // page, are in the slice still to come.
  atlases_.SetClock(kSpringDay, kSpringDay);
  LetFramesPass(ImageAtlas::kIdleFrames + 1);
  ASSERT_FALSE(page.HoldsPixels());
  decodedBefore = Texture::RedecodeCount();
  atlases_.SetClock(kSpringDay, kSpringDayAndNight);
  ASSERT_TRUE(FramesUntil([&] { return page.HoldsPixels(); }, [&] { atlases_.TendPages(); }));
  EXPECT_FALSE(page.IsOnGpu());
  EXPECT_EQ(DrawnPicture(resources), Rows{"RR."});
  EXPECT_TRUE(page.IsOnGpu());
  EXPECT_EQ(Texture::RedecodeCount(), decodedBefore + 1);
  resources.Dispose();
}

// Until a page that comes back is on the GPU whole, its decoded pixels are held beside the rows sent, so the next
// page is decoded only after it: at dusk the night's two pages would otherwise hold 32 MB of pixels at once.
TEST_F(ImageAtlasTest, PagesThatComeBackAheadAreDecodedOneAfterTheOther) {
  constexpr int kSide = 1024;  // two slices to upload
  Texture& first = LoadPage(kSide, kSpringNight, 0);
  Texture& second = LoadPage(kSide, kSpringNight, 1);
  atlases_.SetClock(kSpringDay, kSpringDay);
  LetFramesPass(ImageAtlas::kIdleFrames + 1);
  ASSERT_FALSE(first.HoldsPixels());
  ASSERT_FALSE(second.HoldsPixels());

  atlases_.SetClock(kSpringDay, kSpringDayAndNight);
  int framesWithBoth = 0;
  ASSERT_TRUE(FramesUntil([&] { return first.IsOnGpu(); },
                          [&] {
                            atlases_.TendPages();
                            framesWithBoth += second.IsDecodingAhead() || second.HoldsPixels();
                          }));
  EXPECT_EQ(framesWithBoth, 0);
  EXPECT_FALSE(second.IsOnGpu());
  TendUntilOnGpu(second);
  EXPECT_TRUE(first.IsOnGpu());
}

// A page written while its rows are being sent ahead keeps its pixels and no longer has a file to send them from, so
// it holds up no other page, and its draw makes the whole copy with what was written. The page is translucent, as the
// night's are, so that the copy being sent is already in the format that a written page keeps.
TEST_F(ImageAtlasTest, APageWrittenWhileItIsSentAheadHoldsUpNoOtherPage) {
  constexpr int kSide = 1024;
  constexpr int kTranslucentRed = 0x5EFF0000;
  constexpr GpuColor kBlue{0, 0, 255, 255};
  Texture& first = LoadPage(kSide, kSpringNight, 0, kTranslucentRed);
  Texture& second = LoadPage(kSide, kSpringNight, 1);
  atlases_.SetClock(kSpringDay, kSpringDay);
  LetFramesPass(ImageAtlas::kIdleFrames + 1);
  atlases_.SetClock(kSpringDay, kSpringDayAndNight);
  ASSERT_TRUE(FramesUntil([&] { return first.HoldsPixels(); }, [&] { atlases_.TendPages(); }));
  ASSERT_TRUE(first.IsComingBackAhead());

  first.SetPixels({0, 0, 1, 1}, std::span(&kBlue, 1));
  first.Apply();
  EXPECT_FALSE(first.IsComingBackAhead());
  TendUntilOnGpu(second);
  EXPECT_FALSE(first.IsOnGpu());
  first.Handle();
  EXPECT_TRUE(first.IsOnGpu());
  EXPECT_EQ(first.GetPixel(0, 0), kBlue);
}

// The helper that decodes a page ahead holds only the file and its own pixels, so the page may go, or the atlases may
// be torn down as at a restart, before it ends; the page then comes back whole the next time it is needed.
TEST_F(ImageAtlasTest, APageLetGoWhileItIsDecodedAheadComesBackWhole) {
  constexpr int kSide = 1024;
  Texture& page = LoadPage(kSide, kSpringNight);
  ResourceManager resources;
  resources.Load(APicturePack());
  atlases_.SetClock(kSpringDay, kSpringDay);
  LetFramesPass(ImageAtlas::kIdleFrames);
  ASSERT_FALSE(page.HoldsPixels());

  atlases_.SetClock(kSpringDay, kSpringDayAndNight);
  atlases_.TendPages();
  ASSERT_TRUE(page.IsDecodingAhead());
  EXPECT_TRUE(page.LetCopiesGo());
  EXPECT_FALSE(page.IsDecodingAhead());
  EXPECT_FALSE(page.HoldsPixels());

  TendUntilOnGpu(page);
  EXPECT_EQ(DrawnPicture(resources), Rows{"RR."});
  resources.Dispose();
}

TEST_F(ImageAtlasTest, AtlasesDisposedWhileAPageIsDecodedAheadLetItGoAndLoadAgain) {
  constexpr int kSide = 1024;
  WeakRef<Texture> disposed(&LoadPage(kSide, kSpringNight));
  atlases_.SetClock(kSpringDay, kSpringDay);
  LetFramesPass(ImageAtlas::kIdleFrames);
  atlases_.SetClock(kSpringDay, kSpringDayAndNight);
  atlases_.TendPages();
  ASSERT_TRUE(disposed->IsDecodingAhead());

  atlases_.Dispose();
  EXPECT_TRUE(disposed == nullptr);

  // The next start loads the page again while the helper may still run, and brings it back in its turn.
  Texture& page = LoadPage(kSide, kSpringNight);
  LetFramesPass(ImageAtlas::kIdleFrames);
  ASSERT_FALSE(page.HoldsPixels());
  TendUntilOnGpu(page);
}

// A park's first frame draws the pages of its hour and season at once, so its loading worker brings them back
// before it, page and rows, without a frame; a page that the clock only allows soon is left to the frames, and one
// that cannot be decoded again ends the wait at once and is left to its draw, which reports why.
TEST_F(ImageAtlasTest, ALoadingWorkerReadiesThePagesOfTheClockBeforeTheFirstFrame) {
  constexpr int kSide = 1024;  // two slices to upload
  Texture& page = LoadPage(kSide, kSpringNight);
  ResourceManager resources;
  resources.Load(APicturePack());
  const auto letGo = [&] {
    atlases_.SetClock(kSpringDay, kSpringDay);
    LetFramesPass(ImageAtlas::kIdleFrames + 1);
    ASSERT_FALSE(page.HoldsPixels());
  };
  letGo();

  ReadyFromAWorker(kSpringDay, kSpringDayAndNight);
  EXPECT_FALSE(page.IsOnGpu());

  const int64_t decoded = Texture::RedecodeCount();
  const int64_t decodedInPlace = Texture::RedecodeInPlaceCount();
  ReadyFromAWorker(kSpringNight, kSpringNight);
  EXPECT_TRUE(page.IsOnGpu());
  EXPECT_EQ(Texture::RedecodeCount(), decoded + 1);
  NewFrame();
  Gpu::Current().ResetStats();
  g->DrawImage(resources.img[0], 0, 0);
  EXPECT_EQ(Picture(0, 0, 3, 1), Rows{"RR."});
  EXPECT_EQ(Gpu::Current().Stats().textureUploads, 0);
  EXPECT_EQ(Texture::RedecodeInPlaceCount(), decodedInPlace);

  letGo();
  page.ReadFileAgainWith([] { return Bytes{1, 2, 3}; });
  const auto start = std::chrono::steady_clock::now();
  ReadyFromAWorker(kSpringNight, kSpringNight);
  EXPECT_LT(std::chrono::steady_clock::now() - start,
            std::chrono::milliseconds(ImageAtlasManager::kMostReadyingMillis));
  EXPECT_FALSE(page.IsOnGpu());
  resources.Dispose();
}

// Making the texture is what a software renderer spends the most on, so its frame sends no rows, of this page or of
// any other; the rows follow, a slice a frame.
TEST_F(ImageAtlasTest, APageThatComesBackMakesItsTextureInAFrameOfItsOwn) {
  constexpr int kSide = 1024;
  constexpr int64_t kSlices = int64_t{kSide} * kSide / ImageAtlasManager::kUploadPixelsPerFrame;
  static_assert(kSlices == 2);
  Texture& page = LoadPage(kSide, kSpringNight);
  atlases_.SetClock(kSpringDay, kSpringDay);
  LetFramesPass(ImageAtlas::kIdleFrames);
  ASSERT_FALSE(page.HoldsPixels());

  const auto uploadsOfAFrame = [&] {
    Gpu::Current().ResetStats();
    atlases_.TendPages();
    return Gpu::Current().Stats().textureUploads;
  };
  atlases_.SetClock(kSpringDay, kSpringDayAndNight);
  int64_t uploads = 0;
  ASSERT_TRUE(FramesUntil([&] { return page.HoldsPixels(); }, [&] { uploads += uploadsOfAFrame(); }));
  EXPECT_EQ(uploads, 0);
  for (int64_t slice = 1; slice <= kSlices; ++slice) {
    EXPECT_FALSE(page.IsOnGpu());
    EXPECT_EQ(uploadsOfAFrame(), 1) << "slice " << slice;
  }
  EXPECT_TRUE(page.IsOnGpu());
}

}  // namespace
}  // namespace velmo
