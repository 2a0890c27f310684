#pragma once
// What every TLS client of the process sets up alike (downloads and the game
// link): a context that verifies the peer against the system's store and an
// optional CA file, the host the certificate must carry, and OpenSSL's
// reason when it refused the certificate.
#include <openssl/types.h>

#include <boost/asio/ssl/context.hpp>
#include <memory>
#include <string>

namespace eng::tls {

struct ClientContext {
  std::unique_ptr<boost::asio::ssl::context> context;  // null when a step failed
  boost::system::error_code error;
  bool caFileUnread = false;  // the failed step was reading the CA file
};

// A client context that verifies its peer: the system's trust store, and
// `caFile` (PEM) beside it when not empty.
ClientContext MakeVerifyingClient(const std::string& caFile);

// Server name for SNI and the host name, or the IP address, the peer's
// certificate must carry (checked by OpenSSL during the handshake).
bool ExpectPeer(SSL* ssl, const std::string& host);

// Why the handshake refused the peer's certificate (unknown issuer, host
// name or IP address mismatch, expired, ...); empty when it did not.
std::string CertificateRefusal(const SSL* ssl);

}  // namespace eng::tls
