#pragma once
// Server-to-client messages. One instance of each class is created when the
// connection opens and is reused for every event of its name: a key missing
// from a payload leaves that field with the previous event's value. A class is
// declared once with its event name and its own fields; the base fields
// `status`, `message` and `timeServer` follow them on the wire:
//
//   class SCNotiToken final : public OSNet::SCMessage {
//    public:
//     CB_SC_MESSAGE(SCNotiToken, "noti_token",
//       F(int, typeError))
//     void OnData() override;
//   };
//
// and listed in the server catalogue (messages/server_catalogue.hpp).
#include "data/fields/field_table.hpp"
#include "net/imessage.hpp"
#include "net/wire/dictionary_fwd.hpp"
#include "net/wire/message_codec.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace OSNet {

class SCMessage : public IMessage {
 public:
  // Kept for the vocabulary; handlers test `status == 1` for success.
  static constexpr int SUCCESS = 0;
  static constexpr int ERROR = 1;
  static constexpr std::string_view MESSAGE_SUCCESS = "Success";
  static constexpr std::string_view MESSAGE_ERROR = "Error";

  CB_RECORD(SCMessage, F(int, status), F(rec::Text, message), F(std::int64_t, timeServer))

  SCMessage() = default;
  SCMessage(const SCMessage&) = delete;
  SCMessage& operator=(const SCMessage&) = delete;

  // The class name, ": " and the server's message text.
  virtual std::string ToString() const;
  std::string GetEvent() const override = 0;
  virtual std::string_view ClassName() const = 0;
  // The handler, run on the main thread after each successful decoding.
  virtual void OnData() = 0;

  // Provided by CB_SC_MESSAGE: fill this instance from a payload (throws
  // DecodeError), and hide the secret fields of a payload.
  virtual void DecodeFrom(const Dictionary& payload) = 0;
  virtual void RedactSecrets(Dictionary& payload) const = 0;
  // A copy of a payload with the secret fields hidden.
  Dictionary RedactedForLog(const Dictionary& payload) const;
};

}  // namespace OSNet

// The members every server message declaration shares (after its field table).
#define CB_SC_MESSAGE_MEMBERS(Class, event)                                                                \
  static constexpr std::string_view kEvent = event;                                                        \
  std::string GetEvent() const override { return std::string(kEvent); }                                    \
  std::string_view ClassName() const override { return kClassName; }                                       \
  void DecodeFrom(const ::OSNet::Dictionary& payload) override { ::OSNet::DecodeMessage(*this, payload); } \
  void RedactSecrets(::OSNet::Dictionary& payload) const override { ::OSNet::RedactMessageSecrets<Class>(payload); }

#define CB_SC_MESSAGE(Class, event, ...)                                    \
  CB_RECORD_WITH_BASE(Class, ::OSNet::SCMessage __VA_OPT__(, ) __VA_ARGS__) \
  CB_SC_MESSAGE_MEMBERS(Class, event)
