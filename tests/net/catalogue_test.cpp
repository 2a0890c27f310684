// The client message catalogue: every class declared with its event, the
// event table, the secret fields, and the wire shape of the messages whose
// payload has a rule of its own.
#include "net/messages/client_catalogue.hpp"
#include "net/messages/events.hpp"
#include "net/messages/server_catalogue.hpp"
#include "net/sc_message.hpp"
#include "net/wire/dictionary_utils.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace catalogue_test {

namespace {

using namespace OSNet;

// One row per message class, copied out of the class's static description, so that the tests can
// loop over messages that share no common type.
struct ClassInfo {
  std::string name;
  std::string event;
  std::vector<std::string> tokenFields;   // fields whose name contains "token" or "deviceid"
  std::vector<std::string> secretFields;  // fields never logged
  std::vector<std::string> fields;        // every travelling field, in wire order
};

// Builds the row from compile-time names and the class's own entries, so no message has to be
// constructed. The two empty braces stand for tokenFields and secretFields. The entries include
// travelling constants, which is why PAGE_SIZE appears among the fields of CSBattleHistory.
template <class T>
ClassInfo Describe() {
  ClassInfo info{std::string(T::kClassName), std::string(T::kEvent), {}, {}};
  rec::ForEachOwnEntry<T>([&](const auto& entry) {
    info.fields.emplace_back(entry.name);
    // Lower-cased for the search only: deviceId matches "deviceid", while the name stored keeps
    // its declared spelling.
    std::string lower(entry.name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // A device id is as secret as a token: the device login token is its hash.
    if (lower.find("token") != std::string::npos || lower.find("deviceid") != std::string::npos)
      info.tokenFields.emplace_back(entry.name);
    // An entry type without a secret member still compiles here, and its field counts as not
    // secret.
    if constexpr (requires { entry.secret; }) {
      if (entry.secret) info.secretFields.emplace_back(entry.name);
    }
  });
  return info;
}

// The TypeList argument serves only to deduce the types. Expanding the pack inside braces keeps
// the rows in the order of the list.
template <class... T>
std::vector<ClassInfo> DescribeAll(TypeList<T...>) {
  return {Describe<T>()...};
}

// Built on first use and then shared by the tests. It returns a reference to one static vector, so
// begin() and end() taken from separate calls belong to the same range.
const std::vector<ClassInfo>& Catalogue() {
  static const std::vector<ClassInfo> all = DescribeAll(ClientMessages{});
  return all;
}

TEST(ClientCatalogue, EachClassHasItsOwnEventFromTheEventTable) {
  std::set<std::string> names, events, known;
  for (const auto& [constant, value] : Events::kAll) known.emplace(value);
  for (const ClassInfo& c : Catalogue()) {
    // insert() returns false in second when the name is already in the set, so the failure is
    // reported at the second class of a clashing pair.
    EXPECT_TRUE(names.insert(c.name).second) << "class declared twice: " << c.name;
    EXPECT_TRUE(events.insert(c.event).second) << "event used twice: " << c.event;
    EXPECT_TRUE(known.contains(c.event)) << c.name << " sends \"" << c.event << "\", which Events lacks";
    // A search from the back that starts at position 0 can match only there, which makes this a
    // prefix test: CSRename gives 0, a name without the prefix gives npos.
    EXPECT_EQ(c.name.rfind("CS", 0), 0u) << c.name;
  }
}

// An event name finds the one class that sends it, with its fields in wire order.
TEST(ClientCatalogue, AnEventNameGivesItsClassAndFields) {
  struct Case {
    const char* event;
    const char* className;
    std::vector<std::string> fields;
  };
  const Case cases[] = {
      {"rename", "CSRename", {"uid", "newname"}},
      {"garage", "CSGarage", {"uid"}},
      {"battle_history", "CSBattleHistory", {"uid", "page", "PAGE_SIZE"}},
      {"login2", "CSLogin2", {"googleId", "deviceId", "token", "connectType", "language", "codeVersion", "isConfirm"}},
      {"garage_slot_get", "CSGarageSlotGet", {}},
  };
  for (const Case& c : cases) {
    const auto found = std::find_if(Catalogue().begin(), Catalogue().end(),
                                    [&](const ClassInfo& info) { return info.event == c.event; });
    // Must be an ASSERT, because the checks after it dereference found.
    ASSERT_NE(found, Catalogue().end()) << c.event;
    EXPECT_EQ(found->name, c.className) << c.event;
    EXPECT_EQ(found->fields, c.fields) << c.event;
  }
}

// A class dropped from either catalogue leaves its event unused.
TEST(Events, EveryEventIsSentOrReceivedButTheThreeUnusedOnes) {
  std::set<std::string> used;
  for (const ClassInfo& c : Catalogue()) used.insert(c.event);
  // Server classes are listed with a factory, so their event is read from a freshly created
  // message.
  for (const auto& type : ServerMessageClasses()) used.insert(type.create()->GetEvent());
  // The check below wants exactly one of the two sets to hold each event. For car_info, used is
  // false and unused is true, which passes; once a class sends or receives it, both are true and
  // the test fails until the name is removed here.
  const std::set<std::string> unused = {"acceptplay", "car_info", "car_trial"};
  for (const auto& [constant, value] : Events::kAll)
    EXPECT_NE(used.contains(std::string(value)), unused.contains(std::string(value))) << constant << " = " << value;
}

TEST(ClientCatalogue, EveryTokenAndDeviceIdFieldIsSecret) {
  int secrets = 0;
  for (const ClassInfo& c : Catalogue()) {
    // Equality works both ways: a token or device id field not marked secret fails, and so does a
    // secret field whose name contains neither word. Both lists are filled in the same pass, so
    // their order agrees.
    EXPECT_EQ(c.tokenFields, c.secretFields) << c.name;
    secrets += static_cast<int>(c.secretFields.size());
  }
  // The comparison above also passes when both lists are empty, for instance after a rename that
  // drops the word and the mark together. The fixed total of six tokens and four device ids
  // catches that.
  EXPECT_EQ(secrets, 10) << "tokens of login2, login, register, noti_token, purchase, connect_facebook; device ids "
                            "of login2, login, register, noti_token";
}

TEST(Events, ConstantsAreNamedAfterTheirValues) {
  std::set<std::string_view> names, values;
  for (const auto& [name, value] : Events::kAll) {
    EXPECT_TRUE(names.insert(name).second) << name;
    EXPECT_TRUE(values.insert(value).second) << value;
    std::string upper(value);
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    // A constant may keep or drop the underscores of its value: battle_history allows
    // BATTLE_HISTORY and BATTLEHISTORY.
    std::string compact = upper;
    std::erase(compact, '_');
    // The skip comes after the two uniqueness checks, so these names still take part in them.
    // TARTOPENBOX could not pass the rule, since its value gives STARTOPENBOX; all three are
    // compared with exact values after the loop.
    if (name == "PING" || name == "PONG" || name == "TARTOPENBOX") continue;
    EXPECT_TRUE(name == upper || name == compact) << name << " = " << value;
  }
  EXPECT_EQ(Events::PING, "ping_");
  EXPECT_EQ(Events::PONG, "pong_");
  EXPECT_EQ(Events::TARTOPENBOX, "startopenbox");
}

// ---- payloads with a rule of their own ----

struct WireCase {
  const char* what;
  Dictionary payload;
  // Compared as text, so key order, a null against an absent key, and 0 against false all count.
  const char* expected;
};

TEST(ClientWire, PayloadsCarryExactlyTheirTravellingFieldsInOrder) {
  // The payloads are encoded while this table is built; the loop only compares. In the endbattle
  // row the third argument, 4242, is the room id, so the expected text goes from carId 3 straight
  // to score 50.
  const WireCase cases[] = {
      {"login2 always carries a null language",
       DictionaryUtils::encode(CSLogin2{"g", "dev", "tok", 1, std::nullopt, 1, 0}),
       R"({"googleId":"g","deviceId":"dev","token":"tok","connectType":1,"language":null,"codeVersion":1,"isConfirm":0})"},
      {"login from the test connector: every key, null but deviceId",
       DictionaryUtils::encode(CSLogin{.deviceId = "dev"}),
       R"({"facebookId":null,"googleId":null,"deviceId":"dev","token":null,"language":null})"},
      {"battle_history carries the public constant PAGE_SIZE", DictionaryUtils::encode(CSBattleHistory{"u"}),
       R"({"uid":"u","page":0,"PAGE_SIZE":10})"},
      {"endbattle keeps its private room id at home",
       DictionaryUtils::encode(CSEndBattle("u", 3, 4242, 50, 1, 0, 0, 0, 0, 5, 1, 120)),
       R"({"uid":"u","carId":3,"score":50,"doubleKill":1,"tripleKill":0,"quadraKill":0,"pentaKill":0,)"
       R"("megaKill":0,"killNumber":5,"isRespawn":1,"timePlayWithCar":120})"},
      {"box_detail carries only the slot", DictionaryUtils::encode(CSBoxDetail{2}), R"({"slotId":2})"},
      {"garage_submit carries only car and slot", DictionaryUtils::encode(CSGarageSubmit{7, 1}),
       R"({"carId":7,"slot":1})"},
      {"trophies_reward carries only the node id", DictionaryUtils::encode(CSTrophiesReward{12}), R"({"id":12})"},
      {"team_leavebattle with an empty car list", DictionaryUtils::encode(CSTeamLeaveBattle{"u", "u", 9, ""}),
       R"({"uid":"u","leaveUid":"u","battleId":9,"carList":""})"},
      {"team_endbattle flags are booleans", DictionaryUtils::encode(CSTeamEndBattle{"u", 9, 1, "[]", true, false}),
       R"({"uid":"u","battleId":9,"result":1,"carList":"[]","fightWithFriend":true,"winAndMVP":false})"},
      {"a request without fields is an empty object", DictionaryUtils::encode(CSGarageSlotGet{}), R"({})"},
  };
  for (const WireCase& c : cases) EXPECT_EQ(c.payload.dump(), c.expected) << c.what;
}

}  // namespace

}  // namespace catalogue_test
