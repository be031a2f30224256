#include <gmock/gmock.h>
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <fstream>

#include "framework/app/IApplication.h"
#include "framework/base/JThread.h"
#include "platform/Platform.h"
#include "support/GpuFixture.h"
#include "support/HexBytes.h"
#include "support/PackBuilder.h"
#include "support/TempPlayerFolder.h"

namespace velmo {
namespace {

using testing::ElementsAre;

// One red pixel, with a global table of two colours.
const std::string kGif = "474946383961 0100 0100 80 00 00  FF0000 000000  2C 0000 0000 0100 0100 00  02 02 4401 00 3B";

class ImageTest : public GraphicsFixture {
 protected:
  ~ImageTest() override {
    Image::SetSourceImageMaxCount(0);
    DisposeAll();
  }

  static void DisposeAll() {
    for (const Ref<Image>& image : Image::All()) {
      if (image->Width() > 0) image->Dispose();
    }
  }
  static Ref<Image> Lazy(int size) { return New<Image>(MakePng(size, size, Graphics::RED)); }

  ScopedValue<int> frame_{Config::checkCount_, 100};
};

TEST_F(ImageTest, MeasuresFilesFromTheirHeaders) {
  EXPECT_THAT(Image::GetAreaSize(MakePng(300, 2, 0)), ElementsAre(300, 2));
  EXPECT_THAT(Image::GetAreaSize(FromHex(kGif)), ElementsAre(1, 1));
  EXPECT_THAT(Image::GetAreaSize(FromHex("FFD8 FFE0 0004 0000 FFC0 0011 08 0102 0304")), ElementsAre(0x304, 0x102));
  EXPECT_THAT(Image::GetAreaSize(FromHex("FFD8 FFE0 0000 0000 0000 0000 0000 0000")), ElementsAre(0, 0));
  EXPECT_TRUE(Image::GetFileFormat(FromHex("89504E47 0D0A1A0B")).IsNull());
  EXPECT_EQ(Image::GetOptionFile(u"img/a.b.png,x"), String(u"img/a.b.opt"));
}

TEST_F(ImageTest, DecodedPixelsLiveOnTheGpuAloneUntilTheyAreReadOrWritten) {
  const Ref<Image> image = Image::Load(MakePng(4, 2, Graphics::RED));
  Texture& texture = *image->GetImage();
  texture.Handle();
  EXPECT_FALSE(texture.HoldsPixels());
  EXPECT_EQ(image->GetARGBPixel(3, 1), Graphics::RED);

  // Another GPU gets them from the file again, and lets them go again.
  texture.Handle();
  Gpu::Install(Gpu::CreateNull());
  texture.Handle();
  EXPECT_FALSE(texture.HoldsPixels());

  // Once written, they are the only copy of what was written.
  image->SetARGBPixel(0, 0, Graphics::BLUE);
  image->Apply();
  Gpu::Install(Gpu::CreateNull());
  texture.Handle();
  EXPECT_TRUE(texture.HoldsPixels());
  EXPECT_EQ(image->GetARGBPixel(0, 0), Graphics::BLUE);
  EXPECT_EQ(image->GetARGBPixel(1, 0), Graphics::RED);
}

size_t ResidentBytes() {
  size_t pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// The pixels of a picture of 2048 x 1024, decoded by a helper thread that has ended, with the allocator's bounds as the
// game sets them: a block of this size would lie in the heap of the thread that made it, and a heap keeps a free top
// of less than 32 MB, even when the allocator is asked to give freed pages back.
constexpr size_t kHelperPictureBytes = size_t{2048} * 1024 * 4;
static_assert(kHelperPictureBytes < Platform::kMappedApartFrom);

// The address and thread checkers bring an allocator of their own, which holds freed memory back its own way.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSystemAllocator = false;
#else
constexpr bool kSystemAllocator = true;
#endif

Image::Decoded DecodeOnAHelper(const Bytes& file) {
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(Platform::kMappedApartFrom));
  mallopt(M_TRIM_THRESHOLD, 32 << 20);
  std::vector<Image::Decoded> decoded;
  const Ref<JThread> helper =
      New<JThread>([&] { decoded = Image::DecodeAll(std::vector<Image::Encoded>{{.data = file}}); });
  helper->Start();
  helper->Join();
  return std::move(decoded.at(0));
}

TEST_F(ImageTest, PixelsDecodedByAHelperThatHasEndedGiveTheirPagesBackAsTheyGo) {
  if (!kSystemAllocator) GTEST_SKIP() << "measures the system allocator";
  const Bytes file = MakePng(2048, 1024, Graphics::RED);
  const Ref<Image> image = Image::Load(DecodeOnAHelper(file), file);
  Texture& texture = *image->GetImage();
  ASSERT_TRUE(texture.HoldsPixels());

  const size_t before = ResidentBytes();
  texture.Handle();
  EXPECT_FALSE(texture.HoldsPixels());
  EXPECT_LT(ResidentBytes() + kHelperPictureBytes * 3 / 4, before);
}

TEST_F(ImageTest, PixelsDecodedByAHelperGoBackToTheSystemTheMomentTheyAreFreed) {
  if (!kSystemAllocator) GTEST_SKIP() << "measures the system allocator";
  Image::Decoded decoded = DecodeOnAHelper(MakePng(2048, 1024, Graphics::RED));
  ASSERT_TRUE(decoded.texture);
  EXPECT_EQ(decoded.texture->GetPixel(2047, 1023), (GpuColor{0xFF, 0, 0, 0xFF}));

  const size_t before = ResidentBytes();
  decoded.texture = nullptr;
  EXPECT_LT(ResidentBytes() + kHelperPictureBytes * 3 / 4, before);
}

TEST_F(ImageTest, FilesLoadedSideBySideComeInTheirOrder) {
  List<Bytes> files;
  for (int size = 1; size <= 6; ++size) files.Add(MakePng(size, 1, size % 2 ? Graphics::RED : Graphics::BLUE));
  const List<Ref<Image>> images = Image::LoadAll(files);
  ASSERT_EQ(images.Count(), files.Count());
  for (int i = 0; i < images.Count(); ++i) {
    EXPECT_EQ(images[i]->Width(), i + 1);
    EXPECT_EQ(images[i]->GetARGBPixel(i, 0), i % 2 ? Graphics::BLUE : Graphics::RED);
  }

  files.Insert(3, AsBytes("not a picture"));
  EXPECT_THROW(Image::LoadAll(files), FormatException);
}

TEST_F(ImageTest, FilesLoadedSideBySideCanBeReadAgainInsteadOfKept) {
  const List<Bytes> files{MakePng(3, 2, Graphics::RED), MakePng(2, 2, Graphics::BLUE)};
  std::atomic<int> reads[2] = {0, 0};
  const List<Ref<Image>> images = Image::LoadAll(files, [&](int i) {
    ++reads[i];
    return files[i];
  });
  ASSERT_EQ(images.Count(), 2);
  EXPECT_EQ(reads[0] + reads[1], 0);

  // At a read of let-go pixels, on the main thread.
  Texture& first = *images[0]->GetImage();
  first.Handle();
  EXPECT_EQ(images[0]->GetARGBPixel(2, 1), Graphics::RED);
  EXPECT_EQ(reads[0], 1);

  // Ahead of a draw, on a helper.
  Texture& second = *images[1]->GetImage();
  second.Handle();
  ASSERT_TRUE(second.LetCopiesGo());
  second.DecodeAhead();
  for (int64_t budget = 0; !second.UploadAhead(budget);) budget = 1 << 20;
  EXPECT_EQ(reads[1], 1);
  EXPECT_EQ(images[1]->GetARGBPixel(1, 1), Graphics::BLUE);

  // Once written, the pixels are the only copy, and the file is not read again.
  images[0]->SetARGBPixel(0, 0, Graphics::GREEN);
  images[0]->Apply();
  first.Handle();
  EXPECT_FALSE(first.LetCopiesGo());
  EXPECT_EQ(images[0]->GetARGBPixel(0, 0), Graphics::GREEN);
  EXPECT_EQ(reads[0], 1);
}

// What is not decoded with the rest takes its size from the file's header, and reads and decodes the file when its
// pixels are first wanted: at a read on the main thread, or ahead of a draw on a helper.
TEST_F(ImageTest, FilesLoadedSideBySideCanWaitUntilTheirPixelsAreWanted) {
  const List<Bytes> files{MakePng(3, 2, Graphics::RED), MakePng(2, 4, Graphics::BLUE), MakePng(5, 1, Graphics::LIME)};
  std::atomic<int> reads[3] = {0, 0, 0};
  const auto readAgain = [&](int i) {
    ++reads[i];
    return files[i];
  };
  const List<Ref<Image>> images = Image::LoadAll(files, readAgain, [](int i) { return i == 0; });
  ASSERT_EQ(images.Count(), 3);
  EXPECT_TRUE(images[0]->GetImage()->HoldsPixels());
  for (int i = 1; i < 3; ++i) {
    EXPECT_FALSE(images[i]->GetImage()->HoldsPixels());
    EXPECT_FALSE(images[i]->GetImage()->IsOnGpu());
  }
  EXPECT_EQ(images[1]->Width(), 2);
  EXPECT_EQ(images[2]->GetImage()->Width(), 5);
  EXPECT_EQ(reads[0] + reads[1] + reads[2], 0);

  Texture& ahead = *images[1]->GetImage();
  ahead.DecodeAhead();
  for (int64_t budget = 0; !ahead.UploadAhead(budget);) budget = 1 << 20;
  EXPECT_EQ(reads[1], 1);
  EXPECT_EQ(images[1]->GetARGBPixel(1, 3), Graphics::BLUE);

  EXPECT_EQ(images[2]->GetARGBPixel(4, 0), Graphics::LIME);
  EXPECT_EQ(reads[2], 1);

  // Without a way to read them again, the pictures keep their files.
  const List<Ref<Image>> kept = Image::LoadAll(files, {}, [](int) { return false; });
  EXPECT_EQ(kept[2]->GetARGBPixel(0, 0), Graphics::LIME);

  // A file whose size cannot be read throws at once; one damaged further on, when its pixels are wanted.
  EXPECT_THROW(Image::LoadAll({files[0], AsBytes("not a picture")}, {}, [](int i) { return i == 0; }), FormatException);
  const List<Ref<Image>> damaged = Image::LoadAll({files[0].Slice(0, 45)}, {}, [](int) { return false; });
  EXPECT_EQ(damaged[0]->Width(), 3);
  EXPECT_THROW(damaged[0]->GetImage()->Pixels(), FormatException);
}

// A file that no longer decodes to the size that the texture has is damaged, and gives it no pixels of another size.
TEST_F(ImageTest, ATextureTakesAFileForLaterOnlyAtItsSize) {
  Bytes file = MakePng(4, 4, Graphics::RED);
  Texture texture(1, 1, Image::Format::ARGB32, Image::Filter::Point);
  texture.LoadImageLater(4, 4, [&file] { return file; });
  file = MakePng(3, 2, Graphics::RED);
  EXPECT_THROW(texture.GetPixel(3, 3), FormatException);
  texture.DecodeAhead();
  int64_t budget = 1 << 20;
  while (texture.IsDecodingAhead() && !texture.UploadAhead(budget)) budget = 1 << 20;
  EXPECT_FALSE(texture.HoldsPixels());
  EXPECT_EQ(texture.Width(), 4);
  EXPECT_THROW(texture.Handle(), FormatException);

  file = MakePng(4, 4, Graphics::BLUE);
  EXPECT_EQ(texture.GetPixel(3, 3), (GpuColor{0, 0, 0xFF, 0xFF}));
}

TEST_F(ImageTest, DamagedFileThrowsOnLoadAndDrawsNothingWhenLazy) {
  const Bytes png = MakePng(16, 16, Graphics::RED);
  const int trailerSize = 12;
  ExpectSurvivesDamage(png.Slice(0, png.Length() - trailerSize), [](const Bytes& file) { Image::Load(file); });
  EXPECT_THROW(Image::Load(AsBytes("not a picture")), FormatException);

  const Ref<Image> lazy = New<Image>(png.Slice(0, 40));
  g->DrawImage(lazy, 0, 0);
  EXPECT_EQ(lazy->GetImage(), nullptr);
  EXPECT_EQ(Gpu::Current().Stats().drawCalls, 0);
}

// The decoder writes into the texture's own pixels: a format without alpha makes them opaque, and a damaged file
// leaves the texture as it was.
TEST_F(ImageTest, ATextureTakesADecodedFileWholeOrNotAtAll) {
  constexpr int kHalfRed = 0x80FF0000;
  for (const auto& [format, alpha] : {std::pair{Image::Format::ARGB32, 0x80}, std::pair{Image::Format::RGB24, 0xFF}}) {
    Texture texture(1, 1, format, Image::Filter::Point);
    texture.LoadImage(MakePng(3, 2, kHalfRed));
    EXPECT_EQ(texture.Width(), 3);
    EXPECT_EQ(texture.GetPixel(2, 1), (GpuColor{0xFF, 0, 0, static_cast<uint8_t>(alpha)}));

    // The second is cut off inside its pixel data, after its header has been read.
    for (const Bytes& damaged : {AsBytes("not a picture"), MakePng(4, 4, Graphics::LIME).Slice(0, 45)}) {
      EXPECT_THROW(texture.LoadImage(damaged), FormatException);
      EXPECT_EQ(texture.Height(), 2);
      EXPECT_EQ(texture.GetPixel(2, 1), (GpuColor{0xFF, 0, 0, static_cast<uint8_t>(alpha)}));
    }
  }
}

TEST_F(ImageTest, FileIsReadAndRecolouredAtFirstUseAndUploadedAtFirstDraw) {
  const TempAssetFolder assets;
  assets.Add("dot.png", AsText(FromHex(kGif)));
  assets.Add("blue.pal", AsText(FromHex("0000FF")));
  const Ref<Image> image = New<Image>(u"dot.png", u"blue.pal", Image::Format::Default, Image::Filter::Default);
  EXPECT_EQ(image->Width(), 240);
  image->Use();
  EXPECT_EQ(image->Width(), 1);
  EXPECT_EQ(image->GetARGBPixel(0, 0), Graphics::BLUE);
  EXPECT_EQ(Gpu::Current().Stats().textureUploads, 0);
  g->DrawImage(image, 0, 0);
  g->DrawImage(image, 1, 0);
  EXPECT_EQ(Gpu::Current().Stats().textureUploads, 1);
}

TEST_F(ImageTest, ExpiryUnloadsWhatCanReturnAndDisposesWhatCannot) {
  const Ref<Image> lazy = Lazy(4);
  const Ref<Image> decoded = Image::Load(MakePng(4, 4, Graphics::RED));
  const Ref<Image> locked = Image::CreateImage(4, 4);
  lazy->Use();
  lazy->SetExpiration(true, 20);
  decoded->SetExpiration(true, 20);

  Config::checkCount_ = 120;
  Image::UnuseExpirationImages();
  EXPECT_TRUE(lazy->GetImage() && decoded->GetImage());
  Config::checkCount_ = 121;
  Image::UnuseExpirationImages();
  EXPECT_FALSE(lazy->GetImage() || lazy->IsDisposed());
  EXPECT_TRUE(decoded->IsDisposed());
  EXPECT_TRUE(locked->GetImage());
  lazy->CheckUse();
  EXPECT_EQ(lazy->GetARGBPixel(3, 3), Graphics::RED);
}

TEST_F(ImageTest, EvictsThePictureDrawnLongestAgo) {
  DisposeAll();
  Image::SetSourceImageMaxCount(2);
  const std::array images{Lazy(4), Lazy(4), Lazy(4)};
  images[0]->Use();
  images[1]->Use();
  images[0]->checkCount_ = ++Config::checkCount_;
  images[2]->Use();
  EXPECT_TRUE(images[0]->GetImage() && images[2]->GetImage());
  EXPECT_FALSE(images[1]->GetImage());
}

TEST_F(ImageTest, FindsTheAlphaTypeOnceThereArePixels) {
  for (const auto& [row, type] : {std::pair{"RG", Image::ALPHATYPE_OPAQUE},
                                  {"R.", Image::ALPHATYPE_ALPHATEST},
                                  {"r.", Image::ALPHATYPE_TRANSPARENT},
                                  {"rR", Image::ALPHATYPE_OPATRANS}}) {
    const Ref<Image> lazy = New<Image>(MakeImage({row})->GetImage()->EncodeToPNG());
    lazy->GetAlphaType();
    lazy->Use();
    EXPECT_EQ(lazy->GetAlphaType(), type) << row;
  }
}

TEST_F(ImageTest, RectanglesRunTopDownAndNativeOnesBottomUp) {
  const Ref<Image> image = MakeImage({"RG", "BW"});
  EXPECT_THAT(image->GetARGBPixels(0, 0, 1, 2, nullptr, 1), ElementsAre(0, Graphics::RED, Graphics::BLUE));
  EXPECT_EQ(image->GetNativePixels(0, 0, 2, 2).front(), (GpuColor{0, 0, 255, 255}));
  EXPECT_EQ(image->GetARGBPixelBilinear(0.5f, 0), Graphics::GetColorOfRGB(127, 127, 0));
  EXPECT_THROW(image->GetARGBPixels(1, 1, 2, 2), Exception);
  image->Release();
  EXPECT_TRUE(image->GetARGBPixels(0, 0, 1, 1).IsNull());
}

TEST_F(ImageTest, TransparentColourGivesAnOpaquePictureAlpha) {
  const Ref<Image> image = New<Image>(Array<int>{0xFF0000, 0x00FF00}, 2, 1);
  image->SetTransparentColor(Graphics::LIME);
  image->SetTransparentEnabled(true);
  EXPECT_THAT(image->GetARGBPixels(0, 0, 2, 1), ElementsAre(Graphics::RED, 0x00FF00));
  image->SetTransparentEnabled(false);
  EXPECT_THAT(image->GetARGBPixels(0, 0, 2, 1), ElementsAre(Graphics::RED, Graphics::LIME));
}

TEST_F(ImageTest, Resizes) {
  const Ref<Image> cut = MakeImage({"RG", "BW"});
  cut->Resize(1, 2, 1, 0, 1, 2);
  EXPECT_THAT(cut->GetARGBPixels(0, 0, 1, 2), ElementsAre(Graphics::LIME, Graphics::WHITE));

  const Ref<Image> grown = MakeImage({"RG", "BW"});
  Image::Resize(*grown->GetImage(), 64, 64, Image::Filter::Point);
  EXPECT_EQ(grown->GetARGBPixel(32, 31), Graphics::LIME);
  EXPECT_EQ(grown->GetARGBPixel(31, 32), Graphics::BLUE);

  // The bands of a scale are read on several threads at once, and a decoded picture whose pixels live on the GPU alone
  // must be decoded once, not on each of them.
  const Ref<Image> decoded = Image::Load(MakePng(512, 512, Graphics::RED));
  decoded->GetImage()->Handle();
  ASSERT_FALSE(decoded->GetImage()->HoldsPixels());
  Image::Resize(*decoded->GetImage(), 64, 64, Image::Filter::Bilinear);
  EXPECT_EQ(decoded->GetARGBPixel(0, 0), Graphics::RED);
  EXPECT_EQ(decoded->GetARGBPixel(63, 63), Graphics::RED);
}

TEST_F(ImageTest, ReadsBothLayoutsOfAnOptimisedPicture) {
  const std::string piece = "FFFF 0001 0002 0300 0004 0005 0006";
  const Bytes blocks = FromHex("10 08 02 01  00  02" + piece + piece);
  Image image;
  image.LoadOptimize(blocks, nullptr);
  EXPECT_EQ(image.Optimize().Passes(), 2);
  EXPECT_FALSE(image.GetOptimize(0, 0, 0));
  EXPECT_THAT(image.GetOptimize(1, 0, 1).value(), ElementsAre(-1, 1, 2, 0x300, 4, 5, 6));

  image.LoadOptimize(FromHex("FF 01  01 FF020304" + piece), nullptr);
  EXPECT_THAT(image.GetOptimizeSeb(0), ElementsAre(255, 2, 3, 4));
  EXPECT_TRUE(image.GetOptimize(0, 0, 0));
  ExpectSurvivesDamage(blocks, [&](const Bytes& data) { image.LoadOptimize(data, nullptr); });
}

TEST_F(ImageTest, AsyncPictureIsFilledOnTheMainThread) {
  // No frame passes here, so the test begins the frame's budget itself, as the frame loop does; what earlier
  // pictures spent would otherwise hold this one back for good.
  Image::asyncImageTime_ = 0;
  const Ref<Image> image = Image::CreateAsyncImage([] {
    EXPECT_TRUE(IApplication::CheckUiThread());
    return Image::Load(MakePng(3, 3, Graphics::RED));
  });
  EXPECT_EQ(image->Width(), 0);
  ASSERT_TRUE(IApplication::Wait([&] { return image->Width() == 3; }, 1, 10000));
  JThread::JoinAll();
  EXPECT_EQ(image->GetARGBPixel(2, 2), Graphics::RED);
}

}  // namespace
}  // namespace velmo
