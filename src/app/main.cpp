/*
 * Reads the command line, opens the desktop window and runs the game in it until the platform loop
 * returns. A failure, whether thrown or recorded by the game, becomes a failing exit code.
 */
#include "app/Main.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/LaunchOptions.h"
#include "park/state/AppData.h"
#include "platform/DesktopWindow.h"

namespace {

using namespace merrow;

constexpr char kTitle[] = "Merrow Hill Tales";

int Play(const LaunchOptions& launch, const WindowOptions& window) {
  launch.Apply();
  OpenDesktopWindow(window);
  // Locals are destroyed in reverse order, so this function's reference to the game goes before
  // the guard closes the window, also when Run throws.
  const ScopeGuard close(CloseDesktopWindow);
  const Ref<Main> game = New<Main>();
  Platform::Current().Run(*game);
  return game->HasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  LaunchOptions launch;
  WindowOptions window{kTitle};
  std::string size;

  CLI::App options(std::string(kTitle) + ", a theme-park game", "merrow-hill");
  options.set_version_flag("--version", std::string(kTitle) + " " + AppData::kVersionName);
  options.add_option("--data-dir", launch.dataDir, "Keep saves, preferences and host settings here")->type_name("DIR");
  options.add_option("--size", size, "The window's first size, such as 1278x798")->type_name("WxH");
  options.add_option("--lang", launch.language, "The language for this run, instead of the locale's")
      ->check(CLI::IsMember({"en", "ja"}));
  options.add_flag("--fullscreen", window.fullscreen, "Fill the screen");

  try {
    options.parse(argc, argv);
    // Runs only when the option was given, so an absent --size leaves the window's default alone.
    if (options.count("--size") && !(window.size = LaunchOptions::ParseSize(size))) {
      throw std::runtime_error("--size: " + size + " is not a window size such as 1278x798");
    }
    return Play(launch, window);
  } catch (const CLI::Success& answer) {
    // CLI11 throws for --help and --version too; this handler must stand before the general one,
    // which would report them as errors.
    return options.exit(answer);
  } catch (const std::exception& error) {
    std::cerr << "merrow-hill: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
