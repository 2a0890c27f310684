#pragma once
// The car-detail panel: name, class, description, stats, the four skills,
// the star row, the card count and the skins carousel of one car type. It
// upgrades an owned car when the stars are below the player's level and the
// cards and coins suffice, and otherwise shows the unmet requirements with
// buttons to the shop and the auto bonus. Binds `instance` while it lives.
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/car_records.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/toggle.hpp"

class CarInfor : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<CarInfor>> instance;

  // Scene-supplied.
  eng::Ref<eng::ui::Text> txtCarName, txtCarDescription, txtClassName, txtDam, txtHP, txtSpeed, txtRank;
  eng::Ref<eng::ui::Text> txtSkillDescription1, txtSkillDescription2, txtSkillDescription3, txtSkillDescription4;
  eng::Ref<eng::ui::Text> txtCarNameDes1, txtCarNameDes2, txtCarNameDes3, txtCarNameDes4;
  eng::Ref<eng::ui::Image> imgSkill1, imgSkill2, imgSkill3, imgSkill4;
  std::vector<eng::ui::Sprite> listSkill1SPs, listSkill2SPs, listSkill3SPs, listSkill4SPs;
  eng::Ref<eng::ui::Text> txtCarNumber;
  eng::Ref<eng::GameObject> tfStars, listSkinsParent;
  eng::Template itemSkinPrefab;
  eng::Ref<eng::ui::Button> buttonUpgrade, buttonPlay, buttonTrial, buttonPreCar, buttonNextCar;
  std::string uiGrey = "UIGrey";
  eng::Ref<eng::GameObject> effectUpgrade, tabUpgradeFailed;
  eng::Ref<eng::ui::Text> txtCoinsUpgradeFailedTab, txtCarsUpgradeFailedTab, txtLevelUpgradeFailedTab;
  eng::Ref<eng::ui::Toggle> chkCoinsUpgradeFailedTab, chkCarsUpgradeFailedTab, chkLevelUpgradeFailedTab;
  eng::Ref<eng::ui::Button> buttonCoinsUpgradeFailedTab, buttonCarsUpgradeFailedTab, buttonLevelUpgradeFailedTab;
  eng::Ref<eng::Animator> anim;

  // State.
  int carID = 0;
  int iLevel = 0;
  bool isAvailableUpgrade = false;
  bool isRange = false;
  bool isNextPrev = false;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  void FillTextInfor(int carID);
  void UpdateCar(int carID) { FillTextInfor(carID); }
  void PlayUpgradeAnimation();
  void UpgradeCarClicked();
  void ButtonDemoClicked();
  void ButtonNextCarClicked();
  void ButtonPreCarClicked();
  void SetNextPrevButton(bool isActive);
  void ButtonShopNowClicked();
  void ButtonUpgradeCoinsCarsClicked(int isUpgradeCoinsButton);
  void ButtonUpgradeLevelClicked();
  void ButtonCloseUpgradeFailedPanelClicked();
  void ButtonInforClicked();
  void ButtonSkinsClicked();
  void EnableButtonUpgrade(bool enabled);
  void EnablePlayButton(bool enabled);
  void EnableButtonDemo(bool enabled);
  void OnChangeLanguage(int languageID);
  // Moves the applied skin to the front of the shown owned car's list and
  // rebuilds the carousel.
  void FinishedSkinChanged(int skinID);

  static std::string GetUnitNumber(std::int64_t number);

  // The store's record of the shown car, or null when it is not owned.
  RovarkGenericInfor::CarUserDetail* userCar() const;

 private:
  void FillSkills(const RovarkGenericInfor::GenericCarInforDetail* profile, int stars);
  void FillSkinsAndStars(RovarkGenericInfor::CarUserDetail* owned);
  void FillUpgrade(const RovarkGenericInfor::CarUserDetail* owned);
  int languageSubscription_ = 0;
};
