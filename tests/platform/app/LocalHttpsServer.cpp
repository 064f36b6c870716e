/*
 * Runs a small HTTPS server on a loopback port for tests. The constructor prepares the TLS
 * context, certificate and listener before starting the accept thread, which hands every accepted
 * connection to a thread of its own. That thread reads one request, records its path, looks up the
 * route and sends at most one reply. One mutex guards the routes, recorded paths, open sockets and
 * stop flag; the destructor raises the flag, wakes the threads and joins them before freeing what
 * they use.
 */
#include "platform/app/LocalHttpsServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <stdexcept>

namespace testing_support {

namespace {

// The value uses OpenSSL's configuration syntax. The certificate is passed as both issuer and
// subject because it signs itself, and X509_add_ext stores a copy, so the local extension is
// freed.
void AddExtension(X509* cert, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
  if (!extension) throw std::runtime_error("certificate extension refused");
  X509_add_ext(cert, extension, -1);
  X509_EXTENSION_free(extension);
}

// A key and a self-signed certificate for 127.0.0.1, valid for the next hour.
void MakeIdentity(SSL_CTX* context, const std::string& certFile) {
  EVP_PKEY* key = EVP_EC_gen("P-256");
  X509* cert = X509_new();
  // Versions count from zero, so 2 means X.509 v3, the version that allows extensions.
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert), -60);
  X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
  X509_set_pubkey(cert, key);
  X509_NAME* name = X509_get_subject_name(cert);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(cert, name);
  AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
  AddExtension(cert, NID_subject_alt_name, "IP:127.0.0.1");
  // Signing comes last because the signature covers all the fields set above.
  X509_sign(cert, key, EVP_sha256());
  FILE* out = std::fopen(certFile.c_str(), "w");
  if (!out) throw std::runtime_error("cannot write " + certFile);
  PEM_write_X509(out, cert);
  std::fclose(out);
  if (SSL_CTX_use_certificate(context, cert) != 1 || SSL_CTX_use_PrivateKey(context, key) != 1)
    throw std::runtime_error("the server's identity was refused");
  // The context holds its own references to both objects, so these calls release only the local
  // ones.
  X509_free(cert);
  EVP_PKEY_free(key);
}

int Listen(int& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port stays zero, which lets the system choose a free one; getsockname then reads back the
  // choice.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(fd, 16) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    throw std::runtime_error("cannot listen on 127.0.0.1");
  port = ntohs(address.sin_port);
  return fd;
}

const char* StatusText(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 302:
      return "Found";
    case 404:
      return "Not Found";
    default:
      return "Whatever";
  }
}

}  // namespace

LocalHttpsServer::LocalHttpsServer() {
  // A client that hangs up mid-answer must not take the test process with it.
  std::signal(SIGPIPE, SIG_IGN);
  context_ = SSL_CTX_new(TLS_server_method());
  MakeIdentity(context_, CaFile());
  listener_ = Listen(port_);
  // Started last, since the thread uses the listener and context at once.
  accepting_ = std::thread([this] { Accept(); });
}

LocalHttpsServer::~LocalHttpsServer() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // Shutting a socket down wakes a thread blocked reading or writing on it, so the joins below
    // need not wait for a slow client.
    for (int socket : open_) ::shutdown(socket, SHUT_RDWR);
  }
  stopped_.notify_all();
  // Only the accept thread adds to answering_, so once it has ended the list can be walked without
  // the lock.
  accepting_.join();
  for (auto& thread : answering_) thread.join();
  ::close(listener_);
  SSL_CTX_free(context_);
}

void LocalHttpsServer::Serve(const std::string& path, Route route) {
  std::lock_guard lock(mutex_);
  routes_[path] = std::move(route);
}

std::vector<std::string> LocalHttpsServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

// Finds a port by listening on one and closing it straight away.
int LocalHttpsServer::ClosedPort() {
  int port = 0;
  ::close(Listen(port));
  return port;
}

void LocalHttpsServer::Accept() {
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
    }
    pollfd waiting{listener_, POLLIN, 0};
    // The short timeout brings the loop back to the stop flag about every 20 ms when nobody
    // connects.
    if (::poll(&waiting, 1, 20) <= 0) continue;
    const int socket = ::accept(listener_, nullptr, nullptr);
    if (socket < 0) continue;
    // Counted before the TLS handshake, so a client that then refuses the certificate still counts
    // as a connection.
    ++connections_;
    std::lock_guard lock(mutex_);
    open_.insert(socket);
    answering_.emplace_back([this, socket] { Answer(socket); });
  }
}

void LocalHttpsServer::Answer(int socket) {
  // Two seconds for each blocking read or write, so a silent client cannot hold its thread for
  // good.
  timeval patience{2, 0};
  ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
  SSL* ssl = SSL_new(context_);
  SSL_set_fd(ssl, socket);
  std::string request;
  if (SSL_accept(ssl) == 1) {
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
      const int n = SSL_read(ssl, buffer, sizeof buffer);
      if (n <= 0) break;
      request.append(buffer, n);
    }
  }
  // Takes the path between the first two spaces: in "GET /news.txt HTTP/1.1" start is 4 and end is
  // 13. With no space, npos + 1 wraps to 0 and the test below skips the answer, which also covers
  // a failed handshake.
  const size_t start = request.find(' ') + 1, end = request.find(' ', start);
  if (start > 0 && end != std::string::npos) {
    const std::string path = request.substr(start, end - start);
    std::unique_lock lock(mutex_);
    requests_.push_back(path);
    auto it = routes_.find(path);
    // Copied, because the wait below releases the lock and Serve may replace the entry meanwhile.
    const Route route = it != routes_.end() ? it->second : Route{404, "text/plain", "Nothing here."};
    stopped_.wait_for(lock, std::chrono::milliseconds(route.delayMs), [this] { return stopping_; });
    const bool answer = !stopping_ && !route.hangUp;
    lock.unlock();
    if (answer) {
      std::string reply = "HTTP/1.1 " + std::to_string(route.status) + " " + StatusText(route.status) + "\r\n";
      if (!route.contentType.empty()) reply += "Content-Type: " + route.contentType + "\r\n";
      if (!route.location.empty()) reply += "Location: " + route.location + "\r\n";
      if (route.tellLength) reply += "Content-Length: " + std::to_string(route.body.size()) + "\r\n";
      reply += "Connection: close\r\n\r\n" + route.body;
      for (size_t sent = 0; sent < reply.size();) {
        const int n = SSL_write(ssl, reply.data() + sent, static_cast<int>(reply.size() - sent));
        if (n <= 0) break;
        sent += n;
      }
      SSL_shutdown(ssl);
    }
  }
  SSL_free(ssl);
  // Removing and closing under one lock keeps the destructor from shutting down a descriptor
  // number that is already closed and perhaps reused.
  std::lock_guard lock(mutex_);
  open_.erase(socket);
  ::close(socket);
}

}  // namespace testing_support
