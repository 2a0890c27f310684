#include "data/menu/menu_components.hpp"

#include "data/menu/menu_data.hpp"
#include "engine/scene/describe.hpp"

void RegisterDataComponents() { eng::scene::Describe<MenuData>("MenuData"); }
