/*
 * Fills one row of the result panel, either at once through InitInfor or later through WaitData.
 * WaitData shows the loading panel and starts a routine that polls PlayerData until both the
 * end-game car list and the statistics of that user exist, then passes them to InitInfor. Image,
 * text and panel references are tested before use, so a row with some of them unset still fills
 * the rest.
 */
#include "match/team/fr_item_team.hpp"

#include <optional>

#include "match/match_hud_link.hpp"
#include "match/team/choose_car_team_mode.hpp"
#include "match/team/player_data.hpp"
#include "net/messages/cs_social.hpp"
#include "net/netwowk_data.hpp"

namespace {
// The records are looked up at 0, 0.5 and so on up to 5.0 s. The next wait brings the sum to 5.5,
// which is over the limit, and the row gives up.
constexpr double kWaitStep = 0.5, kWaitLimit = 5;

void SetText(const eng::Ref<eng::ui::Text>& text, int value) {
  if (eng::ui::Text* t = text.get()) t->SetText(std::to_string(value));
}
}  // namespace

void FrItemTeam::InitInfor(bool isBot_, const std::string& userID_, int carIDMaxScore,
                           const std::vector<std::int16_t>& listCarID, const std::vector<std::int16_t>& listStar,
                           int kill, int dead, int support, int score, int indexInteam, bool isFriended) {
  userID = userID_;
  isBot = isBot_;
  const MatchHudLink& hud = MatchHudLink::Get();
  if (eng::ui::Image* img = imgItem.get())
    if (const std::optional<eng::ui::Sprite> card = hud.CardCarSprite(carIDMaxScore)) img->SetSprite(*card);
  if (eng::GameObject* cars = panelCar.get()) {
    int slot = 0;
    for (std::size_t i = 0; i < listCarID.size(); ++i) {
      const int id = listCarID[i];
      // The best car is already shown large, so it gets no small card. The slot moves on only when
      // a card is filled, so skipped cars leave no gap: cars 7, 3, 9 with best car 3 put 7 in slot
      // 0 and 9 in slot 1, while the stars are still read at positions 0 and 2.
      if (id == carIDMaxScore || slot >= cars->transform().childCount()) continue;
      if (!hud.ItemCarSprite(id)) continue;
      eng::GameObject& card = cars->transform().GetChild(slot)->gameObject();
      // Star lists shorter than the car list give star 0.
      if (auto* item = card.GetComponent<CardCarItem>())
        item->InitInfor(id, i < listStar.size() ? listStar[i] : 0, false);
      card.SetActive(true);
      ++slot;
    }
  }
  ShowCar(false);
  SetText(txtKill, kill);
  SetText(txtDead, dead);
  SetText(txtSupport, support);
  if (eng::GameObject* add = panelAddFr.get()) add->SetActive(!isFriended);
  eng::ui::Image* badge = imgMVP.get();
  // A score of 0 or a third place earns no badge, whatever the other members scored.
  if (score < 1 || indexInteam == 2) {
    if (badge) badge->gameObject().SetActive(false);
    return;
  }
  if (indexInteam != 0 && indexInteam != 1) return;
  const auto place = static_cast<std::size_t>(indexInteam);
  if (badge && place < spriteMVPs.size()) badge->SetSprite(spriteMVPs[place]);
  if (eng::GameObject* title = titleMVP.get()) title->SetActive(indexInteam == 0);
  SetText(txtScoreMVP, score);
  if (badge) badge->gameObject().SetActive(true);
}

void FrItemTeam::LoadingInfor() {
  if (eng::GameObject* p = panelHaveData.get()) p->SetActive(false);
  if (eng::GameObject* p = panelLoading.get()) p->SetActive(true);
}

void FrItemTeam::ShowCar(bool isShowCar) {
  if (eng::GameObject* p = panelCar.get()) p->SetActive(isShowCar);
  if (eng::GameObject* p = panelStat.get()) p->SetActive(!isShowCar);
}

void FrItemTeam::WaitData(int index, const std::string& userID_, bool isFriended) {
  LoadingInfor();
  if (!gameObject().activeInHierarchy()) return;
  StartCoroutine(IEWaitData(index, userID_, isFriended));
}

// The user id is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
eng::Routine FrItemTeam::IEWaitData(int index, std::string uid, bool isFriended) {
  double waited = 0;
  while (true) {
    // Looked up again in each round, since records added during a wait can move the vectors'
    // storage and leave older pointers invalid.
    const PlayerData* data = PlayerData::instance.get();
    const PlayerDataEndGame* end = data ? data->FindEndGame(uid) : nullptr;
    const PlayerDT* stats = data ? data->FindData(uid) : nullptr;
    if (end && stats) {
      InitInfor(false, uid, end->carIDMax, end->listCarID, end->listStar, stats->kill, stats->death, stats->support,
                stats->score, index, isFriended);
      co_return;
    }
    co_await eng::WaitSeconds(kWaitStep);
    waited += kWaitStep;
    if (waited > kWaitLimit) {
      if (eng::GameObject* p = panelLoading.get()) p->SetActive(false);
      if (eng::GameObject* p = panelNoData.get()) p->SetActive(true);
      co_return;
    }
  }
}

void FrItemTeam::AddFriend() {
  // Bot rows are filled with an empty user id, so there is nobody to send a request for; the
  // button goes away in both cases.
  if (!isBot) OSNet::CSAddFriend{*NetwowkData::uid, userID}.Send();
  if (eng::GameObject* p = panelAddFr.get()) p->SetActive(false);
}
