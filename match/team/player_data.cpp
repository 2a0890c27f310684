/*
 * Runs the battle clock, ends the battle once and turns the collected records into the result
 * panel. Start leads to IEStarts, which holds back both the countdown and the wait for its end
 * until the players are in. The Add methods write through Record, which finds or creates the entry
 * of a user, while end-game car lists are kept apart because they may come later than the
 * statistics. InstanceItemTeam splits the records by team, sorts and pads them, and BuildRows
 * fills each row or lets it wait for its car list.
 */
#include "match/team/player_data.hpp"

#include <algorithm>
#include <cstdio>

#include "data/json_reader.hpp"
#include "engine/core/log.hpp"
#include "match/health_player.hpp"
#include "match/manager/game_manager.hpp"
#include "match/match_constants.hpp"
#include "match/team/choose_car_team_mode.hpp"
#include "match/team/fr_item_team.hpp"
#include "match/team_battle_link.hpp"
#include "net/messages/cs_match.hpp"
#include "net/netwowk_data.hpp"
#include "platform/room/room_client.hpp"

namespace {
// Compared with the time left, not the time played: on a clock that starts at 300 s the home bases
// go off after 9 s.
constexpr float kHomeBasesOffAt = 291;
constexpr double kSupportWindowSeconds = 20;
constexpr std::size_t kRowsPerTeam = 3;
}  // namespace

// Adds the view on first use, so SetSceneViewId does not depend on Awake having run.
plat::room::NetworkView* PlayerData::View() { return gameObject().GetOrAddComponent<plat::room::NetworkView>(); }

void PlayerData::SetSceneViewId(int id) { View()->SetSceneViewId(id); }

void PlayerData::SubscribeEndTeamBattle(const eng::Object& owner, std::function<void()> handler) {
  // Needs an awakened PlayerData; without an instance the handler is not connected.
  if (PlayerData* data = instance.get()) data->OnEndTeamBattle.Connect(owner, std::move(handler));
}

void PlayerData::Awake() {
  instance = this;
  View()->Observe(this);
  isEndGame = false;
  if (eng::GameObject* a = homeA.get()) a->SetActive(true);
  if (eng::GameObject* b = homeB.get()) b->SetActive(true);
}

void PlayerData::OnDestroy() {
  // Clears the link only while it still names this object, so a successor that has already
  // registered stays reachable.
  if (instance.get() == this) instance = nullptr;
}

void PlayerData::Start() {
  timeBattleCountdown = TimeWaiting::timeBattleConst;
  StartCoroutine(IEStarts());
  DecodeFriendsList(*Launcher::friendsJson);
  // Two conditions narrow this to one sender: the routine starts only where the view is owned, and
  // after its delay it sends only if that client is the master.
  if (View()->IsMine()) StartCoroutine(IESetRoomMaster());
}

eng::Routine PlayerData::IEStarts() {
  co_await eng::WaitSeconds(1);
  // Neither the countdown nor the end check exists before this wait is over, so time spent waiting
  // for players is not taken from the battle.
  co_await eng::WaitUntil([] {
    std::string ids;
    const GameManager* gm = GameManager::Instance.get();
    return gm && gm->CheckPlayersOnGameAll(ids);
  });
  StartCoroutine(IEEndBattleTeam());
  StartCoroutine(IETimeBattleCountDown());
}

eng::Routine PlayerData::IESetRoomMaster() {
  co_await eng::WaitSeconds(2);
  const auto* client = world().findService<plat::room::RoomClient>();
  if (client && client->IsMasterClient()) OSNet::CSSetRoomMaster{*NetwowkData::uid}.Send();
}

std::string PlayerData::ClockText(float seconds) {
  // Fractions are cut off and negative times count as 0, so 65.9 gives "01:05", 59.9 gives "00:59"
  // and -0.3 gives "00:00".
  const int whole = seconds > 0 ? static_cast<int>(seconds) : 0;
  char text[16];
  if (whole / 60 == 0)
    std::snprintf(text, sizeof text, "00:%02d", whole % 60);
  else
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
  return text;
}

eng::Routine PlayerData::IETimeBattleCountDown() {
  while (timeBattleCountdown > 0) {
    if (eng::ui::Text* clock = txtTimeBattleCountdown.get()) clock->SetText(ClockText(timeBattleCountdown));
    timeBattleCountdown -= world().clock().deltaTime;
    // The active state of homeA serves as the once-only mark for both bases; after the first
    // switch the test fails on later frames.
    if (timeBattleCountdown <= kHomeBasesOffAt && homeA && homeA->activeSelf()) {
      homeA->SetActive(false);
      if (eng::GameObject* b = homeB.get()) b->SetActive(false);
    }
    co_await eng::NextFrame();
  }
}

eng::Routine PlayerData::IEEndBattleTeam() {
  // Watches the shared field rather than the countdown routine, so a value received from the owner
  // can end the battle as well as the local count.
  co_await eng::WaitUntil([this] { return timeBattleCountdown <= 0; });
  if (!isEndGame) ShowBattleTeam();
}

void PlayerData::OnSerializeView(plat::room::SerializeStream& stream, const plat::room::MessageInfo&) {
  if (stream.IsWriting()) {
    stream.SendNext(timeBattleCountdown);
    return;
  }
  float received = 0;
  // A failed read leaves the local clock as it is, and the countdown goes on from there.
  if (stream.TryReceiveNext(received)) timeBattleCountdown = received;
}

void PlayerData::ShowBattleTeam() {
  // The battle can end by the clock here or by the score in TeamController. Whichever comes first
  // sets the mark, and it is set before the signal, so a handler that calls back in returns at
  // once.
  if (isShowEndBattle) return;
  isShowEndBattle = true;
  OnEndTeamBattle.Emit();
  isEndGame = true;
  for (eng::GameObject* car : world().FindGameObjectsWithTag(std::string(TagName::Player)))
    if (car && car->GetComponent<HealthPlayer>()) TeamBattleLink::Get().EndBattleTeam(*car);
  if (ChooseCarTeamMode* choice = ChooseCarTeamMode::_chooseCarTeamMode.get()) choice->gameObject().SetActive(false);
}

void PlayerData::DecodeFriendsList(const std::string& jsonString) {
  // Empty, unreadable or element-less input keeps the present list. Otherwise the list is replaced
  // as a whole, and entries without a user id are skipped.
  if (jsonString.empty()) return;
  const jr::Tree tree = jr::Parse(std::string_view(jsonString));
  if (!tree || jr::Count(*tree) == 0) return;
  std::vector<std::string> friends;
  for (jr::Json entry : jr::Elements(*tree))
    if (const rec::Text uid = jr::Str(entry, "uId"); !jr::IsEmpty(uid)) friends.push_back(*uid);
  listFriends = std::move(friends);
}

bool PlayerData::CheckFriend(const std::string& uid) const {
  return std::find(listFriends.begin(), listFriends.end(), uid) != listFriends.end();
}

// The returned reference points into listPlayerDT, so it holds only until the next entry is added.
// A new entry has default values apart from its id; `added` tells the caller to set what is fixed
// at first sight, such as the team.
PlayerDT& PlayerData::Record(const std::string& userID, bool& added) {
  auto it =
      std::find_if(listPlayerDT.begin(), listPlayerDT.end(), [&](const PlayerDT& r) { return r.userId == userID; });
  added = it == listPlayerDT.end();
  if (!added) return *it;
  listPlayerDT.push_back(PlayerDT{});
  listPlayerDT.back().userId = userID;
  return listPlayerDT.back();
}

const PlayerDT* PlayerData::FindData(const std::string& userID) const {
  auto it =
      std::find_if(listPlayerDT.begin(), listPlayerDT.end(), [&](const PlayerDT& r) { return r.userId == userID; });
  return it == listPlayerDT.end() ? nullptr : &*it;
}

const PlayerDataEndGame* PlayerData::FindEndGame(const std::string& userID) const {
  auto it = std::find_if(listPlayerEndGame.begin(), listPlayerEndGame.end(),
                         [&](const PlayerDataEndGame& r) { return r.userID == userID; });
  return it == listPlayerEndGame.end() ? nullptr : &*it;
}

void PlayerData::AddPlayerData(const std::string& userID, int kills, int deaths, int supports, int teamID, int score) {
  bool added = false;
  PlayerDT& r = Record(userID, added);
  r.kill = kills;
  r.death = deaths;
  r.support = supports;
  r.score = score;
  r.carIDscoreMx = 0;
  // Team and player mark are written only for a new record, so later updates change the counts but
  // cannot move the user to the other team.
  if (added) {
    r.teamID = teamID;
    r.isPlayer = true;
  }
  if (userID != *NetwowkData::uid && CheckFriend(userID)) isFightWithFriend = true;
}

void PlayerData::AddBotData(const std::string& userID, int kills, int deaths, int supports, int teamID, int score) {
  bool added = false;
  PlayerDT& r = Record(userID, added);
  r.kill = kills;
  r.death = deaths;
  r.support = supports;
  r.score = score;
  r.carIDscoreMx = 0;
  // Written on every update, unlike the team, so a record that first came in as a player turns
  // into a bot's.
  r.isPlayer = false;
  if (added) r.teamID = teamID;
}

void PlayerData::AddFullBotData(const std::string& userID, int kills, int deaths, int supports, int teamID, int score,
                                int index, std::vector<std::int16_t> listCarID, std::vector<std::int16_t> listStar,
                                std::vector<std::int16_t> listDead) {
  AddBotData(userID, kills, deaths, supports, teamID, score);
  bool added = false;
  // AddBotData has just made sure of the entry, so this call finds it and `added` stays false.
  PlayerDT& r = Record(userID, added);
  r.index = index;
  r.listCarID = std::move(listCarID);
  r.listStar = std::move(listStar);
  r.listDead = std::move(listDead);
}

void PlayerData::AddPlayerEndGame(const std::string& userID, std::int16_t indexMax, std::vector<std::int16_t> listCarID,
                                  std::vector<std::int16_t> listStar) {
  PlayerDataEndGame record{userID, indexMax, std::move(listCarID), std::move(listStar)};
  // One entry per user: a repeated report replaces the earlier one, which matters because
  // FindEndGame returns the first match.
  for (auto& r : listPlayerEndGame)
    if (r.userID == userID) {
      r = std::move(record);
      return;
    }
  listPlayerEndGame.push_back(std::move(record));
}

void PlayerData::AddTimeSupport1(const std::string& user, std::chrono::system_clock::time_point time) {
  // Only the latest hit is kept per user, so each new hit restarts the support window.
  for (auto& r : listTimePlayers)
    if (r.userIDplayerSupport == user) {
      r.timerSp = time;
      return;
    }
  listTimePlayers.push_back({user, time});
}

bool PlayerData::CheckSupport(const std::string& stt, eng::GameObject* obj) {
  auto it = std::find_if(listTimePlayers.begin(), listTimePlayers.end(),
                         [&](const PlayerSupport& r) { return r.userIDplayerSupport == stt; });
  if (it == listTimePlayers.end()) return false;
  // The whole elapsed time counts: a stamp a minute and 5 s old is no support.
  const double elapsed = std::chrono::duration<double>(world().clock().Now() - it->timerSp).count();
  // A stamp ahead of the local clock is refused as well. Exactly 20 s still counts, 20.1 s does
  // not. The stamp is not removed after a credit.
  if (elapsed < 0 || elapsed > kSupportWindowSeconds) return false;
  if (obj) TeamBattleLink::Get().AddSupport(*obj);
  return true;
}

int PlayerData::BotRowCar(const PlayerDT& bot) {
  const std::size_t n = std::min({bot.listCarID.size(), bot.listStar.size(), bot.listDead.size()});
  // A position outside the arrays, or arrays of unequal length, give the first car.
  if (n == 0 || bot.listCarID.size() != n || bot.listStar.size() != n || bot.listDead.size() != n) return 0;
  // The search starts at the current car and moves only to a strictly higher death count, so the
  // current car wins a tie. With deaths 1, 3, 3 and index 2 the result is the car at position 2;
  // with index 0 it is the one at position 1.
  std::size_t best =
      bot.index >= 0 && static_cast<std::size_t>(bot.index) < n ? static_cast<std::size_t>(bot.index) : 0;
  for (std::size_t i = 0; i < n; ++i)
    if (bot.listDead[i] > bot.listDead[best]) best = i;
  return bot.listCarID[best];
}

int PlayerData::BuildRows(eng::GameObject* parent, const std::vector<PlayerDT>& list) {
  int kills = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const PlayerDT& r = list[i];
    eng::GameObject* row = parent && frItrem ? world().Instantiate(frItrem, &parent->transform()) : nullptr;
    FrItemTeam* item = row ? row->GetComponent<FrItemTeam>() : nullptr;
    if (r.isNoData) {
      if (item) item->ShowNoData();
      continue;
    }
    // Added before the row is tested, so the team total is right even when no row could be
    // created.
    kills += r.kill;
    if (!item) continue;
    const int index = static_cast<int>(i);
    if (r.isPlayer) {
      bool isFriend = false;
      if (r.userId == *NetwowkData::uid) {
        if (row->transform().childCount() > 0) row->transform().GetChild(0)->gameObject().SetActive(true);
        curent = row;
        // Marking the own row as a friend hides its add-friend button.
        isFriend = true;
      } else {
        isFriend = CheckFriend(r.userId);
      }
      // The list position is handed on as the place within the team, which decides the MVP badge;
      // this relies on the caller having sorted the list.
      if (const PlayerDataEndGame* end = FindEndGame(r.userId))
        item->InitInfor(false, r.userId, end->carIDMax, end->listCarID, end->listStar, r.kill, r.death, r.support,
                        r.score, index, isFriend);
      else
        item->WaitData(index, r.userId, isFriend);
    } else if (!r.listCarID.empty() && !r.listStar.empty() && !r.listDead.empty()) {
      // Stars can be matched to cars by position only when all three arrays have the same length.
      // Otherwise each car gets star 0: five cars with four stars give five zeros.
      const bool even = r.listCarID.size() == r.listStar.size() && r.listStar.size() == r.listDead.size();
      item->InitInfor(true, "", BotRowCar(r), r.listCarID,
                      even ? r.listStar : std::vector<std::int16_t>(r.listCarID.size()), r.kill, r.death, r.support,
                      r.score, index, false);
    } else {
      item->LoadingInfor();
    }
  }
  return kills;
}

void PlayerData::InstanceItemTeam(int teamID, eng::GameObject* playerAttacked) {
  // Shows the time played, not the time left: with a 300 s battle and 120 s remaining it reads
  // "03:00".
  if (eng::ui::Text* t = txtTimeBattle.get()) t->SetText(ClockText(TimeWaiting::timeBattleConst - timeBattleCountdown));
  std::vector<PlayerDT> own, enemy;
  for (const PlayerDT& r : listPlayerDT) {
    if (r.userId.empty()) continue;
    // Any team id other than the given one counts as the enemy. Each side takes its first three
    // records in the order the users were met, and sorting comes after that cut.
    auto& list = r.teamID == teamID ? own : enemy;
    if (list.size() < kRowsPerTeam) list.push_back(r);
  }
  const auto byScore = [](const PlayerDT& a, const PlayerDT& b) { return a.score > b.score; };
  // Stable sorting keeps the meeting order among equal scores, so a tie does not reshuffle the
  // rows when the panel is built again.
  std::stable_sort(own.begin(), own.end(), byScore);
  std::stable_sort(enemy.begin(), enemy.end(), byScore);
  // True when the own user leads the own team's list; it does not look at which team won. It has
  // to follow the sort, which brings the best score to the front.
  const bool winAndMVP = !own.empty() && own.front().userId == *NetwowkData::uid;
  // The mark is set only when there is a car to report for, so a call without one leaves the
  // report open for a later call.
  if (playerAttacked && !isSentEndBattle) {
    isSentEndBattle = true;
    TeamBattleLink::Get().SendTeamEndBattle(*playerAttacked, winAndMVP);
  }
  // Padding comes after the sort so that fillers stay at the bottom; a team of one gets two of
  // them, and BuildRows leaves them out of the kill total.
  PlayerDT filler;
  filler.isNoData = true;
  own.resize(kRowsPerTeam, filler);
  enemy.resize(kRowsPerTeam, filler);
  const int killTeam = BuildRows(frImageTeam.get(), own);
  const int killEnemy = BuildRows(frImageEnemy.get(), enemy);
  if (eng::ui::Text* t = txtKillTeam.get()) t->SetText(std::to_string(killTeam));
  if (eng::ui::Text* t = txtKillEnemy.get()) t->SetText(std::to_string(killEnemy));
}

void PlayerData::ShowCarTeamEndGame(bool isShow) {
  for (eng::GameObject* parent : {frImageTeam.get(), frImageEnemy.get()}) {
    if (!parent) continue;
    // Children without a FrItemTeam are passed over, so other objects may sit under the same
    // parent.
    for (int i = 0; i < parent->transform().childCount(); ++i)
      if (auto* row = parent->transform().GetChild(i)->gameObject().GetComponent<FrItemTeam>()) row->ShowCar(isShow);
  }
}
