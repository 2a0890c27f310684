#pragma once
// A sound clip without samples: its name and length in seconds.
#include <memory>
#include <string>

namespace eng {

struct AudioClip {
  std::string name;
  float length = 0;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

inline AudioClipPtr MakeClip(std::string name, float lengthSeconds) {
  return std::make_shared<const AudioClip>(AudioClip{std::move(name), lengthSeconds});
}

}  // namespace eng
