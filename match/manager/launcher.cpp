// The launcher's roads from the menu into a room, and the room callbacks.
#include "match/manager/launcher.hpp"

#include <optional>
#include <string>

#include "common/constant_path.hpp"
#include "common/manage_event_log.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "match/launcher_menu.hpp"
#include "match/team_lobby_link.hpp"
#include "net/messages/cs_match.hpp"
#include "net/netwowk_data.hpp"
#include "platform/room/room_client.hpp"

namespace {

using plat::room::ClientState;
using plat::room::RoomClient;
using plat::room::ServerKind;

// Takes the player from a menu choice into a room and on to the match scene. Each road records its
// intent in modeGame, isInvited and roomIDTeamMode and raises isConnecting; it then sends its
// request if the master server is ready, or leaves that to OnConnectedToMaster, which reads the
// same fields. The game server's replies drive the next step, and the room callbacks confirm, load
// or give up. WaitStartingGame guards the slow stages and has to be stopped before the match scene
// takes over.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n\v\f");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n\v\f");
  return text.substr(first, last - first + 1);
}

// The modes that enter through a match room. For the rest, AskForMatchRoom returns false and the
// team or invitation road takes over.
bool IsIoLike(ModeType mode) { return mode == ModeType::IO || mode == ModeType::DEMO || mode == ModeType::TUTORIAL; }

void HideListPlayersObjects() {
  if (LauncherMenu* menu = LauncherMenu::Current()) menu->HideListPlayersObjects();
}

}  // namespace

// ---- creation and room-service helpers ----------------------------------

void Launcher::Awake() {
  _launcher = this;
  // The mode is static and outlives a match, so it is cleared here. OnConnectedToMaster takes NONE
  // as the lobby road.
  modeGame = ModeType::NONE;
  isJoinedRoom = isJoinedBattle = isGoTeamInGame = isInvited = false;
  totalMatchPlayers = roomIDTeamMode = roomIDIO = -1;
  listUsersIDsReady.clear();
  DestroyWaitRoutine();
  Room().automaticallySyncScene = false;
  SubscribeReplies();
}

RoomClient& Launcher::Room() const { return world().service<RoomClient>(); }

bool Launcher::IsReadyOnMaster() const {
  const RoomClient& room = Room();
  return room.server() == ServerKind::MasterServer && room.IsConnectedAndReady();
}

bool Launcher::ReconnectWhenNeeded() {
  RoomClient& room = Room();
  // False covers two cases: no connection at all, and one that can take requests now. Connect has
  // already tested the connection, so there false means "ask at once".
  if (!room.IsConnected() || IsReadyOnMaster()) return false;
  // A link still on its way to the master server arrives there by itself; a
  // reconnection that started gets there too. Either way the connected-to-master
  // callback sends the request, so it must not be sent now as well.
  const bool reconnecting = room.Reconnect();
  return reconnecting || room.state() == ClientState::Connecting;
}

// All settings are written before ConnectUsingSettings, which starts the connection from them.
void Launcher::ApplyRegionAndConnect(const std::string& region) {
  RoomClient& room = Room();
  room.SetNickName(*NetwowkData::userName);
  room.settings().userId = *NetwowkData::uid;  // a returning player takes its own slot again
  room.settings().fixedRegion = region;
  room.settings().appIdRealtime = ConstantPath::photonAppID();
  room.settings().appIdChat = ConstantPath::photonAppID();
  room.ConnectUsingSettings();
}

void Launcher::SendTeamDisBattle() const { OSNet::CSTeamDisBattle{*NetwowkData::uid}.Send(); }

void Launcher::SendIoJoinRoom() const { OSNet::CSIoJoinRoom{*NetwowkData::uid, *carID, Room().CloudRegion()}.Send(); }

void Launcher::SendIoJoinRoomConfirm(int success) const {
  OSNet::CSIoJoinRoomConfirm{*NetwowkData::uid, roomIDIO, success}.Send();
}

void Launcher::CreateOwnRoom() {
  plat::room::RoomOptions options;
  // The limit of one keeps other players out; the room is named after the player's uid.
  options.maxPlayers = 1;
  Room().CreateRoom(*NetwowkData::uid, options);
}

// ---- free-for-all, demo and tutorial --------------------------------------

void Launcher::StartDemoGame() {
  // Set before Connect, which reads the mode to choose what to ask for.
  modeGame = ModeType::DEMO;
  if (LauncherMenu* menu = LauncherMenu::Current()) menu->ShowPanelLoading(true);
  Connect();
}

void Launcher::StartTutGame() {
  modeGame = ModeType::TUTORIAL;
  if (LauncherMenu* menu = LauncherMenu::Current()) {
    menu->HidePanelTutorial();
    menu->ShowPanelLoading(true);
  }
  Connect();
}

void Launcher::Connect() {
  RoomClient& room = Room();
  room.automaticallySyncScene = true;
  // Raised before any request, because OnConnectedToMaster starts no road while it is false.
  isConnecting = true;
  room.SetNickName(*NetwowkData::userName);
  room.settings().userId = *NetwowkData::uid;  // a returning player takes its own slot again
  if (eng::GameObject* panel = controlPanel.get()) panel->SetActive(false);
  HideListPlayersObjects();

  const ModeType mode = *modeGame;
  if (room.IsConnected()) {
    // Exactly one side sends the request: this call when the master server is ready, the callback
    // when a reconnection is under way. Sending from both would ask for two rooms.
    if (!ReconnectWhenNeeded()) AskForMatchRoom(mode);
    return;
  }
  room.SetGameVersion(gameVersion);
  if (!IsIoLike(mode)) return;
  WaitStartingGame(20);
  ApplyRegionAndConnect(kFixedRegion);
  room.settings().disconnectTimeoutMs = kDisconnectTimeoutMs;
}

void Launcher::JoinOrCreateRoomIo(int roomId) {
  WaitStartingGame(20);
  StartCoroutine(IEJoinRoomIo(roomId));
}

eng::Routine Launcher::IEJoinRoomIo(int roomId) {
  co_await eng::WaitUntil([this] { return IsReadyOnMaster(); });
  // Stored before the join, since OnJoinedRoom and OnJoinRoomFailed put this id into their
  // confirmation.
  roomIDIO = roomId;
  plat::room::RoomOptions options;
  options.maxPlayers = maxPlayersPerRoom;
  // The name is the plain decimal id, which GameManager::RoomId parses back in the match: 57
  // becomes "57" and then 57 again.
  Room().JoinOrCreateRoom(std::to_string(roomId), options);
}

void Launcher::LoadIOInGame() {
  // A client that joins a room with players in it follows its master's scene.
  if (Room().PlayerList().size() != 1) return;
  StartCoroutine(IELoadIOScene());
}

eng::Routine Launcher::IELoadIOScene() {
  ioLoad = world().LoadSceneAsync(kSceneIO);
  // Holds the finished load at the progress waited for below. Otherwise the scene could switch
  // while the watchdog is still running.
  ioLoad->allowSceneActivation = false;
  co_await eng::WaitUntil([this] { return ioLoad->progress() >= kHeldLoadProgress; });
  DestroyWaitRoutine();
  ioLoad->allowSceneActivation = true;
}

// ---- team rooms and invitations --------------------------------------------

void Launcher::ChooseModeTeam(const std::string& region) {
  WaitStartingGame(10);
  isConnecting = true;
  RoomClient& room = Room();
  if (room.IsConnected()) {
    // The result can be ignored: the routine started next waits for the master server itself, and
    // if the callback starts it again, the newer one replaces it.
    ReconnectWhenNeeded();
    StartTeamRoomRoutine();
    return;
  }
  room.SetNickName(*NetwowkData::userName);
  room.settings().userId = *NetwowkData::uid;  // a returning player takes its own slot again
  // A region of only blanks, such as "  ", leaves the region setting as it was.
  if (!Trimmed(region).empty()) room.settings().fixedRegion = region;
  room.settings().appIdRealtime = ConstantPath::photonAppID();
  room.settings().appIdChat = ConstantPath::photonAppID();
  room.ConnectUsingSettings();
}

void Launcher::StartTeamRoomRoutine() {
  StopCoroutine(routineTeamRoom);
  routineTeamRoom = StartCoroutine(IETeamRoom());
}

eng::Routine Launcher::IETeamRoom() {
  co_await eng::WaitUntil([this] { return !Room().CloudRegion().empty() && IsReadyOnMaster(); });
  // Read after the wait, so the request follows what the lobby holds at that moment. With nothing
  // asked, the routine ends without a message.
  const std::optional<TeamLobbyLink::TeamRoomAsk> asked = TeamLobbyLink::Get().TeamRoomAsked();
  if (!asked) co_return;
  const std::string region = Room().CloudRegion();
  if (asked->isCreateRoom) {
    OSNet::CSTeamCreateRoom{*NetwowkData::uid, region}.Send();
    co_return;
  }
  const std::optional<int> roomId = asked->typedRoomId;
  // No number typed, or a negative one such as -5, sends nothing.
  if (!roomId || *roomId < 0) {
    eng::Log::Info("team room: the typed room id is not a number; nothing sent");
    co_return;
  }
  OSNet::CSTeamJoinRoom{*NetwowkData::uid, *roomId, region}.Send();
}

void Launcher::InviteAccepted(int roomID, const std::string& region) {
  WaitStartingGame(10);
  isConnecting = true;
  // Steers OnConnectedToMaster to the invitation instead of the lobby's room request.
  isInvited = true;
  roomIDTeamMode = roomID;
  if (Room().IsConnected()) {
    ReconnectWhenNeeded();
    StartInvitationRoutine(roomID, region);
    return;
  }
  regionCode = region;
  ApplyRegionAndConnect(region);
}

void Launcher::StartInvitationRoutine(int roomID, const std::string& region) {
  StopCoroutine(routineInvitation);
  routineInvitation = StartCoroutine(IEInvitation(roomID, region));
}

// The region is taken by value because the coroutine outlives the caller's string.
eng::Routine Launcher::IEInvitation(int roomID, std::string region) {
  co_await eng::WaitUntil([this] { return !Room().CloudRegion().empty() && IsReadyOnMaster(); });
  roomIDTeamMode = roomID;
  // Rooms are joined only within their own region. Connected to "asia" with an invitation for
  // "eu", the routine disconnects and connects to "eu"; the callback then starts it again, the
  // regions match and the join is sent.
  if (Room().CloudRegion() == region) {
    OSNet::CSTeamJoinRoom{*NetwowkData::uid, roomID, region}.Send();
    // Marks the invitation as used, so a later arrival on the master server does not join again.
    roomIDTeamMode = -1;
    co_return;
  }
  // The invitation's room is in another region: connect there; the next
  // arrival on the master server runs this again.
  Room().Disconnect();
  co_await eng::WaitUntil([this] { return !Room().IsConnected(); });
  // OnDisconnected has cleared the flag by way of the disconnect above. Without raising it again,
  // the callback would ignore the new connection and the invitation would stop here.
  isConnecting = true;
  roomIDTeamMode = roomID;
  regionCode = region;
  ApplyRegionAndConnect(region);
}

// Free-for-all asks the game server for a room; demo and tutorial make their
// own one-player room. False for the other modes.
bool Launcher::AskForMatchRoom(ModeType mode) {
  if (!IsIoLike(mode)) return false;
  // Restarts the watchdog for the stage that begins with this request.
  WaitStartingGame(20);
  if (mode == ModeType::IO)
    SendIoJoinRoom();
  else
    CreateOwnRoom();
  return true;
}

// ---- room callbacks ----------------------------------------------------------

void Launcher::OnConnectedToMaster() {
  // Arrivals this launcher did not ask for start nothing. Otherwise a match mode asks for its room
  // first; with none, an invitation with room 12 pending starts its routine, and one already used,
  // at -1, does nothing.
  if (isConnecting) {
    // The lobby road and invitations connect with no match mode.
    if (!AskForMatchRoom(*modeGame)) {
      if (!isInvited)
        StartTeamRoomRoutine();
      else if (roomIDTeamMode >= 0)
        StartInvitationRoutine(roomIDTeamMode, regionCode);
    }
  }
  if (ManageEventLog* log = ManageEventLog::Instance())
    log->SendConnectPhoton(*NetwowkData::uid, ManageEventLog::ModeText(static_cast<int>(*modeGame)));
}

void Launcher::OnJoinedRoom() {
  // Free-for-all reports the join and loads only when the server's confirmation reply arrives.
  // Demo and tutorial rooms were not given by the game server, so they load at once.
  switch (*modeGame) {
    case ModeType::IO:
      WaitStartingGame(20);
      SendIoJoinRoomConfirm(1);
      break;
    case ModeType::DEMO:
    case ModeType::TUTORIAL: LoadIOInGame(); break;
    case ModeType::TEAM: OnJoinedTeamRoom(); break;
    case ModeType::NONE: break;
  }
}

void Launcher::OnJoinRoomFailed(short code, const std::string& message) {
  eng::Log::Warning("launcher: joining the room failed (" + std::to_string(code) + " " + message + ")");
  // A free-for-all failure is reported with success 0 before leaving for the menu. A team failure
  // disbands the battle only if the server has given one; at -1 there is nothing to disband.
  if (*modeGame == ModeType::IO) {
    SendIoJoinRoomConfirm(0);
    BackToMenuScene();
  } else if (*modeGame == ModeType::TEAM && *roomName >= 0) {
    SendTeamDisBattle();
  }
}

void Launcher::OnCreateRoomFailed(short code, const std::string& message) {
  eng::Log::Warning("launcher: creating the room failed (" + std::to_string(code) + " " + message + ")");
  if (*modeGame == ModeType::TEAM && *roomName >= 0) SendTeamDisBattle();
}

void Launcher::OnCreatedRoom() {
  // A team battle's room is created hidden from the room listings (see FindRoomButton).
  eng::Log::Info("launcher: room created");
}

void Launcher::OnDisconnected(plat::room::DisconnectCause cause) {
  isConnecting = false;
  eng::Log::Info(std::string("launcher: disconnected (") + plat::room::ToString(cause) + ")");
  // A disconnect the client requested itself does not disband the battle; a lost connection does,
  // provided a battle id is held.
  if (*modeGame == ModeType::TEAM && !plat::room::RequestedByClient(cause) && *roomName >= 0) SendTeamDisBattle();
}

void Launcher::OnPlayerEnteredRoom(const plat::room::Player& player) {
  eng::Log::Info("launcher: player entered: " + player.nickName);
}

void Launcher::OnPlayerLeftRoom(const plat::room::Player& player) {
  // A team battle's next ready list no longer finds the player.
  eng::Log::Info("launcher: player left: " + player.nickName);
}

void Launcher::OnJoinRandomFailed(short code, const std::string& message) {
  eng::Log::Info("launcher: random join failed (" + std::to_string(code) + " " + message + ")");
}
