#pragma once
// Client messages of the shop, offers and offer tracking, the garage, the car
// collection and the timed rewards. The garage, video-reward and tracking
// requests carry no user id: the server knows the user by the connection.
#include "net/cs_message.hpp"

namespace OSNet {

#include "net/messages/cs_shop.def"

}  // namespace OSNet
