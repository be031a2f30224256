/*
 * Checks that DisplayMetrics, once updated, reports the screen's size in the editor and the
 * window's size otherwise. Halving the resolution makes the two differ.
 */
#include <gtest/gtest.h>

#include "framework/base/DisplayMetrics.h"
#include "framework/base/ScopeGuard.h"
#include "framework/data/Config.h"
#include "platform/Window.h"

namespace velmo {
namespace {

TEST(DisplayMetricsTest, FollowsTheDeviceOrElseTheScreen) {
  Window::Install(nullptr);
  // Declared before the scoped setting, so it runs after that is restored, and the final update
  // sees the original configuration.
  const ScopeGuard restore([] {
    Window::Install(nullptr);
    DisplayMetrics::Update();
  });
  const PixelSize window = Window::Current().WindowSize();
  const PixelSize screen = Window::Current().SetResolution({window.width / 2, window.height / 2});

  const ScopedValue editor(Config::ENGINE_EDITOR, true);
  DisplayMetrics::Update();
  EXPECT_EQ(DisplayMetrics::DensityDPI(), 240);
  EXPECT_EQ(DisplayMetrics::WidthPixels(), screen.width);

  Config::ENGINE_EDITOR = false;
  DisplayMetrics::Update();
  EXPECT_EQ(DisplayMetrics::Density(), 1);
  EXPECT_EQ(DisplayMetrics::WidthPixels(), window.width);
  EXPECT_EQ(DisplayMetrics::HeightPixels(), window.height);
}

}  // namespace
}  // namespace velmo
