// The match car data of players and bots, from the car-info replies' texts.
#include <string>

#include "data/json_reader.hpp"
#include "engine/core/log.hpp"
#include "match/car_combat_link.hpp"
#include "match/manager/game_manager.hpp"

namespace {

const auto kProfileKeys = std::make_tuple(
    jr::K("hp", &GenericCar::hp), jr::K("def", &GenericCar::def), jr::K("speed", &GenericCar::speed),
    jr::K("size", &GenericCar::size), jr::K("dame", &GenericCar::dame), jr::K("armorBreak", &GenericCar::armorBreak),
    jr::K("critical", &GenericCar::critical), jr::K("rank", &GenericCar::range));

const auto kSkillKeys = std::make_tuple(
    jr::K("skillId", &GenericCarSkills::skill_id), jr::K("dame", &GenericCarSkills::dame),
    jr::K("delay", &GenericCarSkills::delay), jr::K("rank", &GenericCarSkills::range),
    jr::K("active_dame", &GenericCarSkills::active_dame), jr::K("active_time", &GenericCarSkills::active_time),
    jr::K("active_area", &GenericCarSkills::active_area), jr::K("slow_time", &GenericCarSkills::slow_time),
    jr::K("stun_time", &GenericCarSkills::stun_time), jr::K("silent_time", &GenericCarSkills::silent_time),
    jr::K("bomb_time", &GenericCarSkills::bomb_time), jr::K("heath_increase", &GenericCarSkills::health_increase),
    jr::K("def_increase", &GenericCarSkills::def_increase), jr::K("speed_increase", &GenericCarSkills::speed_increase),
    jr::K("dame_increase", &GenericCarSkills::dame_increase), jr::K("cast_time", &GenericCarSkills::cast_time),
    jr::K("duration_time", &GenericCarSkills::duration_time));

// The cars of one "carInfo" list, in order ("stars" is read by the server's
// format but not kept).
std::vector<GenericCarInfor> ReadCars(const jr::Json& entry) {
  std::vector<GenericCarInfor> cars;
  for (const jr::Json& car : jr::Elements(entry, "carInfo")) {
    GenericCarInfor info;
    info.car_id = jr::Int(car, "carId");
    info.profile = std::make_shared<GenericCar>(jr::Read<GenericCar>(jr::Get(car, "profile"), kProfileKeys));
    std::vector<GenericCarSkills> skills;
    for (const jr::Json& skill : jr::Elements(car, "skills"))
      skills.push_back(jr::Read<GenericCarSkills>(skill, kSkillKeys));
    info.skills = std::move(skills);
    cars.push_back(std::move(info));
  }
  return cars;
}

// The elements of a text that must be a JSON array of objects; nothing (logged) otherwise.
jr::Tree ParseList(const std::string& text, const char* what) {
  jr::Tree root = jr::Parse(std::string_view(text));
  if (!root || !jr::IsArray(*root)) {
    eng::Log::Warning(std::string("match: ") + what + " car data is not a JSON array; ignored");
    return jr::Tree();
  }
  return root;
}

// Stops a loader at an element that is not an object; what it read stays.
void NotAnObject(const char* what) {
  eng::Log::Warning(std::string("match: ") + what +
                    " car data holds an element that is not an object; the rest ignored");
}

bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

}  // namespace

void GameManager::LoadingGenericCarsProfiles(const std::string& dataAsJson) {
  if (Blank(dataAsJson)) return;
  const auto root = ParseList(dataAsJson, "player");
  if (!root) return;
  for (const jr::Json entry : jr::Elements(*root)) {
    if (!jr::IsObject(entry)) return NotAnObject("player");
    GenericUserInfor user;
    user.userID = jr::Str(entry, "uId");
    user.listCar = ReadCars(entry);
    listGenericUsers.push_back(std::move(user));
  }
  // The own car's profile waits for this before it takes its statistics.
  if (eng::GameObject* car = pPlayer.get()) CarCombatLink::Get().SetCarInfoplayer(*car);
}

void GameManager::LoadingCarInfoBot(const std::string& strjson) {
  if (strjson.empty()) return;
  const auto root = ParseList(strjson, "bot");
  if (!root) return;
  for (const jr::Json entry : jr::Elements(*root)) {
    if (!jr::IsObject(entry)) return NotAnObject("bot");
    BotInfor::GenericBotInfor bot;
    bot.botID = jr::Int(entry, "botId");
    bot.listCar = ReadCars(entry);
    listGenericBots.push_back(std::move(bot));
  }
}
