/*
 * Describes RotateCarController to the scene layer, so that scene data can fill its speed, part
 * lists, skins, animator and sounds by name. The entries bind a member directly, except listMats,
 * which a setter builds from material names.
 */
#include "menu/cars/car_model_components.hpp"

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/describe.hpp"
#include "menu/cars/rotate_car_controller.hpp"

void RegisterCarModelComponents() {
  eng::scene::Describe<RotateCarController>("RotateCarController")
      .Field<&RotateCarController::rotationSpeed>()
      .Field<&RotateCarController::listLevel1Objects>()
      .Field<&RotateCarController::listLevel2Objects>()
      .Field<&RotateCarController::listLevel3Objects>()
      .Setter<std::vector<std::string>>("listMats",
                                        [](RotateCarController& model, std::vector<std::string> names) {
                                          // Clearing first makes a second application replace the
                                          // materials; their order matters, as UpdateMesh picks
                                          // one by level index.
                                          model.listMats.clear();
                                          for (std::string& name : names)
                                            model.listMats.push_back(std::make_shared<eng::Material>(std::move(name)));
                                        })
      .Field<&RotateCarController::listSkins>()
      .Field<&RotateCarController::listSkins1>()
      .Field<&RotateCarController::bodyMesh>()
      .Field<&RotateCarController::carAnimator>()
      .Field<&RotateCarController::engineSound>()
      .Field<&RotateCarController::idleSound>();
}
