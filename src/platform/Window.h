#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/InputEvent.h"

namespace velmo {

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

/// The smallest screen that the game is laid out for, in its logical units: the window never shrinks below it in
/// pixels, and what is drawn in the window's own look grows by whole multiples of it.
inline constexpr PixelSize kLeastScreen{240, 265};

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

enum class WindowChange { FocusGained, FocusLost, Minimized, Restored, CloseRequested };

using WindowEvent = std::variant<WindowChange, InputEvent>;

/// The game's one window. Main thread only.
///
/// The "screen" is the picture that the game draws. It has the window's size unless `SetResolution` has lowered it, and
/// is then stretched to the window. Input positions are screen pixels.
class Window {
 public:
  virtual ~Window() = default;

  /// The installed window; a HeadlessWindow until another is installed.
  static Window& Current();
  /// Null goes back to a fresh HeadlessWindow.
  static void Install(std::unique_ptr<Window> window);

  // The screen.
  int Width() const { return ScreenSize().width; }
  int Height() const { return ScreenSize().height; }
  PixelSize ScreenSize() const;
  /// Returns the size granted: a request within rounding of the window's size gets exactly that. The screen keeps its
  /// proportion to the window when the window is resized.
  PixelSize SetResolution(PixelSize size);
  virtual PixelSize WindowSize() const = 0;
  virtual float Dpi() const = 0;
  virtual bool IsFullscreen() const = 0;
  virtual void KeepAwake() {}
  /// Takes the keyboard, as a click on a window does on a desktop.
  virtual void TakeFocus() {}
  /// Somebody is there to answer a blocking dialog.
  virtual bool IsAttended() const { return true; }

  /// The player shapes the window, so this follows its shape whatever was requested.
  ScreenOrientation Orientation() const;
  void RequestOrientation(ScreenOrientation orientation) { requestedOrientation_ = orientation; }
  ScreenOrientation RequestedOrientation() const { return requestedOrientation_; }

  /// Switches typing, pasting and the input method on. The rectangle, from the top left, places the candidate list.
  virtual void StartTextInput(int x, int y, int width, int height) = 0;
  virtual void StopTextInput() = 0;

  /// Shows a web page in the player's browser. False for anything but a plain http or https address.
  bool OpenUrl(const std::string& url);
  /// Shows a folder in the file manager. False when it is not one.
  bool OpenFolder(const std::filesystem::path& folder);

  // For the frame loop.
  virtual std::vector<WindowEvent> PollEvents() = 0;
  /// Takes in what has come since the last call, for the next PollEvents, and notes when the pointer's events came.
  /// The frame loop calls it while it waits for the next frame, so that those times are the hand's own and not the
  /// frame's.
  virtual void Gather() {}
  /// Remembers the picture so far, and puts the remembered picture back.
  virtual void KeepFrame() {}
  virtual void RestoreFrame() {}
  virtual void Present() = 0;

 protected:
  /// Hands the address, or absolute path, to the desktop's opener.
  virtual bool LaunchBrowser(const std::string& url) = 0;

 private:
  /// The last granted resolution and the window size at that moment; empty at full resolution.
  PixelSize resolution_;
  PixelSize resolutionWindow_;
  ScreenOrientation requestedOrientation_ = ScreenOrientation::AutoRotation;
};

}  // namespace velmo
