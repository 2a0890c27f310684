/*
 * Answers HTTP requests on a loopback port from a table of scripted responses, using plain POSIX
 * sockets. The constructor opens the listener and starts a thread running Run, which accepts one
 * connection, passes it to Handle for a single answer and closes it before accepting the next.
 * Test threads and the server thread share the routes and the request logs under mutex_, while
 * stop_ tells the server thread to finish. A path has to be given to Serve before its request
 * arrives, or the answer is 404.
 */
#include "tests/support/http_test_server.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace cbtest {
namespace {

const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
  }
}

bool SendAll(int fd, std::string_view data) {
  while (!data.empty()) {
    // send may take only part of the data, hence the loop; MSG_NOSIGNAL turns a client that hung
    // up into an error return instead of a SIGPIPE that would end the test process.
    const ssize_t n = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
    if (n <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Reads up to the end of the request head; empty on timeout or close.
std::string ReadHead(int fd) {
  std::string head;
  char buffer[4096];
  // Past 64 KiB the head is returned even without its blank line. The 5 s limit below applies to
  // each wait, not to the whole head.
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < 64 * 1024) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 5000) <= 0) return {};
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) return {};
    head.append(buffer, static_cast<std::size_t>(n));
  }
  return head;
}

}  // namespace

HttpTestServer::HttpTestServer() {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener_ < 0) throw std::runtime_error("http test server: no socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel pick a free port, which getsockname reads back for Url.
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 16) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ::close(listener_);
    throw std::runtime_error("http test server: cannot listen on loopback");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this] { Run(); });
}

HttpTestServer::~HttpTestServer() { Stop(); }

void HttpTestServer::Stop() {
  stop_ = true;
  // The thread polls listener_, so it is joined before the descriptor is closed. A second call
  // finds nothing to join and listener_ at -1, so the destructor can follow an explicit Stop.
  if (thread_.joinable()) thread_.join();
  if (listener_ >= 0) ::close(listener_);
  listener_ = -1;
}

std::string HttpTestServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void HttpTestServer::Serve(std::string path, HttpResponse response) {
  std::lock_guard lock(mutex_);
  routes_[std::move(path)] = std::move(response);
}

int HttpTestServer::RequestCount(std::string_view path) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(requests_.begin(), requests_.end(), [&](const std::string& r) {
    return std::string_view(r).substr(0, r.find('?')) == path;
  }));
}

int HttpTestServer::TotalRequests() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(requests_.size());
}

std::vector<std::string> HttpTestServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

std::vector<std::string> HttpTestServer::RequestHeads() const {
  std::lock_guard lock(mutex_);
  return heads_;
}

void HttpTestServer::Run() {
  while (!stop_) {
    pollfd p{listener_, POLLIN, 0};
    // The short timeout lets an idle loop notice stop_ within about 20 ms.
    if (::poll(&p, 1, 20) <= 0) continue;
    const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    Handle(client);
    ::close(client);
  }
}

void HttpTestServer::Handle(int client) {
  const std::string head = ReadHead(client);
  // "GET /path HTTP/1.1"
  const auto first = head.find(' ');
  const auto second = first == std::string::npos ? std::string::npos : head.find(' ', first + 1);
  if (second == std::string::npos) return;
  const std::string target = head.substr(first + 1, second - first - 1);
  const std::string path = target.substr(0, target.find('?'));

  HttpResponse response{404, "not found", "text/plain"};
  {
    // The request is logged before any answer goes out, so a client holding its reply already
    // finds it counted, 404s included. The response is copied, which frees the lock during the
    // delay and the sending.
    std::lock_guard lock(mutex_);
    requests_.push_back(target);
    heads_.push_back(head);
    if (auto it = routes_.find(path); it != routes_.end()) response = it->second;
  }
  // Waits in 10 ms steps so that Stop can cut it short; a delayMs of 25 takes three steps, about
  // 30 ms.
  for (int waited = 0; waited < response.delayMs && !stop_; waited += 10)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));

  if (response.reset) {
    const linger abort{1, 0};  // closing now sends a reset
    ::setsockopt(client, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
  }
  if (!response.raw.empty()) {
    SendAll(client, response.raw);
    return;
  }
  std::string out = "HTTP/1.1 " + std::to_string(response.status) + " " + Reason(response.status) + "\r\n";
  out += "Content-Type: " + response.contentType + "\r\n";
  if (!response.location.empty()) out += "Location: " + response.location + "\r\n";
  if (response.chunked) {
    out += "Transfer-Encoding: chunked\r\n";
  } else if (response.sendLength) {
    out += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
  }
  out += "Connection: close\r\n\r\n";
  if (!SendAll(client, out)) return;
  if (!response.chunked) {
    SendAll(client, response.body);
    return;
  }
  char size[16];
  // A 2500-byte body goes out as chunks of 1000, 1000 and 500 bytes, with the sizes in hex: 3e8,
  // 3e8, 1f4. An empty body sends just the closing zero chunk.
  for (std::size_t at = 0; at < response.body.size(); at += 1000) {
    const auto piece = std::string_view(response.body).substr(at, 1000);
    std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
    if (!SendAll(client, size) || !SendAll(client, piece) || !SendAll(client, "\r\n")) return;
  }
  SendAll(client, "0\r\n\r\n");
}

}  // namespace cbtest
