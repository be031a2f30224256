#include "platform/OffscreenGpu.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "platform/Gpu.h"
#include "platform/SdlStart.h"

namespace velmo {
namespace {

constexpr int kGlMajorVersion = 3;
constexpr int kGlMinorVersion = 0;
constexpr int kChannelBits = 8;

[[noreturn]] void FailToStart() { throw std::runtime_error(std::string("no usable GPU: ") + SDL_GetError()); }

/// The hidden window whose GL context the offscreen GPU draws with. It is kept from one install to the next, since
/// making a context is slow, and it holds the video subsystem, on the offscreen driver, for as long as it lives.
class OffscreenSurface {
 public:
  static OffscreenSurface& Shared() {
    static OffscreenSurface surface;
    return surface;
  }

  /// Makes the context of this size current, making the window and context again when they cannot be reused.
  void MakeCurrent(PixelSize size) {
    if (context_ && size == size_ && SDL_GL_MakeCurrent(window_, context_) == 0) return;
    Destroy();
    StartVideo();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kGlMajorVersion);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinorVersion);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, Gpu::kDepthBits);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
      SDL_GL_SetAttribute(channel, kChannelBits);
    }
    window_ = SDL_CreateWindow("", 0, 0, size.width, size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_) FailToStart();
    size_ = size;
  }

  /// Gives back the context, the window and the video subsystem, so that the next start of video picks its driver
  /// afresh.
  void Destroy() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
  }

 private:
  /// The driver is chosen only while video starts, so the choice of the offscreen driver is undone right after; it
  /// must not decide the driver of a desktop window opened later.
  void StartVideo() {
    const char* const chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const std::string before = chosen ? chosen : "";
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    videoStarted_ = StartSdlSubsystems(SDL_INIT_VIDEO);
    if (chosen) {
      SDL_SetHint(SDL_HINT_VIDEODRIVER, before.c_str());
    } else {
      SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    if (!videoStarted_) FailToStart();
  }

  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  PixelSize size_;
  bool videoStarted_ = false;
};

}  // namespace

void InstallOffscreenGpu(PixelSize size) {
  Gpu::Install(nullptr);
  OffscreenSurface::Shared().MakeCurrent(size);
  Gpu::Install(Gpu::CreateOpenGl());
}

void ReleaseOffscreenGpu() {
  Gpu::Install(nullptr);
  OffscreenSurface::Shared().Destroy();
}

}  // namespace velmo
