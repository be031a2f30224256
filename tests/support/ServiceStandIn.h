#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/Settings.h"
#include "services/StandInServices.h"

namespace velmo {

/// The stand-in web services on a loopback port, with every host of the game's settings pointing at them, for as long
/// as it lives; the settings go back as they were afterwards. Make it before anything reads the hosts (the game's
/// configuration derives its addresses from them when it starts).
///
///   ServiceStandIn services;
///   services->Inspect([](auto& s) { s.data.gifts["SPRING"] = {{"ticket,3"}}; });
///   ... the game's requests ...
///   EXPECT_EQ(services->Count("gift.php"), 1);
class ServiceStandIn {
 public:
  ServiceStandIn();
  ServiceStandIn(const ServiceStandIn&) = delete;
  ServiceStandIn& operator=(const ServiceStandIn&) = delete;
  ~ServiceStandIn();

  merrow::services::StandInServices* operator->() { return &services_; }
  merrow::services::StandInServices& Services() { return services_; }
  /// "http://127.0.0.1:PORT/".
  std::string BaseUrl() const { return services_.BaseUrl(); }

  /// A [hosts] table that points every host at the stand-in, as a settings.toml in the player's folder holds it.
  std::string HostsToml() const;
  /// Writes that table as settings.toml into a player's folder, so that a game started there talks to the stand-in.
  void WritePlayerSettings(const std::filesystem::path& folder) const;

 private:
  std::shared_ptr<const Settings> previous_;
  std::string gameToml_;
  merrow::services::StandInServices services_;
};

}  // namespace velmo
