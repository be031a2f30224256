// A new player's first minutes, played by the real mouse and keys in a real window on an X server of the test's own.
// Each step is checked in the game's own state, so that a click that falls through to the map fails the test.
#include <filesystem>
#include <future>
#include <thread>

#include "R/FormEditor.h"
#include "app/LaunchOptions.h"
#include "app/Main.h"
#include "framework/app/FormManagerBase.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/services/WindowPanels.h"
#include "framework/text/Language.h"
#include "park/components/ComponentSupport.h"
#include "park/rules/FacilityBonus.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/systems/ButtonSystem.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/world/Camera.h"
#include "park/world/Map.h"
#include "park/world/MapChip.h"
#include "park/world/World.h"
#include "platform/DesktopWindow.h"
#include "platform/Platform.h"
#include "screens/attractions/SubFormAttractionBonusSub.h"
#include "screens/hud/SubFormMenuSub.h"
#include "support/DriverLeaks.h"
#include "support/TempPlayerFolder.h"
#include "support/TimeLimit.h"
#include "support/VirtualDesktop.h"
#include "ui/forms/FormManager.h"

namespace merrow {
namespace {

using velmo::VirtualDesktop;

constexpr char kTitle[] = "Merrow Hill Tales";
constexpr PixelSize kWindow{852, 532};
// Real seconds that a step may take before the test gives up on it.
constexpr auto kPatience = std::chrono::seconds(60);

class RealMouseTest : public testing::Test {
 protected:
  void SetUp() override {
    OpenDesktopWindow({kTitle, kWindow});
    Graphics::textObserver_ = [this](const String& text, Graphics::Point at) { texts_.push_back({text, at}); };
    Start();
  }
  void TearDown() override {
    Stop();
    Graphics::textObserver_ = nullptr;
    CloseDesktopWindow();
  }

  void Start() {
    LaunchOptions{.dataDir = folder_.Path().string(), .language = "en"}.Apply();
    game_ = New<Main>();
    Platform::Current().Launch(*game_);
  }
  void Stop() {
    if (!game_) return;
    Platform::Current().Shutdown();
    game_ = nullptr;
  }

  // One frame, which records what it drew. False once the game has quit.
  bool Step() {
    texts_.clear();
    return Platform::Current().Step();
  }
  // Throws when it does not come in time, which ends the test there.
  void WaitFor(const std::string& what, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
      if (!Step()) throw std::runtime_error("the game quit while waiting for " + what);
      if (std::chrono::steady_clock::now() > deadline)
        throw std::runtime_error("gave up waiting for " + what + " on " + TopForm() + ", which shows " + Shown());
    }
  }
  // Runs xdotool commands on the game's window while the frames go on, as a person's hand moves beside the game.
  void Do(const std::string& commands) {
    RunBeside(commands, [commands] { return VirtualDesktop::Do(kTitle, commands); });
  }
  void RunBeside(const std::string& what, const std::function<bool()>& command) {
    auto done = std::async(std::launch::async, command);
    WaitFor(what, [&] { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    EXPECT_TRUE(done.get()) << what;
  }
  // Where the text was last drawn whole, once it is.
  Graphics::Point WaitForText(const String& text) {
    std::optional<Graphics::Point> at;
    WaitFor("\"" + text.ToUtf8() + "\" to be drawn", [&] {
      for (const auto& [drawn, middle] : texts_) {
        if (drawn == text) at = middle;
      }
      return at.has_value();
    });
    return at.value_or(Graphics::Point{});
  }
  // Moves the mouse there, lets it rest, and clicks, as a person does.
  void Click(Graphics::Point at) {
    Do("mousemove --window %1 " + std::to_string(ToInt(at[0])) + " " + std::to_string(ToInt(at[1])) +
       " sleep 0.3 click 1");
  }
  void Click(const String& text) { Click(WaitForText(text)); }
  void Key(const std::string& name) { Do("key --window %1 " + name); }
  // As the window manager's close button does.
  void CloseWindow() {
    const std::string line = std::string(TESTS_SOURCE_DIR) + "/support/close-window.py \"$(xdotool search --name '" +
                             kTitle + "' | head -1)\"";
    RunBeside(line, [line] {
      return std::system(velmo::WithTimeLimit(line, VirtualDesktop::kCommandLimitSeconds).c_str()) == 0;
    });
  }

  std::string Shown() const {
    std::string shown;
    for (const auto& [text, at] : texts_) shown += "\"" + text.ToUtf8() + "\" ";
    return shown;
  }
  static std::string TopForm() {
    const FormManagerBase* forms = FormManagerBase::TryGetInstance();
    const Ref<FormBase> top = forms ? forms->GetTopForm() : nullptr;
    return top ? top->GetTypeName().ToUtf8() : "";
  }
  static bool IsOnTop(const std::string& name) { return TopForm().find(name) != std::string::npos; }
  static bool IsInPark() {
    const AppData* apdat = AppData::Instance();
    return apdat && apdat->frmGame_ && FormManager::GetInstance().GetTopForm() == apdat->frmGame_;
  }

  // The path nearest the middle of the window that has room for a stall, in window pixels: two to a view unit.
  static Graphics::Point FreePathNearTheMiddle(bool inView = true) {
    const World& world = AppData::GetInstance().GetWorld();
    const Location cursor = MapChip::ToCellLocation(world.GetCamera().Cursor());
    std::optional<Graphics::Point> best;
    const auto distance = [](Graphics::Point at) {
      return std::hypot(at[0] - kWindow.width / 2.0f, at[1] - kWindow.height / 2.0f);
    };
    for (int dx = -kSearch; dx <= kSearch; ++dx) {
      for (int dy = -kSearch; dy <= kSearch; ++dy) {
        const Location cell(cursor.Xi + dx, cursor.Yi + dy);
        const Entity* chip = world.GetMap().GetMapChip(cell);
        if (!chip || !ChipRowOf(*chip).IsPassage() || world.GetMap().ExistsBuilding(cell)) continue;
        const Point pixel = world.GetCamera().ToScreenPosition(cell) * 2;
        const Graphics::Point at{static_cast<float>(pixel.X), static_cast<float>(pixel.Y)};
        if (inView && (at[1] < kWindow.height / 4.0f || at[1] > kWindow.height * 3 / 4.0f)) continue;
        if (!best || distance(at) < distance(*best)) best = at;
      }
    }
    if (!best) throw std::runtime_error("no free path in sight");
    return *best;
  }
  static constexpr int kSearch = 8;

  // The talk windows that open by themselves, clicked through page by page as they are read.
  void ReadTheGuide() {
    WaitFor("the guide", [] { return IsOnTop("Talk"); });
    while (IsOnTop("Talk")) {
      Click(Graphics::Point{kWindow.width / 2.0f, kWindow.height / 2.0f});
      for (int frame = 0; frame < 30 && IsOnTop("Talk"); ++frame) ASSERT_TRUE(Step());
    }
  }

  velmo::IgnoreDriverLeaks driver_;
  VirtualDesktop desktop_;
  TempPlayerFolder folder_;
  Ref<Main> game_;
  std::vector<std::pair<String, Graphics::Point>> texts_;
};

TEST_F(RealMouseTest, ANewParkIsNamedBuiltOnSavedAndContinuedByMouseAndKeys) {
  Do("windowfocus --sync %1");
  Click(u"Start");
  WaitFor("the slots", [] { return IsOnTop("SaveSlot"); });
  Click(u"Empty slot");
  WaitFor("the park's name", [] { return IsOnTop("GameStart"); });

  // The name is typed into the window's own text entry.
  Click(WaitForText(u"Merrow Park"));
  WaitFor("the text entry", [] { return WindowPanels::GetInstance().Top() != nullptr; });
  Do("key --window %1 End key --window %1 --repeat 16 BackSpace type --window %1 --delay 60 'Hill Top'");
  Key("Return");
  WaitFor("the entry to close", [] { return WindowPanels::GetInstance().Top() == nullptr; });
  Click(u"Start");
  WaitFor("the park", [] { return AppData::Instance() && AppData::GetInstance().world_ && IsOnTop("Talk"); });
  // A name that the player gave ends in the mark that keeps it from being translated, and is shown without it.
  EXPECT_EQ(AppData::GetInstance().save_->strs[SAVES_NAME], Concat(u"Hill Top", Language::kKeepMark));

  ReadTheGuide();
  WaitFor("the park to open", [] { return IsInPark() && !ParkHost::Current().IsOpeningShown(); });

  // A click on a path brings up its row of buttons, and a click on Place at once opens the list of what fits there.
  const Graphics::Point path = FreePathNearTheMiddle(/*inView=*/false);
  const int dx = ToInt(kWindow.width / 2.0f - path[0]), dy = ToInt(kWindow.height / 2.0f - path[1]);
  Do("mousemove --window %1 426 300 mousedown 1 mousemove_relative --sync -- " + std::to_string(dx / 2) + " " +
     std::to_string(dy / 2) + " sleep 0.2 mousemove_relative --sync -- " + std::to_string(dx - dx / 2) + " " +
     std::to_string(dy - dy / 2) + " sleep 0.2 mouseup 1");
  for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
  Click(FreePathNearTheMiddle());
  ButtonSystem& buttons = AppData::GetInstance().world_->GetSystem<ButtonSystem>();
  WaitFor("the Place button", [&] { return buttons.IsShowing(ButtonSystem::BUTTON_ID_PLACE); });
  // A new player finds the button and rests on it, longer than the row stays by itself, before clicking.
  const Graphics::Point place = WaitForText(u"Place");
  Do("mousemove --window %1 " + std::to_string(ToInt(place[0])) + " " + std::to_string(ToInt(place[1])) +
     " sleep 4 click 1");
  WaitFor("the list of what a path can hold", [] { return !IsInPark(); });
  EXPECT_FALSE(buttons.IsShowing(ButtonSystem::BUTTON_ID_PLACE));
  Click(u"Back");
  WaitFor("the park again", [] { return IsInPark(); });

  // The cross at the corner of the menu's window closes it, though it stands over the end of the list's first row.
  FormManager::GetInstance().Push(New<SubFormMenuSub>(0));
  const Graphics::Point people = WaitForText(u"People");
  for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
  // Two pixels to a view unit. The caption is centred 27 right of the window's left edge and 98 below its top, and
  // the cross's top right corner stands 2 inside the window's, 232 wide.
  const Image& cross = *R::FormEditor::ImgCancelButton();
  const float crossX = 232 - 2 - static_cast<float>(cross.GetWidth()) / 2 - 27;
  const float crossY = 2 + static_cast<float>(cross.GetHeight()) / 2 - 98;
  Click(Graphics::Point{people[0] + 2 * crossX, people[1] + 2 * crossY});
  WaitFor("the menu to close", [] { return IsInPark(); });

  // Save, then the window's close button: the park asks before it ends.
  ASSERT_FALSE(AppData::GetInstance().SaveDataExists(0));
  Click(Language::TranslateSoftLabel(AppData::softLabels[AppData::SOFT_SAVE]));
  WaitFor("the save", [] { return AppData::GetInstance().SaveDataExists(0); });
  // The save screen says that the park was saved, until the player goes back.
  WaitForText(u"Your park is saved!");
  Click(u"Back");
  WaitFor("the park after saving", [] { return IsInPark(); });
  // The question holds the frames until it is answered, so the answer comes from beside the game, a while later.
  const auto closed = std::chrono::steady_clock::now();
  const std::jthread answer([] { VirtualDesktop::Do(kTitle, "sleep 3 key --window %1 Return"); });
  CloseWindow();
  for (int frames = 0; Step();) ASSERT_LT(++frames, 3000) << "Yes did not end the game";
  EXPECT_GT(std::chrono::steady_clock::now() - closed, std::chrono::seconds(2)) << "closing ended the game unasked";

  // A new start continues the saved park.
  Stop();
  Start();
  Click(u"Start");
  WaitFor("the slots", [] { return IsOnTop("SaveSlot"); });
  Click(WaitForText(u"Hill Top"));
  Click(Language::LT(u"続きから"));
  WaitFor("the park", [] { return AppData::Instance() && AppData::GetInstance().world_ && IsInPark(); });
  EXPECT_TRUE(AppData::GetInstance().save_->strs[SAVES_NAME].ToUtf8().starts_with("Hill Top"));
}

// The bonus list frames every row in view, also those that no bonus fills: a click there picks nothing, and a bonus's
// row is picked by a second click.
TEST_F(RealMouseTest, ABonusIsPickedByItsRowAndAnEmptyRowPicksNothing) {
  constexpr int kRowsInView = 5, kRowHeight = 24;
  Do("windowfocus --sync %1");
  Click(u"Start");
  WaitFor("the slots", [] { return IsOnTop("SaveSlot"); });
  Click(u"Empty slot");
  WaitFor("the park's name", [] { return IsOnTop("GameStart"); });
  Click(u"Start");
  WaitFor("the park", [] { return AppData::Instance() && AppData::GetInstance().world_ && IsOnTop("Talk"); });
  ReadTheGuide();
  WaitFor("the park to open", [] { return IsInPark() && !ParkHost::Current().IsOpeningShown(); });

  const FacilityData& facility = Require(Data::Facility.FindFirst([](const FacilityData& row) {
    const int bonuses = FacilityBonus::GetEffectiveIds(row).Count();
    return bonuses > 0 && bonuses < kRowsInView;
  }));
  AppData::GetInstance().SetSaveFlag(GameFlag::FirstLevelMax, true);
  FormManager::GetInstance().Push(New<SubFormAttractionBonusSub>(facility.id));
  WaitFor("the present box to open", [] { return IsOnTop("PresentBox"); });
  WaitFor("the bonus list", [] { return IsOnTop("AttractionBonusSub"); });
  for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
  const String last =
      DialogData::Get(DialogData::AttractionBonusNames, FacilityBonus::GetEffectiveIds(facility).Last());
  const Graphics::Point lastRow = WaitForText(last);

  // Two pixels to a view unit.
  const Graphics::Point emptyRow{lastRow[0], lastRow[1] + 2 * kRowHeight};
  Click(emptyRow);
  Click(emptyRow);
  for (int frame = 0; frame < 30; ++frame) ASSERT_TRUE(Step());
  EXPECT_TRUE(IsOnTop("AttractionBonusSub")) << TopForm();

  Click(lastRow);
  Click(lastRow);
  WaitFor("the confirmation", [] { return IsOnTop("BonusConfirmation"); });
  EXPECT_EQ(facility.BonusFlag(), FacilityBonusFlags::None);
}

}  // namespace
}  // namespace merrow
