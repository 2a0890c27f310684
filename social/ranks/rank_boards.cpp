/*
 * Turns the server's board text into plain records and the own record into header texts, without
 * touching the screen. GetTypeRank names the board a reply belongs to, PartOf says which part of
 * the text that board reads, and DecodeBoard reads it with one of the key tables. The text
 * functions format the own record and the span that DecodeBoard works out.
 */
#include "social/ranks/rank_boards.hpp"

#include "data/json_reader.hpp"
#include "engine/core/log.hpp"
#include "engine/text/date_format.hpp"
#include "engine/text/format.hpp"

// Region is read before season, and for friends (3) the season is not looked at: type 2, region 3,
// season 2 is still TEAMFRIEND. Type 1, region 2, season 2 gives FREELOCALLASTSEASON.
TypeRank GetTypeRank(int type, int region, int season) {
  if (type != 1 && type != 2) return TypeRank::TEAMGLOBAL;
  const bool team = type == 2;
  switch (region) {
    case 1:
      if (season == 1) return team ? TypeRank::TEAMGLOBAL : TypeRank::FREEGLOBAL;
      if (season == 2) return team ? TypeRank::TEAMGLOBALLASTSEASON : TypeRank::FREEGLOBALLASTSEASON;
      return TypeRank::TEAMGLOBAL;
    case 2:
      if (season == 1) return team ? TypeRank::TEAMLOCAL : TypeRank::FREELOCAL;
      if (season == 2) return team ? TypeRank::TEAMLOCALLASTSEASON : TypeRank::FREELOCALLASTSEASON;
      return TypeRank::TEAMGLOBAL;
    case 3: return team ? TypeRank::TEAMFRIEND : TypeRank::FREEFRIEND;
    default: return TypeRank::TEAMGLOBAL;
  }
}

BoardPart PartOf(TypeRank kind) {
  switch (kind) {
    case TypeRank::TEAMFRIEND:
    case TypeRank::FREEFRIEND: return BoardPart::Friend;
    case TypeRank::TEAMGLOBALLASTSEASON:
    case TypeRank::TEAMLOCALLASTSEASON:
    case TypeRank::FREEGLOBALLASTSEASON:
    case TypeRank::FREELOCALLASTSEASON: return BoardPart::LastSeason;
    default: return BoardPart::GlobalAndLocal;
  }
}

// Relies on the order of TypeRank: 0 to 4 are team boards, 5 to 9 free ones. A team kind added
// after FREEGLOBAL would be taken for a free one.
bool IsTeam(TypeRank kind) { return static_cast<int>(kind) < static_cast<int>(TypeRank::FREEGLOBAL); }

namespace {

const auto kRowKeys = std::make_tuple(jr::K("username", &RankRow::username), jr::K("position", &RankRow::position),
                                      jr::K("rank", &RankRow::rank), jr::K("score", &RankRow::score),
                                      jr::K("avatarUrl", &RankRow::avatarURL), jr::K("carNum", &RankRow::carNum));
const auto kLeaderKeys = std::make_tuple(jr::K("username", &RankRow::username), jr::K("avatarUrl", &RankRow::avatarURL),
                                         jr::K("rank", &RankRow::rank));
// The own record spells its keys differently from the rows ("carNumber" against "carNum") and
// alone brings the battle, kill and win numbers the header texts need.
const auto kOwnKeys =
    std::make_tuple(jr::K("username", &RankRow::username), jr::K("rank", &RankRow::rank),
                    jr::K("score", &RankRow::score), jr::K("carNumber", &RankRow::carNum),
                    jr::K("battleNumber", &RankRow::battleNum), jr::K("killNumber", &RankRow::killNum),
                    jr::K("winNumber", &RankRow::winNum), jr::K("position", &RankRow::position));

// A template because each key table is a tuple type of its own. Rows keep the order of the list;
// nothing is sorted here.
template <class Table>
std::vector<RankRow> RowsOf(const jr::Json& list, const Table& keys) {
  std::vector<RankRow> rows;
  for (const jr::Json& element : jr::Elements(list)) rows.push_back(jr::Read<RankRow>(element, keys));
  return rows;
}

}  // namespace

std::optional<DecodedBoard> DecodeBoard(std::string_view boardText, std::string_view currentDate, BoardPart part) {
  const jr::Tree parsed = jr::Parse(boardText);
  if (!parsed) return std::nullopt;
  const jr::Json& board = *parsed;
  DecodedBoard decoded;
  if (part == BoardPart::LastSeason) {
    // "previousRank" is read in two ways: as full rows for a last-season board, and below as
    // leaders with name, avatar and rank only.
    decoded.rows = RowsOf(jr::Get(board, "previousRank"), kRowKeys);
  } else {
    decoded.rows = RowsOf(jr::Get(board, "currentRank"), kRowKeys);
    if (part == BoardPart::GlobalAndLocal) decoded.previous = RowsOf(jr::Get(board, "previousRank"), kLeaderKeys);
  }
  decoded.own = jr::Read<RankRow>(jr::Get(board, "myRank"), kOwnKeys);
  // Leaves before the dates are read, so a last-season board has no span and `datesFailed` stays
  // false.
  if (part == BoardPart::LastSeason) return decoded;
  const rec::Text endText = jr::Str(board, "endDate");
  const auto end = eng::text::ParseDateTime(rec::TextView(endText));
  const auto now = eng::text::ParseDateTime(currentDate);
  if (end && now) {
    decoded.span = *end - *now;
  } else {
    eng::Log::Warning("date time format error");
    // A date that does not parse costs only the countdown; the rows and the own record are still
    // returned.
    decoded.datesFailed = true;
  }
  return decoded;
}

std::string WinRateText(const RankRow& own) {
  if (own.battleNum == 0) return "0.0%";
  // The casts keep the fraction: 3 wins in 8 battles pass 0.375 to the format. The test above
  // keeps zero battles out of the division.
  return eng::text::Format("{0:0.00%}", double(own.winNum) / double(own.battleNum));
}

std::string AverageText(const RankRow& own) {
  if (own.battleNum == 0) return "0.0";
  return eng::text::Format("{0:0.0}", double(own.killNum) / double(own.battleNum));
}

// Each part is tested by itself and brings its own trailing space: 2 days, 0 hours and 5 minutes
// give "2D 5M ". Less than a minute, or parts below zero, give an empty text.
std::string CountdownText(const eng::text::TimeSpan& span) {
  std::string text;
  if (span.Days() > 0) text += std::to_string(span.Days()) + "D ";
  if (span.Hours() > 0) text += std::to_string(span.Hours()) + "H ";
  if (span.Minutes() > 0) text += std::to_string(span.Minutes()) + "M ";
  return text;
}
