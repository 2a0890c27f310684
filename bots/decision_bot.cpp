/*
 * Steers a bot in team battles: it picks the state to start and names the state that follows.
 * Update starts a coroutine once per spell of ownership; this waits for the profile and
 * controller, subscribes to flag events and calls Launch, which resumes a synced state or asks
 * DoAction for one. Later flag events also enter through DoAction, while Check returns a successor
 * without starting it. The target and position helpers read the shared teamMates and enemies lists
 * and skip null entries. Distances are compared squared, so OUT_RANGE = 400 means 20 units.
 */
#include "bots/decision_bot.hpp"

#include "bots/bot_controller.hpp"
#include "combat/attacked_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "match/manager/game_manager.hpp"
#include "match/manager/restore_player.hpp"
#include "match/team/flag.hpp"
#include "match/team/player_data.hpp"

using S = DecisionBot::STATE;

namespace {

float SqrDistance(eng::Vector3 a, eng::Vector3 b) { return (a - b).sqrMagnitude(); }

// Gives the origin when there is no arena; CheckStealFlag tests for that case before it asks.
eng::Vector3 NeutralFlag() {
  const RestorePlayer* arena = RestorePlayer::Instance.get();
  return arena ? arena->GetFlag() : eng::Vector3{};
}

}  // namespace

void DecisionBot::Awake() {
  teamMates.clear();
  enemies.clear();
  profile = GetComponent<ProfileBotController>();
  botCrl = GetComponent<BotController>();
}

int DecisionBot::TeamID() const { return profile ? profile->Bot.teamID : -1; }

// A bot with no network view, or with view id 0, counts as owned, so one that is not networked
// still decides for itself.
bool DecisionBot::Owned() const {
  const auto* view = GetComponent<plat::room::NetworkView>();
  return !view || view->viewId() == 0 || view->IsMine();
}

void DecisionBot::Update() {
  if (!botCrl) botCrl = GetComponent<BotController>();
  if (!Owned()) {
    // Cleared while another client owns the bot, so StartEvent runs again if ownership comes here
    // later.
    isOnceRun = false;
    return;
  }
  const GameManager* match = GameManager::Instance.get();
  if (match && match->modeGame != ModeType::TEAM) return;
  if (!isOnceRun) {
    isOnceRun = true;
    StartCoroutine(StartEvent());
  }
  if (isProtect) {
    timer += world().clock().deltaTime;
    const Flag* flag = Flag::Instance.get();
    // Protection ends once at least 3 seconds are counted and the flag is absent or reports -1.
    // The timer also counts under other statuses, so after a long hold it can end on the first
    // frame the status is -1 again.
    if ((!flag || flag->GetStatusFlag() == -1) && timer >= CHECK_TIMER) {
      timer = 0;
      isProtect = false;
    }
  }
}

eng::Routine DecisionBot::StartEvent() {
  co_await eng::WaitUntil([this] { return profile && profile->isReady && botCrl; });
  if (TeamID() == -1) co_return;
  // Stays set through a loss of ownership, so a bot handed back to this client relaunches without
  // a second subscription.
  if (!isOldMaster) {
    // Bound to this object: the handler drops out when the bot is destroyed.
    Flag::SubscribeClickActiveFlag(gameObject(), [this](int team, int status) { PullEventActiveFlag(team, status); });
    isOldMaster = true;
  }
  Launch();
}

void DecisionBot::Launch() {
  if (const PlayerData* data = PlayerData::instance.get(); data && data->isEndGame) return;
  BotController* bot = botCrl.get();
  if (!bot) return;
  // A valid synced state wins over a fresh choice, so a new owner carries on from it. Values 0 to
  // 21 pass; -1, for example, falls through to DoAction.
  if (IsState(bot->syncState)) {
    bot->StartAState(static_cast<STATE>(bot->syncState));
    return;
  }
  const Flag* flag = Flag::Instance.get();
  // Without a flag this passes -1 and 0: StartStatus runs and the status switch then matches
  // nothing.
  DoAction(flag ? flag->GetTeamID() : -1, flag ? flag->getFlag() : 0);
}

// Keeps a repeated flag event from restarting a listed state. The controller must exist, which
// DoAction checks before calling.
void DecisionBot::SwitchUnless(STATE next, std::initializer_list<STATE> unless) {
  BotController* bot = botCrl.get();
  for (STATE s : unless)
    if (bot->GetCurrrentState() == s) return;
  bot->StartAState(next);
}

// For a bot of team 1, the event (1, 2) leads to DEFENSE and (0, 2) to HARASSMENT. Team -1 first
// runs StartStatus and then takes the second switch, where status -1 can still start ATTACK.
void DecisionBot::DoAction(int teamID, int statusFlag) {
  BotController* bot = botCrl.get();
  if (!Owned() || !bot || bot->isDie) return;
  if (teamID == -1) bot->StartStatus();
  if (teamID != -1 && teamID == TeamID()) {
    switch (statusFlag) {
      case -1: SwitchUnless(S::ATTACK, {S::ATTACK, S::GETFLAG}); break;
      case 2: SwitchUnless(S::DEFENSE, {S::DEFENSE}); break;
      case 1: SwitchUnless(S::PROTECT, {S::PROTECT, S::GETFLAG}); break;
      default: break;
    }
    return;
  }
  switch (statusFlag) {
    case -1: SwitchUnless(S::ATTACK, {S::ATTACK}); break;
    case 2: SwitchUnless(S::HARASSMENT, {S::HARASSMENT}); break;
    case 1: SwitchUnless(S::RAID, {S::RAID}); break;
    default: break;
  }
}

S DecisionBot::Check(STATE state) {
  eng::Random& random = world().random();
  switch (state) {
    case S::OPENGAME: {
      // A draw of 0 to 19 gives DONTMOVE, 20 to 69 RUNAROUND, and 70 or more GOTOBORDER.
      const int r = random.Range(0, 100);
      return r < 20 ? S::DONTMOVE : (r < 70 ? S::RUNAROUND : S::GOTOBORDER);
    }
    case S::START:
      if (profile && profile->IsOnceDead()) return S::ATTACK;
      return random.Range(0, 2) == 0 ? S::TOWARDFLAG : S::HIDEOWN;
    case S::HIDEOWN: return random.Range(0, 2) == 0 ? S::GETITEM : S::TOWARDFLAG;
    case S::HIDESIDE:
    case S::HIDEAROUND:
    case S::GETITEM:
    case S::TOWARDFLAG: return S::ATTACK;
    case S::ATTACK: {
      // With more living mates than visible enemies and no living enemy near the flag, the team
      // splits: the bot nearest the flag steals it, the others protect. Setting isProtect keeps
      // later PROTECT checks on PROTECT until Update clears it.
      if (GetNumberEnemiesAlive() < GetNumberTeamAlive() && CheckStealFlag()) {
        if (StealFlagOrProtect()) {
          const Flag* flag = Flag::Instance.get();
          return flag && flag->flagOfTeam == TeamID() ? S::ATTACK : S::STEALFLAG;
        }
        isProtect = true;
        return S::PROTECT;
      }
      return S::ATTACK;
    }
    case S::PROTECT: return isProtect ? S::PROTECT : S::ATTACK;
    case S::DEFENSE: return GetNumberEnemiesAlive() > 1 ? S::COMPARE : S::GETITEMANDDEFENSE;
    case S::COMPARE: {
      const int m = GetNumberTeamAlive(), e = GetNumberEnemiesAlive();
      if (m == e) return random.Range(0, 2) == 0 ? S::ATTACK : S::HIDEAROUND;
      return m > e ? S::ATTACK : S::HIDEAROUND;
    }
    case S::RAID: {
      const RestorePlayer* arena = RestorePlayer::Instance.get();
      const eng::Vector3 flag = NeutralFlag();
      // f is the squared distance from the flag to the hide point. If the team is not outnumbered
      // and another mate is already closer than that, the bot goes straight in. Otherwise it takes
      // the hide only if that is no farther from the flag than itself: f = 100 with the bot 15
      // units out (225) gives HIDEATTACK, 8 units out (64) STRAIGHTATTACK.
      const float f = arena ? SqrDistance(flag, arena->GetHide()) : 0;
      if (GetNumberEnemiesAlive() <= GetNumberTeamAlive() && !CheckDistaneTeamateWithFlag(teamMates, f))
        return S::STRAIGHTATTACK;
      const float b = SqrDistance(transform().position(), flag);
      return f <= b ? S::HIDEATTACK : S::STRAIGHTATTACK;
    }
    case S::STRAIGHTATTACK: return S::STRAIGHTATTACK;
    case S::HARASSMENT: {
      const int m = GetNumberTeamAlive(), e = GetNumberEnemiesAlive();
      if (m >= e) return S::ATTACK;
      return m == 1 ? S::HIDEAROUND : S::FOLLOW;
    }
    default: return S::HIDEOWN;
  }
}

// The status holds team and phase in one number: 0 or 1 is the team itself, 2 or 3 the team plus
// 2. For team 1, status 3 gives DEFENSE and status 2 gives HARASSMENT; -1 gives ATTACK.
S DecisionBot::GetFlagStatus(int teamID) const {
  const Flag* flag = Flag::Instance.get();
  const int s = flag ? flag->GetStatusFlag() : -1;
  const int o = teamID == 0 ? 1 : 0;
  if (s == teamID) return S::PROTECT;
  if (s == teamID + 2) return S::DEFENSE;
  if (s == o) return S::RAID;
  if (s == o + 2) return S::HARASSMENT;
  return S::ATTACK;
}

// A null object, a missing manager and a negative count all read as 0, so callers can treat 0 as
// dead or absent.
int DecisionBot::GetCurrentHealth(const eng::GameObject* obj) {
  if (!obj) return 0;
  const auto* health = obj->GetComponent<AttackedManager>();
  return health && health->currentHealth > 0 ? health->currentHealth : 0;
}

// Objects on the bot's own layer or the Player layer are visible; for other layers the profile
// decides. Without a profile nothing is seen.
bool DecisionBot::IsSeeEnemy(const eng::GameObject& obj) const {
  if (!profile) return false;
  const int playerLayer = world().layers().NameToLayer("Player");
  if (obj.layer() == gameObject().layer() || obj.layer() == playerLayer) return true;
  return profile->IsCanSee(obj.layer());
}

int DecisionBot::GetNumberTeamAlive() const {
  int n = 0;
  for (const auto& mate : teamMates)
    if (GetCurrentHealth(mate.get()) > 0) ++n;
  return n;
}

// Hidden enemies are left out, so Check weighs the team against what this bot can see.
int DecisionBot::GetNumberEnemiesAlive() const {
  int n = 0;
  for (const auto& enemy : enemies)
    if (const eng::GameObject* e = enemy.get(); e && GetCurrentHealth(e) > 0 && IsSeeEnemy(*e)) ++n;
  return n;
}

// Unlike the enemy count, this ignores visibility: a living enemy out of sight within 20 units of
// the flag still blocks the steal.
bool DecisionBot::CheckStealFlag() const {
  if (enemies.empty() || !RestorePlayer::Instance.get()) return true;
  const eng::Vector3 flag = NeutralFlag();
  for (const auto& enemy : enemies)
    if (const eng::GameObject* e = enemy.get();
        e && GetCurrentHealth(e) > 0 && SqrDistance(e->transform().position(), flag) <= OUT_RANGE)
      return false;
  return true;
}

// True when no other mate is strictly closer to the flag. Two bots at equal distance can both get
// true, and a mate's health is not considered.
bool DecisionBot::StealFlagOrProtect() const {
  const eng::Vector3 flag = NeutralFlag();
  const float mine = SqrDistance(transform().position(), flag);
  for (const auto& mate : teamMates)
    if (const eng::GameObject* m = mate.get();
        m && m != &gameObject() && SqrDistance(m->transform().position(), flag) < mine)
      return false;
  return true;
}

// distanceFlag must be squared too, as Check passes it.
bool DecisionBot::CheckDistaneTeamateWithFlag(const std::vector<eng::Ref<eng::GameObject>>& teammate,
                                              float distanceFlag) const {
  const eng::Vector3 flag = NeutralFlag();
  for (const auto& mate : teammate)
    if (const eng::GameObject* m = mate.get();
        m && m != &gameObject() && SqrDistance(m->transform().position(), flag) < distanceFlag)
      return false;
  return true;
}

eng::GameObject* DecisionBot::PlayerNearest(const std::vector<eng::Ref<eng::GameObject>>& list) const {
  const eng::Vector3 here = transform().position();
  eng::GameObject* best = nullptr;
  // The bound starts at 100 units squared and the test is strict, so a target at exactly 100 units
  // is not taken.
  float bound = maxDistance * maxDistance;
  for (const auto& entry : list) {
    eng::GameObject* o = entry.get();
    if (!o || o == &gameObject() || GetCurrentHealth(o) <= 0 || !IsSeeEnemy(*o)) continue;
    const float d = SqrDistance(o->transform().position(), here);
    if (d < bound) {
      bound = d;
      best = o;
    }
  }
  return best;
}

// Distance only filters here: among visible living targets within 12 units (144 squared) the
// lowest health wins, and a tie keeps the earlier entry. onlyPlayer skips objects that carry
// BotLists, which bots do through DecisionBot.
eng::GameObject* DecisionBot::LowerHealthNearestPlayer(const std::vector<eng::Ref<eng::GameObject>>& list,
                                                       bool onlyPlayer) const {
  const eng::Vector3 here = transform().position();
  eng::GameObject* best = nullptr;
  int least = 0;
  for (const auto& entry : list) {
    eng::GameObject* o = entry.get();
    if (!o || o == &gameObject() || (onlyPlayer && o->GetComponent<BotLists>())) continue;
    const int health = GetCurrentHealth(o);
    if (health <= 0 || !IsSeeEnemy(*o) || SqrDistance(o->transform().position(), here) > 144) continue;
    if (!best || health < least) {
      best = o;
      least = health;
    }
  }
  return best;
}

// A draw up to and including rateChooseTarget prefers weak targets nearby, players before bots. If
// neither search finds one, or the draw is higher, the nearest enemy is used, which may be null.
eng::GameObject* DecisionBot::FindTarget() {
  const int rateChooseTarget = profile ? profile->profileAI.rateChooseTarget : 0;
  if (world().random().Range(0, 100) <= rateChooseTarget) {
    if (eng::GameObject* weakPlayer = LowerHealthNearestPlayer(enemies, true)) return weakPlayer;
    if (eng::GameObject* weak = LowerHealthNearestPlayer(enemies, false)) return weak;
  }
  return PlayerNearest(enemies);
}

// Prefers the enemy closest to the flag within 20 units of it, and falls back to the one nearest
// the bot, so the result can still be null.
eng::GameObject* DecisionBot::ProtectMate() const {
  const eng::Vector3 flag = NeutralFlag();
  eng::GameObject* best = nullptr;
  float bound = 0;
  for (const auto& entry : enemies) {
    eng::GameObject* o = entry.get();
    if (!o || GetCurrentHealth(o) <= 0 || !IsSeeEnemy(*o)) continue;
    const float d = SqrDistance(o->transform().position(), flag);
    if (d <= OUT_RANGE && (!best || d < bound)) {
      best = o;
      bound = d;
    }
  }
  return best ? best : PlayerNearest(enemies);
}

eng::Vector3 DecisionBot::NearestHide(const std::vector<eng::Vector3>& points) const {
  if (points.empty()) return {};
  const eng::Vector3 here = transform().position();
  eng::Vector3 best = points.front();
  for (const eng::Vector3& p : points)
    if (SqrDistance(p, here) < SqrDistance(best, here)) best = p;
  return best;
}

eng::Vector3 DecisionBot::HideNearestPlayer(eng::Vector3 position) const {
  const RestorePlayer* arena = RestorePlayer::Instance.get();
  if (!arena) return {};
  eng::Vector3 best{};
  // Points up to 10 units away count. The found flag lets a first point at exactly 100 squared
  // through, while later ones must be strictly closer. With no match the result is the zero
  // vector.
  float bound = 100;
  bool found = false;
  for (const eng::Vector3& p : arena->GetHideAreaAround()) {
    const float d = SqrDistance(p, position);
    if (d <= bound && (!found || d < bound)) {
      best = p;
      bound = d;
      found = true;
    }
  }
  return best;
}

eng::Vector3 DecisionBot::GetFollow() {
  const eng::Vector3 here = transform().position();
  const eng::GameObject* mate = nullptr;
  // There is no early exit, so the last mate in the list within 100 units is followed, not the
  // nearest.
  for (const auto& entry : teamMates)
    if (const eng::GameObject* m = entry.get();
        m && m != &gameObject() && SqrDistance(m->transform().position(), here) < maxDistance * maxDistance)
      mate = m;
  if (!mate) {
    const RestorePlayer* arena = RestorePlayer::Instance.get();
    return NearestHide(arena ? arena->GetHideAreaAround() : std::vector<eng::Vector3>{});
  }
  // Near the mate, whether or not a hide point lies near it: the point is
  // one the bot can drive to.
  const eng::Vector3 m = mate->transform().position();
  const eng::Vector2 c = world().random().insideUnitCircle();
  // Height is set to 0 and the offset stays within 5 units: a mate at (10, 2, 20) with c = (0.6,
  // -0.8) gives (13, 0, 16).
  return {m.x + 5 * c.x, 0, m.z + 5 * c.y};
}
