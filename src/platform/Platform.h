#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/Input.h"
#include "platform/Window.h"

namespace velmo {

enum class GuiEvent {
  /// A finger came down, moved or left.
  Pointer,
  Repaint,
};

/// What the loop drives. A frame is Update, LateUpdate, PreRender, at most one Pointer event, Repaint and EndFrame.
class PlatformListener {
 public:
  virtual ~PlatformListener() = default;

  virtual void Awake() = 0;
  virtual void Start() = 0;
  virtual void Update() = 0;
  virtual void LateUpdate() = 0;
  virtual void PreRender() = 0;
  virtual void OnGuiEvent(GuiEvent event) = 0;
  virtual void EndFrame() = 0;
  virtual void OnPauseChanged(bool paused) = 0;
  virtual void OnFocusChanged(bool focused) = 0;
  virtual void OnQuit() = 0;
  /// The window's close button. True when the game takes it over (to ask the player first); false quits at once.
  virtual bool OnCloseRequested() { return false; }
  /// Called inside the handler of an exception that one of the calls above let out. The loop goes on afterwards.
  virtual void OnUncaughtException() = 0;
};

/// Something shown in front of the game, as a phone shows its own dialogs, toasts and text entry.
class Overlay {
 public:
  virtual ~Overlay() = default;

  /// While true, all input goes to `Update` and the game gets none.
  virtual bool TakesInput() const = 0;
  /// Once a frame, before the game's update.
  virtual void Update(const Input& input) = 0;
  /// Once a frame, over the finished picture.
  virtual void Draw() = 0;
};

/// The frame loop. Main thread only, except for `RequestQuit`.
///
/// On the stepped clock the loop does not sleep: each frame moves the clock on by exactly its length.
class Platform {
 public:
  static Platform& Current();
  // Blocks from this size up are mapped on their own and go back to the system as they are freed; smaller ones leave
  // their pages in the heap of the thread that made them until `ReturnFreedMemory`.
  static constexpr size_t kMappedApartFrom = size_t{12} << 20;
  // Gives the whole pages of freed blocks back to the system, from the heaps of every thread. It takes a moment.
  static void ReturnFreedMemory();
  // Gives the free pages at the top of the calling thread's heap back, as a helper thread ends; on the main thread it
  // would give up the room kept for the next frames.
  static void ReturnThreadHeap();

  /// The whole run: `Launch`, frames until a quit is requested (also by SIGINT or SIGTERM), then `Shutdown`.
  void Run(PlatformListener& listener);

  // The same, a step at a time.
  void Launch(PlatformListener& listener);
  /// Runs one frame. False, with nothing done, once a quit has been requested.
  bool Step();
  void Shutdown();

  void RequestQuit() { quitRequested_ = true; }
  bool IsQuitRequested() const { return quitRequested_; }

  void SetTargetFrameRate(int framesPerSecond);
  int TargetFrameRate() const { return targetFrameRate_; }

  /// The overlay must stay alive until it is replaced or null is set.
  void SetOverlay(Overlay* overlay) { overlay_ = overlay; }
  /// Holds the game still and runs only the overlay, over the game's last picture, until `finished` answers true.
  /// Returns false when a quit request ended the wait instead. May be called from inside any listener call.
  bool RunModal(const std::function<bool()>& finished);

  /// Runs `action` once, when the game's next picture is complete and can be read back.
  void AfterNextPaint(std::function<void()> action);

 private:
  void PumpEvents();
  void DeliverWindowChanges();
  /// A key, button or finger that went down.
  static bool IsPress(const InputEvent& input);
  /// Whether the window has the focus once the changes that wait have been delivered.
  bool FocusedOnceChanged() const;
  void PaintGame();
  void DrawOverlayAndPresent();
  void WaitForNextFrame();
  void Guarded(const std::function<void()>& call);

  PlatformListener* listener_ = nullptr;
  Overlay* overlay_ = nullptr;
  Input overlayInput_;
  bool overlayHasInput_ = false;
  /// Focus and pause changes wait here while a modal loop runs.
  std::vector<WindowChange> windowChanges_;
  std::vector<std::function<void()>> afterPaint_;
  std::atomic<bool> quitRequested_ = false;
  bool focused_ = true;
  bool paused_ = false;
  int targetFrameRate_ = 30;
  /// Nanoseconds on the clock at which the current frame was due.
  int64_t frameDue_ = 0;
};

}  // namespace velmo
