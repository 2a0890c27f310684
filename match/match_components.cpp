/*
 * Ties the names used in scene descriptions to the match's component types, so that scene data can
 * fill their fields and refer to their methods. RegisterMatchComponents runs one Describe chain
 * per type: Field exposes a member, Method a handler, Requires a component that must be present
 * beside it, and Setter a value that needs code to store. Types whose state is built at run time
 * are described with no fields. The Codec specialization ahead of it teaches the same system to
 * read a pool item.
 */
#include "match/match_components.hpp"

#include <string>
#include <utility>

#include "engine/anim/animator.hpp"
#include "engine/scene/describe.hpp"
#include "engine/ui/canvas.hpp"
#include "match/arena_nav_mesh.hpp"
#include "match/auto_bonus_car_select.hpp"
#include "match/bot_parts.hpp"
#include "match/choose_play_mode.hpp"
#include "match/destroy_pool.hpp"
#include "match/friend_match_item.hpp"
#include "match/game_manager.hpp"
#include "match/health_player.hpp"
#include "match/invited_rooms_list.hpp"
#include "match/launcher.hpp"
#include "match/lobby_team.hpp"
#include "match/map_control.hpp"
#include "match/matches.hpp"
#include "match/notice_manager.hpp"
#include "match/object_pooler.hpp"
#include "match/objects_manager.hpp"
#include "match/random_map.hpp"
#include "match/restore_player.hpp"
#include "match/score_controller.hpp"
#include "match/show_hide_manager.hpp"
#include "match/spawn_event_map.hpp"
#include "match/spawn_item.hpp"
#include "match/sync_transform.hpp"
#include "match/tutorial.hpp"
#include "match/tutorial_manager.hpp"
#include "match/ui_play_game_manager.hpp"

// A pool item in a description: {"tag", "objectToPool", "amountToPool",
// "shouldExpand"}; an unknown key is refused.
template <>
struct eng::scene::Codec<ObjectPoolItem> {
  // Fills `out` key by key, so a key left out keeps the value the item already had: a description
  // with just a tag and amountToPool 3 leaves objectToPool and shouldExpand untouched and still
  // succeeds. On failure, the members read before the bad key stay written, so the caller must go
  // by the returned value.
  static bool Decode(const Value& v, ObjectPoolItem& out, Resolver& r) {
    // The comma operator reports the failure first and then makes false the returned value; the
    // other error returns use the same form.
    if (!v.isObject()) return r.Fail("expected a pool item object"), false;
    for (const auto& [key, value] : v.members()) {
      bool ok = false;
      // Each key goes to the codec of its member's own type, which rejects a value of the wrong
      // kind. A new pool item member needs a branch here, or descriptions that use it end in the
      // refusal below.
      if (key == "tag")
        ok = Codec<std::string>::Decode(value, out.tag, r);
      else if (key == "objectToPool")
        ok = Codec<eng::Template>::Decode(value, out.objectToPool, r);
      else if (key == "amountToPool")
        ok = Codec<int>::Decode(value, out.amountToPool, r);
      else if (key == "shouldExpand")
        ok = Codec<bool>::Decode(value, out.shouldExpand, r);
      else
        return r.Fail("no pool item field \"" + key + "\""), false;
      // The member's codec has already failed by now; this call adds the key, so the report also
      // says which field was at fault.
      if (!ok) return r.Fail(key), false;
    }
    return true;
  }
};

// The ObjectPoolItem codec must stay above this function, because C++ wants an explicit
// specialization declared before a use that would instantiate it. Field and Method receive just a
// member pointer, while Setter spells out its key as text.
void RegisterMatchComponents() {
  eng::scene::Describe<ObjectPooler>("ObjectPooler")
      .Field<&ObjectPooler::itemsToPool>()
      .Field<&ObjectPooler::holderTemplate>();
  eng::scene::Describe<DestroyPool>("DestroyPool").Field<&DestroyPool::timerOff>();
  // The field is named through DestroyPool because CtrlImpactCraneSkill2 inherits it; a pointer to
  // a DestroyPool member can be applied to it only as a derived class.
  eng::scene::Describe<CtrlImpactCraneSkill2>("CtrlImpactCraneSkill2").Field<&DestroyPool::timerOff>();
  eng::scene::Describe<DestroySound>("DestroySound").Field<&DestroySound::timerOff>();
  eng::scene::Describe<ScoreController>("ScoreController")
      .Field<&ScoreController::panel_ScoreBoard>()
      .Field<&ScoreController::imgMiniMap>()
      .Field<&ScoreController::scoresShow>()
      .Method<&ScoreController::BtnZoomScoreBoard>()
      .Method<&ScoreController::BtnZoomMiniMap>();
  // Described without fields: a scene can name this component but sets nothing on it here.
  eng::scene::Describe<Scores>("Scores");
  // Requires takes the other component's name as text, so the compiler can't check it: a renamed
  // component must be changed here by hand.
  eng::scene::Describe<ChoosePlayMode>("ChoosePlayMode")
      .Requires("CanvasGroup")
      .Field<&ChoosePlayMode::fieldRoomIDInput>()
      .Field<&ChoosePlayMode::tfStars>()
      .Field<&ChoosePlayMode::transformRank>()
      .Field<&ChoosePlayMode::txtLevelName>()
      .Field<&ChoosePlayMode::txtNumberStar>()
      .Field<&ChoosePlayMode::panelStar>()
      .Field<&ChoosePlayMode::btnJoin>()
      .Field<&ChoosePlayMode::tabNotifyPlayGame>()
      .Field<&ChoosePlayMode::tabDuraProblem>()
      .Field<&ChoosePlayMode::txtMessage>()
      .Method<&ChoosePlayMode::ButtonFreeFight>()
      .Method<&ChoosePlayMode::ButtonTeamMatch>()
      .Method<&ChoosePlayMode::ButtonJoinRoom>()
      .Method<&ChoosePlayMode::ClickClosePopupDuraProblem>();
  // maxPlayersPerRoom is set by the scene, but a team battle's room does not use it:
  // FindRoomButton sizes that room with kTeamRoomPlayers.
  eng::scene::Describe<Launcher>("Launcher").Field<&Launcher::controlPanel>().Field<&Launcher::maxPlayersPerRoom>();
  eng::scene::Describe<InvitedRoomsList>("InvitedRoomsList")
      .Requires("CanvasGroup")
      .Field<&InvitedRoomsList::itemsListParent>()
      .Field<&InvitedRoomsList::itemInvitedRoomPrefab>()
      .Field<&InvitedRoomsList::listCar>()
      .Method<&InvitedRoomsList::Close>();
  eng::scene::Describe<InvitedItem>("InvitedItem")
      .Field<&InvitedItem::userName>()
      .Field<&InvitedItem::roomID>()
      .Field<&InvitedItem::imgAvatar>()
      .Method<&InvitedItem::OnAccepted>()
      .Method<&InvitedItem::OnDinied>()
      .Method<&InvitedItem::ButtonPress>();
  eng::scene::Describe<Matches>("Matches")
      .Requires("CanvasGroup")
      .Field<&Matches::imgBattle>()
      .Field<&Matches::textButtonGo>()
      .Field<&Matches::textButtonReady>()
      .Field<&Matches::textButtonWaiting>()
      .Field<&Matches::itemsFriendsListParent>()
      .Field<&Matches::itemsCarsListParent>()
      .Field<&Matches::itemFriendPrefab>()
      .Field<&Matches::itemCarsRowPrefab>()
      .Field<&Matches::btnLockIn>()
      .Field<&Matches::txtSelectCar>()
      .Field<&Matches::tfListPlayers>()
      .Field<&Matches::panelFriend>()
      .Field<&Matches::outOfDuraPanel>()
      .Field<&Matches::textRoomId>()
      .Field<&Matches::colorReady>()
      .Field<&Matches::colorNotReady>()
      .Method<&Matches::ButtonSelectCarsClicked>()
      .Method<&Matches::ButtonReadyClicked>()
      .Method<&Matches::LeaveRoom>()
      .Method<&Matches::ResetPanelLobby>()
      .Method<&Matches::ButtonRefreshClicked>()
      .Method<&Matches::ButtonOpenFriends>()
      .Method<&Matches::ButtonCloseFriends>()
      .Method<&Matches::CarSelected>()
      .Method<&Matches::EnableOutOfDuraPopup>();
  // spTrans goes through a Setter because the scene supplies a sprite name, which is stored in the
  // sprite's name member; the other entries are written as whole fields. The string is taken by
  // value and moved in, which saves a copy.
  eng::scene::Describe<LobbyTeam>("LobbyTeam")
      .Field<&LobbyTeam::panelGB>()
      .Field<&LobbyTeam::panelGBOwn>()
      .Field<&LobbyTeam::panelBGEmpty>()
      .Field<&LobbyTeam::panelAvt>()
      .Field<&LobbyTeam::panelCars>()
      .Field<&LobbyTeam::panelButton>()
      .Field<&LobbyTeam::btnKick>()
      .Field<&LobbyTeam::btnMoreFriend>()
      .Field<&LobbyTeam::btnAddFriend>()
      .Field<&LobbyTeam::panelReady>()
      .Field<&LobbyTeam::effectOwn>()
      .Field<&LobbyTeam::imgItem>()
      .Field<&LobbyTeam::imgAvt>()
      .Field<&LobbyTeam::imgMaster>()
      .Setter<std::string>("spTrans", [](LobbyTeam& row, std::string name) { row.spTrans.name = std::move(name); })
      .Field<&LobbyTeam::txtName>()
      .Field<&LobbyTeam::panelListCar>()
      .Field<&LobbyTeam::colorMaster>()
      .Field<&LobbyTeam::colorNormal>()
      .Method<&LobbyTeam::KickPlayer>()
      .Method<&LobbyTeam::AddFriend>();
  eng::scene::Describe<FriendMatchItem>("FriendMatchItem")
      .Field<&FriendMatchItem::txtName>()
      .Field<&FriendMatchItem::txtStatus>()
      .Field<&FriendMatchItem::txtRank>()
      .Field<&FriendMatchItem::txtFighting>()
      .Field<&FriendMatchItem::txtInRoom>()
      .Field<&FriendMatchItem::txtInvited>()
      .Field<&FriendMatchItem::imgOnline>()
      .Field<&FriendMatchItem::imgOffline>()
      .Field<&FriendMatchItem::imgAvatar>()
      .Field<&FriendMatchItem::imgRank>()
      .Field<&FriendMatchItem::buttonInvite>()
      .Method<&FriendMatchItem::ButtonInviteClicked>();
  // sceneViewId is passed to SetSceneViewId instead of being written as a field, so whatever that
  // method does with the id also happens for a scene-built object. RandomMap, GameManager and
  // NoticeManager take their ids the same way.
  eng::scene::Describe<SpawnEventMap>("SpawnEventMap")
      .Field<&SpawnEventMap::firstWaveRate>()
      .Field<&SpawnEventMap::defaultWaveRate>()
      .Field<&SpawnEventMap::listSpawnItems>()
      .Field<&SpawnEventMap::listPrefabItems>()
      .Setter<int>("sceneViewId", [](SpawnEventMap& arena, int id) { arena.SetSceneViewId(id); });
  eng::scene::Describe<SpawnItem>("SpawnItem");
  // The numbered members come in pairs, one for each of two maps, so a change to one side usually
  // needs its twin. The two sprites are given by name, as for LobbyTeam.
  eng::scene::Describe<RandomMap>("RandomMap")
      .Field<&RandomMap::mapIO1>()
      .Field<&RandomMap::mapIO2>()
      .Field<&RandomMap::spawnObj1>()
      .Field<&RandomMap::spawnObj2>()
      .Field<&RandomMap::spawnItemArena1>()
      .Field<&RandomMap::spawnItemArena2>()
      .Field<&RandomMap::imgMinimap>()
      .Field<&RandomMap::spawnPontMap1>()
      .Field<&RandomMap::spawnPontMap2>()
      .Setter<std::string>("spriteMap1", [](RandomMap& m, std::string name) { m.spriteMap1.name = std::move(name); })
      .Setter<std::string>("spriteMap2", [](RandomMap& m, std::string name) { m.spriteMap2.name = std::move(name); })
      .Field<&RandomMap::positionCam1>()
      .Field<&RandomMap::positionCam2>()
      .Field<&RandomMap::txtValueP>()
      .Setter<int>("sceneViewId", [](RandomMap& m, int id) { m.SetSceneViewId(id); });
  // listGenericBots, the records HasServerRecord searches, is not exposed here, so scene data
  // can't preset it through this description; `bots` is a separate field.
  eng::scene::Describe<GameManager>("GameManager")
      .Field<&GameManager::spawnPoints>()
      .Field<&GameManager::spawnPoints1>()
      .Field<&GameManager::bots>()
      .Field<&GameManager::panelChooseCar>()
      .Setter<int>("sceneViewId", [](GameManager& gm, int id) { gm.SetSceneViewId(id); });
  eng::scene::Describe<MapControl>("MapControl").Field<&MapControl::ListObjoStatic>();
  using N = NoticeManager;
  // listNoticeCar arrives as a list of names, which SpritesNamed turns into sprites in one go; the
  // result replaces the previous list and does not add to it. The alias N only shortens the member
  // pointers, and the scene still uses the name given as text.
  eng::scene::Describe<N>("NoticeManager")
      .Field<&N::panelTop>()
      .Field<&N::canvasTop>()
      .Field<&N::imgLeft>()
      .Field<&N::imgRight>()
      .Field<&N::txtNameleft>()
      .Field<&N::txtNameRight>()
      .Field<&N::txtKillDes>()
      .Field<&N::panelDown>()
      .Field<&N::canvasDown>()
      .Field<&N::animDown>()
      .Field<&N::txtNameEnemy>()
      .Field<&N::listImgKill>()
      .Setter<std::vector<std::string>>(
          "listNoticeCar",
          [](N& n, std::vector<std::string> names) { n.listNoticeCar = eng::ui::SpritesNamed(std::move(names)); })
      .Setter<int>("sceneViewId", [](N& n, int id) { n.SetSceneViewId(id); });
  // These calls, and the one to RegisterTutorialComponents further down, bring in further groups
  // of descriptions, so a caller of RegisterMatchComponents gets those groups too.
  RegisterMatchSceneComponents();
  RegisterTeamComponents();
  // The parts of a match car the match manager writes and reads.
  eng::scene::Describe<SyncTransform>("SyncTransform")
      .Field<&SyncTransform::rateSync>()
      .Field<&SyncTransform::isBot>()
      .Field<&SyncTransform::m_SynchronizePosition>()
      .Field<&SyncTransform::m_SynchronizeRotation>()
      .Field<&SyncTransform::m_SynchronizeScale>();
  eng::scene::Describe<HealthPlayer>("HealthPlayer");
  // No fields, because a bot's profile comes at run time through SetBot, SetBotTutorial or the two
  // decoding methods, and isReady must stay false until one of them has filled it.
  eng::scene::Describe<ProfileBotController>("ProfileBotController");
  RegisterTutorialComponents();
  // Only the map points are exposed. The car lists players, teamA and teamB are left out because
  // cars enter them through the add methods, which also make the bots rebuild. A point set the
  // scene omits stays empty, and the getters cope with that: GetNearBorder returns the zero vector
  // and the hide area getters return no points. The left and right hide areas need both teams'
  // sets, so filling leftHideAreaTeamA alone has no effect on GetLeftHideArea.
  eng::scene::Describe<RestorePlayer>("RestorePlayer")
      .Field<&RestorePlayer::borderTeamA>()
      .Field<&RestorePlayer::borderTeamB>()
      .Field<&RestorePlayer::setBorderA>()
      .Field<&RestorePlayer::setBorderB>()
      .Field<&RestorePlayer::flag>()
      .Field<&RestorePlayer::flagA>()
      .Field<&RestorePlayer::flagB>()
      .Field<&RestorePlayer::hide>()
      .Field<&RestorePlayer::events>()
      .Field<&RestorePlayer::leftHideAreaNearFlagA>()
      .Field<&RestorePlayer::rightHideAreaNearFlagA>()
      .Field<&RestorePlayer::leftHideAreaNearFlagB>()
      .Field<&RestorePlayer::rightHideAreaNearFlagB>()
      .Field<&RestorePlayer::leftHideAreaTeamA>()
      .Field<&RestorePlayer::rightHideAreaTeamA>()
      .Field<&RestorePlayer::leftHideAreaTeamB>()
      .Field<&RestorePlayer::rightHideAreaTeamB>()
      .Field<&RestorePlayer::hideAreaAround>();
  // Only the parts to hide come from the scene; Awake finds the profile and the bot controller on
  // the same object, so both components must sit beside this one.
  eng::scene::Describe<ShowHideManager>("ShowHideManager").Field<&ShowHideManager::hideObjects>();
  eng::scene::Describe<ObjectsManager>("ObjectsManager")
      .Field<&ObjectsManager::objs>()
      .Field<&ObjectsManager::hidenObjs>()
      .Field<&ObjectsManager::tutorialManager>()
      .Field<&ObjectsManager::panelTutorial>()
      .Field<&ObjectsManager::TargetTutSets>();
  // The cell size and agent radius come with the grounds and obstacles, so each arena can be tuned
  // in its scene without a code change.
  eng::scene::Describe<ArenaNavMesh>("ArenaNavMesh")
      .Field<&ArenaNavMesh::grounds>()
      .Field<&ArenaNavMesh::obstacles>()
      .Field<&ArenaNavMesh::cellSize>()
      .Field<&ArenaNavMesh::agentRadius>();
  // Each Requires call names one component, so this item needs both CarID and Button beside it.
  eng::scene::Describe<AutoBonusCarSelect>("AutoBonusCarSelect")
      .Requires("CarID")
      .Requires("Button")
      .Field<&AutoBonusCarSelect::imgCar>()
      .Field<&AutoBonusCarSelect::txtName>()
      .Field<&AutoBonusCarSelect::Stars>()
      .Field<&AutoBonusCarSelect::panelSelected>()
      .Field<&AutoBonusCarSelect::repairGO>()
      .Field<&AutoBonusCarSelect::outDuraGo>()
      .Field<&AutoBonusCarSelect::uiGray>()
      .Method<&AutoBonusCarSelect::EnablePopupOutOfDura>();
}
