// libFuzzer target of the game-server link. The first byte picks the path:
// - the wire codec: the rest as a server event's payload, through the steps
//   of a real event (depth check, non-throwing parse, log redaction, decoding
//   into one reused instance), then encoded back; decoding may refuse with
//   DecodeError;
// - the menu store's decoders, fed fuzzed reply texts (menu_fuzz.cpp);
// - the handlers of the menu's replies, fields filled from the input.
// Nothing may crash.
//
// Built with clang only. For coverage inside the libraries (the decoders),
// configure the whole build instrumented and run without entropic scheduling:
//   CXX=clang++ cmake ... -DCB_BENCH=OFF
//     -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function"
//     -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined
//   net_codec_fuzzer -dict=tests/net/fuzz/menu.dict -entropic=0 -max_total_time=60 CORPUS
// (clang 14 cannot build the coroutines with -fsanitize=function and coverage.)
#include "data/records/records.hpp"
#include "engine/core/log.hpp"
#include "net/sc_message.hpp"
#include "net/wire/dictionary_utils.hpp"
#include "net/wire/message_codec_impl.hpp"
#include "platform/socketio/packet.hpp"
#include "tests/net/fuzz/menu_fuzz.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace {

class SCFuzz final : public OSNet::SCMessage {
 public:
  // clang-format off
  CB_SC_MESSAGE(SCFuzz, "fuzz",
    F(rec::Text, text),
    SECRET(rec::Text, token),
    F(bool, flag),
    F(std::uint8_t, small),
    F(std::int64_t, big),
    F(float, single),
    F(double, wide),
    F(rec::List<int>, ints),
    F(rec::List<rec::Text>, texts),
    F(rec::List<SkillInfor>, skills),
    F(std::shared_ptr<GameData>, gameData),
    STATIC(rec::List<RovarkGenericInfor::GenericCarInforDetail>, cars))
  // clang-format on
  void OnData() override {
    (void)OSNet::DictionaryUtils::encode(*this).dump(-1, ' ', false, OSNet::Dictionary::error_handler_t::replace);
  }
};

SCFuzz& Reused() {
  static thread_local SCFuzz instance;
  return instance;
}

void FuzzCodec(std::string_view text) {
  constexpr int kMaxDepth = 64;
  if (plat::sio::packet::JsonDepth(text, kMaxDepth) > kMaxDepth) return;
  OSNet::Dictionary payload = OSNet::Dictionary::parse(text, nullptr, /*allow_exceptions=*/false);
  if (payload.is_discarded()) return;
  SCFuzz& message = Reused();
  (void)message.RedactedForLog(payload).dump(-1, ' ', false, OSNet::Dictionary::error_handler_t::replace);
  try {
    message.DecodeFrom(payload);
    message.OnData();
  } catch (const OSNet::DecodeError&) {
    // A refused payload: the dispatch logs it and goes on.
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::Log::SetEnabled(false);  // refusals are logged; the log would only slow the run
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t path = data[0] % 3;
  if (path == 0) {
    FuzzCodec(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    return 0;
  }
  FuzzedDataProvider input(data + 1, size - 1);
  if (path == 1) {
    fuzz::MenuDecoders(input);
  } else {
    fuzz::MenuReplies(input);
  }
  return 0;
}
