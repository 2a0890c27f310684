/*
 * Fills the first row of a car's level table, the one the driving and the skill lookups read, and
 * announces which car its user drives. Awake takes user and team from this client's session or,
 * for another client's car, the team from the room player's properties. After Start, a wait ends
 * on arrived car info or on the timeout, and SetInfor fills the row from the match's user records
 * or else from the local catalogue. A remote car's id, star and user come in through
 * DecodeReceiveData, before or after that wait; waitDone_ and isReady tell it whether to fill the
 * row itself.
 */
#include "car/profile_player.hpp"

#include "car/weapons/player_shooter_manager.hpp"
#include "data/json_writer.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "match/car_combat_link.hpp"
#include "match/hud/score_controller.hpp"
#include "match/manager/game_manager.hpp"
#include "net/messages/cs_match.hpp"
#include "net/netwowk_data.hpp"
#include "platform/room/network_view.hpp"

namespace {
constexpr float kDefaultRange = 5;
constexpr float kDefaultArea = 2;
constexpr int kAcherCarID = 11;
constexpr double kRespawnCost = 0.15;  // of the full hit points, per earlier respawn
constexpr double kStarGrowth = 0.1;    // per star level above 1

// Hit points after `respawns` earlier respawns: each costs the same share,
// truncated once.
int AfterRespawns(int hp, int respawns) { return hp - static_cast<int>(hp * kRespawnCost) * respawns; }

const GenericUserInfor* UserRecord(const GameManager& manager, const std::string& userID) {
  for (const GenericUserInfor& user : manager.listGenericUsers)
    if (user.userID == userID) return &user;
  return nullptr;
}

const GenericCarInfor* CarRecord(const rec::List<GenericCarInfor>& cars, int carID) {
  if (!cars) return nullptr;
  for (const GenericCarInfor& car : *cars)
    if (car.car_id == carID) return &car;
  return nullptr;
}

// Skill entry 1 to 3 of the level row, by skill index.
struct SkillSlot {
  float ProfilePlayer::LevelItem::*delay;
  float ProfilePlayer::LevelItem::*range;
  float ProfilePlayer::LevelItem::*area;
  float ProfilePlayer::LevelItem::*duration;
};
using Item = ProfilePlayer::LevelItem;
// Skill 1 has no area or duration field; the null members make FillSkills skip them.
constexpr SkillSlot kSkillSlots[] = {
    {&Item::delaySkill1, &Item::rankSkill1, nullptr, nullptr},
    {&Item::delaySkill2, &Item::rankSkill2, &Item::active_areaSkill2, &Item::active_duration2},
    {&Item::delaySkill3, &Item::rankSkill3, &Item::active_areaSkill3, &Item::active_duration3},
    {&Item::delaySkill4, &Item::rankSkill4, &Item::active_areaSkill4, &Item::active_duration4},
};

template <class Skill>
void FillSkills(Item& entry, const rec::List<Skill>& list, float scale) {
  if (!list) return;
  const std::vector<Skill>& skills = *list;
  // Stops at the shorter of the two tables; slots without a skill keep what the row already held.
  for (std::size_t i = 0; i < std::size(kSkillSlots) && i < skills.size(); ++i) {
    const SkillSlot& slot = kSkillSlots[i];
    entry.*slot.delay = skills[i].delay / scale;
    entry.*slot.range = skills[i].range / scale;
    if (slot.area) entry.*slot.area = skills[i].active_area / scale;
    if (slot.duration) entry.*slot.duration = skills[i].duration_time / scale;
  }
}
}  // namespace

void ProfilePlayer::Awake() {
  auto* view = gameObject().GetComponent<plat::room::NetworkView>();
  if (!view || view->IsMine()) {
    userID = *NetwowkData::uid;
    if (const NetwowkData* net = NetwowkData::instance_.get()) teamID = net->teamID;
  } else if (const plat::room::Player* owner = view->Owner()) {
    // The team property may be stored in either integer width, so the 16-bit form is tried when
    // the 32-bit one is absent. With neither, teamID stays as it was.
    if (auto team = owner->Property<std::int32_t>("teamID"))
      teamID = *team;
    else if (auto shortTeam = owner->Property<std::int16_t>("teamID"))
      teamID = *shortTeam;
  }
  if (!levelController) levelController = gameObject().GetComponent<LevelController>();
}

void ProfilePlayer::Start() {
  StartCoroutine(CountDownTimeout());
  StartCoroutine(WaitCarInfo());
}

eng::Routine ProfilePlayer::CountDownTimeout() {
  // Counts down beside WaitCarInfo, which gives up waiting when timeout reaches 0 or less.
  while (timeout > 0) {
    co_await eng::NextFrame();
    timeout -= world().clock().deltaTime;
  }
}

eng::Routine ProfilePlayer::WaitCarInfo() {
  co_await eng::WaitUntil([this] { return CarCombatLink::Get().IsCarInfoplayer(gameObject()) || timeout <= 0; });
  SetInfor(carID);
  // From here DecodeReceiveData may fill the row itself if this attempt found no data.
  waitDone_ = true;
  // Without a fill the cooldowns come from the template's entry 0.
  if (!listLevels.empty()) {
    const LevelItem& e = listLevels.front();
    if (auto* weapons = gameObject().GetComponent<PlayerShooterManager>()) {
      weapons->lstcooldown = {e.delaySkill1, e.delaySkill2, e.delaySkill3, e.delaySkill4};
      // The leading 0 keeps the skill positions aligned, since skill 1 has no active duration.
      weapons->lstCoolDownTwice = {0, e.active_duration2, e.active_duration3, e.active_duration4};
    }
  }
  isCarInfoplayer = true;
}

ProfilePlayer::LevelItem& ProfilePlayer::Entry0() {
  // A template without rows gets one here, so both fills can write to it; an existing row is
  // reused and keeps the fields they do not set.
  if (listLevels.empty()) listLevels.emplace_back();
  return listLevels.front();
}

float ProfilePlayer::GetRangeSkill(int index) const {
  if (listLevels.empty()) return kDefaultRange;
  const LevelItem& e = listLevels.front();
  switch (index) {
    case 0: return e.rankSkill1;
    case 1: return e.rankSkill2;
    case 2: return carID == kAcherCarID ? e.rankSkill2 : e.rankSkill3;
    case 3: return e.rankSkill4;
    default: return kDefaultRange;
  }
}

float ProfilePlayer::GetActiveArea(int index) const {
  if (listLevels.empty()) return kDefaultArea;
  const LevelItem& e = listLevels.front();
  switch (index) {
    case 1: return e.active_areaSkill2;
    case 2: return e.active_areaSkill3;
    case 3: return e.active_areaSkill4;
    // Index 0 also ends here, as skill 1 has no area.
    default: return kDefaultArea;
  }
}

void ProfilePlayer::SetInfor(int carID_) {
  const GameManager* manager = GameManager::Instance.get();
  const GenericUserInfor* user = manager ? UserRecord(*manager, userID) : nullptr;
  const GenericCarInfor* car =
      user && user->listCar && !user->listCar->empty() ? CarRecord(user->listCar, carID) : nullptr;
  // A missing manager, user, car or profile leads to the catalogue instead.
  if (!car || !car->profile) {
    SetInforLocal(carID_);
    return;
  }
  const GenericCar& p = *car->profile;
  LevelItem& e = Entry0();
  // Int fields divide as integers (truncating), float fields as floats.
  e.damage = p.dame / 1000;
  // The respawn cost is taken from the value already divided: hp 1005900 becomes 1005, each
  // respawn costs 150 (150.75 cut), and two leave 705.
  e.HP = AfterRespawns(p.hp / 1000, numberRespawn);
  e.def = p.def / 1000;
  e.speed = p.speed / 1000;
  e.size = static_cast<float>(p.size / 1000);
  e.armorBreak = static_cast<float>(p.armorBreak / 1000);
  e.critical = static_cast<float>(p.critical / 1000);
  e.rank = p.range / 1000;
  FillSkills(e, car->skills, 1000);
  isReady = true;
}

void ProfilePlayer::SetInforLocal(int carID_) {
  const auto& store = *MenuData::_menuData;
  const RovarkGenericInfor::GenericCarInforDetail* detail = nullptr;
  for (const auto& d : store.listGenericCarsDetails)
    if (d.car_id == carID_) {
      detail = &d;
      break;
    }
  // Without a catalogue profile the row and isReady stay untouched, so a later call can still fill
  // them.
  if (!detail || !detail->profile) return;
  const RovarkGenericInfor::CarUserDetail* owned = nullptr;
  for (const auto& c : store.listUserCarsDetails)
    if (c.car_id == carID_) {
      owned = &c;
      break;
    }
  const auto& p = *detail->profile;
  LevelItem& e = Entry0();
  e.damage = p.dame;
  e.HP = p.hp;
  e.def = p.def;
  e.speed = static_cast<float>(p.speed);
  e.size = p.size;
  e.armorBreak = p.armorBreak;
  e.critical = p.critical;
  e.rank = p.range;
  FillSkills(e, detail->skills, 1);
  if (owned) {
    star = owned->star > 0 ? owned->star : 1;
    // Growth compounds and the integer fields are cut at each level: HP 1005 at star 3 goes to
    // 1105 and then 1215.
    for (int s = 1; s < star; ++s) {
      e.HP += static_cast<int>(e.HP * kStarGrowth);
      e.damage += static_cast<int>(e.damage * kStarGrowth);
      e.def += e.def * static_cast<float>(kStarGrowth);
    }
    // Respawn costs are a share of the grown hit points, so this follows the loop.
    e.HP = AfterRespawns(e.HP, numberRespawn);
  } else {
    star = 1;
  }
  isReady = true;
}

void ProfilePlayer::SetPlayer(const UserCar& userCar) {
  // A car the garage does not hold (its star reads 0) drives at star 1, as
  // the catalogue fill counts it; the copies on the other clients ignore a
  // record whose star is 0 and would never learn who drives this car.
  const UserCar car{userCar.carId, userCar.star > 0 ? userCar.star : 1};
  star = car.star;
  SetProfilePlayer(userID, car);
}

void ProfilePlayer::SetProfilePlayer(const std::string& jUserId, const UserCar& userCar) {
  StartCoroutine(AddToScoreboard());
  SetLeveCar(userCar.star);
  // A match that already has this user's record with this car needs no announcement, so nothing is
  // sent.
  if (const GameManager* manager = GameManager::Instance.get())
    if (const GenericUserInfor* user = UserRecord(*manager, jUserId); user && CarRecord(user->listCar, carID)) return;
  jr::Builder car = jr::Builder::Object().Set("carId", userCar.carId).Set("star", userCar.star);
  jr::Builder list = jr::Builder::Array().Add(
      jr::Builder::Object().Set("uId", jUserId).Set("carList", jr::Builder::Array().Add(std::move(car))));
  OSNet::CSCarInfoPlayer{*NetwowkData::uid, list.Dump()}.Send();
}

eng::Routine ProfilePlayer::AddToScoreboard() {
  co_await eng::WaitUntil([] { return ScoreController::Instance.get() != nullptr; });
  ScoreController::Instance->AddPlayer(&gameObject(), userID);
  isAddScore = true;
}

void ProfilePlayer::SetLeveCar(int star_) {
  // Integer division moves the look on one level every five stars: star 4 gives 0, star 5 gives 1.
  if (LevelController* look = levelController.get()) look->SetLevel(star_ / 5);
}

void ProfilePlayer::DecodeReceiveData(std::int16_t carID_, std::int16_t star_, const std::vector<std::uint8_t>& userID_,
                                      bool& onceReceive) {
  std::string id(userID_.begin(), userID_.end());
  // A record without a user, with a negative car or without a star changes nothing and leaves
  // onceReceive as it was.
  if (id.empty() || carID_ < 0 || star_ <= 0) return;
  onceReceive = true;
  // The members are set before SetProfilePlayer runs, because its record check reads carID and the
  // scoreboard entry reads userID.
  star = star_;
  carID = carID_;
  userID = std::move(id);
  SetProfilePlayer(userID, UserCar{carID, star});
  // A copy whose wait ended before its car was known fills its table now.
  if (waitDone_ && !isReady) SetInfor(carID);
}
