#pragma once
// Client-to-server messages. Each is a plain aggregate declared once with its
// event name and its fields in wire order:
//
//   struct CSRename {
//     CB_CS_MESSAGE(CSRename, "rename",
//       F(rec::Text, uid),
//       F(rec::Text, newname))
//   };
//   CSRename{uid, newname}.Send();        // fields in declaration order
//   CSRename{.uid = uid}.Send();          // or by name; the rest start at zero
//
// A message is built for one send and dropped; nothing keeps or reuses it, so
// client messages need no common base object: `CSMessage` is the concept that
// every one of them satisfies, and `Send()` hands the message to
// NetManager::Send with its event name.
#include "data/fields/field_table.hpp"
#include "net/net_manager.hpp"

#include <concepts>
#include <string>
#include <string_view>
#include <utility>

namespace OSNet {

using Text = rec::Text;

template <class M>
concept CSMessage = rec::Reflected<M> && requires(const M& m) {
  { M::kEvent } -> std::convertible_to<std::string_view>;
  { m.GetEvent() } -> std::same_as<std::string>;
  m.Send();
};

}  // namespace OSNet

#define CB_CS_MESSAGE(Class, event, ...)                                               \
  CB_RECORD(Class __VA_OPT__(, ) __VA_ARGS__)                                          \
  static constexpr std::string_view kEvent = event;                                    \
  std::string GetEvent() const { return std::string(kEvent); }                         \
  /* a template, so that the encoder is built only where a message is sent */          \
  template <class Self = Class>                                                        \
  void Send() const {                                                                  \
    ::OSNet::NetManager::Instance().Send(GetEvent(), static_cast<const Self&>(*this)); \
  }
