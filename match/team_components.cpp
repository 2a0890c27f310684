// The descriptions of the team battle's state, the HUD's end screens and the
// small match display components.
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/describe.hpp"
#include "match/hud/text_effect.hpp"
#include "match/hud/ui_play_game_manager.hpp"
#include "match/match_components.hpp"
#include "match/team/choose_car_team_mode.hpp"
#include "match/team/flag.hpp"
#include "match/team/fr_item_team.hpp"
#include "match/team/player_data.hpp"
#include "match/team/team_controller.hpp"

namespace {
// Turns a sprite-list member into a scene setter. The returned lambda keeps the member pointer by
// value, so the one template serves U::listCardCar, U::listBox and FrItemTeam::spriteMVPs alike.
template <class C>
auto Sprites(std::vector<eng::ui::Sprite> C::*field) {
  // The scene supplies names, not sprites, so the names are converted first. The result is
  // assigned, not appended: setting a list twice leaves the second list.
  return [field](C& c, std::vector<std::string> names) { c.*field = eng::ui::SpritesNamed(std::move(names)); };
}
// The single-sprite counterpart of Sprites, for members that hold one Sprite instead of a vector.
template <class C>
auto SpriteOf(eng::ui::Sprite C::*field) {
  // Writes just the sprite's name and leaves the rest of the Sprite as it was, so anything else
  // set on that member survives this setter.
  return [field](C& c, std::string name) { (c.*field).name = std::move(name); };
}
using Names = std::vector<std::string>;
}  // namespace

// A member left out of these tables is not part of the scene description and starts from its
// initializer: TeamController::scoreA begins at 0 and teamID at -1 because neither is listed
// below.
void RegisterTeamComponents() {
  using U = UIPlayGameManager;
  // A Field entry here passes no key text, so the member's own spelling is the one name this table
  // gives it; odd ones such as buttonRespaw or txtgifCoinUI should not be tidied casually. The
  // sprite lists need a Setter with an explicit key and value type, because the incoming names
  // differ in type from the stored sprites.
  eng::scene::Describe<U>("UIPlayGameManager")
      .Field<&U::panelNotify>()
      .Field<&U::txtNotify>()
      .Field<&U::panelDemoTimer>()
      .Field<&U::txtDemoTimer>()
      .Field<&U::panelEndDemo>()
      .Field<&U::joystick>()
      .Field<&U::panelShowEffect>()
      .Field<&U::panelVictory>()
      .Field<&U::txtKillVictory>()
      .Field<&U::txtTimeSurvive>()
      .Field<&U::txtMultiKill>()
      .Field<&U::txtDamageDeal>()
      .Field<&U::txtCoinVictory>()
      .Field<&U::txtRespawnGem>()
      .Field<&U::btnRevival>()
      .Field<&U::buttonRespaw>()
      .Field<&U::txtDoubleKill>()
      .Field<&U::txtTripleKill>()
      .Field<&U::txtQuadraKill>()
      .Field<&U::txtPentaKill>()
      .Field<&U::txtMegaKill>()
      .Field<&U::txtTip>()
      .Field<&U::panelBox>()
      .Field<&U::panelChest>()
      .Field<&U::imgBox>()
      .Field<&U::txtNameBox>()
      .Field<&U::imgCoin>()
      .Field<&U::txtgifCoinUI>()
      .Field<&U::panelDestroyed>()
      .Field<&U::imgDestroyed>()
      .Method<&U::Revial>()
      .Method<&U::Continue>()
      .Method<&U::HomeButtonIOEndgame>()
      .Setter<Names>("listCardCar", Sprites(&U::listCardCar))
      .Setter<Names>("listItemCar", Sprites(&U::listItemCar))
      .Setter<Names>("listBox", Sprites(&U::listBox))
      .Field<&U::panelEndBattleTeam>()
      .Field<&U::txtScoreTeam>()
      .Field<&U::txtScoreEnemy>()
      .Field<&U::txtTitleResult>()
      .Field<&U::txtStats>()
      .Field<&U::txtCars>()
      .Field<&U::txtContinue>()
      .Field<&U::panelBGWin>()
      .Field<&U::panelBGLose>()
      .Field<&U::imageWin>()
      .Field<&U::imageLose>()
      .Field<&U::panelReward>()
      .Field<&U::panelRewardCoin>()
      .Field<&U::panelRewardGem>()
      .Field<&U::tfStars>()
      .Field<&U::panelStar>()
      .Field<&U::txtNumberStar>()
      .Field<&U::transformRank>()
      .Field<&U::imgRewardBox>()
      .Field<&U::txtRewardNameBox>()
      .Field<&U::txtRewardCoin>()
      .Field<&U::txtRewardRank>()
      .Field<&U::sliderRewardRank>()
      .Field<&U::txtMainMenu>()
      .Method<&U::HomeButton>()
      .Method<&U::TeamContinueButton>()
      .Method<&U::ShowCarsTab>()
      .Method<&U::ShowStatsTab>()
      .Method<&U::HiddenEndBattleTeam>();
  // The view id goes through SetSceneViewId instead of into a plain field, so the component itself
  // decides what to do with the number. The rest are widgets and objects the scene binds directly.
  eng::scene::Describe<PlayerData>("PlayerData")
      .Field<&PlayerData::frItrem>()
      .Field<&PlayerData::homeA>()
      .Field<&PlayerData::homeB>()
      .Field<&PlayerData::txtTimeBattleCountdown>()
      .Field<&PlayerData::frImageTeam>()
      .Field<&PlayerData::frImageEnemy>()
      .Field<&PlayerData::txtTimeBattle>()
      .Field<&PlayerData::txtKillTeam>()
      .Field<&PlayerData::txtKillEnemy>()
      .Setter<int>("sceneViewId", [](PlayerData& d, int id) { d.SetSceneViewId(id); });
  // Takes its view id the same way as PlayerData. Scores, timer and team ids are battle state and
  // stay out of the table; the scene binds the widgets. Note the capital S of SliderTeamB, which
  // differs from sliderTeamA.
  eng::scene::Describe<TeamController>("TeamController")
      .Field<&TeamController::txtScoreA>()
      .Field<&TeamController::txtScoreB>()
      .Field<&TeamController::txtMaxScore>()
      .Field<&TeamController::sliderTeamA>()
      .Field<&TeamController::SliderTeamB>()
      .Setter<int>("sceneViewId", [](TeamController& t, int id) { t.SetSceneViewId(id); });
  // The two flag sprites come as single names through SpriteOf, hence Setter<std::string> and not
  // Setter<Names>. ActiveFlag and UnActiveFlag are listed so that the scene can bind controls to
  // them.
  eng::scene::Describe<Flag>("Flag")
      .Field<&Flag::btnActive>()
      .Field<&Flag::pnUnActive>()
      .Field<&Flag::slFlag>()
      .Field<&Flag::roundTeam>()
      .Field<&Flag::imgFinishActive>()
      .Field<&Flag::spawnColorA>()
      .Field<&Flag::spawnColorB>()
      .Setter<std::string>("spriteFlagDefault", SpriteOf(&Flag::spriteFlagDefault))
      .Setter<std::string>("spriteFlagActive", SpriteOf(&Flag::spriteFlagActive))
      .Method<&Flag::ActiveFlag>()
      .Method<&Flag::UnActiveFlag>();
  // Both star sprites are set by name on the card itself, so each described card carries its own
  // pair and needs no shared sprite table.
  eng::scene::Describe<CardCarItem>("CardCarItem")
      .Field<&CardCarItem::imgItem>()
      .Field<&CardCarItem::txtNameCar>()
      .Field<&CardCarItem::tfStar>()
      .Field<&CardCarItem::panelDecreaseHP>()
      .Setter<std::string>("silverStar", SpriteOf(&CardCarItem::silverStar))
      .Setter<std::string>("goldStar", SpriteOf(&CardCarItem::goldStar));
  using C = ChooseCarTeamMode;
  // Two methods are exposed next to the widgets: CarSelected and RespawnNowClicked. Removing
  // either entry would leave a scene control bound to it without a target, though the C++ would
  // still compile.
  eng::scene::Describe<C>("ChooseCarTeamMode")
      .Field<&C::tfCarSeleted>()
      .Field<&C::tfListParent>()
      .Field<&C::tfCountDownText>()
      .Field<&C::ButtonRespawn>()
      .Field<&C::panelLoading>()
      .Field<&C::imgReSpawn2>()
      .Field<&C::imgReSpawn3>()
      .Field<&C::imgDestroyed>()
      .Field<&C::panelDestroyed>()
      .Field<&C::sliderleft>()
      .Field<&C::sliderRight>()
      .Method<&C::CarSelected>()
      .Method<&C::RespawnNowClicked>();
  // spriteMVPs is a list and goes through Sprites, so a scene that names three sprites replaces
  // the whole vector with the result for those three. The panels are separate fields because the
  // row switches between them.
  eng::scene::Describe<FrItemTeam>("FrItemTeam")
      .Field<&FrItemTeam::imgItem>()
      .Field<&FrItemTeam::imgMVP>()
      .Field<&FrItemTeam::txtKill>()
      .Field<&FrItemTeam::txtDead>()
      .Field<&FrItemTeam::txtSupport>()
      .Field<&FrItemTeam::txtScoreMVP>()
      .Field<&FrItemTeam::panelHaveData>()
      .Field<&FrItemTeam::panelNoData>()
      .Field<&FrItemTeam::panelLoading>()
      .Field<&FrItemTeam::panelStat>()
      .Field<&FrItemTeam::panelCar>()
      .Field<&FrItemTeam::panelAddFr>()
      .Field<&FrItemTeam::titleMVP>()
      .Setter<Names>("spriteMVPs", Sprites(&FrItemTeam::spriteMVPs))
      .Method<&FrItemTeam::AddFriend>();
  eng::scene::Describe<TextEffect>("TextEffect").Field<&TextEffect::txtEffect>();
  // Described with no fields or methods: the entry makes the type known under its name, and the
  // scene has nothing to fill in on it.
  eng::scene::Describe<TxtScore>("TxtScore");
  // The key is spelled "LableRespawn", like the class; the text has to stay equal to the name the
  // scenes use.
  eng::scene::Describe<LableRespawn>("LableRespawn")
      .Field<&LableRespawn::txtRespawn>()
      .Field<&LableRespawn::imgReSpawn1>()
      .Field<&LableRespawn::imgReSpawn2>()
      .Field<&LableRespawn::imgReSpawn3>();
}
