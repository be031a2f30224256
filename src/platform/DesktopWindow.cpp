#include "platform/DesktopWindow.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Gpu.h"
#include "platform/ImageCodec.h"
#include "platform/OffscreenGpu.h"
#include "platform/SdlEvents.h"
#include "platform/SdlStart.h"

namespace velmo {
namespace {

constexpr PixelSize kSizeStep{426, 266};
// OpenGL ES 3.0, eight bits a colour channel.
constexpr int kEsMajorVersion = 3, kEsMinorVersion = 0;
constexpr int kChannelBits = 8;
constexpr int kStencilBits = 8;
constexpr float kFallbackDpi = 96;
constexpr char kNoDisplay[] = "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY leads to one)";

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + " (" + SDL_GetError() + ")"); }

/// SDL's video and pad subsystems.
class VideoSystem {
 public:
  VideoSystem() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The click that gives the window the focus is the player's, and acts like any other.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const bool driverChosen = IsSet("SDL_VIDEODRIVER");
    if (!driverChosen && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) throw std::runtime_error(kNoDisplay);
    if (!StartSdlSubsystems(SDL_INIT_VIDEO)) Fail("no display to open a window on");
    if (!driverChosen && IsDriverInvisible()) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      throw std::runtime_error(kNoDisplay);
    }
    hasPads_ = StartSdlSubsystems(SDL_INIT_GAMECONTROLLER);
  }
  VideoSystem(const VideoSystem&) = delete;
  ~VideoSystem() {
    if (hasPads_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

 private:
  static bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
  }

  /// SDL falls back to such a driver when it cannot reach the display.
  static bool IsDriverInvisible() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
  }

  bool hasPads_ = false;
};

/// A copy of the bottom left part of the window's picture. It leaves the GL state as the Gpu set it.
class PictureCopy {
 public:
  PictureCopy() {
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &colors_);
  }
  PictureCopy(const PictureCopy&) = delete;
  ~PictureCopy() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &colors_);
  }

  void Take(PixelSize size) {
    const UnclippedScope scope;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    if (std::exchange(size_, size) != size) {
      glBindRenderbuffer(GL_RENDERBUFFER, colors_);
      glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.width, size.height);
      glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colors_);
    }
    Blit(size);
  }

  void PutBack(PixelSize size) const {
    if (size_ == PixelSize{}) return;
    const UnclippedScope scope;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    Blit(size);
  }

 private:
  /// Entered and left with the window as the framebuffer.
  struct UnclippedScope {
    UnclippedScope() { glDisable(GL_SCISSOR_TEST); }
    ~UnclippedScope() {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      if (clipped) glEnable(GL_SCISSOR_TEST);
    }
    const bool clipped = glIsEnabled(GL_SCISSOR_TEST);
  };

  void Blit(PixelSize to) const {
    glBlitFramebuffer(0, 0, size_.width, size_.height, 0, 0, to.width, to.height, GL_COLOR_BUFFER_BIT,
                      to == size_ ? GL_NEAREST : GL_LINEAR);
  }

  GLuint framebuffer_ = 0;
  GLuint colors_ = 0;
  PixelSize size_;
};

using WindowHandle = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;
using ContextHandle = std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)>;

/// The part of the first display that windows may use, without panels and docks.
SDL_Rect DesktopArea() {
  SDL_Rect bounds{};
  SDL_GetDisplayUsableBounds(0, &bounds);
  return bounds;
}

void SetIcon(SDL_Window* window) {
  const auto file = Files::Read(Files::AssetFolder() / "desktop" / "icon.png");
  if (!file) return;
  const Bitmap icon = ImageCodec::Decode(*file);
  const int pitch = icon.width * Bitmap::kBytesPerPixel;
  std::vector<uint8_t> topRowFirst;
  for (auto row = icon.rgba.end(); row != icon.rgba.begin(); row -= pitch) {
    topRowFirst.insert(topRowFirst.end(), row - pitch, row);
  }
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(topRowFirst.data(), icon.width, icon.height,
                                         kChannelBits * Bitmap::kBytesPerPixel, pitch, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (surface) SDL_SetWindowIcon(window, surface.get());
}

WindowHandle CreateWindow(const WindowOptions& options) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, kEsMajorVersion);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kEsMinorVersion);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, kChannelBits);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, Gpu::kDepthBits);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);

  const SDL_Rect desktop = DesktopArea();
  const PixelSize desktopSize{desktop.w, desktop.h};
  const PixelSize size =
      options.size ? FittedWindowSize(*options.size, desktopSize) : FirstWindowSize(desktopSize);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // Centred in the usable area, so that a window as tall as that area starts below a top panel, not under it.
  const int left = desktop.x + std::max(0, desktop.w - size.width) / 2;
  const int top = desktop.y + std::max(0, desktop.h - size.height) / 2;
  WindowHandle window(SDL_CreateWindow(options.title.c_str(), left, top, size.width, size.height, flags),
                      SDL_DestroyWindow);
  if (!window) Fail("no usable GPU: cannot open an OpenGL ES 3.0 window");
  SDL_SetWindowMinimumSize(window.get(), kLeastScreen.width, kLeastScreen.height);
  SetIcon(window.get());
  return window;
}

ContextHandle CreateContext(SDL_Window* window) {
  ContextHandle context(SDL_GL_CreateContext(window), SDL_GL_DeleteContext);
  if (!context) Fail("no usable GPU: OpenGL ES 3.0 is needed");
  // The frame loop does its own pacing.
  SDL_GL_SetSwapInterval(0);
  return context;
}

class SdlWindow final : public Window {
 public:
  explicit SdlWindow(const WindowOptions& options)
      : window_(CreateWindow(options)), context_(CreateContext(window_.get())) {
    SDL_StopTextInput();
    Measure();
  }

  PixelSize WindowSize() const override { return pixels_; }

  float Dpi() const override {
    float dpi = 0;
    const bool known = SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_.get()), nullptr, nullptr, &dpi) == 0;
    return known && dpi > 0 ? dpi : kFallbackDpi;
  }

  bool IsFullscreen() const override { return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0; }

  void KeepAwake() override { SDL_DisableScreenSaver(); }
  void TakeFocus() override { SDL_SetWindowInputFocus(window_.get()); }

  void StartTextInput(int x, int y, int width, int height) override {
    const PixelSize screen = ScreenSize();
    SDL_Rect area{x * points_.width / screen.width, y * points_.height / screen.height,
                  width * points_.width / screen.width, height * points_.height / screen.height};
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
    SDL_SetTextInputRect(&area);
  }

  void StopTextInput() override { SDL_StopTextInput(); }

  std::vector<WindowEvent> PollEvents() override {
    Gather();
    Measure();
    SdlEventSpace space{points_, ScreenSize(), SDL_IsTextInputActive() == SDL_TRUE};
    std::vector<WindowEvent> events;
    for (const auto& [event, at] : std::exchange(gathered_, {})) {
      space.atMillis = at;
      TranslateSdlEvent(event, space, events);
    }
    std::erase_if(browsers_, [](pid_t browser) { return waitpid(browser, nullptr, WNOHANG) != 0; });
    return events;
  }

  // Kept as they came and translated at the next PollEvents, with the window's size of that frame.
  void Gather() override {
    const int64_t now = Clock::Current().MonotonicMillis();
    for (SDL_Event event; SDL_PollEvent(&event);) gathered_.emplace_back(event, now);
  }

  void KeepFrame() override { kept_.Take(ScreenSize()); }
  void RestoreFrame() override { kept_.PutBack(ScreenSize()); }

  void Present() override {
    if (ScreenSize() != pixels_) {
      stretched_.Take(ScreenSize());
      stretched_.PutBack(pixels_);
    }
    SDL_GL_SwapWindow(window_.get());
  }

 private:
  bool LaunchBrowser(const std::string& url) override {
    std::string program = "xdg-open";
    std::string address = url;
    char* arguments[] = {program.data(), address.data(), nullptr};
    pid_t browser = 0;
    if (posix_spawnp(&browser, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
    browsers_.push_back(browser);
    return true;
  }

  /// Once a frame, so that the size cannot change in the middle of one.
  void Measure() {
    SDL_GetWindowSize(window_.get(), &points_.width, &points_.height);
    SDL_GL_GetDrawableSize(window_.get(), &pixels_.width, &pixels_.height);
    for (int* length : {&points_.width, &points_.height, &pixels_.width, &pixels_.height}) {
      *length = std::max(1, *length);
    }
  }

  VideoSystem video_;
  WindowHandle window_;
  ContextHandle context_;
  std::vector<std::pair<SDL_Event, int64_t>> gathered_;  // Each with the time it came.
  PictureCopy kept_;
  PictureCopy stretched_;
  /// The window's size in the desktop's units and in pixels. They differ on a scaled display.
  PixelSize points_;
  PixelSize pixels_;
  /// Openers that have not been reaped yet.
  std::vector<pid_t> browsers_;
};

}  // namespace

void OpenDesktopWindow(const WindowOptions& options) {
  CloseDesktopWindow();
  // The window's own GPU takes over, and video must start again on the desktop's driver rather than go on running
  // on the offscreen one.
  ReleaseOffscreenGpu();
  auto window = std::make_unique<SdlWindow>(options);
  try {
    Gpu::Install(Gpu::CreateOpenGl());
  } catch (const std::runtime_error& error) {
    const std::string_view reason = error.what();
    throw std::runtime_error("no usable GPU: " + std::string(reason.substr(0, reason.find('\n'))));
  }
  Window::Install(std::move(window));
  Audio::Install(Audio::OpenDevice());
}

void CloseDesktopWindow() {
  Audio::Install(nullptr);
  Gpu::Install(nullptr);
  Window::Install(nullptr);
}

PixelSize FittedWindowSize(PixelSize asked, PixelSize desktop) {
  const bool fits = asked.width <= desktop.width && asked.height <= desktop.height;
  if (fits || desktop.width <= 0 || desktop.height <= 0 || asked.width <= 0 || asked.height <= 0) return asked;
  // The smaller of the two ratios, kept exact in integers: width * d / a never rounds up past the desktop.
  const bool widthBinds = int64_t{desktop.width} * asked.height <= int64_t{desktop.height} * asked.width;
  const int64_t numerator = widthBinds ? desktop.width : desktop.height;
  const int64_t denominator = widthBinds ? asked.width : asked.height;
  const PixelSize scaled{static_cast<int>(asked.width * numerator / denominator),
                         static_cast<int>(asked.height * numerator / denominator)};
  return {std::max(scaled.width, kLeastScreen.width), std::max(scaled.height, kLeastScreen.height)};
}

PixelSize FirstWindowSize(PixelSize desktop) {
  const int multiple = std::max(1, std::min(desktop.width / kSizeStep.width, desktop.height / kSizeStep.height));
  return {kSizeStep.width * multiple, kSizeStep.height * multiple};
}

}  // namespace velmo
