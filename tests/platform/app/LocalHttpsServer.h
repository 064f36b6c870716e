#pragma once
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/TempFolder.h"

typedef struct ssl_ctx_st SSL_CTX;

namespace testing_support {

// What the server answers at one path.
struct Route {
  int status = 200;
  std::string contentType = "text/plain; charset=utf-8";  // empty: no such header
  std::string body;
  int delayMs = 0;            // held back this long before answering (cut short when the server stops)
  bool tellLength = true;     // false: no Content-Length, the body ends when the connection closes
  std::string location = {};  // a redirect's target
  bool hangUp = false;        // true: the server reads the request and goes without a word
};

// A real HTTPS server on 127.0.0.1 inside the test process, with a certificate made
// up at start for that address alone; its key never leaves memory, and the
// certificate is written where a client can be told to trust it.
class LocalHttpsServer {
 public:
  LocalHttpsServer();
  ~LocalHttpsServer();
  LocalHttpsServer(const LocalHttpsServer&) = delete;

  void Serve(const std::string& path, Route route);
  std::string Base() const { return "https://127.0.0.1:" + std::to_string(port_); }
  int Port() const { return port_; }
  std::string CaFile() const { return (folder_.path / "server.pem").string(); }
  int Connections() const { return connections_; }
  // The paths asked for so far, in order.
  std::vector<std::string> Requests() const;

  // A port on 127.0.0.1 with nobody listening on it.
  static int ClosedPort();

 private:
  void Accept();
  void Answer(int socket);
  TempFolder folder_{"https-server"};
  SSL_CTX* context_ = nullptr;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<int> connections_{0};
  mutable std::mutex mutex_;
  std::condition_variable stopped_;
  bool stopping_ = false;
  std::map<std::string, Route> routes_;
  std::vector<std::string> requests_;
  std::set<int> open_;
  std::vector<std::thread> answering_;
  std::thread accepting_;
};

}  // namespace testing_support
