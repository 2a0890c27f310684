/*
 * Prepares the OpenSSL side of a client connection: build the verifying context, name the expected
 * peer on the SSL object before its handshake, and ask for the refusal afterwards.
 */
#include "engine/web/tls_client.hpp"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <boost/asio/ip/address.hpp>

namespace eng::tls {

ClientContext MakeVerifyingClient(const std::string& caFile) {
  ClientContext made;
  auto context = std::make_unique<boost::asio::ssl::context>(boost::asio::ssl::context::tls_client);
  context->set_default_verify_paths(made.error);
  if (!made.error && !caFile.empty()) {
    context->load_verify_file(caFile, made.error);
    made.caFileUnread = static_cast<bool>(made.error);
  }
  if (!made.error) context->set_verify_mode(boost::asio::ssl::verify_peer, made.error);
  // Handed over only when every step succeeded, so a null context comes with an error.
  if (!made.error) made.context = std::move(context);
  return made;
}

bool ExpectPeer(SSL* ssl, const std::string& host) {
  boost::system::error_code notAnAddress;
  boost::asio::ip::make_address(host, notAnAddress);
  // An IP address is matched against the certificate's IP entries and sends no server name, as SNI
  // carries DNS names only.
  if (!notAnAddress) return X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host.c_str()) == 1;
  return SSL_set_tlsext_host_name(ssl, host.c_str()) == 1 && SSL_set1_host(ssl, host.c_str()) == 1;
}

std::string CertificateRefusal(const SSL* ssl) {
  const long verdict = SSL_get_verify_result(ssl);
  return verdict == X509_V_OK ? std::string() : X509_verify_cert_error_string(verdict);
}

}  // namespace eng::tls
