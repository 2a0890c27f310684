#include "match/match_components.hpp"

#include <string>
#include <utility>

#include "engine/anim/animator.hpp"
#include "engine/scene/describe.hpp"
#include "engine/ui/canvas.hpp"
#include "match/arena/arena_nav_mesh.hpp"
#include "match/arena/map_control.hpp"
#include "match/arena/objects_manager.hpp"
#include "match/arena/random_map.hpp"
#include "match/arena/spawn_event_map.hpp"
#include "match/arena/spawn_item.hpp"
#include "match/health_player.hpp"
#include "match/hud/notice_manager.hpp"
#include "match/hud/score_controller.hpp"
#include "match/hud/ui_play_game_manager.hpp"
#include "match/lobby/auto_bonus_car_select.hpp"
#include "match/lobby/choose_play_mode.hpp"
#include "match/lobby/friend_match_item.hpp"
#include "match/lobby/invited_rooms_list.hpp"
#include "match/lobby/lobby_team.hpp"
#include "match/lobby/matches.hpp"
#include "match/manager/bot_parts.hpp"
#include "match/manager/game_manager.hpp"
#include "match/manager/launcher.hpp"
#include "match/manager/restore_player.hpp"
#include "match/manager/show_hide_manager.hpp"
#include "match/pool/destroy_pool.hpp"
#include "match/pool/object_pooler.hpp"
#include "match/sync/sync_transform.hpp"
#include "match/tutorial/tutorial.hpp"
#include "match/tutorial/tutorial_manager.hpp"

// A pool item in a description: {"tag", "objectToPool", "amountToPool",
// "shouldExpand"}; an unknown key is refused.
template <>
struct eng::scene::Codec<ObjectPoolItem> {
  static bool Decode(const Value& v, ObjectPoolItem& out, Resolver& r) {
    if (!v.isObject()) return r.Fail("expected a pool item object"), false;
    for (const auto& [key, value] : v.members()) {
      bool ok = false;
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
      if (!ok) return r.Fail(key), false;
    }
    return true;
  }
};

void RegisterMatchComponents() {
  eng::scene::Describe<ObjectPooler>("ObjectPooler")
      .Field("itemsToPool", &ObjectPooler::itemsToPool)
      .Field("holderTemplate", &ObjectPooler::holderTemplate);
  eng::scene::Describe<DestroyPool>("DestroyPool").Field("timerOff", &DestroyPool::timerOff);
  eng::scene::Describe<CtrlImpactCraneSkill2>("CtrlImpactCraneSkill2").Field("timerOff", &DestroyPool::timerOff);
  eng::scene::Describe<DestroySound>("DestroySound").Field("timerOff", &DestroySound::timerOff);
  eng::scene::Describe<ScoreController>("ScoreController")
      .Field("panel_ScoreBoard", &ScoreController::panel_ScoreBoard)
      .Field("imgMiniMap", &ScoreController::imgMiniMap)
      .Field("scoresShow", &ScoreController::scoresShow)
      .Method("BtnZoomScoreBoard", &ScoreController::BtnZoomScoreBoard)
      .Method("BtnZoomMiniMap", &ScoreController::BtnZoomMiniMap);
  eng::scene::Describe<Scores>("Scores");
  eng::scene::Describe<ChoosePlayMode>("ChoosePlayMode")
      .Requires("CanvasGroup")
      .Field("fieldRoomIDInput", &ChoosePlayMode::fieldRoomIDInput)
      .Field("tfStars", &ChoosePlayMode::tfStars)
      .Field("transformRank", &ChoosePlayMode::transformRank)
      .Field("txtLevelName", &ChoosePlayMode::txtLevelName)
      .Field("txtNumberStar", &ChoosePlayMode::txtNumberStar)
      .Field("panelStar", &ChoosePlayMode::panelStar)
      .Field("btnJoin", &ChoosePlayMode::btnJoin)
      .Field("tabNotifyPlayGame", &ChoosePlayMode::tabNotifyPlayGame)
      .Field("tabDuraProblem", &ChoosePlayMode::tabDuraProblem)
      .Field("txtMessage", &ChoosePlayMode::txtMessage)
      .Method("ButtonFreeFight", &ChoosePlayMode::ButtonFreeFight)
      .Method("ButtonTeamMatch", &ChoosePlayMode::ButtonTeamMatch)
      .Method("ButtonJoinRoom", &ChoosePlayMode::ButtonJoinRoom)
      .Method("ClickClosePopupDuraProblem", &ChoosePlayMode::ClickClosePopupDuraProblem);
  eng::scene::Describe<Launcher>("Launcher")
      .Field("controlPanel", &Launcher::controlPanel)
      .Field("maxPlayersPerRoom", &Launcher::maxPlayersPerRoom);
  eng::scene::Describe<InvitedRoomsList>("InvitedRoomsList")
      .Requires("CanvasGroup")
      .Field("itemsListParent", &InvitedRoomsList::itemsListParent)
      .Field("itemInvitedRoomPrefab", &InvitedRoomsList::itemInvitedRoomPrefab)
      .Field("listCar", &InvitedRoomsList::listCar)
      .Method("Close", &InvitedRoomsList::Close);
  eng::scene::Describe<InvitedItem>("InvitedItem")
      .Field("userName", &InvitedItem::userName)
      .Field("roomID", &InvitedItem::roomID)
      .Field("imgAvatar", &InvitedItem::imgAvatar)
      .Method("OnAccepted", &InvitedItem::OnAccepted)
      .Method("OnDinied", &InvitedItem::OnDinied)
      .Method("ButtonPress", &InvitedItem::ButtonPress);
  eng::scene::Describe<Matches>("Matches")
      .Requires("CanvasGroup")
      .Field("imgBattle", &Matches::imgBattle)
      .Field("textButtonGo", &Matches::textButtonGo)
      .Field("textButtonReady", &Matches::textButtonReady)
      .Field("textButtonWaiting", &Matches::textButtonWaiting)
      .Field("itemsFriendsListParent", &Matches::itemsFriendsListParent)
      .Field("itemsCarsListParent", &Matches::itemsCarsListParent)
      .Field("itemFriendPrefab", &Matches::itemFriendPrefab)
      .Field("itemCarsRowPrefab", &Matches::itemCarsRowPrefab)
      .Field("btnLockIn", &Matches::btnLockIn)
      .Field("txtSelectCar", &Matches::txtSelectCar)
      .Field("tfListPlayers", &Matches::tfListPlayers)
      .Field("panelFriend", &Matches::panelFriend)
      .Field("outOfDuraPanel", &Matches::outOfDuraPanel)
      .Field("textRoomId", &Matches::textRoomId)
      .Field("colorReady", &Matches::colorReady)
      .Field("colorNotReady", &Matches::colorNotReady)
      .Method("ButtonSelectCarsClicked", &Matches::ButtonSelectCarsClicked)
      .Method("ButtonReadyClicked", &Matches::ButtonReadyClicked)
      .Method("LeaveRoom", &Matches::LeaveRoom)
      .Method("ResetPanelLobby", &Matches::ResetPanelLobby)
      .Method("ButtonRefreshClicked", &Matches::ButtonRefreshClicked)
      .Method("ButtonOpenFriends", &Matches::ButtonOpenFriends)
      .Method("ButtonCloseFriends", &Matches::ButtonCloseFriends)
      .Method("CarSelected", &Matches::CarSelected)
      .Method("EnableOutOfDuraPopup", &Matches::EnableOutOfDuraPopup);
  eng::scene::Describe<LobbyTeam>("LobbyTeam")
      .Field("panelGB", &LobbyTeam::panelGB)
      .Field("panelGBOwn", &LobbyTeam::panelGBOwn)
      .Field("panelBGEmpty", &LobbyTeam::panelBGEmpty)
      .Field("panelAvt", &LobbyTeam::panelAvt)
      .Field("panelCars", &LobbyTeam::panelCars)
      .Field("panelButton", &LobbyTeam::panelButton)
      .Field("btnKick", &LobbyTeam::btnKick)
      .Field("btnMoreFriend", &LobbyTeam::btnMoreFriend)
      .Field("btnAddFriend", &LobbyTeam::btnAddFriend)
      .Field("panelReady", &LobbyTeam::panelReady)
      .Field("effectOwn", &LobbyTeam::effectOwn)
      .Field("imgItem", &LobbyTeam::imgItem)
      .Field("imgAvt", &LobbyTeam::imgAvt)
      .Field("imgMaster", &LobbyTeam::imgMaster)
      .Setter<std::string>("spTrans", [](LobbyTeam& row, std::string name) { row.spTrans.name = std::move(name); })
      .Field("txtName", &LobbyTeam::txtName)
      .Field("panelListCar", &LobbyTeam::panelListCar)
      .Field("colorMaster", &LobbyTeam::colorMaster)
      .Field("colorNormal", &LobbyTeam::colorNormal)
      .Method("KickPlayer", &LobbyTeam::KickPlayer)
      .Method("AddFriend", &LobbyTeam::AddFriend);
  eng::scene::Describe<FriendMatchItem>("FriendMatchItem")
      .Field("txtName", &FriendMatchItem::txtName)
      .Field("txtStatus", &FriendMatchItem::txtStatus)
      .Field("txtRank", &FriendMatchItem::txtRank)
      .Field("txtFighting", &FriendMatchItem::txtFighting)
      .Field("txtInRoom", &FriendMatchItem::txtInRoom)
      .Field("txtInvited", &FriendMatchItem::txtInvited)
      .Field("imgOnline", &FriendMatchItem::imgOnline)
      .Field("imgOffline", &FriendMatchItem::imgOffline)
      .Field("imgAvatar", &FriendMatchItem::imgAvatar)
      .Field("imgRank", &FriendMatchItem::imgRank)
      .Field("buttonInvite", &FriendMatchItem::buttonInvite)
      .Method("ButtonInviteClicked", &FriendMatchItem::ButtonInviteClicked);
  eng::scene::Describe<SpawnEventMap>("SpawnEventMap")
      .Field("firstWaveRate", &SpawnEventMap::firstWaveRate)
      .Field("defaultWaveRate", &SpawnEventMap::defaultWaveRate)
      .Field("listSpawnItems", &SpawnEventMap::listSpawnItems)
      .Field("listPrefabItems", &SpawnEventMap::listPrefabItems)
      .Setter<int>("sceneViewId", [](SpawnEventMap& arena, int id) { arena.SetSceneViewId(id); });
  eng::scene::Describe<SpawnItem>("SpawnItem");
  eng::scene::Describe<RandomMap>("RandomMap")
      .Field("mapIO1", &RandomMap::mapIO1)
      .Field("mapIO2", &RandomMap::mapIO2)
      .Field("spawnObj1", &RandomMap::spawnObj1)
      .Field("spawnObj2", &RandomMap::spawnObj2)
      .Field("spawnItemArena1", &RandomMap::spawnItemArena1)
      .Field("spawnItemArena2", &RandomMap::spawnItemArena2)
      .Field("imgMinimap", &RandomMap::imgMinimap)
      .Field("spawnPontMap1", &RandomMap::spawnPontMap1)
      .Field("spawnPontMap2", &RandomMap::spawnPontMap2)
      .Setter<std::string>("spriteMap1", [](RandomMap& m, std::string name) { m.spriteMap1.name = std::move(name); })
      .Setter<std::string>("spriteMap2", [](RandomMap& m, std::string name) { m.spriteMap2.name = std::move(name); })
      .Field("positionCam1", &RandomMap::positionCam1)
      .Field("positionCam2", &RandomMap::positionCam2)
      .Field("txtValueP", &RandomMap::txtValueP)
      .Setter<int>("sceneViewId", [](RandomMap& m, int id) { m.SetSceneViewId(id); });
  eng::scene::Describe<GameManager>("GameManager")
      .Field("spawnPoints", &GameManager::spawnPoints)
      .Field("spawnPoints1", &GameManager::spawnPoints1)
      .Field("bots", &GameManager::bots)
      .Field("panelChooseCar", &GameManager::panelChooseCar)
      .Setter<int>("sceneViewId", [](GameManager& gm, int id) { gm.SetSceneViewId(id); });
  eng::scene::Describe<MapControl>("MapControl").Field("ListObjoStatic", &MapControl::ListObjoStatic);
  using N = NoticeManager;
  eng::scene::Describe<N>("NoticeManager")
      .Field("panelTop", &N::panelTop)
      .Field("canvasTop", &N::canvasTop)
      .Field("imgLeft", &N::imgLeft)
      .Field("imgRight", &N::imgRight)
      .Field("txtNameleft", &N::txtNameleft)
      .Field("txtNameRight", &N::txtNameRight)
      .Field("txtKillDes", &N::txtKillDes)
      .Field("panelDown", &N::panelDown)
      .Field("canvasDown", &N::canvasDown)
      .Field("animDown", &N::animDown)
      .Field("txtNameEnemy", &N::txtNameEnemy)
      .Field("listImgKill", &N::listImgKill)
      .Setter<std::vector<std::string>>(
          "listNoticeCar",
          [](N& n, std::vector<std::string> names) { n.listNoticeCar = eng::ui::SpritesNamed(std::move(names)); })
      .Setter<int>("sceneViewId", [](N& n, int id) { n.SetSceneViewId(id); });
  RegisterMatchSceneComponents();
  RegisterTeamComponents();
  // The parts of a match car the match manager writes and reads.
  eng::scene::Describe<SyncTransform>("SyncTransform")
      .Field("rateSync", &SyncTransform::rateSync)
      .Field("isBot", &SyncTransform::isBot)
      .Field("m_SynchronizePosition", &SyncTransform::m_SynchronizePosition)
      .Field("m_SynchronizeRotation", &SyncTransform::m_SynchronizeRotation)
      .Field("m_SynchronizeScale", &SyncTransform::m_SynchronizeScale);
  eng::scene::Describe<HealthPlayer>("HealthPlayer");
  eng::scene::Describe<ProfileBotController>("ProfileBotController");
  RegisterTutorialComponents();
  eng::scene::Describe<RestorePlayer>("RestorePlayer")
      .Field("borderTeamA", &RestorePlayer::borderTeamA)
      .Field("borderTeamB", &RestorePlayer::borderTeamB)
      .Field("setBorderA", &RestorePlayer::setBorderA)
      .Field("setBorderB", &RestorePlayer::setBorderB)
      .Field("flag", &RestorePlayer::flag)
      .Field("flagA", &RestorePlayer::flagA)
      .Field("flagB", &RestorePlayer::flagB)
      .Field("hide", &RestorePlayer::hide)
      .Field("events", &RestorePlayer::events)
      .Field("leftHideAreaNearFlagA", &RestorePlayer::leftHideAreaNearFlagA)
      .Field("rightHideAreaNearFlagA", &RestorePlayer::rightHideAreaNearFlagA)
      .Field("leftHideAreaNearFlagB", &RestorePlayer::leftHideAreaNearFlagB)
      .Field("rightHideAreaNearFlagB", &RestorePlayer::rightHideAreaNearFlagB)
      .Field("leftHideAreaTeamA", &RestorePlayer::leftHideAreaTeamA)
      .Field("rightHideAreaTeamA", &RestorePlayer::rightHideAreaTeamA)
      .Field("leftHideAreaTeamB", &RestorePlayer::leftHideAreaTeamB)
      .Field("rightHideAreaTeamB", &RestorePlayer::rightHideAreaTeamB)
      .Field("hideAreaAround", &RestorePlayer::hideAreaAround);
  eng::scene::Describe<ShowHideManager>("ShowHideManager").Field("hideObjects", &ShowHideManager::hideObjects);
  eng::scene::Describe<ObjectsManager>("ObjectsManager")
      .Field("objs", &ObjectsManager::objs)
      .Field("hidenObjs", &ObjectsManager::hidenObjs)
      .Field("tutorialManager", &ObjectsManager::tutorialManager)
      .Field("panelTutorial", &ObjectsManager::panelTutorial)
      .Field("TargetTutSets", &ObjectsManager::TargetTutSets);
  eng::scene::Describe<ArenaNavMesh>("ArenaNavMesh")
      .Field("grounds", &ArenaNavMesh::grounds)
      .Field("obstacles", &ArenaNavMesh::obstacles)
      .Field("cellSize", &ArenaNavMesh::cellSize)
      .Field("agentRadius", &ArenaNavMesh::agentRadius);
  eng::scene::Describe<AutoBonusCarSelect>("AutoBonusCarSelect")
      .Requires("CarID")
      .Requires("Button")
      .Field("imgCar", &AutoBonusCarSelect::imgCar)
      .Field("txtName", &AutoBonusCarSelect::txtName)
      .Field("Stars", &AutoBonusCarSelect::Stars)
      .Field("panelSelected", &AutoBonusCarSelect::panelSelected)
      .Field("repairGO", &AutoBonusCarSelect::repairGO)
      .Field("outDuraGo", &AutoBonusCarSelect::outDuraGo)
      .Field("uiGray", &AutoBonusCarSelect::uiGray)
      .Method("EnablePopupOutOfDura", &AutoBonusCarSelect::EnablePopupOutOfDura);
}
