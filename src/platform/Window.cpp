/*
 * Holds the installed window and the logic that does not depend on the platform: the size of the
 * screen, its orientation, and the checks before anything is handed to LaunchBrowser.
 * SetResolution stores a granted size together with the window's size at that moment, and
 * ScreenSize scales the one by the change in the other.
 */
#include "platform/Window.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

#include "platform/HeadlessWindow.h"

namespace velmo {
namespace {

/// How far a size can be off after a trip to a lower percentage and back.
constexpr int kRoundingPixels = 3;

// The pointer is allocated and never freed, so no static destructor destroys the window at exit.
std::unique_ptr<Window>& Slot() {
  static auto& window = *new std::unique_ptr<Window>(std::make_unique<HeadlessWindow>());
  return window;
}

// Only the address is lowered, so `scheme` must be given in lower case. Something has to follow
// it.
bool HasScheme(std::string_view url, std::string_view scheme) {
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  return url.size() > scheme.size() && std::ranges::equal(url.substr(0, scheme.size()), scheme, {}, lower);
}

// Multiplies in 64 bits to avoid overflow, and never returns less than 1.
int Rescale(int length, int to, int from) { return std::max(1, static_cast<int>(int64_t{length} * to / from)); }

}  // namespace

Window& Window::Current() { return *Slot(); }

void Window::Install(std::unique_ptr<Window> window) {
  Slot() = window ? std::move(window) : std::make_unique<HeadlessWindow>();
}

PixelSize Window::ScreenSize() const {
  const PixelSize window = WindowSize();
  // An empty resolution means full size. Otherwise, 800x600 granted in a 1600x1200 window becomes
  // 1000x600 when the window grows to 2000x1200.
  if (resolution_ == PixelSize{}) return window;
  return {Rescale(resolution_.width, window.width, resolutionWindow_.width),
          Rescale(resolution_.height, window.height, resolutionWindow_.height)};
}

PixelSize Window::SetResolution(PixelSize size) {
  resolutionWindow_ = WindowSize();
  // One side close enough is sufficient: in a window 1000 wide, a width of 997 gives full size.
  const bool full = size.width >= resolutionWindow_.width - kRoundingPixels ||
                    size.height >= resolutionWindow_.height - kRoundingPixels;
  resolution_ = full ? PixelSize{} : PixelSize{std::max(1, size.width), std::max(1, size.height)};
  return ScreenSize();
}

ScreenOrientation Window::Orientation() const {
  const PixelSize size = WindowSize();
  return size.width > size.height ? ScreenOrientation::LandscapeRight : ScreenOrientation::Portrait;
}

bool Window::OpenUrl(const std::string& url) {
  if (!HasScheme(url, "http://") && !HasScheme(url, "https://")) return false;
  if (std::ranges::any_of(url, [](unsigned char letter) { return std::iscntrl(letter) != 0; })) return false;
  return LaunchBrowser(url);
}

bool Window::OpenFolder(const std::filesystem::path& folder) {
  return std::filesystem::is_directory(folder) && LaunchBrowser(std::filesystem::absolute(folder).string());
}

}  // namespace velmo
