// libFuzzer target of the game-server link's message codec: the input is a
// server event's payload, taken through the steps of a real event (depth
// check, non-throwing parse, log redaction, decoding into one reused
// instance), then encoded back. Decoding may refuse with DecodeError; nothing
// may crash. The menu's decoders and reply handlers, which need a menu scene
// for each input, have a target of their own (tests/fuzz/menu), so this one
// stays fast (no world per input).
#include "data/records/records.hpp"
#include "net/sc_message.hpp"
#include "net/wire/dictionary_utils.hpp"
#include "net/wire/message_codec_impl.hpp"
#include "platform/socketio/packet.hpp"
#include "tests/fuzz/quiet_log.hpp"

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
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzCodec(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
