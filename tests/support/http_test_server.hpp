#pragma once
// A tiny HTTP/1.1 server on loopback for tests: scripted responses by path,
// one connection at a time on its own thread, a count of requests per path.
//
//   cbtest::HttpTestServer server;
//   server.Serve("/a.txt", {.status = 200, .body = "hello"});
//   client.Get(server.Url("/a.txt"));
//   EXPECT_EQ(server.RequestCount("/a.txt"), 1);
//
// Unscripted paths answer 404 "not found". The query part of a request is
// ignored for matching. Errors while starting (no socket, no port) throw
// std::runtime_error.
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace cbtest {

struct HttpResponse {
  int status = 200;
  std::string body;
  std::string contentType = "application/octet-stream";
  bool sendLength = true;  // false: no Content-Length, the body ends when the connection closes
  int delayMs = 0;         // wait before answering
  std::string location;    // set: a Location header (redirects)
  bool chunked = false;    // the body in chunks of at most 1000 bytes, no Content-Length
  std::string raw;         // set: sent as it stands instead of a response (a broken server)
  bool reset = false;      // the connection is reset after the answer instead of closed
};

class HttpTestServer {
 public:
  HttpTestServer();
  ~HttpTestServer();
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  std::uint16_t Port() const { return port_; }
  // "http://127.0.0.1:<port>" followed by the path.
  std::string Url(std::string_view path) const;

  // Replaces what the path answers.
  void Serve(std::string path, HttpResponse response);
  int RequestCount(std::string_view path) const;
  int TotalRequests() const;
  // Request paths in arrival order (with their queries).
  std::vector<std::string> Requests() const;
  // The whole heads of the requests (request line and headers), in arrival order.
  std::vector<std::string> RequestHeads() const;

  void Stop();

 private:
  void Run();
  void Handle(int client);

  int listener_ = -1;
  std::uint16_t port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::map<std::string, HttpResponse, std::less<>> routes_;
  std::vector<std::string> requests_;
  std::vector<std::string> heads_;
  std::thread thread_;
};

}  // namespace cbtest
