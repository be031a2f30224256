#include <benchmark/benchmark.h>

#include "framework/base/DisplayMetrics.h"
#include "framework/data/Config.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "platform/Gpu.h"

namespace velmo {
namespace {

constexpr int kSprites = 3000;
constexpr int kPictures = 40;
constexpr int kSpriteSize = 16;
constexpr int kWidth = 1278;
constexpr int kHeight = 798;

List<Ref<Image>> MakeAtlasPictures() {
  List<Ref<Image>> pictures;
  for (int i = 0; i < kPictures; ++i) {
    const Ref<Image> picture = Image::CreateImage(kSpriteSize, kSpriteSize, Image::Format::ARGB32);
    picture->Clear(2, 2, 12, 12, Graphics::GetColorOfRGB(i * 6, 128, 0));
    picture->SetImageAtlasId(0);
    pictures.Add(picture);
  }
  return pictures;
}

// A frame of moving sprites from one atlas on the null GPU. In a batch they are sorted by depth and every
// fourth is mirrored, as in the park.
// The budget is 1 ms and 10 draw calls.
void MovingSprites(benchmark::State& state) {
  Config::PRINT = false;
  DisplayMetrics::SetWidthPixels(kWidth);
  DisplayMetrics::SetHeightPixels(kHeight);
  static const List<Ref<Image>> pictures = MakeAtlasPictures();
  const Ref<Graphics> g = New<Graphics>();
  const bool batched = state.range(0) != 0;
  Gpu& gpu = Gpu::Current();
  gpu.ResetStats();

  int frame = 0;
  for (auto _ : state) {
    gpu.BeginFrame(kWidth, kHeight);
    g->ResetRender();
    g->Scale(300);
    if (batched) g->BeginGLRender(true);
    for (int i = 0; i < kSprites; ++i) {
      const int y = (i * 13 + frame) % 250;
      if (batched) g->SetDepth(y);
      g->SetFlipMode(batched && i % 4 == 0 ? Graphics::FLIP_HORIZONTAL : Graphics::FLIP_NONE);
      g->DrawImage(pictures[i % kPictures], (i * 7 + frame) % 410, y);
    }
    g->EndGLRender();
    gpu.EndFrame();
    ++frame;
  }
  state.counters["drawCalls"] = benchmark::Counter(gpu.Stats().drawCalls, benchmark::Counter::kAvgIterations);
}

BENCHMARK(MovingSprites)->ArgName("batched")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmo
