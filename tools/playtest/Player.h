#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/LaunchOptions.h"
#include "app/Main.h"
#include "framework/graphics/DrawnBoxObserver.h"
#include "platform/HeadlessWindow.h"
#include "playtest/Overlaps.h"
#include "ui/forms/SubFormEx.h"

namespace merrow {

// Something that a player would have noticed.
struct PlaytestFailure : std::runtime_error {
  using runtime_error::runtime_error;
};
// The game has quit, as it does from its exit screen.
struct GameEnded : PlaytestFailure {
  GameEnded() : PlaytestFailure("the game has ended") {}
};

// Runs the real game on the stepped clock and plays it through the window, as a person would. One at a time.
//
// Every operation throws PlaytestFailure when what it waits for does not come, when the game has swallowed an
// exception, or when Japanese has been drawn in English or English in Japanese. Positions are window pixels.
class Player {
 public:
  struct Options {
    LaunchOptions launch{.language = "en"};
    PixelSize size = HeadlessWindow::kDefaultSize;
    int seed = 1;
    bool gpu = false;
    // When not empty, the title of a real window on the X display that DISPLAY names, which then takes the input in
    // place of the headless window, for tests that press keys and buttons through the X server; it brings its GPU.
    std::string realWindow;
    // Report the failures above instead of stopping at them.
    bool keepGoing = false;
    // The first frame hook (see SetFrameHook), for what the start itself shows.
    std::function<void()> frameHook;
  };
  struct DrawnText {
    String text;
    float x, y;
  };

  explicit Player(const Options& options);
  ~Player();

  // --- Time

  void Frames(int count);
  // `what` names the condition in the failure.
  void WaitUntil(const std::string& what, const std::function<bool()>& condition, int mostFrames = kPatience);
  // Until the top form's class name contains this.
  void WaitForForm(const std::string& name);
  // For what other threads do on the real clock, such as a screen's worker or the services' answer: steps frames until
  // the condition holds, at most as fast as a player's, so that the game's clock runs no faster than the real one and
  // its time-outs last as long as a player's, however busy the machine. The limit, on the game's clock, lies past all
  // of them, even where the checkers make frames slower than a player's, and only a hang reaches it.
  void AwaitWork(const std::string& what, const std::function<bool()>& condition);

  // --- Input

  void Tap(float x, float y);
  // Where the text is drawn uppermost, once it is. A whole text is preferred to one that only contains it.
  void Tap(const String& text);
  void Drag(float x1, float y1, float x2, float y2);
  void Key(const std::string& name);
  void Type(const String& text);
  void Wheel(int notches);
  void Resize(PixelSize size);

  // --- Longer errands

  // Answers the screens that opened unasked, until the park is on top.
  void Settle();
  // Lets the park run, answering the screens that open unasked as `Settle` does, until one whose class name contains
  // this is on top; it is left unanswered. Fails when a day passes without it.
  void SettleUntil(const std::string& name);
  // Asked first on each attempt at a screen, from 0; true when it has answered. Null for none.
  void SetAnswerer(std::function<bool(int attempt)> answerer) { answerer_ = std::move(answerer); }
  // Without the story, every menu is open and no lesson interrupts.
  enum class Story { Skipped, Told };
  // From start-up, in the first slot.
  void NewPark(Story story = Story::Skipped);
  void ContinuePark();
  void Save();
  // A day is a season, so that N days pass N seasons.
  void Days(int count);
  // Moves the calendar to that year and season without passing the days between, and lets the park change into the
  // season as it does at midnight: its pictures, stock and shows.
  void Calendar(int year, int season);
  // Until the clock next shows that hour, today or tomorrow. Fails when the night passes it while the park is closed.
  void Until(int hour);
  // Once the screens over the park are answered, moves the view onto the facility of that name, as its information
  // screen does, and waits until the view is there.
  void LookAt(const String& facility);
  // With sample arguments, then waits the frames that a screen takes to open, or as many as asked.
  void Open(const String& screen);
  void Open(const String& screen, int frames);
  // Takes every screen off the park, the overlays that Open laid on it included, without answering it.
  void CloseAll();
  // After the game has ended, starts it again on the same folder.
  void Restart();

  // --- Looking

  std::string TopFormName() const;
  // The park is on top, and no screen that it opened waits to come up over it.
  bool IsInPark() const;
  // Those of the last frame, in the order of drawing.
  const std::vector<DrawnText>& Texts() const { return texts_; }
  bool Sees(const String& text) const { return Find(text) != nullptr; }
  // A number drawn in digit pictures, as its characters: "1,234".
  bool SeesFigure(const String& figure) const;
  const std::vector<DrawnText>& Figures() const { return figures_; }
  // Runs two frames, and tells what the second drew over something else (see DrawnOverlap).
  std::vector<DrawnOverlap> Overlaps();
  // Needs the GPU.
  void Shot(const std::string& file);
  // One line of JSON.
  std::string Describe() const;
  bool HasFailed() const { return failed_; }
  const Options& GetOptions() const { return options_; }
  // Called at the start of every frame, also those of a blocking panel: the place to answer one.
  void SetFrameHook(std::function<void()> hook) { frameHook_ = std::move(hook); }
  // In lockstep, every frame first waits for the game's own workers, a loader and the writer of an automatic save,
  // which take real time: what a frame sees then never depends on how fast they were, and a run repeats from its
  // seed whatever it does, restarts included. Otherwise only the waits for a loading screen wait for its loader, so
  // that a test can also play beside a load.
  void SetLockstep(bool lockstep) { lockstep_ = lockstep; }

 private:
  static constexpr int kPatience = 1800;
  // The frames that a blocking dialog may stand within one step before a script, which cannot answer it, gives up.
  static constexpr int kMostBlockedFrames = 900;
  static constexpr std::chrono::minutes kWorkPatience{3};

  void Step();
  HeadlessWindow& Headless() const;
  void Notice(const std::string& problem);
  void OnText(const String& text, float x, float y);
  const DrawnText* Find(const String& text) const;
  bool IsLoading() const;
  bool IsLoaderBusy() const;
  void AwaitLoader();
  // The loader, and the writer of an automatic save, which first packs one that is due.
  void AwaitWorkers();
  // The park in the slot being played, as its file holds it; empty when there is none.
  static Bytes SlotPark();
  void OpenFirstSlot();
  void LeaveHeatMap();
  void AnswerTopForm(int attempt);
  // Answers the screens over the park until the park is on top or the condition holds.
  void AnswerUntil(const std::function<bool()>& reached);
  // Empty where the screen has none.
  static String WayOnFrom(const std::string& form);

  Options options_;
  HeadlessWindow* window_;  // Null while a real window takes the input.
  Ref<Main> game_;
  SwallowedHandler handlerBefore_;
  std::vector<DrawnText> texts_;
  std::vector<DrawnText> figures_;
  // While Overlaps looks, the texts, pictures and fills of the last frame, and of the one before it.
  std::vector<DrawnBox> draws_;
  std::vector<DrawnBox> drawsBefore_;
  std::function<bool(int attempt)> answerer_;
  bool failed_ = false;
  std::function<void()> frameHook_;
  bool lockstep_ = false;
  int pollsThisStep_ = 0;
  // The overlays opened by name, which closing takes off again.
  std::vector<Ref<SubFormEx>> openedOverlays_;

  std::mutex problemsLock_;
  std::vector<std::string> problems_;
  HashSet<std::string> noticed_;
};

}  // namespace merrow
