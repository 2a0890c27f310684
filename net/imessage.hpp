#pragma once
// What every message answers: the name of its event.
#include <string>

namespace OSNet {

class IMessage {
 public:
  virtual ~IMessage() = default;
  virtual std::string GetEvent() const = 0;
};

}  // namespace OSNet
