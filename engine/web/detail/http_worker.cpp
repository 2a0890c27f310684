/*
 * Runs HTTP and HTTPS GET requests as chains of Asio handlers on one event loop thread. Submit
 * posts a request to the loop, where a Transfer resolves, connects, sends, reads the head and then
 * the body chunk by chunk into its BodySink; a redirect starts the chain again, and Finish
 * publishes the result. A repeating timer checks cancellation and time bounds. The transfers
 * belong to the loop thread, and the mutex guards the finished list.
 */
#include "engine/web/detail/http_worker.hpp"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <chrono>
#include <concepts>
#include <exception>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/web/detail/body_sink.hpp"
#include "engine/web/tls_client.hpp"
#include "engine/web/url.hpp"

namespace eng::web::detail {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;
using Clock = std::chrono::steady_clock;

constexpr int kMaxRedirects = 5;
constexpr std::uint32_t kHeaderLimit = 64 * 1024;
constexpr std::size_t kChunkBytes = 32 * 1024;
// How often running requests are checked for cancellation and their time bounds.
constexpr auto kWatchInterval = std::chrono::milliseconds(50);

// Other 3xx answers, such as 304, are handled as ordinary responses.
bool IsRedirect(unsigned status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The reason for a failed step, in words a log reader understands.
std::string Describe(const char* step, const ErrorCode& error) {
  if (error == http::error::partial_message || error == asio::ssl::error::stream_truncated)
    return std::string(step) + ": the connection closed before the whole response arrived";
  if (error == http::error::end_of_stream || error == asio::error::eof)
    return std::string(step) + ": the connection closed without a response";
  if (error == http::error::header_limit)
    return std::string(step) + ": response header larger than " + std::to_string(kHeaderLimit) + " bytes";
  // Matches any error of Beast's HTTP category. The cases above belong partly to the same
  // category, so they must be tested first.
  if (error.category() == http::make_error_code(http::error::bad_version).category())
    return std::string(step) + ": not an HTTP response (" + error.message() + ")";
  return std::string(step) + ": " + error.message();
}

}  // namespace

struct HttpWorker::Impl {
  std::mutex mutex;
  std::vector<TransferResult> finished;
  // TLS settings by CA file (empty: the system store alone), made with the
  // first https request that needs them; outlive the event loop's streams.
  std::map<std::string, std::unique_ptr<asio::ssl::context>> tls;
  asio::io_context io{1};  // one thread runs it
  // Keeps io.run() from returning while no request is pending; the loop ends through stop().
  asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
  asio::steady_timer watch{io};
  // True while a timer wait is outstanding, so that there is at most one.
  bool watching = false;
  struct Transfer;
  std::vector<std::shared_ptr<Transfer>> active;  // event loop only
  std::thread thread;

  void Publish(TransferResult result) {
    std::lock_guard lock(mutex);
    finished.push_back(std::move(result));
  }

  // The TLS settings for the CA file, or null with the error.
  asio::ssl::context* TlsFor(const std::string& caFile, std::string& error) {
    // Only successes are stored. After a failure the next https request with this CA file tries
    // again.
    if (auto it = tls.find(caFile); it != tls.end()) return it->second.get();
    try {
      eng::tls::ClientContext made = eng::tls::MakeVerifyingClient(caFile);
      if (!made.context) {
        error = made.caFileUnread
                    ? "could not read the CA file " + caFile + " (missing, unreadable or without certificates)"
                    : "tls: " + made.error.message();
        return nullptr;
      }
      return tls.emplace(caFile, std::move(made.context)).first->second.get();
    } catch (const std::exception& e) {
      error = std::string("tls: ") + e.what();
      return nullptr;
    }
  }

  void Start(TransferRequest request, std::shared_ptr<TransferControl> control);
  void Watch();
  // Drops the list's reference. The transfer lives on while a handler or a caller still holds it.
  void Forget(const Transfer* transfer) {
    std::erase_if(active, [transfer](const auto& t) { return t.get() == transfer; });
  }
};

// One request from its address to its result, following redirects, each hop
// on a connection of its own.
struct HttpWorker::Impl::Transfer : std::enable_shared_from_this<Transfer> {
  Transfer(Impl& owner, TransferRequest request, std::shared_ptr<TransferControl> control)
      : owner(owner), request(std::move(request)), control(std::move(control)), resolver(owner.io) {}

  Impl& owner;
  // Must stay declared before sink, which keeps a reference to it.
  const TransferRequest request;
  std::shared_ptr<TransferControl> control;
  BodySink sink{request};
  Url url;
  int redirects = 0;
  long status = 0;
  // connectBy starts anew with each hop; finishBy is set once and covers all hops together.
  Clock::time_point connectBy, finishBy;
  bool connected = false;  // this hop's request is on its way
  bool done = false;
  tcp::resolver resolver;
  std::optional<beast::tcp_stream> plain;
  std::optional<beast::ssl_stream<beast::tcp_stream>> secure;
  // Caps the buffer at 96 KiB: a full header of 64 KiB plus one chunk of 32 KiB.
  beast::flat_buffer buffer{kHeaderLimit + kChunkBytes};
  std::optional<http::response_parser<http::buffer_body>> parser;
  http::request<http::empty_body> head;
  std::vector<char> chunk = std::vector<char>(kChunkBytes);

  // One of the two streams must exist; Finish tests for that before calling, as it can run before
  // the first hop.
  beast::tcp_stream& Lowest() { return secure ? beast::get_lowest_layer(*secure) : *plain; }
  template <typename F>
  void WithStream(F&& f) {
    if (secure)
      f(*secure);
    else
      f(*plain);
  }
  // A completion handler that keeps the transfer alive and ignores a late call.
  template <typename F>
  auto Then(F f) {
    // Closing a socket makes its pending operations complete with an error. By then Finish has set
    // done, so those late calls are dropped instead of ending the transfer twice. The shared_ptr
    // taken here requires that a shared_ptr already owns the transfer, which Start ensures.
    return [ self = shared_from_this(),
             f ](auto&&... args) mutable requires std::invocable<F&, Transfer&, decltype(args)...> {
      if (!self->done) f(*self, std::forward<decltype(args)>(args)...);
    };
  }

  void Begin() {
    auto parsed = ParseUrl(request.url);
    if (auto* problem = std::get_if<std::string>(&parsed)) return Finish(*problem);
    url = std::move(std::get<Url>(parsed));
    if (auto problem = sink.Open(); !problem.empty()) return Finish(problem);
    finishBy = Clock::now() + std::chrono::seconds(request.timeoutSeconds);
    Hop();
  }

  void Hop() {
    connected = false;
    // Cleared so that a hop that fails to connect does not report the status of the redirect
    // before it.
    status = 0;
    connectBy = Clock::now() + std::chrono::seconds(request.connectTimeoutSeconds);
    plain.reset();
    secure.reset();
    if (url.tls()) {
      std::string problem;
      auto* context = owner.TlsFor(request.caFile, problem);
      if (!context) return Finish(problem);
      secure.emplace(owner.io, *context);
      // The expected host has to be known before the handshake, where the certificate is checked
      // against it.
      if (!eng::tls::ExpectPeer(secure->native_handle(), url.host)) return Finish("tls: cannot set the expected host");
    } else {
      plain.emplace(owner.io);
    }
    ErrorCode notAnAddress;
    const auto address = asio::ip::make_address(url.host, notAnAddress);
    // A host that is already a numeric address skips the resolver.
    if (!notAnAddress) {
      Lowest().async_connect(tcp::endpoint(address, url.port),
                             Then([](Transfer& t, ErrorCode e) { t.OnConnected(e); }));
      return;
    }
    resolver.async_resolve(
        url.host, std::to_string(url.port), Then([](Transfer& t, ErrorCode e, tcp::resolver::results_type results) {
          if (e) return t.Finish(Describe(("resolve " + t.url.host).c_str(), e));
          // Tries the resolved endpoints in turn until one connects.
          t.Lowest().async_connect(
              results, t.Then([](Transfer& t2, ErrorCode e2, const tcp::endpoint&) { t2.OnConnected(e2); }));
        }));
  }

  void OnConnected(ErrorCode error) {
    if (error) return Finish(Describe(("connect to " + url.authority()).c_str(), error));
    ErrorCode ignored;
    // A failure here can only cost some delay, so it does not end the request.
    Lowest().socket().set_option(tcp::no_delay(true), ignored);
    if (!secure) return Send();
    secure->async_handshake(asio::ssl::stream_base::client, Then([](Transfer& t, ErrorCode e) {
                              if (!e) return t.Send();
                              // A certificate refusal gives a more exact reason than the general
                              // handshake error, so it is asked for first.
                              if (const std::string refusal = eng::tls::CertificateRefusal(t.secure->native_handle());
                                  !refusal.empty())
                                return t.Finish("tls handshake: certificate refused: " + refusal);
                              t.Finish(Describe("tls handshake", e));
                            }));
  }

  void Send() {
    // Set after the TLS handshake, so the connect bound covers resolving, connecting and
    // handshake. From here on only finishBy applies to this hop.
    connected = true;
    // Kept in a member because async_write reads it until the write completes. The 11 stands for
    // HTTP/1.1.
    head = http::request<http::empty_body>(http::verb::get, url.target(), 11);
    head.set(http::field::host, url.authority());
    head.set(http::field::user_agent, "carbattle-client");
    head.set(http::field::accept, "*/*");
    head.set(http::field::connection, "close");
    WithStream([this](auto& stream) {
      http::async_write(stream, head, Then([](Transfer& t, ErrorCode e, std::size_t) {
                          if (e) return t.Finish(Describe("send", e));
                          t.ReadHead();
                        }));
    });
  }

  void ReadHead() {
    // A parser reads a single message, so each response gets a new one. The buffer is kept, since
    // it may already hold bytes that follow an interim answer.
    parser.emplace();
    parser->header_limit(kHeaderLimit);
    // The sink bounds the body (Boost 1.74's parser mistakes "no limit" for zero).
    parser->body_limit(std::numeric_limits<std::uint64_t>::max());
    WithStream([this](auto& stream) {
      http::async_read_header(stream, buffer, *parser,
                              Then([](Transfer& t, ErrorCode e, std::size_t) { t.OnHead(e); }));
    });
  }

  void OnHead(ErrorCode error) {
    if (error) return Finish(Describe("receive", error));
    const auto& response = parser->get();
    status = static_cast<long>(response.result_int());
    if (status / 100 == 1) return ReadHead();  // an interim answer; the real one follows
    const auto location = response[http::field::location];
    // A redirect status without a Location goes on below and is delivered like any other response.
    if (IsRedirect(response.result_int()) && !location.empty())
      return Redirect(std::string_view(location.data(), location.size()));
    if (const auto length = parser->content_length()) {
      // Refuses by the announced length before reading any body. Without an announced length, the
      // sink's own bound stops the transfer once too much has arrived.
      if (request.maxBytes != 0 && *length > request.maxBytes) return Finish(sink.TooLarge());
      control->total.store(static_cast<std::int64_t>(*length), std::memory_order_relaxed);
    }
    ReadBody();
  }

  void Redirect(std::string_view location) {
    // The fifth redirect is still followed; the sixth ends the request.
    if (++redirects > kMaxRedirects) return Finish("more than " + std::to_string(kMaxRedirects) + " redirects");
    // Resolved against the current address before url is replaced, since the location may be
    // relative.
    auto next = ResolveLocation(url, location);
    if (auto* problem = std::get_if<std::string>(&next)) return Finish("redirect refused: " + *problem);
    ErrorCode ignored;
    Lowest().socket().close(ignored);
    // Bytes left from the old connection would otherwise be read as the start of the next
    // response.
    buffer.clear();
    url = std::move(std::get<Url>(next));
    // The next hop replaces the streams, outside their own completion handler.
    asio::post(owner.io, Then([](Transfer& t) { t.Hop(); }));
  }

  void ReadBody() {
    // A response without a body ends here at once, and a longer one after its last chunk.
    if (parser->is_done()) return Finish({});
    auto& body = parser->get().body();
    // The parser moves data and size forward as it fills the chunk, so both are set back before
    // each read.
    body.data = chunk.data();
    body.size = chunk.size();
    WithStream([this](auto& stream) {
      http::async_read(stream, buffer, *parser, Then([](Transfer& t, ErrorCode e, std::size_t) { t.OnBody(e); }));
    });
  }

  void OnBody(ErrorCode error) {
    // size now holds the space left over: with 30000 of 32768 bytes still free, 2768 arrived.
    const std::size_t size = chunk.size() - parser->get().body().size;
    // Stored before the error is looked at, because need_buffer, the normal sign of a full chunk,
    // comes together with data.
    if (size > 0) {
      if (!sink.Append(chunk.data(), size)) return Finish(sink.error());
      control->received.store(sink.received(), std::memory_order_relaxed);
    }
    if (error && error != http::error::need_buffer) return Finish(Describe("receive", error));
    ReadBody();
  }

  // Checks cancellation and the time bounds (the event loop's watch).
  void Check(Clock::time_point now) {
    // Runs with each tick of the watch, so a cancellation takes effect after about 50 ms at most
    // on an idle loop, even when no data arrives.
    if (control->cancel.load(std::memory_order_relaxed)) return Finish("aborted");
    if (now >= finishBy) return Finish("timed out after " + std::to_string(request.timeoutSeconds) + " s");
    if (!connected && now >= connectBy)
      return Finish("could not connect to " + url.authority() + " within " +
                    std::to_string(request.connectTimeoutSeconds) + " s");
  }

  // Ends the transfer once: closes its connection and hands its result over.
  void Finish(std::string error) {
    if (done) return;
    // Set before anything is closed, so that the handlers this cancels find the transfer already
    // ended.
    done = true;
    resolver.cancel();
    if (plain || secure) {
      ErrorCode ignored;
      Lowest().socket().close(ignored);
    }
    // Cancellation wins over any other outcome, even success: Complete then sees an error and
    // removes the part file instead of renaming it.
    if (control->cancel.load()) error = "aborted";
    TransferResult result;
    result.id = request.id;
    result.status = status;
    result.error = sink.Complete(status, std::move(error), result);
    owner.Publish(std::move(result));
    // This may drop the last reference but the caller's own: a handler's self, the local in Start
    // or the copied list in Watch.
    owner.Forget(this);
  }
};

void HttpWorker::Impl::Start(TransferRequest request, std::shared_ptr<TransferControl> control) {
  auto transfer = std::make_shared<Transfer>(*this, std::move(request), std::move(control));
  // Listed before Begin, because Begin may finish at once and Forget must then find the entry to
  // remove.
  active.push_back(transfer);
  try {
    transfer->Begin();
  } catch (const std::exception& e) {
    transfer->Finish(std::string("could not start the web request: ") + e.what());
  }
  Watch();
}

void HttpWorker::Impl::Watch() {
  // With nothing active the timer is not set again; the next Start gets it going.
  if (watching || active.empty()) return;
  watching = true;
  watch.expires_after(kWatchInterval);
  watch.async_wait([this](ErrorCode error) {
    watching = false;
    if (error) return;
    const auto now = Clock::now();
    // Walks a copy, because Check can end a transfer and so erase it from active.
    for (const auto& transfer : std::vector(active)) transfer->Check(now);
    Watch();
  });
}

HttpWorker::HttpWorker() : impl_(std::make_unique<Impl>()) {
  impl_->thread = std::thread([impl = impl_.get()] {
    // A handler that throws (out of memory) loses its step only; the watch
    // still ends that request at its time bound.
    for (;;) {
      try {
        impl->io.run();
        return;
      } catch (const std::exception&) {
      }
    }
  });
}

HttpWorker::~HttpWorker() {
  impl_->io.stop();
  impl_->thread.join();
  // Once the thread is joined, active can be used from here. Transfers cut off this way lose their
  // part files and publish no result.
  for (auto& transfer : impl_->active) transfer->sink.Discard();
  impl_->active.clear();
}

void HttpWorker::Submit(TransferRequest request, std::shared_ptr<TransferControl> control) {
  // Posting moves the work onto the loop thread, which is why active and tls need no lock.
  asio::post(impl_->io, [impl = impl_.get(), request = std::move(request), control = std::move(control)]() mutable {
    impl->Start(std::move(request), std::move(control));
  });
}

std::vector<TransferResult> HttpWorker::TakeFinished() {
  std::lock_guard lock(impl_->mutex);
  // Takes the whole list and leaves an empty one, so each result is handed over once.
  return std::exchange(impl_->finished, {});
}

}  // namespace eng::web::detail
