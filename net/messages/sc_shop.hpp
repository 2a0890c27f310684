#pragma once
// Server messages of shop purchases, the shop and offer lists, the paid
// refresh of the daily cars, chest purchases and the offer tracking chain.
#include "data/records/account_records.hpp"
#include "net/sc_message.hpp"

#include <memory>
#include <string_view>

namespace OSNet {

#include "net/messages/sc_shop.def"

}  // namespace OSNet
