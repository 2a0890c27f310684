#pragma once
// The index of every client message class: the classes of every area's table,
// table after table. A new message is an entry of its area's table
// (messages/cs_<area>.def); a new area's table is added here.
#include "net/messages/cs_match.hpp"
#include "net/messages/cs_profile.hpp"
#include "net/messages/cs_shop.hpp"
#include "net/messages/cs_social.hpp"
#include "net/messages/cs_startup.hpp"
#include "net/messages/type_list.hpp"

namespace OSNet {

// clang-format off
#undef CB_MESSAGE_TABLE_AS
#define CB_MESSAGE_TABLE_AS LIST
using ClientMessages = TypeListTail<TypeList<void
#include "net/messages/cs_startup.def"
#include "net/messages/cs_match.def"
#include "net/messages/cs_profile.def"
#include "net/messages/cs_shop.def"
#include "net/messages/cs_social.def"
    >>::type;
#undef CB_MESSAGE_TABLE_AS
#define CB_MESSAGE_TABLE_AS CLASSES
// clang-format on

}  // namespace OSNet
