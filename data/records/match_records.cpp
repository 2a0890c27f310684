/*
 * Builds bot and team-room records from separate arguments and turns bracketed car-list text into
 * integers. Both PlayerBot constructors take their key from BotKey. The text form of
 * UserTeamStatusInfor calls ParseCarsList, which cuts at commas and passes each piece to
 * ParseDecimal; one bad piece throws, and no record is created.
 */
#include "data/records/match_records.hpp"

#include <charconv>
#include <stdexcept>
#include <string>
#include <utility>

namespace BotInfor {

std::string PlayerBot::BotKey(int teamID, int id) { return "BotID" + std::to_string(teamID) + std::to_string(id); }

// The zeros are counted from this->listCar because the parameter has already been moved from;
// listCar must therefore stay ahead of listDead in the record's field order. Three cars give {0,
// 0, 0}, and a null car list gives an empty list, not a null one.
PlayerBot::PlayerBot(int id, rec::Text name, int iq, int teamID, rec::List<BotCar> listCar)
    : ID(BotKey(teamID, id)),
      botID(id),
      Name(std::move(name)),
      IQ(iq),
      teamID(teamID),
      listCar(std::move(listCar)),
      listDead(std::vector<int>(this->listCar ? this->listCar->size() : 0, 0)) {}

PlayerBot::PlayerBot(int id, rec::Text name, int iq, int teamID, rec::List<BotCar> listCar, rec::List<int> listDead,
                     int order)
    : ID(BotKey(teamID, id)),
      botID(id),
      Name(std::move(name)),
      IQ(iq),
      teamID(teamID),
      listCar(std::move(listCar)),
      listDead(std::move(listDead)),
      Order(order) {}

void PlayerBot::SetPlayerDataForBot(int kill, int dead, int support, int score) {
  this->kill = kill;
  this->dead = dead;
  this->support = support;
  this->score = score;
}

}  // namespace BotInfor

namespace RovarkGenericInfor {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

int ParseDecimal(std::string_view item) {
  std::string_view digits = Trim(item);
  // std::from_chars accepts a minus but no plus, so a leading plus is dropped first: " +7 " gives
  // 7.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  int value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The end check rejects trailing characters, as in "4x"; a number too large for int fails
  // through error.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    throw std::invalid_argument("car list: '" + std::string(item) + "' is not an integer");
  }
  return value;
}

}  // namespace

rec::List<int> UserTeamStatusInfor::ParseCarsList(const rec::Text& text) {
  if (!text) throw std::invalid_argument("car list: null text");
  std::string stripped;
  for (char c : *text) {
    if (c != '[' && c != ']') stripped += c;
  }
  // rest points into stripped, which must stay unchanged while the loop runs.
  std::string_view rest = Trim(stripped);
  if (rest.empty()) return std::nullopt;
  std::vector<int> cars;
  for (std::size_t start = 0;;) {
    std::size_t comma = rest.find(',', start);
    // For "4, 9" the pieces are "4" and " 9"; a trailing comma leaves an empty last piece, which
    // throws.
    cars.push_back(ParseDecimal(rest.substr(start, comma == std::string_view::npos ? comma : comma - start)));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return cars;
}

UserTeamStatusInfor::UserTeamStatusInfor(rec::Text uid, rec::Text userName, int status, rec::List<int> carsList)
    : uid(std::move(uid)), userName(std::move(userName)), status(status), carsList(std::move(carsList)) {}

UserTeamStatusInfor::UserTeamStatusInfor(rec::Text uid, rec::Text userName, int status, rec::Text avt, bool isMaster,
                                         const rec::Text& carsListText)
    : uid(std::move(uid)),
      userName(std::move(userName)),
      status(status),
      carsList(ParseCarsList(carsListText)),
      avt(std::move(avt)),
      isMaster(isMaster) {}

}  // namespace RovarkGenericInfor
