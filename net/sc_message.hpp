#pragma once
// Server-to-client messages. One instance of each class is created when the
// connection opens and is reused for every event of its name: a key missing
// from a payload leaves that field with the previous event's value. A message
// is one entry of its area's table (messages/sc_<area>.def, see
// message_tables.hpp) with its event name and its own fields; the base fields
// `status`, `message` and `timeServer` follow them on the wire:
//
//   CB_SC(SCAddFriend, "addfriend",                   // OnData runs the message's
//     F(rec::Text, friendUid))                        // reactions (reactions.hpp)
//   CB_SC_HANDLED(SCNotiToken, "noti_token",          // OnData is written in the
//     F(int, typeError))                              // area's .cpp
//   CB_SC_WITH(SCSkillConfig, "skillconfig",          // more members, written in
//     (void OnData() override;                        // parentheses as in a class
//      static inline eng::PerWorld<int> counter;),    // body (the handler too, if
//     F(rec::Text, skillConfig))                      // it has its own)
//
// Field kinds are those of the field tables, and KEYED(type, name, "key") for a
// field whose wire key is a C++ keyword ("friend").
#include "data/fields/field_table.hpp"
#include "net/imessage.hpp"
#include "net/message_tables.hpp"
#include "net/reactions.hpp"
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

// The base of a table's message class: its handler runs the reactions the
// layers above registered for it, unless the class declares its own OnData.
template <class Message>
class SCMessageOf : public SCMessage {
 public:
  void OnData() override { RunReactions(static_cast<Message&>(*this)); }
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

// A field whose wire key differs from its member's name.
#define CB_FIELD_DECL_KEYED(type, name, key) type name{};
#define CB_FIELD_ENTRY_KEYED(type, name, key) \
  ::rec::Member<FieldOwner, type> { key, &FieldOwner::name, false }

// The entries of a server message table.
#define CB_SC(Class, event, ...) CB_SC_WITH(Class, event, () __VA_OPT__(, ) __VA_ARGS__)
#define CB_SC_HANDLED(Class, event, ...) CB_SC_WITH(Class, event, (void OnData() override;)__VA_OPT__(, ) __VA_ARGS__)
#define CB_SC_WITH(Class, event, members, ...) \
  CB_PP_CAT(CB_SC_AS_, CB_MESSAGE_TABLE_AS)(Class, event, members __VA_OPT__(, ) __VA_ARGS__)
#define CB_SC_AS_CLASSES(Class, event, members, ...)       \
  class Class final : public ::OSNet::SCMessageOf<Class> { \
   public:                                                 \
    CB_SC_MESSAGE(Class, event __VA_OPT__(, ) __VA_ARGS__) \
    CB_PP_UNPAREN members                                  \
  };
#define CB_SC_AS_LIST(Class, ...) , Class
