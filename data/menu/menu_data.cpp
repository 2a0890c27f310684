// The store's lifecycle, its scene binding and the two calculations.
#include "data/menu/menu_data.hpp"

#include <array>
#include <cmath>
#include <limits>

#include "common/localization_manager.hpp"
#include "engine/text/number_format.hpp"
#include "net/menu_shell.hpp"

using RovarkGenericInfor::GenericCarSkillsDetail;

MenuDataStore& MenuDataHandle::data() const {
  std::shared_ptr<MenuDataStore>& store = bound_->store;
  if (!store) store = std::make_shared<MenuDataStore>();
  return *store;
}

const std::shared_ptr<MenuDataStore>& MenuDataHandle::shared() const {
  data();
  return bound_->store;
}

void MenuData::Start() {
  if (_menuData && _menuData.component() != this) {
    // Another visit's store is still live: this one never serves.
    world().Destroy(&gameObject());
    return;
  }
  store_->owner_ = this;
  *MenuDataHandle::bound_ = MenuDataHandle::Bound{store_, this};
  languageSubscription_ =
      LocalizationManager::OnChangeLanguage->Add([self = eng::Ref<MenuData>(this)](int ilanguageID) {
        if (MenuData* menu = self.get()) menu->OnChangeLanguage(ilanguageID);
      });
}

void MenuData::OnDestroy() {
  // The data stays reachable through `_menuData`; the handle reads as absent
  // from now on because this object is gone.
  if (languageSubscription_ != 0) LocalizationManager::OnChangeLanguage->Remove(languageSubscription_);
  languageSubscription_ = 0;
}

void MenuDataStore::OnChangeLanguage(int /*ilanguageID*/) {
  if (SettingsPanel* settings = SettingsPanel::Current()) settings->GetTasksListByLanguageChange();
}

void MenuDataStore::StartOnOwner(eng::Routine routine) {
  if (MenuData* host = owner()) host->StartCoroutine(std::move(routine));
}

namespace {

constexpr float kStarScale = 1.1f;

int SaturatingInt(float value) {
  constexpr float kLimit = 2147483648.0f;  // 2^31
  if (std::isnan(value)) return 0;
  if (value >= kLimit) return std::numeric_limits<int>::max();
  if (value <= -kLimit) return std::numeric_limits<int>::min();
  return static_cast<int>(value);  // truncates toward zero
}

}  // namespace

// The value at star s is the value at s - 1 times 1.1 in single precision
// (truncated for integers). The walk stops as soon as the value no longer
// changes (small integers, saturation, infinity), so any star count is cheap.
int MenuDataStore::CalculateUserInfor(int numberBasicInfor, int numberStars) {
  int value = numberBasicInfor;
  for (int star = 2; star <= numberStars; ++star) {
    int next = SaturatingInt(static_cast<float>(value) * kStarScale);
    if (next == value) break;
    value = next;
  }
  return value;
}

float MenuDataStore::CalculateUserInfor(float numberBasicInfor, int numberStars) {
  float value = numberBasicInfor;
  for (int star = 2; star <= numberStars; ++star) {
    float next = value * kStarScale;
    if (next == value || std::isnan(next)) {
      value = next;
      break;
    }
    value = next;
  }
  return value;
}

namespace {

void ReplaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
  for (std::size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
}

}  // namespace

std::string MenuDataStore::GetSkillText(std::string_view skillDescription, const GenericCarSkillsDetail& skill,
                                        int iStars) {
  using eng::text::FormatFloat;
  // Longest placeholder first, so "#dame_increase" is never cut by "#dame".
  const std::array<std::pair<std::string_view, std::string>, 14> placeholders{{
      {"#heath_increase", FormatFloat(CalculateUserInfor(skill.heath_increase, iStars))},
      {"#speed_increase", FormatFloat(skill.speed_increase)},
      {"#dame_increase", FormatFloat(skill.dame_increase)},
      {"#def_increase", FormatFloat(skill.def_increase)},
      {"#active_area", FormatFloat(skill.active_area)},
      {"#active_dame", FormatFloat(skill.active_dame)},
      {"#active_time", FormatFloat(skill.active_time)},
      {"#silent_time", FormatFloat(skill.silent_time)},
      {"#slow_time", FormatFloat(skill.slow_time)},
      {"#stun_time", FormatFloat(skill.stun_time)},
      {"#bomb_time", FormatFloat(skill.bomb_time)},
      {"#delay", FormatFloat(skill.delay)},
      {"#range", FormatFloat(skill.range)},
      {"#dame", std::to_string(CalculateUserInfor(skill.dame, iStars))},
  }};
  std::string text(skillDescription);
  for (const auto& [placeholder, value] : placeholders) ReplaceAll(text, placeholder, value);
  return text;
}
