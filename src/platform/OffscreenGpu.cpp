#include "platform/OffscreenGpu.h"

#include <SDL.h>

#include <stdexcept>

#include "platform/Gpu.h"
#include "platform/SdlStart.h"

namespace velmo {

void InstallOffscreenGpu(PixelSize size) {
  static SDL_Window* window = nullptr;
  static SDL_GLContext context = nullptr;
  static PixelSize windowSize;
  const auto require = [](bool done) {
    if (!done) throw std::runtime_error(std::string("no usable GPU: ") + SDL_GetError());
  };

  Gpu::Install(nullptr);
  if (!context || size != windowSize || SDL_GL_MakeCurrent(window, context) != 0) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    require(StartSdlSubsystems(SDL_INIT_VIDEO));
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, Gpu::kDepthBits);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
      SDL_GL_SetAttribute(channel, 8);
    }
    window = SDL_CreateWindow("", 0, 0, size.width, size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    require(context);
    windowSize = size;
  }
  Gpu::Install(Gpu::CreateOpenGl());
}

}  // namespace velmo
