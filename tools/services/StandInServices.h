#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "services/Services.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace merrow::services {

/// How one path misbehaves instead of answering.
struct Fault {
  enum class Kind { Delay, Refuse, Truncate, Oversize, Garbage };

  /// Waits this long before answering properly (past the game's time-out, if long enough).
  static Fault Delay(std::chrono::milliseconds delay) { return {Kind::Delay, delay}; }
  /// Answers a refusal: "NG", the code and the message.
  static Fault Refuse(int code, std::string message) { return {Kind::Refuse, {}, code, std::move(message)}; }
  /// Announces the proper reply's length and closes the connection halfway through it.
  static Fault Truncate() { return {Kind::Truncate}; }
  /// An "OK" reply of this many bytes, streamed, whose first part announces more than the reply holds. By default it
  /// is larger than any service answers (64 MiB), so that a client refuses it for its size whatever it reads.
  static Fault Oversize(size_t bytes = size_t{80} << 20) { return {Kind::Oversize, {}, 0, {}, bytes}; }
  /// Bytes that are no reply at all.
  static Fault Garbage() { return {Kind::Garbage}; }

  Kind kind;
  std::chrono::milliseconds delay{};
  int code = 0;
  std::string message;
  size_t size = 0;
};

/// A stand-in for the maker's web services on a loopback port, for tests and manual trials. It keeps its state in
/// memory, reads the scrambled standard query and checks the digests, answers each CGI as the game expects, and can
/// be told to misbehave. Thread-safe.
class StandInServices {
 public:
  struct Options {
    std::string queryKey;                ///< the 3 bytes shared with the game
    std::optional<uint32_t> postMarker;  ///< the number that ends every posted body; none to take bodies as they come
    int port = 0;                        ///< 0 chooses a free one
  };

  explicit StandInServices(Options options);
  StandInServices(const StandInServices&) = delete;
  StandInServices& operator=(const StandInServices&) = delete;
  ~StandInServices();

  /// Listens on 127.0.0.1 until Stop(); a std::runtime_error when the port cannot be had.
  void Start();
  void Stop();
  int Port() const { return port_; }
  /// "http://127.0.0.1:PORT/", the base address that every host setting points at.
  std::string BaseUrl() const;

  /// Makes every request whose path contains `pathPart` misbehave, until Behave(). The newest fault of a path wins.
  void Misbehave(std::string pathPart, Fault fault);
  void Behave();
  /// Closes the port, so that connections are refused; the state stays. AcceptConnections() opens the same port.
  void RefuseConnections();
  void AcceptConnections();

  /// Fetches an address of the stand-in as the player's browser would, and answers the page; for the pages that the
  /// game opens, such as the account site's login page, which links the install key. Empty when it cannot be fetched.
  std::string Visit(const std::string& url);

  /// Runs `look` on the services' state and answers its result, while no request is answered.
  template <class Look>
  auto Inspect(Look look) {
    const std::lock_guard lock(servicesLock_);
    return look(services_);
  }
  /// Every request that arrived, whatever became of it.
  int Received() const { return received_; }
  /// Requests that reached a CGI (its file name, such as "login.php"), and the last of them.
  int Count(std::string_view cgi);
  std::optional<Call> Last(std::string_view cgi);

 private:
  class Listener;
  void Handle(const httplib::Request& request, httplib::Response& response);
  std::optional<Fault> FaultFor(const std::string& path);
  /// Waits up to `delay`, or less when the port closes.
  void Sleep(std::chrono::milliseconds delay);
  void SetClosing(bool closing);

  Options options_;
  int port_ = 0;
  std::mutex servicesLock_;
  Services services_;
  std::mutex faultsLock_;
  std::vector<std::pair<std::string, Fault>> faults_;
  std::condition_variable closingChanged_;
  bool closing_ = false;
  std::unique_ptr<Listener> listener_;
  std::atomic<int> received_ = 0;
};

}  // namespace merrow::services
