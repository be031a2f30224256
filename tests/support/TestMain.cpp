#include <gtest/gtest.h>

#include <cstdlib>

#include "framework/base/Exception.h"
#include "framework/base/FrameKeeper.h"

namespace {

// A failure that the game would survive still fails the test in which it happens.
class StrictFailures : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    velmo::SetSwallowedHandler([](const char* where, const std::exception& error) {
      ADD_FAILURE() << where << " swallowed: " << error.what();
    });
  }
  void OnTestEnd(const testing::TestInfo&) override { velmo::FrameKeeper::Release(); }
};

}  // namespace

// The leak check crashes on the graphics driver's thread-local storage.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
// The driver is not instrumented, so the race check cannot see how its own threads agree.
extern "C" const char* __tsan_default_suppressions() { return "race:swrast_dri.so\n"; }

int main(int argc, char** argv) {
  // Tests need neither a display nor a sound card.
  setenv("SDL_VIDEODRIVER", "offscreen", /*replace=*/0);
  setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/0);
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new StrictFailures);
  return RUN_ALL_TESTS();
}
