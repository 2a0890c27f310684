// libFuzzer target of the avatar pictures: the first byte chooses what the
// rest is, the body of a picture download (recognised by its header, its size
// read) or an avatar address given by the server or another player (checked
// before anything is fetched, shortened for the log, and resolved as the
// Location of a redirect, which a hostile server chooses, and read as a game
// link server address).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/web/picture_probe.hpp"
#include "engine/web/url.hpp"
#include "engine/web/web_service.hpp"
#include "tests/fuzz/quiet_log.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  if (data[0] % 2 == 0) {
    const auto info = eng::ProbePicture(std::span(data + 1, size - 1));
    // A recognised picture has a format and a size the sprite can take.
    if (info && (info->format == eng::PictureFormat::None || info->width <= 0 || info->height <= 0)) __builtin_trap();
    return 0;
  }
  const std::string address(reinterpret_cast<const char*>(data + 1), size - 1);
  (void)eng::WebService::CheckAddress(address);
  (void)eng::WebService::AddressForLog(address);
  // The game link's reading of the same text: a host, a port, a clean target.
  const auto link = eng::web::ParseUrl(address, eng::web::UrlUse::kGameLink);
  if (const auto* url = std::get_if<eng::web::Url>(&link)) {
    if (url->host.empty() || url->port == 0 || !url->path.starts_with('/')) __builtin_trap();
    for (char c : url->target())
      if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7F) __builtin_trap();
  }
  static const auto base = std::get<eng::web::Url>(eng::web::ParseUrl("https://h:8443/a/b?q"));
  const auto resolved = eng::web::ResolveLocation(base, address);
  // A resolved address is one the web layer fetches: http(s), a host, a path.
  if (const auto* url = std::get_if<eng::web::Url>(&resolved)) {
    if ((url->scheme != "http" && url->scheme != "https") || url->host.empty() || !url->path.starts_with('/'))
      __builtin_trap();
    for (char c : url->target())
      if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7F) __builtin_trap();
  }
  return 0;
}
