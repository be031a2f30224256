#include "platform/Platform.h"

#include <malloc.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/Clock.h"
#include "platform/Gpu.h"

namespace velmo {
namespace {

constexpr int64_t kNanosPerSecond = 1'000'000'000;
// How often the window is heard while a frame waits; an event that comes then is timed this late at most.
constexpr int64_t kGatherEveryNanos = 2'000'000;
constexpr GpuColor kBlack{0, 0, 0, 255};

// The heap's free top is given back once it is this large; less is kept for the next frame's and the next save's blocks.
constexpr int kTrimTopFrom = 32 << 20;

// A free of this size or more is what makes the allocator look at whether the top of its heap can be given back.
constexpr size_t kFreeThatTrims = size_t{128} << 10;

// Blocks from `Platform::kMappedApartFrom` up, such as the atlas pages' decoded pixels and the copies that a software
// renderer keeps of them, are mapped apart. Left to itself the allocator raises that bound to the largest block freed so
// far, after which every freed picture's pages stay in its heaps. The save's streams, of up to eight megabytes, stay
// below it and are reused from the heap.
void SetAllocatorBounds() {
  mallopt(M_MMAP_THRESHOLD, static_cast<int>(Platform::kMappedApartFrom));
  mallopt(M_TRIM_THRESHOLD, kTrimTopFrom);
}

/// Turns SIGINT and SIGTERM into a quit request while it lives. A second signal of the same kind ends the process.
class QuitOnSignals {
 public:
  QuitOnSignals() {
    struct sigaction action = {};
    action.sa_handler = [](int) { Platform::Current().RequestQuit(); };
    action.sa_flags = static_cast<int>(SA_RESTART | SA_RESETHAND);
    sigaction(SIGINT, &action, &interrupt_);
    sigaction(SIGTERM, &action, &terminate_);
  }
  ~QuitOnSignals() {
    sigaction(SIGINT, &interrupt_, nullptr);
    sigaction(SIGTERM, &terminate_, nullptr);
  }

 private:
  struct sigaction interrupt_ = {};
  struct sigaction terminate_ = {};
};

void BeginBlackFrame() {
  const PixelSize screen = Window::Current().ScreenSize();
  Gpu::Current().BeginFrame(screen.width, screen.height);
  Gpu::Current().ClearColor(kBlack);
}

}  // namespace

void Platform::ReturnFreedMemory() { malloc_trim(0); }

// A helper thread's heap gives its free top back only once it is `kTrimTopFrom` large, and a trim of every heap
// reaches only the free blocks below each top, so the helper lowers that bound for a moment and frees a block, which
// has the allocator look at the tops again. Measured on the grown park, the atlas pages' files that the start's decoder
// read and let go stayed resident without it. Other threads' frees meanwhile may trim their own tops too, which costs
// them nothing but the next frame's faults.
void Platform::ReturnThreadHeap() {
  static std::mutex trimming;
  const std::lock_guard lock(trimming);
  mallopt(M_TRIM_THRESHOLD, 0);
  void* volatile top = std::malloc(kFreeThatTrims);
  std::free(top);
  mallopt(M_TRIM_THRESHOLD, kTrimTopFrom);
}

Platform& Platform::Current() {
  static Platform platform;
  return platform;
}

void Platform::Run(PlatformListener& listener) {
  const QuitOnSignals signals;
  Launch(listener);
  while (Step()) {
  }
  Shutdown();
}

void Platform::Launch(PlatformListener& listener) {
  SetAllocatorBounds();
  listener_ = &listener;
  quitRequested_ = false;
  focused_ = true;
  paused_ = false;
  frameDue_ = Clock::Current().MonotonicNanos();
  BeginBlackFrame();
  Guarded([&] { listener.Awake(); });
  Guarded([&] { listener.Start(); });
}

bool Platform::Step() {
  if (quitRequested_) return false;
  PumpEvents();
  DeliverWindowChanges();
  BeginBlackFrame();
  if (overlay_) Guarded([&] { overlay_->Update(overlayInput_); });
  Guarded([&] { listener_->Update(); });
  Guarded([&] { listener_->LateUpdate(); });
  // The window is heard between the long parts of a frame as well, so that the times of the hand's events stay near
  // its own on a machine whose frames take longer than their due.
  Window::Current().Gather();
  PaintGame();
  Window::Current().Gather();
  Guarded([&] { DrawOverlayAndPresent(); });
  Guarded([&] { listener_->EndFrame(); });
  WaitForNextFrame();
  return true;
}

void Platform::Shutdown() {
  // Also keeps a dialog from blocking from here on.
  quitRequested_ = true;
  Guarded([&] { listener_->OnQuit(); });
  listener_ = nullptr;
  windowChanges_.clear();
  afterPaint_.clear();
  Input::Current() = overlayInput_ = Input();
  overlayHasInput_ = false;
  quitRequested_ = false;
}

void Platform::SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = std::max(1, framesPerSecond); }

bool Platform::RunModal(const std::function<bool()>& finished) {
  Window& window = Window::Current();
  const GpuTargetScope onScreen(nullptr);
  bool answered = finished();
  while (!answered && !quitRequested_) {
    PumpEvents();
    if (overlay_) overlay_->Update(overlayInput_);
    BeginBlackFrame();
    Gpu::Current().EndFrame();
    window.RestoreFrame();
    DrawOverlayAndPresent();
    WaitForNextFrame();
    answered = finished();
  }
  BeginBlackFrame();
  return answered;
}

void Platform::AfterNextPaint(std::function<void()> action) { afterPaint_.push_back(std::move(action)); }

void Platform::PumpEvents() {
  Input& game = Input::Current();
  const bool toOverlay = overlay_ && overlay_->TakesInput();
  Input& receiver = toOverlay ? overlayInput_ : game;
  Input& bystander = toOverlay ? game : overlayInput_;
  // The press that opens or closes a dialog must not stay down on the side that no longer hears of its release.
  if (std::exchange(overlayHasInput_, toOverlay) != toOverlay) bystander.ReleaseAll();

  Window& window = Window::Current();
  for (WindowEvent& event : window.PollEvents()) {
    if (auto* input = std::get_if<InputEvent>(&event)) {
      // A press that reaches the window finds it in front, as a click on a desktop window brings it there: the window
      // takes the keyboard, the game hears of the focus first, and the press acts.
      if (IsPress(*input) && !FocusedOnceChanged()) {
        window.TakeFocus();
        windowChanges_.push_back(WindowChange::FocusGained);
      }
      if (std::holds_alternative<MouseMoveInput>(*input)) bystander.Queue(*input);
      receiver.Queue(std::move(*input));
    } else if (const auto change = std::get<WindowChange>(event); change == WindowChange::CloseRequested) {
      bool asks = false;
      if (listener_) Guarded([&] { asks = listener_->OnCloseRequested(); });
      if (!asks) RequestQuit();
    } else {
      windowChanges_.push_back(change);
    }
  }
  const float frameSeconds = 1.0f / static_cast<float>(targetFrameRate_);
  game.BeginFrame(window.Height(), frameSeconds);
  overlayInput_.BeginFrame(window.Height(), frameSeconds);
}

bool Platform::IsPress(const InputEvent& input) {
  if (const auto* button = std::get_if<ButtonInput>(&input)) return button->down;
  const auto* finger = std::get_if<FingerInput>(&input);
  return finger && finger->phase == TouchPhase::Began;
}

bool Platform::FocusedOnceChanged() const {
  for (auto change = windowChanges_.rbegin(); change != windowChanges_.rend(); ++change) {
    if (*change == WindowChange::FocusGained || *change == WindowChange::FocusLost)
      return *change == WindowChange::FocusGained;
  }
  return focused_;
}

void Platform::DeliverWindowChanges() {
  for (const WindowChange change : std::exchange(windowChanges_, {})) {
    if (change == WindowChange::FocusGained || change == WindowChange::FocusLost) {
      const bool focused = change == WindowChange::FocusGained;
      if (std::exchange(focused_, focused) != focused) Guarded([&] { listener_->OnFocusChanged(focused); });
    } else {
      const bool paused = change == WindowChange::Minimized;
      if (std::exchange(paused_, paused) != paused) Guarded([&] { listener_->OnPauseChanged(paused); });
    }
  }
}

void Platform::PaintGame() {
  Guarded([&] { listener_->PreRender(); });
  if (Input::Current().TouchesChanged()) Guarded([&] { listener_->OnGuiEvent(GuiEvent::Pointer); });
  Guarded([&] { listener_->OnGuiEvent(GuiEvent::Repaint); });
  Gpu::Current().SetTarget(nullptr);
  for (const auto& action : std::exchange(afterPaint_, {})) Guarded(action);
  Gpu::Current().EndFrame();
  Window::Current().KeepFrame();
}

void Platform::DrawOverlayAndPresent() {
  if (overlay_) overlay_->Draw();
  Gpu::Current().EndFrame();
  Window::Current().Present();
}

void Platform::WaitForNextFrame() {
  const int64_t frameLength = kNanosPerSecond / targetFrameRate_;
  Clock& clock = Clock::Current();
  if (auto* stepped = dynamic_cast<SteppedClock*>(&clock)) {
    stepped->Advance(std::chrono::nanoseconds(frameLength));
    return;
  }
  // Small delays are made up for; the time lost in a long frame is not.
  int64_t now = clock.MonotonicNanos();
  frameDue_ = std::clamp(frameDue_ + frameLength, now, now + frameLength);
  // The window is heard out while the frame waits, so that the times of its events are the hand's.
  Window& window = Window::Current();
  for (; now < frameDue_; now = clock.MonotonicNanos()) {
    window.Gather();
    std::this_thread::sleep_for(std::chrono::nanoseconds(std::min(frameDue_ - now, kGatherEveryNanos)));
  }
}

void Platform::Guarded(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception&) {
    listener_->OnUncaughtException();
  }
}

}  // namespace velmo
