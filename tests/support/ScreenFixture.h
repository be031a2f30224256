#pragma once

#include <gtest/gtest.h>

#include <string>

#include "playtest/Player.h"
#include "support/TempPlayerFolder.h"
#include "ui/forms/FormManager.h"

namespace merrow {

// A new park played through its screens, in English and from a player folder of its own. Each step then waits the
// frames that a screen takes to open or close. `Base` is a gtest fixture, such as testing::TestWithParam<T>.
template <class Base>
class ScreenFixtureOf : public Base {
 protected:
  static constexpr int kOpeningFrames = 20;

  explicit ScreenFixtureOf(int openingFrames = kOpeningFrames) : openingFrames_(openingFrames) { player_.NewPark(); }

  // Pushes a screen over whatever is on top.
  void Open(const Ref<FormBase>& screen) {
    FormManager::GetInstance().Push(screen);
    AwaitScreen();
  }
  // Opens a screen by its registered name, as the menus do.
  void Open(const String& screen) {
    player_.Open(screen);
    AwaitScreen();
  }
  void Tap(const String& text) {
    player_.Tap(text);
    AwaitScreen();
  }
  void Press(const std::string& key) {
    player_.Key(key);
    AwaitScreen();
  }
  void AwaitScreen() { player_.Frames(openingFrames_); }

  bool IsOnTop(const std::string& name) const { return player_.TopFormName().find(name) != std::string::npos; }

  TempPlayerFolder folder_;
  Player player_{{.launch = {.dataDir = folder_.Path(), .language = "en"}}};

 private:
  int openingFrames_;
};

using ScreenFixture = ScreenFixtureOf<testing::Test>;

}  // namespace merrow
