// libFuzzer target of the avatar pictures: the first byte chooses what the
// rest is, the body of a picture download (recognised by its header, its size
// read) or an avatar address given by the server or another player (checked
// before anything is fetched, and shortened for the log).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/web/picture_probe.hpp"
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
  return 0;
}
