/*
 * Runs a play script against a Player and turns the outcome into an exit code. The command line
 * fills the Player's options, and the script comes from a file or the standard input. The Player
 * is built only after the window size and the script file have been checked. A standard exception
 * thrown during that work becomes one line on the standard error and a failing exit code.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "playtest/Script.h"

int main(int argc, char** argv) {
  using namespace merrow;
  Player::Options options;
  std::string size, scriptFile;

  CLI::App line("Plays Merrow Hill Tales from a script", "playtest");
  line.add_option("--data-dir", options.launch.dataDir, "The player's folder; by default a new, empty one");
  line.add_option("--size", size, "The window's size")->type_name("WxH");
  line.add_option("--lang", options.launch.language, "The language")->check(CLI::IsMember({"en", "ja"}));
  line.add_option("--seed", options.seed, "Decides every random number");
  line.add_flag("--gpu", options.gpu, "Really draw, so that screenshots can be taken");
  line.add_flag("--keep-going", options.keepGoing, "Report swallowed exceptions and words in the other language, and play on");
  line.add_option("SCRIPT", scriptFile, "A file, or - for the standard input")->required();
  CLI11_PARSE(line, argc, argv);

  // The process id keeps the folders of simultaneous runs apart. The guard is declared outside the
  // try block, so the Player is destroyed before the folder goes. It removes only this path, not a
  // folder named with --data-dir.
  const auto scratch = std::filesystem::temp_directory_path() / ("playtest-" + std::to_string(getpid()));
  const ScopeGuard tidy([&] { std::filesystem::remove_all(scratch); });
  if (options.launch.dataDir.empty()) options.launch.dataDir = scratch;
  setenv("SDL_AUDIODRIVER", "dummy", /*replace=*/1);

  try {
    const std::optional<PixelSize> parsed = size.empty() ? options.size : LaunchOptions::ParseSize(size);
    if (!parsed) throw PlaytestFailure(size + " is not a window size");
    options.size = *parsed;
    std::ifstream file(scriptFile);
    if (scriptFile != "-" && !file) throw PlaytestFailure("cannot read " + scriptFile);
    Player player(options);
    PlayScript(player, scriptFile == "-" ? std::cin : file, std::cout);
    return player.HasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
