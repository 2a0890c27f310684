/*
 * Builds the loading screen in code instead of from a description file. The builder is registered
 * under the name constant that LoaddingManager holds, so loader and registration can't drift
 * apart; loading that scene then runs the builder on the new world.
 */
#include "app/scenes/loading_scene.hpp"

#include "app/loadding_manager.hpp"
#include "app/loading_anim_script.hpp"
#include "engine/ui/ui_factory.hpp"

void RegisterLoadingScene() { eng::RegisterScene(LoaddingManager::LoadingScreenSceneName, BuildLoadingScene); }

void BuildLoadingScene(eng::World& world) {
  eng::GameObject* canvas = eng::ui::CreateCanvas(world, "Canvas");
  eng::ui::Image* background = eng::ui::CreateImage(world, "Background", &canvas->transform());
  eng::ui::Stretch(background->rectTransform());
  background->color = eng::Color::black();
  eng::GameObject* caption = eng::ui::CreateRect(world, "TextLoading", &canvas->transform(), {400, 60}, {0, -200});
  auto* text = caption->AddComponent<eng::ui::Text>();
  text->SetText("LOADING");
  text->alignment = eng::ui::TextAnchor::MiddleCenter;
  text->SetFontSize(36);
  caption->AddComponent<LoadingAnimScript>();
  // The loader sits on an object of its own, outside the canvas.
  world.CreateObject("LoaddingManager")->AddComponent<LoaddingManager>();
}
