#include "net/sc_message.hpp"

namespace OSNet {

std::string SCMessage::ToString() const {
  return std::string(ClassName()) + ": " + std::string(rec::TextView(message));
}

}  // namespace OSNet
