#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Window.h"

namespace velmo {

/// A window that shows nothing, for tests and tools, which play the player's part through it. It draws to whichever GPU
/// is installed: the null one by default.
///
/// Everything posted is delivered by the following frames, in order. A click or a key stroke takes two frames.
class HeadlessWindow final : public Window {
 public:
  static constexpr PixelSize kDefaultSize{852, 532};

  explicit HeadlessWindow(PixelSize size = kDefaultSize) : size_(size) {}
  /// Installs a new headless window and returns it.
  static HeadlessWindow& Install(PixelSize size = kDefaultSize);

  // The player. Positions are screen pixels from the top left corner.
  void Post(WindowEvent event);
  void Press(KeyCode key);
  void Release(KeyCode key);
  void Stroke(KeyCode key);
  void MoveMouse(float x, float y);
  void Click(float x, float y);
  void TurnWheel(float notches);
  void Type(std::u16string text);
  void Resize(PixelSize size) { size_ = size; }
  /// Called at the start of every frame, also those of a blocking dialog: the place to answer one. Without a player,
  /// such a dialog is cancelled at once.
  void SetPlayer(std::function<void()> player) { player_ = std::move(player); }

  // What the game did.
  const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
  bool IsTextInputActive() const { return textInputActive_; }
  int PresentedFrames() const { return presentedFrames_; }

  PixelSize WindowSize() const override { return size_; }
  float Dpi() const override;
  bool IsFullscreen() const override { return false; }
  bool IsAttended() const override { return player_ != nullptr; }
  void StartTextInput(int, int, int, int) override { textInputActive_ = true; }
  void StopTextInput() override { textInputActive_ = false; }
  std::vector<WindowEvent> PollEvents() override;
  void Present() override;

 private:
  bool LaunchBrowser(const std::string& url) override;

  PixelSize size_;
  std::vector<WindowEvent> events_;
  std::function<void()> player_;
  std::vector<std::string> openedUrls_;
  bool textInputActive_ = false;
  int presentedFrames_ = 0;
};

}  // namespace velmo
