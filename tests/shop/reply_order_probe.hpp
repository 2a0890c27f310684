#pragma once
// A component that looks at the screens while one reply runs, at an order key
// of its choosing: it shows what ran before it and what is still to run.
#include <functional>

#include "engine/core/component.hpp"
#include "net/reactions.hpp"

namespace cbtest {

struct ReplyOrderProbe : eng::Component {
  std::function<void()> look;
  int looks = 0;

  template <class Message>
  void Watch(int order, std::function<void()> at) {
    look = std::move(at);
    OSNet::Reactions<Message>::Subscribe(
        *this,
        [](ReplyOrderProbe& self, Message&) {
          ++self.looks;
          self.look();
        },
        order);
  }
};

}  // namespace cbtest
