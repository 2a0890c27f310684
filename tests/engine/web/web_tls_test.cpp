/*
 * Fetches a small text over TLS with different pairs of server certificate and CA file, and checks
 * either the text or the reason for the refusal. The certificates are made once in a temporary
 * folder, which is removed at the end; each row then starts its own server and world.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/web/web_service.hpp"
#include "tests/engine/web/web_test_support.hpp"
#include "tests/support/stand_in_server.hpp"

namespace web_tls_test {

using namespace eng;

namespace {

// https requests check the server's certificate against the system's store
// and the CA file of the setting "web.caFile", and check that it names the
// address's host; a refusal says why.
TEST(WebTlsTest, HttpsTrustsTheCaOfTheSettingAndChecksTheHost) {
  const std::string dir = cbtest::MakeTempDir("web-ca-");
  // This CA signs both server certificates, which name different hosts, so the two differ in the
  // name check and not in the trust check.
  const auto ca = cbtest::MakeSelfSignedCertificate(dir, "test-ca", "DNS:ca.invalid");
  const auto loopback = cbtest::MakeSignedCertificate(dir, "loopback", "IP:127.0.0.1", ca);
  const auto elsewhere = cbtest::MakeSignedCertificate(dir, "elsewhere", "DNS:game.invalid", ca);
  ASSERT_TRUE(WriteFileAtomically(std::filesystem::path(dir) / "static" / "hello.txt", "over tls"));
  struct Row {
    const char* what;
    const cbtest::TestCertificate& served;
    std::string caFile;
    std::string error;  // empty: the text arrives
  };
  // An empty setting leaves only the system's store, which does not know the test CA. A CA file
  // that cannot be read is an error in itself, with no fallback to that store.
  const Row rows[] = {
      {"CA of the setting", loopback, ca.cert_file, ""},
      {"no setting", loopback, "", "certificate refused: unable to get local issuer certificate"},
      {"another host", elsewhere, ca.cert_file, "certificate refused: IP address mismatch"},
      {"missing CA file", loopback, dir + "/none.crt", "could not read the CA file " + dir + "/none.crt (missing"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    cbtest::StandInServerOptions options;
    options.tls_cert = row.served.cert_file;
    options.tls_key = row.served.key_file;
    options.static_dir = dir + "/static";
    cbtest::StandInServer server(options);
    World world;
    // Set before the service is first asked for, in a new world, so no CA file carries over from
    // another row.
    world.app().settings.Set(WebSettings::kCaFile, row.caFile);
    auto op = world.service<WebService>().GetText(server.Url() + "/static/hello.txt");
    ASSERT_TRUE(webtest::StepUntilDone(world, op));
    if (row.error.empty()) {
      EXPECT_EQ(op->error(), "");
      EXPECT_EQ(op->responseCode(), 200);
      EXPECT_EQ(op->text(), "over tls");
    } else {
      EXPECT_NE(op->error().find(row.error), std::string::npos) << op->error();
      EXPECT_EQ(op->text(), "");
    }
  }
  std::filesystem::remove_all(dir);
}

}  // namespace

}  // namespace web_tls_test
