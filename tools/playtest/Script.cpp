/*
 * Plays a script of one command per line through a `Player` and writes what the commands report to
 * a stream. `PlayScript` passes each line that is neither blank nor a comment to `PlayLine`, which
 * looks up its first word in a table of lambdas; the chosen one reads its arguments from the same
 * `Arguments` and acts on the player, the sample park or the saved values. Words are consumed as
 * they are read, so the order of reading is the script's syntax. A failure travels as an exception
 * and ends the script.
 */
#include "playtest/Script.h"

#include <fstream>
#include <iomanip>
#include <sstream>

#include "framework/graphics/AtlasDrawCounts.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/SaveIndex.h"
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

  // Only peeks at the quote, so that `Word` still finds it: `tap "Build"` goes by the text, `tap
  // 120 340` by the position.
  bool NextIsQuoted() { return (words_ >> std::ws).peek() == '"'; }
  bool AtEnd() { return (words_ >> std::ws).eof(); }
  std::string Word() {
    std::string word;
    // Within quotes a word may hold spaces, and a backslash keeps the quote after it: `"a \"b\""`
    // reads as a "b". Without quotes it ends at white space.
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

// Prints, page by page, what was drawn from the atlas pages since the last call, and the pictures drawn at a time that
// their page does not serve; with a file, also writes every picture's line to it. The first call starts the count.
void PrintPageDraws(Arguments& line, std::ostream& out) {
  // The call that switches the count on returns before it reads a file name, so no file is written
  // until a later call.
  if (!AtlasDrawCounts::IsOn()) return AtlasDrawCounts::SetOn(true);
  const List<AtlasDrawCounts::Tally> tallies = AtlasDrawCounts::Take();
  std::ofstream file;
  if (!line.AtEnd()) {
    const std::string name = line.Word();
    file.open(name);
    if (!file) throw PlaytestFailure("cannot write " + name);
    file << "page\thours\tseasons\tpicture\tdraws\toutside\n";
  }
  // The line break within a page's times becomes a tab, so that they fill both the `hours` and the
  // `seasons` column.
  const auto times = [](const AtlasPageTimes& page) { return page.ToString().Replace(u'\n', u'\t').ToUtf8(); };
  // Relies on the tallies of one page standing together. With pages 3, 3, 5, `end` stops at 2 and
  // the sums cover two pictures; the next round starts at index 2 with page 5.
  for (int first = 0; first < tallies.Count();) {
    const int page = tallies[first].page;
    int end = first, draws = 0, outside = 0;
    for (; end < tallies.Count() && tallies[end].page == page; ++end) {
      draws += tallies[end].draws;
      outside += tallies[end].outsideTimes;
    }
    out << "page " << page << '\t' << times(tallies[first].pageTimes) << '\t' << draws << " draws of " << end - first
        << " pictures, " << outside << " outside its times\n";
    // Brings `first` up to `end`, which is also what moves the outer loop on to the next page.
    for (; first < end; ++first) {
      const AtlasDrawCounts::Tally& tally = tallies[first];
      if (tally.outsideTimes > 0) out << "  outside\t" << tally.picture << '\t' << tally.outsideTimes << '\n';
      if (file.is_open()) {
        file << page << '\t' << times(tally.pageTimes) << '\t' << tally.picture << '\t' << tally.draws << '\t'
             << tally.outsideTimes << '\n';
      }
    }
  }
  out << std::flush;
}

void PlayLine(Player& player, Arguments line, std::ostream& out) {
  // Built anew for each line, since the lambdas refer to this call's own arguments.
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
      {"settle", [&] { line.AtEnd() ? player.Settle() : player.SettleUntil(line.Word()); }},
      {"new", [&] { player.NewPark(Player::Story::Told); }},
      {"continue", [&] { player.ContinuePark(); }},
      {"save", [&] { player.Save(); }},
      {"days", [&] { player.Days(line.Number()); }},
      {"grow",
       [&] {
         GrowSamplePark();
         LightUpSamplePark();
         // Comes last because the costs depend on what now stands in the park: with daily costs of
         // 1000 and 1200 in hand, 3 * 1000 - 1200 = 1800 is added.
         FundSamplePark();
       }},
      {"hills",
       [&] {
         RaiseSampleCourses();
         // The raises are paid from the park's money, so the top-up has to follow them.
         FundSamplePark();
       }},
      {"bot",
       [&] {
         const int days = line.Number();
         std::ofstream csv;
         if (!line.AtEnd()) {
           const std::string file = line.Word();
           // Opened before the bot plays, so that a bad path fails before any day has passed.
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
      {"open",
       [&] {
         const String screen = line.Text();
         // Asked only once the name is read, when a further word can only be the number of frames.
         line.AtEnd() ? player.Open(screen) : player.Open(screen, line.Number());
       }},
      {"look", [&] { player.LookAt(line.Text()); }},
      {"screens",
       [&] {
         for (const ScreenEntry& entry : ScreenRegistry::All()) out << entry.name << '\n';
       }},
      {"shot", [&] { player.Shot(line.Word()); }},
      {"print", [&] { out << player.Describe() << std::endl; }},
      {"overlaps",
       [&] {
         const std::vector<DrawnOverlap> overlaps = player.Overlaps();
         for (const DrawnOverlap& overlap : overlaps) out << overlap.ToString() << '\n';
         // The count closes the list even when it is 0.
         out << overlaps.size() << " overlaps" << std::endl;
       }},
      {"pages", [&] { PrintPageDraws(line, out); }},
      {"monkey", [&] { PlayMonkey(player, line.Number(), out); }},
      {"currency", [&] { S::Int(SYSSAVEI_CURRENCY) = line.Number(); }},
      {"tickets",
       [&] {
         S::Int(SAVEI_PROMOTION_TICKET) = line.Number();
         ParkHost::Current().RefreshPromotionButton();
       }},
  };
  // Takes the command word off the line, so that the lambda's first read gets the argument after
  // it.
  const auto* command = commands.Find(line.Word());
  if (!command) throw PlaytestFailure("there is no such command");
  (*command)();
}

}  // namespace

void PlayScript(Player& player, std::istream& script, std::ostream& out) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    // The carriage return counts as blank, so that an empty line ending in one is skipped too.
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
