/*
 * Gives a slot's picture object the parked car's card picture and id; car 1 takes entry 0 of the
 * picture table.
 */
#include "shop/garage/auto_bonus_car_control.hpp"

#include "common/menu_sprites.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/graphic.hpp"

void AutoBonusCarControl::Init(const RovarkGenericInfor::CarUserDetail& carUser) {
  const MenuSprites* sprites = MenuSprites::Current();
  auto* image = gameObject().GetComponent<eng::ui::Image>();
  // An id outside the picture table keeps the picture shown.
  if (sprites && image && carUser.car_id >= 1 &&
      static_cast<std::size_t>(carUser.car_id) <= sprites->Tables().listCarSpecialSprites.size())
    image->SetSprite(sprites->Tables().listCarSpecialSprites[static_cast<std::size_t>(carUser.car_id) - 1]);
  // Set even when the picture is kept, so the object names the right car.
  if (auto* id = gameObject().GetComponent<CarID>()) id->carID = carUser.car_id;
}
