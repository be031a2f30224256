#include "playtest/Player.h"

#include <iostream>
#include <sstream>
#include <thread>

#include "app/BootForm.h"
#include "framework/app/Canvas.h"
#include "framework/app/IApplication.h"
#include "framework/app/SaveRecorder.h"
#include "framework/app/SurfaceManagerBase.h"
#include "framework/base/DisplayMetrics.h"
#include "framework/base/EngineUtil.h"
#include "framework/base/ScopeGuard.h"
#include "framework/data/CRC64.h"
#include "framework/data/RecordStore.h"
#include "framework/graphics/FigureObserver.h"
#include "framework/graphics/Graphics.h"
#include "framework/text/Language.h"
#include "park/state/AppData.h"
#include "park/state/SavedRecord.h"
#include "park/state/SaveIndex.h"
#include "park/systems/ParkSystem.h"
#include "park/tables/Data.h"
#include "park/tables/EventData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/MenuData.h"
#include "park/tables/ReturnReasonData.h"
#include "park/util/Random.h"
#include "park/world/Camera.h"
#include "park/world/Events.h"
#include "park/world/World.h"
#include "platform/Clock.h"
#include "platform/DesktopWindow.h"
#include "platform/Gpu.h"
#include "platform/Locale.h"
#include "platform/OffscreenGpu.h"
#include "platform/RealTimePace.h"
#include "playtest/Census.h"
#include "playtest/SamplePark.h"
#include "screens/park/GameForm.h"
#include "screens/title/SubFormMapLoadingSub.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/ScreenRegistry.h"
#include "ui/forms/UIFormManager.h"

namespace merrow {
namespace {

// Long enough for a window to open and for its touch guard to lapse.
constexpr int kOpeningFrames = 24;
// Long enough for a click to be delivered and acted on.
constexpr int kReactionFrames = 5;

// The guests counted on the night's page of why they went home: a closing time counts those still in the park.
int CountReturnsToday() {
  int returns = 0;
  for (const ReturnReasonData& reason : Data::ReturnReason) returns += reason.DailyTotal;
  return returns;
}

bool HasJapanese(const String& text) {
  return std::ranges::any_of(text, [](char16_t c) {
    return (c >= u'ぁ' && c <= u'ヺ') || (c >= u'一' && c <= u'\u9FFF') || (c >= u'ｦ' && c <= u'ﾝ');
  });
}

// A word of the game's English: four letters or more, not all capitals, which spell marks such as "RECORD".
bool HasEnglishWord(const String& text) {
  constexpr int kShortestWord = 4;
  int letters = 0;
  bool lowerCase = false;
  for (const char16_t c : Concat(text, u' ')) {
    const bool lower = c >= u'a' && c <= u'z';
    if (lower || (c >= u'A' && c <= u'Z')) {
      ++letters;
      lowerCase |= lower;
      continue;
    }
    if (letters >= kShortestWord && lowerCase) return true;
    letters = 0;
    lowerCase = false;
  }
  return false;
}

// A folder of the player's, as a message about the player's files names it, is written as the system spells it.
bool IsFolderPath(const String& text) { return text.StartsWith(u"/"); }

// The parks' names are the player's, in whatever words: the open park's, those of the slots and the records.
bool IsPlayersName(const String& text) {
  const AppData* app = AppData::Instance();
  if (!app) return false;
  List<String> names;
  if (app->save_) names.Add(app->save_->strs[SAVES_NAME]);
  if (app->sysSave_) {
    for (const SystemString record : {SYSSAVES_HIGHSCORE_NAME, SYSSAVES_MONEY_HIGHSCORE_NAME})
      names.Add(app->sysSave_->strs[record]);
    for (int slot = 0; slot < AppData::SaveSlotsNum; ++slot) {
      const String line = app->GetSaveDataDescription(slot);
      const int lineEnd = line.IsNull() ? -1 : line.IndexOf(u"<br>");
      names.Add(lineEnd < 0 ? line : line.Substring(0, lineEnd));
    }
  }
  return names.Any([&](const String& name) { return !name.IsNullOrEmpty() && text.Contains(name); });
}

// A maker's mark reads the same in every language.
bool IsMakersMark(const String& text) { return text.StartsWith(u"(C) ") || text.StartsWith(u"© "); }

// The marks that a figure's badge writes in English in every language, as the NEW and GET! badges do in capitals.
bool IsBadgeWord(const String& text) { return text == u"Down"; }

// The developer's screens and the system's forms that write their words as they stand, in every language.
bool SpeaksEnglishEverywhere(const std::string& formName) {
  static const std::string kForms[] = {"SubFormDebugListSub", "SubFormTestSub", "LanguageSelectForm", "HttpForm",
                                       "AccountDeleteForm"};
  return std::ranges::find(kForms, formName) != std::end(kForms);
}

// A list of languages names each in its own script.
bool IsLanguageName(const String& text) {
  return Language::GetSystemLanguagePackFiles().Any(
      [&](const Language::PackEntry& pack) { return pack.title == text; });
}

KeyCode KeyNamed(const std::string& name) {
  static const Dictionary<std::string, KeyCode> keys{
      {"enter", KeyCode::Return},        {"escape", KeyCode::Escape}, {"space", KeyCode::Space},
      {"backspace", KeyCode::Backspace}, {"tab", KeyCode::Tab},       {"up", KeyCode::Up},
      {"down", KeyCode::Down},           {"left", KeyCode::Left},     {"right", KeyCode::Right},
  };
  if (const KeyCode* key = keys.Find(name)) return *key;
  // Letters and digits have their own character for a code.
  if (name.size() == 1 && (std::islower(name[0]) || std::isdigit(name[0]))) return static_cast<KeyCode>(name[0]);
  throw PlaytestFailure("there is no key called " + name);
}

std::string JsonText(const String& text) {
  std::string json = "\"";
  for (const char c : text.ToUtf8()) {
    if (c == '"' || c == '\\') json += '\\';
    json += static_cast<unsigned char>(c) < ' ' ? ' ' : c;
  }
  return json + '"';
}

// As if the story had been told: nobody interrupts, and the menus that it would open are open.
void SkipStory() {
  for (EventData& event : Data::Event) {
    const bool isLesson = event.id == EventData::ID_TUTORIAL_BUILD || event.id == EventData::ID_CONSTRUCTION_1ST;
    const bool startsByItself = event.onceLimit && !event.termScript.IsNullOrEmpty();
    // Counting the wish request as run would start the wishes early.
    if (isLesson || (startsByItself && event.id != EventData::ID_WISH_REQUEST)) event.AddExeCount(1);
  }
  for (MenuData& menu : Data::Menu) {
    if (menu.isLocked()) menu.Find(/*isNew=*/false);
  }
  GameForm::GetInstance().UpdatePhone();
}

// As a person waits until what they aim at can be pressed: a screen that has just come up over the park takes no
// touch for its first half second, and its regions come only after it. Where nothing comes to be pressed, the point
// is tapped all the same once a screen has had the time to open.
void AwaitTouchRegionAt(Player& player, float x, float y) {
  const auto takesTouch = [&] {
    SurfaceManagerBase* surfaces = Canvas::GetInstance().GetSurfaceManager();
    return !surfaces || surfaces->CheckTouchComponent(ToInt(x), ToInt(y));
  };
  for (int frame = 0; frame < kOpeningFrames && !takesTouch(); ++frame) player.Frames(1);
}

// The game being played. The platform, the window and the clock are the process's own, so a second game started
// beside it would take them over, and end them for it once it ends.
const Player* playing = nullptr;

}  // namespace

Player::Player(const Options& options) : options_(options), frameHook_(options.frameHook) {
  if (playing) throw PlaytestFailure("a game was started while another was being played");
  window_ = &HeadlessWindow::Install(options.size);
  // A game played before in this process leaves its language behind.
  Language::InitStaticFields();
  options.launch.Apply();
  SteppedClock::InstallNew();
  SeedAllRandoms(options.seed);
  if (!options.realWindow.empty()) {
    OpenDesktopWindow({options.realWindow, options.size});
    window_ = nullptr;
  } else if (options.gpu) {
    InstallOffscreenGpu(options.size);
  }
  handlerBefore_ = SetSwallowedHandler([this](const char* where, const std::exception& error) {
    Notice(std::string(where) + " swallowed: " + error.what());
  });
  Graphics::textObserver_ = [this](const String& text, Graphics::Point at) { OnText(text, at[0], at[1]); };
  figureObserver = [this](const String& figure, Graphics::Point at) {
    figures_.push_back({figure, at[0], at[1]});
  };
  // A blocking error dialog would otherwise wait for ever.
  if (window_)
    window_->SetPlayer([this] {
      {
        const std::lock_guard lock(problemsLock_);
        if (!problems_.empty() && !options_.keepGoing) return Platform::Current().RequestQuit();
      }
      if (frameHook_) return frameHook_();
      // Only a blocking dialog polls the window more than once in a step, and nothing in a script can answer it.
      if (++pollsThisStep_ > kMostBlockedFrames) {
        Notice("a blocking dialog stood unanswered");
        Platform::Current().RequestQuit();
      }
    });
  game_ = New<Main>();
  Platform::Current().Launch(*game_);
  playing = this;
}

Player::~Player() {
  playing = nullptr;
  Platform::Current().Shutdown();
  game_ = nullptr;
  if (!options_.realWindow.empty()) CloseDesktopWindow();
  Graphics::textObserver_ = nullptr;
  figureObserver = nullptr;
  drawnBoxObserver = nullptr;
  SetSwallowedHandler(handlerBefore_);
  Gpu::Install(nullptr);
  Window::Install(nullptr);
  Clock::Install(nullptr);
  Locale::Install(nullptr);
}

// --- Time

void Player::Notice(const std::string& problem) {
  const std::lock_guard lock(problemsLock_);
  if (noticed_.Add(problem)) problems_.push_back(problem);
}

void Player::Step() {
  if (lockstep_) AwaitWorkers();
  texts_.clear();
  figures_.clear();
  drawsBefore_ = std::exchange(draws_, {});
  pollsThisStep_ = 0;
  const bool running = Platform::Current().Step();
  std::unique_lock lock(problemsLock_);
  const std::vector<std::string> problems = std::exchange(problems_, {});
  lock.unlock();
  for (const std::string& problem : problems) {
    failed_ = true;
    if (!options_.keepGoing) throw PlaytestFailure(problem + " (in " + TopFormName() + ")");
    std::cerr << problem << " (in " << TopFormName() << ")\n";
  }
  if (!running) throw GameEnded();
}

void Player::Frames(int count) {
  while (count-- > 0) Step();
}

bool Player::IsLoading() const {
  const std::string name = TopFormName();
  return name.empty() || name == "BootForm" || name == "SubFormMapLoadingSub";
}

bool Player::IsLoaderBusy() const {
  const Ref<FormBase> top = FormManager::GetInstance().GetTopForm();
  if (const auto* boot = dynamic_cast<const BootForm*>(top.Get())) return boot->IsLoaderBusy();
  if (const auto* map = dynamic_cast<const SubFormMapLoadingSub*>(top.Get())) return map->IsLoaderBusy();
  return false;
}

// A loader's worker takes real time, while the frames go by on the stepped clock. So the game waits for it between
// two frames, with the main thread answering the worker's calls, and loading ends at the same frame in every run:
// the counters that run through it, such as the one that sways the page arrows, then repeat too.
void Player::AwaitLoader() {
  using namespace std::chrono;
  // A worker that waits for a frame, not only for the main thread, is given one after this long without a call.
  constexpr auto kMostQuiet = seconds(10);
  auto lastCall = steady_clock::now();
  while (IsLoaderBusy()) {
    if (IApplication::ExecuteUIMethods() > 0) {
      lastCall = steady_clock::now();
    } else if (steady_clock::now() - lastCall > kMostQuiet) {
      std::cerr << "a loader went on without a frame for " << duration_cast<seconds>(kMostQuiet).count() << " s\n";
      return;
    }
    std::this_thread::sleep_for(milliseconds(1));
  }
}

// The writer of an automatic save ends it on the main thread, which serves it meanwhile, as it serves a loader. A save
// that is due is packed first, between two frames, while the world stands still.
void Player::AwaitWorkers() {
  AwaitLoader();
  if (SaveRecorderBase* saves = SaveRecorderBase::TryGetInstance()) saves->FlushAutoSave();
}

// Workers take real time, so frames spent waiting for one are not counted.
void Player::WaitUntil(const std::string& what, const std::function<bool()>& condition, int mostFrames) {
  using namespace std::chrono;
  auto deadline = steady_clock::time_point::max();
  while (!condition()) {
    if (IsLoading()) {
      deadline = std::min(deadline, steady_clock::now() + minutes(3));
      AwaitLoader();
    } else {
      deadline = steady_clock::time_point::max();
      --mostFrames;
    }
    if (mostFrames < 0 || steady_clock::now() > deadline) {
      throw PlaytestFailure("gave up waiting for " + what + ": " + Describe());
    }
    Step();
  }
}

void Player::AwaitWork(const std::string& what, const std::function<bool()>& condition) {
  const RealTimePace pace;
  while (!condition()) {
    if (pace.ClockTimePassed() > kWorkPatience) {
      throw PlaytestFailure("gave up waiting for " + what + ": " + Describe());
    }
    Step();
    pace.Hold();
  }
}

void Player::WaitForForm(const std::string& name) {
  WaitUntil(name, [&] { return TopFormName().find(name) != std::string::npos; });
  Frames(kOpeningFrames);
}

// --- Input

void Player::Tap(float x, float y) {
  AwaitTouchRegionAt(*this, x, y);
  Headless().Click(x, y);
  Frames(kReactionFrames);
}

HeadlessWindow& Player::Headless() const {
  if (!window_) throw PlaytestFailure("the real window takes its input from the X server");
  return *window_;
}

void Player::Tap(const String& text) {
  WaitUntil(
      "the text " + JsonText(text), [&] { return Sees(text); }, kPatience / 10);
  const DrawnText found = *Find(text);
  Tap(found.x, found.y);
}

void Player::Drag(float x1, float y1, float x2, float y2) {
  constexpr int kMoves = 12;
  AwaitTouchRegionAt(*this, x1, y1);
  Headless().MoveMouse(x1, y1);
  Headless().Press(KeyCode::MouseLeft);
  for (int move = 0; move <= kMoves; ++move) {
    Headless().MoveMouse(x1 + (x2 - x1) * move / kMoves, y1 + (y2 - y1) * move / kMoves);
    Step();
  }
  // At rest before letting go, so that nothing coasts.
  Frames(kReactionFrames);
  Headless().Release(KeyCode::MouseLeft);
  Frames(kReactionFrames);
}

void Player::Key(const std::string& name) {
  const KeyCode key = KeyNamed(name);
  Headless().Stroke(key);
  if (key == KeyCode::Backspace && Headless().IsTextInputActive())
    Headless().Post(TextInput{TextInput::Kind::Backspace});
  Frames(kReactionFrames);
}

void Player::Type(const String& text) {
  Headless().Type(std::u16string(text.View()));
  Frames(kReactionFrames);
}

void Player::Wheel(int notches) {
  Headless().TurnWheel(notches);
  Frames(kReactionFrames);
}

void Player::Resize(PixelSize size) {
  Headless().Resize(size);
  Frames(kReactionFrames);
}

// --- Errands

// A screen that the park has opened and that waits for the hand to rest is on its way over the park already.
bool Player::IsInPark() const {
  return TopFormName() == "GameForm" && !FormManager::GetInstance().HoldsScreensBack();
}

// The button that a player presses to go on from a screen where the middle of it is no way on: an announcement that
// waits for its OK, and the offer of the season's events, whose middle opens an event and whose Back declines them.
// Other screens with such buttons are left alone: on the attraction bonus, for one, OK would come before the pick.
String Player::WayOnFrom(const std::string& form) {
  if (form == "SubFormGetEventSub") return LT(u"OK");
  if (form == "SubFormEventListSub") return Language::TranslateSoftLabel(AppData::softLabels[AppData::SOFT_MODORU]);
  return {};
}

// Says yes to a question, and presses the way on where there is one. Otherwise tries what a player would, in turn:
// the middle of the screen, Enter, and Escape.
void Player::AnswerTopForm(int attempt) {
  constexpr int kAttemptsBeforeEscape = 12;
  const auto tapWhole = [&](const String& answer) {
    const DrawnText* seen = answer.IsNullOrEmpty() ? nullptr : Find(answer);
    if (!seen || seen->text != answer) return false;
    Tap(seen->x, seen->y);
    return true;
  };
  if (tapWhole(LT(u"はい")) || tapWhole(WayOnFrom(TopFormName()))) return;
  if (attempt >= kAttemptsBeforeEscape && attempt % 3 == 2) return Key("escape");
  attempt % 2 == 0 ? Tap(Headless().Width() / 2.0f, Headless().Height() / 2.0f) : Key("enter");
}

void Player::Settle() { AnswerUntil([] { return false; }); }

void Player::SettleUntil(const std::string& name) {
  const auto reached = [&] { return TopFormName().find(name) != std::string::npos; };
  const AppData& apdat = AppData::GetInstance();
  const auto today = [&] { return apdat.GetYear() * AppData::SEASON_END + apdat.GetSeason(); };
  const int last = today() + 1;
  while (!reached()) {
    if (today() > last) throw PlaytestFailure("a day passed without " + name + ": " + Describe());
    WaitUntil(
        name, [&] { return !IsInPark() || today() > last; }, AppData::kSecondsPerDay);
    AnswerUntil(reached);
  }
  Frames(kOpeningFrames);
}

void Player::AnswerUntil(const std::function<bool()>& reached) {
  constexpr int kMostAttempts = 1500;
  Ref<FormBase> answering;
  for (int attempt = 0, total = 0; !IsInPark() && !reached(); ++attempt) {
    WaitUntil("loading to end", [&] { return !IsLoading(); });
    const Ref<FormBase> top = FormManager::GetInstance().GetTopForm();
    if (std::exchange(answering, top) != top) attempt = 0;
    if (++total > kMostAttempts) throw PlaytestFailure("cannot get past " + Describe());
    Frames(kOpeningFrames / 2);
    if (FormManager::GetInstance().GetTopForm() != top || IsInPark() || reached()) continue;
    if (FormManager::GetInstance().HoldsScreensBack()) continue;
    if (const auto answerer = answerer_; !answerer || !answerer(attempt)) AnswerTopForm(attempt);
  }
}

void Player::OpenFirstSlot() {
  WaitForForm("Title");
  Tap(LT(u"スタート"));
  WaitForForm("SaveSlot");
  Key("enter");
  Frames(kOpeningFrames);
}

void Player::NewPark(Story story) {
  OpenFirstSlot();
  // A slot in use opens its menu and asks before it is overwritten, and a park that saw its ending offers to carry
  // over: yes to both. The menu's entry is not the title's "はじめから", though in English both read alike.
  if (Sees(LT(u"最初から"))) Tap(LT(u"最初から"));
  WaitUntil("GameStart", [&] {
    if (TopFormName().find("GameStart") != std::string::npos) return true;
    if (const DrawnText* yes = Find(LT(u"はい")); yes && yes->text == LT(u"はい")) Tap(yes->x, yes->y);
    return false;
  });
  // After the questions the page takes a while to listen, so Start is pressed until the park begins to load.
  WaitUntil("the park", [&] {
    if (TopFormName().find("GameStart") != std::string::npos && Sees(LT(u"スタート"))) Tap(LT(u"スタート"));
    return FormManager::GetInstance().GetDownForm() == AppData::GetInstance().frmGame_;
  });
  if (story == Story::Skipped) SkipStory();
  Settle();
  if (story == Story::Skipped) return;
  Frames(kOpeningFrames);  // The welcome comes a few steps in.
  Settle();
}

void Player::ContinuePark() {
  OpenFirstSlot();
  Tap(LT(u"続きから"));
  WaitUntil("the park", [] { return FormManager::GetInstance().GetDownForm() == AppData::GetInstance().frmGame_; });
  Settle();
}

// Empty where the slot holds nothing whole, such as a damaged park that the save is about to set aside.
Bytes Player::SlotPark() {
  return SavedRecord::Read(AppData::GetSaveRecordId(AppData::currentSaveSlot_)).GetBytes();
}

// A tap just after the screens over the park have closed can come before the park listens again, and a screen that
// opens by itself, as a grown park's notices keep doing, can come before the save's: so Save is pressed until the
// save's own screen opens. The save has happened only if the slot's file has been written.
void Player::Save() {
  constexpr int kMostPresses = 30;
  const String save = Language::TranslateSoftLabel(AppData::softLabels[AppData::SOFT_SAVE]);
  const auto saving = [&] { return TopFormName() == "SubFormSaveSub"; };
  Bytes before;
  for (int presses = 0; !saving(); ++presses) {
    if (presses == kMostPresses) throw PlaytestFailure("the save never began: " + Describe());
    Settle();
    before = SlotPark();
    WaitUntil("the save to begin", [&] {
      if (!IsInPark()) return true;
      if (Sees(save)) Tap(save);
      return false;
    });
  }
  Settle();
  if (SlotPark().SequenceEqual(before)) throw PlaytestFailure("the slot's file was not written: " + Describe());
}

void Player::Days(int count) {
  const AppData& apdat = AppData::GetInstance();
  const auto today = [&] { return apdat.GetYear() * AppData::SEASON_END + apdat.GetSeason(); };
  for (const int last = today() + count; today() < last; Settle()) {
    WaitUntil(
        "the day to end", [&] { return !IsInPark() || today() >= last; }, AppData::kSecondsPerDay);
  }
}

void Player::Calendar(int year, int season) {
  if (year < 0) throw PlaytestFailure("there is no year " + std::to_string(year));
  if (season < AppData::SEASON_SPRING || season >= AppData::SEASON_END)
    throw PlaytestFailure("there is no season " + std::to_string(season));
  MoveSampleCalendar(year, season);
}

void Player::Until(int hour) {
  constexpr int kHoursPerDay = AppData::kSecondsPerDay / AppData::kSecondsPerHour;
  if (hour < 0 || hour >= kHoursPerDay) throw PlaytestFailure("there is no hour " + std::to_string(hour));
  const AppData& apdat = AppData::GetInstance();
  if (apdat.GetHour() == hour) return;
  // In seconds from the first day. Once the park has closed the night passes in one step, so the clock may jump over
  // the hour instead of showing it.
  const auto now = [&] {
    const int64_t day = int64_t{apdat.GetYear()} * AppData::SEASON_END + apdat.GetSeason();
    return day * AppData::kSecondsPerDay + apdat.GetTime();
  };
  int64_t goal = now() - apdat.GetTime() + int64_t{hour} * AppData::kSecondsPerHour;
  if (goal < now()) goal += AppData::kSecondsPerDay;
  for (; now() < goal; Settle()) {
    WaitUntil(
        "the hour", [&] { return !IsInPark() || now() >= goal; }, AppData::kSecondsPerDay);
  }
  if (apdat.GetHour() != hour) {
    throw PlaytestFailure("the clock jumped over " + std::to_string(hour) + ":00, since the park closed at " +
                          std::to_string(ParkSystem::ClosingTime()) + ":00");
  }
}

void Player::LookAt(const String& facility) {
  // As quick as a jump, so that nothing the park does meanwhile takes the view elsewhere.
  constexpr int kMoveFrames = 1;
  const FacilityData* found = Data::Facility.FindFirst([&](const FacilityData& row) { return row.Name() == facility; });
  if (!found || !found->IsExist()) throw PlaytestFailure("the park has no " + facility.ToUtf8());
  Settle();
  Camera& camera = World::Current().GetCamera();
  camera.StartMove(*found, kMoveFrames, /*keepGameFormState=*/false);
  WaitUntil("the view to arrive", [&] { return !camera.IsMoving(); });
  Frames(kReactionFrames);
}

void Player::Open(const String& screen) { Open(screen, kOpeningFrames); }

void Player::Open(const String& screen, int frames) {
  const ScreenEntry* entry = ScreenRegistry::Find(screen);
  if (!entry) throw PlaytestFailure("there is no screen called " + screen.ToUtf8());
  const Ref<MyFormBase> form = entry->sample ? entry->sample() : entry->make();
  switch (entry->home) {
    case ScreenEntry::Home::Stack:
      FormManager::GetInstance().Push(form);
      break;
    case ScreenEntry::Home::FrontOverlay:
      openedOverlays_.push_back(UIFormManager::AddFrontForm(Cast<SubFormEx>(form)));
      break;
    case ScreenEntry::Home::BackOverlay:
      openedOverlays_.push_back(UIFormManager::AddBackForm(Cast<SubFormEx>(form)));
      break;
  }
  Frames(frames);
}

void Player::CloseAll() {
  constexpr int kMostScreens = 20;
  FormManager& forms = FormManager::GetInstance();
  for (int closed = 0; closed < kMostScreens && !IsInPark(); ++closed) {
    forms.Pop(forms.GetTopForm());
    Frames(2);
  }
  for (const Ref<SubFormEx>& overlay : openedOverlays_) UIFormManager::RemoveForm(overlay.Get());
  openedOverlays_.clear();
  LeaveHeatMap();
}

// The heat map is a state of the park screen, not a form over it, so it is left as a player leaves it: by Back.
void Player::LeaveHeatMap() {
  constexpr int kMostPresses = 5;
  const auto inHeatMap = [] { return GameForm::GetInstance().CurrentState() == GameForm::STATE_HEAT_MAP; };
  for (int pressed = 0; pressed < kMostPresses && IsInPark() && inHeatMap(); ++pressed) Key("escape");
  if (IsInPark()) WaitUntil("the park off its heat map", [&] { return !inHeatMap(); });
}

void Player::Restart() {
  Platform::Current().Shutdown();
  game_ = nullptr;
  game_ = New<Main>();
  Platform::Current().Launch(*game_);
}

// --- Looking

void Player::OnText(const String& text, float x, float y) {
  constexpr float kOutlineReach = 12;
  if (!Language::Japanese() && HasJapanese(text) && !IsLanguageName(text))
    Notice("Japanese was drawn in English: " + text.ToUtf8());
  if (Language::Japanese() && !HasJapanese(text) && HasEnglishWord(text) && !IsMakersMark(text) && !IsBadgeWord(text) &&
      !IsLanguageName(text) && !IsPlayersName(text) && !IsFolderPath(text) && !SpeaksEnglishEverywhere(TopFormName()))
    Notice("English was drawn in Japanese: " + text.ToUtf8());
  // An outlined text is drawn several times, and last in its own place.
  if (!texts_.empty() && texts_.back().text == text &&
      std::hypot(texts_.back().x - x, texts_.back().y - y) < kOutlineReach) {
    texts_.pop_back();
  }
  texts_.push_back({text, x, y});
}

const Player::DrawnText* Player::Find(const String& text) const {
  const DrawnText *whole = nullptr, *part = nullptr;
  for (const DrawnText& drawn : texts_) {
    if (drawn.text == text) whole = &drawn;
    if (drawn.text.Contains(text)) part = &drawn;
  }
  return whole ? whole : part;
}

bool Player::SeesFigure(const String& figure) const {
  return std::ranges::any_of(figures_, [&](const DrawnText& drawn) { return drawn.text == figure; });
}

std::vector<DrawnOverlap> Player::Overlaps() {
  drawnBoxObserver = [this](const DrawnBox& drawn) { draws_.push_back(drawn); };
  const ScopeGuard stop([this] {
    drawnBoxObserver = nullptr;
    draws_.clear();
    drawsBefore_.clear();
  });
  Frames(2);
  const RectangleF window{0, 0, static_cast<float>(DisplayMetrics::WidthPixels()),
                          static_cast<float>(DisplayMetrics::HeightPixels())};
  return FindOverlaps(draws_, drawsBefore_, window);
}

std::string Player::TopFormName() const {
  const FormManagerBase* forms = FormManagerBase::TryGetInstance();
  const Ref<FormBase> top = forms ? forms->GetTopForm() : nullptr;
  return top ? top->GetTypeName().ToUtf8() : "";
}

void Player::Shot(const std::string& file) {
  if (!options_.gpu) throw PlaytestFailure("a screenshot needs --gpu");
  EngineUtil::CaptureScreenshot(String::FromUtf8(file));
  Step();
}

std::string Player::Describe() const {
  std::ostringstream json;
  json << R"({"form":")" << TopFormName() << R"(","frame":)" << FormManager::GetInstance().LoopCounter();
  if (const AppData* apdat = AppData::Instance(); apdat && !IsLoading() && apdat->save_ && apdat->world_) {
    json << R"(,"year":)" << apdat->GetYear() << R"(,"season":)" << apdat->GetSeason() << R"(,"hour":)"
         << apdat->GetHour() << R"(,"money":)" << apdat->GetMoney() << R"(,"popularity":)" << apdat->GetPopularity()
         << R"(,"rank":)" << apdat->GetRank() << R"(,"lap":)" << apdat->GetLap() << R"(,"visitors":)"
         << apdat->GetCurrentCustomersNum() << R"(,"guestsToday":)" << apdat->GetDailyCustomersNum()
         << R"(,"wentHomeToday":)" << CountReturnsToday() << R"(,"crowd":)" << Census::Take(*apdat->world_).ToJson()
         << R"(,"checksum":)" << CRC64::GetValue(apdat->PackSave(SAVEB_WORLD));
  }
  json << R"(,"texts":[)";
  for (const DrawnText& drawn : texts_) json << (&drawn == texts_.data() ? "" : ",") << JsonText(drawn.text);
  return json.str() + "]}";
}

}  // namespace merrow
