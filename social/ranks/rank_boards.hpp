#pragma once
// The leaderboards' data without the screen: the ten board kinds and the
// triple that names each, the board text the server sends decoded into rows,
// the player's own record and the season's time left, and the texts of the
// own record's header.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/progression_records.hpp"
#include "engine/text/time_span.hpp"

enum class TypeRank : int {
  TEAMGLOBAL = 0,
  TEAMLOCAL = 1,
  TEAMFRIEND = 2,
  TEAMGLOBALLASTSEASON = 3,
  TEAMLOCALLASTSEASON = 4,
  FREEGLOBAL = 5,
  FREELOCAL = 6,
  FREEFRIEND = 7,
  FREEGLOBALLASTSEASON = 8,
  FREELOCALLASTSEASON = 9,
};
inline constexpr int kTypeRankCount = 10;

// The request triple: type 2 team match, 1 free fight; season 1 current, 2
// last; region 1 global, 2 local, 3 friends. Any other triple is the team
// global board of the current season.
TypeRank GetTypeRank(int type, int region, int season);

// What a kind shows: its mode, and whether it is a current-season global or
// local board, a friends board or a last-season board.
enum class BoardPart { GlobalAndLocal, Friend, LastSeason };
BoardPart PartOf(TypeRank kind);
bool IsTeam(TypeRank kind);

using RankRow = ::UserRankInfor;

struct DecodedBoard {
  std::vector<RankRow> rows;
  std::vector<RankRow> previous;  // the last season's leaders (current global and local boards)
  RankRow own;
  // End of the season minus the reply's date; nothing on last-season boards
  // or when a date does not parse.
  std::optional<eng::text::TimeSpan> span;
  bool datesFailed = false;
};

// Nothing when the text is no JSON value.
std::optional<DecodedBoard> DecodeBoard(std::string_view boardText, std::string_view currentDate, BoardPart part);

// The own record's header texts: win rate "{0:0.00%}" and kills per battle
// "{0:0.0}", "0.0%" and "0.0" without battles; the season's time left as
// "<d>D <h>H <m>M " leaving out zero parts.
std::string WinRateText(const RankRow& own);
std::string AverageText(const RankRow& own);
std::string CountdownText(const eng::text::TimeSpan& span);
