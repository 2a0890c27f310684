#include "menu/cars/car_model_components.hpp"

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/describe.hpp"
#include "menu/cars/rotate_car_controller.hpp"

void RegisterCarModelComponents() {
  eng::scene::Describe<RotateCarController>("RotateCarController")
      .Field("rotationSpeed", &RotateCarController::rotationSpeed)
      .Field("listLevel1Objects", &RotateCarController::listLevel1Objects)
      .Field("listLevel2Objects", &RotateCarController::listLevel2Objects)
      .Field("listLevel3Objects", &RotateCarController::listLevel3Objects)
      .Setter<std::vector<std::string>>("listMats",
                                        [](RotateCarController& model, std::vector<std::string> names) {
                                          model.listMats.clear();
                                          for (std::string& name : names)
                                            model.listMats.push_back(std::make_shared<eng::Material>(std::move(name)));
                                        })
      .Field("listSkins", &RotateCarController::listSkins)
      .Field("listSkins1", &RotateCarController::listSkins1)
      .Field("bodyMesh", &RotateCarController::bodyMesh)
      .Field("carAnimator", &RotateCarController::carAnimator)
      .Field("engineSound", &RotateCarController::engineSound)
      .Field("idleSound", &RotateCarController::idleSound);
}
