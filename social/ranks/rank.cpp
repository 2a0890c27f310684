/*
 * Runs the leaderboard screen as a cache with a view on top: a tab button shows its panels, then
 * draws its board from `boards` or sends a request when that board has no rows. The reply comes
 * back through the subscriptions made in Awake, is decoded into the cache slot of its kind and
 * drawn by Bind. The global and local boards of a mode share one list and header, so switching
 * between them draws again, while each friends board has its own. CheckReload empties the cache
 * once it is old enough, so later presses ask the server anew.
 */
#include "social/ranks/rank.hpp"

#include <algorithm>

#include "common/screen_widgets.hpp"
#include "data/json_reader.hpp"
#include "net/messages/cs_social.hpp"
#include "net/messages/sc_social.hpp"
#include "net/netwowk_data.hpp"
#include "net/reactions.hpp"
#include "social/rank_menu.hpp"
#include "social/ranks/rank_items.hpp"

namespace {

// The previous-season list of a current global or local board; -1 for others.
int PreviousIndex(TypeRank kind) {
  // The index is a slot of `listPrevious`, so the caller must test for a negative one first:
  // TEAMLOCAL gives 1, FREEFRIEND gives -1 and has no slot.
  switch (kind) {
    case TypeRank::TEAMGLOBAL: return 0;
    case TypeRank::TEAMLOCAL: return 1;
    case TypeRank::FREEGLOBAL: return 2;
    case TypeRank::FREELOCAL: return 3;
    default: return -1;
  }
}

// Reads at most three gifts and drops the rest. The type picks the key of the amount: type 4 reads
// "valueCombo", other types read "value".
std::vector<RankRewardGift> GiftsOf(const jr::Json& entry) {
  std::vector<RankRewardGift> gifts;
  for (const jr::Json& gift : jr::Elements(entry, "giftDetail")) {
    if (gifts.size() == 3) break;
    const int type = jr::Int(gift, "type");
    gifts.push_back({type, jr::Int(gift, type == 4 ? "valueCombo" : "value")});
  }
  return gifts;
}

void SetLabelColor(const eng::Ref<eng::ui::Text>& label, eng::Color color) {
  if (eng::ui::Text* text = label.get()) text->color = color;
}

}  // namespace

// Each showing goes back to the team tab with both modes on their global sub-tab, then draws the
// team global board from the cache. With nothing cached this only empties the list and resets the
// header; no request is sent from here.
void Rank::OnEnable() {
  ShowTeamMatch();
  ShowTeamGlobal();
  ShowFreeGlobal();
  BindBoard(TypeRank::TEAMGLOBAL);
}

// The replies are followed from the first showing, so a board that arrives
// before the screen's start (in the same frame) is still drawn.
void Rank::Awake() {
  OSNet::Reactions<OSNet::SCRank>::Subscribe(*this, [](Rank& self, OSNet::SCRank& m) {
    if (m.status != 1 || !m.rank) return;
    self.DecodeRankedUsersList(*m.rank, m.type, m.season, m.region, rec::TextString(m.currentDate));
  });
  OSNet::Reactions<OSNet::SCRankReward>::Subscribe(*this, [](Rank& self, OSNet::SCRankReward& m) {
    if (m.status == 1) self.DecodeListReward(m.gift);
  });
}

void Rank::Start() {
  _rank = this;
  // Rows of a board that came in before the start stay.
  if (std::none_of(boards.begin(), boards.end(), [](const Board& b) { return b.rows.has_value(); }))
    DestroyAllChildren();
  // CheckReload measures age from this moment and does nothing until `started_` is set.
  timeStart = world().clock().time;
  started_ = true;
}

// The default also catches the last-season kinds, which have no span of their own: BindBoard hands
// them the team global span, but Bind draws no countdown for them. Write through the result only
// for current-season kinds.
eng::text::TimeSpan& Rank::SpanOf(TypeRank kind) {
  switch (kind) {
    case TypeRank::TEAMLOCAL: return teamLocalCurrentDate;
    case TypeRank::TEAMFRIEND: return teamFriendCurrentDate;
    case TypeRank::FREEGLOBAL: return freeGlobalCurrentDate;
    case TypeRank::FREELOCAL: return freeLocalCurrentDate;
    case TypeRank::FREEFRIEND: return freeFriendCurrentDate;
    default: return teamGlobalCurrentDate;
  }
}

void Rank::DecodeRankedUsersList(const std::string& rankInfor, int type, int season, int region,
                                 const std::string& currentDate) {
  // Season comes before region in this function's parameters and after it in GetTypeRank's. Both
  // are ints, so a swap would compile: type 2, season 2, region 1 is the team global board of last
  // season, but swapped it would be filed as TEAMLOCAL.
  const TypeRank kind = GetTypeRank(type, region, season);
  Board& board = boards[static_cast<std::size_t>(kind)];
  // The slot is filled before decoding, so a text that does not parse still counts as fetched: the
  // board is empty, nothing is drawn below, and its tab button no longer requests it until
  // CheckReload clears the cache.
  board.rows.emplace();
  board.own.emplace();
  const int previous = PreviousIndex(kind);
  if (previous >= 0) listPrevious[std::size_t(previous)].emplace();

  std::optional<DecodedBoard> decoded = DecodeBoard(rankInfor, currentDate, PartOf(kind));
  if (!decoded) return;
  board.rows = std::move(decoded->rows);
  board.own = decoded->own;
  if (previous >= 0) listPrevious[std::size_t(previous)] = std::move(decoded->previous);
  // The stored span changes only when both dates parsed, so later draws from the cache keep the
  // earlier one. The draw right below gets zero in that case, which shows an empty countdown.
  if (PartOf(kind) != BoardPart::LastSeason && decoded->span) SpanOf(kind) = *decoded->span;
  Bind(kind, decoded->span.value_or(eng::text::TimeSpan::Zero()));
}

void Rank::BindBoard(TypeRank kind) { Bind(kind, SpanOf(kind)); }

void Rank::DecodeListReward(const std::optional<std::string>& listReward) {
  if (!listReward) return;
  // Stored before parsing, so ButtonReward sends no further request until CheckReload resets it. A
  // text that does not parse leaves the rows on screen as they were.
  listRewards = listReward;
  const jr::Tree parsed = jr::Parse(std::string_view(*listReward));
  if (!parsed) return;
  screen::Clear(posReward.get());
  std::vector<std::vector<RankRewardGift>> teamGifts;
  for (const jr::Json& entry : jr::Elements(*parsed, "teamMode")) teamGifts.push_back(GiftsOf(entry));
  eng::GameObject* under = posReward.get();
  std::size_t i = 0;
  // One row serves both modes: entry i of "ioMode" gives the positions and the first gift list,
  // entry i of "teamMode" the second. With 3 "ioMode" and 2 "teamMode" entries the third row gets
  // an empty team list; surplus "teamMode" entries get no row.
  for (const jr::Json& entry : jr::Elements(*parsed, "ioMode")) {
    const int minPos = jr::Int(entry, "minPosition");
    const int maxPos = jr::Int(entry, "maxPosition");
    eng::GameObject* row = rewardItem && under ? world().Instantiate(rewardItem, &under->transform()) : nullptr;
    RankRewardItem* item = row ? row->GetComponent<RankRewardItem>() : nullptr;
    if (item) {
      item->InitInfor(int(i), minPos, maxPos, GiftsOf(entry), false, left.get());
      item->InitInfor(int(i), minPos, maxPos, i < teamGifts.size() ? teamGifts[i] : std::vector<RankRewardGift>{}, true,
                      right.get());
    }
    // Counts even when no row was made, so the pairing with `teamGifts` stays in step.
    ++i;
  }
}

void Rank::CheckReload() {
  const double now = world().clock().time;
  // The limit itself is not old enough: with 180, an age of 180.0 returns and 180.5 reloads. The
  // refresh buttons do not move `timeStart`, so age runs from the start or the last reload.
  if (!started_ || now - timeStart <= timeReload) return;
  for (Board& board : boards) board = Board{};
  listRewards.reset();
  DestroyAllChildren();
  ShowTeamMatch();
  ShowTeamGlobal();
  ButtonFreeBack(false);
  // Only the team global board, the one now in front, is fetched here; the others are requested
  // when their buttons find no rows.
  Request(2, 1, 1);
  timeStart = now;
}

void Rank::Request(int type, int season, int region) {
  if (NetwowkData* net = NetwowkData::instance_.get()) net->RequestRanksInfor(type, season, region);
}

void Rank::Lock(const eng::Ref<eng::ui::Button>& button) {
  if (RankMenu* menu = RankMenu::Current()) menu->DeactiveButtonForSeconds(button.get());
}

void Rank::LockSubTabs(bool team) {
  for (const auto* button : team ? std::array{&btnTeamGlobal, &btnTeamLocal, &btnTeamFriend}
                                 : std::array{&btnFreeGlobal, &btnFreeLocal, &btnFreeFriend})
    Lock(*button);
}

void Rank::ButtonPress() {
  if (RankMenu* menu = RankMenu::Current()) menu->ClickButton();
}

// The reward rows are not among these lists; DecodeListReward clears `posReward` itself.
void Rank::DestroyAllChildren() {
  for (const auto* container : {&listParentTeam, &listParentTeamFriend, &listParentTeamLastSeason, &listParentFree,
                                &listParentFreeFriend, &listParentFreeLastSeason})
    screen::Clear(container->get());
}

void Rank::ShowTeamMatch() {
  screen::Show(btnTeamMatch, true);
  screen::Show(panelTeam, true);
  for (const auto* hidden : {&btnFreeFight, &panelFree, &btnReward, &panelReward}) screen::Show(*hidden, false);
}

// Sub-tab `selected` of a mode (0 global, 1 local, 2 friends) pressed: its
// label coloured, the current season's panel and the list panel it uses shown.
void Rank::ShowSubTab(bool team, int selected) {
  const std::array labels = team ? std::array{&txtTeamGlobal, &txtTeamLocal, &txtTeamFriend}
                                 : std::array{&txtFreeGlobal, &txtFreeLocal, &txtFreeFriend};
  for (int i = 0; i < 3; ++i) SetLabelColor(*labels[std::size_t(i)], i == selected ? colorPress : colorNormal);
  screen::Show(team ? panelTeamGlobalAndLocal : panelFreeGlobalAndLocal, true);
  // Global and local share this panel, so only the friends sub-tab (2) swaps it out.
  screen::Show(team ? panelTeamGlobal : panelFreeGlobal, selected != 2);
  screen::Show(team ? panelTeamLastSeason : panelFreeLastSeason, false);
  screen::Show(team ? panelTeamFriend : panelFreeFriend, selected == 2);
}

void Rank::ShowTeamGlobal() {
  isTeamGlobal = true;
  ShowSubTab(true, 0);
}

void Rank::ShowFreeGlobal() {
  isFreeGlobal = true;
  ShowSubTab(false, 0);
}

void Rank::ButtonTeamMatch() {
  ButtonPress();
  ShowTeamMatch();
}

void Rank::ButtonFreeFight() {
  ButtonPress();
  screen::Show(btnFreeFight, true);
  screen::Show(panelFree, true);
  for (const auto* hidden : {&btnTeamMatch, &panelTeam, &btnReward, &panelReward}) screen::Show(*hidden, false);
  if (boards[std::size_t(TypeRank::FREEGLOBAL)].rows)
    BindBoard(TypeRank::FREEGLOBAL);
  else
    Request(1, 1, 1);
}

void Rank::ButtonTeamGlobal() {
  ButtonPress();
  ShowTeamGlobal();
  if (boards[std::size_t(TypeRank::TEAMGLOBAL)].rows)
    BindBoard(TypeRank::TEAMGLOBAL);
  else
    Request(2, 1, 1);
  LockSubTabs(true);
}

void Rank::ButtonFreeGlobal() {
  ButtonPress();
  ShowFreeGlobal();
  if (boards[std::size_t(TypeRank::FREEGLOBAL)].rows)
    BindBoard(TypeRank::FREEGLOBAL);
  else
    Request(1, 1, 1);
  LockSubTabs(false);
}

void Rank::ButtonTeamLocal() {
  ButtonPress();
  isTeamGlobal = false;
  ShowSubTab(true, 1);
  if (boards[std::size_t(TypeRank::TEAMLOCAL)].rows)
    BindBoard(TypeRank::TEAMLOCAL);
  else
    Request(2, 1, 2);
  LockSubTabs(true);
}

void Rank::ButtonFreeLocal() {
  ButtonPress();
  isFreeGlobal = false;
  ShowSubTab(false, 1);
  if (boards[std::size_t(TypeRank::FREELOCAL)].rows)
    BindBoard(TypeRank::FREELOCAL);
  else
    Request(1, 1, 2);
  LockSubTabs(false);
}

void Rank::ButtonTeamFriend() {
  ButtonPress();
  ShowSubTab(true, 2);
  // A cached board needs no drawing here: no other board draws into the friends list, so the rows
  // from its reply are still there.
  if (!boards[std::size_t(TypeRank::TEAMFRIEND)].rows) Request(2, 1, 3);
  if (eng::ui::Button* refresh = btnTeamFriendRefresh.get()) refresh->SetInteractable(true);
  LockSubTabs(true);
}

void Rank::ButtonFreeFriend() {
  ButtonPress();
  ShowSubTab(false, 2);
  if (!boards[std::size_t(TypeRank::FREEFRIEND)].rows) Request(1, 1, 3);
  LockSubTabs(false);
}

void Rank::ButtonTeamLastSeason() {
  ButtonPress();
  screen::Show(panelTeamLastSeason, true);
  screen::Show(panelTeamGlobalAndLocal, false);
  // The friends sub-tab leaves `isTeamGlobal` alone, so this follows the last choice between
  // global and local. Both last-season boards use one list, hence the new draw even when the rows
  // are cached.
  const TypeRank kind = isTeamGlobal ? TypeRank::TEAMGLOBALLASTSEASON : TypeRank::TEAMLOCALLASTSEASON;
  if (boards[std::size_t(kind)].rows)
    BindBoard(kind);
  else
    Request(2, 2, isTeamGlobal ? 1 : 2);
  Lock(btnTeamLastSeason);
}

void Rank::ButtonFreeLastSeason() {
  ButtonPress();
  screen::Show(panelFreeLastSeason, true);
  screen::Show(panelFreeGlobalAndLocal, false);
  const TypeRank kind = isFreeGlobal ? TypeRank::FREEGLOBALLASTSEASON : TypeRank::FREELOCALLASTSEASON;
  if (boards[std::size_t(kind)].rows)
    BindBoard(kind);
  else
    Request(1, 2, isFreeGlobal ? 1 : 2);
  Lock(btnFreeLastSeason);
}

void Rank::ButtonTeamBack() {
  ButtonPress();
  screen::Show(panelTeamGlobalAndLocal, true);
  screen::Show(panelTeamLastSeason, false);
}

void Rank::ButtonFreeBack(bool isUI) {
  // CheckReload passes false to switch the panels without the click.
  if (isUI) ButtonPress();
  screen::Show(panelFreeGlobalAndLocal, true);
  screen::Show(panelFreeLastSeason, false);
}

void Rank::ButtonTeamRefresh() {
  ButtonPress();
  // Asks without looking at the cache; the rows on screen stay until the reply replaces them.
  Request(2, 1, isTeamGlobal ? 1 : 2);
  Lock(btnTeamRefresh);
}

void Rank::ButtonFreeRefresh() {
  ButtonPress();
  Request(1, 1, isFreeGlobal ? 1 : 2);
  Lock(btnFreeRefresh);
}

void Rank::ButtonTeamFriendRefresh() {
  ButtonPress();
  Request(2, 1, 3);
  Lock(btnTeamFriendRefresh);
}

void Rank::ButtonFreeFriendRefresh() {
  ButtonPress();
  Request(1, 1, 3);
  Lock(btnFreeFriendRefresh);
}

void Rank::ButtonReward() {
  ButtonPress();
  for (const auto* hidden : {&btnTeamMatch, &panelTeam, &btnFreeFight, &panelFree}) screen::Show(*hidden, false);
  screen::Show(btnReward, true);
  screen::Show(panelReward, true);
  if (!listRewards) OSNet::CSRankReward{*NetwowkData::uid}.Send();
}
