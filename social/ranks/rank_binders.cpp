// The six binders of the leaderboards: what each board's rows and own-record
// header show, as a table of their differences.
#include <algorithm>

#include "common/screen_widgets.hpp"
#include "social/rank_menu.hpp"
#include "social/ranks/rank.hpp"
#include "social/ranks/rank_items.hpp"

namespace {

// Header texts, as bits.
enum HeaderText : unsigned {
  kRankText = 1,
  kPointText = 2,
  kCarText = 4,
  kBattleText = 8,
  kWinRateText = 16,
  kAverageText = 32,
  kLevelText = 64,
  // The sum of the seven bits above, 1 + 2 + 4 + 8 + 16 + 32 + 64; a new text needs the next bit,
  // a new sum here and an entry in ResetTexts.
  kAllTexts = 127,
};

// When Bind writes the player's level: Always does it together with the reset, even without an own
// record; WithOwnRecord waits for that record; None leaves the text alone.
enum class Level { None, Always, WithOwnRecord };

// Holds pointers to members of Rank rather than objects, so one constant table serves whichever
// Rank calls Bind. The tables below fill the fields by position, so a field added or moved here
// must be added or moved in each of them.
struct Binder {
  eng::Ref<eng::GameObject> Rank::*container;
  eng::Ref<RankHeader> Rank::*header;
  eng::Ref<eng::ui::ScrollRect> Rank::*scrollToTop;  // nullptr: none
  bool lastSeason;                                   // its template, no countdown, medal panel and own avatar
  const char* resetTo;                               // what the reset texts show
  unsigned reset;                                    // the texts reset before the rows are made
  bool winRate;                                      // team boards show a win rate
  Level level;
  bool rankOnlyWhenPlaced;  // the own rank text only for a position above 0
  bool medalPanelOnlyWhenPlaced;
};

// Bits 1, 2, 4, 8 and 32, which is 47: win rate and level are left out, so boards that reset them
// add them explicitly.
constexpr unsigned kNumbers = kRankText | kPointText | kCarText | kBattleText | kAverageText;

// Shows "0" in the number texts until an own record is drawn, where the friends and last-season
// boards show blanks.
const Binder kTeamGlobalAndLocal{&Rank::listParentTeam,
                                 &Rank::headerTeam,
                                 &Rank::rectTeam,
                                 false,
                                 "0",
                                 kNumbers | kWinRateText,
                                 true,
                                 Level::Always,
                                 false,
                                 false};
// The reset blanks the level too, and it comes back only with an own record.
const Binder kTeamFriend{&Rank::listParentTeamFriend,
                         &Rank::headerTeamFriend,
                         nullptr,
                         false,
                         "",
                         kAllTexts,
                         true,
                         Level::WithOwnRecord,
                         false,
                         false};
// The reset covers the level, but Level::Always writes it again right after. An own position of 0
// leaves the rank text blank, while the medal panel is still shown.
const Binder kTeamLastSeason{&Rank::listParentTeamLastSeason,
                             &Rank::headerTeamLastSeason,
                             nullptr,
                             true,
                             "",
                             kAllTexts,
                             true,
                             Level::Always,
                             true,
                             false};
const Binder kFreeGlobalAndLocal{&Rank::listParentFree,
                                 &Rank::headerFree,
                                 &Rank::rectFree,
                                 false,
                                 "0",
                                 kNumbers,
                                 false,
                                 Level::Always,
                                 false,
                                 false};
const Binder kFreeFriend{&Rank::listParentFreeFriend,
                         &Rank::headerFreeFriend,
                         nullptr,
                         false,
                         "",
                         kNumbers,
                         false,
                         Level::Always,
                         false,
                         false};
// The reverse of the team table: the rank text is written even for position 0, but the medal panel
// then stays hidden.
const Binder kFreeLastSeason{&Rank::listParentFreeLastSeason,
                             &Rank::headerFreeLastSeason,
                             nullptr,
                             true,
                             "",
                             kRankText | kPointText | kCarText,
                             false,
                             Level::None,
                             false,
                             true};

// The default stands for the two free last-season kinds; a kind added to TypeRank without a case
// here would be drawn with their table.
const Binder& BinderOf(TypeRank kind) {
  switch (kind) {
    case TypeRank::TEAMGLOBAL:
    case TypeRank::TEAMLOCAL: return kTeamGlobalAndLocal;
    case TypeRank::TEAMFRIEND: return kTeamFriend;
    case TypeRank::TEAMGLOBALLASTSEASON:
    case TypeRank::TEAMLOCALLASTSEASON: return kTeamLastSeason;
    case TypeRank::FREEGLOBAL:
    case TypeRank::FREELOCAL: return kFreeGlobalAndLocal;
    case TypeRank::FREEFRIEND: return kFreeFriend;
    default: return kFreeLastSeason;
  }
}

void ResetTexts(RankHeader& header, unsigned which, const std::string& value) {
  const std::pair<HeaderText, eng::Ref<eng::ui::Text>*> texts[] = {
      {kRankText, &header.txtRank},     {kPointText, &header.txtPoint},     {kCarText, &header.txtCar},
      {kBattleText, &header.txtBattle}, {kWinRateText, &header.txtWinRate}, {kAverageText, &header.txtAverage},
      {kLevelText, &header.txtLevel}};
  // Texts whose bit is not in `which` keep what they show: with 47, win rate (16) and level (64)
  // are left alone.
  for (const auto& [bit, text] : texts)
    if (which & bit) screen::ShowText(*text, value);
}

// The medal of `rank`; a level outside the medal objects shows level 1.
void ShowMedal(RankHeader& header, int rank) {
  const std::size_t count = header.listMedal.size();
  // Hiding every medal first leaves just one visible, whichever was shown by the previous draw.
  for (const auto& medal : header.listMedal) screen::Show(medal, false);
  if (count == 0) return;
  // With 6 medals, rank 3 picks index 2, while 0 and 7 both pick index 0. That fallback needs at
  // least one medal, hence the return above.
  const std::size_t shown = rank >= 1 && std::size_t(rank) <= count ? std::size_t(rank - 1) : 0;
  screen::Show(header.listMedal[shown], true);
}

}  // namespace

// Draws in two passes: it first brings list and header to their empty state, then fills in what
// the cache holds. A board without rows or own record therefore shows blank or reset values, not
// those of the board that used the same widgets before.
void Rank::Bind(TypeRank kind, eng::text::TimeSpan span) {
  const Binder& binder = BinderOf(kind);
  const Board& board = boards[std::size_t(kind)];
  RankMenu* menu = RankMenu::Current();
  const std::string level = std::to_string(menu ? menu->UserLevel() : 0);
  if (binder.scrollToTop)
    if (eng::ui::ScrollRect* scroll = (this->*binder.scrollToTop).get()) scroll->SetVerticalNormalizedPosition(1);
  eng::GameObject* container = (this->*binder.container).get();
  // Rows are added, not reused, so without this each draw would append to the previous one.
  screen::Clear(container);
  RankHeader* header = (this->*binder.header).get();
  if (header) {
    if (eng::ui::Image* avatar = header->imgAvatar.get(); avatar && menu) avatar->SetSprite(menu->AvatarSprite());
    // Must come before the level is written below, because the friends and team last-season tables
    // reset that text as well.
    ResetTexts(*header, binder.reset, binder.resetTo);
    if (!binder.lastSeason) screen::ShowText(header->txtTime, {});
    if (binder.lastSeason) screen::Show(header->medalPanel, false);
    if (binder.level == Level::Always) screen::ShowText(header->txtLevel, level);
  }

  const eng::Template& row = binder.lastSeason ? rankItemLastSeason : rankItem;
  if (board.rows && container && row) {
    // Rows past the list limit stay in the cache but get no object.
    const std::size_t shown = std::min(board.rows->size(), screen::kMaxListItems);
    for (std::size_t i = 0; i < shown; ++i) {
      eng::GameObject* made = world().Instantiate(row, &container->transform());
      if (RankedUserItem* item = made ? made->GetComponent<RankedUserItem>() : nullptr)
        item->InitItemInfor((*board.rows)[i]);
    }
  }

  if (header && board.own) {
    const RankRow& own = *board.own;
    if (!binder.rankOnlyWhenPlaced || own.position > 0) screen::ShowText(header->txtRank, std::to_string(own.position));
    screen::ShowText(header->txtPoint, std::to_string(own.score));
    screen::ShowText(header->txtCar, std::to_string(own.carNum));
    screen::ShowText(header->txtBattle, std::to_string(own.battleNum));
    if (binder.winRate) screen::ShowText(header->txtWinRate, WinRateText(own));
    screen::ShowText(header->txtAverage, AverageText(own));
    if (binder.level == Level::WithOwnRecord) screen::ShowText(header->txtLevel, level);
    ShowMedal(*header, own.rank);
    // For an own position of 0 the free last-season table gives false and keeps the panel hidden,
    // while the team one gives true.
    if (binder.lastSeason) screen::Show(header->medalPanel, !binder.medalPanelOnlyWhenPlaced || own.position > 0);
  }
  // Needs no own record; a zero span yields an empty text.
  if (header && !binder.lastSeason) screen::ShowText(header->txtTime, CountdownText(span));
  // Comes after the menu's own avatar was set, so a record without a picture address keeps that
  // one.
  if (header && binder.lastSeason && board.own && menu && !rec::TextView(board.own->avatarURL).empty())
    menu->SetAvatarImg(rec::TextString(board.own->avatarURL), header->imgAvatar);
}
