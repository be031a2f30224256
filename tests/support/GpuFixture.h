#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/base/ScopeGuard.h"
#include "framework/data/Config.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "platform/Gpu.h"

namespace velmo {

// A small screen and a context to draw on it, with the game's settings, on the null GPU.
class GraphicsFixture : public testing::Test {
 protected:
  static constexpr int kScreenSize = 128;
  using Rows = std::vector<std::string>;

  void SetUp() override;
  void TearDown() override;

  // Starts a frame on an opaque background, with the context reset.
  void NewFrame(int background = Graphics::BLACK);

  // One character a pixel: R, G, B, W, Y and K (black) are opaque, 'r' is half-transparent red, and '.' is clear.
  static Ref<Image> MakeImage(const Rows& rows);

  Ref<Graphics> g;

 private:
  ScopedValue<bool> notEditor_{Config::ENGINE_EDITOR, false};
  ScopedValue<bool> quiet_{Config::PRINT, false};
  ScopedValue<bool> fullSizeText_{Config::LOCALIZE_FONT_SCALE, false};
  int widthBefore_ = 0;
  int heightBefore_ = 0;
};

// The same through real OpenGL ES, with read-back. Coordinates are device pixels from the top left.
class GpuFixture : public GraphicsFixture {
 protected:
  void SetUp() override;

  // Of the GPU's current target, as ARGB.
  static int Pixel(int x, int y);
  // In MakeImage's characters, but with black as '.'; any other colour is '?'.
  static Rows Picture(int x, int y, int width, int height);
  // Whether the red, green and blue of a pixel are each within 2 of those of `rgb`.
  static testing::AssertionResult PixelIsNear(int x, int y, int rgb);
};

}  // namespace velmo
