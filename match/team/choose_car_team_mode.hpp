#pragma once
// A team battle's car choice: at the start and after every death it shows
// the cars selected in the lobby as cards, counts down 10 s and spawns the
// picked car through the match manager (or at once by the respawn button),
// passing how many times that card's car was spawned before. CardCarItem is
// one card; the result rows reuse it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/per_world.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"

namespace eng::ui {
class Button;
class Slider;
}  // namespace eng::ui

class CardCarItem : public eng::Component {
 public:
  eng::Ref<eng::ui::Image> imgItem;
  eng::Ref<eng::ui::Text> txtNameCar;
  eng::Ref<eng::GameObject> tfStar;  // at least five star images
  eng::Ref<eng::GameObject> panelDecreaseHP;
  eng::ui::Sprite silverStar, goldStar;

  void InitInfor(int carID, int star, bool isDead);
};

class ChooseCarTeamMode : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<ChooseCarTeamMode>> _chooseCarTeamMode;
  static constexpr float kChoiceSeconds = 10;

  eng::Ref<eng::GameObject> tfCarSeleted;
  eng::Ref<eng::GameObject> tfListParent;  // its parent is the card list, with a canvas group
  eng::Ref<eng::ui::Text> tfCountDownText;
  eng::Ref<eng::ui::Button> ButtonRespawn;
  eng::Ref<eng::GameObject> panelLoading;
  eng::Ref<eng::GameObject> imgReSpawn2, imgReSpawn3;
  eng::Ref<eng::GameObject> imgDestroyed, panelDestroyed;
  eng::Ref<eng::ui::Slider> sliderleft, sliderRight;
  std::vector<std::int32_t> listCarsIDs;
  std::vector<std::int32_t> listStar;
  float timeRespawn = kChoiceSeconds;
  std::vector<std::int32_t> arrayRespawnNumbers;
  bool firstInstance = true;

  static int StarCar(int carID);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  void StartingCoundownSpawnPlayer();
  void CarSelected();
  void RespawnNowClicked();
  void PlayerSpawnning();
  void ResetData();
  void SetImageRespawn(bool value2, bool value3);
  // The selection text "[3,7,12]": unparsable entries are skipped.
  void DecodeCarsChoosenList(const std::string& text);

 private:
  eng::GameObject* CardList() const;
  void RestartCountdown();
  eng::Routine CountDown();
  eng::Routine OpenAfterDeath();
  eng::RoutineHandle countdown_;
  bool started_ = false;
};
