// The descriptions of the team battle's state, the HUD's end screens and the
// small match display components.
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/describe.hpp"
#include "match/hud/fr_item_team.hpp"
#include "match/hud/text_effect.hpp"
#include "match/hud/ui_play_game_manager.hpp"
#include "match/match_components.hpp"
#include "match/team/choose_car_team_mode.hpp"
#include "match/team/flag.hpp"
#include "match/team/player_data.hpp"
#include "match/team/team_controller.hpp"

namespace {
template <class C>
auto Sprites(std::vector<eng::ui::Sprite> C::*field) {
  return [field](C& c, std::vector<std::string> names) { c.*field = eng::ui::SpritesNamed(std::move(names)); };
}
template <class C>
auto SpriteOf(eng::ui::Sprite C::*field) {
  return [field](C& c, std::string name) { (c.*field).name = std::move(name); };
}
using Names = std::vector<std::string>;
}  // namespace

void RegisterTeamComponents() {
  using U = UIPlayGameManager;
  eng::scene::Describe<U>("UIPlayGameManager")
      .Field("panelNotify", &U::panelNotify)
      .Field("txtNotify", &U::txtNotify)
      .Field("panelDemoTimer", &U::panelDemoTimer)
      .Field("txtDemoTimer", &U::txtDemoTimer)
      .Field("panelEndDemo", &U::panelEndDemo)
      .Field("joystick", &U::joystick)
      .Field("panelShowEffect", &U::panelShowEffect)
      .Field("panelVictory", &U::panelVictory)
      .Field("txtKillVictory", &U::txtKillVictory)
      .Field("txtTimeSurvive", &U::txtTimeSurvive)
      .Field("txtMultiKill", &U::txtMultiKill)
      .Field("txtDamageDeal", &U::txtDamageDeal)
      .Field("txtCoinVictory", &U::txtCoinVictory)
      .Field("txtRespawnGem", &U::txtRespawnGem)
      .Field("btnRevival", &U::btnRevival)
      .Field("buttonRespaw", &U::buttonRespaw)
      .Field("txtDoubleKill", &U::txtDoubleKill)
      .Field("txtTripleKill", &U::txtTripleKill)
      .Field("txtQuadraKill", &U::txtQuadraKill)
      .Field("txtPentaKill", &U::txtPentaKill)
      .Field("txtMegaKill", &U::txtMegaKill)
      .Field("txtTip", &U::txtTip)
      .Field("panelBox", &U::panelBox)
      .Field("panelChest", &U::panelChest)
      .Field("imgBox", &U::imgBox)
      .Field("txtNameBox", &U::txtNameBox)
      .Field("imgCoin", &U::imgCoin)
      .Field("txtgifCoinUI", &U::txtgifCoinUI)
      .Field("panelDestroyed", &U::panelDestroyed)
      .Field("imgDestroyed", &U::imgDestroyed)
      .Method("Revial", &U::Revial)
      .Method("Continue", &U::Continue)
      .Method("HomeButtonIOEndgame", &U::HomeButtonIOEndgame)
      .Setter<Names>("listCardCar", Sprites(&U::listCardCar))
      .Setter<Names>("listItemCar", Sprites(&U::listItemCar))
      .Setter<Names>("listBox", Sprites(&U::listBox))
      .Field("panelEndBattleTeam", &U::panelEndBattleTeam)
      .Field("txtScoreTeam", &U::txtScoreTeam)
      .Field("txtScoreEnemy", &U::txtScoreEnemy)
      .Field("txtTitleResult", &U::txtTitleResult)
      .Field("txtStats", &U::txtStats)
      .Field("txtCars", &U::txtCars)
      .Field("txtContinue", &U::txtContinue)
      .Field("panelBGWin", &U::panelBGWin)
      .Field("panelBGLose", &U::panelBGLose)
      .Field("imageWin", &U::imageWin)
      .Field("imageLose", &U::imageLose)
      .Field("panelReward", &U::panelReward)
      .Field("panelRewardCoin", &U::panelRewardCoin)
      .Field("panelRewardGem", &U::panelRewardGem)
      .Field("tfStars", &U::tfStars)
      .Field("panelStar", &U::panelStar)
      .Field("txtNumberStar", &U::txtNumberStar)
      .Field("transformRank", &U::transformRank)
      .Field("imgRewardBox", &U::imgRewardBox)
      .Field("txtRewardNameBox", &U::txtRewardNameBox)
      .Field("txtRewardCoin", &U::txtRewardCoin)
      .Field("txtRewardRank", &U::txtRewardRank)
      .Field("sliderRewardRank", &U::sliderRewardRank)
      .Field("txtMainMenu", &U::txtMainMenu)
      .Method("HomeButton", &U::HomeButton)
      .Method("TeamContinueButton", &U::TeamContinueButton)
      .Method("ShowCarsTab", &U::ShowCarsTab)
      .Method("ShowStatsTab", &U::ShowStatsTab)
      .Method("HiddenEndBattleTeam", &U::HiddenEndBattleTeam);
  eng::scene::Describe<PlayerData>("PlayerData")
      .Field("frItrem", &PlayerData::frItrem)
      .Field("homeA", &PlayerData::homeA)
      .Field("homeB", &PlayerData::homeB)
      .Field("txtTimeBattleCountdown", &PlayerData::txtTimeBattleCountdown)
      .Field("frImageTeam", &PlayerData::frImageTeam)
      .Field("frImageEnemy", &PlayerData::frImageEnemy)
      .Field("txtTimeBattle", &PlayerData::txtTimeBattle)
      .Field("txtKillTeam", &PlayerData::txtKillTeam)
      .Field("txtKillEnemy", &PlayerData::txtKillEnemy)
      .Setter<int>("sceneViewId", [](PlayerData& d, int id) { d.SetSceneViewId(id); });
  eng::scene::Describe<TeamController>("TeamController")
      .Field("txtScoreA", &TeamController::txtScoreA)
      .Field("txtScoreB", &TeamController::txtScoreB)
      .Field("txtMaxScore", &TeamController::txtMaxScore)
      .Field("sliderTeamA", &TeamController::sliderTeamA)
      .Field("SliderTeamB", &TeamController::SliderTeamB)
      .Setter<int>("sceneViewId", [](TeamController& t, int id) { t.SetSceneViewId(id); });
  eng::scene::Describe<Flag>("Flag")
      .Field("btnActive", &Flag::btnActive)
      .Field("pnUnActive", &Flag::pnUnActive)
      .Field("slFlag", &Flag::slFlag)
      .Field("roundTeam", &Flag::roundTeam)
      .Field("imgFinishActive", &Flag::imgFinishActive)
      .Field("spawnColorA", &Flag::spawnColorA)
      .Field("spawnColorB", &Flag::spawnColorB)
      .Setter<std::string>("spriteFlagDefault", SpriteOf(&Flag::spriteFlagDefault))
      .Setter<std::string>("spriteFlagActive", SpriteOf(&Flag::spriteFlagActive))
      .Method("ActiveFlag", &Flag::ActiveFlag)
      .Method("UnActiveFlag", &Flag::UnActiveFlag);
  eng::scene::Describe<CardCarItem>("CardCarItem")
      .Field("imgItem", &CardCarItem::imgItem)
      .Field("txtNameCar", &CardCarItem::txtNameCar)
      .Field("tfStar", &CardCarItem::tfStar)
      .Field("panelDecreaseHP", &CardCarItem::panelDecreaseHP)
      .Setter<std::string>("silverStar", SpriteOf(&CardCarItem::silverStar))
      .Setter<std::string>("goldStar", SpriteOf(&CardCarItem::goldStar));
  using C = ChooseCarTeamMode;
  eng::scene::Describe<C>("ChooseCarTeamMode")
      .Field("tfCarSeleted", &C::tfCarSeleted)
      .Field("tfListParent", &C::tfListParent)
      .Field("tfCountDownText", &C::tfCountDownText)
      .Field("ButtonRespawn", &C::ButtonRespawn)
      .Field("panelLoading", &C::panelLoading)
      .Field("imgReSpawn2", &C::imgReSpawn2)
      .Field("imgReSpawn3", &C::imgReSpawn3)
      .Field("imgDestroyed", &C::imgDestroyed)
      .Field("panelDestroyed", &C::panelDestroyed)
      .Field("sliderleft", &C::sliderleft)
      .Field("sliderRight", &C::sliderRight)
      .Method("CarSelected", &C::CarSelected)
      .Method("RespawnNowClicked", &C::RespawnNowClicked);
  eng::scene::Describe<FrItemTeam>("FrItemTeam")
      .Field("imgItem", &FrItemTeam::imgItem)
      .Field("imgMVP", &FrItemTeam::imgMVP)
      .Field("txtKill", &FrItemTeam::txtKill)
      .Field("txtDead", &FrItemTeam::txtDead)
      .Field("txtSupport", &FrItemTeam::txtSupport)
      .Field("txtScoreMVP", &FrItemTeam::txtScoreMVP)
      .Field("panelHaveData", &FrItemTeam::panelHaveData)
      .Field("panelNoData", &FrItemTeam::panelNoData)
      .Field("panelLoading", &FrItemTeam::panelLoading)
      .Field("panelStat", &FrItemTeam::panelStat)
      .Field("panelCar", &FrItemTeam::panelCar)
      .Field("panelAddFr", &FrItemTeam::panelAddFr)
      .Field("titleMVP", &FrItemTeam::titleMVP)
      .Setter<Names>("spriteMVPs", Sprites(&FrItemTeam::spriteMVPs))
      .Method("AddFriend", &FrItemTeam::AddFriend);
  eng::scene::Describe<TextEffect>("TextEffect").Field("txtEffect", &TextEffect::txtEffect);
  eng::scene::Describe<TxtScore>("TxtScore");
  eng::scene::Describe<LableRespawn>("LableRespawn")
      .Field("txtRespawn", &LableRespawn::txtRespawn)
      .Field("imgReSpawn1", &LableRespawn::imgReSpawn1)
      .Field("imgReSpawn2", &LableRespawn::imgReSpawn2)
      .Field("imgReSpawn3", &LableRespawn::imgReSpawn3);
}
