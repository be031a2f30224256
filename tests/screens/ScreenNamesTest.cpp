#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "park/tables/Data.h"
#include "park/tables/FormData.h"
#include "park/tables/MenuData.h"
#include "playtest/Player.h"
#include "support/TempPlayerFolder.h"
#include "ui/forms/ScreenRegistry.h"

namespace merrow {
namespace {

namespace fs = std::filesystem;

const fs::path kSourceRoot = MERROW_SOURCE_DIR;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each name that a call of the registry in the game's code spells out, or that a ScreenMaker gives its screen, with
// the files that spell it.
std::map<std::string, std::set<std::string>> NamesInCode() {
  static const std::regex kCall(
      R"(ScreenRegistry::(?:Make|Find|Get)\(\s*u"([^"]*)\"|const decltype\(\w+::\w+\) \w+::\w+\{\s*u"([^"]*)\")");
  std::map<std::string, std::set<std::string>> names;
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(kSourceRoot / "src")) {
    if (file.path().extension() != ".cpp" && file.path().extension() != ".h") continue;
    const std::string text = ReadFile(file.path());
    for (auto match = std::sregex_iterator(text.begin(), text.end(), kCall); match != std::sregex_iterator(); ++match) {
      names[(*match)[1].matched ? (*match)[1] : (*match)[2]].insert(fs::relative(file.path(), kSourceRoot).string());
    }
  }
  return names;
}

// The form rows that event scripts open, by the rows' names in the tables' sources. The events' folder and every
// table may hold scripts.
std::set<std::string> FormRowsOpenedByScripts() {
  static const std::regex kOpenForm(R"(\bopen_form\s+([A-Za-z0-9_]+))");
  std::set<std::string> rows;
  for (const char* folder : {"content/events", "content/tables"}) {
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(kSourceRoot / folder)) {
      if (file.path().extension() != ".toml") continue;
      const std::string text = ReadFile(file.path());
      for (auto match = std::sregex_iterator(text.begin(), text.end(), kOpenForm); match != std::sregex_iterator();
           ++match) {
        rows.insert((*match)[1]);
      }
    }
  }
  return rows;
}

// The screen that a row of the form table's source names: its own `screen`, or its key in capitals without the
// underscores ("build_guide3" is "BuildGuide3").
std::map<std::string, std::string> FormRowScreens() {
  static const std::regex kRow(R"(^([a-z0-9_]+)\s*=\s*\{([^}]*)\})");
  static const std::regex kScreen(R"(screen\s*=\s*"([^"]*)\")");
  std::map<std::string, std::string> screens;
  std::istringstream lines(ReadFile(kSourceRoot / "content/tables/form.toml"));
  for (std::string line; std::getline(lines, line);) {
    std::smatch row, screen;
    if (!std::regex_search(line, row, kRow)) continue;
    const std::string key = row[1], settings = row[2];
    std::string name;
    if (std::regex_search(settings, screen, kScreen)) {
      name = screen[1];
    } else {
      bool wordStart = true;
      for (const char c : key) {
        if (c != '_') name += wordStart ? static_cast<char>(std::toupper(c)) : c;
        wordStart = !std::isalpha(static_cast<unsigned char>(c));
      }
    }
    screens[key] = name;
  }
  return screens;
}

class ScreenNamesTest : public testing::Test {
 protected:
  ScreenNamesTest() { player.NewPark(); }

  TempPlayerFolder folder;
  Player player{{.launch{.dataDir = folder.Path(), .language = "en"}}};
};

TEST_F(ScreenNamesTest, EveryScreenThatTheCodeOpensByNameIsRegistered) {
  const auto names = NamesInCode();
  ASSERT_GT(names.size(), 20u) << "the calls of the registry were not found under " << kSourceRoot;
  for (const auto& [name, files] : names) {
    EXPECT_NE(ScreenRegistry::Find(String::FromUtf8(name)), nullptr)
        << "\"" << name << "\" in " << *files.begin() << " names no screen";
  }
}

TEST_F(ScreenNamesTest, EveryFormRowOfTheMenusAndScriptsOpensAScreen) {
  // The loaded table, as menus and scripts reach it by row number.
  int menus = 0;
  for (const MenuData& menu : Data::Menu) {
    if (!Data::Form.Find(menu.formId)) continue;
    ++menus;
    EXPECT_TRUE(FormData::CreateSubForm(menu.formId))
        << "the menu entry " << menu.id << " opens the form row " << Data::Form.Find(menu.formId)->name.ToUtf8();
  }
  EXPECT_GT(menus, 10);
  for (const FormData& row : Data::Form) {
    EXPECT_TRUE(FormData::CreateSubForm(row.id)) << "the form row " << row.id << ", " << row.name.ToUtf8();
  }

  // The sources, so that a row that only a script opens is named too.
  const auto screens = FormRowScreens();
  const std::set<std::string> opened = FormRowsOpenedByScripts();
  EXPECT_FALSE(opened.empty());
  for (const std::string& row : opened) {
    const auto screen = screens.find(row);
    ASSERT_NE(screen, screens.end()) << "scripts open the form row " << row << ", which the form table lacks";
    const ScreenEntry* entry = ScreenRegistry::Find(String::FromUtf8(screen->second));
    EXPECT_TRUE(entry && entry->make) << "scripts open " << row << ", and no screen " << screen->second
                                      << " opens without arguments";
  }
}

}  // namespace
}  // namespace merrow
