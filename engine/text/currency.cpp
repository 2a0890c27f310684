#include "engine/text/currency.hpp"

#include <utility>

namespace eng::text {

namespace {

// Store currencies of the markets the game is sold in, each with the symbol of
// the region that the culture list names first for it. Sorted by code.
constexpr std::pair<std::string_view, std::string_view> kSymbols[] = {
    {"AED", "د.إ.\u200F"}, {"ARS", "$"},          {"AUD", "$"},  {"BDT", "৳"},   {"BRL", "R$"}, {"CAD", "$"},
    {"CHF", "CHF"},        {"CLP", "$"},          {"CNY", "¥"},  {"COP", "$"},   {"CZK", "Kč"}, {"DKK", "kr."},
    {"EGP", "ج.م.\u200F"}, {"EUR", "€"},          {"GBP", "£"},  {"HKD", "HK$"}, {"HUF", "Ft"}, {"IDR", "Rp"},
    {"ILS", "₪"},          {"INR", "₹"},          {"JPY", "¥"},  {"KHR", "៛"},   {"KRW", "₩"},  {"KZT", "₸"},
    {"LAK", "₭"},          {"MMK", "K"},          {"MXN", "$"},  {"MYR", "RM"},  {"NGN", "₦"},  {"NOK", "kr"},
    {"NZD", "$"},          {"PEN", "S/."},        {"PHP", "₱"},  {"PKR", "Rs"},  {"PLN", "zł"}, {"RON", "lei"},
    {"RUB", "₽"},        {"SAR", "ر.س.\u200F"}, {"SEK", "kr"}, {"SGD", "$"},   {"THB", "฿"},  {"TRY", "₺"},
    {"TWD", "NT$"},        {"UAH", "₴"},          {"USD", "$"},  {"VND", "₫"},   {"ZAR", "R"},
};

}  // namespace

std::string_view CurrencySymbol(std::string_view isoCode) {
  for (const auto& [code, symbol] : kSymbols) {
    if (code == isoCode) return symbol;
  }
  return {};
}

}  // namespace eng::text
