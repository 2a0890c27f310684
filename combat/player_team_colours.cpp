// The team colours of the player car: on the owner's client in a team battle
// the flag's ring, cages, particles and the minimap background show whether
// the own team or the other holds the flag; on every other client a car's
// health bar and minimap marker show whether it is a team mate or an enemy.
#include <array>

#include "car/profile_player.hpp"
#include "combat/health_bar_manager.hpp"
#include "combat/player_attacked_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/slider.hpp"
#include "match/hud/ui_play_game_manager.hpp"
#include "match/match_constants.hpp"
#include "match/team/flag.hpp"
#include "net/netwowk_data.hpp"

namespace {

constexpr float kSpawnMarkerX = 1.95f;
constexpr float kRecolourSeconds = 0.2f;  // the wait before the colours are applied

// One side's colours: its ring, its pure and three cage shades, its particles
// and its minimap background.
struct FlagColours {
  eng::Color32 ring;
  eng::Color main;
  std::array<eng::Color32, 3> cages;
  std::array<eng::Color32, 3> particles;
};

const FlagColours kOwnSide{
    TextureColor::colorFlagTeam,
    eng::Color{0, 1, 0, 1},
    {TextureColor::colorGreen1, TextureColor::colorGreen2, TextureColor::colorGreen3},
    {eng::Color32{40, 210, 76, 184}, eng::Color32{44, 255, 4, 255}, eng::Color32{0, 255, 86, 255}}};
const FlagColours kOtherSide{
    TextureColor::colorFlagEnemy,
    eng::Color{1, 0, 0, 1},
    {TextureColor::colorRed1, TextureColor::colorRed2, TextureColor::colorRed3},
    {eng::Color32{221, 34, 34, 136}, eng::Color32{255, 4, 4, 255}, eng::Color32{220, 79, 79, 255}}};

int OwnTeam() {
  const NetwowkData* net = NetwowkData::instance_.get();
  return net ? net->teamID : 0;
}

}  // namespace

void PlayerAttackedManager::GetvaluefromFlag() {
  teamID = OwnTeam();
  Flag* flag = Flag::Instance.get();
  if (!flag) return;
  roundTeam = flag->roundTeam;
  imgFinishActiveFlag = flag->imgFinishActive;
  renCages = flag->renCages;
  parFlags = flag->parFlags;
  spawnColorA = flag->spawnColorA;
  spawnColorB = flag->spawnColorB;
  // Team 0's markers on the flag's left, team 1's on its right.
  const float side = teamID == 0 ? -kSpawnMarkerX : kSpawnMarkerX;
  if (eng::GameObject* a = spawnColorA.get()) a->transform().SetLocalPosition({side, 0, 0});
  if (eng::GameObject* b = spawnColorB.get()) b->transform().SetLocalPosition({-side, 0, 0});
}

void PlayerAttackedManager::SetColorMap() {
  const FlagLink* link = FlagLink::instance.get();
  if (!link || !IsMine() || !InTeamBattle()) return;
  if (link->flagOfTeam != 0 && link->flagOfTeam != 1) return;  // nobody holds it: nothing changes
  const FlagColours& c = link->flagOfTeam == teamID ? kOwnSide : kOtherSide;
  if (eng::ui::Image* ring = roundTeam.get()) {
    if (const Flag* flag = Flag::Instance.get()) ring->SetSprite(flag->spriteFlagDefault);
    ring->color = c.ring.ToColor();
  }
  if (eng::ui::Image* finish = imgFinishActiveFlag.get()) {
    finish->color = c.ring.ToColor();
    finish->gameObject().SetActive(true);
  }
  // Cages 1, 4, 7, ... take the pure colour and the first shade; 2, 5, ... the
  // second shade; 3, 6, ... the third.
  for (std::size_t i = 0; i < renCages.size(); ++i) {
    eng::Renderer* cage = renCages[i].get();
    if (!cage) continue;
    eng::Material& material = cage->material();
    switch (i % 3) {
      case 0:
        material.SetColor(TextureColor::ColorMain, c.main);
        material.SetColor(TextureColor::ColorTW, c.cages[0].ToColor());
        break;
      case 1: material.SetColor(TextureColor::ColorTint, c.cages[1].ToColor()); break;
      default: material.SetColor(TextureColor::ColorTint, c.cages[2].ToColor()); break;
    }
  }
  for (std::size_t i = 0; i < parFlags.size() && i < c.particles.size(); ++i)
    if (eng::ParticleSystem* particles = parFlags[i].get()) particles->main.startColor = c.particles[i].ToColor();
  if (UIPlayGameManager* hud = UIPlayGameManager::Instance.get()) hud->SetColorMiniMap(c.cages[0]);
}

eng::Routine PlayerAttackedManager::SetColorMapLater() {
  co_await eng::WaitSeconds(kRecolourSeconds);
  SetColorMap();
}

eng::Routine PlayerAttackedManager::SetColorBar(bool isEnemy) {
  co_await eng::WaitUntil([this] { return isReady && profile; });
  int index = 1;
  if (isEnemy || profile->teamID != OwnTeam()) {
    if (eng::GameObject* normal = BGNormal.get()) normal->SetActive(false);
    if (eng::GameObject* enemy = BGEnemy.get()) enemy->SetActive(true);
    index = 2;
  }
  ApplyBarLook(index);
}

void PlayerAttackedManager::ApplyBarLook(int index) {
  const HealthBarManager* looks = HealthBarManager::Instance.get();
  if (!looks || index < 0) return;
  const auto at = static_cast<std::size_t>(index);
  if (const eng::ui::Slider* bar = healthbar.get(); bar && bar->fillRect && at < looks->spriteBars.size())
    if (auto* fill = bar->fillRect->gameObject().GetComponent<eng::ui::Image>()) fill->SetSprite(looks->spriteBars[at]);
  if (eng::SpriteRenderer* marker = miniMapRender.get(); marker && at < looks->spriteTargetMinimaps.size())
    marker->sprite = looks->spriteTargetMinimaps[at].name;
}
