/*
 * Serves HTTP from a background thread, so that a test can script the answers and then look at the
 * requests that came in. The server's threads and the test share the current answer and the list
 * of requests, both under one lock.
 */
#pragma once

#include <httplib.h>

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/base/String.h"

namespace velmo {

// A web server on a loopback port for as long as it lives. It answers every request through `answer`, which sees the
// request, and keeps what it received.
class LoopbackServer {
 public:
  using Answer = std::function<void(const httplib::Request&, httplib::Response&)>;

  LoopbackServer() {
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
      Answer answer;
      {
        // The request is recorded before it is answered, so a client that has its response is
        // already counted. The answer is copied and runs outside the lock, so it may itself call
        // Received() or Serve().
        const std::lock_guard lock(lock_);
        received_.push_back(request);
        answer = answer_;
      }
      if (answer) answer(request, response);
    };
    server_.Get(".*", serve).Post(".*", serve);
    // Binding before the thread starts makes the port known as soon as the constructor returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~LoopbackServer() { Stop(); }

  void Stop() {
    server_.stop();
    // Stop may be called early by a test and again by the destructor; the second time there is
    // nothing to join.
    if (thread_.joinable()) thread_.join();
  }

  // "http://127.0.0.1:PORT/".
  String Host() const { return Concat(u"http://127.0.0.1:", port_, u"/"); }
  int Port() const { return port_; }

  void Reply(std::string body) {
    Serve([body = std::move(body)](const httplib::Request&, httplib::Response& response) {
      response.set_content(body, "application/octet-stream");
    });
  }
  void Serve(Answer answer) {
    const std::lock_guard lock(lock_);
    // Holds for later requests until replaced; one that has already copied its answer keeps the
    // old one.
    answer_ = std::move(answer);
  }
  std::vector<httplib::Request> Received() {
    const std::lock_guard lock(lock_);
    return received_;
  }
  httplib::Request Last() {
    const std::lock_guard lock(lock_);
    return received_.empty() ? httplib::Request() : received_.back();
  }
  size_t Count() {
    const std::lock_guard lock(lock_);
    return received_.size();
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex lock_;
  Answer answer_;
  std::vector<httplib::Request> received_;
};

}  // namespace velmo
