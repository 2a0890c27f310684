#pragma once
// The index of every server message class. NetManager::LoadEvents makes one
// instance of each when a connection opens. A new class is declared in its
// area's header and added to ServerMessages here.
#include "net/messages/sc_upkeep.hpp"
#include "net/messages/type_list.hpp"
#include "net/net_manager.hpp"

#include <vector>

namespace OSNet {

using ServerMessages = TypeList<
    SCLogout,
    SCPingMaster,
    SCPingPhoton,
    SCLanguageUpdate,
    SCNotiToken
    >;

// One entry per class of a list, in list order.
template <class... T>
std::vector<ServerMessageClass> ServerMessageClassesOf(TypeList<T...>) {
  return {ServerMessageClass{T::kClassName, []() -> std::unique_ptr<SCMessage> { return std::make_unique<T>(); }}...};
}

// The game's server message classes: type information, the same for every
// client, built once.
const std::vector<ServerMessageClass>& ServerMessageClasses();

}  // namespace OSNet
