/*
 * Checks how Config fills its static switches and addresses. Create copies values from a map, and
 * Init then works out the language and the addresses from the game's own address, the developer's
 * files and the installed hosts. Since the switches are shared by the whole program, each test
 * runs with a ScopedConfig and temporary folders from the fixture.
 */
#include <gtest/gtest.h>

#include "framework/base/ReflectionUtil.h"
#include "framework/base/ScopeGuard.h"
#include "framework/data/Config.h"
#include "framework/data/PlayerPrefs.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "support/ScopedConfig.h"
#include "support/TempPlayerFolder.h"

namespace velmo {
namespace {

class ConfigTest : public testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse, so both folders exist for as long as
  // config_ does.
  TempPlayerFolder player_;
  TempAssetFolder assets_;
  ScopedConfig config_;
};

TEST_F(ConfigTest, CreateCopiesKnownSwitchesButNotTheApplicationType) {
  Config::Create({{u"PID", 151}, {u"APPLI_NAME", u"Park"}, {u"APPLI_TYPE", 3}, {u"GAME_ONLY", true}});
  EXPECT_EQ(Config::PID, 151);
  EXPECT_EQ(Config::APPLI_NAME, u"Park");
  EXPECT_EQ(Config::APPLI_TYPE, Config::APPLITYPE_ANDROID);
  EXPECT_FALSE(Config::LANG_HK_ENABLE);
  EXPECT_THROW(Config::Create({{u"PID", true}}), ArgumentException);
}

// What the form-editor kit's random numbers stand for here: a class of that name.
class FormEditorKitClass {};

TEST_F(ConfigTest, TheFormEditorSwitchSaysWhetherTheApplicationHoldsTheKit) {
  // The framework's tests hold no kit, unless an earlier run of this test registered the class.
  if (!ReflectionUtil::FindPackage(Config::kFormEditorPackage)) {
    // Set by hand to the wrong answer, so that the check proves Create overwrites it.
    Config::USE_FORMEDITOR = true;
    Config::Create(Config::Values{});
    EXPECT_FALSE(Config::USE_FORMEDITOR);
  }
  ReflectionUtil::Register<FormEditorKitClass>(Config::kFormEditorPackage, Config::kFormEditorClass);
  Config::Create(Config::Values{});
  EXPECT_TRUE(Config::USE_FORMEDITOR);
  // Without a configuration nothing is copied, and the switch stays as it was.
  Config::USE_FORMEDITOR = false;
  Config::Create(nullptr);
  EXPECT_FALSE(Config::USE_FORMEDITOR);
}

TEST_F(ConfigTest, ADebugBuildInTheEditorTakesTheDevelopersChoices) {
  const ScopedValue platform(Config::editorPlatform_, -1);
  Config::DEBUG = Config::ENGINE_EDITOR = true;
  PlayerPrefs::SetString(u"BUILD_EMULATION", u"en");
  // The spaces around the key and the value and the unrelated first line must not hide the
  // platform.
  Files::WriteText(player_.Path() / "config.inf", "x = 1\n platform = PS4 \n");
  Config::Create({{u"APPLI_TYPE", 0}, {u"SCREEN_ROTATION", true}});
  Config::Init(u"http://host/a/b/game.jar");
  EXPECT_EQ(Config::LANGUAGE, 1);
  EXPECT_TRUE(Config::LANG_HK_ENABLE);
  EXPECT_FALSE(Config::SCREEN_ROTATION);
  EXPECT_EQ(Config::ConvertExtension(u"a.gif"), u"a.gif");
  // The file name is cut from the game's address and the relative path is appended as it is,
  // without resolving its dots.
  EXPECT_EQ(Config::URL_RANKING, u"http://host/a/b/../../cgi/ranking.php?&pid=25");
  EXPECT_EQ(Config::URL_SITE, u"http://host/?&from=gm25");
}

TEST_F(ConfigTest, AddressesComeFromTheHostsAndAreEmptyWithoutThem) {
  Config::DEBUG = true;
  Config::PID = 151;
  Config::Init(nullptr);
  for (const String& url : {Config::URL_PACKAGE, Config::URL_RANKING, Config::URL_SITE, Config::URL_REVIEW,
                            Config::NUMB_SERVER, Config::VELMO_NOTIFICATION_SERVER}) {
    EXPECT_EQ(url, u"");
  }

  // The package host has no closing slash and the account host has one; the addresses below hold a
  // single slash there in both cases.
  Settings::Install(std::make_shared<Settings>(
      "hosts = {package = 'https://p/apps', account_dev = 'https://a/', review = 'https://r/go'}"));
  // Addresses are worked out inside Init, so it has to run again after the hosts are installed.
  Config::Init(nullptr);
  EXPECT_EQ(Config::URL_DATA, u"https://p/apps/gm151/903/");
  EXPECT_EQ(Config::URL_RANKING, u"https://p/apps/gm151/ranking.php?&pid=151");
  EXPECT_EQ(Config::URL_REVIEW, u"https://r/go?gid=151&action=write-review");
  EXPECT_EQ(Config::NUMB_SERVER, u"https://a/ncmb/");
}

}  // namespace
}  // namespace velmo
