#include <CLI/CLI.hpp>
#include <csignal>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "platform/Settings.h"
#include "services/StandInServices.h"

// Runs the stand-in services until interrupted, for trying the game's online screens by hand: point the [hosts] of
// a settings.toml in the player's folder at the address it prints.
int main(int argc, char** argv) {
  std::string settingsFile = "settings.toml";
  merrow::services::StandInServices::Options options;
  bool noMarker = false;
  std::vector<std::string> served;

  CLI::App line("Stands in for the game's web services on a loopback port", "merrow-services");
  line.add_option("--port", options.port, "The port; by default a free one");
  line.add_option("--settings", settingsFile, "The game's settings.toml, which holds the query key and the marker");
  line.add_flag("--no-marker", noMarker, "Take posted bodies without their end marker");
  line.add_option("--serve", served, "PATH=FILE: answer PATH with the bytes of FILE, such as a language pack");
  CLI11_PARSE(line, argc, argv);

  try {
    std::ifstream file(settingsFile);
    if (!file) throw std::runtime_error("cannot read " + settingsFile);
    std::stringstream text;
    text << file.rdbuf();
    const velmo::Settings settings(text.str());
    options.queryKey = settings.Text("service.query_key");
    // The "0" in front lets an empty text read as 0, where std::stoul would throw. It reads base
    // 10 by default, so "012" is still 12.
    if (!noMarker) options.postMarker = static_cast<uint32_t>(std::stoul("0" + settings.Text("service.post_marker")));

    // sigwait needs these signals blocked; otherwise their default action would end the process
    // without running destructors.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);  // before any thread starts, so that all inherit it

    merrow::services::StandInServices services(options);
    for (const std::string& pair : served) {
      // Splits at the first "=", so the file name may contain one but PATH may not: "/a=b=c"
      // serves "b=c" at "/a".
      const size_t equals = pair.find('=');
      if (equals == std::string::npos) throw std::runtime_error("--serve takes PATH=FILE, not " + pair);
      std::ifstream source(pair.substr(equals + 1), std::ios::binary);
      if (!source) throw std::runtime_error("cannot read " + pair.substr(equals + 1));
      std::stringstream bytes;
      bytes << source.rdbuf();
      // A PATH given twice keeps the bytes of the last file.
      services.Inspect([&](auto& s) { s.data.files[pair.substr(0, equals)] = bytes.str(); });
    }
    services.Start();
    // std::endl flushes, so the address appears before the wait even when the output is piped.
    std::cout << services.BaseUrl() << std::endl;
    int signal = 0;
    sigwait(&stopSignals, &signal);
    // Leaving the block destroys `services`, which closes the port and joins its thread.
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "merrow-services: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
