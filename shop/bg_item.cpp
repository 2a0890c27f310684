#include "shop/bg_item.hpp"

#include "common/screen_widgets.hpp"
#include "data/menu/menu_data.hpp"

void BGItem::FillUserInfor() { screen::Fill(gridCars, MenuData::_menuData->listGenericCarsDetails.size()); }
