// Decoding of the car catalogue file "car_profile.json" and of the shipped car
// descriptions "JsonConfig/garage" into the menu's data store.
#include <algorithm>
#include <tuple>

#include "data/json_reader.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/assets/resources.hpp"
#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/player_prefs.hpp"
#include "match/tutorial/tutorial_manager.hpp"
#include "menu/setting_profile.hpp"
#include "menu/ui_control.hpp"
#include "net/netwowk_data.hpp"

namespace {
// The catalogue's records by their plain names (declarations, not the whole
// namespace, so batched builds of this folder see no other names).
using jr::K;
using RovarkGenericInfor::CarClassInfor;
using RovarkGenericInfor::GenericCarDescription;
using RovarkGenericInfor::GenericCarInforDetail;
using RovarkGenericInfor::GenericCarProfile;
using RovarkGenericInfor::GenericCarSkillDescription;
using RovarkGenericInfor::GenericCarSkillsDetail;

// "rank" is the range, in skills and profiles alike.
const auto kSkillKeys = std::make_tuple(
    K("skill_id", &GenericCarSkillsDetail::skill_id), K("dame", &GenericCarSkillsDetail::dame),
    K("delay", &GenericCarSkillsDetail::delay), K("rank", &GenericCarSkillsDetail::range),
    K("active_dame", &GenericCarSkillsDetail::active_dame), K("active_time", &GenericCarSkillsDetail::active_time),
    K("active_area", &GenericCarSkillsDetail::active_area), K("slow_time", &GenericCarSkillsDetail::slow_time),
    K("stun_time", &GenericCarSkillsDetail::stun_time), K("silent_time", &GenericCarSkillsDetail::silent_time),
    K("bomb_time", &GenericCarSkillsDetail::bomb_time), K("heath_increase", &GenericCarSkillsDetail::heath_increase),
    K("def_increase", &GenericCarSkillsDetail::def_increase),
    K("speed_increase", &GenericCarSkillsDetail::speed_increase),
    K("dame_increase", &GenericCarSkillsDetail::dame_increase), K("cast_time", &GenericCarSkillsDetail::cast_time),
    K("duration_time", &GenericCarSkillsDetail::duration_time));

const auto kProfileKeys =
    std::make_tuple(K("hp", &GenericCarProfile::hp), K("def", &GenericCarProfile::def),
                    K("speed", &GenericCarProfile::speed), K("size", &GenericCarProfile::size),
                    K("dame", &GenericCarProfile::dame), K("armor_break", &GenericCarProfile::armorBreak),
                    K("critical", &GenericCarProfile::critical), K("rank", &GenericCarProfile::range));

const auto kClassKeys =
    std::make_tuple(K("language_id", &CarClassInfor::languateId), K("class_id", &CarClassInfor::classId),
                    K("class_name", &CarClassInfor::className));

// The skill ids of a profile entry, "101,102,103,104"; a piece that does not
// parse counts as -1. The list is read as one JSON text (an array); only
// when a piece is not a value of its own is each piece read by itself.
std::vector<int> SkillIds(const rec::Text& text) {
  std::vector<int> ids;
  if (!text) return ids;
  const std::size_t pieces = static_cast<std::size_t>(std::count(text->begin(), text->end(), ',')) + 1;
  if (const jr::Tree list = jr::Parse(std::string_view("[" + *text + "]")); list && jr::Count(*list) == pieces) {
    for (const jr::Json id : jr::Elements(*list)) ids.push_back(jr::IsInteger(id) ? jr::Int(id) : -1);
    return ids;
  }
  std::string_view rest = *text;
  for (;;) {
    auto comma = rest.find(',');
    std::string piece(rest.substr(0, comma));
    auto parsed = jr::Parse(std::string_view(piece));
    ids.push_back(parsed && jr::IsInteger(*parsed) ? jr::Int(*parsed) : -1);
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return ids;
}

bool EarlyTutorial() {
  TutorialManager* tutorial = TutorialManager::Instance.get();
  return tutorial && eng::PlayerPrefs::GetInt("FinishTut", 0) != 1 && eng::PlayerPrefs::GetInt("Step", 0) < 10;
}
}  // namespace

// Decoding builds the whole catalogue first and then replaces the store's
// lists with it: a second decoding (a re-login, a reconnect, the menu coming
// back) never appends a second copy, and a file that is not a catalogue leaves
// the lists as they were.
bool UIcontrol::LoadingGenericCarsProfiles(const std::string& path) {
  auto body = eng::ReadFile(path);
  if (!body) {
    eng::Log::Error("LoadingGenericCarsProfiles: cannot read " + path);
    return false;
  }
  if (body->find_first_not_of(" \t\r\n") == std::string::npos) {
    eng::Log::Error("LoadingGenericCarsProfiles: the car catalogue is empty");
    return false;
  }
  auto doc = jr::Parse(std::string_view(*body));
  if (!doc || !jr::IsObject(*doc)) {
    eng::Log::Error("LoadingGenericCarsProfiles: the car catalogue is not a JSON object");
    return false;
  }
  jr::Refusals refusals;
  refusals.Check<float>(jr::Get(*doc, "version"), "", "version");

  std::vector<GenericCarSkillsDetail> pool;
  for (const auto& node : refusals.List(*doc, "skill")) {
    GenericCarSkillsDetail skill;
    jr::Fill(node, skill, kSkillKeys, refusals, "skill");
    pool.push_back(std::move(skill));
  }
  std::vector<GenericCarInforDetail> cars;
  int notObjects = 0, withoutId = 0;  // entries skipped: they name no car
  for (const auto& node : refusals.List(*doc, "profile")) {
    if (!jr::IsObject(node)) {
      ++notObjects;
      continue;
    }
    const jr::Json id = jr::Get(node, "car_id");
    if (jr::IsNull(id) || !jr::FitsNumber(id) || jr::Int(id) < 1) {
      ++withoutId;
      continue;
    }
    GenericCarInforDetail car;
    car.car_id = jr::Int(id);
    car.profile = std::make_shared<GenericCarProfile>();
    jr::Fill(node, *car.profile, kProfileKeys, refusals, "profile");
    const jr::Json skillIds = jr::Get(node, "skill_id");
    refusals.Check<rec::Text>(skillIds, "profile", "skill_id");
    car.skills.emplace();
    for (int id : SkillIds(jr::Str(skillIds))) {
      if (id < 0) continue;
      for (const auto& skill : pool)
        if (skill.skill_id == id) {
          car.skills->push_back(skill);
          break;
        }
    }
    cars.push_back(std::move(car));
  }
  std::vector<CarClassInfor> classes;
  for (const auto& node : refusals.List(*doc, "cars_classes")) {
    CarClassInfor info;
    jr::Fill(node, info, kClassKeys, refusals, "cars_classes");
    classes.push_back(std::move(info));
  }
  refusals.Log("car_profile.json");
  for (auto [count, why] : {std::pair{notObjects, "not an object"}, std::pair{withoutId, "no usable \"car_id\""}})
    if (count > 0)
      eng::Log::Warning("car_profile.json: profile entry skipped: " + std::string(why) + " (" + std::to_string(count) +
                        "x)");

  GameVersion = jr::Float(*doc, "version");
  auto& store = *MenuData::_menuData;
  store.listGenericCarsDetails = std::move(cars);
  store.listGenericCarsClasses = std::move(classes);
  if (!EarlyTutorial()) InitInfor(*NetwowkData::userName, *NetwowkData::avatarUrl, *NetwowkData::userGameData);
  return true;
}

void UIcontrol::LoadingGenericCarsDescription() {
  auto text = eng::Resources::LoadText("JsonConfig/garage");
  if (!text || text->find_first_not_of(" \t\r\n") == std::string::npos) return;
  auto doc = jr::Parse(std::string_view(*text));
  if (!doc) return;
  const std::string& code = *SettingProfile::languageCode;
  std::vector<GenericCarDescription> list;
  for (const auto& node : jr::Elements(*doc, code)) {
    GenericCarDescription car;
    car.car_id = jr::Int(node, "car_id");
    car.car_class = jr::Int(node, "class");
    car.name = jr::Str(node, "name");
    car.car_description = jr::Str(node, "car_description");
    car.skills.emplace();
    for (const auto& s : jr::Elements(node, "skills")) {
      GenericCarSkillDescription skill;
      skill.id = jr::Int(s, "skill_id");
      skill.name = jr::Str(s, "name");
      skill.description = jr::Str(s, "description");
      car.skills->push_back(std::move(skill));
    }
    list.push_back(std::move(car));
  }
  MenuData::_menuData->listGenericCarsDescriptions = std::move(list);
}
