/*
 * Checks logging, trophies and the profiler through replaceable platform parts: a device that
 * collects printed lines and a clock that is moved by hand. Much of the state is static, so the
 * tests put back the device, listener, settings, data folder and clock that they change.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/base/Log.h"
#include "framework/base/Profiler.h"
#include "framework/base/ScopeGuard.h"
#include "framework/base/Trophy.h"
#include "framework/base/VelmoException.h"
#include "framework/data/Config.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Files.h"

namespace velmo {
namespace {

// The fixture is its own listener, so printed holds what reached the device and heard what reached
// the listener. The scoped PRINT value is restored even when a test assigns to it directly.
class LogTest : public testing::Test, public LogListener {
 protected:
  struct Console : Device {
    explicit Console(List<String>& into) : lines(into) {}
    void WriteDebug(std::string_view message) override { lines.Add(String::FromUtf8(message)); }
    List<String>& lines;
  };

  LogTest() {
    Device::Install(std::make_unique<Console>(printed));
    Log::SetListener(this);
  }
  // The console refers to printed and the log points at this fixture, so both are detached before
  // the members are destroyed.
  ~LogTest() override {
    Device::Install(nullptr);
    Log::SetListener(nullptr);
  }
  void OnRecvLog(const String& text) override { heard.Add(text); }

  List<String> printed;
  List<String> heard;
  ScopedValue<bool> printing{Config::PRINT, true};
};

TEST_F(LogTest, PrintsOnlyWhenAskedButAlwaysTellsTheListenerOfErrors) {
  EXPECT_EQ(Log::Info(nullptr), u"");
  // The label is the exception's name without its Exception ending. The exception's own text is
  // printed as a second line.
  EXPECT_EQ(Log::Info(u"x", IllegalFileException(u"bad")), u"IllegalFile:x");
  Config::PRINT = false;
  Log::Error(u"quiet");
  // For a wrapped exception the listener hears the cause, not the outer one.
  Log::Error(NotPermitException({}, u"m", u"d", std::make_exception_ptr(IOException(u"cause"))));
  Log::DebugLog(u"loud");
  EXPECT_EQ(printed, (List<String>{u"IllegalFile:x", u"IllegalFileException: bad", u"loud"}));
  EXPECT_EQ(heard, (List<String>{u"quiet", u"IOException: cause"}));

  VELMO_EXCEPTION(LinkErrorException, Exception);
  // An Error ending is dropped as well, and without text there is no colon. The label is returned
  // even while printing is off.
  EXPECT_EQ(Log::Info(nullptr, LinkErrorException()), u"Link");
}

TEST_F(LogTest, PersistentLogHasOneEntryALine) {
  const auto before = Files::DataFolder();
  const auto folder = std::filesystem::path(testing::TempDir()) / ("log" + std::to_string(Device::CurrentThreadId()));
  Files::SetDataFolder(folder);
  Log::Write(u"a");
  Log::Write(u"b\n");
  // A line break is added only where the text lacks one.
  EXPECT_EQ(Log::Read(), u"a\nb\n");
  Log::Delete();
  EXPECT_EQ(Log::Read(), u"");
  Files::SetDataFolder(before);
  Files::DeleteFolder(folder);
}

TEST_F(LogTest, DrawCallsAreSummedByName) {
  Log::StartLogDrawCall();
  Log::AddLogDrawCall(static_cast<const Image*>(nullptr), 1);
  Log::AddLogDrawCall(static_cast<const Material*>(nullptr), 2);
  Log::AddLogDrawCall(String(), 4);
  // The casts choose the overload. The null image and null material fall under one name, 1 + 2 =
  // 3, while the draw call with a null string is left out.
  EXPECT_EQ(Log::EndLogDrawCall().Values(), List<int>{3});
  EXPECT_FALSE(Log::IsLoggingDrawCall);
}

TEST_F(LogTest, TrophiesCountOnlyWhereThePlatformHasThem) {
  Trophy::SetData(4);
  Trophy::Unlock(2);
  EXPECT_FALSE(Trophy::IsUnlock(2));
  // An id beyond the four trophies counts as unlocked.
  EXPECT_TRUE(Trophy::IsUnlock(6));

  const ScopedValue editor(Config::ENGINE_EDITOR, true);
  const ScopedValue desktop(Config::editorPlatform_, static_cast<int>(Platforms::x86));
  Trophy::GetData()[2]->Load(u"2\t2\t1\tGold\tWin gold");
  for (const int id : {2, 2, 0}) Trophy::Unlock(id);
  EXPECT_EQ(printed, (List<String>{u"Trophy.Unlock(2)", u"Trophy.Unlock(2)    ALREADY", u"Trophy.Unlock(0)"}));
  EXPECT_EQ(Trophy::GetUnlockPoint(), 18 + 3);
  Trophy::SetData(19);
  EXPECT_EQ(Trophy::LimitNum(), 128);
  Trophy::SetData(1);
}

// In a frame, A spans 3 + 2 × (7 + 1) = 19 ms. Each ReadySample keeps the 7 ms up to the next
// BeginSample out of it, leaving 5, of which B has 2. The first mode shows A with B included, the
// second A's own 3, and the third the same without nesting.
TEST(ProfilerTest, EachModeSharesOutTheTimeItsOwnWay) {
  SteppedClock& clock = SteppedClock::InstallNew();
  const String tables[] = {u"A (1)  5.00|　B (2)  2.00", u"A (1)  3.00|　B (2)  2.00", u"A (1)  3.00|B (2)  2.00"};
  for (const String& expected : tables) {
    Profiler::ChangePattern();
    for (int frame = 0; frame < 10; ++frame) {
      auto outer = Profiler::BeginSample(u"A");
      Profiler::BeginSample(u"Too quick to show").Dispose();
      clock.AdvanceMillis(3);
      for (int call = 0; call < 2; ++call) {
        Profiler::ReadySample();
        clock.AdvanceMillis(7);  // Charged to nobody.
        const auto inner = Profiler::BeginSample(u"B");
        clock.AdvanceMillis(1);
      }
      outer.Dispose();
      Profiler::FrameUpdate();
    }
    Profiler::SecondUpdate();
    // The finished table must survive this change, since the rows are read after it.
    Profiler::ChangePattern();

    List<String> rows;
    for (const Array<String>& row : Profiler::Logs()) rows.Add(row[Profiler::kLabel] + row[Profiler::kTime]);
    EXPECT_EQ(String::Join(u"|", rows), expected);
    EXPECT_EQ(Profiler::GetSampleTime(u"B"), 2);
  }
  Profiler::ChangePattern();
  EXPECT_FALSE(Profiler::Visible());
  EXPECT_FALSE(Profiler::BeginSample(u"A").Enabled());
  Clock::Install(nullptr);
}

}  // namespace
}  // namespace velmo
