#pragma once
// Client-to-server messages. Each is a plain aggregate, one entry of its
// area's table (messages/cs_<area>.def, see message_tables.hpp) with its event
// name and its fields in wire order:
//
//   CB_CS(CSRename, "rename",
//     F(Text, uid),
//     F(Text, newname))
//   CB_CS_WITH(CSFavorite, "favorite",     // more members, written in
//     (const Text& getUid() const;),       // parentheses as in a class body
//     F(Text, uid))
//
//   CSRename{uid, newname}.Send();        // fields in declaration order
//   CSRename{.uid = uid}.Send();          // or by name; the rest start at zero
//
// A message is built for one send and dropped; nothing keeps or reuses it, so
// client messages need no common base object: `CSMessage` is the concept that
// every one of them satisfies, and `Send()` hands the message to
// NetManager::Send with its event name.
#include "data/fields/field_table.hpp"
#include "net/message_tables.hpp"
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

// The entries of a client message table.
#define CB_CS(Class, event, ...) CB_CS_WITH(Class, event, () __VA_OPT__(, ) __VA_ARGS__)
#define CB_CS_WITH(Class, event, members, ...) \
  CB_PP_CAT(CB_CS_AS_, CB_MESSAGE_TABLE_AS)(Class, event, members __VA_OPT__(, ) __VA_ARGS__)
#define CB_CS_AS_CLASSES(Class, event, members, ...)       \
  struct Class {                                           \
    CB_CS_MESSAGE(Class, event __VA_OPT__(, ) __VA_ARGS__) \
    CB_PP_UNPAREN members                                  \
  };
#define CB_CS_AS_LIST(Class, ...) , Class
