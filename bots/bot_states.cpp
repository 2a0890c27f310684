// A bot's behaviour states on its owning client: each state runs one timed
// routine (drive to a point of the arena, wait, or fight in the movement
// loop) and, when done, asks the planner for the next state.
#include <algorithm>
#include <mutex>

#include "bots/bot_attacked_manager.hpp"
#include "bots/bot_controller.hpp"
#include "bots/bot_math.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "match/flag.hpp"
#include "match/game_manager.hpp"
#include "match/restore_player.hpp"

using botmath::TurnFlat;
using S = DecisionBot::STATE;

namespace {

// Keeps one state routine current per bot and chains them: SwitchState stops the old one,
// StateRoutine builds the next, and a finished routine calls SwitchState or CheckNext as its last
// act. The fighting states share MoveLoop, which picks a target, gives way to dodging, and
// otherwise hands over to Move, then Attack or RunAway, which end in a navigation destination.
// Timers such as timeCount, timerMove and timerChange live in the controller and outlast a
// routine, so the waits reset timeCount themselves. Pointers to targets are fetched again after a
// wait, because the object may vanish meanwhile.
constexpr float kArrived = 0.2f;  // squared distance of an arrival
constexpr float kDecisionEvery = 0.2f;
constexpr float kDriveProgress = 0.1f;  // units nearer that count as progress
constexpr float kDriveStall = 3;        // seconds without progress that end a drive

bool TeamMatch() {
  const GameManager* match = GameManager::Instance.get();
  return match && match->modeGame == ModeType::TEAM;
}

}  // namespace

int BotController::TeamID() const { return profile ? profile->Bot.teamID : -1; }

// The time received shortens the next timed wait: with timeWaiting 5 and an offset of 2, WaitState
// ends after 3 seconds and then clears the offset.
void BotController::DecodeState(std::int16_t stage, std::int16_t time) {
  syncState = stage;
  timeOffset = time;
}

void BotController::SwitchState(STATE state, int type) {
  // The lock is still held while StartCoroutine runs the first step, which may switch again, so
  // the mutex must allow the same thread to lock it twice.
  std::scoped_lock lock(**objLock);
  currentState = state;
  StopCoroutine(currentRoutine);
  currentRoutine = {};
  // Numbers this switch. A nested one raises the count further, so the comparison at the end fails
  // and the outer call does not overwrite the newer handle.
  const unsigned mine = ++switchCount_;
  eng::Routine routine = StateRoutine(state, type);
  // A state the map gives nothing to do (no hide or event points, a flag
  // state outside a team match) passes on to the planner's next state, so
  // the bot is never parked in it for the rest of the battle; the fight
  // loop closes the chain.
  for (int hops = 0; !routine.valid() && hops < DecisionBot::kStateCount; ++hops) {
    // The last permitted hop, or a missing planner, forces ATTACK, for which StateRoutine has a
    // routine whatever the map offers. Earlier hops ask the planner what follows the state that
    // had nothing to do.
    state = hops + 1 < DecisionBot::kStateCount && decisionBot ? decisionBot->Check(state) : S::ATTACK;
    currentState = state;
    routine = StateRoutine(state, 0);
  }
  if (!routine.valid()) return;
  eng::RoutineHandle handle = StartCoroutine(std::move(routine));
  // A first step that switched again leaves the inner routine current.
  if (switchCount_ == mine) currentRoutine = handle;
}

void BotController::StartAState(STATE state) {
  StopCoroutine(currentRoutine);
  SwitchState(state, 0);
}

void BotController::StartStatus() {
  if (!decisionBot) return;
  // START and OPENGAME are only questions to the planner here; the state that runs is its answer.
  const bool died = profile && profile->IsOnceDead();
  SwitchState(decisionBot->Check(died ? S::START : S::OPENGAME), 0);
}

// An empty routine tells SwitchState that the state has nothing to do here, which sends it on to
// another state.
eng::Routine BotController::StateRoutine(STATE state, int type) {
  RestorePlayer* arena = RestorePlayer::Instance.get();
  const int team = TeamID();
  const auto nearest = [this](const std::vector<eng::Vector3>& points) {
    // front() needs at least one point, so the cases below test for an empty list before calling
    // this.
    return decisionBot ? decisionBot->NearestHide(points) : points.front();
  };
  switch (state) {
    case S::DONTMOVE: return DontMove();
    case S::RUNAROUND: return arena ? RunAround() : eng::Routine{};
    case S::GOTOBORDER: return arena ? GotoBorder() : eng::Routine{};
    case S::HIDEOWN: {
      if (!arena) return {};
      auto points = world().random().Range(0, 2) == 0 ? arena->GetLeftHideArea(team) : arena->GetRightHideArea(team);
      if (points.empty()) return {};
      return Hide(std::move(points));
    }
    case S::HIDESIDE: {
      if (!arena) return {};
      const auto points = arena->GetHideArearInside(team == 0 ? 1 : 0);
      if (points.empty()) return {};
      return HideAround(nearest(points), 3);
    }
    case S::HIDEAROUND:
    case S::HIDEATTACK: {
      const auto points = arena ? arena->GetHideAreaAround() : std::vector<eng::Vector3>{};
      // Without hiding points HIDEATTACK goes straight to fighting, while HIDEAROUND is passed on.
      if (points.empty()) return state == S::HIDEATTACK ? MoveLoop(S::ATTACK) : eng::Routine{};
      // HIDEAROUND waits in hiding for type 0 only. After harassment HideAround switches with type
      // 1, which gives kind 2 and goes back to the planner on arrival.
      const int kind = state == S::HIDEATTACK ? 1 : (type == 0 ? 0 : 2);
      return HideAround(nearest(points), kind);
    }
    case S::GETITEM:
    case S::GETITEMANDDEFENSE: {
      const auto points = arena ? arena->GetPositionEvents() : std::vector<eng::Vector3>{};
      if (points.empty()) return {};
      // Of the first two event points the nearer, the second on a tie; a map
      // with one point uses it.
      eng::Vector3 point = points.front();
      if (points.size() > 1) {
        const eng::Vector3 here = transform().position();
        if ((points[1] - here).sqrMagnitude() <= (points[0] - here).sqrMagnitude()) point = points[1];
      }
      return HideAround(point, state == S::GETITEM ? 4 : 5);
    }
    case S::TOWARDFLAG:
    case S::STEALFLAG:
      if (!arena || !TeamMatch()) return {};
      return HideAround(arena->GetPositionFlag(team), state == S::TOWARDFLAG ? 6 : 7);
    case S::GETFLAG: return TeamMatch() ? GetFlag() : eng::Routine{};
    case S::ATTACK:
    case S::PROTECT:
    case S::STRAIGHTATTACK: return MoveLoop(state);
    case S::DEFENSE:
    case S::COMPARE:
    case S::RAID: return WaitThenCheck(state);
    case S::HARASSMENT: return WaitThenCheck(state);
    case S::FOLLOW: return decisionBot ? HideAround(decisionBot->GetFollow(), 2) : eng::Routine{};
    default: return {};
  }
}

eng::Routine BotController::DriveTo(eng::Vector3 point) {
  // A point the bot cannot reach (off the mesh, inside an obstacle, above
  // the ground) ends the drive once the bot has come no nearer for a while,
  // so the state goes on instead of waiting there for the rest of the battle.
  float nearest = eng::Vector3::Distance(transform().position(), point), stalled = 0;
  // The limit is a squared distance, so the bot has arrived at about 0.45 units.
  while ((transform().position() - point).sqrMagnitude() > kArrived) {
    SetNavDestination(point);
    co_await eng::NextFrame();
    const float now = eng::Vector3::Distance(transform().position(), point);
    // Progress is measured from the best distance so far, not from the last frame, so a slow
    // approach still counts. From 5.0, reaching 4.95 changes nothing, but going below 4.9 restarts
    // the stall time.
    if (now < nearest - kDriveProgress) {
      nearest = now;
      stalled = 0;
    } else if ((stalled += world().clock().deltaTime) >= kDriveStall) {
      co_return;
    }
  }
}

eng::Routine BotController::WaitState(bool resetFirst) {
  if (resetFirst) timeCount = 0;
  while (timeCount < timeWaiting - timeOffset) {
    timeCount += world().clock().deltaTime;
    co_await eng::NextFrame();
  }
  // Clearing the offset too makes it shorten one wait only.
  timeCount = timeOffset = 0;
  CheckNext(S::START);
}

eng::Routine BotController::DontMove() { co_await WaitState(true); }

eng::Routine BotController::RunAround() {
  float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
  if (RestorePlayer* arena = RestorePlayer::Instance.get()) arena->GetBorder(TeamID(), minX, maxX, minZ, maxZ);
  // A minimum above its maximum means there is no usable area; the bot then just lets the time run
  // out.
  const bool box = minX <= maxX && minZ <= maxZ;
  timeCount = 0;
  while (timeCount < timeWaiting - timeOffset) {
    if (box) SetNavDestination({world().random().Range(minX, maxX), 0, world().random().Range(minZ, maxZ)});
    // The loop sleeps 0.2 seconds per round while deltaTime covers a single frame, so the pause is
    // added by hand.
    timeCount += world().clock().deltaTime + 0.2f;
    co_await eng::WaitSeconds(0.2);
  }
  timeCount = timeOffset = 0;
  CheckNext(S::START);
}

eng::Routine BotController::GotoBorder() {
  if (RestorePlayer* arena = RestorePlayer::Instance.get()) SetNavDestination(arena->GetNearBorder(TeamID()));
  co_await WaitState(true);
}

// The list is taken by value because the routine runs on over many frames, after the caller's copy
// is gone.
eng::Routine BotController::Hide(std::vector<eng::Vector3> points) {
  // Three points of the area, or as many as it has.
  const std::size_t count = std::min<std::size_t>(points.size(), 3);
  for (std::size_t i = 0; i < count; ++i) co_await DriveTo(points[i]);
  CheckNext(S::HIDEOWN);
}

// One drive to a point, then what the kind asks: 0 hide and wait, 1 attack
// straight, 2 planner after harassment, 3 hide side, 4 item, 5 item and
// defence, 6 toward the flag, 7 steal the flag.
eng::Routine BotController::HideAround(eng::Vector3 point, int kind) {
  co_await DriveTo(point);
  // Each branch ends the routine with a switch, which starts the successor, so nothing may follow
  // it. DriveTo also returns after a stall, so the bot need not be at the point here.
  switch (kind) {
    case 0:
      timeCount = 0;
      while (timeCount < 3 - timeOffset) {
        timeCount += world().clock().deltaTime;
        co_await eng::NextFrame();
      }
      timeCount = timeOffset = 0;
      CheckNext(S::HIDEAROUND);
      break;
    case 1: SwitchState(S::STRAIGHTATTACK, 0); break;
    case 2: SwitchState(decisionBot ? decisionBot->Check(S::HARASSMENT) : S::ATTACK, 1); break;
    case 3: CheckNext(S::HIDESIDE); break;
    case 4: CheckNext(S::GETITEM); break;
    case 5: CheckNext(S::COMPARE); break;
    case 6: CheckNext(S::TOWARDFLAG); break;
    default: SwitchState(S::GETFLAG, 0); break;
  }
}

eng::Routine BotController::WaitThenCheck(STATE state) {
  // Waiting a frame keeps a planner that answers with another such state from nesting switch
  // within switch in a single frame.
  co_await eng::NextFrame();
  if (state == S::HARASSMENT)
    SwitchState(decisionBot ? decisionBot->Check(S::HARASSMENT) : S::ATTACK, 1);
  else
    CheckNext(state);
}

eng::Routine BotController::GetFlag() {
  if (eng::NavMeshAgent* agent = nav.get(); agent && agent->enabled()) agent->SetStopped(true);
  // Drops the old target so that nothing is pursued while the bot stands at the flag.
  player = nullptr;
  const int team = TeamID();
  Flag* flag = Flag::Instance.get();
  if (BotAttackedManager* health = botHealth.get()) {
    // Only an unclaimed flag of another team is claimed. In the other cases the bot stays if it is
    // already the claimer, and otherwise leaves for the state the planner names.
    if (flag && !flag->isActing() && flag->flagOfTeam != team) {
      health->Active();
      // The claim goes through the server and comes back a little later:
      // give it a short, bounded wait before reading the flag as unclaimed.
      float waited = 0;
      // The flag is looked up again on each pass, since it may disappear during the wait. Running
      // out of time is not handled here: the loop below finds the flag unclaimed and switches to
      // ATTACK.
      while (waited < kClaimWait && (flag = Flag::Instance.get()) && !flag->isActing()) {
        waited += world().clock().deltaTime;
        co_await eng::NextFrame();
      }
    } else {
      const eng::GameObject* claimer = flag ? flag->GetCarActiveFlag() : nullptr;
      if (claimer != &gameObject()) {
        SwitchState(decisionBot ? decisionBot->GetFlagStatus(team) : S::ATTACK, 0);
        co_return;
      }
    }
  }
  timeCount = 0;
  while (true) {
    flag = Flag::Instance.get();
    // The time only grows while this bot is the claimer. When it runs out the bot goes over to
    // DEFENSE.
    if (timeCount > timeWaitGetFlag - timeOffset) {
      timeCount = timeOffset = 0;
      SwitchState(S::DEFENSE, 0);
      co_return;
    }
    if (!flag || !flag->isActing()) {
      timeCount = timeOffset = 0;
      SwitchState(S::ATTACK, 0);
      co_return;
    }
    if (flag->GetCarActiveFlag() == &gameObject()) {
      timeCount += world().clock().deltaTime;
      co_await eng::NextFrame();
      continue;
    }
    // Someone else holds the flag now: if it is the own team's the bot defends, otherwise it goes
    // for the carrier.
    SwitchState(flag->flagOfTeam == team ? S::DEFENSE : S::STRAIGHTATTACK, 0);
    co_return;
  }
}

void BotController::SetVelocity(eng::Vector3 direction, float factor) {
  eng::NavMeshAgent* agent = nav.get();
  if (!agent) return;
  // Speed 0 stops the agent and also guards the division below.
  if (speed == 0) {
    agent->SetVelocity({});
    return;
  }
  agent->SetVelocity(direction.normalized() * (percentSpeed / speed) * factor);
}

eng::Routine BotController::MoveLoop(STATE state) {
  for (bool first = true;; first = false) {
    // The first round skips the planner, as the state has only just been chosen. Without a team or
    // a planner the bot stays in this state.
    if (!first && TeamID() != -1 && decisionBot) {
      const STATE next = decisionBot->Check(state);
      if (next != state) {
        SwitchState(next, 0);
        co_return;
      }
    }
    if (isDie) co_return;
    if (!IsMine()) {
      isRun = false;
      if (eng::NavMeshAgent* agent = nav.get()) agent->SetEnabled(false);
      co_return;
    }
    DecisionBot* brain = decisionBot.get();
    if (state == S::STRAIGHTATTACK) {
      const Flag* flag = Flag::Instance.get();
      eng::GameObject* carrier = flag ? flag->GetCarActiveFlag() : nullptr;
      // With no carrier there is nothing to chase, so the state is left depending on whose flag it
      // is.
      if (!carrier) {
        SwitchState(flag && flag->flagOfTeam == TeamID() ? S::DEFENSE : S::ATTACK, 0);
        co_return;
      }
      player = carrier;
    } else if (state == S::PROTECT) {
      eng::GameObject* guard = brain ? brain->ProtectMate() : nullptr;
      if (!guard) {
        SwitchState(S::HIDESIDE, 0);
        co_return;
      }
      // In PROTECT the object from ProtectMate takes the place of an enemy in player, and the
      // movement below works on it the same way.
      player = guard;
    } else if (!isAttack3 || !isFireFind) {
      player = brain ? brain->FindTarget() : nullptr;
      if (isAttack3) {
        isFireFind = true;
        StartCoroutine(ChangeDirectionFire());
      }
    }
    const eng::GameObject* target = player.get();
    if (!target || isRocketBotRotate || swordSkill4) {
      co_await eng::NextFrame();
      continue;
    }
    const float dt = world().clock().deltaTime;
    const float d2 = (target->transform().position() - transform().position()).sqrMagnitude();
    // Leaves the steering to the sidestep for as long as IEDodgeBullet lasts; a new destination
    // now would work against it.
    if (profile && profile->profileAI.isDodge && hasBullet) {
      co_await eng::WaitSeconds(0.2);
      SetAnim();
      continue;
    }
    if (timerFreeze > 0) {
      SetAnim();
      co_await eng::NextFrame();
      continue;
    }
    if (eng::NavMeshAgent* agent = nav.get()) agent->SetSpeed(speed);
    isIdle = false;
    const eng::Vector3 forward = transform().forward();
    const eng::Vector3 v = DodgeHighBullet();
    // Zero means that DodgeHighBullet has already filled bullet and hasBullet, which
    // StartDodgeBullet relies on.
    if (v.sqrMagnitude() == 0) {
      StartDodgeBullet();
    } else if (!(v == forward)) {
      // Danger ahead: take the free direction.
      const eng::Vector3 u = v.normalized();
      // With a percentAddSpeed of 0.5 the sped-up factor is 6 instead of 4.
      SetVelocity(u, speedUpSkill ? 4 * (1 + percentAddSpeed) : 4);
      if (speedUpSkill) {
        // The sped-up bot commits to a point 7 units away for 0.7 seconds; the slower one takes
        // short steps of 0.4 and looks again next frame.
        SetNavDestination(transform().position() + u * 7);
        co_await eng::WaitSeconds(0.7);
      } else {
        SetNavDestination(transform().position() + u * 0.4f);
      }
    } else {
      timerMove += dt;
      bool moved = false;
      if (isSwordBot) {
        if (timerMove >= kDecisionEvery) {
          co_await Move(state);
          moved = true;
        }
      } else {
        timeChangeMove += dt;
        // Bots other than sword bots follow a cycle: about 5 seconds of plain moves, then up to
        // 5.7 seconds darting sideways if the target is within 10 units, then back to zero. At 12
        // units d2 is 144, so the plain moves continue.
        if (timeChangeMove >= 5 && timeChangeMove <= 5.7f && d2 <= 100) {
          if (timerMove >= kDecisionEvery) {
            if (state == S::STRAIGHTATTACK)
              co_await Move(S::STRAIGHTATTACK);
            else
              co_await SpeciallyMove();
            moved = true;
          }
        } else if (timeChangeMove <= 5.7f) {
          // Drives the change of sides in ChoosePointToMove and IERunAWay, and stands still during
          // the special moves.
          timerChange += dt;
          if (timerMove >= kDecisionEvery) {
            co_await Move(state);
            moved = true;
          }
        } else {
          timeChangeMove = 0;
        }
      }
      // Reset only after a move was made, which keeps decisions at least kDecisionEvery apart.
      if (moved) timerMove = 0;
    }
    SetAnim();
    co_await eng::NextFrame();
  }
}

eng::Routine BotController::Move(STATE state) {
  const eng::GameObject* target = player.get();
  if (!target || !IsMine()) co_return;
  eng::NavMeshAgent* agent = nav.get();
  if (agent) {
    if (agent->enabled()) agent->SetStopped(false);
    agent->SetSpeed(speed);
  }
  const float dis = eng::Vector3::Distance(target->transform().position(), transform().position());
  // Keeps the present direction and only sets the strength anew, in the slower case just within 9
  // units of the target.
  if (agent && speedUpSkill)
    SetVelocity(agent->velocity(), 8);
  else if (agent && dis <= 9 && !isAttack3)
    SetVelocity(agent->velocity(), 4);
  if (state == S::STRAIGHTATTACK) {
    co_await Attack(dis);
  } else {
    const int p = profile ? profile->profileAI.percentHealth : 0;
    const AttackedManager* health = botHealth.get();
    // The percentage is cut to a whole number, and a bot without health data counts as 100.
    const int h =
        health && health->maxHealth > 0 ? static_cast<int>(100.0 * health->currentHealth / health->maxHealth) : 100;
    // A threshold of 0 or less turns retreating off. With a threshold of 30 the bot is healthy
    // from 31 upward; at exactly 30 it is not.
    const bool healthy = p <= 0 || p < h;
    const bool wantsItem = !healthy || (profile && profile->profileAI.isGetHealth);
    const eng::GameObject* item = wantsItem ? GetNearItem() : nullptr;
    // An item in reach goes before both fighting and fleeing, even for a healthy bot if its
    // profile has isGetHealth.
    if (item)
      SetNavDestination(item->transform().position());
    else if (healthy)
      co_await Attack(dis);
    else
      co_await RunAway(dis);
  }
  co_await eng::NextFrame();
}

eng::Routine BotController::Attack(float dis) {
  if (isFire && isAttack3) {
    co_await ChoosePointToMove(30, 45, 1, 3);
  } else if (isFire) {
    co_await ChoosePointToMove(20, 30, 2, 3);
  } else if (!speedUpSkill) {
    if (dis <= 9)
      co_await ChoosePointToMove(30, 90, 2, 3);
    else
      co_await ChoosePointToMove(20, 45, 2, 3);
  } else {
    const eng::GameObject* target = player.get();
    if (!target) co_return;
    const eng::Vector3 toward = target->transform().position() - transform().position();
    // 81 is 9 squared: the rush is for targets farther than 9 units, and a stuck bot leaves it out
    // so as not to push on into the obstacle.
    if (toward.sqrMagnitude() > 81 && !isStuck) SetVelocity(toward, 8);
    co_await ChoosePointToMove(0, 10, 3, 4);
  }
}

// Picks a point off the straight line to the target, with timerChange choosing the side: +a up to
// 4, -a up to 8, then one straight approach that starts the cycle over.
eng::Routine BotController::ChoosePointToMove(float minAngle, float maxAngle, float minDistance, float maxDistance) {
  const eng::GameObject* target = player.get();
  if (!target || !nav) co_return;
  const float a = world().random().Range(minAngle, maxAngle);
  const eng::Vector3 here = transform().position();
  eng::Vector3 d = botmath::Flat(target->transform().position() - here);
  if (timerChange <= 4) {
    d = TurnFlat(d, a);
    if (HasObstacle(here, here + d * 4)) {
      // Turning back by the same angle restores the straight line. Setting timerChange to 4 ends
      // this side early, so the other one begins as soon as the timer moves on.
      d = TurnFlat(d, -a);
      timerChange = 4;
    }
  } else if (timerChange <= 8) {
    d = TurnFlat(d, -a);
    if (HasObstacle(here, here + d * 4)) {
      d = TurnFlat(d, a);
      timerChange = 8;
    }
  } else {
    timerChange = 0;
  }
  d = d.normalized() * world().random().Range(minDistance, maxDistance);
  // A free way is the one place where the stuck state is cleared.
  if (!HasObstacle(here, here + d)) {
    countStuck = 0;
    isStuck = false;
    SetNavDestination(here + d);
    co_await eng::NextFrame();
    co_return;
  }
  if (countStuck < 255) ++countStuck;
  // The first two blocked tries only cost a frame, in case the way opens up; the third starts the
  // search. A bot already marked stuck searches at once.
  if (countStuck <= 2 && !isStuck) {
    co_await eng::NextFrame();
    co_return;
  }
  isStuck = true;
  stuckGaveUp_ = false;
  // The stuck search turns around the target one step a frame; walled in on
  // every side it gives up after a full set of steps and sets no destination.
  for (int k = 0; k < kSearchSteps; ++k) {
    // The turns add up to 0, 10, 30, 60, 100 degrees and so on, always at 3 units from the target.
    d = TurnFlat(d, static_cast<float>(k) * 10).normalized() * 3;
    co_await eng::NextFrame();
    // The target may have gone during the frame just waited, so it is read again before use.
    target = player.get();
    if (!target) co_return;
    const eng::Vector3 around = target->transform().position();
    if (HasObstacle(around, around + d)) continue;
    SetNavDestination(around + d);
    co_await eng::NextFrame();
    co_return;
  }
  // Reached only when the full set of steps found no free point; the early returns above leave it
  // false.
  stuckGaveUp_ = true;
}

eng::Routine BotController::RunAway(float dis) {
  const int rateFight = profile ? profile->profileAI.rateFight : 0;
  // rateFight is the chance in percent that a weakened bot fights on: with 30, rolls from 0 to 29
  // attack.
  if (world().random().Range(0, 100) < rateFight)
    co_await Attack(dis);
  else
    co_await IERunAWay();
  co_await eng::NextFrame();
}

eng::Routine BotController::IERunAWay() {
  const eng::GameObject* target = player.get();
  if (!target) co_return;
  // The position is copied before the wait, so the target may disappear without harm to the rest
  // of the routine.
  const eng::Vector3 p = target->transform().position();
  co_await eng::NextFrame();
  const auto a = static_cast<float>(world().random().Range(0, 60));
  eng::Vector3 d = transform().position() - p;
  if (timerChange <= 4)
    d = TurnFlat(d, a);
  else if (timerChange <= 8)
    d = TurnFlat(d, -a);
  else
    timerChange = 0;
  // The distance is counted from where the target stood, not from the bot, so a bot already 12
  // units away may move only slightly.
  SetNavDestination(p + d.normalized() * world().random().Range(10.0f, 15.0f));
}

eng::Routine BotController::SpeciallyMove() {
  if (!IsMine()) co_return;
  eng::Random& random = world().random();
  switch (random.Range(0, 4)) {
    case 0:
      // The side is passed on before it is flipped, so this dart uses the old side and the next
      // one starts from the opposite.
      co_await MoveZigZag(pivot, static_cast<float>(random.Range(60, 120)));
      pivot = !pivot;
      break;
    case 1: co_await MoveZigZag(pivot, static_cast<float>(random.Range(60, 120))); break;
    // Angles of 120 to 180 lead backwards, unlike the mostly sideways darts of the other cases.
    case 2: co_await MoveZigZag(pivot, static_cast<float>(random.Range(120, 180))); break;
    default: {
      const auto a = static_cast<float>(random.Range(60, 120));
      pivot = random.Range(0, 2) == 0;
      co_await MoveZigZag(pivot, a);
    }
  }
}

eng::Routine BotController::MoveZigZag(bool side, float a) {
  // True turns by +a and false by -a from the present heading, so successive darts build on
  // wherever the car then faces.
  const eng::Vector3 f = TurnFlat(transform().forward(), side ? a : -a);
  SetNavDestination(transform().position() + f * world().random().Range(1.5f, 2.0f));
  SetVelocity(f, speedUpSkill ? 8 : 4);
  co_await eng::WaitSeconds(0.1);
}

eng::Routine BotController::ChangeDirectionFire() {
  co_await eng::WaitSeconds(1);
  // Lets MoveLoop look for a target again.
  isFireFind = false;
}
