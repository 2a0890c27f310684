// The shipped scene and template descriptions: they register without a
// refusal, every template a bundle names exists, and the start-up and menu
// scenes hold the objects and wiring their controllers rely on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "app/bundle_templates.hpp"
#include "app/download_asset.hpp"
#include "app/menu_sound_manager.hpp"
#include "app/scenes/game_scenes.hpp"
#include "app/ui_start.hpp"
#include "common/localization_manager.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/ui.hpp"
#include "match/choose_play_mode.hpp"
#include "match/matches.hpp"
#include "menu/change_name_control.hpp"
#include "menu/main_menu.hpp"
#include "menu/popups/popup_level_up_controller.hpp"
#include "menu/ui_control.hpp"
#include "net/netwowk_data.hpp"
#include "platform/kits/ads.hpp"
#include "shop/auto_bonus_control.hpp"
#include "shop/bg_item.hpp"
#include "shop/car_infor.hpp"
#include "shop/daily_login_controller.hpp"
#include "shop/garage_controller.hpp"
#include "shop/giftcode_control.hpp"
#include "shop/shop.hpp"
#include "shop/ui_video_reward_shower.hpp"
#include "social/achievement.hpp"
#include "social/friends.hpp"
#include "social/mail.hpp"
#include "social/new_friend_request.hpp"
#include "tests/support/screens.hpp"

namespace game_scenes_test {

namespace {

// Being a template, it can be instantiated once per component type and its address taken, which
// lets the screen table below pair each path with a check of a different type.
template <class T>
bool Holds(const eng::GameObject& object) {
  return object.GetComponent<T>() != nullptr;
}

struct GameScenesTest : ::testing::Test {
  // The lambda runs at once and returns the finished config, because the content folder has to be
  // set before the world is constructed. The registrations in the next member need the world to
  // exist already, so the order of the two members matters.
  eng::World world{[] {
    eng::WorldConfig config;
    config.contentFolder = CB_CONTENT_DIR;
    return config;
  }()};
  // The world's own registrations: a new world starts with none.
  std::vector<std::string> errors = RegisterGameScenes(CB_CONTENT_DIR);

  // Sets the engine log setting before the scene loads, so it is in place when the scene's objects
  // start, then runs one frame so that they do. A failed ASSERT returns from this helper only, and
  // the calling test continues.
  void Load(const char* scene) {
    world.app().settings.Set(DownLoadAsset::kKeepEngineLogSetting, true);
    world.LoadScene(scene);
    world.Step(1.0f / 60.0f);
    ASSERT_EQ(world.activeSceneName(), scene);
  }
  eng::GameObject* Object(const char* path) { return world.Find(path); }
};

TEST_F(GameScenesTest, ShippedDescriptionsRegisterWithEveryBundleTemplate) {
  // Comparing with an empty list, instead of asking for empty(), makes a failure print the refusal
  // texts.
  EXPECT_EQ(errors, std::vector<std::string>{});
  const auto names = BundleTemplateNames();
  // Every template a shipped bundle lists is among them.
  for (const auto& bundle :
       std::filesystem::directory_iterator(std::filesystem::path(CB_SERVER_DIR) / "static" / "bundles")) {
    std::ifstream file(bundle.path());
    // With exceptions turned off, a file that is not JSON gives a discarded value. That value is
    // not an object, so the next check fails and prints the path of the bundle.
    const auto listed = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(listed.is_object() && listed.contains("templates")) << bundle.path();
    for (const auto& name : listed["templates"])
      EXPECT_NE(std::find(names.begin(), names.end(), name.get<std::string>()), names.end())
          << name << " of " << bundle.path();
  }
  // A registered name alone does not prove that its template can be built, so each one is
  // instantiated here. The built object must carry exactly the template's name, with nothing added
  // to it.
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    eng::GameObject* built = world.Instantiate(eng::Template{name});
    ASSERT_TRUE(built);
    EXPECT_EQ(built->name(), name);
  }
}

TEST_F(GameScenesTest, DownloadAssetSceneWiresTheControllerAndItsPopups) {
  Load("DownloadAsset");
  auto* controller = world.FindObjectOfType<DownLoadAsset>();
  ASSERT_TRUE(controller);
  // Comparing addresses shows that the controller found by type is the one at this path, not
  // merely one of the same type elsewhere in the scene.
  EXPECT_EQ(&controller->gameObject(), Object("CanvasDownload/DownLoadAsset"));
  EXPECT_EQ(controller->txtTips.get(), Object("CanvasDownload/TxtTips")->GetComponent<eng::ui::Text>());
  EXPECT_EQ(controller->txtsize.get(), Object("CanvasDownload/TxtSize")->GetComponent<eng::ui::Text>());
  EXPECT_EQ(controller->connectsever.get(), Object("NetwowkData"));
  auto* net = Object("NetwowkData")->GetComponent<NetwowkData>();
  ASSERT_TRUE(net);
  EXPECT_EQ(net->listSpriteBG, (std::vector<std::string>{"bg_start_1", "bg_start_2", "bg_start_3"}));

  // The playable cars are the cars with a match template: each id names one
  // of them, and every one of them is named once.
  std::multiset<std::string> playable;
  // A multiset keeps repeats, so two ids that name the same car make the comparison fail, where a
  // plain set would hide them.
  for (int id : net->listCarIDUsing) playable.insert(DownLoadAsset::getNameCarPlay(id));
  EXPECT_EQ(playable,
            std::multiset<std::string>(DownLoadAsset::listnameCarPlay.begin(), DownLoadAsset::listnameCarPlay.end()));
  // Needed besides the comparison above, because an id out of range is named as the first car. If
  // 99 stood in the list in place of 1, it would still read as Car_Fire and the names would match.
  // Valid ids run from 1 to one below the size of listnameCar.
  EXPECT_TRUE(std::all_of(net->listCarIDUsing.begin(), net->listCarIDUsing.end(),
                          [](int id) { return id >= 1 && id < static_cast<int>(DownLoadAsset::listnameCar.size()); }));

  // The localization manager starts with the start-up scene and has its texts.
  ASSERT_TRUE(Object("LocalizationManager"));
  auto* localization = Object("LocalizationManager")->GetComponent<LocalizationManager>();
  ASSERT_TRUE(localization);
  // The static instance must point to this scene's component, since other code can reach the texts
  // through it without knowing the scene.
  EXPECT_EQ(LocalizationManager::instance.get(), localization);
  EXPECT_TRUE(localization->GetIsReady());

  // Each popup starts hidden and its button calls its owner.
  const struct {
    // One row per popup: the reference held by its owner, the expected object name, and the child
    // button. A null button means that the row has no button to check.
    eng::Ref<eng::GameObject> popup;
    const char* name;
    const char* button;
  } popups[] = {{controller->popupReconnect, "PopupReconnect", "BtnReconnect"},
                {controller->popupUpdateGame, "PopupUpdateGame", "BtnUpdate"},
                {controller->popupQuitGame, "PopupQuitGame", "BtnQuit"},
                {controller->panelMaintaince, "PanelMaintaince", nullptr},
                {net->panelNotInternet, "PanelNotInternet", "BtnCloseNoInternet"}};
  for (const auto& p : popups) {
    SCOPED_TRACE(p.name);
    ASSERT_TRUE(p.popup);
    EXPECT_EQ(p.popup->name(), p.name);
    // All five popups must be direct children of the canvas. The reference and the parent are
    // checked separately, so a popup that is wired correctly but placed under another object still
    // fails.
    EXPECT_EQ(&p.popup->transform().parent()->gameObject(), Object("CanvasDownload"));
    EXPECT_FALSE(p.popup->activeSelf());
    if (!p.button) continue;
    eng::Transform* button = p.popup->transform().Find(p.button);
    ASSERT_TRUE(button);
    // Exactly one listener: with none the button would do nothing, and with two a single press
    // would run its action twice.
    EXPECT_EQ(button->gameObject().GetComponent<eng::ui::Button>()->onClick.listenerCount(), 1);
  }

  // The no-connection panel's button closes it.
  net->panelNotInternet->SetActive(true);
  EXPECT_TRUE(world.service<eng::ui::EventSystem>().PressByPath("CanvasDownload/PanelNotInternet/BtnCloseNoInternet"));
  EXPECT_FALSE(net->panelNotInternet->activeSelf());
}

TEST_F(GameScenesTest, MenuSceneHoldsTheShellHomeScreenAndStore) {
  Load("Menu");
  // Fetched through its path, so the test also fixes where the shell sits. The two text checks
  // below then compare the shell's references with the components found at their own paths.
  auto* shell = Object("CanvasMenu/UIcontrol")->GetComponent<UIcontrol>();
  ASSERT_TRUE(shell);
  EXPECT_TRUE(cbtest::At(world, "CanvasMenu/CanvasMainMenu/TapMainMenu")->GetComponent<MainMenu>());
  EXPECT_TRUE(Object("MenuData")->GetComponent<MenuData>());

  // The shell's top bar and notice are wired to the objects at their paths.
  EXPECT_EQ(shell->txtUserName.get(),
            cbtest::At(world, "CanvasMenu/CanvasMainMenu/TopBar/TxtUserName")->GetComponent<eng::ui::Text>());
  EXPECT_EQ(shell->txtNotify.get(),
            cbtest::At(world, "CanvasMenu/PanelNotify/TxtNotify")->GetComponent<eng::ui::Text>());
  ASSERT_TRUE(shell->panelLevelup);
  EXPECT_TRUE(shell->panelLevelup->GetComponent<PopupLevelUpController>());

  // The other screens wait closed until the menu opens them; their
  // components bind once shown.
  const struct {
    const char* path;
    // A plain function pointer to an instance of Holds, so rows for different component types
    // share one struct.
    bool (*holds)(const eng::GameObject&);
  } screens[] = {
      {"CanvasMenu/PopupDailyLogin", &Holds<DailyLoginController>},
      {"CanvasMenu/PopupDailyReward", &Holds<DailyLoginRewardController>},
      {"CanvasMenu/CanvasMainMenu/Shop", &Holds<Shop>},
      {"CanvasMenu/CanvasMainMenu/Garage", &Holds<GarageController>},
      {"CanvasMenu/CanvasMainMenu/Collection", &Holds<BGItem>},
      {"CanvasMenu/CanvasMainMenu/TapCarInfor", &Holds<CarInfor>},
      {"CanvasMenu/VideoReward", &Holds<UIVideoRewardShower>},
      {"CanvasMenu/CanvasMainMenu/AutoBonus", &Holds<AutoBonusControl>},
      {"CanvasMenu/CanvasMainMenu/TapSetting/PanelGiftcode", &Holds<GiftcodeControl>},
      {"CanvasMenu/ChangeName", &Holds<ChangeNameControl>},
      {"CanvasMenu/CanvasMainMenu/Tasks", &Holds<Achievement>},
      {"CanvasMenu/CanvasMainMenu/Friends", &Holds<Friends>},
      {"CanvasMenu/CanvasMainMenu/Mail", &Holds<Mail>},
      {"CanvasMenu/CanvasMainMenu/ChoosePlayMode", &Holds<ChoosePlayMode>},
      {"CanvasMenu/CanvasMainMenu/Matches", &Holds<Matches>},
  };
  for (const auto& screen : screens) {
    SCOPED_TRACE(screen.path);
    const eng::GameObject* object = cbtest::At(world, screen.path);
    // Stops at the first path that finds no object, because the next line dereferences the
    // pointer. The trace names the screen that was being checked.
    ASSERT_TRUE(object);
    EXPECT_TRUE(screen.holds(*object));
    // Looks at the object's own flag, so each screen must itself be closed and may not rely on a
    // hidden parent.
    EXPECT_FALSE(object->activeSelf());
  }
  // The menu's sound player: music, the three clicks, one source per chest
  // and per tab, each its own.
  ASSERT_TRUE(Object("MenuSoundManager"));
  auto* sounds = Object("MenuSoundManager")->GetComponent<MenuSoundManager>();
  ASSERT_TRUE(sounds);
  EXPECT_EQ(MenuSoundManager::instance.get(), sounds);
  ASSERT_TRUE(sounds->musicMenu);
  EXPECT_TRUE(sounds->musicMenu->loop);
  // Gathers every source the manager refers to: these four, one for each entry of listBoxOpen, and
  // six for the tabs.
  std::vector<eng::Ref<eng::AudioSource>> sources = {sounds->musicMenu, sounds->soundClick, sounds->soundPlayClick,
                                                     sounds->soundClaimBonusClick};
  // The expected count comes from listBoxOpen, so adding a chest there without a sound for it
  // fails here.
  EXPECT_EQ(sounds->listBoxesOpenSounds.size(), DownLoadAsset::listBoxOpen.size());
  EXPECT_EQ(sounds->listMenuTabsSounds.size(), 6u);
  sources.insert(sources.end(), sounds->listBoxesOpenSounds.begin(), sounds->listBoxesOpenSounds.end());
  sources.insert(sources.end(), sounds->listMenuTabsSounds.begin(), sounds->listMenuTabsSounds.end());
  std::set<const eng::AudioSource*> distinct;
  for (const auto& source : sources) {
    // Checked one by one, because a single empty reference would enter the set as one more
    // distinct pointer and the size comparison would not notice it.
    EXPECT_TRUE(source);
    distinct.insert(source.get());
  }
  // The sizes are equal only if no two references share a source. If two tabs used the same one,
  // the set would be smaller by one.
  EXPECT_EQ(distinct.size(), sources.size());

  // The ad kit is started by the menu, before any rewarded video is asked for.
  ASSERT_TRUE(Object("UIStart"));
  EXPECT_TRUE(Object("UIStart")->GetComponent<UIStart>());
  // Load has already run one frame. The ad kit is expected to be initialized after this second
  // one, with no screen opened by the test.
  world.Step(1.0f / 60.0f);
  EXPECT_TRUE(world.service<plat::kits::AdsKit>().initialized());

  // The store component is already in the scene, as the table above shows, yet the static pointer
  // stays empty until the store is shown.
  EXPECT_FALSE(Shop::shop);
  // Both the main menu canvas and the store inside it are switched on. No frame is stepped before
  // the checks, so the static pointers have to be set during SetActive itself.
  cbtest::At(world, "CanvasMenu/CanvasMainMenu")->SetActive(true);
  cbtest::At(world, "CanvasMenu/CanvasMainMenu/Shop")->SetActive(true);
  EXPECT_TRUE(Shop::shop);
  // The friend-request badge lives in the open menu.
  EXPECT_TRUE(NewFriendRequest::instance);
}

}  // namespace

}  // namespace game_scenes_test
