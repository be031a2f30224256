#include "playtest/Script.h"

#include <fstream>
#include <iomanip>
#include <sstream>

#include "playtest/Bot.h"
#include "playtest/Monkey.h"
#include "playtest/SamplePark.h"
#include "ui/forms/ScreenRegistry.h"

namespace merrow {
namespace {

// The words of one line.
class Arguments {
 public:
  explicit Arguments(const std::string& line) : words_(line) {}

  bool NextIsQuoted() { return (words_ >> std::ws).peek() == '"'; }
  bool AtEnd() { return (words_ >> std::ws).eof(); }
  std::string Word() {
    std::string word;
    if (!(words_ >> std::quoted(word))) throw PlaytestFailure("a word is missing");
    return word;
  }
  String Text() { return String::FromUtf8(Word()); }
  int Number() {
    int number;
    if (!(words_ >> number)) throw PlaytestFailure("a number is missing");
    return number;
  }
  // Braces keep the order of reading.
  PixelSize Pair() { return {Number(), Number()}; }

 private:
  std::istringstream words_;
};

void PlayLine(Player& player, Arguments line, std::ostream& out) {
  const Dictionary<std::string, std::function<void()>> commands{
      {"wait", [&] { player.WaitForForm(line.Word()); }},
      {"frames", [&] { player.Frames(line.Number()); }},
      {"tap",
       [&] {
         if (line.NextIsQuoted()) return player.Tap(line.Text());
         const auto [x, y] = line.Pair();
         player.Tap(x, y);
       }},
      {"drag",
       [&] {
         const auto [x1, y1] = line.Pair();
         const auto [x2, y2] = line.Pair();
         player.Drag(x1, y1, x2, y2);
       }},
      {"key", [&] { player.Key(line.Word()); }},
      {"type", [&] { player.Type(line.Text()); }},
      {"wheel", [&] { player.Wheel(line.Number()); }},
      {"settle", [&] { player.Settle(); }},
      {"new", [&] { player.NewPark(Player::Story::Told); }},
      {"continue", [&] { player.ContinuePark(); }},
      {"save", [&] { player.Save(); }},
      {"days", [&] { player.Days(line.Number()); }},
      {"grow",
       [&] {
         GrowSamplePark();
         LightUpSamplePark();
         FundSamplePark();
       }},
      {"hills",
       [&] {
         RaiseSampleCourses();
         FundSamplePark();
       }},
      {"bot",
       [&] {
         const int days = line.Number();
         std::ofstream csv;
         if (!line.AtEnd()) {
           const std::string file = line.Word();
           csv.open(file);
           if (!csv) throw PlaytestFailure("cannot write " + file);
         }
         Bot(player, csv.is_open() ? &csv : nullptr).Play(days);
       }},
      {"close", [&] { player.CloseAll(); }},
      {"until", [&] { player.Until(line.Number()); }},
      {"calendar",
       [&] {
         const auto [year, season] = line.Pair();
         player.Calendar(year, season);
       }},
      {"open", [&] { player.Open(line.Text()); }},
      {"look", [&] { player.LookAt(line.Text()); }},
      {"screens",
       [&] {
         for (const ScreenEntry& entry : ScreenRegistry::All()) out << entry.name << '\n';
       }},
      {"shot", [&] { player.Shot(line.Word()); }},
      {"print", [&] { out << player.Describe() << std::endl; }},
      {"monkey", [&] { PlayMonkey(player, line.Number(), out); }},
  };
  const auto* command = commands.Find(line.Word());
  if (!command) throw PlaytestFailure("there is no such command");
  (*command)();
}

}  // namespace

void PlayScript(Player& player, std::istream& script, std::ostream& out) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    const size_t start = line.find_first_not_of(" \t\r");
    if (start == std::string::npos || line[start] == '#') continue;
    try {
      PlayLine(player, Arguments(line), out);
    } catch (const std::exception& error) {
      throw PlaytestFailure("line " + std::to_string(number) + " (" + line.substr(start) + "): " + error.what());
    }
  }
}

}  // namespace merrow
