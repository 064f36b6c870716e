#include "game/platform/RemoteText.h"

#include <array>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "game/platform/BuildSettings.h"
#include "game/platform/PlainText.h"

namespace game {

namespace {

// Lives as long as the caller's handle: the answer finds it or finds nothing.
struct Caller {
  std::function<void(std::optional<std::string>)> done;
};

// Lives as long as the web client keeps the request's callback, whoever waits for it.
struct Flight {
  std::string address;
  std::weak_ptr<Caller> caller;
  bool answered = false;
};

struct Handle : RemoteText::Request {
  std::shared_ptr<Caller> caller;
};

// The slots keep no request alive: a flight belongs to the web client's callback,
// so a client that goes (the program quits, a test ends) frees its kinds with it
// and no later runtime inherits a request stuck out.
std::array<std::weak_ptr<Flight>, 2> flights;

std::weak_ptr<Flight>& Slot(RemoteText::Kind kind) { return flights[static_cast<size_t>(kind)]; }

std::shared_ptr<Flight> Out(RemoteText::Kind kind) {
  auto flight = Slot(kind).lock();
  return flight && !flight->answered ? flight : nullptr;
}

// The host when it is one the game may ask; `complain` names a refused one in the log.
std::string Host(bool complain) {
  std::string host = BuildSettings::Get("newsHost");
  if (host.empty() || BuildSettings::IsOutsideLink(host)) return host;
  if (complain) engine::Log::Error("newsHost \"" + host + "\" is not an https address; nothing is fetched from it");
  return {};
}

void Answer(Flight& flight, const engine::HttpResult& result) {
  flight.answered = true;
  const std::string status = " (status " + std::to_string(result.status) + ")";
  std::optional<std::string> text;
  if (!result.ok) {
    engine::Log::Warning("Remote text " + flight.address + " failed" + status + ": " + result.error);
  } else if (auto verdict = PlainText::Clean(result.body, result.contentType); !verdict.text) {
    engine::Log::Warning("Remote text " + flight.address + " refused" + status + ": " + verdict.reason);
  } else {
    engine::Log::Info("Remote text " + flight.address + " read" + status + ": " + std::to_string(verdict.text->size()) +
                      " bytes");
    text = std::move(verdict.text);
  }
  auto caller = flight.caller.lock();
  if (!caller || !caller->done) return;  // the screen that asked has closed
  // Moved out first: the callback may drop the very handle that holds it.
  auto done = std::move(caller->done);
  caller->done = nullptr;
  done(std::move(text));
}

}  // namespace

bool RemoteText::HasHost() { return !Host(false).empty(); }

bool RemoteText::IsWaiting(Kind kind) { return Out(kind) != nullptr; }

std::string RemoteText::Address(std::string_view host, std::string_view path) {
  while (!host.empty() && host.back() == '/') host.remove_suffix(1);
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  return std::string(host) + "/" + std::string(path);
}

std::unique_ptr<RemoteText::Request> RemoteText::Fetch(Kind kind, const std::string& path,
                                                       std::function<void(std::optional<std::string>)> done) {
  const std::string host = Host(true);
  if (host.empty()) return nullptr;
  const std::string address = Address(host, path);
  engine::IHttp* http = engine::Runtime::HasCurrent() ? engine::Runtime::Current().platform.http : nullptr;
  if (!http) {
    engine::Log::Warning("No web client; " + address + " is not fetched");
    return nullptr;
  }
  auto handle = std::make_unique<Handle>();
  handle->caller = std::make_shared<Caller>(Caller{std::move(done)});
  if (auto flight = Out(kind)) {
    if (!flight->caller.expired() || flight->address != address) {
      engine::Log::Info(address + " is not fetched: " + flight->address + " is still on its way");
      return nullptr;
    }
    flight->caller = handle->caller;
    return handle;
  }
  auto flight = std::make_shared<Flight>();
  flight->address = address;
  flight->caller = handle->caller;
  Slot(kind) = flight;
  engine::Log::Info("Fetching " + address);
  http->Get(address, [flight](const engine::HttpResult& result) { Answer(*flight, result); });
  return handle;
}

}  // namespace game
