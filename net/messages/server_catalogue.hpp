#pragma once
// The index of every server message class: the classes of every area's table,
// table after table. NetManager::LoadEvents makes one instance of each when a
// connection opens. A new message is an entry of its area's table
// (messages/sc_<area>.def); a new area's table is added here.
#include "net/messages/sc_garage.hpp"
#include "net/messages/sc_match.hpp"
#include "net/messages/sc_profile.hpp"
#include "net/messages/sc_shop.hpp"
#include "net/messages/sc_social.hpp"
#include "net/messages/sc_startup.hpp"
#include "net/messages/sc_upkeep.hpp"
#include "net/messages/type_list.hpp"
#include "net/net_manager.hpp"

#include <vector>

namespace OSNet {

// clang-format off
#undef CB_MESSAGE_TABLE_AS
#define CB_MESSAGE_TABLE_AS LIST
using ServerMessages = TypeListTail<TypeList<void
#include "net/messages/sc_upkeep.def"
#include "net/messages/sc_startup.def"
#include "net/messages/sc_match.def"
#include "net/messages/sc_profile.def"
#include "net/messages/sc_shop.def"
#include "net/messages/sc_social.def"
#include "net/messages/sc_garage.def"
    >>::type;
#undef CB_MESSAGE_TABLE_AS
#define CB_MESSAGE_TABLE_AS CLASSES
// clang-format on

// One entry per class of a list, in list order.
template <class... T>
std::vector<ServerMessageClass> ServerMessageClassesOf(TypeList<T...>) {
  return {ServerMessageClass{T::kClassName, []() -> std::unique_ptr<SCMessage> { return std::make_unique<T>(); }}...};
}

// The game's server message classes: type information, the same for every
// client, built once.
const std::vector<ServerMessageClass>& ServerMessageClasses();

}  // namespace OSNet
