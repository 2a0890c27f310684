// libFuzzer target: arbitrary bytes as a server event's payload, through the
// steps of a real event (depth check, non-throwing parse, log redaction,
// decoding into one reused instance), then encoded back. Decoding may refuse
// with DecodeError; nothing may crash.
#include "data/records/records.hpp"
#include "net/sc_message.hpp"
#include "platform/socketio/packet.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace {

class SCFuzz final : public OSNet::SCMessage {
 public:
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
  void OnData() override {
    (void)OSNet::DictionaryUtils::encode(*this).dump(-1, ' ', false, OSNet::Dictionary::error_handler_t::replace);
  }
};

SCFuzz& Reused() {
  static thread_local SCFuzz instance;
  return instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  constexpr int kMaxDepth = 64;
  if (sio::packet::JsonDepth(text, kMaxDepth) > kMaxDepth) return 0;
  OSNet::Dictionary payload = OSNet::Dictionary::parse(text, nullptr, /*allow_exceptions=*/false);
  if (payload.is_discarded()) return 0;
  SCFuzz& message = Reused();
  (void)message.RedactedForLog(payload).dump(-1, ' ', false, OSNet::Dictionary::error_handler_t::replace);
  try {
    message.DecodeFrom(payload);
    message.OnData();
  } catch (const OSNet::DecodeError&) {
    // A refused payload: the dispatch logs it and goes on.
  }
  return 0;
}
