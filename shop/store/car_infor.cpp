/*
 * Fills the car-detail panel for one car id and carries out its upgrade. FillTextInfor is the hub:
 * it stores carID, finds the car's profile and the player's own record, and passes them to
 * FillSkills, FillSkinsAndStars and FillUpgrade, which decides isAvailableUpgrade.
 * UpgradeCarClicked reads that flag, takes the cards from the shared MenuData record, notes them
 * in pendingUpgrade and sends the request. The SCUpgrade reaction set up in Awake settles that
 * note and refills the panel. Other buttons hand over to BGItem, ShopMenu or Launcher.
 */
#include "shop/store/car_infor.hpp"

#include <algorithm>
#include <cctype>

#include "common/localization_manager.hpp"
#include "common/menu_sprites.hpp"
#include "common/screen_widgets.hpp"
#include "data/json_reader.hpp"
#include "data/menu/menu_data.hpp"
#include "engine/core/log.hpp"
#include "match/manager/launcher.hpp"
#include "net/messages/cs_shop.hpp"
#include "net/messages/sc_garage.hpp"
#include "net/netwowk_data.hpp"
#include "net/reactions.hpp"
#include "shop/store/bg_item.hpp"
#include "shop/store/car_skin_slider.hpp"
#include "shop/store/shop.hpp"
#include "shop/store/shop_menu.hpp"

namespace R = RovarkGenericInfor;

namespace {

ShopMenu& InforMenu() { return ShopMenu::Get(); }

// Without network data no car counts as playable.
bool InforPlayable(int carID) {
  const NetwowkData* net = NetwowkData::instance_.get();
  return net && std::find(net->listCarIDUsing.begin(), net->listCarIDUsing.end(), carID) != net->listCarIDUsing.end();
}

// The lambda takes an unsigned char because std::toupper is undefined for the negative values a
// plain char may hold.
std::string InforUpper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  return text;
}

// An index outside the list leaves the image as it is. FillSkills passes carID - 1, so id 0
// becomes -1 and is ignored.
void InforSetSprite(const eng::Ref<eng::ui::Image>& image, const std::vector<eng::ui::Sprite>& list, int index) {
  eng::ui::Image* shown = image.get();
  if (shown && index >= 0 && std::size_t(index) < list.size()) shown->SetSprite(list[std::size_t(index)]);
}

// The button is interactable, and grey while it is not.
void Enable(const eng::Ref<eng::ui::Button>& button, bool enabled, const std::string& grey) {
  eng::ui::Button* b = button.get();
  if (!b) return;
  b->SetInteractable(enabled);
  if (auto* image = b->gameObject().GetComponent<eng::ui::Image>()) image->material = enabled ? "" : grey;
}

// Sets the tick without running the toggle's listeners, as it only mirrors a requirement.
void SetToggle(const eng::Ref<eng::ui::Toggle>& toggle, bool on) {
  if (eng::ui::Toggle* t = toggle.get()) t->SetIsOnWithoutNotify(on);
}

void SetInteractable(const eng::Ref<eng::ui::Button>& button, bool on) {
  if (eng::ui::Button* b = button.get()) b->SetInteractable(on);
}

// Child 0 of each holder is its star image. FillTextInfor calls this first because
// FillSkinsAndStars returns before ShowStars for a car that is not owned, which would otherwise
// keep the previous car's stars.
void HideStars(eng::GameObject* holders) {
  if (!holders) return;
  eng::Transform& at = holders->transform();
  for (int i = 0; i < at.childCount(); ++i)
    if (at.GetChild(i)->childCount() > 0) at.GetChild(i)->GetChild(0)->gameObject().SetActive(false);
}

// The card count an upgrade request took from the record, given back when
// the server does not confirm it.
struct PendingUpgrade {
  int carID = 0;
  int cards = 0;
};
// Holds a single request per world; carID 0 means that none is outstanding.
eng::PerWorld<PendingUpgrade> pendingUpgrade;

}  // namespace

// Division drops the remainder and each unit starts at one whole: 999 stays "999", 1999 gives
// "1K", 999'999 gives "999K" and 2'500'000 gives "2M".
std::string CarInfor::GetUnitNumber(std::int64_t number) {
  if (number > 999'999'999) return std::to_string(number / 1'000'000'000) + "B";
  if (number > 999'999) return std::to_string(number / 1'000'000) + "M";
  if (number >= 1000) return std::to_string(number / 1000) + "K";
  return std::to_string(number);
}

void CarInfor::Awake() {
  // A second panel removes its own object and returns before binding or subscribing, so the first
  // one stays in charge.
  if (CarInfor* first = instance.get(); first && first != this) {
    world().Destroy(&gameObject());
    return;
  }
  instance = this;
  languageSubscription_ = LocalizationManager::OnChangeLanguage->Add([this](int id) { OnChangeLanguage(id); });
  OSNet::Reactions<OSNet::SCUpgrade>::Subscribe(*this, [](CarInfor& self, OSNet::SCUpgrade& m) {
    // The note is emptied before the status is read, so one request is settled once. With 12 cards
    // and a cost of 5, the click leaves 7 and a refusal brings back 12.
    PendingUpgrade sent = std::exchange(*pendingUpgrade, PendingUpgrade{});
    if (m.status != 1) {
      // Refused or failed: the cards taken for the request are the player's again.
      if (sent.carID > 0 && MenuData::_menuData)
        for (auto& car : MenuData::_menuData->listUserCarsDetails)
          if (car.car_id == sent.carID) car.num += sent.cards;
      // The player may have moved to another car meanwhile; the refund stands, but the panel is
      // redrawn only if it still shows that car.
      if (sent.carID > 0 && sent.carID == self.carID) self.UpdateCar(self.carID);
      return;
    }
    // The car arrives as JSON text; a reply that is not an object ends here, without animation or
    // refill.
    auto node = jr::Parse(m.car);
    if (!node || !jr::IsObject(*node)) return;
    self.PlayUpgradeAnimation();
    // The parsed car supplies just the id; the refill reads its figures from MenuData.
    self.UpdateCar(OSNet::SCGarage::CarOf(*node).car_id);
  });
}

void CarInfor::Start() { screen::Show(tabUpgradeFailed, false); }

void CarInfor::OnEnable() {
  screen::Show(tabUpgradeFailed, false);
  iLevel = 0;
}

void CarInfor::OnDestroy() {
  // Unsubscribed whether the manager is there or not: the handler holds this panel.
  LocalizationManager::OnChangeLanguage->Remove(languageSubscription_);
  languageSubscription_ = 0;
}

// The pointer leads into the live MenuData list, so a write through it changes the shared record.
// Fetch it anew for each use, since a change to that list can invalidate it.
R::CarUserDetail* CarInfor::userCar() const {
  if (!MenuData::_menuData || carID <= 0) return nullptr;
  for (auto& car : MenuData::_menuData->listUserCarsDetails)
    if (car.car_id == carID) return &car;
  return nullptr;
}

void CarInfor::FillTextInfor(int id) {
  isAvailableUpgrade = false;
  // Must come before the Fill calls: userCar and the icon and picture lookups read carID.
  carID = id;
  EnablePlayButton(true);
  // The trial depends on the playable list, not on ownership, so a car the player lacks can still
  // be tried.
  EnableButtonDemo(InforPlayable(id));
  HideStars(tfStars.get());
  const R::GenericCarInforDetail* profile = nullptr;
  if (MenuData::_menuData)
    for (const auto& detail : MenuData::_menuData->listGenericCarsDetails)
      if (detail.car_id == id) {
        profile = &detail;
        break;
      }
  R::CarUserDetail* owned = userCar();
  const int stars = owned ? owned->star : 0;
  FillSkills(profile, stars);
  FillSkinsAndStars(owned);
  FillUpgrade(owned);
  if (profile && profile->profile) {
    const auto& stats = *profile->profile;
    screen::ShowText(txtDam, std::to_string(stats.dame));
    screen::ShowText(txtHP, std::to_string(stats.hp));
    screen::ShowText(txtSpeed, std::to_string(stats.speed));
    // Kept in a field so that OnChangeLanguage can rewrite the rank text without looking up the
    // profile again.
    isRange = stats.range > 0;
    if (const LocalizationManager* manager = LocalizationManager::instance.get())
      screen::ShowText(txtRank, manager->GetLocalizedValue(
                                    ShopLanguageId(), isRange ? "garage_rank_range_far" : "garage_rank_range_near"));
    // For an owned car, damage and HP are written again with values worked out from the base and
    // the stars; speed keeps its base value.
    if (owned) {
      screen::ShowText(txtDam, std::to_string(MenuData::CalculateUserInfor(stats.dame, stars)));
      screen::ShowText(txtHP, std::to_string(MenuData::CalculateUserInfor(stats.hp, stars)));
    }
  } else {
    for (const auto* text : {&txtDam, &txtHP, &txtSpeed, &txtRank}) screen::ShowText(*text, "null");
  }
}

void CarInfor::FillSkills(const R::GenericCarInforDetail* profile, int stars) {
  if (!profile) return;
  const std::vector<eng::ui::Sprite>* icons[] = {&listSkill1SPs, &listSkill2SPs, &listSkill3SPs, &listSkill4SPs};
  const eng::Ref<eng::ui::Image>* images[] = {&imgSkill1, &imgSkill2, &imgSkill3, &imgSkill4};
  // The icon lists start at car 1, so car 3 uses index 2.
  for (int k = 0; k < 4; ++k) InforSetSprite(*images[k], *icons[k], carID - 1);
  const R::GenericCarDescription* description = nullptr;
  // MenuData needs no check here: a non-null profile was found inside it.
  for (const auto& d : MenuData::_menuData->listGenericCarsDescriptions)
    if (d.car_id == profile->car_id) {
      description = &d;
      break;
    }
  if (!description) return;
  screen::ShowText(txtCarDescription, rec::TextString(description->car_description));
  screen::ShowText(txtCarName, InforUpper(rec::TextString(description->name)));
  const eng::Ref<eng::ui::Text>* texts[] = {&txtSkillDescription1, &txtSkillDescription2, &txtSkillDescription3,
                                            &txtSkillDescription4};
  const eng::Ref<eng::ui::Text>* names[] = {&txtCarNameDes1, &txtCarNameDes2, &txtCarNameDes3, &txtCarNameDes4};
  for (std::size_t k = 0; k < 4; ++k) {
    // A skill needs both its text and its numbers. With four descriptions and three profile
    // entries, k = 3 is skipped.
    if (!description->skills || !profile->skills || k >= description->skills->size() || k >= profile->skills->size())
      continue;
    const auto& skill = (*description->skills)[k];
    screen::ShowText(*texts[k], MenuData::GetSkillText(rec::TextView(skill.description), (*profile->skills)[k], stars));
    screen::ShowText(*names[k], rec::TextString(skill.name));
  }
  const int language = ShopLanguageId();
  for (const auto& cls : MenuData::_menuData->listGenericCarsClasses)
    if (cls.classId == description->car_class && cls.languateId == language) {
      screen::ShowText(txtClassName, InforUpper(rec::TextString(cls.className)));
      break;
    }
}

void CarInfor::FillSkinsAndStars(R::CarUserDetail* owned) {
  eng::GameObject* parent = listSkinsParent.get();
  CarSkinSlider* slider = parent ? parent->GetComponent<CarSkinSlider>() : nullptr;
  // The slider drops its references before the objects under the parent are cleared.
  if (slider) slider->clear();
  screen::Clear(parent);
  // Only needs an owned car with a card cost. The button stays live when the upgrade cannot be
  // afforded, because the click then opens the tab of unmet requirements.
  EnableButtonUpgrade(owned && owned->upgradeNum > 0);
  EnablePlayButton(owned != nullptr);
  screen::ShowText(txtCarNumber, "0/5");
  if (!owned || !owned->skins || owned->skins->empty()) return;
  screen::ShowText(txtCarNumber, std::to_string(owned->num) + "/" + std::to_string(owned->upgradeNum));
  // Whole division: 4 stars give 0, 5 to 9 give 1 and 10 give 2. SkinItem hands this level to
  // ShopMenu when a skin is applied.
  iLevel = owned->star / 5;
  eng::ui::Sprite picture;
  if (const MenuSprites* sprites = MenuSprites::Current()) {
    const auto& pictures = sprites->Tables().listCarsSprites;
    // Car 1 sits at index 0. An id outside the table leaves the picture empty, and all skins of
    // the car share this one picture.
    if (carID >= 1 && std::size_t(carID) <= pictures.size()) picture = pictures[std::size_t(carID - 1)];
  }
  // A copy: applying a skin rewrites the list this loop would walk.
  const std::vector<int> skins = *owned->skins;
  for (std::size_t i = 0; i < skins.size() && parent; ++i) {
    eng::GameObject* made = world().Instantiate(itemSkinPrefab, &parent->transform());
    if (!made) continue;
    float aspect = 1;
    // The height test guards the division; an item of 300 by 200 gives 1.5, and one without a
    // usable size counts as square.
    if (const auto* rect = made->GetComponent<eng::ui::RectTransform>(); rect && rect->sizeDelta().y > 0)
      aspect = rect->sizeDelta().x / rect->sizeDelta().y;
    made->SetName(made->name() + " " + std::to_string(i));
    if (auto* item = made->GetComponent<SkinItem>()) item->InitSkin(skins[i], picture);
    if (slider) slider->addSkinItem(made, aspect);
  }
  ShowStars(tfStars.get(), owned->star);
}

void CarInfor::FillUpgrade(const R::CarUserDetail* owned) {
  if (!owned) return;
  const GameData* wallet = NetwowkData::userGameData->get();
  // A missing wallet counts as no coins and level 0, so the level test fails even for a car with 0
  // stars.
  const std::int64_t coin = wallet ? wallet->coin : 0;
  const int level = wallet ? wallet->level : 0;
  // Strictly below: a car with 3 stars needs player level 4, while cards and coins may exactly
  // equal their cost.
  const bool levelOk = owned->star < level;
  const bool cardsOk = owned->num >= owned->upgradeNum;
  const bool coinsOk = coin >= owned->nextUpgradeCoin;
  if (levelOk && cardsOk && coinsOk) {
    isAvailableUpgrade = true;
    return;
  }
  isAvailableUpgrade = false;
  // The whole 64-bit total, never cut to 32 bits.
  screen::ShowText(txtCoinsUpgradeFailedTab, GetUnitNumber(coin) + "/" + GetUnitNumber(owned->nextUpgradeCoin));
  screen::ShowText(txtCarsUpgradeFailedTab, std::to_string(owned->num) + "/" + std::to_string(owned->upgradeNum));
  screen::ShowText(txtLevelUpgradeFailedTab, std::to_string(owned->star) + "/" + std::to_string(level));
  SetToggle(chkCarsUpgradeFailedTab, cardsOk);
  SetToggle(chkCoinsUpgradeFailedTab, coinsOk);
  SetToggle(chkLevelUpgradeFailedTab, levelOk);
  // Each button is live only while its requirement is unmet, the reverse of the tick beside it.
  SetInteractable(buttonCarsUpgradeFailedTab, !cardsOk);
  SetInteractable(buttonCoinsUpgradeFailedTab, !coinsOk);
  SetInteractable(buttonLevelUpgradeFailedTab, !levelOk);
}

void CarInfor::PlayUpgradeAnimation() {
  if (eng::GameObject* effect = effectUpgrade.get()) {
    // Switching off first restarts the effect if it is still active from an earlier upgrade.
    effect->SetActive(false);
    effect->SetActive(true);
  }
}

void CarInfor::UpgradeCarClicked() {
  if (carID <= 0) return;
  if (isAvailableUpgrade) {
    R::CarUserDetail* owned = userCar();
    // Blocks a second tap while the request is under way; a refill sets the button again.
    EnableButtonUpgrade(false);
    if (owned) {
      // The cards leave the shared record at once, before the server answers, and the amount is
      // noted so that a refusal can restore it. Coins and stars are not touched here.
      owned->num -= owned->upgradeNum;
      *pendingUpgrade = {carID, owned->upgradeNum};
    }
    OSNet::CSUpgrade{*NetwowkData::uid, carID}.Send();
    return;
  }
  screen::Show(tabUpgradeFailed, true);
  InforMenu().ShowPlayerObjects(false);
}

void CarInfor::ButtonDemoClicked() {
  if (!InforPlayable(carID)) {
    eng::Log::Info("demo: car " + std::to_string(carID) + " is not playable");
    return;
  }
  Launcher* launcher = Launcher::_launcher.get();
  if (!launcher) {
    eng::Log::Warning("demo: the menu has no launcher");
    return;
  }
  // Set before the start call, so the demo begins with the shown car.
  Launcher::carID = carID;
  launcher->StartDemoGame();
}

// The order of cars belongs to the grid, so stepping is left to BGItem; without a grid nothing
// happens.
void CarInfor::ButtonNextCarClicked() {
  if (BGItem* list = BGItem::instance.get()) list->ButtonNextCar();
}

void CarInfor::ButtonPreCarClicked() {
  if (BGItem* list = BGItem::instance.get()) list->ButtonPreCar();
}

void CarInfor::SetNextPrevButton(bool isActive) {
  isNextPrev = isActive;
  for (auto* button : {buttonPreCar.get(), buttonNextCar.get()})
    if (button) button->gameObject().SetActive(isActive);
}

void CarInfor::ButtonShopNowClicked() {
  InforMenu().RebindBottomBar();
  InforMenu().ButtonShowShop(1);
}

void CarInfor::ButtonUpgradeCoinsCarsClicked(int isUpgradeCoinsButton) {
  if (eng::Animator* a = anim.get()) a->Rebind();
  screen::Show(tabUpgradeFailed, false);
  // An argument of 1 requests shop 2; other values request shop 1.
  InforMenu().ButtonShowShop(isUpgradeCoinsButton == 1 ? 2 : 1);
}

void CarInfor::ButtonUpgradeLevelClicked() {
  if (eng::Animator* a = anim.get()) a->Rebind();
  screen::Show(tabUpgradeFailed, false);
  InforMenu().ButtonShowAutoBonus();
}

void CarInfor::ButtonCloseUpgradeFailedPanelClicked() {
  // Undoes the hiding done by UpgradeCarClicked when it opened the tab.
  InforMenu().ShowPlayerObjects(true);
  screen::Show(tabUpgradeFailed, false);
  InforMenu().PlayPlayersLeft();
}

void CarInfor::ButtonInforClicked() { screen::Show(tabUpgradeFailed, false); }
void CarInfor::ButtonSkinsClicked() { screen::Show(tabUpgradeFailed, false); }

void CarInfor::EnableButtonUpgrade(bool enabled) { Enable(buttonUpgrade, enabled, uiGrey); }
void CarInfor::EnablePlayButton(bool enabled) { Enable(buttonPlay, enabled, uiGrey); }
// Unlike the upgrade and play buttons, this one does not change its material when disabled.
void CarInfor::EnableButtonDemo(bool enabled) {
  if (eng::ui::Button* b = buttonTrial.get()) b->SetInteractable(enabled);
}

void CarInfor::OnChangeLanguage(int languageID) {
  const LocalizationManager* manager = LocalizationManager::instance.get();
  if (!manager) return;
  std::string text =
      manager->GetLocalizedValue(languageID, isRange ? "garage_rank_range_far" : "garage_rank_range_near");
  // A lookup that yields "nor" leaves the current label in place.
  if (text != "nor") screen::ShowText(txtRank, std::move(text));
}

void CarInfor::FinishedSkinChanged(int skinID) {
  R::CarUserDetail* owned = userCar();
  if (!owned) return;
  if (!owned->skins) owned->skins.emplace();
  auto& skins = *owned->skins;
  // Erasing before inserting keeps the skin in the list once: applying 9 to {4, 7, 9} gives {9, 4,
  // 7}. A skin not yet listed is simply added in front.
  std::erase(skins, skinID);
  skins.insert(skins.begin(), skinID);
  FillSkinsAndStars(owned);
}
