/*
 * Turns the registered cars into the rows of the small scoreboard. AddPlayer keeps the key-to-car
 * list, and SetRefresh only marks that a refresh is due; Update then runs RefreshScore, which
 * reads score and name through CarCombatLink, sorts them and fills the scene's rows. Two flags act
 * as a queue of one running and one waiting request, so a burst of requests costs at most two
 * passes. Scores works apart from this: it polls the combat score of the car it hangs under.
 */
#include "match/hud/score_controller.hpp"

#include <algorithm>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/canvas.hpp"
#include "match/car_combat_link.hpp"
#include "match/car_profile_view.hpp"
#include "match/manager/bot_parts.hpp"
#include "match/manager/game_manager.hpp"
#include "net/netwowk_data.hpp"

namespace {
eng::ui::Text* TextOf(eng::Transform* t) { return t ? t->gameObject().GetComponent<eng::ui::Text>() : nullptr; }

// The profile view's answer comes first and the bot's own profile is asked only when there is
// none; -1 is the same "no team" value that ScoreType uses.
int TeamOfCar(const eng::GameObject& car) {
  if (auto team = CarProfileView::Get().TeamOf(car)) return *team;
  if (const auto* bot = car.GetComponent<ProfileBotController>()) return bot->Bot.teamID;
  return -1;
}
}  // namespace

void ScoreController::Awake() {
  if (ScoreController* other = Instance.get(); other && other != this) {
    eng::Log::Warning("scoreboard: a second one in the scene is removed");
    // The first scoreboard keeps the binding, and the later one destroys its whole object without
    // ever binding.
    world().Destroy(&gameObject());
    return;
  }
  Instance = this;
}

void ScoreController::OnDestroy() {
  // A removed duplicate also gets here, and the check stops it from clearing the first one's
  // binding.
  if (Instance.get() == this) Instance = nullptr;
}

void ScoreController::Update() {
  if (isRunRefresh) RefreshScore();
}

void ScoreController::AddPlayer(eng::GameObject* obj, const std::string& uid) {
  if (!obj || uid.empty()) return;
  for (auto& [key, car] : listPlayersObjs)
    if (key == uid) {
      // Replacing the object in place keeps the key unique and its position in the list unchanged.
      car = obj;
      return;
    }
  listPlayersObjs.emplace_back(uid, obj);
}

eng::GameObject* ScoreController::CarOf(const std::string& uid) const {
  for (const auto& [key, car] : listPlayersObjs)
    if (key == uid) return car.get();
  return nullptr;
}

void ScoreController::CheckListPlayer() {
  std::erase_if(listPlayersObjs, [](const auto& entry) { return !entry.second; });
  SetRefresh();
}

// The first request marks a refresh, a second one made before it has run starts the single waiter,
// and further ones are dropped because the waiter's pass will read the values current by then.
// Three calls ahead of one Update thus give two refreshes, not three.
void ScoreController::SetRefresh() {
  if (!isRunRefresh) {
    isRunRefresh = true;
  } else if (!isWaitGetRefresh) {
    isWaitGetRefresh = true;
    StartCoroutine(WaitAndRefresh());
  }
}

eng::Routine ScoreController::WaitAndRefresh() {
  co_await eng::WaitUntil([this] { return !isRunRefresh; });
  // Giving up the waiting place while re-arming the refresh lets a request made after this point
  // queue one more pass.
  isWaitGetRefresh = false;
  isRunRefresh = true;
}

void ScoreController::RefreshScore() {
  std::vector<ScoreType> rows;
  CarCombatLink& combat = CarCombatLink::Get();
  for (const auto& [key, ref] : listPlayersObjs) {
    const eng::GameObject* car = ref.get();
    // Cars that are gone or have no combat attributes are left out of this pass, but their entries
    // stay listed; CheckListPlayer is what drops the dead ones.
    if (!car) continue;
    const auto attributes = combat.AttributesOf(*car);
    if (!attributes) continue;
    rows.emplace_back(attributes->score, attributes->playerName, TeamOfCar(*car));
  }
  // The name order must be laid down first: the stable sort by score then keeps it among equal
  // scores. Ann 9, Bob 5 and Cy 5 become Cy, Bob, Ann by falling name, and then Ann, Cy, Bob.
  std::sort(rows.begin(), rows.end(), [](const ScoreType& a, const ScoreType& b) { return a.name > b.name; });
  std::stable_sort(rows.begin(), rows.end(), [](const ScoreType& a, const ScoreType& b) { return a.score > b.score; });
  // With no car to show, the rows keep their texts. Otherwise rows past the last car are reset to
  // 0, and cars past the last row are not shown.
  if (!rows.empty())
    for (std::size_t i = 0; i < scoresShow.size(); ++i) {
      if (i < rows.size())
        SetScorePanel(static_cast<int>(i), rows[i].score, rows[i].name, rows[i].teamID);
      else
        SetScorePanel(static_cast<int>(i), 0, "0", -1);
    }
  scoreStr = std::move(rows);
  // Clearing the flag stops Update from refreshing again and releases WaitAndRefresh.
  isRunRefresh = false;
}

void ScoreController::SetScorePanel(int index, int score, const std::string& name, int teamID) {
  if (index < 0 || index >= static_cast<int>(scoresShow.size())) return;
  eng::GameObject* row = scoresShow[static_cast<std::size_t>(index)].get();
  if (!row) return;
  const NetwowkData* net = NetwowkData::instance_.get();
  const GameManager* manager = GameManager::Instance.get();
  std::string colour = "<color=#FFFFFF>";
  // The own row is recognised by its shown name and takes precedence over the team colour, which
  // needs team mode as well as an equal team id.
  if (name == *NetwowkData::userName)
    colour = "<color=#1BBA3E>";
  else if (net && teamID == net->teamID && manager && manager->modeGame == ModeType::TEAM)
    colour = "<color=#21CCD5>";
  if (eng::ui::Text* txt = TextOf(row->transform().Find("TxtScore"))) txt->SetText(std::to_string(score));
  if (eng::ui::Text* txt = TextOf(row->transform().Find("TxtName"))) txt->SetText(colour + name + "</color>");
}

void ScoreController::BtnZoomScoreBoard() {
  if (eng::GameObject* panel = panel_ScoreBoard.get()) panel->SetActive(!panel->activeSelf());
}

void ScoreController::BtnZoomMiniMap() {
  eng::GameObject* map = imgMiniMap.get();
  auto* group = map ? map->GetComponent<eng::ui::CanvasGroup>() : nullptr;
  if (!group) return;
  // The map is hidden through its opacity, so its object stays active. An alpha other than exactly
  // 1 counts as hidden: 0.5 goes to 1.
  group->alpha = group->alpha == 1 ? 0 : 1;
}

void ScoreController::OnScoreValueChanged(eng::GameObject* scoreObj) {
  if (!scoreObj) return;
  const eng::ui::Text* source = TextOf(scoreObj->transform().parent());
  if (!source) return;
  std::string value = source->text() == "0" ? "0_0" : source->text();
  // Only the first underscore cuts: "12_Ann_B" gives "12" and "Ann_B". Without one, the whole text
  // goes to the first child and the second is emptied.
  const auto cut = value.find('_');
  const std::string first = value.substr(0, cut);
  const std::string second = cut == std::string::npos ? "" : value.substr(cut + 1);
  eng::Transform& t = scoreObj->transform();
  if (eng::ui::Text* txt = TextOf(t.childCount() > 0 ? t.GetChild(0) : nullptr)) txt->SetText(first);
  if (eng::ui::Text* txt = TextOf(t.childCount() > 1 ? t.GetChild(1) : nullptr)) txt->SetText(second);
}

void Scores::OnEnable() {
  eng::Transform& t = transform();
  txtNameShow = TextOf(t.childCount() > 0 ? t.GetChild(0) : nullptr);
  txtScoreShow = TextOf(t.childCount() > 1 ? t.GetChild(1) : nullptr);
  StartCoroutine(ShowScore());
}

eng::Routine Scores::ShowScore() {
  for (;;) {
    // The search climbs from the parent to the nearest ancestor with combat attributes and is
    // repeated on each pass, so a label moved under another car follows that car.
    for (eng::Transform* up = transform().parent(); up; up = up->parent()) {
      const auto attributes = CarCombatLink::Get().AttributesOf(up->gameObject());
      if (!attributes) continue;
      if (eng::ui::Text* score = txtScoreShow.get()) score->SetText(std::to_string(attributes->score));
      if (eng::ui::Text* name = txtNameShow.get()) name->SetText(up->gameObject().name());
      break;
    }
    co_await eng::WaitSeconds(0.2);
  }
}
