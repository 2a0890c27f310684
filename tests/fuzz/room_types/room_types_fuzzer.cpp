// libFuzzer target of the room service's values: the input is one payload of
// values as remote-call arguments, state items and properties carry it, read
// with the room service's built-in types and the match's record types ("H",
// "B", "L", "F", "S"). Whatever reads must write back to the very same bytes:
// a reader that accepts bytes its writer would never produce (a record
// framed longer or shorter than its layout, a bool of 2) is a finding.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "match/sync/room_custom_types.hpp"
#include "platform/room/type_registry.hpp"
#include "tests/fuzz/quiet_log.hpp"

namespace {

const plat::room::TypeRegistry& GameTypes() {
  static const plat::room::TypeRegistry types = [] {
    plat::room::TypeRegistry t;
    RegisterRoomCustomTypes(t);
    return t;
  }();
  return types;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> input(data, size);
  for (const auto* types : {&plat::room::BuiltinTypes(), &GameTypes()}) {
    auto values = plat::room::DecodeValues(input, *types);
    if (!values) continue;
    plat::room::Bytes written;
    plat::room::ByteWriter out(written);
    if (!plat::room::EncodeValues(out, *values, *types)) std::abort();
    if (!std::equal(written.begin(), written.end(), input.begin(), input.end())) std::abort();
  }
  return 0;
}
