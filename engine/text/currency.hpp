#pragma once
// The currency symbol that the platform's culture list gives for an ISO 4217
// code (the first culture whose region uses that currency), for store price
// texts. The code is matched exactly (upper case); an unknown code gives the empty text.
#include <string_view>

namespace eng::text {

std::string_view CurrencySymbol(std::string_view isoCode);

}  // namespace eng::text
