#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace merrow::services {

/// How a request reaches the services, which decides what it must carry.
enum class Route {
  Service,  ///< a CGI of the service object: scrambled standard query, digests, time stamp, body marker
  Plain,    ///< sent by the game's transport with a query in plain: time stamp and body marker
  Page,     ///< a page opened in the browser, or a form posted by the engine: taken as it comes
};

/// What the services share with the game, and what they ask of one request.
struct CallRules {
  std::string queryKey;
  std::optional<uint32_t> postMarker;  ///< Without one, bodies are taken as they come.
  Route route = Route::Service;
  bool inBatch = false;  ///< A command of a batch carries neither time stamp nor marker.
};

/// One request as the services read it: its CGI, its query in plain and its body.
struct Call {
  std::string path;                                         ///< without the query
  std::string cgi;                                          ///< the path's last piece, such as "login.php"
  std::vector<std::pair<std::string, std::string>> params;  ///< unscrambled first, then the plain ones
  std::optional<std::string> body;                          ///< without its marker; none for a GET
  bool scrambled = false;

  /// The first value of that key, or the empty text.
  std::string Param(std::string_view key) const;
  bool Has(std::string_view key) const;
  /// The value as a whole number; a missing or malformed one is a Refusal.
  int64_t Number(std::string_view key) const;
  /// The first "userid" that is not empty: a request queued before the first login carries an empty one in its
  /// scrambled query and the real one appended in plain.
  std::string UserId() const;
};

/// Reads a request's target ("/path?query") and body by the rules; a request that breaks them is a Refusal.
Call DecodeCall(std::string_view target, bool posted, std::string body, std::string_view contentType,
                const CallRules& rules);

/// The query pairs of a text such as "a=1&b=x+y", decoded.
std::vector<std::pair<std::string, std::string>> ParseQuery(std::string_view query);

}  // namespace merrow::services
