/*
 * Sets up a small square screen for drawing tests, turns rows of letters into images, and turns
 * drawn pixels back into letters. The base set-up makes the drawing context and clears the current
 * GPU for it; the offscreen variant then installs a GPU with read-back and starts the frame again
 * on that one. One ink table serves both directions, though reading back ignores alpha.
 */
#include "support/GpuFixture.h"

#include <algorithm>
#include <cstdlib>

#include "framework/base/DisplayMetrics.h"
#include "platform/OffscreenGpu.h"

namespace velmo {
namespace {

struct Ink {
  char letter;
  int argb;
};

constexpr Ink kInks[] = {{'R', Graphics::RED},
                         {'G', Graphics::LIME},
                         {'B', Graphics::BLUE},
                         {'W', Graphics::WHITE},
                         {'Y', Graphics::YELLOW},
                         {'K', Graphics::BLACK},
                         {'r', Graphics::GetColorOfRGB(255, 0, 0, 128)},
                         {'.', 0}};

int ToArgb(GpuColor pixel) { return Graphics::GetColorOfRGB(pixel.r, pixel.g, pixel.b, pixel.a); }

char LetterOf(GpuColor pixel) {
  // Alpha is forced to opaque before the lookup, so 'r' and '.' never match here: (255, 0, 0, 128)
  // comes back as 'R'. Black of any alpha has already left as '.', so 'K' is never returned.
  const int rgb = ToArgb(pixel) | Graphics::BLACK;
  if (rgb == Graphics::BLACK) return '.';
  const Ink* ink = std::ranges::find(kInks, rgb, &Ink::argb);
  return ink == std::end(kInks) ? '?' : ink->letter;
}

}  // namespace

void GraphicsFixture::SetUp() {
  // The display size outlives the test, so the old one is kept for TearDown to put back.
  widthBefore_ = DisplayMetrics::WidthPixels();
  heightBefore_ = DisplayMetrics::HeightPixels();
  DisplayMetrics::SetWidthPixels(kScreenSize);
  DisplayMetrics::SetHeightPixels(kScreenSize);
  g = New<Graphics>();
  NewFrame();
}

void GraphicsFixture::TearDown() {
  // The context is let go while the GPU it drew on is still installed.
  g = nullptr;
  Gpu::Install(nullptr);
  DisplayMetrics::SetWidthPixels(widthBefore_);
  DisplayMetrics::SetHeightPixels(heightBefore_);
}

void GraphicsFixture::NewFrame(int background) {
  const Graphics::ARGB color = Graphics::GetColorElements(background);
  Gpu& gpu = Gpu::Current();
  gpu.BeginFrame(kScreenSize, kScreenSize);
  // The background's own alpha is dropped: the clear is opaque even for a translucent colour.
  gpu.ClearColor({static_cast<uint8_t>(color.R), static_cast<uint8_t>(color.G), static_cast<uint8_t>(color.B), 255});
  gpu.ResetStats();
  g->ResetRender();
}

Ref<Image> GraphicsFixture::MakeImage(const Rows& rows) {
  // The first row sets the width, so the others must be as long; with no rows at all, at() throws.
  const int width = static_cast<int>(rows.at(0).size());
  const int height = static_cast<int>(rows.size());
  List<int> pixels;
  for (const std::string& row : rows) {
    for (const char letter : row) {
      const Ink* ink = std::ranges::find(kInks, letter, &Ink::letter);
      if (ink == std::end(kInks)) throw std::invalid_argument("No such ink");
      pixels.Add(ink->argb);
    }
  }
  Ref<Image> image = Image::CreateImage(width, height, Image::Format::ARGB32);
  image->SetARGBPixels(0, 0, width, height, pixels.ToArray());
  return image;
}

void GpuFixture::SetUp() {
  GraphicsFixture::SetUp();
  InstallOffscreenGpu({kScreenSize, kScreenSize});
  // The base's frame was cleared on the GPU installed before this one, so the new one needs its
  // own.
  NewFrame();
}

int GpuFixture::Pixel(int x, int y) {
  Gpu& gpu = Gpu::Current();
  // ReadPixels counts rows from the bottom: on a target 128 high, y = 0 reads row 127.
  return ToArgb(gpu.ReadPixels({x, gpu.TargetHeight() - 1 - y, 1, 1}).front());
}

GpuFixture::Rows GpuFixture::Picture(int x, int y, int width, int height) {
  Gpu& gpu = Gpu::Current();
  const std::vector<GpuColor> pixels = gpu.ReadPixels({x, gpu.TargetHeight() - y - height, width, height});
  Rows rows(height);
  // The bottom row arrives first, so the rows fill from the last: at width 3 and height 2, pixels
  // 0 to 2 go to rows[1] and 3 to 5 to rows[0].
  for (int i = 0; i < width * height; ++i) rows[height - 1 - i / width] += LetterOf(pixels[i]);
  return rows;
}

testing::AssertionResult GpuFixture::PixelIsNear(int x, int y, int rgb) {
  const Graphics::ARGB got = Graphics::GetColorElements(Pixel(x, y));
  const Graphics::ARGB want = Graphics::GetColorElements(rgb);
  // Alpha is not compared. Where 128 is wanted, 126 to 130 pass and 131 fails.
  if (std::max({std::abs(got.R - want.R), std::abs(got.G - want.G), std::abs(got.B - want.B)}) <= 2) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << got.R << ", " << got.G << ", "
                                     << got.B << ", not " << want.R << ", " << want.G << ", " << want.B;
}

}  // namespace velmo
