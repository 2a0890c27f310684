#pragma once
// A piece of work that finishes later (a scene load, a download, a web
// request). Routines can wait on it; completion callbacks run on the main
// thread once, when it is done.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;

  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  const std::string& error() const { return error_; }

  // Scene loads hold their activation back while this is false.
  bool allowSceneActivation = true;

  void OnCompleted(std::function<void(AsyncOperation&)> fn) {
    if (done_) {
      fn(*this);
      return;
    }
    completed_.push_back(std::move(fn));
  }

  // For the producer of the result.
  void SetProgress(float p) { progress_ = p; }
  void Complete(std::string error = {}) {
    if (done_) return;
    error_ = std::move(error);
    progress_ = 1.0f;
    done_ = true;
    auto callbacks = std::move(completed_);
    for (auto& fn : callbacks) fn(*this);
  }

 private:
  float progress_ = 0;
  bool done_ = false;
  std::string error_;
  std::vector<std::function<void(AsyncOperation&)>> completed_;
};

using AsyncOp = std::shared_ptr<AsyncOperation>;

}  // namespace eng
