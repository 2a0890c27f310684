// The store's lifecycle, the lenient reading rules and the two calculations.
#include <limits>
#include <thread>

#include <nlohmann/json.hpp>

#include "common/localization_manager.hpp"
#include "data/json_reader.hpp"
#include "menu/setting_profile.hpp"
#include "social/achievement.hpp"
#include "social/mail.hpp"
#include "tests/data/menu_fixture.hpp"
#include "tests/support/sent_requests.hpp"

namespace menu_store_test {

using menutest::MenuFixture;
using RovarkGenericInfor::GenericCarSkillsDetail;

TEST_F(MenuFixture, DataOutlivesTheSceneObjectButTheStoreReadsAbsent) {
  store().listUserCarsDetails.resize(2);
  world.Destroy(storeObject);
  world.Step(0.02f);
  EXPECT_FALSE(MenuData::_menuData);                               // no live store for handlers
  EXPECT_EQ(MenuData::_menuData->listUserCarsDetails.size(), 2u);  // the match still reads the cars

  // The next visit binds a fresh, empty store.
  world.CreateObject("MenuData")->AddComponent<MenuData>();
  world.Step(0.02f);
  EXPECT_TRUE(MenuData::_menuData);
  EXPECT_TRUE(MenuData::_menuData->listUserCarsDetails.empty());
  EXPECT_FALSE(MenuData::_menuData->listFriendsOnline.has_value());
}

TEST_F(MenuFixture, SecondStoreDestroysItselfWhileOneIsLive) {
  auto* second = world.CreateObject("MenuData2");
  second->AddComponent<MenuData>();
  eng::Ref<eng::GameObject> secondRef(second);
  world.Step(0.02f);
  world.Step(0.02f);
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(MenuData::_menuData.component(), storeObject->GetComponent<MenuData>());
}

TEST_F(MenuFixture, LanguageChangeRefetchesThroughSettingsWhileTheStoreLives) {
  const int before = LocalizationManager::OnChangeLanguage->count();
  auto* second = world.CreateObject("MenuData2");
  second->AddComponent<MenuData>();
  world.Step(0.02f);  // the second store destroys itself without following the language
  world.Step(0.02f);
  EXPECT_EQ(LocalizationManager::OnChangeLanguage->count(), before);

  // What the language changes send, read where it arrives.
  cbtest::SentRequests sent;
  using Json = nlohmann::ordered_json;
  NetwowkData::uid = "u-1";
  SettingProfile::languageCode = "vi";

  auto* localization = AddScreen<LocalizationManager>("Localization");
  localization->ChangeLanguage(2);  // no settings screen: nothing to ask
  auto* settings = AddScreen<SettingProfile>("Setting");
  auto* tasks = AddScreen<Achievement>("Tasks");
  // The mailbox already holds this user's lists: showing it asks for none.
  eng::GameObject* mailObject = world.CreateObject("Mail");
  mailObject->SetActive(false);
  auto* mailbox = mailObject->AddComponent<Mail>();
  mailbox->uid = "u-1";
  mailObject->SetActive(true);
  world.Step(0.02f);
  tasks->isSendRequested = true;
  // The tasks screen fetches its own lists when it shows and when the
  // language changes; only the language updates are counted here.
  const auto languageUpdates = [&sent] {
    decltype(sent.All()) updates;
    for (const auto& r : sent.All())
      if (r.event == "language_update") updates.push_back(r);
    return updates;
  };
  localization->ChangeLanguage(2);  // the first change only follows the start-up language
  EXPECT_TRUE(languageUpdates().empty());
  EXPECT_FALSE(settings->isFirstInitLanguage);
  EXPECT_TRUE(tasks->isSendRequested);
  localization->ChangeLanguage(2);
  const auto asked = languageUpdates();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked.front().data, (Json{{"uid", "u-1"}, {"language", "vi"}}));
  EXPECT_FALSE(tasks->isSendRequested);  // both lists are fetched again
  EXPECT_EQ(mailbox->uid, "");

  const int following = LocalizationManager::OnChangeLanguage->count();
  world.Destroy(storeObject);
  world.Step(0.02f);
  EXPECT_EQ(LocalizationManager::OnChangeLanguage->count(), following - 1);
  localization->ChangeLanguage(1);  // the store no longer follows the language
  EXPECT_EQ(languageUpdates().size(), asked.size());
}

TEST(MenuDataHandle, ReadsAnEmptyStoreBeforeTheFirstVisit) {
  eng::World world;
  // Another thread: its own, never bound handle.
  std::thread([] {
    EXPECT_FALSE(MenuData::_menuData);
    EXPECT_TRUE(MenuData::_menuData->listGenericCarsDetails.empty());
  }).join();
}

TEST_F(MenuFixture, AchievementReadyNeedsTasksAndTrophiesInEitherOrder) {
  const rec::Text tasks(R"({"daily":[],"weekly":[]})");
  const rec::Text road(R"([{"id":1,"minPoint":0,"typeReward":2,"reward":1}])");
  const rec::Text standing(R"({"currentSeason":1})");
  store().DecodeTasks(tasks);
  EXPECT_FALSE(store().isAchievementReady);
  store().DecodeUserTrophies(road, standing, rec::Text("1/2/2026 0:00:00 AM"), rec::Text("1/1/2026 0:00:00 AM"));
  EXPECT_TRUE(store().isAchievementReady);
}

// The lenient reading rules, one value at a time.
TEST(JsonReader, LenientRules) {
  struct Case {
    const char* json;
    int asInt;
    bool asFlag;
    rec::Text asText;
  };
  const Case cases[] = {
      {R"({"v":7})", 7, true, "7"},
      {R"({"v":0})", 0, true, "0"},  // a number, 0 included, reads as a present flag
      {R"({"v":-7.9})", -7, true, std::nullopt},
      {R"({"v":"12"})", 12, true, "12"},
      {R"({"v":"12.8"})", 12, true, "12.8"},
      {R"({"v":"abc"})", 0, true, "abc"},
      {R"({"v":""})", 0, false, ""},
      {R"({"v":"true"})", 0, true, "true"},
      {R"({"v":"false"})", 0, false, "false"},
      {R"({"v":false})", 0, false, "false"},
      {R"({"v":null})", 0, false, std::nullopt},
      {R"({})", 0, false, std::nullopt},
      {R"({"v":1e30})", 2147483647, true, std::nullopt},
      {R"({"v":-1e30})", -2147483647 - 1, true, std::nullopt},
      {R"([1])", 0, false, std::nullopt},  // a key of something that is no object
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    auto root = jr::Parse(std::string_view(c.json));
    ASSERT_TRUE(root);
    EXPECT_EQ(jr::Int(*root, "v"), c.asInt);
    EXPECT_EQ(jr::Flag(*root, "v"), c.asFlag);
    if (c.asText || jr::KindOf(jr::Get(*root, "v")) != jr::Kind::Real) {
      EXPECT_EQ(jr::Str(*root, "v"), c.asText);
    }
  }
  EXPECT_FALSE(jr::Parse(std::string_view("{\"a\":")));
  auto nested = [](int levels) { return std::string(levels, '[') + "1" + std::string(levels, ']'); };
  EXPECT_TRUE(jr::Parse(std::string_view(nested(jr::kMaxDepth))));
  EXPECT_FALSE(jr::Parse(std::string_view(nested(jr::kMaxDepth + 1))));
  EXPECT_FALSE(jr::Parse(rec::Text()));
  EXPECT_EQ(jr::Elements(*jr::Parse(std::string_view("{\"a\":1}")), "a").size(), 0u);
  std::uint8_t state = 9;
  jr::Assign(*jr::Parse(std::string_view("256")), state);
  EXPECT_EQ(state, 0);
  jr::Assign(*jr::Parse(std::string_view("257")), state);
  EXPECT_EQ(state, 1);
}

// Texts read the same whatever path the reader takes through them.
TEST(JsonReader, TreesAndRefusalsMatchTheTreeParser) {
  const char* const texts[] = {
      R"({"a":1,"b":[true,null,-3,2.5,"x\u00e9"],"c":{"d":{}}})",
      R"({"a":1,"a":2})",                           // a repeated key: the last wins
      R"({"big":123456789012345678901234567890})",  // past 64 bits: a floating number
      R"({"max":18446744073709551615,"min":-9223372036854775808})",
      R"([[[[]]]])",
      "  \"text\"  ",
      "17",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    const auto read = jr::Parse(std::string_view(text));
    ASSERT_TRUE(read);
    EXPECT_EQ(jr::Dump(*read), nlohmann::json::parse(text).dump());
  }
  for (const char* bad : {"{\"a\":1,}", "[1] 2", "{\"a\":\"\xff\"}", "{\"a\":\"tab\there\"}", "nul", "   "})
    EXPECT_FALSE(jr::Parse(std::string_view(bad))) << bad;
  // Integers past the signed range keep their digits as text and clamp as numbers.
  const auto huge = jr::Parse(std::string_view("18446744073709551615"));
  EXPECT_EQ(jr::Str(*huge), "18446744073709551615");
  EXPECT_EQ(jr::Long(*huge), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(jr::Long(*jr::Parse(std::string_view("-7"))), -7);
}

// What a value is, whether a key is there, the elements of a list, and a
// value that outlives the first copy of its tree.
TEST(JsonReader, KindsKeysAndLists) {
  const auto root = jr::Parse(std::string_view(
      R"({"n":null,"f":false,"i":-3,"u":18446744073709551615,"r":2.5,"t":"x","a":[1,"b",{}],"o":{"k":1}})"));
  ASSERT_TRUE(root);
  const std::pair<const char*, jr::Kind> kinds[] = {
      {"n", jr::Kind::Null},    {"f", jr::Kind::Flag},   {"i", jr::Kind::Integer},
      {"u", jr::Kind::Integer}, {"r", jr::Kind::Real},   {"t", jr::Kind::Text},
      {"a", jr::Kind::Array},   {"o", jr::Kind::Object}, {"absent", jr::Kind::Null}};
  for (const auto& [key, kind] : kinds) EXPECT_EQ(jr::KindOf(jr::Get(*root, key)), kind) << key;
  EXPECT_TRUE(jr::Has(*root, "n"));  // a present null is there; an absent key is not
  EXPECT_FALSE(jr::Has(*root, "absent"));
  EXPECT_FALSE(jr::Has(jr::Get(*root, "a"), "0"));
  EXPECT_EQ(jr::Count(*root), 8u);
  EXPECT_EQ(jr::Count(jr::Get(*root, "t")), 0u);
  EXPECT_EQ(jr::Dump(jr::Get(*root, "absent")), "null");
  EXPECT_EQ(jr::Dump(jr::Get(*root, "t")), "\"x\"");

  const jr::List list = jr::Elements(*root, "a");
  ASSERT_EQ(list.size(), 3u);
  std::vector<std::string> texts;
  for (const jr::Json element : list) texts.push_back(jr::Dump(element));
  EXPECT_EQ(texts, (std::vector<std::string>{"1", "\"b\"", "{}"}));
  EXPECT_EQ(jr::Str(list[1]), "b");
  EXPECT_TRUE(jr::Elements(*root, "o").empty());  // an object is no list
  EXPECT_TRUE(jr::Elements(jr::Json()).empty());

  jr::Tree kept;
  {
    const jr::Tree copy = jr::Parse(std::string_view(R"({"k":[7]})"));
    kept = copy;
  }
  EXPECT_EQ(jr::Int(jr::Elements(*kept, "k")[0]), 7);
  EXPECT_TRUE(jr::IsNull(*jr::Tree()));
}

TEST(MenuCalculations, StarScaling) {
  struct Case {
    int value, stars, expected;
  };
  const Case cases[] = {{100, 0, 100}, {100, 1, 100}, {100, -3, 100}, {100, 2, 110},
                        {100, 3, 121}, {100, 4, 133}, {100, 5, 146},  {100, 6, 160},
                        {15, 6, 20},   {7, 6, 7},     {15, 2, 16},    {2'000'000'000, 1'000'000'000, 2147483647}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.value << " at " << c.stars);
    EXPECT_EQ(MenuData::CalculateUserInfor(c.value, c.stars), c.expected);
  }
  EXPECT_FLOAT_EQ(MenuData::CalculateUserInfor(10.0f, 2), 11.0f);
  EXPECT_NEAR(MenuData::CalculateUserInfor(10.0f, 3), 12.1f, 1e-4);
  EXPECT_FLOAT_EQ(MenuData::CalculateUserInfor(10.0f, 1), 10.0f);
}

TEST(MenuCalculations, SkillText) {
  GenericCarSkillsDetail skill;
  skill.dame = 100;
  skill.active_time = 2.5f;
  skill.dame_increase = 1.5f;
  skill.heath_increase = 10.0f;
  skill.delay = 11.0f;
  struct Case {
    const char* templ;
    const char* expected;
  };
  const Case cases[] = {
      {"Deals #dame damage for #active_time s", "Deals 121 damage for 2.5 s"},
      {"+#dame_increase damage, #dame base", "+1.5 damage, 121 base"},  // longest placeholder first
      {"Heals #heath_increase every #delay s", "Heals 12.1 every 11 s"},
      {"#dame#dame", "121121"},
      {"No placeholders here", "No placeholders here"},
      {"#unknown stays", "#unknown stays"},
  };
  for (const auto& c : cases) EXPECT_EQ(MenuData::GetSkillText(c.templ, skill, 3), c.expected);
}

}  // namespace menu_store_test
