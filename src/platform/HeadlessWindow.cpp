/*
 * Feeds a scripted player's input to the program and records what the program does in return. The
 * key, mouse, wheel and text helpers all go through Post, which stamps and queues; PollEvents lets
 * the player act, then hands over the whole queue and leaves it empty. Presenting a frame merely
 * counts it.
 */
#include "platform/HeadlessWindow.h"

#include <utility>

#include "platform/Clock.h"
#include "platform/Device.h"

namespace velmo {

HeadlessWindow& HeadlessWindow::Install(PixelSize size) {
  Window::Install(std::make_unique<HeadlessWindow>(size));
  return static_cast<HeadlessWindow&>(Window::Current());
}

// Inlined, the move of the variant draws a false "may be uninitialised" warning.
// The pointer's events come when they are posted.
[[gnu::noinline]] void HeadlessWindow::Post(WindowEvent event) {
  const int64_t now = Clock::Current().MonotonicMillis();
  if (auto* input = std::get_if<InputEvent>(&event)) {
    // A stamp of 0 means that none was given; other stamps are kept, so a caller can set times of
    // its own.
    if (auto* move = std::get_if<MouseMoveInput>(input); move && move->atMillis == 0) move->atMillis = now;
    if (auto* button = std::get_if<ButtonInput>(input); button && button->atMillis == 0) button->atMillis = now;
    if (auto* finger = std::get_if<FingerInput>(input); finger && finger->atMillis == 0) finger->atMillis = now;
  }
  events_.push_back(std::move(event));
}

void HeadlessWindow::Press(KeyCode key) { Post(ButtonInput{key, true}); }

void HeadlessWindow::Release(KeyCode key) { Post(ButtonInput{key, false}); }

void HeadlessWindow::Stroke(KeyCode key) {
  Press(key);
  Release(key);
}

void HeadlessWindow::MoveMouse(float x, float y) { Post(MouseMoveInput{x, y}); }

void HeadlessWindow::Click(float x, float y) {
  MoveMouse(x, y);
  Stroke(KeyCode::MouseLeft);
}

void HeadlessWindow::TurnWheel(float notches) { Post(WheelInput{notches}); }

void HeadlessWindow::Type(std::u16string text) { Post(TextInput{TextInput::Kind::Insert, std::move(text)}); }

float HeadlessWindow::Dpi() const { return Device::Current().Density().yDpi; }

std::vector<WindowEvent> HeadlessWindow::PollEvents() {
  // Called through a copy, so that the player may replace itself with SetPlayer while it runs.
  // What it posts goes out with this same poll.
  if (const auto player = player_) player();
  return std::exchange(events_, {});
}

void HeadlessWindow::Present() { ++presentedFrames_; }

bool HeadlessWindow::LaunchBrowser(const std::string& url) {
  openedUrls_.push_back(url);
  return true;
}

}  // namespace velmo
