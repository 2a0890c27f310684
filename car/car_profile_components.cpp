/*
 * Reads a car's profile, look and attribute-sync components from scene descriptions, and answers
 * questions about a car's profile for code that knows only the CarProfileView interface. A codec
 * turns one described level row into a LevelItem, and the field tables name the members a
 * description may set. ProfileView keeps no state of its own: it looks up the ProfilePlayer on the
 * car it is given at every call, so its answers follow the component's current values.
 */
#include "car/car_profile_components.hpp"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "car/level_controller.hpp"
#include "car/profile_player.hpp"
#include "car/sync_attribute_player.hpp"
#include "engine/scene/describe.hpp"
#include "match/car_profile_view.hpp"

// A level row in a description: an object whose keys are the row's field
// names; keys left out keep 0, an unknown key is refused.
template <>
struct eng::scene::Codec<ProfilePlayer::LevelItem> {
  using Item = ProfilePlayer::LevelItem;
  // Ties a key to the member it fills, so that one loop can write whichever float a key names.
  struct FloatField {
    const char* name;
    float Item::*member;
  };
  // A new float in the row needs an entry here, or descriptions that use its key are refused. The
  // integer fields damage and HP are not listed because Decode handles them apart.
  static constexpr FloatField kFloats[] = {
      {"speed", &Item::speed},
      {"def", &Item::def},
      {"size", &Item::size},
      {"armorBreak", &Item::armorBreak},
      {"critical", &Item::critical},
      {"rank", &Item::rank},
      {"delaySkill1", &Item::delaySkill1},
      {"rankSkill1", &Item::rankSkill1},
      {"delaySkill2", &Item::delaySkill2},
      {"rankSkill2", &Item::rankSkill2},
      {"active_areaSkill2", &Item::active_areaSkill2},
      {"active_duration2", &Item::active_duration2},
      {"delaySkill3", &Item::delaySkill3},
      {"rankSkill3", &Item::rankSkill3},
      {"active_areaSkill3", &Item::active_areaSkill3},
      {"active_duration3", &Item::active_duration3},
      {"delaySkill4", &Item::delaySkill4},
      {"rankSkill4", &Item::rankSkill4},
      {"active_areaSkill4", &Item::active_areaSkill4},
      {"active_duration4", &Item::active_duration4},
  };

  // Fields are written to out as they are read, so after a failure out may already hold part of
  // the row.
  static bool Decode(const Value& v, Item& out, Resolver& r) {
    if (!v.isObject()) return r.Fail("expected a level row object"), false;
    for (const auto& [key, value] : v.members()) {
      if (key == "damage" || key == "HP") {
        // The conditional picks the member itself, not a copy, so the integer codec writes
        // straight into the row.
        if (!Codec<int>::Decode(value, key == "damage" ? out.damage : out.HP, r)) return r.Fail(key), false;
        continue;
      }
      bool known = false;
      for (const FloatField& f : kFloats)
        if (key == f.name) {
          known = true;
          if (!Codec<float>::Decode(value, out.*f.member, r)) return r.Fail(key), false;
        }
      // Failing here makes a misspelt key show up as an error instead of leaving its field
      // silently at 0.
      if (!known) return r.Fail("no level field \"" + key + "\""), false;
    }
    return true;
  }
};

namespace {

// The queries return nullopt for an object without a ProfilePlayer, which keeps "no profile"
// distinct from a real team or car id of 0.
class ProfileView : public CarProfileView {
 public:
  bool SetUpOwnCar(eng::GameObject& car, const OwnCar& values) override {
    ProfilePlayer* profile = car.GetComponent<ProfilePlayer>();
    if (!profile) return false;
    // The respawn count and the team are optional: when absent, the profile keeps what it has. The
    // test is for presence, so a supplied 0 is still written.
    if (values.numberRespawn) profile->numberRespawn = *values.numberRespawn;
    if (values.teamID) profile->teamID = *values.teamID;
    profile->carID = values.carID;
    profile->star = values.star;
    // This comes last so that the profile already holds the new team, respawn count, id and star
    // when SetPlayer runs.
    profile->SetPlayer(UserCar{profile->carID, profile->star});
    return true;
  }
  std::optional<std::string> OwnerUserID(const eng::GameObject& car) override {
    const ProfilePlayer* profile = car.GetComponent<ProfilePlayer>();
    if (!profile) return std::nullopt;
    return profile->userID;
  }
  std::optional<int> TeamOf(const eng::GameObject& car) override {
    const ProfilePlayer* profile = car.GetComponent<ProfilePlayer>();
    if (!profile) return std::nullopt;
    return profile->teamID;
  }
  std::optional<int> CarIdOf(const eng::GameObject& car) override {
    const ProfilePlayer* profile = car.GetComponent<ProfilePlayer>();
    if (!profile) return std::nullopt;
    return profile->carID;
  }
};

}  // namespace

void RegisterCarProfileComponents() {
  // The materials need a setter because a description gives names while the component holds
  // Material objects.
  eng::scene::Describe<LevelController>("LevelController")
      .Field<&LevelController::listLevel1Objects>()
      .Field<&LevelController::listLevel2Objects>()
      .Field<&LevelController::listLevel3Objects>()
      .Setter<std::vector<std::string>>("listMats",
                                        [](LevelController& look, std::vector<std::string> names) {
                                          // Clearing first makes a described list replace the old
                                          // one. The order of the names matters, since
                                          // LevelController picks a material by its tier index.
                                          look.listMats.clear();
                                          for (std::string& name : names)
                                            look.listMats.push_back(std::make_shared<eng::Material>(std::move(name)));
                                        })
      .Field<&LevelController::bodyMesh>();
  // The car id, team and respawn count are not in this table; they reach the profile through
  // SetUpOwnCar.
  eng::scene::Describe<ProfilePlayer>("ProfilePlayer")
      .Field<&ProfilePlayer::listLevels>()
      .Field<&ProfilePlayer::level>()
      .Field<&ProfilePlayer::star>()
      .Field<&ProfilePlayer::timeout>()
      .Field<&ProfilePlayer::levelController>();
  eng::scene::Describe<SyncAttributePlayer>("SyncAttributePlayer")
      .Field<&SyncAttributePlayer::profile>()
      .Field<&SyncAttributePlayer::rateSend>()
      .Field<&SyncAttributePlayer::m_SynchronizeHealth>()
      .Field<&SyncAttributePlayer::m_SynchronizeProfile>();
}

void RegisterCarProfileView() { CarProfileView::Provide<ProfileView>(); }
