/*
 * Builds the home screen's chest models and reacts to their animation events. One component type
 * serves both roles: the holder, marked by checkObjInstanceBox, instantiates the models in Start
 * and gives each model's component the shared particle, the home screen and a reference back to
 * the holder. The messages bound in Awake then drive the particle, the bonus tap, the sound and
 * the animators.
 */
#include "menu/home/box_manager.hpp"

#include <any>

#include "engine/anim/animator.hpp"
#include "engine/core/log.hpp"
#include "menu/home/chest_sources.hpp"
#include "menu/main_menu.hpp"

void BoxManager::Awake() {
  OnMessage("ShowBonus", [this](const std::any&) { ShowBonus(); });
  OnMessage("ShowOpenBoxParticle", [this](const std::any&) { ShowOpenBoxParticle(); });
  OnMessage("DisableParticle", [this](const std::any&) { DisableParticle(); });
  OnMessage("PlayBoxOpenSound", [this](const std::any& arg) {
    // The pointer form of any_cast yields null for a missing or non-int argument, and sound 0 is
    // played then.
    const int* index = std::any_cast<int>(&arg);
    PlayBoxOpenSound(index ? *index : 0);
  });
}

void BoxManager::Start() {
  PlaceModels();
  _boxManager = this;
}

MainMenu* BoxManager::Home() const {
  if (MainMenu* set = _mainmenu.get()) return set;
  return MainMenu::_mainMenu.get();
}

void BoxManager::PlaceModels() {
  if (!checkObjInstanceBox) return;
  const std::vector<eng::Template>* models = ChestSources::Get().listBoxUI();
  if (!models || models->empty()) return;
  MainMenu* home = Home();
  const std::size_t n = models->size();
  // Grown before the loop so that n - 1 - i is a valid index; five models fill 4 down to 0.
  if (home && home->ListBox3d.size() < n) home->ListBox3d.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    eng::GameObject* model = world().Instantiate((*models)[i], &transform());
    if (!model) {
      eng::Log::Warning("chest model " + (*models)[i].name + " not built");
      // The failed model's place in ListBox3d keeps what it held, and the others keep their
      // positions.
      continue;
    }
    BoxManager* events = model->GetComponent<BoxManager>();
    if (!events) events = model->AddComponent<BoxManager>();
    events->openBoxParticle = openBoxParticle;
    events->_mainmenu = _mainmenu;
    events->holder_ = &gameObject();
    // Downloaded Diamond first: Wood (type 1) lands at 0, Diamond at the last.
    if (home) home->ListBox3d[n - 1 - i] = model;
    model->SetActive(false);
  }
  if (eng::GameObject* particle = openBoxParticle.get()) particle->transform().SetAsLastSibling();
}

void BoxManager::ShowBonus() {
  if (MainMenu* home = Home()) screen::Show(home->tapBonuses, true);
}

void BoxManager::ShowOpenBoxParticle() {
  eng::GameObject* particle = openBoxParticle.get();
  if (!particle) return;
  // Local coordinates are copied, so chest and particle line up when they share a parent.
  particle->transform().SetLocalPosition(transform().localPosition());
  particle->SetActive(true);
  eng::GameObject* holder = holder_.get();
  // A chest that PlaceModels did not set up has no holder_, so its parent stands in.
  if (!holder && transform().parent()) holder = &transform().parent()->gameObject();
  if (holder)
    if (auto* anim = holder->GetComponent<eng::Animator>()) anim->SetEnabled(true);
}

void BoxManager::DisableParticle() {
  screen::Show(openBoxParticle, false);
  // This is the animator on the component's own object, whereas ShowOpenBoxParticle enables the
  // holder's.
  if (auto* anim = GetComponent<eng::Animator>()) anim->SetEnabled(false);
}

void BoxManager::PlayBoxOpenSound(int boxIndex) { ChestSources::Get().PlayBoxOpenSound(boxIndex); }
