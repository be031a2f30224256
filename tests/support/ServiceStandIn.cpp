#include "support/ServiceStandIn.h"

#include <fstream>
#include <regex>
#include <sstream>

#include "platform/Files.h"

namespace velmo {
namespace {

constexpr char kSettingsFile[] = "settings.toml";

merrow::services::StandInServices::Options OptionsOf(const Settings& settings) {
  merrow::services::StandInServices::Options options;
  options.queryKey = settings.Text("service.query_key");
  const std::string marker = settings.Text("service.post_marker");
  // An empty marker keeps the default of the options; text that does not start with a number makes
  // stoul throw.
  if (!marker.empty()) options.postMarker = static_cast<uint32_t>(std::stoul(marker));
  return options;
}

// The names of the [hosts] table of a settings text, in their order.
std::vector<std::string> HostNames(const std::string& toml) {
  static const std::regex kSection(R"(^\s*\[([^\]]*)\])"), kKey(R"(^\s*([A-Za-z0-9_]+)\s*=)");
  std::vector<std::string> names;
  std::istringstream lines(toml);
  bool inHosts = false;
  std::smatch match;
  for (std::string line; std::getline(lines, line);) {
    if (std::regex_search(line, match, kSection)) {
      // Any other section header ends the table, so keys of later sections are left out.
      inHosts = match[1] == "hosts";
    } else if (inHosts && std::regex_search(line, match, kKey)) {
      names.push_back(match[1]);
    }
  }
  return names;
}

}  // namespace

ServiceStandIn::ServiceStandIn()
    : previous_(Settings::Current()),
      gameToml_(Files::ReadText(Files::AssetFolder() / kSettingsFile).value_or("")),
      services_(OptionsOf(*previous_)) {
  services_.Start();
  Settings::Install(std::make_shared<const Settings>(gameToml_, HostsToml()));
}

ServiceStandIn::~ServiceStandIn() {
  // The old settings return first, so the installed hosts never point at services that have
  // stopped.
  Settings::Install(previous_);
  services_.Stop();
}

std::string ServiceStandIn::HostsToml() const {
  std::string toml = "[hosts]\n";
  for (const std::string& name : HostNames(gameToml_)) toml += name + " = \"" + BaseUrl() + "\"\n";
  return toml;
}

void ServiceStandIn::WritePlayerSettings(const std::filesystem::path& folder) const {
  std::ofstream(folder / kSettingsFile) << HostsToml();
}

}  // namespace velmo
