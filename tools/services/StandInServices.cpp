/*
 * Serves HTTP on the loopback address, passing requests to Services and spoiling the answers that
 * a fault is set for. Listener owns the httplib server and its thread, and building or destroying
 * it opens or closes the port. Requests enter Handle on httplib's threads, which looks up a fault
 * first and then calls Services through Inspect, under servicesLock_. The faults and the closing
 * flag have their own lock, so a delayed request does not hold up the others' access to the
 * services.
 */
#include "services/StandInServices.h"

#include <httplib.h>

#include <algorithm>
#include <stdexcept>

#include "services/Wire.h"

namespace merrow::services {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
constexpr char kBytes[] = "application/octet-stream";
constexpr int32_t kAbsurdLength = 0x7FFFFFF0;
constexpr size_t kFillerChunk = 64 * 1024;
constexpr char kGarbage[] = "\x89\x13<html>\xff\xfe\x00\x07 Service Temporarily Unavailable \x01\x02\x03</body>";

// Half of the reply, after which the connection ends although more was announced.
void SendTruncated(httplib::Response& response, std::string bytes) {
  // httplib calls the provider after the handler has returned, so the lambda must share ownership
  // of the bytes.
  const auto shared = std::make_shared<const std::string>(std::move(bytes));
  response.set_content_provider(shared->size(), kBytes,
                                [shared](size_t offset, size_t length, httplib::DataSink& sink) {
                                  const size_t half = shared->size() / 2;
                                  // The full length is announced, and returning false ends the
                                  // transfer. Of a 10-byte reply, bytes 0 to 4 go out and the call
                                  // at offset 5 fails.
                                  if (offset >= half) return false;
                                  return sink.write(shared->data() + offset, std::min(length, half - offset));
                                });
}

// "OK" and a first part that claims almost 2 GiB, then filler up to `size` bytes.
void SendOversized(httplib::Response& response, size_t size) {
  const std::string head = WireWriter().Raw("OK\n").Int(kAbsurdLength).Result();
  // The head takes 7 bytes (3 for "OK\n", 4 for the length), so a smaller `size` is raised to 7 to
  // let it fit.
  const size_t total = std::max(size, head.size());
  response.set_content_provider(total, kBytes, [head](size_t offset, size_t length, httplib::DataSink& sink) {
    // One 64 KiB block is sent again and again, so a huge reply needs no memory of its own size.
    static const std::string filler(kFillerChunk, 'x');
    if (offset < head.size()) return sink.write(head.data() + offset, head.size() - offset);
    return sink.write(filler.data(), std::min(length, filler.size()));
  });
}

}  // namespace

// One httplib server and the thread that runs it.
class StandInServices::Listener {
 public:
  Listener(StandInServices& owner, int port) {
    const auto handle = [&owner](const httplib::Request& request, httplib::Response& response) {
      owner.Handle(request, response);
    };
    server_.Get(".*", handle).Post(".*", handle);
    // Binding happens here and not on the thread, so that the port is known and a failure reaches
    // the caller as an exception.
    const bool bound =
        port == 0 ? (port_ = server_.bind_to_any_port(kLoopback)) > 0 : server_.bind_to_port(kLoopback, port_ = port);
    if (!bound) throw std::runtime_error("The services cannot listen on port " + std::to_string(port));
    // The wait that follows matters to the destructor: stop() acts on a running server, so
    // stopping one that has not begun could leave join() waiting for good.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~Listener() {
    server_.stop();
    thread_.join();
  }
  int Port() const { return port_; }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
};

// options_ is declared before services_ and therefore filled first; services_ reads the key and
// marker from it, not from the moved argument.
StandInServices::StandInServices(Options options)
    : options_(std::move(options)), services_(options_.queryKey, options_.postMarker) {}

StandInServices::~StandInServices() { Stop(); }

void StandInServices::Start() {
  if (listener_) return;
  listener_ = std::make_unique<Listener>(*this, options_.port);
  port_ = listener_->Port();
}

void StandInServices::Stop() {
  // Destroying the listener joins its threads, so the flag must rise first to wake delayed
  // answers. It is cleared afterwards, or delays would end at once on the next listener.
  SetClosing(true);
  listener_.reset();
  SetClosing(false);
}

std::string StandInServices::BaseUrl() const {
  return "http://" + std::string(kLoopback) + ":" + std::to_string(port_) + "/";
}

void StandInServices::Misbehave(std::string pathPart, Fault fault) {
  const std::lock_guard lock(faultsLock_);
  // New faults go to the front because FaultFor takes the first match. After a delay for "login"
  // and then a refusal for "login.php", "/login.php" is refused.
  faults_.emplace(faults_.begin(), std::move(pathPart), std::move(fault));
}

void StandInServices::Behave() {
  const std::lock_guard lock(faultsLock_);
  faults_.clear();
}

void StandInServices::RefuseConnections() { Stop(); }

void StandInServices::AcceptConnections() {
  if (listener_) return;
  // Uses port_ rather than options_.port, which may be 0 and would give a different port. It needs
  // an earlier Start(), which sets port_.
  listener_ = std::make_unique<Listener>(*this, port_);
}

std::string StandInServices::Visit(const std::string& url) {
  const std::string base = BaseUrl();
  if (!url.starts_with(base)) return {};
  httplib::Client browser(kLoopback, port_);
  const auto page = browser.Get(url.substr(base.size() - 1));
  return page ? page->body : std::string();
}

int StandInServices::Count(std::string_view cgi) {
  return Inspect([&](const Services& services) { return services.Count(cgi); });
}

std::optional<Call> StandInServices::Last(std::string_view cgi) {
  return Inspect([&](const Services& services) { return services.Last(cgi); });
}

std::optional<Fault> StandInServices::FaultFor(const std::string& path) {
  const std::lock_guard lock(faultsLock_);
  const auto found =
      std::ranges::find_if(faults_, [&](const auto& fault) { return path.find(fault.first) != std::string::npos; });
  if (found == faults_.end()) return std::nullopt;
  // Returns a copy, so the caller can go on using the fault after the lock is released and
  // Behave() has cleared the list.
  return found->second;
}

void StandInServices::Sleep(std::chrono::milliseconds delay) {
  std::unique_lock lock(faultsLock_);
  // The lock is released during the wait, so other requests can still look up their faults. A flag
  // that is already set ends the wait immediately.
  closingChanged_.wait_for(lock, delay, [&] { return closing_; });
}

// While the port closes, delayed answers go out at once, so that the server's threads can end.
void StandInServices::SetClosing(bool closing) {
  {
    const std::lock_guard lock(faultsLock_);
    closing_ = closing;
  }
  closingChanged_.notify_all();
}

void StandInServices::Handle(const httplib::Request& request, httplib::Response& response) {
  ++received_;
  const std::optional<Fault> fault = FaultFor(request.path);
  if (fault && fault->kind == Fault::Kind::Delay) Sleep(fault->delay);
  if (fault && fault->kind == Fault::Kind::Refuse) return response.set_content(Ng(fault->code, fault->message), kBytes);
  if (fault && fault->kind == Fault::Kind::Garbage) {
    // The length is given explicitly because the bytes include a zero, where a plain C string
    // would end.
    return response.set_content(std::string(kGarbage, sizeof kGarbage - 1), kBytes);
  }
  if (fault && fault->kind == Fault::Kind::Oversize) return SendOversized(response, fault->size);

  Services::Fields fields;
  for (const auto& [name, file] : request.files) fields.emplace_back(name, file.content);
  Services::Reply reply = Inspect([&](Services& services) {
    // Faults match on the path alone, while Services gets the target with its query. Refuse,
    // Garbage and Oversize have returned by now and leave the state untouched; Truncate lets the
    // request take full effect and cuts only the reply.
    return services.Respond(request.target, request.method == "POST", request.body,
                            request.get_header_value("Content-Type"), fields);
  });
  response.status = reply.status;
  if (fault && fault->kind == Fault::Kind::Truncate) return SendTruncated(response, std::move(reply.bytes));
  response.set_content(reply.bytes, kBytes);
}

}  // namespace merrow::services
