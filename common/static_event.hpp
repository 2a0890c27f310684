#pragma once
// A static event with add and remove of handlers (by the id Add returns),
// raised in subscription order. Handlers added or removed while it is raised
// take effect at the next raise.
#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class StaticEvent {
 public:
  using Handler = std::function<void(Args...)>;

  int Add(Handler handler) {
    if (!handler) return 0;
    handlers_.emplace_back(next_, std::move(handler));
    return next_++;
  }
  void Remove(int id) {
    std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
  }
  int count() const { return static_cast<int>(handlers_.size()); }
  void Invoke(Args... args) const {
    auto snapshot = handlers_;
    for (auto& h : snapshot) h.second(args...);
  }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int next_ = 1;
};
