#include "shop/store/shop.hpp"

int Shop::GetNumberColumn(int quantity) {
  switch (quantity) {
    case 1: return 0;
    case 2:
    case 3: return 1;
    case 4:
    case 5:
    case 6: return 2;
    case 7:
    case 8: return 3;
    default: return quantity;  // none, nine and more, or negative: all in the upper row
  }
}
